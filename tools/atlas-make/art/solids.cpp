/*
 * Projects points of a 3D world, in metres with the eye kEyeHeight above the origin looking along
 * +z, onto a Scene's picture, and builds the visible faces of box-shaped buildings with optional
 * gabled roofs. A Plan places local along/across/up coordinates on the ground at a heading.
 * VisibleFaces turns a Block3 given in those coordinates into walls and roof slopes, keeping only
 * those that face the eye. ShadeFace tints a face by the sun's direction, and PaintFace fills its
 * projected outline, then lets a detail callback draw in the face's own flat, pixel-scaled
 * coordinates. Crenellate adds battlements around a block's top.
 */
#include "atlas-make/art/solids.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Returns a + k·b; with the default k this is plain addition.
Point3 Add(const Point3& a, const Point3& b, double k = 1) {
  return {a.x + b.x * k, a.y + b.y * k, a.z + b.z * k};
}
Point3 Minus(const Point3& a, const Point3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(const Point3& a, const Point3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// A zero vector comes back unchanged instead of being divided by zero.
Point3 Unit(const Point3& a) {
  const double n = std::sqrt(Dot(a, a));
  return n > 0 ? Point3{a.x / n, a.y / n, a.z / n} : a;
}

// Nothing is drawn nearer the camera than this, in metres.
constexpr double kNear = 0.5;

}  // namespace

// Pinhole projection: screen x moves from vanishX by focal·x/z, and screen y falls below the
// horizon by focal times the drop below eye height over z. For example, with focal 600, a ground
// point at x 3 and z 10 lands 180 px right of vanishX and 60·kEyeHeight px below the horizon.
// Depths under kNear are clamped, so points at or behind the camera neither divide by zero nor
// flip.
QPointF Project(const Scene& s, const Point3& p) {
  const double z = std::max(kNear, p.z), f = s.Focal();
  return {s.vanishX + f * p.x / z, s.horizon + f * (kEyeHeight - p.y) / z};
}

// One metre's size in pixels at depth z, with the same near clamp as Project.
double PixelsPerMetre(const Scene& s, double z) {
  return s.Focal() / std::max(kNear, z);
}

// Rotates (along, across) by heading about the vertical and adds the plan's origin. along follows
// (cos, sin) in x and z, and up is measured from ground.
Point3 Plan::At(double along, double across, double up) const {
  const double c = std::cos(heading), s = std::sin(heading);
  return {x + along * c - across * s, ground + up, z + along * s + across * c};
}

// -1 when the along axis has a positive x component, otherwise 1, which includes a heading of
// exactly ±90°.
double Plan::NearSide() const {
  return std::cos(heading) > 0 ? -1 : 1;
}

std::vector<Face3> VisibleFaces(const Plan& plan, const Block3& b) {
  const Point3 o = plan.At(0, 0, 0);
  // The world directions of one metre along and across, found by differencing At so the heading is
  // applied in one place.
  const Point3 da = Minus(plan.At(1, 0, 0), o), dc = Minus(plan.At(0, 1, 0), o);
  const Point3 up{0, 1, 0};
  std::vector<Face3> faces;
  // The walls: two running with the ridge (gable-less), two ends carrying the gables.
  const double la = b.a1 - b.a0, lc = b.c1 - b.c0;
  // Builds an upright wall of width w and height b.h running along axis from origin. Its outline
  // runs bottom-left, top-left, an optional apex b.rise above the eaves at mid-width, top-right,
  // then bottom-right.
  const auto wall = [&](Point3 origin, Point3 axis, double w, Point3 normal, bool gable) {
    Face3 f;
    f.origin = origin;
    f.axisU = axis;
    f.axisV = up;
    f.normal = normal;
    f.w = w;
    f.h = b.h;
    f.outline = {origin, Add(origin, up, b.h)};
    if (gable && b.rise > 0) f.outline.push_back(Add(Add(origin, axis, w / 2), up, b.h + b.rise));
    f.outline.push_back(Add(Add(origin, axis, w), up, b.h));
    f.outline.push_back(Add(origin, axis, w));
    return f;
  };
  const Point3 minusA{-da.x, 0, -da.z}, minusC{-dc.x, 0, -dc.z};
  // Each wall runs counter-clockwise seen from outside, so that its axis goes left to right.
  Face3 right = wall(plan.At(b.a0, b.c0, 0), da, la, minusC, !b.ridgeAlong);
  Face3 left = wall(plan.At(b.a1, b.c1, 0), minusA, la, dc, !b.ridgeAlong);
  Face3 start = wall(plan.At(b.a0, b.c1, 0), minusC, lc, minusA, b.ridgeAlong);
  Face3 end = wall(plan.At(b.a1, b.c0, 0), dc, lc, da, b.ridgeAlong);
  right.kind = left.kind = b.ridgeAlong ? Face3::Kind::Side : Face3::Kind::End;
  start.kind = end.kind = b.ridgeAlong ? Face3::Kind::End : Face3::Kind::Side;
  right.which = -1;
  left.which = 1;
  start.which = -1;
  end.which = 1;
  faces = {right, left, start, end};
  if (b.rise > 0) {
    // The slopes from each eaves wall up to the ridge.
    // Copies: the slopes are added to the same list.
    const Face3 walls[] = {faces[b.ridgeAlong ? 0 : 2], faces[b.ridgeAlong ? 1 : 3]};
    for (const Face3* eaves : {&walls[0], &walls[1]}) {
      // The horizontal run from eaves to ridge. For example, lc 6 and rise 4 give a slope length
      // of hypot(3, 4) = 5.
      const double half = (b.ridgeAlong ? lc : la) / 2;
      const Point3 in{-eaves->normal.x, 0, -eaves->normal.z};
      Face3 slope;
      slope.kind = Face3::Kind::Slope;
      slope.which = eaves->which;
      slope.origin = Add(eaves->origin, up, b.h);
      slope.axisU = eaves->axisU;
      slope.axisV = Unit(Add(Point3{in.x * half, 0, in.z * half}, up, b.rise));
      slope.w = eaves->w;
      slope.h = std::hypot(half, b.rise);
      // Outward times rise plus up times half is perpendicular to axisV, whose direction is inward
      // times half plus up times rise.
      slope.normal =
          Unit(Add(Point3{eaves->normal.x * b.rise, 0, eaves->normal.z * b.rise}, up, half));
      const Point3 ridge0 = Add(slope.origin, slope.axisV, slope.h);
      slope.outline = {slope.origin, ridge0, Add(ridge0, slope.axisU, slope.w),
                       Add(slope.origin, slope.axisU, slope.w)};
      faces.push_back(slope);
    }
  }
  const Point3 eye{0, kEyeHeight, 0};
  std::vector<Face3> seen;
  for (const Face3& f : faces) {
    // Back-face test: a face is kept only when the eye is in front of its plane by more than a
    // small tolerance, so edge-on faces drop out. Walls keep their order ahead of slopes, and no
    // depth sort is done.
    if (Dot(f.normal, Minus(eye, f.origin)) > 1e-6) seen.push_back(f);
  }
  return seen;
}

QColor ShadeFace(const Scene& s, const QColor& base, const Point3& normal) {
  // The sun's way across the ground: from the side of lightX, from behind the subject when the
  // picture is backlit, else from behind the camera.
  const Point3 sun = Unit(Point3{s.lightX, 0, s.backlit ? 0.8 : -0.8});
  // t is the cosine between the face's horizontal direction and the sun's, and a face with no
  // horizontal part gets 0.
  const double flat = std::hypot(normal.x, normal.z);
  const double t = flat > 0 ? (normal.x * sun.x + normal.z * sun.z) / flat : 0;
  const int sunSide = s.lightX > 0 ? 1 : -1;
  // Faces toward the sun blend from the neutral tone toward the sunSide tone by t, and faces away
  // blend toward the opposite tone by -t.
  const QColor wall = t >= 0 ? MixColour(s.Face(base, 0), s.Face(base, sunSide), t)
                             : MixColour(s.Face(base, 0), s.Face(base, -sunSide), -t);
  // Upward-tilted faces also mix toward tone 2, by 60% of the normal's upward component.
  return normal.y > 0.01 ? MixColour(wall, s.Face(base, 2), std::clamp(normal.y, 0.0, 1.0) * 0.6)
                         : wall;
}

QPolygonF OutlineOf(const Scene& s, const Face3& face) {
  QPolygonF out;
  for (const Point3& p : face.outline) out << Project(s, p);
  return out;
}

void PaintFace(Scene& s, const Face3& face, const QColor& fill, const FaceDetail& detail) {
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPolygon(OutlineOf(s, face));
  if (!detail) return;
  const Point3 middle = Add(Add(face.origin, face.axisU, face.w / 2), face.axisV, face.h / 2);
  const double m = PixelsPerMetre(s, middle.z);
  const Point3 ll = face.origin, ul = Add(face.origin, face.axisV, face.h),
               ur = Add(ul, face.axisU, face.w), lr = Add(face.origin, face.axisU, face.w);
  // square is the face as an upright w·m by h·m pixel rectangle with y pointing down, and seen is
  // the same four corners projected. quadToQuad maps one onto the other in perspective, and the
  // whole face uses the one scale m taken at its middle.
  QPolygonF square, seen;
  square << QPointF(0, face.h * m) << QPointF(0, 0) << QPointF(face.w * m, 0)
         << QPointF(face.w * m, face.h * m);
  seen << Project(s, ll) << Project(s, ul) << Project(s, ur) << Project(s, lr);
  QTransform toFace;
  // Degenerate projections with no mapping get only the flat fill.
  if (!QTransform::quadToQuad(square, seen, toFace)) return;
  // The save and restore keep the clip and transform from leaking into later drawing.
  p.save();
  QPainterPath clip;
  clip.addPolygon(OutlineOf(s, face));
  p.setClipPath(clip);
  p.setTransform(toFace, true);
  // The detail draws in face coordinates, clipped to the outline, and receives that outline mapped
  // back into those coordinates so it can fit a gabled shape.
  detail(face, m, toFace.inverted().map(clip));
  p.restore();
}

void Crenellate(Scene& s, const Plan& plan, const Block3& b, const QColor& stone) {
  QPainter& p = s.P();
  const double a[] = {b.a0, b.a1, b.a1, b.a0}, c[] = {b.c0, b.c0, b.c1, b.c1};
  struct Edge {
    Point3 from, to, normal;
  };
  std::vector<Edge> edges;
  const Point3 centre = plan.At((b.a0 + b.a1) / 2, (b.c0 + b.c1) / 2, 0);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    // Each edge's outward normal points flat from the block's centre to the edge's midpoint.
    const Point3 mid = plan.At((a[i] + a[j]) / 2, (c[i] + c[j]) / 2, 0);
    edges.push_back({plan.At(a[i], c[i], b.h),
                     plan.At(a[j], c[j], b.h),
                     {mid.x - centre.x, 0, mid.z - centre.z}});
  }
  // Farther edges are drawn first so that nearer battlements cover them.
  std::sort(edges.begin(), edges.end(),
            [](const Edge& x, const Edge& y) { return x.from.z + x.to.z > y.from.z + y.to.z; });
  p.setPen(Qt::NoPen);
  for (const Edge& e : edges) {
    const auto at = [&](double t, double up) {
      return Project(s, {e.from.x + (e.to.x - e.from.x) * t, e.from.y + up,
                         e.from.z + (e.to.z - e.from.z) * t});
    };
    const double len = std::hypot(e.to.x - e.from.x, e.to.z - e.from.z);
    // Gives at least 2 slots, about one per 1.1 m; even slots become merlons and odd slots gaps.
    // For example, an 8 m edge gives 7 slots, with merlons at 0, 2, 4 and 6.
    const int merlons = std::max(2, static_cast<int>(len / 1.1));
    p.setBrush(
        MixColour(ShadeFace(s, stone, e.normal), s.haze, std::clamp(e.from.z / 2500.0, 0.0, 0.3)));
    for (int i = 0; i < merlons; i += 2) {
      const double t0 = static_cast<double>(i) / merlons, t1 = (i + 1.0) / merlons;
      QPolygonF merlon;
      merlon << at(t0, 0) << at(t0, 0.9) << at(t1, 0.9) << at(t1, 0);
      p.drawPolygon(merlon);
    }
    QPolygonF parapet;
    // A band from 0.1 m below the top to 0.35 m above it joins the merlons along the edge.
    parapet << at(0, -0.1) << at(0, 0.35) << at(1, 0.35) << at(1, -0.1);
    p.drawPolygon(parapet);
  }
}

double DistanceOf(const Plan& plan, const Block3& b) {
  // Measures the straight-line distance from the eye to the block's centre at mid-height.
  const Point3 c = plan.At((b.a0 + b.a1) / 2, (b.c0 + b.c1) / 2, b.h / 2);
  return std::hypot(c.x, c.y - kEyeHeight, c.z);
}

}  // namespace art
