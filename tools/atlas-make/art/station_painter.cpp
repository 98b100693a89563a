// A railway station seen along its platform: the rails and the train running away to the
// vanishing point, under an arched iron and glass shed or a canopy on cast-iron columns.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "atlas-make/art/lens.h"
#include "atlas-make/art/scene.h"
#include "atlas-make/art/subject_painters.h"

namespace art {
namespace {

// The camera stands on the platform, a little above a person's eye: the view is laid out in
// metres, x across to the right, y up from the rails, z away from the camera.
constexpr double kEye = 3.0;
constexpr double kNear = 4.0, kEnd = 230.0;  // the nearest and farthest depths drawn
constexpr double kPlatform = 0.9;            // a platform's height above the rails
constexpr double kTrackA = 4.3;              // the train's track, beside the camera's platform
constexpr double kEdge = 2.6;                // the camera's platform edge
constexpr double kSpring = 10.0, kApex = 26.0, kHalfSpan = 27.0;  // the shed's arch

struct Station : Lens {
  // The shed's arch at depth z, from one springing to the other.
  QPolygonF Arch(double z, double inset = 0) const {
    QPolygonF arch;
    for (int i = 0; i <= 48; ++i) {
      const double a = std::numbers::pi * i / 48.0;
      arch << At(-(kHalfSpan - inset) * std::cos(a),
                 kSpring + (kApex - kSpring - inset) * std::sin(a), z);
    }
    return arch;
  }
};

// A track: ballast, sleepers closing up into the distance, and two rails catching the light.
void Track(const Station& v, double centre, double zFar) {
  QPainter& p = v.s.P();
  p.setPen(Qt::NoPen);
  p.setBrush(v.s.Lit(QColor(104, 96, 88)));
  p.drawPolygon(v.Level(centre - 1.7, centre + 1.7, 0, kNear, zFar));
  const QColor sleeper = v.s.Lit(QColor(70, 56, 44));
  for (double z = kNear; z < zFar && v.Px(z) * 0.7 > 1.2; z += 0.7) {
    p.setBrush(sleeper);
    p.drawPolygon(v.Level(centre - 1.3, centre + 1.3, 0.1, z, z + 0.26));
  }
  for (const double rail : {centre - 0.72, centre + 0.72}) {
    p.setBrush(v.s.Lit(QColor(60, 52, 46)));
    p.drawPolygon(v.Level(rail - 0.05, rail + 0.05, 0.12, kNear, zFar));
    p.setBrush(v.s.Lit(QColor(214, 214, 220), v.s.Dark() ? 0.7 : 1.1));
    p.drawPolygon(v.Level(rail - 0.02, rail + 0.025, 0.18, kNear, zFar));
  }
}

// A platform from x0 to x1: paving, a pale edge along the coping, and its face where the camera
// can see it.
void Platform(const Station& v, double x0, double x1, double zFar) {
  QPainter& p = v.s.P();
  p.setPen(Qt::NoPen);
  QPolygonF top = v.Level(x0, x1, kPlatform, kNear, zFar);
  QLinearGradient paving(0, v.s.horizon, 0, v.s.H);
  paving.setColorAt(0, v.s.Far(QColor(150, 144, 136), 0.4));
  paving.setColorAt(1, v.s.Lit(QColor(140, 132, 124)));
  p.setBrush(paving);
  p.drawPolygon(top);
  // Flagstones: joints across, closing up with distance.
  p.setPen(QPen(v.s.Lit(QColor(110, 104, 98)), 0.8 * v.s.u));
  for (double z = kNear; z < zFar && v.Px(z) * 1.2 > 3; z += 1.2)
    p.drawLine(v.At(x0, kPlatform, z), v.At(x1, kPlatform, z));
  p.setPen(Qt::NoPen);
  for (const double edge : {x0, x1}) {
    // The face down to the rails shows on the side turned towards the camera.
    if ((edge == x0 && x0 > 0) || (edge == x1 && x1 < 0)) {
      p.setBrush(v.s.Lit(QColor(96, 86, 80), 0.8));
      p.drawPolygon(v.Side(edge, 0, kPlatform, kNear, zFar));
    }
    const double in = edge == x0 ? 0.6 : -0.6;
    p.setBrush(v.s.Lit(QColor(226, 222, 210)));
    p.drawPolygon(v.Level(std::min(edge, edge + in), std::max(edge, edge + in), kPlatform + 0.01,
                          kNear, zFar));
  }
}

// The train at the platform: a tank engine facing the camera, its boiler and cab, and its
// carriages running away along the track.
void Train(const Station& v, double z0, const QColor& livery, bool steam) {
  Scene& s = v.s;
  QPainter& p = s.P();
  const double cx = kTrackA, half = 1.4;
  p.setPen(Qt::NoPen);
  // Carriages, the farthest first: the side facing the platform with its windows and doors,
  // a curved roof, the gangway's shadow between each.
  const QColor panel = livery, upper = MixColour(livery, QColor(236, 226, 200), 0.75);
  std::vector<double> starts;
  for (double z = z0 + 15.5; z < kEnd; z += 17.0) starts.push_back(z);
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    const double za = *it, zb = za + 16.4;
    const double m = v.Px(za);
    p.setBrush(s.Lit(QColor(30, 28, 28)));
    p.drawPolygon(v.Side(cx - half + 0.15, 0.3, 1.1, za, zb));
    // The end of the carriage facing the camera, and its side.
    p.setBrush(s.Face(panel, 0));
    p.drawPolygon(v.Across(cx - half, cx + half, 1.0, 3.7, za));
    p.setBrush(s.Face(panel, s.lightX < 0 ? 1 : -1));
    p.drawPolygon(v.Side(cx - half, 1.0, 2.3, za, zb));
    p.setBrush(s.Face(upper, s.lightX < 0 ? 1 : -1));
    p.drawPolygon(v.Side(cx - half, 2.3, 3.7, za, zb));
    p.setBrush(s.Lit(QColor(70, 70, 74)));
    p.drawPolygon(v.Side(cx - half + 0.1, 3.7, 4.0, za, zb));
    if (m > 1.5) {
      // Windows and door droplights in the upper panels; after dark they glow.
      const QColor glass = s.Dark() ? QColor(255, 214, 140) : s.Lit(QColor(60, 70, 84));
      for (double w = 0.6; w < 16.0; w += 1.6) {
        p.setBrush(glass);
        p.drawPolygon(v.Side(cx - half - 0.01, 2.5, 3.4, za + w, za + w + 1.0));
      }
      p.setPen(QPen(s.Lit(QColor(40, 30, 26)), std::max(0.4, 0.04 * m)));
      for (double w = 0.2; w < 16.0; w += 3.2) {
        p.drawLine(v.At(cx - half - 0.01, 1.05, za + w), v.At(cx - half - 0.01, 3.6, za + w));
      }
      p.setPen(Qt::NoPen);
    }
  }
  // The tender behind the engine.
  const double tz = z0 + 9.8, tz1 = z0 + 15.2;
  p.setBrush(s.Face(livery, s.lightX < 0 ? 1 : -1));
  p.drawPolygon(v.Side(cx - half, 1.0, 3.1, tz, tz1));
  p.setBrush(s.Lit(QColor(30, 28, 28)));
  p.drawPolygon(v.Side(cx - half + 0.2, 0.2, 1.0, tz, tz1));
  // The cab: its side with a window, its front above the boiler with round spectacle glasses.
  const double cz = z0 + 7.0, cz1 = z0 + 9.8;
  p.setBrush(s.Face(livery, s.lightX < 0 ? 1 : -1));
  p.drawPolygon(v.Side(cx - half, 1.3, 3.8, cz, cz1));
  p.setBrush(s.Lit(QColor(24, 24, 26)));
  p.drawPolygon(v.Side(cx - half - 0.01, 2.5, 3.5, cz + 0.5, cz + 1.6));
  p.setBrush(s.Face(livery, 0));
  p.drawPolygon(v.Across(cx - half, cx + half, 1.3, 3.8, cz));
  p.setBrush(s.Lit(QColor(40, 40, 44)));
  QPolygonF roof = v.Across(cx - half - 0.1, cx + half + 0.1, 3.8, 4.0, cz);
  p.drawPolygon(roof);
  for (const double gx : {cx - 0.8, cx + 0.8}) {
    p.setBrush(s.Lit(QColor(180, 200, 210), 0.8));
    p.drawEllipse(v.At(gx, 3.2, cz), 0.22 * v.Px(cz), 0.22 * v.Px(cz));
  }
  // Running plate and the wheels under it on the near side: each a ring in perspective with
  // its spokes' hub, and a coupling rod between.
  p.setBrush(s.Lit(QColor(28, 28, 30)));
  p.drawPolygon(v.Side(cx - half, 1.15, 1.35, z0 - 0.4, cz1));
  p.drawPolygon(v.Level(cx - half, cx + half, 1.35, z0 - 0.4, cz1));
  std::vector<QPointF> hubs;
  for (const double wz : {z0 + 1.6, z0 + 4.0, z0 + 6.4}) {
    QPolygonF wheel, rim;
    for (int i = 0; i < 24; ++i) {
      const double a = 2 * std::numbers::pi * i / 24;
      wheel << v.At(cx - 0.85, 0.8 + 0.78 * std::sin(a), wz + 0.78 * std::cos(a));
      rim << v.At(cx - 0.86, 0.8 + 0.62 * std::sin(a), wz + 0.62 * std::cos(a));
    }
    p.setBrush(s.Lit(QColor(30, 30, 32)));
    p.drawPolygon(wheel);
    p.setBrush(s.Lit(livery, 0.7));
    p.drawPolygon(rim);
    hubs.push_back(v.At(cx - 0.87, 0.8, wz));
  }
  p.setPen(QPen(s.Lit(QColor(180, 180, 186)), std::max(0.6, 0.1 * v.Px(z0 + 4))));
  p.drawLine(hubs.front(), hubs.back());
  p.setPen(Qt::NoPen);
  // The boiler: a cylinder running back from the smokebox, lit along its top.
  const double by = 2.6, r = 0.82;
  QPolygonF hull;
  for (int i = 0; i <= 24; ++i) {
    const double a = std::numbers::pi * (0.5 + i / 24.0);
    hull << v.At(cx + r * std::cos(a), by + r * std::sin(a), z0);
  }
  for (int i = 0; i <= 24; ++i) {
    const double a = std::numbers::pi * (1.5 - i / 24.0);
    hull << v.At(cx + r * std::cos(a), by + r * std::sin(a), cz);
  }
  const QRectF box = hull.boundingRect();
  QLinearGradient round(box.left(), box.top(), box.left() + box.width() * 0.3, box.bottom());
  round.setColorAt(0, s.Lit(livery, 1.3));
  round.setColorAt(0.35, s.Lit(livery, 0.95));
  round.setColorAt(1, s.Lit(livery, 0.45));
  p.setBrush(round);
  p.drawPolygon(hull);
  // Brass bands round the boiler, the dome and safety valves on top.
  p.setPen(QPen(s.Lit(QColor(200, 170, 90)), std::max(0.5, 0.06 * v.Px(z0 + 3))));
  p.setBrush(Qt::NoBrush);
  for (const double bz : {z0 + 2.0, z0 + 4.5}) {
    QPolygonF band;
    for (int i = 0; i <= 12; ++i) {
      const double a = std::numbers::pi * (0.5 + i / 24.0);
      band << v.At(cx + r * std::cos(a), by + r * std::sin(a), bz);
    }
    p.drawPolyline(band);
  }
  p.setPen(Qt::NoPen);
  const QPointF dome = v.At(cx, by + r + 0.3, z0 + 3.6);
  p.setBrush(s.Lit(QColor(200, 164, 80)));
  p.drawEllipse(dome, 0.4 * v.Px(z0 + 3.6), 0.36 * v.Px(z0 + 3.6));
  // The buffer beam, buffers and lamps; the smokebox front and its door.
  p.setBrush(s.Lit(QColor(190, 40, 36)));
  p.drawPolygon(v.Across(cx - half - 0.1, cx + half + 0.1, 0.8, 1.35, z0 - 0.4));
  for (const double bx : {cx - 1.0, cx + 1.0}) {
    p.setBrush(s.Lit(QColor(40, 40, 42)));
    p.drawEllipse(v.At(bx, 1.05, z0 - 0.8), 0.2 * v.Px(z0 - 0.8), 0.2 * v.Px(z0 - 0.8));
    p.setBrush(s.Lit(QColor(200, 200, 196)));
    p.drawEllipse(v.At(bx, 1.55, z0 - 0.45), 0.13 * v.Px(z0), 0.15 * v.Px(z0));
  }
  const double m0 = v.Px(z0);
  p.setBrush(s.Lit(QColor(34, 34, 36)));
  p.drawEllipse(v.At(cx, by, z0), r * m0, r * m0);
  p.setBrush(s.Lit(QColor(54, 54, 58)));
  p.drawEllipse(v.At(cx, by - 0.05, z0 - 0.05), r * 0.78 * m0, r * 0.78 * m0);
  p.setBrush(s.Lit(QColor(170, 170, 176)));
  p.drawEllipse(v.At(cx, by - 0.05, z0 - 0.1), 0.08 * m0, 0.08 * m0);
  // The chimney, a cylinder with a lip.
  const double chz = z0 + 0.7, mc = v.Px(chz);
  const QPointF chimney = v.At(cx, by + r - 0.1, chz), chimneyTop = v.At(cx, 4.3, chz);
  QLinearGradient iron(chimney.x() - 0.3 * mc, 0, chimney.x() + 0.3 * mc, 0);
  iron.setColorAt(0, s.Lit(QColor(60, 60, 64)));
  iron.setColorAt(0.4, s.Lit(QColor(20, 20, 22)));
  iron.setColorAt(1, s.Lit(QColor(12, 12, 14)));
  p.setBrush(iron);
  p.drawRect(
      QRectF(chimneyTop.x() - 0.27 * mc, chimneyTop.y(), 0.54 * mc, chimney.y() - chimneyTop.y()));
  p.drawRect(QRectF(chimneyTop.x() - 0.34 * mc, chimneyTop.y(), 0.68 * mc, 0.12 * mc));
  if (!steam) return;
  // Steam and smoke rising and drifting back over the train, lit on the sun's side.
  for (int i = 0; i < 16; ++i) {
    const double z = chz + i * 1.6, rise = 4.6 + i * 0.55;
    const double size = (0.6 + i * 0.22) * v.Px(z);
    const QPointF at = v.At(cx + s.R().Range(-0.5, 0.5) - i * 0.1, rise, z);
    QRadialGradient puff(at + QPointF(s.lightX * size * 0.4, -size * 0.3), size * 1.3);
    puff.setColorAt(0, QColor(246, 246, 244, std::max(30, 190 - i * 10)));
    puff.setColorAt(1, QColor(190, 192, 200, 0));
    p.setBrush(puff);
    p.drawEllipse(at, size, size * 0.8);
  }
}

// People on a platform from x0 to x1, far ones first; some waiting, some walking along it.
// `post` draws whatever stands on the platform at depth z, for each of `posts` in turn among
// the people, so that each stands in front of what is behind it.
void PlatformPeople(const Station& v, double x0, double x1, double zFrom, double zTo, int count,
                    std::vector<double> posts = {},
                    const std::function<void(double)>& post = nullptr) {
  Scene& s = v.s;
  struct Someone {
    double x, z;
    Scene::Stance stance;
    QColor coat;
  };
  std::vector<Someone> people;
  while (static_cast<int>(people.size()) < count) {
    // Depth spread evenly in distance, so as many far off as near.
    const double z = zFrom * std::pow(zTo / zFrom, s.R().Uniform());
    const double x = s.R().Range(x0 + 0.5, x1 - 0.8);
    const int group = s.R().Int(1, 3);
    const bool walking = s.R().Chance(0.5);
    const double way = s.R().Chance(0.5) ? 1 : -1;
    for (int k = 0; k < group; ++k) {
      const Scene::Stance stance = s.Passerby(walking, way, k, group);
      people.push_back(
          {x + k * (walking ? 0.6 : 0.7), z + k * s.R().Range(-0.3, 0.3), stance, s.Coat()});
    }
  }
  std::sort(people.begin(), people.end(),
            [](const Someone& a, const Someone& b) { return a.z > b.z; });
  std::sort(posts.begin(), posts.end(), std::greater<>());
  size_t next = 0;
  for (const Someone& one : people) {
    for (; next < posts.size() && posts[next] > one.z; ++next) post(posts[next]);
    const QPointF feet = v.At(one.x, kPlatform, one.z);
    const double height = 1.72 * s.R().Range(0.92, 1.06) * v.Px(one.z);
    if (height < 3 * s.u) continue;
    s.Person(feet.x(), feet.y(), height, one.coat, one.stance);
  }
  for (; next < posts.size(); ++next) post(posts[next]);
}

// Cast-iron lamp posts along a platform at x, a lantern on each; alight after dark.
void Lamps(const Station& v, double x, double zFrom, double zTo, double step) {
  Scene& s = v.s;
  QPainter& p = s.P();
  for (double z = zTo; z >= zFrom; z -= step) {
    const double m = v.Px(z);
    const QPointF foot = v.At(x, kPlatform, z), top = v.At(x, kPlatform + 3.6, z);
    p.setPen(QPen(s.Lit(QColor(40, 60, 50)), std::max(0.6, 0.12 * m)));
    p.drawLine(foot, top);
    p.setPen(Qt::NoPen);
    if (s.Dark()) {
      QRadialGradient glow(top, 1.4 * m);
      glow.setColorAt(0, QColor(255, 220, 150, 170));
      glow.setColorAt(1, QColor(255, 220, 150, 0));
      p.setBrush(glow);
      p.drawEllipse(top, 1.4 * m, 1.4 * m);
    }
    p.setBrush(s.Dark() ? QColor(255, 230, 170) : s.Lit(QColor(200, 210, 200)));
    p.drawRect(QRectF(top.x() - 0.16 * m, top.y() - 0.2 * m, 0.32 * m, 0.4 * m));
    p.setBrush(s.Lit(QColor(40, 60, 50)));
    p.drawRect(QRectF(top.x() - 0.2 * m, top.y() - 0.28 * m, 0.4 * m, 0.1 * m));
  }
}

// The great shed: brick side walls with arcades, the iron ribs of its arch in perspective, the
// glazed roof between them bright with the sky, and the open end far off.
void Shed(const Station& v) {
  Scene& s = v.s;
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  // The town seen through the open end, pale in the haze.
  for (double x = -kHalfSpan; x < kHalfSpan;) {
    const double w = s.R().Range(8, 20), h = s.R().Range(8, 30);
    p.setBrush(s.Far(Scale(s.Wallpaper(), 0.9), 0.55));
    const QPointF a = v.At(x, 0, kEnd + 120), b = v.At(x + w, h, kEnd + 120);
    p.drawRect(QRectF(a, b).normalized());
    x += w;
  }
  // The ground under the shed, beyond the tracks and platforms.
  p.setBrush(s.Lit(QColor(96, 90, 84)));
  p.drawPolygon(v.Level(-kHalfSpan - 10, kHalfSpan + 10, 0, kNear, kEnd));
  // The side walls: brick with tall arched openings, each facing in across the shed.
  const QColor brick(150, 86, 64);
  for (const int side : {-1, 1}) {
    const double x = side * kHalfSpan;
    QPolygonF wall = v.Side(x, 0, kSpring, kNear, kEnd);
    if (side > 0) wall = QPolygonF({wall[3], wall[2], wall[1], wall[0]});
    const double scale = v.Px(40);
    s.Facade(wall, (kEnd - kNear) * scale * 0.25, kSpring * scale, brick, -side,
             static_cast<int>((kEnd - kNear) / 9), 1, false);
  }
  // The roof's underside: dark timber and slate low down, glass across the crown; the light
  // through the glass.
  const QPolygonF end = v.Arch(kEnd);
  QPainterPath roof;
  roof.moveTo(0, 0);
  roof.lineTo(v.At(-kHalfSpan, kSpring, kNear));
  for (const QPointF& pt : end) roof.lineTo(pt);
  roof.lineTo(v.At(kHalfSpan, kSpring, kNear));
  roof.lineTo(s.W, 0);
  roof.closeSubpath();
  const QColor glass =
      s.Dark() ? s.Lit(QColor(40, 50, 80)) : MixColour(s.skyLow, QColor(230, 232, 228), 0.4);
  const QColor slate = s.Lit(QColor(70, 66, 66));
  p.fillPath(roof, slate);
  p.save();
  p.setClipPath(roof);
  const int bands = 36;
  for (int i = 0; i < bands; ++i) {
    const double a0 = std::numbers::pi * i / bands, a1 = std::numbers::pi * (i + 1) / bands;
    const double crown = std::sin((a0 + a1) / 2);
    const bool glazed = crown > 0.45;
    const auto rim = [&](double a, double z) {
      return v.At(-kHalfSpan * std::cos(a), kSpring + (kApex - kSpring) * std::sin(a), z);
    };
    QPolygonF strip({rim(a0, kNear), rim(a0, kEnd), rim(a1, kEnd), rim(a1, kNear)});
    if (glazed) {
      QLinearGradient light(0, 0, 0, s.horizon);
      light.setColorAt(0, Scale(glass, 0.82 + 0.1 * (i % 3)));
      light.setColorAt(1, MixColour(glass, s.haze, 0.5));
      p.setBrush(light);
    } else {
      p.setBrush(Scale(slate, 0.85 + 0.3 * crown));
    }
    p.drawPolygon(strip);
    // The glazing bars along the roof.
    p.setPen(QPen(s.Lit(QColor(60, 64, 70), glazed ? 1.0 : 0.7), 0.7 * s.u));
    p.drawLine(rim(a0, kNear), rim(a0, kEnd));
    p.setPen(Qt::NoPen);
  }
  // The ribs, every nine metres: lattice girders, an outer and an inner flange with bracing
  // between; near ones broad, far ones a line.
  const QColor ironwork = s.Dark() ? QColor(20, 22, 28) : s.Lit(QColor(54, 58, 64));
  for (double z = kEnd; z > kNear; z -= 9) {
    const double m = v.Px(z);
    const QPolygonF outer = v.Arch(z), inner = v.Arch(z, 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ironwork, std::max(0.8, 0.35 * m)));
    p.drawPolyline(outer);
    p.drawPolyline(inner);
    if (m > 2) {
      p.setPen(QPen(ironwork, std::max(0.6, 0.15 * m)));
      for (int i = 0; i + 1 < outer.size(); ++i)
        p.drawLine(i % 2 ? outer[i] : inner[i], i % 2 ? inner[i + 1] : outer[i + 1]);
    }
    // A tie rod across the span, and the rib's foot on the wall.
    p.setPen(QPen(ironwork, std::max(0.5, 0.08 * m)));
    p.drawLine(v.At(-kHalfSpan, kSpring + 1, z), v.At(kHalfSpan, kSpring + 1, z));
    p.setPen(Qt::NoPen);
  }
  p.restore();
  // The open end, a bright arch of daylight, glowing into the shed's air.
  if (!s.Dark()) {
    const QRectF mouth = end.boundingRect();
    QRadialGradient day(mouth.center() + QPointF(0, mouth.height() * 0.3), mouth.width() * 0.9);
    day.setColorAt(0, QColor(255, 252, 240, 90));
    day.setColorAt(1, QColor(255, 252, 240, 0));
    p.setBrush(day);
    p.drawRect(mouth.adjusted(-mouth.width() * 0.5, -mouth.height() * 0.3, mouth.width() * 0.5,
                              mouth.height() * 0.6));
  }
}

