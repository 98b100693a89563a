#include "art/bottom_bars.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "art/drawing_surface.h"
#include "art/palette.h"
#include "theme/theme.h"

namespace art {
namespace {

// The bar is designed this many pixels high; a taller or shorter one scales its rail, coast
// line, rounded end and swell with its height, never with its length.
constexpr qreal kDesignHeight = 35.0;
// The bevelled rail along the top and each of the coast line's three hairlines under it, in
// design pixels; the sea fills the rest down to the bottom.
constexpr qreal kRail = 6.0;
constexpr qreal kHairline = 1.0;
// The radius of the rounded end.
constexpr qreal kEndRadius = 12.0;
// The sea's two swell lines: their heights, one wave's length and its height either side.
constexpr qreal kFirstSwell = 17.0;
constexpr qreal kSwellGap = 9.0;
constexpr qreal kSwellLength = 24.0;
constexpr qreal kSwellHeight = 2.5;

// The line a row follows at the given depth below the bar's top: along the top, and round the
// rounded end when there is one.
QPainterPath RowPath(qreal depth, qreal width, qreal height, bool rounded) {
  QPainterPath path;
  if (!rounded) {
    path.moveTo(0, depth);
    path.lineTo(width, depth);
    return path;
  }
  const qreal r = std::max(kEndRadius - depth, 0.0);
  path.moveTo(depth, height);
  path.lineTo(depth, depth + r);
  path.arcTo(QRectF(depth, depth, 2 * r, 2 * r), 180.0, -90.0);
  path.lineTo(width, depth);
  return path;
}

void PaintBar(QPainter& painter, qreal width, qreal height, bool rounded) {
  // Everything but the length is laid out in design pixels.
  const qreal unit = height / kDesignHeight;
  painter.scale(unit, unit);
  const qreal w = width / unit;
  const qreal h = kDesignHeight;

  QPainterPath shape;
  if (rounded) {
    shape.moveTo(w, h);
    shape.lineTo(0, h);
    shape.lineTo(0, kEndRadius);
    shape.arcTo(QRectF(0, 0, 2 * kEndRadius, 2 * kEndRadius), 180.0, -90.0);
    shape.lineTo(w, 0);
    shape.closeSubpath();
  } else {
    shape.addRect(QRectF(0, 0, w, h));
  }
  painter.setClipPath(shape, Qt::IntersectClip);

  // The sea, deepening towards the screen's foot as on the program icon's tile.
  QLinearGradient sea(0, kRail, 0, h);
  sea.setColorAt(0, kTileSeaTop);
  sea.setColorAt(1, kTileSeaBottom);
  painter.fillPath(shape, sea);

  // Gentle swell lines, as the logo draws its sea, the second half a wave behind the first.
  painter.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
  for (int row = 0; row < 2; ++row) {
    const qreal y = kFirstSwell + row * kSwellGap;
    const qreal start = -kSwellLength * (1 + row) / 2.0;
    QPainterPath swell;
    swell.moveTo(start, y);
    for (qreal x = start; x < w; x += kSwellLength) {
      swell.quadTo(x + kSwellLength / 4.0, y - kSwellHeight, x + kSwellLength / 2.0, y);
      swell.quadTo(x + kSwellLength * 3.0 / 4.0, y + kSwellHeight, x + kSwellLength, y);
    }
    painter.drawPath(swell);
  }

  // The coast line under the rail: green land, its sandy shore, the shallow sea.
  const QColor coast[] = {kLand, kShore, kMapSea};
  for (int i = 0; i < 3; ++i) {
    const qreal depth = kRail + (i + 0.5) * kHairline;
    painter.strokePath(RowPath(depth, w, h, rounded),
                       QPen(coast[i], kHairline, Qt::SolidLine, Qt::FlatCap));
  }

  // The silver rail, raised: lit on its top edge, shaded on its lower one.
  painter.strokePath(RowPath(kRail / 2.0, w, h, rounded),
                     QPen(theme::kPanelSilver, kRail, Qt::SolidLine, Qt::FlatCap));
  painter.strokePath(RowPath(0.75, w, h, rounded),
                     QPen(theme::kPanelSilver.lighter(128), 1.5, Qt::SolidLine, Qt::FlatCap));
  painter.strokePath(RowPath(kRail - 0.5, w, h, rounded),
                     QPen(theme::kPanelSilver.darker(150), 1.0, Qt::SolidLine, Qt::FlatCap));
}

}  // namespace

QImage DrawBottomBar(BottomBar bar, QSize size, qreal devicePixelRatio) {
  QImage image = TransparentImage(size, devicePixelRatio);
  if (image.isNull()) return {};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(size)));
  PaintBar(painter, size.width(), size.height(), bar == BottomBar::kLeft);
  return image;
}

}  // namespace art
