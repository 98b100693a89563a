#pragma once

// The transparent image every piece of code-drawn artwork starts from.

#include <QImage>
#include <QSize>
#include <QSizeF>

namespace art {

// A transparent image for a picture of `size` device-independent pixels at the device pixel
// ratio (the image carries it); a ratio that is not positive counts as 1. Null for an empty
// size or one larger than any image Qt can hold.
inline QImage TransparentImage(QSize size, qreal devicePixelRatio) {
  if (size.isEmpty()) return {};
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // The check also keeps the rounding below in range.
  constexpr qreal kMaxPixels = 32767;
  const QSizeF pixels = QSizeF(size) * ratio;
  if (pixels.width() > kMaxPixels || pixels.height() > kMaxPixels) return {};
  QImage image(pixels.toSize(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace art
