#pragma once

// The bars along the foot of the control screen, drawn by code at any length.

#include <QImage>
#include <QSize>

namespace art {

// The two bars read as one, running behind the mini-map from the icon button to the screen's
// right edge: a silver rail over a fine line of the island's coast and a band of deep sea.
enum class BottomBar {
  kLeft,   // LeftBBar, from the icon button to the mini-map: rounded off at the button's end
  kRight,  // RightBBar, under the Exit column: cut square at both ends, as if passing on
};

// The bar at the given size in device-independent pixels and device pixel ratio (the image
// carries it). Its features keep their size whatever its length, and its open ends reach the
// image's edges so that it meets the mini-map and the screen's edge without a gap. An empty
// size, or one too large for an image, gives a null image; a ratio that is not positive counts
// as 1.
QImage DrawBottomBar(BottomBar bar, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace art
