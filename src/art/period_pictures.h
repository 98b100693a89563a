#pragma once

// The timeline's pictures: one scene for each period of the island's history.

#include <QImage>
#include <QSize>

namespace art {

inline constexpr int kPeriodCount = 10;

// The timeline's picture of period 1 to 10 (the oldest first) for a square of the given size
// in device-independent pixels (200 x 200 on every screen), at the device pixel ratio.
// Periods 1 to 9 stand on their panel's grey: background transparent around a vignette of
// the subject on its patch of ground and sky; period 10 has no panel behind it, so its
// picture fills the whole square. Outside 1..10, an empty size or a ratio <= 0 (counts as 1
// for the ratio) gives a null image.
QImage DrawPeriodPicture(int period, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace art
