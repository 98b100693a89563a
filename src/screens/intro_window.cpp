#include "screens/intro_window.h"

#include "frame/app_frame.h"
#include "frame/window_style.h"

THVAnimWin::THVAnimWin(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("HVAnimWin"));
}

void THVAnimWin::FormCreate() {
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  frame::StyleFullScreenWindow(*this, frame_.Facts());
  setWindowFlag(Qt::WindowStaysOnTopHint);
}

void THVAnimWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  setEnabled(false);
}