// Light falling through the glass in slanting shafts, bright patches on the platforms.
void Shafts(const Station& v) {
  Scene& s = v.s;
  if (s.Dark() || s.overcast) return;
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 6; ++i) {
    const double z = s.R().Range(14, 90), x = s.R().Range(-12, 10), w = s.R().Range(1.5, 4);
    const double lean = s.lightX * 8;
    QPolygonF shaft({v.At(x, kApex - 4, z), v.At(x + w, kApex - 4, z),
                     v.At(x + w - lean, kPlatform, z - 3), v.At(x - lean, kPlatform, z - 3)});
    QLinearGradient beam(shaft[0], shaft[3]);
    beam.setColorAt(0, QColor(255, 248, 226, 0));
    beam.setColorAt(0.6, QColor(255, 248, 226, 30));
    beam.setColorAt(1, QColor(255, 248, 226, 50));
    p.setBrush(beam);
    p.drawPolygon(shaft);
  }
}

// A platform canopy over the camera's platform: a ridge-and-furrow roof on a row of cast-iron
// columns with curved brackets, its valance cut in a saw-tooth along the edge.
void Canopy(const Station& v, double x0, double x1, double zTo) {
  Scene& s = v.s;
  QPainter& p = s.P();
  const double under = kPlatform + 3.6, valance = 0.7, post = (x0 + x1) / 2 + 0.5;
  p.setPen(Qt::NoPen);
  // The underside, boarded, darker towards the back wall.
  QPolygonF ceiling = v.Level(x0, x1, under, kNear, zTo);
  QLinearGradient boards(v.At(x0, under, 10), v.At(x1, under, 10));
  boards.setColorAt(0, s.Lit(QColor(96, 84, 70), 0.55));
  boards.setColorAt(1, s.Lit(QColor(150, 136, 112), 0.85));
  p.setBrush(boards);
  p.drawPolygon(ceiling);
  // The glazed furrows, seen from beneath as narrow pale strips between the rafters.
  for (double gx = x0 + 0.8; gx < x1 - 0.6; gx += 0.9) {
    p.setBrush(MixColour(boards.stops().back().second, s.skyLow, 0.25));
    p.drawPolygon(v.Level(gx, gx + 0.18, under + 0.01, kNear, zTo));
  }
  // Rafters across every metre, and at each column a deep girder that breaks the run.
  p.setPen(QPen(s.Lit(QColor(60, 50, 42)), 0.6 * s.u));
  for (double z = kNear; z < zTo && v.Px(z) > 2; z += 1)
    p.drawLine(v.At(x0, under, z), v.At(x1, under, z));
  p.setPen(Qt::NoPen);
  for (double z = std::floor(zTo / 6) * 6; z >= 6; z -= 6) {
    p.setBrush(s.Lit(QColor(46, 70, 62), 0.7));
    p.drawPolygon(v.Across(x0, x1, under - 0.35, under, z));
    p.setBrush(s.Lit(QColor(46, 70, 62), 0.5));
    p.drawPolygon(v.Level(x0, x1, under - 0.35, z, z + 0.25));
  }
  // The valance along the edge, its teeth closing up with distance.
  const QColor board = s.Face(QColor(232, 226, 206), s.lightX < 0 ? 1 : -1);
  QPolygonF teeth;
  teeth << v.At(x1, under + 0.3, kNear) << v.At(x1, under + 0.3, zTo);
  for (double z = zTo; z > kNear; z -= 0.3) {
    teeth << v.At(x1, under - valance, z) << v.At(x1, under - valance + 0.2, z - 0.15);
  }
  p.setBrush(board);
  p.drawPolygon(teeth);
  // The beam along the column heads.
  p.setBrush(s.Lit(QColor(46, 70, 62)));
  p.drawPolygon(v.Side(post, under - 0.05, under + 0.3, kNear, zTo));
}

