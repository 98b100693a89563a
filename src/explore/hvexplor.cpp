/*
 * Builds the explore widget, registering it with the frame, and styles it full screen on set-up
 * unless the program is quitting.
 */
#include "explore/hvexplor.h"

#include "app/app_frame.h"
#include "app/window_style.h"

THVExplore::THVExplore(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVExplore"));
  frame_.EnsureEnvironmentChecked();
}

void THVExplore::SetUpExplore() {
  if (frame_.Quitting()) return;
  frame_.EnsureEnvironmentChecked();
  // The check above can quit the program.
  if (frame_.Quitting()) return;
  app::StyleFullScreenWindow(*this, frame_);
  setUp_ = true;
}

void THVExplore::TearDownExplore() {
  setUp_ = false;
}
