#pragma once

// The Go To page's place list: an edit line with the list of names always open beneath it.

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;

namespace control {

// Typing shows the first name that starts with the text; a click on a name takes it into the
// edit line; Up and Down walk the list. Enter in the edit line and a double click on a name
// ask to go there.
class PlaceNameBox final : public QWidget {
  Q_OBJECT

 public:
  explicit PlaceNameBox(QWidget* parent);

  void SetNames(const QStringList& names);
  QString Text() const;
  void SetText(const QString& text);
  // One name's row height in the list.
  void SetItemHeight(int pixels);

  QLineEdit* Edit() const { return edit_; }
  QListWidget* List() const { return list_; }

 signals:
  void textChanged(const QString& text);
  // The keyboard focus came into the box from outside it, or left it.
  void entered();
  void left();
  void goRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFirstMatch(const QString& text);
  void FocusMoved(QWidget* from, QWidget* to);
  bool Holds(const QWidget* widget) const;

  QLineEdit* edit_ = nullptr;
  QListWidget* list_ = nullptr;
};

}  // namespace control
