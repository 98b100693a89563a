/*
 * Runs the start screen's timing. Showing the window checks that the tune file exists, starts the
 * tune and arms two single-shot timers. The 100 ms timer asks for the other windows to be set up,
 * and only after that lets the tune's end or a click close the sequence through
 * JinglePlayerNotify. The longer timer asks for the intro, unless the sequence is already over.
 * Hiding stops both timers and disables the window.
 */
#include "screens/start_window.h"

#include <QPainter>

#include "art/logo.h"
#include "frame/app_frame.h"
#include "frame/app_name.h"
#include "frame/window_style.h"

THVStartWin::THVStartWin(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("HVStartWin"));
  setWindowTitle(frame::kProductTitle);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  frame::SetWindowColours(*this, theme::kStartGrey, Qt::black);
  InitTimer.setSingleShot(true);
  InitTimer.setInterval(100);
  connect(&InitTimer, &QTimer::timeout, this, &THVStartWin::InitTimerTimer);
  StartAnimTimer.setSingleShot(true);
  StartAnimTimer.setInterval(kIntroDelayMs);
  connect(&StartAnimTimer, &QTimer::timeout, this, &THVStartWin::StartAnimTimerTimer);
}

void THVStartWin::FormCreate() {
  frame_.CheckEnvironment();
  if (frame_.Quitting()) return;
  const frame::StartupFacts& facts = frame_.Facts();
  const int w = facts.ScaleX(362);
  const int h = facts.ScaleY(201);
  // The window is centred across the screen, and its middle sits two fifths of the way down. For
  // example, a 1000-pixel-high screen and a 200-pixel-high window give a top of 400 - 100 = 300.
  setGeometry((facts.ScreenWidth() - w) / 2, facts.ScreenHeight() * 2 / 5 - h / 2, w, h);
}

void THVStartWin::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  art::PaintLogo(painter, rect());
}

void THVStartWin::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (frame_.Quitting()) return;
  const QString tune = frame_.SignatureTunePath();
  if (!frame::AppFrame::FileExists(tune)) {
    frame_.QuitForMissingDataFiles();
    return;
  }
  // The tune plays on its own thread while the program sets itself up; a file the player
  // refuses counts as a tune that has ended.
  JinglePlayer.Open(tune);
  JinglePlayer.Play();
  // The frame is checked again after the player calls, so that no timer starts once it is
  // quitting.
  if (frame_.Quitting()) return;
  StartAnimTimer.start();
  InitTimer.start();
  // Hints stay off while the start window is up; hideEvent turns them back on unless the program
  // is quitting.
  frame_.SetHintsEnabled(false);
}

void THVStartWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  InitTimer.stop();
  StartAnimTimer.stop();
  setEnabled(false);
  if (!frame_.Quitting()) frame_.SetHintsEnabled(true);
}

void THVStartWin::InitTimerTimer() {
  InitTimer.stop();
  if (frame_.Quitting()) return;
  emit initOtherWindowsRequested();
  if (frame_.Quitting()) return;
  // Only now may the tune's end or a click end the sequence.
  connect(&JinglePlayer, &platform::MidiPlayer::finished, this, &THVStartWin::JinglePlayerNotify,
          Qt::UniqueConnection);
  clickArmed_ = true;
  // If the tune ended before the connection above was made, its finished signal reached nothing,
  // so that end is handled here instead.
  if (!JinglePlayer.IsPlaying()) JinglePlayerNotify();
}

void THVStartWin::StartAnimTimerTimer() {
  StartAnimTimer.stop();
  // A click or an early tune end may already have ended the sequence, and then the intro is not
  // asked for.
  if (frame_.Quitting() || frame_.StartSequenceOver()) return;
  emit introRequested(geometry());
}

void THVStartWin::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  FormClick();
}

void THVStartWin::FormClick() {
  if (!clickArmed_) return;
  frame_.SetStartSequenceOver();
  // A stopped tune sends no end of its own: the sequence ends here.
  JinglePlayer.Stop();
  JinglePlayerNotify();
}

void THVStartWin::JinglePlayerNotify() {
  // clickArmed_ lets the ending run only once. A tune end after a click, or a second click, finds
  // the flag cleared. Nothing ends the sequence before InitTimerTimer has set the flag.
  if (!clickArmed_) return;
  clickArmed_ = false;
  frame_.SetStartSequenceOver();
  JinglePlayer.Close();
  emit startSequenceEnded();
  hide();
}
