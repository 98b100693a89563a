#pragma once

#include <QTimer>
#include <QWidget>

namespace app {
class AppFrame;
}

// The start window: the program's main window, a small logo near the middle of the screen
// that stays while the program sets itself up behind it, then hands over to the control
// screen.
class THVStartWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVStartWin(app::AppFrame& frame);

  QTimer InitTimer;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void InitTimerTimer();
  // The start sequence is over: the control screen takes over.
  void EndStartSequence();

  app::AppFrame& frame_;
};
