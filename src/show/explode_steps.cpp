/*
 * Computes the explode's rectangles in integer arithmetic. A photo with no width or height gives
 * all-empty rectangles.
 */
#include "show/explode_steps.h"

namespace show {

std::array<QRect, kExplodeRects> ExplodeRects(const QRect& photo, QPoint dot) {
  std::array<QRect, kExplodeRects> rects{};
  const int d = photo.width(), e = photo.height();
  if (d <= 0 || e <= 0) return rects;
  const QPoint centre(photo.left() + d / 2, photo.top() + e / 2);
  for (int i = 0; i < kExplodeRects; ++i) {
    // Rectangle 0 is empty, sitting at the dot. For example, a 700 by 500 photo at (0,0) with its
    // dot at (100,100) gives, at i = 7, a 350 by 250 rectangle centred at (225,175), that is
    // QRect(50,50,350,250).
    const int wi = d * i / kExplodeRects, hi = e * i / kExplodeRects;
    const int cx = dot.x() + (centre.x() - dot.x()) * wi / d;
    const int cy = dot.y() + (centre.y() - dot.y()) * hi / e;
    rects[static_cast<size_t>(i)] = QRect(cx - wi / 2, cy - hi / 2, wi, hi);
  }
  return rects;
}

}  // namespace show
