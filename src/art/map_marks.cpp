/*
 * Draws the island's coast, its place dots and the compass rose. IslandOutline turns the coast
 * table into a smooth closed path in which 100 units equal the height; its centred form and
 * PaintIsland build on it. PaintIsland and PaintPlaceDot set their own pen and brush and leave
 * them set.
 */
#include "art/map_marks.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

#include "art/palette.h"
#include "art/sketch.h"
#include "theme/theme.h"

namespace art {
namespace {

// The island's coast as the sample edition's map draws it, thinned to a point about every 300
// map pixels and traced clockwise from the north, in hundredths of the island's height.
constexpr std::array<QPointF, 40> kIslandCoast = {{
    {26, 0},  {34, 3},  {41, 6},  {46, 16}, {47, 25}, {53, 33}, {52, 41}, {56, 50},
    {54, 57}, {58, 64}, {57, 71}, {57, 79}, {54, 85}, {53, 92}, {50, 99}, {46, 93},
    {43, 86}, {41, 79}, {38, 73}, {43, 68}, {36, 68}, {33, 75}, {29, 83}, {23, 89},
    {17, 88}, {9, 88},  {3, 92},  {1, 84},  {0, 76},  {2, 67},  {4, 59},  {2, 52},
    {5, 46},  {3, 39},  {6, 32},  {4, 25},  {8, 19},  {9, 12},  {16, 6},  {23, 0},
}};

}  // namespace

QPainterPath IslandOutline(qreal height) {
  // Each segment between two coast points is a Catmull-Rom spline written as a cubic.
  const qreal unit = height / 100.0;
  const int n = static_cast<int>(kIslandCoast.size());
  // Indices wrap, so i - 1 at the start and i + 1 and i + 2 at the end reach round the coast.
  const auto at = [&](int i) { return kIslandCoast[static_cast<size_t>((i + n) % n)] * unit; };
  QPainterPath path;
  path.moveTo(at(0));
  for (int i = 0; i < n; ++i) {
    // Each control point moves an end by a sixth of the chord between its neighbours, so the curve
    // passes through every coast point; the last segment returns to point 0.
    path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6.0, at(i + 1) - (at(i + 2) - at(i)) / 6.0,
                 at(i + 1));
  }
  path.closeSubpath();
  return path;
}

QPainterPath IslandOutline(QPointF centre, qreal height) {
  // Moves the top-left corner to the centre less half the width and height: height 100 puts it at
  // the centre minus (29, 50).
  return IslandOutline(height).translated(centre - QPointF(kIslandAspect, 1.0) * (height / 2.0));
}

void PaintIsland(QPainter& painter, QPointF centre, qreal height, qreal shoreWidth) {
  painter.setPen(sketch::Outline(shoreWidth, kShore));
  painter.setBrush(kLand);
  painter.drawPath(IslandOutline(centre, height));
}

void PaintPlaceDot(QPainter& painter, QPointF centre, qreal radius, qreal rim) {
  painter.setPen(sketch::Outline(rim));
  painter.setBrush(theme::kPaleYellow);
  painter.drawEllipse(centre, radius, radius);
}

void PaintCompassRose(QPainter& painter, QPointF centre, qreal radius) {
  painter.save();
  painter.translate(centre);
  painter.setPen(QPen(kRoseRing, radius * 0.075));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), radius * 0.64, radius * 0.64);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 8; ++i) {
    const qreal a = i * std::numbers::pi / 4.0;
    // Main points are radius long and the others 0.59 radius, each 0.2 radius wide at its side
    // point; the ring sits at 0.64 radius.
    const qreal length = i % 2 == 0 ? radius : radius * 0.59;
    const qreal side = a + std::numbers::pi / 2.0;
    QPainterPath point;
    point.moveTo(std::sin(a) * length, -std::cos(a) * length);
    point.lineTo(std::sin(side) * radius * 0.2, -std::cos(side) * radius * 0.2);
    point.lineTo(0, 0);
    point.closeSubpath();
    painter.fillPath(point, i == 0 ? theme::kPaleYellow : kRosePoint);
  }
  painter.restore();
}

}  // namespace art
