#pragma once

// The explode: the frame of the next photo growing out of its place's dot on the map, as 14
// rectangles from a point to the photo's own frame. Widget-free.

#include <QPoint>
#include <QRect>
#include <array>

namespace show {

inline constexpr int kExplodeRects = 14;

// Rectangle i is i/14 of the photo's size, its centre moved the same share of the way from
// the dot to the photo's centre (integer arithmetic). `photo` is the picture control the
// photo will fill; `dot` the place's dot in the same coordinates.
std::array<QRect, kExplodeRects> ExplodeRects(const QRect& photo, QPoint dot);

}  // namespace show
