#pragma once

// The city inset "Central London": the map's crowded city box enlarged, with districts.

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "data/map_colours.h"

class MapPointer;
class PlaceHints;

namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame

// Six times the city box of the map, with districts instead of dots. A ring flashes round
// the current place; districts outside the found set turn silver while the user explores
// within it. Clicks, double clicks, keys and its menu act as on the map, through its signals.
class THVLondon final : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRgb kSelectable = data::kPlaceDotYellow;
  static constexpr QRgb kNotInSet = 0xFFC0C0C0;    // silver
  static constexpr QRgb kRingColour = 0xFFFFFF00;  // drawn in exclusive-or

  THVLondon(frame::AppFrame& frame, frame::ExploreState& state, PlaceHints& hints);

  void FormCreate();
  // One-time set-up behind the start screen, with the picture the map painted.
  void SetUpCityInset(const QImage& picture);
  // Draws the ring round the place once more: on when it was off, off when it was on.
  void ToggleInsetRing(int place);
  // Greys the districts outside the found set while exploring within it, and restores them
  // otherwise.
  void RebuildInsetMarks();

  const QImage& LonImage() const { return lonImage_; }

 signals:
  // A click at a map point (where the mouse went down) and a double click, as on the map.
  void clicked(QPoint mapPoint);
  void doubleClicked();
  void keyPressed(QKeyEvent* event);
  void keyReleased(QKeyEvent* event);
  // The map's menu, at a screen point.
  void menuRequested(QPoint globalPos);
  // The user closed the inset.
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  MapPointer* pointer_ = nullptr;
  QImage lonImage_;
};
