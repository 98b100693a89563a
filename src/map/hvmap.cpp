/*
 * Registered tool-window map. Its set-up sets the initialised flag unless the program is quitting,
 * and freeing the tiles clears that flag again.
 */
#include "map/hvmap.h"

#include "app/app_frame.h"
#include "app/window_style.h"

TMapWin::TMapWin(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("MapWin"));
  app::StyleToolWindow(*this);
  frame_.EnsureEnvironmentChecked();
}

void TMapWin::SetUpMapWindow() {
  if (frame_.Quitting()) return;
  mapInitialised_ = true;
}

void TMapWin::HideMap() {
  hide();
}

void TMapWin::FreeMapTiles() {
  mapInitialised_ = false;
}
