#pragma once

// The start window: the logo that stays while the program sets itself up behind it.

#include <QTimer>
#include <QWidget>

namespace frame {
class AppFrame;
}

// The program's main window, a small logo near the middle of the screen. 100 ms after it is
// shown it has the other windows set up, then the control screen takes over.
class THVStartWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVStartWin(frame::AppFrame& frame);

  // The creation handler: the start-up checks, then the window's size and place.
  void FormCreate();

  QTimer InitTimer;

 signals:
  // The windows behind the start screen are to be set up (once).
  void initOtherWindowsRequested();
  // The start sequence is over: the control screen takes over and the intro goes.
  void startSequenceEnded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void InitTimerTimer();
  void EndStartSequence();

  frame::AppFrame& frame_;
};
