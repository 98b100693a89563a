// The drawing kit's farmland: fields laid out on the ground in metres and seen through the
// camera, their crops, the hedgerows between them with their shadows, and the trees along the
// hedges.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "atlas-make/art/scene.h"

namespace art {
namespace {

// A point on the ground: metres across (right positive) and away from the camera.
struct GroundPoint {
  double x = 0, z = 0;
};

// The part of a polygon on the ground at least `nearest` metres away (the camera sees nothing
// behind it, and a point at z 0 has no picture).
std::vector<GroundPoint> NotBehind(const std::vector<GroundPoint>& polygon, double nearest) {
  std::vector<GroundPoint> out;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const GroundPoint& a = polygon[i];
    const GroundPoint& b = polygon[(i + 1) % polygon.size()];
    const bool aIn = a.z >= nearest, bIn = b.z >= nearest;
    if (aIn) out.push_back(a);
    if (aIn != bIn) {
      const double t = (nearest - a.z) / (b.z - a.z);
      out.push_back({a.x + (b.x - a.x) * t, nearest});
    }
  }
  return out;
}

// Cuts the line from p to q to its part at least `nearest` metres away; false when none is.
bool NotBehind(GroundPoint& p, GroundPoint& q, double nearest) {
  if (p.z < nearest && q.z < nearest) return false;
  GroundPoint& behind = p.z < nearest ? p : q;
  const GroundPoint& other = p.z < nearest ? q : p;
  if (behind.z < nearest) {
    const double t = (nearest - other.z) / (behind.z - other.z);
    behind = {other.x + (behind.x - other.x) * t, nearest};
  }
  return true;
}

// What grows in a field, and how it shows.
struct Crop {
  QColor colour;
  double rows;  // metres between drills or furrows; 0 for grass, which has none
};

// A field: its corners in the lattice's own axes (a along a strip, b across the strips).
struct Field {
  double a0, a1, b0, b1;
  Crop crop;
  bool rowsAlongA;
};

// A hedge (or a bank of scrub) along a field's edge, from one corner to the other.
struct Hedge {
  GroundPoint from, to;
  double height;  // metres
};

}  // namespace

double Scene::Focal() const {
  return kFocal * W;
}

double Scene::GroundDistance(double y) const {
  return Focal() * kEyeHeight / std::max(0.5, y - horizon);
}

QPointF Scene::OnGround(double x, double z) const {
  const double f = Focal();
  return {vanishX + x * f / z, horizon + f * kEyeHeight / z};
}

QPolygonF Scene::WindingPath(double near, double far, double width,
                             const std::function<double(double)>& middle) const {
  QPolygonF outline;
  for (double z = near; z < far; z *= 1.05) outline << OnGround(middle(z) - width / 2, z);
  for (double z = far; z >= near; z /= 1.05) outline << OnGround(middle(z) + width / 2, z);
  return outline;
}

