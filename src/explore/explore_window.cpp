#include "explore/explore_window.h"

#include <QKeyEvent>

#include "app/app_frame.h"
#include "app/window_style.h"
#include "data/gazetteer.h"
#include "map/map_window.h"
#include "show/slideshow_window.h"

THVExplore::THVExplore(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVExplore"));
  frame_.EnsureEnvironmentChecked();
}

void THVExplore::SetUpExplore() {
  if (frame_.Quitting()) return;
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  app::StyleFullScreenWindow(*this, frame_);
  if (frame_.MapWin != nullptr) frame_.MapWin->SetExploreLink(this);
  setUp_ = true;
}

void THVExplore::TearDownExplore() {
  setUp_ = false;
}

void THVExplore::LeavePlace(bool /*remember*/, int16_t /*next*/) {
  const data::Gazetteer& g = frame_.Gazetteer();
  leftInsetPlace_ = currentPlace_ >= 0 && currentPlace_ < g.PlaceCount() &&
                    (g.Place(currentPlace_).StepFlags & data::kInsetPlace);
}

void THVExplore::ArriveAtPlace(int16_t place) {
  if (frame_.MapWin == nullptr) return;
  frame_.MapWin->ShowPlaceOnMap(place);
  frame_.MapWin->ShowMap();
}

// The views of a place come with the explore screen's display; until then Next view keeps
// the map where it is.
void THVExplore::NextPButtonClick() {}

void THVExplore::ExploreKeyDown(QKeyEvent* event) {
  event->ignore();
}

void THVExplore::ExploreKeyUp(QKeyEvent* event) {
  event->ignore();
}

bool THVExplore::SlideshowVisible() const {
  return frame_.HVShowWin != nullptr && frame_.HVShowWin->isVisible();
}

void THVExplore::SlideshowKeyDown(QKeyEvent* event) {
  event->ignore();
}
