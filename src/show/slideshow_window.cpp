#include "show/slideshow_window.h"

#include <QKeyEvent>

#include "frame/app_frame.h"
#include "frame/window_style.h"

THVShowWin::THVShowWin(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("HVShowWin"));
}

void THVShowWin::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

void THVShowWin::SetUpShowWindow() {
  if (frame_.Quitting()) return;
  frame::StyleFullScreenWindow(*this, frame_.Facts());
}

// The show's keys come with the slideshow itself.
void THVShowWin::FormKeyDown(QKeyEvent* event) {
  event->ignore();
}
