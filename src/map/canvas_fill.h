#pragma once

#include <QImage>
#include <QPoint>

// The recolouring that makes a place's dot flash: pixels close to `from` (each component
// within 15) become `to`, spreading from the dot's position with the neighbour and recursion
// order of the map window's design and never deeper than 200 steps. Returns the number of
// pixels painted. The image must be 32-bit.
int RecolourDot(QImage& canvas, QPoint start, QRgb from, QRgb to);
