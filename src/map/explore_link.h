#pragma once

#include <cstdint>

class QKeyEvent;

// What the map, its key and the city inset need of the explore screen and the slideshow:
// the explorer's state, the arrival at a place, and where the keys go.
class ExploreLink {
 public:
  virtual ~ExploreLink() = default;

  virtual int16_t CurrentPlace() const = 0;
  virtual bool ExploreWithinSet() const = 0;
  // The place just left was a city inset place.
  virtual bool LeftInsetPlace() const = 0;
  // Leaving the current place for `next`; with remember, the old place goes into the history.
  virtual void LeavePlace(bool remember, int16_t next) = 0;
  virtual void SetCurrentPlace(int16_t place) = 0;
  // Arrival: views listed, map scrolled to the place with its dot flashing.
  virtual void ArriveAtPlace(int16_t place) = 0;
  // "Next view (Enter key)".
  virtual void NextPButtonClick() = 0;
  virtual void ExploreKeyDown(QKeyEvent* event) = 0;
  virtual void ExploreKeyUp(QKeyEvent* event) = 0;
  virtual bool SlideshowVisible() const = 0;
  virtual void SlideshowKeyDown(QKeyEvent* event) = 0;
};
