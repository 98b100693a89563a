#pragma once

// The start window: the logo that stays while the signature tune plays and the program sets
// itself up behind it.

#include <QTimer>
#include <QWidget>

#include "platform/midi_player.h"

namespace frame {
class AppFrame;
}

// The program's main window, a small logo near the middle of the screen. 100 ms after it is
// shown it has the other windows set up; the sequence ends when the tune ends or the user
// clicks, and 12 seconds into the tune the intro takes over the screen.
class THVStartWin final : public QWidget {
  Q_OBJECT

 public:
  // The intro starts this long after the start window is shown, if the tune still plays.
  static constexpr int kIntroDelayMs = 12000;

  explicit THVStartWin(frame::AppFrame& frame);

  // The creation handler: the start-up checks, then the window's size and place.
  void FormCreate();
  // A click on the logo or the intro, once the program is set up: the sequence ends now.
  void FormClick();
  // The tune has ended: the sequence is over.
  void JinglePlayerNotify();

  QTimer InitTimer;
  QTimer StartAnimTimer;
  platform::MidiPlayer JinglePlayer;

 signals:
  // The windows behind the start screen are to be set up (once).
  void initOtherWindowsRequested();
  // The tune plays on: the intro spreads out from the logo's rectangle.
  void introRequested(QRect logo);
  // The start sequence is over: the control screen takes over and the intro goes.
  void startSequenceEnded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void InitTimerTimer();
  void StartAnimTimerTimer();

  frame::AppFrame& frame_;
  bool clickArmed_ = false;
};
