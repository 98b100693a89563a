#pragma once

// The marks of the island's map that several pictures draw: its coast, its place dots and the
// compass rose of the program icon.

#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace art {

// The island is this many times as wide as it is high.
inline constexpr qreal kIslandAspect = 0.58;

// The island's outline of the given height, its top-left corner at the origin, traced
// clockwise from the north as a smooth closed curve.
QPainterPath IslandOutline(qreal height);
// The same outline centred on a point.
QPainterPath IslandOutline(QPointF centre, qreal height);

// The island of the given height, centred on a point, green with a sandy shore.
void PaintIsland(QPainter& painter, QPointF centre, qreal height, qreal shoreWidth);

// A place dot as the map draws it: pale yellow with a dark rim.
void PaintPlaceDot(QPainter& painter, QPointF centre, qreal radius, qreal rim);

// The program icon's compass rose centred on a point: eight points, the four main ones
// `radius` long and the north one pale yellow, inside a faint white ring.
void PaintCompassRose(QPainter& painter, QPointF centre, qreal radius);

}  // namespace art
