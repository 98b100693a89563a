#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <optional>
#include <utility>

#include "map/map_tiles.h"

class QAction;
class QMenu;
class ExploreLink;

namespace app {
class AppFrame;
}

// The detailed map: a borderless window over the explore screen or the slideshow, scrolled
// over the map assembled from its tiles. The visible part is composed into a canvas image,
// on which the current place's dot is recoloured to flash; painting shows the canvas.
class TMapWin final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  static constexpr QRgb kDotYellow = 0xFFFFFF80;
  static constexpr QRgb kFlashColour = 0xFF000010;
  static constexpr QRgb kCoverColour = 0xFF7B6830;  // RGB(123, 104, 48)

  explicit TMapWin(app::AppFrame& frame);

  // The explore screen (or a test) that clicks and keys go to.
  void SetExploreLink(ExploreLink* link) { link_ = link; }
  ExploreLink* Link() const { return link_; }
  // The view must be composed again (the found-set marks or the miniature changed).
  void Invalidate() {
    canvasValid_ = false;
    viewport()->update();
  }

  void SetUpMapWindow();
  // Whether the tile file can be opened; if not, reports the missing data and quits.
  static bool TileExists(app::AppFrame& frame, int column, int row);
  // The tiles on the diagonal, stopping at the first missing one.
  static bool CheckMapTiles(app::AppFrame& frame);

  void ShowMap();
  void HideMap();
  void ShowPlaceOnMap(int place);
  void StartFlashing();
  void StopFlashing();
  void FreeMapTiles();

  // Where the view goes to show a map point: the new scroll position, or nothing when the
  // point is well inside the view. `view` is the client size.
  static std::optional<QPoint> ScrollFor(QPoint point, QPoint scroll, QSize view, QSize map);
  // The hint for a map point under the mouse: a place's name, "Click for upgrade details",
  // or nothing; follows and updates HintPlace.
  std::optional<QString> HintAt(QPoint mapPoint);
  // The click on the map (the mouse went down at `point`, in client pixels).
  void MapClick(QPoint point);
  void MapDblClick();

  bool MapInitialised() const { return mapInitialised_; }
  int FlashPlace() const { return flashPlace_; }
  bool FlashPhase() const { return flashPhase_; }
  bool InsetActive() const { return insetActive_; }
  void SetInsetActive(bool on) { insetActive_ = on; }
  int HintPlace() const { return hintPlace_; }
  bool ClickPending() const { return clickPending_; }
  QPoint ScrollPosition() const;
  QRect LoadedTiles() const { return loadedTiles_; }
  const MapTiles& Tiles() const { return tiles_; }
  // The composed view, as painted.
  const QImage& Canvas() const { return canvas_; }
  QImage MiniLonImage1;
  QImage MiniLonImage2;
  // The city inset's picture, painted with the miniature at set-up; the inset takes it.
  QImage TakeCityInsetPicture() { return std::exchange(cityInset_, QImage()); }

  QTimer FlashTimer;
  QMenu* MapPopupMenu = nullptr;
  QAction* About = nullptr;
  QAction* Help = nullptr;
  QAction* PrintMap = nullptr;
  QAction* PrintSetup = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Compose();
  void FlashTimerTimer();
  void Recolour(bool phase);
  void UpdateScrollRanges();
  bool LoadTile(int column, int row);

  app::AppFrame& frame_;
  ExploreLink* link_ = nullptr;
  MapTiles tiles_;
  QImage canvas_;
  bool canvasValid_ = false;
  bool mapInitialised_ = false;
  int flashPlace_ = -1;
  bool flashPhase_ = false;
  int hintPlace_ = -1;
  bool clickPending_ = false;
  bool afterDoubleClick_ = false;
  bool insetActive_ = false;
  QImage cityInset_;
  QPoint mouseDownPoint_;
  QRect loadedTiles_;  // columns as x, rows as y
};
