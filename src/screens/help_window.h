#pragma once

// The help window: how to use the program, kept on top of the screens. F1 shows and hides it.

#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QPrinter;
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
  // The Print button pressed with the left or middle mouse button: the print dialog, then
  // the text printed with its own paragraph layout.
  void PrintBtnMouseDown();

  QPushButton* PrintBtn = nullptr;
  QCheckBox* NoHelpBox = nullptr;
  QTextEdit* HelpText = nullptr;

 signals:
  // Keys other than F1 belong to the screen under the help window.
  void keyPressed(QKeyEvent* event);
  void keyReleased(QKeyEvent* event);
  // After printing: every floating window comes to the front again, in their order.
  void floatingWindowsToFrontRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FormatText();
  // The text as the box shows it, paragraph by paragraph, on pages with margins of 12 mm and
  // 10 mm at the foot.
  void PrintRichText(QPrinter& printer, const QString& title, int copies);

  frame::AppFrame& frame_;
};