// A cast-iron column of the canopy at depth z, with its curved brackets up to the beam.
void Column(const Station& v, double x0, double x1, double z) {
  Scene& s = v.s;
  QPainter& p = s.P();
  const double under = kPlatform + 3.6, post = (x0 + x1) / 2 + 0.5;
  const QColor iron = s.Lit(QColor(46, 70, 62));
  {
    const double m = v.Px(z);
    const QPointF foot = v.At(post, kPlatform, z), cap = v.At(post, under - 0.4, z);
    QLinearGradient shaft(foot.x() - 0.12 * m, 0, foot.x() + 0.12 * m, 0);
    shaft.setColorAt(0, s.Face(QColor(46, 70, 62), -1));
    shaft.setColorAt(0.6, s.Lit(QColor(70, 100, 90)));
    shaft.setColorAt(1, s.Face(QColor(46, 70, 62), 1));
    p.setBrush(shaft);
    p.drawRect(QRectF(cap.x() - 0.1 * m, cap.y(), 0.2 * m, foot.y() - cap.y()));
    p.setBrush(iron);
    p.drawRect(QRectF(foot.x() - 0.16 * m, foot.y() - 0.5 * m, 0.32 * m, 0.5 * m));
    p.drawRect(QRectF(cap.x() - 0.18 * m, cap.y() - 0.15 * m, 0.36 * m, 0.2 * m));
    // Curved brackets out to each side, pierced by a ring.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(iron, std::max(0.6, 0.07 * m)));
    for (const double dx : {-1.4, 1.4}) {
      QPainterPath bracket(v.At(post, under - 1.3, z));
      bracket.quadTo(v.At(post, under, z), v.At(post + dx, under, z));
      p.drawPath(bracket);
      p.drawEllipse(v.At(post + dx * 0.4, under - 0.35, z), 0.18 * m, 0.18 * m);
    }
    p.setPen(Qt::NoPen);
  }
}

}  // namespace

