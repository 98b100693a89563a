#pragma once

// The detailed map: the scrolling map of the island with the current place's dot flashing.

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "map/map_tiles.h"

class MapPointer;
class PlaceHints;
class QAction;
class QMenu;
class QPainter;

namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame

// A borderless window over the explore screen or the slideshow, scrolled over the map
// assembled from its tiles. The visible part is composed into a canvas image, on which the
// current place's dot is recoloured to flash; painting shows the canvas. It asks the other
// windows for what it needs (the key, the inset, the explore screen) through its signals.
class TMapWin final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Covers the dots of the places outside the found set.
  static constexpr QRgb kCoverColour = 0xFF7B6830;  // RGB(123, 104, 48)

  TMapWin(frame::AppFrame& frame, frame::ExploreState& state, PlaceHints& hints);

  void FormCreate();
  void SetUpMapWindow();
  // The view must be composed again (the found-set marks or the miniature changed).
  void Invalidate() {
    canvasValid_ = false;
    viewport()->update();
  }

  void ShowMap();
  void HideMap();
  void ShowPlaceOnMap(int place);
  void StartFlashing();
  void StopFlashing();
  void FreeMapTiles();

  // Where the view goes to show a map point: the new scroll position, or nothing when the
  // point is well inside the view. `view` is the client size.
  static std::optional<QPoint> ScrollFor(QPoint point, QPoint scroll, QSize view, QSize map);
  // The click on the map at a map point (where the mouse went down, on the map or the inset).
  void MapClick(QPoint mapPoint);
  void MapDblClick();
  // The city inset was closed by the user: it is no longer in use, and its ring goes.
  void InsetClosed();
  // The miniature of the city on the map greys the districts outside the found set while the
  // user explores within it.
  void RebuildMiniatureMarks();

  bool MapInitialised() const { return mapInitialised_; }
  int FlashPlace() const { return flashPlace_; }
  bool FlashPhase() const { return flashPhase_; }
  bool ClickPending() const { return clickPending_; }
  QPoint ScrollPosition() const;
  QRect LoadedTiles() const { return loadedTiles_; }
  const MapTiles& Tiles() const { return tiles_; }
  PlaceHints& Hints() { return hints_; }
  // The composed view, as painted.
  const QImage& Canvas() const { return canvas_; }
  // Draws over the composed view, in client coordinates, and shows it at once (the slideshow's
  // explode). The drawing lasts until the view is composed again: a scroll, new marks, the map
  // hidden.
  void DrawOverView(const std::function<void(QPainter&)>& draw);
  // The client area as the window paints it, with the flashing dot in its own colour: what is
  // printed and copied.
  QImage ClientAreaImage();

  // The popup menu's printing and copying.
  void PrintMapClick();
  void PrintSetupClick();
  void MCopyMapClick();
  QImage MiniLonImage1;
  QImage MiniLonImage2;
  // The city inset's picture, painted with the miniature at set-up; the inset takes it.
  QImage TakeCityInsetPicture() { return std::exchange(cityInset_, QImage()); }

  QTimer FlashTimer;
  // Opens the upgrade box once a click far from every place cannot become a double click.
  QTimer UpgradeTimer;
  QMenu* MapPopupMenu = nullptr;
  QAction* About = nullptr;
  QAction* Help = nullptr;
  QAction* PrintMap = nullptr;
  QAction* PrintSetup = nullptr;
  QAction* MCopyMap = nullptr;

 signals:
  // A click chose a place: the explorer moves there.
  void placeChosen(int16_t place);
  // A double click: the explore screen's "Next view".
  void nextViewRequested();
  // A click far from every place.
  void upgradeRequested();
  // The map came up (the key and the inset come with it) and is to be brought to the front
  // with its boxes.
  void mapShown();
  void frontRequested();
  // The map is going: its key and inset go with it.
  void mapHidden();
  // Painting: the whole city box is or is not in view while the inset is in use.
  void cityBoxInView(bool whole);
  // Painting: the boxes kept in front of the map (help, about, upgrade) are raised; the help
  // window not while a printer dialog is open, which it would cover.
  void boxesToFrontRequested(bool helpToo);
  // After printing: every floating window comes to the front again, in their order.
  void floatingWindowsToFrontRequested();
  // The ring round the flashing place on the inset changes with the dot's phase.
  void insetRingToggled(int place);
  // The "Now at" line of the map key.
  void nowAt(const QString& placeName);
  // Keys, passed on to the screen below.
  void keyPressed(QKeyEvent* event);
  // "Help..." or F1: the help window shows or hides.
  void helpRequested();
  void keyReleased(QKeyEvent* event);
  // The context menu's "About...".
  void aboutRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Compose();
  // Composes the canvas when it is out of date or the client area changed size.
  void EnsureComposed();
  void FlashTimerTimer();
  void UpgradeTimerTimer();
  void Recolour(bool phase);
  void UpdateScrollRanges();
  bool LoadTile(int column, int row);
  void ExploreStateChanged();

  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  PlaceHints& hints_;
  MapPointer* pointer_ = nullptr;
  MapTiles tiles_;
  QImage canvas_;
  bool canvasValid_ = false;
  // Whether the canvas was composed for exploring within the found set.
  bool composedWithinSet_ = false;
  bool mapInitialised_ = false;
  int flashPlace_ = -1;
  bool flashPhase_ = false;
  bool clickPending_ = false;
  QImage cityInset_;
  QRect loadedTiles_;  // columns as x, rows as y
};
