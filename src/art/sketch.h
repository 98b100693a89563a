#pragma once

// Pens, shading and layout shared by the pictures drawn on a design grid: the timeline's
// periods, the tour tiles' emblems and the pointing hands.

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

#include "theme/theme.h"

namespace art::sketch {

// A round-capped, round-joined pen; outlines are the windows' dark blue unless told otherwise.
inline QPen Outline(qreal width, const QColor& colour = theme::kWindowBlue) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The outline colour let through at the given opacity, for shading and fine detail.
inline QColor Ink(int alpha) {
  QColor colour = theme::kWindowBlue;
  colour.setAlpha(alpha);
  return colour;
}

// A colour lit at `from` and in shade at `to`: the soft gradient every solid shape takes.
inline QLinearGradient Lit(const QColor& colour, QPointF from, QPointF to, int light = 125,
                           int dark = 125) {
  QLinearGradient gradient(from, to);
  gradient.setColorAt(0, colour.lighter(light));
  gradient.setColorAt(1, colour.darker(dark));
  return gradient;
}

// The same, lit from the left of the rectangle.
inline QLinearGradient LitFromLeft(const QColor& colour, const QRectF& box, int light = 125,
                                   int dark = 125) {
  return Lit(colour, box.topLeft(), box.topRight(), light, dark);
}

// Maps a design box of the given size onto the area, keeping its shape, centred.
inline void FitBox(QPainter& painter, const QRectF& area, QSizeF design) {
  const qreal scale = std::min(area.width() / design.width(), area.height() / design.height());
  painter.translate(area.center() - QPointF(design.width(), design.height()) * (scale / 2.0));
  painter.scale(scale, scale);
}

}  // namespace art::sketch
