#include "screens/intro_window.h"

#include "app/app_frame.h"
#include "app/window_style.h"

THVAnimWin::THVAnimWin(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVAnimWin"));
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  app::StyleFullScreenWindow(*this, frame_);
  setWindowFlag(Qt::WindowStaysOnTopHint);
}

void THVAnimWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  setEnabled(false);
}
