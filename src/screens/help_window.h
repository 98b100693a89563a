#pragma once

// The help window: how to use the program, kept on top of the screens. F1 shows and hides it.

#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QPushButton;
class QTextEdit;

namespace frame {
class AppFrame;
}

class THVHelpWin final : public QWidget {
  Q_OBJECT

 public:
  // The headings the text's formatting makes bold and larger, in their order.
  static const QStringList kHeadings;

  explicit THVHelpWin(frame::AppFrame& frame);

  // The creation handler: places the window and formats its text.
  void FormCreate();
  // F1 from any screen: the help window shows if hidden and hides if shown.
  void Toggle();

  QPushButton* PrintBtn = nullptr;
  QCheckBox* NoHelpBox = nullptr;
  QTextEdit* HelpText = nullptr;

 signals:
  // Keys other than F1 belong to the screen under the help window.
  void keyPressed(QKeyEvent* event);
  void keyReleased(QKeyEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FormatText();

  frame::AppFrame& frame_;
};
