#pragma once

// Where the explorer is: the current place, the found-set switch and the screen's arrival mode.

#include <QObject>
#include <cstdint>

namespace frame {

// The explorer's state, which the control screen, the explore screen, the map, the city inset
// and the slideshow read and write. `changed` follows every change, so that a window that
// draws from it can repaint.
class ExploreState final : public QObject {
  Q_OBJECT

 public:
  // The place being explored, or -1 before the first.
  int16_t CurrentPlace() const { return currentPlace_; }
  void SetCurrentPlace(int16_t place) { Set(currentPlace_, place); }
  // Steps, names and views are limited to the found set.
  bool ExploreWithinSet() const { return exploreWithinSet_; }
  void SetExploreWithinSet(bool on) { Set(exploreWithinSet_, on); }
  // What the explore screen does or did on arriving at the current place.
  int ArrivalMode() const { return arrivalMode_; }
  void SetArrivalMode(int mode) { Set(arrivalMode_, mode); }
  // The view tab on display, 1 up; 0 while the map is shown.
  int CurrentTab() const { return currentTab_; }
  void SetCurrentTab(int tab) { Set(currentTab_, tab); }
  // The current place is a city place and the city inset is in use with the map.
  bool InsetActive() const { return insetActive_; }
  void SetInsetActive(bool on) { Set(insetActive_, on); }
  // The place being left is a city place.
  bool LeftInsetPlace() const { return leftInsetPlace_; }
  void SetLeftInsetPlace(bool on) { Set(leftInsetPlace_, on); }

 signals:
  void changed();

 private:
  template <typename T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    emit changed();
  }

  int16_t currentPlace_ = -1;
  bool exploreWithinSet_ = false;
  int arrivalMode_ = 0;
  int currentTab_ = 0;
  bool insetActive_ = false;
  bool leftInsetPlace_ = false;
};

}  // namespace frame