void Scene::Land(double top, double bottom, bool hedges) {
  if (!hedges) {
    Lawn(top, bottom);
    return;
  }
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, Far(Grass(), 0.45));
  g.setColorAt(1, Lit(Scale(Grass(), 0.92)));
  painter_.fillRect(QRectF(0, top, W, bottom - top), g);

  // The ground in view, in metres: from just below the picture's foot to where a field is a
  // pixel deep.
  const double f = Focal();
  const double nearest = f * kEyeHeight / std::max(1.0, bottom - horizon) * 0.9;
  const double farthest = std::min(5000.0, f * kEyeHeight / std::max(1.2, top - horizon));
  const double halfWidth = farthest * (W / 2 + std::abs(vanishX - W / 2)) / f + 100;
  // Fields lie in strips on a lattice turned from the camera, so that their edges run to two
  // vanishing points, as farmland seldom lines up with the view.
  const double angle = random_.Range(0.25, 0.75) * (random_.Chance(0.5) ? 1 : -1);
  const double ca = std::cos(angle), sa = std::sin(angle);
  const auto ground = [&](double a, double b) {
    return GroundPoint{a * ca - b * sa, a * sa + b * ca};
  };
  double aLow = 1e9, aHigh = -1e9, bLow = 1e9, bHigh = -1e9;
  for (const GroundPoint& c :
       {GroundPoint{-halfWidth, nearest}, GroundPoint{halfWidth, nearest},
        GroundPoint{-halfWidth, farthest}, GroundPoint{halfWidth, farthest}}) {
    const double a = c.x * ca + c.z * sa, b = -c.x * sa + c.z * ca;
    aLow = std::min(aLow, a);
    aHigh = std::max(aHigh, a);
    bLow = std::min(bLow, b);
    bHigh = std::max(bHigh, b);
  }
  const bool winter = season == Season::Winter;
  static const Crop kCrops[] = {{QColor(170, 176, 88), 0.8},  {QColor(206, 186, 104), 0.6},
                                {QColor(128, 164, 76), 0.7},  {QColor(150, 112, 80), 1.2},
                                {QColor(196, 178, 120), 0.5}, {QColor(120, 150, 70), 0.0}};
  const auto choose = [&]() -> Crop {
    if (winter) return random_.Chance(0.45) ? Crop{QColor(136, 118, 96), 1.2} : Crop{Grass(), 0};
    if (random_.Chance(0.45)) return {Scale(Grass(), random_.Range(0.85, 1.1)), 0};
    return kCrops[random_.Int(0, 5)];
  };
  std::vector<Field> fields;
  std::vector<Hedge> hedgeList;
  for (double b = bLow - random_.Range(0, 150); b < bHigh;) {
    const double depth = random_.Range(30, 110);
    // Each strip splits into fields of its own widths, so their ends do not line up.
    for (double a = aLow - random_.Range(0, 250); a < aHigh;) {
      const double width = random_.Range(35, 150);
      fields.push_back({a, a + width, b, b + depth, choose(), random_.Chance(0.5)});
      if (random_.Chance(0.8))
        hedgeList.push_back({ground(a, b), ground(a, b + depth), random_.Range(1.6, 3.0)});
      a += width;
    }
    if (random_.Chance(0.9))
      hedgeList.push_back({ground(aLow - 300, b), ground(aHigh + 300, b), random_.Range(1.8, 3.2)});
    b += depth;
  }

  painter_.save();
  painter_.setClipRect(QRectF(0, top, W, bottom - top));
  painter_.setPen(Qt::NoPen);
  const QRectF canvas(0, top, W, bottom - top);
  const auto picture = [&](const std::vector<GroundPoint>& points) {
    QPolygonF out;
    for (const GroundPoint& p : points) out << OnGround(p.x, p.z);
    return out;
  };
  for (const Field& field : fields) {
    const std::vector<GroundPoint> corners =
        NotBehind({ground(field.a0, field.b0), ground(field.a1, field.b0),
                   ground(field.a1, field.b1), ground(field.a0, field.b1)},
                  nearest);
    if (corners.size() < 3) continue;
    const QPolygonF shape = picture(corners);
    const QRectF box = shape.boundingRect();
    if (!box.intersects(canvas)) continue;
    const double fade = DistanceAt(std::max(top, box.center().y())) * 1.2;
    painter_.setBrush(Far(field.crop.colour, fade));
    painter_.drawPolygon(shape);
    if (field.crop.rows <= 0) continue;
    // Drills or furrows, drawn where they are far enough apart to tell; nearer they blur
    // into the field's own texture, farther into its tone.
    double zMin = 1e9;
    for (const GroundPoint& c : corners) zMin = std::min(zMin, c.z);
    const double apart = field.crop.rows * f / zMin;
    if (apart < 2.5) continue;
    painter_.save();
    QPainterPath inside;
    inside.addPolygon(shape);
    painter_.setClipPath(inside, Qt::IntersectClip);
    painter_.setPen(QPen(WithAlpha(Far(Scale(field.crop.colour, 0.8), fade), 0.5),
                         std::clamp(apart * 0.3, 0.5, 3.0)));
    const double from = field.rowsAlongA ? field.b0 : field.a0;
    const double to = field.rowsAlongA ? field.b1 : field.a1;
    const double step = std::max(field.crop.rows, (to - from) / 300);
    for (double k = from + step / 2; k < to; k += step) {
      GroundPoint p = field.rowsAlongA ? ground(field.a0, k) : ground(k, field.b0);
      GroundPoint q = field.rowsAlongA ? ground(field.a1, k) : ground(k, field.b1);
      if (NotBehind(p, q, nearest)) painter_.drawLine(OnGround(p.x, p.z), OnGround(q.x, q.z));
    }
    painter_.restore();
    painter_.setPen(Qt::NoPen);
  }
  painter_.restore();

  // The grain of the ground itself, at its own scale where it lies: patches of richer and
  // poorer growth some tens of metres across.
  painter_.end();
  const uint32_t seed = random_.Next();
  const int y0 = std::max(0, static_cast<int>(std::max(top, horizon + 1)));
  const int y1 = std::min(image_.height(), static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y) {
    const double metre = (y - horizon) / kEyeHeight;  // pixels a metre here
    const double z = f / metre;
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      const double gx = (x - vanishX) / metre;
      double k = 1.0 + (Fbm(gx / 40.0, z / 40.0, 3, seed) - 0.5) * 0.24;
      const QRgb c = row[x];
      row[x] = qRgb(std::clamp(static_cast<int>(qRed(c) * k), 0, 255),
                    std::clamp(static_cast<int>(qGreen(c) * k), 0, 255),
                    std::clamp(static_cast<int>(qBlue(c) * k), 0, 255));
    }
  }
  Restart();

  // Hedges and their trees, the farthest first so that nearer ones stand in front.
  painter_.save();
  painter_.setClipRect(canvas);
  std::sort(hedgeList.begin(), hedgeList.end(), [](const Hedge& p, const Hedge& q) {
    return std::min(p.from.z, p.to.z) + std::max(p.from.z, p.to.z) >
           std::min(q.from.z, q.to.z) + std::max(q.from.z, q.to.z);
  });
  const QColor leaves = winter ? QColor(92, 80, 66) : QColor(50, 80, 42);
  const QColor lit = winter ? QColor(124, 108, 90) : QColor(86, 122, 58);
  const double shadowAlpha = overcast ? 0.12 : Dark() ? 0.15 : 0.3;
  // Trees only in the distance: nearer ones would stand in front of the subject, which is
  // painted after the land.
  const double treeLine = horizon + (bottom - horizon) * 0.35;
  for (const Hedge& hedge : hedgeList) {
    // The hedges nearest the camera are left out: a bank of leaves across the foot of the
    // picture would hide what the picture is of.
    GroundPoint from = hedge.from, to = hedge.to;
    if (!NotBehind(from, to, nearest * 2.5)) continue;
    const double length = std::hypot(to.x - from.x, to.z - from.z);
    if (length < 1) continue;
    // Walk the hedge in steps that look about the same size wherever they are.
    const auto at = [&](double t) {
      return GroundPoint{from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t};
    };
    double t = 0;
    while (t < 1) {
      const GroundPoint p = at(t);
      const QPointF foot = OnGround(p.x, p.z);
      const double metre = f / p.z;
      const double stepMetres =
          std::max(hedge.height * 0.7, (hedge.height * metre < 2.5 ? 8.0 : 2.5) / metre);
      const double next = std::min(1.0, t + stepMetres / length);
      if (foot.y() < top - 20 * u || foot.x() < -40 * u || foot.x() > W + 40 * u) {
        t = next;
        continue;
      }
      const GroundPoint q = at(next);
      const QPointF end = OnGround(q.x, q.z);
      const double tall = hedge.height * metre;
      const double fade = DistanceAt(foot.y()) * 1.2;
      // The shadow it throws on the field, away from the light.
      const double reach = hedge.height * shadowLength;
      const QPointF cast(-lightX * reach * metre, (backlit ? 0.25 : -0.12) * reach * metre);
      painter_.setPen(QPen(QColor(20, 30, 24, static_cast<int>(shadowAlpha * 255)),
                           std::max(0.5, tall * 0.8), Qt::SolidLine, Qt::FlatCap));
      painter_.drawLine(foot + cast * 0.5, end + cast * 0.5);
      if (tall < 2.5) {
        // Too far to make out its leaves: a dark line standing on the ground.
        painter_.setPen(QPen(Far(leaves, fade), std::max(0.6, tall), Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(foot - QPointF(0, tall * 0.5), end - QPointF(0, tall * 0.5));
        painter_.setPen(Qt::NoPen);
      } else {
        // Bushes of the hedge, dark within and lit above and on the sun's side.
        painter_.setPen(Qt::NoPen);
        const QPointF along = end - foot;
        for (int k = 0; k < 3; ++k) {
          const double r = tall * random_.Range(0.3, 0.62);
          const QPointF centre =
              foot + along * random_.Uniform() - QPointF(0, tall - r * random_.Range(0.8, 1.3));
          painter_.setBrush(Far(Scale(leaves, random_.Range(0.75, 1.05)), fade));
          painter_.drawEllipse(centre, r * random_.Range(0.9, 1.4), r);
          if (random_.Chance(0.7)) {
            painter_.setBrush(Far(Scale(lit, random_.Range(0.85, 1.15)), fade));
            painter_.drawEllipse(centre + QPointF(lightX * r * 0.35, -r * 0.4), r * 0.5, r * 0.38);
          }
        }
      }
      painter_.setPen(Qt::NoPen);
      if (foot.y() < treeLine && random_.Chance(std::min(0.5, stepMetres / 40.0)))
        Tree(foot.x(), foot.y(), random_.Range(5.0, 7.5) * metre, random_.Chance(0.1), fade);
      t = next;
    }
  }
  painter_.restore();
  // Land reaching the horizon meets the sky along the far country's edge; where the painter
  // has put trees or hills along it already, they break the line.
  if (top <= horizon + 1) FarCountry(top);
}

}  // namespace art
