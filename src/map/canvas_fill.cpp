/*
 * Two pixel fills on 32-bit images. RecolourDot spreads from a point through a recursive walk
 * capped at depth 200, painting pixels near a colour and counting them. FloodFillSurface repaints
 * the 4-connected area of one exact colour, using an explicit stack, so its depth is bounded only
 * by memory.
 */
#include "map/canvas_fill.h"

#include <cstdlib>
#include <vector>

namespace {

struct Fill {
  QImage& canvas;
  QRgb from;
  QRgb to;
  int painted = 0;

  // A point off the image is never close, so the walk stops at the edges. Only red, green and blue
  // are compared, each within 15, and alpha is ignored: from (255,255,0) matches (240,250,10) but
  // not (239,255,0).
  bool Close(int x, int y) const {
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) return false;
    const QRgb c = canvas.pixel(x, y);
    return std::abs(qRed(c) - qRed(from)) <= 15 && std::abs(qGreen(c) - qGreen(from)) <= 15 &&
           std::abs(qBlue(c) - qBlue(from)) <= 15;
  }
  // Paints the pixel when it is close to the colour looked for; true when painted.
  bool Paint(int x, int y) {
    if (!Close(x, y)) return false;
    canvas.setPixel(x, y, to);
    ++painted;
    return true;
  }

  // A painted pixel is no longer close unless `to` lies within 15 of `from`, so revisits stop
  // there. Diagonals and two-step jumps are tried only beyond a neighbour that was just painted.
  void Step(int x, int y, int depth) {
    if (depth > 200 || !Paint(x, y)) return;
    const bool left = Paint(x - 1, y);
    const bool right = Paint(x + 1, y);
    const bool up = Paint(x, y - 1);
    const bool down = Paint(x, y + 1);
    if (left || up) Step(x - 1, y - 1, depth + 1);
    if (right || down) Step(x + 1, y + 1, depth + 1);
    if (up || right) Step(x + 1, y - 1, depth + 1);
    if (left || down) Step(x - 1, y + 1, depth + 1);
    if (left) Step(x - 2, y, depth + 1);
    if (right) Step(x + 2, y, depth + 1);
    if (up) Step(x, y - 2, depth + 1);
    if (down) Step(x, y + 2, depth + 1);
  }
};

}  // namespace

int RecolourDot(QImage& canvas, QPoint start, QRgb from, QRgb to) {
  Fill fill{canvas, from, to};
  fill.Step(start.x(), start.y(), 1);
  return fill.painted;
}

void FloodFillSurface(QImage& image, QPoint seed, QRgb surface, QRgb fill) {
  // With equal colours, painted pixels would match again and be refilled without end. A seed off
  // the image does nothing.
  if (surface == fill || !image.rect().contains(seed)) return;
  std::vector<QPoint> todo{seed};
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (!image.rect().contains(p) || image.pixel(p) != surface) continue;
    image.setPixel(p, fill);
    todo.push_back(p + QPoint(1, 0));
    todo.push_back(p - QPoint(1, 0));
    todo.push_back(p + QPoint(0, 1));
    todo.push_back(p - QPoint(0, 1));
  }
}
