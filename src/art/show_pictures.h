#pragma once

// The slideshow's pictures: the Slideshow page's four show tiles and the slideshow window's
// side panel.

#include <QImage>
#include <QSize>

namespace art {

inline constexpr int kShowPictureCount = 4;

// The picture of show tile 0 to 3 for the tile's picture area (134 x 80 on every screen), on a
// transparent background so that the tile's grey (or its blue-grey when chosen) shows:
//   0 "Beautiful Roduzir": a sunlit valley with a lake between hills, in a rounded frame;
//   1 "Round-Coast Trip": the island in its sea with an arrow clockwise round its coast;
//   2 "Everywhere": a fan of many photographs of the island's views;
//   3 the last set found by Search, Timeline or Tour: a tour tile, a clock and a magnifying
//     glass together.
// Outside 0..3, an empty size or one too large for an image gives a null image; a ratio that
// is not positive counts as 1.
QImage DrawShowPicture(int show, QSize size, qreal devicePixelRatio = 1.0);

// The slideshow window's side panel is a silver strip 32 pixels wide; these stand on it with
// transparent backgrounds. The small logo (28 x 58 at design size) is the program's compass
// rose and coast in an upright rounded tile. The title (28 x 220) is the product's name
// written up the strip, reading from bottom to top. The same sizes as above give null images.
QImage DrawSmallLogo(QSize size, qreal devicePixelRatio = 1.0);
QImage DrawVerticalTitle(QSize size, qreal devicePixelRatio = 1.0);

}  // namespace art
