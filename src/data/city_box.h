#pragma once

// The city box: the map's crowded square round the capital, enlarged by the city inset.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace data {

struct CityBox {
  static constexpr int kLeft = 2342;
  static constexpr int kTop = 3870;
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 46;
  // Inset pixels per map pixel.
  static constexpr int kScale = 6;

  // The box in map pixels. QRect's right() and bottom() are the last column and row inside
  // it: 2405 and 3915.
  static constexpr QRect kRect{kLeft, kTop, kWidth, kHeight};
  // The size of the inset picture.
  static constexpr QSize kInsetSize{kWidth * kScale, kHeight* kScale};

  static constexpr bool Contains(QPoint map) {
    return map.x() >= kLeft && map.x() < kLeft + kWidth && map.y() >= kTop &&
           map.y() < kTop + kHeight;
  }
  // A map point as a point of the inset picture, and back (to the map pixel it lies in).
  static constexpr QPoint ToInset(QPoint map) {
    return {(map.x() - kLeft) * kScale, (map.y() - kTop) * kScale};
  }
  static constexpr QPoint ToMap(QPoint inset) {
    return {inset.x() / kScale + kLeft, inset.y() / kScale + kTop};
  }
  // A map point as a pixel of the miniature, which covers the box one to one.
  static constexpr QPoint ToMiniature(QPoint map) { return map - QPoint(kLeft, kTop); }
};

}  // namespace data
