#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The detailed map: a borderless window over the explore screen or the slideshow.
class TMapWin final : public QWidget {
  Q_OBJECT

 public:
  explicit TMapWin(app::AppFrame& frame);

  void SetUpMapWindow();
  void HideMap();
  // Frees the map tiles; run at program end.
  void FreeMapTiles();
  bool MapInitialised() const { return mapInitialised_; }

 private:
  app::AppFrame& frame_;
  bool mapInitialised_ = false;
};
