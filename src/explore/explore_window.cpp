#include "explore/explore_window.h"

#include <QKeyEvent>

#include "data/gazetteer.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "frame/window_style.h"

THVExplore::THVExplore(frame::AppFrame& frame, frame::ExploreState& state)
    : frame_(frame), state_(state) {
  setObjectName(QStringLiteral("HVExplore"));
}

void THVExplore::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

void THVExplore::SetUpExplore() {
  if (frame_.Quitting()) return;
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  frame::StyleFullScreenWindow(*this, frame_.Facts());
  setUp_ = true;
}

void THVExplore::TearDownExplore() {
  setUp_ = false;
}

void THVExplore::LeavePlace(bool /*remember*/, int16_t /*next*/) {
  const data::Gazetteer& g = frame_.Gazetteer();
  const int16_t current = state_.CurrentPlace();
  state_.SetLeftInsetPlace(g.HasPlace(current) && (g.Place(current).StepFlags & data::kInsetPlace));
}

void THVExplore::ArriveAtPlace(int16_t place) {
  emit showPlaceOnMapRequested(place);
  emit showMapRequested();
}

void THVExplore::MapPlaceChosen(int16_t place) {
  LeavePlace(true, place);
  state_.SetCurrentPlace(place);
  ArriveAtPlace(place);
}

// The views of a place come with the explore screen's display; until then Next view keeps
// the map where it is.
void THVExplore::NextPButtonClick() {}

void THVExplore::FormKeyDown(QKeyEvent* event) {
  event->ignore();
}

void THVExplore::FormKeyUp(QKeyEvent* event) {
  event->ignore();
}
