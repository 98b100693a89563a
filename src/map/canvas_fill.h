#pragma once

// The fills drawn on the map's and the city inset's pictures: the flashing dot, the districts.

#include <QImage>
#include <QPoint>

// The recolouring that makes a place's dot flash: pixels close to `from` (each component
// within 15) become `to`, spreading from the dot's position with the neighbour and recursion
// order of the map window's design and never deeper than 200 steps. Returns the number of
// pixels painted. The image must be 32-bit.
int RecolourDot(QImage& canvas, QPoint start, QRgb from, QRgb to);

// Fills the 4-connected area of exactly `surface` colour around `seed` with `fill`. The image
// must be 32-bit.
void FloodFillSurface(QImage& image, QPoint seed, QRgb surface, QRgb fill);
