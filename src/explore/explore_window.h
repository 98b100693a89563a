#pragma once

#include <QWidget>

#include "map/explore_link.h"

namespace app {
class AppFrame;
}

// The explore screen: full screen, the photos of the current place with their captions. It
// holds the explorer's state, which the map, its key and the city inset work through.
class THVExplore final : public QWidget, public ExploreLink {
  Q_OBJECT

 public:
  explicit THVExplore(app::AppFrame& frame);

  // One-time set-up behind the start screen.
  void SetUpExplore();
  // Frees what the set-up made; run at program end.
  void TearDownExplore();
  bool IsSetUp() const { return setUp_; }

  // ExploreLink
  int16_t CurrentPlace() const override { return currentPlace_; }
  bool ExploreWithinSet() const override { return exploreWithinSet_; }
  bool LeftInsetPlace() const override { return leftInsetPlace_; }
  void LeavePlace(bool remember, int16_t next) override;
  void SetCurrentPlace(int16_t place) override { currentPlace_ = place; }
  void ArriveAtPlace(int16_t place) override;
  void NextPButtonClick() override;
  void ExploreKeyDown(QKeyEvent* event) override;
  void ExploreKeyUp(QKeyEvent* event) override;
  bool SlideshowVisible() const override;
  void SlideshowKeyDown(QKeyEvent* event) override;

  void SetExploreWithinSet(bool on) { exploreWithinSet_ = on; }

 private:
  app::AppFrame& frame_;
  bool setUp_ = false;
  int16_t currentPlace_ = -1;
  bool exploreWithinSet_ = false;
  bool leftInsetPlace_ = false;
};
