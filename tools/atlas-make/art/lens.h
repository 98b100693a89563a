#pragma once

// A camera standing in a scene laid out in metres, for views that run away from it along a
// street or a platform: x across to the right, y up from the ground, z away from the camera.
// The camera looks level from `eye` metres up, so the ground's far edge meets the scene's
// horizon and lines running away meet at its vanishing point.

#include <QPointF>
#include <QPolygonF>
#include <algorithm>

#include "atlas-make/art/scene.h"

namespace art {

// The wide lens that street, platform and festival views are taken with, in pixels a metre at
// a metre away: wider than the scene's own, as a photographer standing among buildings would
// choose.
inline double WideFocal(const Scene& s) {
  return 0.62 * std::max(s.W, s.H);
}

struct Lens {
  Scene& s;
  double f;           // pixels a metre at one metre away
  double eye;         // the camera's height
  double across = 0;  // where the camera stands across the view

  QPointF At(double x, double y, double z) const {
    return {s.vanishX + f * (x - across) / z, s.horizon + f * (eye - y) / z};
  }
  // Pixels a metre at depth z.
  double Px(double z) const { return f / z; }
  // A level strip from x0 to x1 at height y, from near to far.
  QPolygonF Level(double x0, double x1, double y, double zNear, double zFar) const {
    return QPolygonF({At(x0, y, zNear), At(x0, y, zFar), At(x1, y, zFar), At(x1, y, zNear)});
  }
  // An upright face across x0..x1 at depth z, from y0 up to y1.
  QPolygonF Across(double x0, double x1, double y0, double y1, double z) const {
    return QPolygonF({At(x0, y0, z), At(x0, y1, z), At(x1, y1, z), At(x1, y0, z)});
  }
  // An upright face along the view at x, from y0 up to y1, from near to far: its corners in
  // the order Scene::Facade takes them for a face on the left looking right.
  QPolygonF Side(double x, double y0, double y1, double zNear, double zFar) const {
    return QPolygonF({At(x, y0, zNear), At(x, y1, zNear), At(x, y1, zFar), At(x, y0, zFar)});
  }
  // The same face on the right looking left.
  QPolygonF RightSide(double x, double y0, double y1, double zNear, double zFar) const {
    return QPolygonF({At(x, y0, zFar), At(x, y1, zFar), At(x, y1, zNear), At(x, y0, zNear)});
  }
};

}  // namespace art
