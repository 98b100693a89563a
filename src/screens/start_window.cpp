#include "screens/start_window.h"

#include <QPainter>

#include "app/app_frame.h"
#include "app/app_name.h"
#include "app/window_style.h"
#include "art/logo.h"
#include "control/control_window.h"
#include "screens/intro_window.h"

THVStartWin::THVStartWin(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVStartWin"));
  setWindowTitle(app::kProductTitle);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  app::SetWindowColours(*this, QColor(208, 208, 208), Qt::black);
  InitTimer.setSingleShot(true);
  InitTimer.setInterval(100);
  connect(&InitTimer, &QTimer::timeout, this, &THVStartWin::InitTimerTimer);

  frame_.CheckEnvironment();
  if (frame_.Quitting()) return;
  const int w = frame_.ScreenWidth() * 362 / 800;
  const int h = frame_.ScreenHeight() * 201 / 600;
  setGeometry((frame_.ScreenWidth() - w) / 2, frame_.ScreenHeight() * 2 / 5 - h / 2, w, h);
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
  frame_.InitOtherWindows();
  if (frame_.Quitting()) return;
  EndStartSequence();
}

void THVStartWin::EndStartSequence() {
  frame_.SetStartSequenceOver();
  if (!frame_.Quitting() && frame_.HVHomeWin != nullptr) frame_.HVHomeWin->show();
  hide();
  if (frame_.HVAnimWin != nullptr) frame_.HVAnimWin->hide();
}
