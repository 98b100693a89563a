#pragma once

// The emblems on the tour tiles: one small picture for each kind of tour.

#include <QImage>
#include <QSize>

namespace art {

inline constexpr int kTourPictureCount = 34;

// The emblem of tour tile 0 to 33 for the tile's picture area (134 x 104 on every screen), on
// a transparent background so the tile's grey (or its darkened blue-grey when chosen) shows.
// Outside 0..33, an empty size or one too large for an image gives a null image; a ratio that
// is not positive counts as 1.
QImage DrawTourPicture(int tile, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace art
