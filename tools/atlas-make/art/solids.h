#pragma once

// Solids set out on the ground in metres and seen from the picture's camera: blocks with walls
// and a pitched roof, each face lit by the picture's light and handed to its painter in the
// face's own flat coordinates, so that windows, buttresses and boards are drawn square and
// land in perspective.
//
// The world's axes: x to the right, y up from the ground, z away from the camera; the camera
// stands at (0, kEyeHeight, 0) looking along z.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <functional>
#include <vector>

#include "atlas-make/art/scene.h"

namespace art {

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// Where a point falls in the picture, and how many pixels a metre is at its distance.
QPointF Project(const Scene& s, const Point3& p);
double PixelsPerMetre(const Scene& s, double z);

// A plan on the ground: a spot and a heading, and points set out from it `along` the heading,
// `across` it (to the left of the heading) and `up`. The ground may be raised towards the
// camera's height, for a view from where someone stands.
struct Plan {
  double x = 0, z = 100;  // the plan's origin on the ground
  double heading = 0;     // radians from the picture's x axis towards z (away from the camera)
  double ground = 0;      // the ground's height
  Point3 At(double along, double across, double up) const;
  // The sign of `across` on the camera's side of the plan's axis.
  double NearSide() const;
};

// One flat face of a solid: the face's own coordinates run `w` metres along `axisU` and `h`
// metres along `axisV` from `origin`; the outline may reach beyond that rectangle (a gable).
struct Face3 {
  enum class Kind { Side, End, Slope } kind = Kind::Side;
  int which = 0;  // Side: -1 the right of the heading, 1 its left; End: -1 the start, 1 the end
  Point3 origin, axisU, axisV, normal;
  double w = 1, h = 1;
  std::vector<Point3> outline;
};

// A block on a plan: `along` from a0 to a1, `across` from c0 to c1, walls `h` high under a roof
// rising `rise` to a ridge along the plan's heading (or across it).
struct Block3 {
  double a0 = 0, a1 = 10, c0 = -5, c1 = 5, h = 10, rise = 4;
  bool ridgeAlong = true;
};

// The block's faces that the camera sees: the walls (gable ends included) and the roof slopes.
std::vector<Face3> VisibleFaces(const Plan& plan, const Block3& block);

// The face's base colour as the picture's light shows it, by which way it looks.
QColor ShadeFace(const Scene& s, const QColor& base, const Point3& normal);

// Paints a face: fills its outline, then calls `detail` with the painter mapped to the face's
// coordinates in pixels (u * m, (h - v) * m), where m is the pixels a metre at the face's
// middle, so that sizes can be given as metres times m; `outline` is the face's outline in
// those coordinates.
using FaceDetail = std::function<void(const Face3& face, double m, const QPainterPath& outline)>;
void PaintFace(Scene& s, const Face3& face, const QColor& fill, const FaceDetail& detail);

// The picture's outline of a face, for the drawing kit's own Facade.
QPolygonF OutlineOf(const Scene& s, const Face3& face);

// Merlons along the top edges of a block, the far edges first, in the stone's colour as each
// edge's face is lit.
void Crenellate(Scene& s, const Plan& plan, const Block3& block, const QColor& stone);

// Distance from the camera to the middle of a block, for painting the far ones first.
double DistanceOf(const Plan& plan, const Block3& block);

}  // namespace art
