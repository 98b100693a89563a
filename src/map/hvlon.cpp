/*
 * Registers the inset, styles it as a tool window and checks the environment; its set-up only
 * stops when quitting.
 */
#include "map/hvlon.h"

#include "app/app_frame.h"
#include "app/window_style.h"

THVLondon::THVLondon(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVLondon"));
  app::StyleToolWindow(*this);
  frame_.EnsureEnvironmentChecked();
}

void THVLondon::SetUpCityInset() {
  if (frame_.Quitting()) return;
}
