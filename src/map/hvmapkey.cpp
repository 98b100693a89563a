/*
 * Registers the key, styles it as a tool window and checks the environment; its set-up stops when
 * quitting.
 */
#include "map/hvmapkey.h"

#include "app/app_frame.h"
#include "app/window_style.h"

TMapKey::TMapKey(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("MapKey"));
  app::StyleToolWindow(*this);
  frame_.EnsureEnvironmentChecked();
}

void TMapKey::SetUpMapKey() {
  if (frame_.Quitting()) return;
}