void PaintStation(Scene& s, const QString& text) {
  const bool shed =
      Has(text, {"shed", "terminus", "arched", "glass", "train shed"}) && !Has(text, {"canopy"});
  // Looking along the platform: the vanishing point near the middle, a little left of the
  // track so the train's side shows.
  s.horizon = s.H * (s.W > s.H ? 0.52 : 0.55);
  s.vanishX = s.W * s.R().Range(0.4, 0.48);
  s.Sky();
  const Station v{{s, WideFocal(s), kEye}};
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  const double zFar = shed ? kEnd : 1500;
  if (shed) {
    Shed(v);
  } else {
    // Beyond the station: the country and the edge of the town under the open sky.
    s.FarCountry(s.horizon);
    p.setBrush(s.Lit(QColor(110, 104, 92)));
    p.drawPolygon(v.Level(-80, 80, 0, kNear, zFar));
    // Houses behind the far platform's fence.
    for (double z = 160; z > 20; z -= s.R().Range(9, 16)) {
      Building house;
      const QPointF foot = v.At(26 + s.R().Range(0, 6), 0, z);
      const double m = v.Px(z);
      house.x = foot.x();
      house.ground = foot.y();
      house.w = s.R().Range(6, 10) * m;
      house.h = s.R().Range(5, 8) * m;
      house.depth = 0.6;
      house.wall = s.Wallpaper();
      house.roof = s.RoofColour();
      house.columns = 2;
      house.rows = 2;
      house.chimneys = s.R().Int(1, 2);
      s.Build(house);
    }
  }
  // The tracks and platforms across the floor: the far platform, the train's track, the
  // camera's platform, and another track and platform to the left.
  const double far0 = kTrackA + 1.7, far1 = far0 + 7.5;
  Track(v, far1 + 2.2, zFar);
  Platform(v, far1 + 4.0, shed ? kHalfSpan : far1 + 8.0, zFar);
  Track(v, -10.0, zFar);
  Platform(v, -kHalfSpan, -11.8, zFar);
  Platform(v, far0, far1, zFar);
  Track(v, kTrackA, zFar);
  Platform(v, -8.2, kEdge, zFar);
  if (!shed) {
    // The station building along the back of the camera's platform: brick, tall windows and
    // doors, its slate roof above the canopy.
    QPolygonF wall = v.Side(-8.2, kPlatform, 9.0, kNear, 90);
    const double scale = v.Px(30);
    s.Facade(wall, 86 * scale * 0.3, 8 * scale, QColor(160, 96, 70), 1, 14, 2, true);
    p.setBrush(s.Face(QColor(80, 80, 90), 2));
    p.drawPolygon(QPolygonF(
        {v.At(-8.2, 9.0, kNear), v.At(-8.2, 9.0, 90), v.At(-12, 12, 90), v.At(-12, 12, kNear)}));
  }
  PlatformPeople(v, far0, far1, 12, 160, 14);
  Lamps(v, far1 - 1.5, 10, 120, 12);
  static const QColor kLiveries[] = {QColor(30, 84, 50), QColor(110, 40, 36), QColor(40, 60, 110)};
  const QColor livery =
      Has(text, {"brown", "cream"}) ? QColor(120, 70, 40) : kLiveries[s.R().Int(0, 2)];
  Train(v, s.R().Range(13, 17), livery, true);
  if (shed) {
    Shafts(v);
    PlatformPeople(v, -8.2, kEdge, kNear + 2, 120, 22);
    return;
  }
  Canopy(v, -8.2, kEdge + 0.2, 90);
  std::vector<double> columns;
  for (double z = 6; z <= 90; z += 6) columns.push_back(z);
  PlatformPeople(v, -8.2, kEdge, kNear + 2, 120, 22, columns,
                 [&](double z) { Column(v, -8.2, kEdge + 0.2, z); });
}

}  // namespace art
