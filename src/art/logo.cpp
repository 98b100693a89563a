/*
 * Paints the start window's logo on a 362 by 201 design grid that PaintLogo scales to the
 * rectangle, so the picture stretches with the rectangle's shape. Layers go from back to front:
 * the sea gradient, swell lines, the coast from Coastline with its dots, the compass from
 * PaintCompass, then the titles. The painter's state is saved and restored around the whole
 * drawing.
 */
#include "art/logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "theme/theme.h"

namespace art {
namespace {

constexpr double kDesignWidth = 362.0;
constexpr double kDesignHeight = 201.0;

// The island's outline in design units, traced clockwise from the north-west.
QPainterPath Coastline() {
  QPainterPath path;
  // Starts on the bottom edge, climbs to the right edge near the top, and is closed down the right
  // side and along the bottom of the design box.
  path.moveTo(190, 201);
  path.cubicTo(196, 172, 214, 160, 226, 140);
  path.cubicTo(236, 122, 230, 104, 246, 92);
  path.cubicTo(262, 80, 282, 86, 292, 70);
  path.cubicTo(302, 54, 296, 36, 312, 26);
  path.cubicTo(326, 18, 346, 24, 362, 14);
  path.lineTo(362, 201);
  path.closeSubpath();
  return path;
}

void PaintCompass(QPainter& painter, QPointF centre, double radius) {
  painter.save();
  painter.translate(centre);
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), radius, radius);
  for (int i = 0; i < 8; ++i) {
    const double angle = i * std::numbers::pi / 4.0;
    // Main points reach 1.25 radius and the others 0.8; each is a triangle from its tip to a point
    // 0.16 radius a quarter turn round, then to the centre.
    const double length = (i % 2 == 0) ? radius * 1.25 : radius * 0.8;
    const double half = radius * 0.16;
    QPainterPath point;
    point.moveTo(std::sin(angle) * length, -std::cos(angle) * length);
    point.lineTo(std::sin(angle + std::numbers::pi / 2) * half,
                 -std::cos(angle + std::numbers::pi / 2) * half);
    point.lineTo(0, 0);
    point.closeSubpath();
    painter.fillPath(point, i == 0 ? theme::kPaleYellow : QColor(230, 236, 240));
  }
  QFont font(theme::kTextFamily);
  font.setPixelSize(9);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(theme::kPaleYellow);
  // The N's box ends 2 units above the north tip: with radius 16 the tip is at -20 and the box
  // runs from -33 to -22.
  painter.drawText(QRectF(-8, -radius * 1.25 - 13, 16, 11), Qt::AlignCenter, QStringLiteral("N"));
  painter.restore();
}

}  // namespace

void PaintLogo(QPainter& painter, const QRect& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(rect.topLeft());
  painter.scale(rect.width() / kDesignWidth, rect.height() / kDesignHeight);

  // Evening sky fading into the sea.
  QLinearGradient sea(0, 0, 0, kDesignHeight);
  sea.setColorAt(0.0, QColor(18, 64, 98));
  sea.setColorAt(1.0, theme::kWindowBlue);
  painter.fillRect(QRectF(0, 0, kDesignWidth, kDesignHeight), sea);

  // Gentle swell lines.
  painter.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
  for (int row = 0; row < 9; ++row) {
    QPainterPath swell;
    // Nine rows from y = 22 to 190, 21 apart; each 24-unit wave rises 3 units, then dips 3.
    const double y = 22.0 + row * 21.0;
    swell.moveTo(0, y);
    for (int x = 0; x <= 362; x += 24) {
      swell.quadTo(x + 6, y - 3, x + 12, y);
      swell.quadTo(x + 18, y + 3, x + 24, y);
    }
    painter.drawPath(swell);
  }

  // The coast, with a pale shore line and green-gold land.
  const QPainterPath land = Coastline();
  QLinearGradient fields(220, 60, 362, 201);
  fields.setColorAt(0.0, QColor(120, 158, 84));
  fields.setColorAt(1.0, QColor(70, 112, 58));
  painter.setPen(QPen(QColor(236, 222, 170), 3.0));
  painter.setBrush(fields);
  painter.drawPath(land);
  // A few places as pale yellow dots.
  painter.setPen(QPen(QColor(40, 40, 40), 0.8));
  painter.setBrush(theme::kPaleYellow);
  for (const QPointF dot : {QPointF(262, 118), QPointF(300, 96), QPointF(322, 150),
                            QPointF(244, 176), QPointF(338, 62)})
    painter.drawEllipse(dot, 3.0, 3.0);

  PaintCompass(painter, QPointF(300, 150), 16.0);

  // Name and strapline.
  QFont title(theme::kTextFamily);
  title.setPixelSize(34);
  title.setBold(true);
  painter.setFont(title);
  // A translucent black copy, 2 units right and down and drawn first, shadows the white title.
  painter.setPen(QColor(0, 0, 0, 90));
  painter.drawText(QRectF(16, 48, 240, 42), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Vantiqo"));
  painter.setPen(Qt::white);
  painter.drawText(QRectF(14, 46, 240, 42), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Vantiqo"));
  painter.setPen(theme::kPaleYellow);
  painter.drawText(QRectF(14, 84, 240, 42), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Pelmory"));

  QFont strap(theme::kTextFamily);
  strap.setPixelSize(11);
  strap.setItalic(true);
  painter.setFont(strap);
  painter.setPen(QColor(220, 232, 240));
  painter.drawText(QRectF(16, 132, 220, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("A photographic atlas of Roduzir"));
  painter.setPen(QPen(
      QColor(theme::kPaleYellow.red(), theme::kPaleYellow.green(), theme::kPaleYellow.blue(), 180),
      1.0));
  painter.drawLine(QPointF(16, 128), QPointF(190, 128));
  painter.restore();
}

}  // namespace art
