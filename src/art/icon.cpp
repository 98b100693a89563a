/*
 * Paints the program icon on a 55 by 70 design grid scaled to the rectangle, with the painter's
 * state saved and restored around it: a gradient sea tile with rounded corners, a coast clipped to
 * that tile, and an eight-pointed compass rose.
 */
#include "art/icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "theme/theme.h"

namespace art {

void PaintProgramIcon(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(rect.topLeft());
  painter.scale(rect.width() / 55.0, rect.height() / 70.0);
  // A rounded tile of sea.
  QLinearGradient sea(0, 0, 0, 70);
  sea.setColorAt(0, QColor(30, 90, 140));
  sea.setColorAt(1, QColor(8, 44, 72));
  QPainterPath tile;
  tile.addRoundedRect(QRectF(1, 1, 53, 68), 8, 8);
  painter.fillPath(tile, sea);
  // A green coast down the right side.
  QPainterPath land;
  land.moveTo(55, 8);
  land.cubicTo(40, 16, 46, 30, 36, 40);
  land.cubicTo(28, 48, 36, 58, 30, 69);
  land.lineTo(55, 69);
  land.closeSubpath();
  // Clipped to the tile so the land stops at its rounded corners; clipping is turned off again
  // before the rose is drawn.
  painter.setClipPath(tile);
  painter.fillPath(land, QColor(110, 160, 90));
  painter.setClipping(false);
  // The compass rose, its north point pale yellow.
  painter.translate(24, 36);
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    // Even points are the four main ones, 20 units long; each is a triangle from its tip to a
    // point 3.5 units a quarter turn round, then to the centre.
    const double length = i % 2 == 0 ? 20 : 11;
    QPainterPath point;
    point.moveTo(std::sin(a) * length, -std::cos(a) * length);
    point.lineTo(std::sin(a + std::numbers::pi / 2) * 3.5,
                 -std::cos(a + std::numbers::pi / 2) * 3.5);
    point.lineTo(0, 0);
    point.closeSubpath();
    painter.fillPath(point, i == 0 ? theme::kPaleYellow : QColor(236, 240, 244));
  }
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), 13, 13);
  painter.restore();
}

}  // namespace art
