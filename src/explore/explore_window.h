#pragma once

// The explore screen: the photographs of the current place with their captions, and travel.

#include <QWidget>
#include <cstdint>

class QKeyEvent;

namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame

// Full screen. Where the explorer is lives in the explore state, which the map, the city
// inset and the other screens share; this screen acts on it and asks the map to show and
// scroll through its signals.
class THVExplore final : public QWidget {
  Q_OBJECT

 public:
  THVExplore(frame::AppFrame& frame, frame::ExploreState& state);

  void FormCreate();
  // One-time set-up behind the start screen.
  void SetUpExplore();
  // Frees what the set-up made; run at program end.
  void TearDownExplore();
  bool IsSetUp() const { return setUp_; }

  // The first half of every place change; with remember, the old place goes into the
  // history.
  void LeavePlace(bool remember, int16_t next);
  // The second half: the place's views listed, the map scrolled to it with its dot flashing.
  void ArriveAtPlace(int16_t place);
  // A place chosen on the map or the city inset: leave, move, arrive.
  void MapPlaceChosen(int16_t place);
  // "Next view (Enter key)".
  void NextPButtonClick();
  // Keys, also those that the map and its boxes pass on.
  void FormKeyDown(QKeyEvent* event);
  void FormKeyUp(QKeyEvent* event);

 signals:
  void showPlaceOnMapRequested(int place);
  void showMapRequested();

 private:
  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  bool setUp_ = false;
};
