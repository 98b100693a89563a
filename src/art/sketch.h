#pragma once

// Pens, shading and layout shared by the pictures drawn on a design grid: the timeline's
// periods, the tour tiles' emblems, the pointing hands and the slideshow's pictures.

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

#include "art/drawing_surface.h"
#include "art/palette.h"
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

// A shape filled with its colour lit from the top left of its box, and outlined.
inline void Solid(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal pen,
                  int light = 125, int dark = 125) {
  const QRectF box = shape.boundingRect();
  painter.setPen(Outline(pen));
  painter.setBrush(Lit(colour, box.topLeft(), box.bottomRight(), light, dark));
  painter.drawPath(shape);
}

// Maps a design box of the given size onto the area, keeping its shape, centred.
inline void FitBox(QPainter& painter, const QRectF& area, QSizeF design) {
  const qreal scale = std::min(area.width() / design.width(), area.height() / design.height());
  painter.translate(area.center() - QPointF(design.width(), design.height()) * (scale / 2.0));
  painter.scale(scale, scale);
}

// A sky fading from high blue to the pale blue at the horizon, filling the area.
inline void Sky(QPainter& painter, const QRectF& area) {
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, kSkyHigh);
  sky.setColorAt(1, kSkyLow);
  painter.fillRect(area, sky);
}

// The sun in a soft glow twice its radius.
inline void Sun(QPainter& painter, QPointF centre, qreal radius) {
  QRadialGradient glow(centre, radius * 2.0);
  glow.setColorAt(0, QColor(255, 240, 180, 160));
  glow.setColorAt(1, QColor(255, 240, 180, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(centre, radius * 2.0, radius * 2.0);
  painter.setBrush(kSun);
  painter.drawEllipse(centre, radius, radius);
}

// A rolling hill whose crest runs through the points, filled down to `bottom`.
inline QPainterPath Hill(QPointF from, QPointF peak, QPointF to, qreal bottom) {
  QPainterPath hill;
  hill.moveTo(from.x(), bottom);
  hill.lineTo(from);
  hill.quadTo(QPointF(peak.x() - (peak.x() - from.x()) * 0.4, peak.y()), peak);
  hill.quadTo(QPointF(peak.x() + (to.x() - peak.x()) * 0.4, peak.y()), to);
  hill.lineTo(to.x(), bottom);
  hill.closeSubpath();
  return hill;
}

// A picture designed on a `design` box, drawn for `size` at the pixel ratio: transparent, with
// a clear `margin` at its border that nothing drawn may reach, and the design fitted inside
// it. An empty or too large size gives a null image.
template <typename Paint>
QImage DrawInsideMargin(QSize size, qreal devicePixelRatio, qreal margin, QSizeF design,
                        Paint paint) {
  QImage image = TransparentImage(size, devicePixelRatio);
  if (image.isNull()) return {};
  const QRectF face =
      QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);
  if (face.isEmpty()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(face);
  FitBox(painter, face, design);
  paint(painter);
  return image;
}

}  // namespace art::sketch
