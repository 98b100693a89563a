#include "show/slideshow_window.h"

#include "app/app_frame.h"
#include "app/window_style.h"

THVShowWin::THVShowWin(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVShowWin"));
  frame_.EnsureEnvironmentChecked();
}

void THVShowWin::SetUpShowWindow() {
  if (frame_.Quitting()) return;
  app::StyleFullScreenWindow(*this, frame_);
}
