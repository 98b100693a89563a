#pragma once

// The upgrade box: the advertisement for the full national product.

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class AppFrame;
}

// The detailed map opens it when the user clicks where no place of this edition lies.
class TUpgradeBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TUpgradeBox(frame::AppFrame& frame);

  void FormCreate();

  // Set while the box is on screen, so that the map keeps it in front.
  bool UpgradeBoxShowing() const { return showing_; }

  // The web address: the program goes to the task bar and the browser opens the site's
  // buying page.
  void Label4Click();

  QLabel* ProductName = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;  // the web address
  QPushButton* OKButton = nullptr;

 signals:
  // The program's screens are to go to the task bar, before the browser comes up.
  void minimiseRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  frame::AppFrame& frame_;
  bool showing_ = false;
};
