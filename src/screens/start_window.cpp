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
}

void THVStartWin::FormCreate() {
  frame_.CheckEnvironment();
  if (frame_.Quitting()) return;
  const frame::StartupFacts& facts = frame_.Facts();
  const int w = facts.ScaleX(362);
  const int h = facts.ScaleY(201);
  setGeometry((facts.ScreenWidth() - w) / 2, facts.ScreenHeight() * 2 / 5 - h / 2, w, h);
}

void THVStartWin::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  art::PaintLogo(painter, rect());
}

void THVStartWin::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (frame_.Quitting()) return;
  InitTimer.start();
  frame_.SetHintsEnabled(false);
}

void THVStartWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  InitTimer.stop();
  setEnabled(false);
  if (!frame_.Quitting()) frame_.SetHintsEnabled(true);
}

void THVStartWin::InitTimerTimer() {
  InitTimer.stop();
  if (frame_.Quitting()) return;
  emit initOtherWindowsRequested();
  if (frame_.Quitting()) return;
  EndStartSequence();
}

void THVStartWin::EndStartSequence() {
  frame_.SetStartSequenceOver();
  emit startSequenceEnded();
  hide();
}
