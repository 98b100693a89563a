// Castles set out in plan and seen in three-quarter view: a curtain wall round the bailey with
// drum towers at its corners, a gatehouse between twin towers, a great square keep, and a
// grassy bank and ditch round the foot; broken and roofless when ruined.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "atlas-make/art/solids.h"
#include "atlas-make/art/subject_painters.h"

namespace art {
namespace {

struct Item {
  double distance;
  std::function<void()> paint;
};

class CastlePainter {
 public:
  CastlePainter(Scene& s, const QString& text, bool ruined)
      : s_(s), p_(s.P()), ruined_(ruined || Has(text, {"broken"})), stone_(s.Stone()) {
    gatehouse_ = Has(text, {"gatehouse", "gate"});
  }
  void Paint();

 private:
  void Wall(const Block3& b, bool gate);
  void Drum(double along, double across, double radius, double height);
  void Keep();
  void Bank();
  void Slits(const Face3& face, double m, double spacing, double from, double to);

  Scene& s_;
  QPainter& p_;
  bool ruined_, gatehouse_ = false;
  QColor stone_;
  Plan plan_;
  std::vector<Item> items_;
  // The bailey's measures, in metres.
  double length_ = 64, half_ = 22, wallH_ = 11, thick_ = 2.6;
};

void CastlePainter::Slits(const Face3& face, double m, double spacing, double from, double to) {
  // Arrow slits in rows, deep and dark.
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor(20, 18, 20, 200));
  for (double v = from; v < to; v += 6)
    for (double u = spacing / 2; u < face.w; u += spacing)
      p_.drawRect(QRectF(u * m - 0.15 * m, (face.h - v - 1.6) * m, 0.3 * m, 1.6 * m));
}

void CastlePainter::Wall(const Block3& b, bool gate) {
  // A length of curtain wall; ruined, broken into stretches of different heights.
  std::vector<Block3> stretches;
  const bool alongA = b.a1 - b.a0 > b.c1 - b.c0;
  const int parts = ruined_ ? 4 : 1;
  for (int i = 0; i < parts; ++i) {
    Block3 part = b;
    const double t0 = static_cast<double>(i) / parts, t1 = (i + 1.0) / parts;
    if (alongA) {
      part.a0 = b.a0 + (b.a1 - b.a0) * t0, part.a1 = b.a0 + (b.a1 - b.a0) * t1;
    } else {
      part.c0 = b.c0 + (b.c1 - b.c0) * t0, part.c1 = b.c0 + (b.c1 - b.c0) * t1;
    }
    if (ruined_) part.h = b.h * s_.R().Range(0.35, 1.0);
    stretches.push_back(part);
  }
  for (const Block3& block : stretches) {
    const bool gateHere = gate && block.a0 <= length_ / 2 && block.a1 >= length_ / 2;
    items_.push_back(
        {DistanceOf(plan_, block), [this, block, gateHere] {
           for (const Face3& face : VisibleFaces(plan_, block)) {
             const QColor shade = ShadeFace(s_, stone_, face.normal);
             PaintFace(s_, face, shade, [&](const Face3& f, double m, const QPainterPath& outline) {
               s_.Stonework(outline, shade, std::max(0.9, 0.6 * m));
               if (f.kind != Face3::Kind::Side) return;
               Slits(f, m, 7, 4, f.h - 2);
               if (!gateHere || f.normal.z >= 0) return;
               // The gate passage between the drum towers.
               const double mid = length_ / 2 - block.a0;
               QPainterPath arch;
               const double x0 = (mid - 2) * m, x1 = (mid + 2) * m;
               arch.moveTo(x0, f.h * m);
               arch.lineTo(x0, (f.h - 4.5) * m);
               arch.quadTo((x0 + x1) / 2, (f.h - 7.2) * m, x1, (f.h - 4.5) * m);
               arch.lineTo(x1, f.h * m);
               p_.fillPath(arch, QColor(26, 22, 22));
             });
           }
           if (!ruined_) Crenellate(s_, plan_, block, stone_);
         }});
  }
}

void CastlePainter::Drum(double along, double across, double radius, double height) {
  const Point3 foot = plan_.At(along, across, 0);
  const double h = ruined_ ? height * s_.R().Range(0.6, 0.95) : height;
  items_.push_back({std::hypot(foot.x, foot.z) - radius, [this, foot, radius, h] {
                      const QPointF at = Project(s_, foot);
                      const double m = PixelsPerMetre(s_, foot.z);
                      s_.TowerAt(at.x(), at.y(), radius * 2 * m, h * m, stone_, true,
                                 ruined_ ? 3 : 0);
                    }});
}

void CastlePainter::Keep() {
  // The great tower: square, with pilaster buttresses, turrets at its corners, slit windows
  // below and round-headed ones high up.
  const Block3 keep{length_ * 0.55, length_ * 0.55 + 20, -4, 14, ruined_ ? 20.0 : 27.0, 0, true};
  items_.push_back(
      {DistanceOf(plan_, keep), [this, keep] {
         for (const Face3& face : VisibleFaces(plan_, keep)) {
           const QColor shade = ShadeFace(s_, Scale(stone_, 1.04), face.normal);
           PaintFace(s_, face, shade, [&](const Face3& f, double m, const QPainterPath& outline) {
             s_.Stonework(outline, shade, std::max(0.9, 0.6 * m));
             for (const double u : {0.0, f.w / 2 - 0.7, f.w - 1.4})
               p_.fillRect(QRectF(u * m, 0, 1.4 * m, f.h * m), Scale(shade, 1.06));
             Slits(f, m, 5, 5, 14);
             // Two storeys of narrow round-headed windows in the upper floors, one to each
             // side of the buttresses.
             const QColor glass = s_.Dark() ? QColor(250, 200, 120) : QColor(24, 22, 24);
             for (const double v : {f.h - 7.5, f.h - 13.5}) {
               if (v < 4) continue;
               for (const double u : {f.w * 0.17, f.w * 0.33, f.w * 0.67, f.w * 0.83}) {
                 QPainterPath w;
                 w.addRoundedRect(QRectF((u - 0.3) * m, (f.h - v - 1.8) * m, 0.6 * m, 1.8 * m),
                                  0.3 * m, 0.3 * m);
                 p_.fillPath(w, glass);
               }
             }
           });
         }
         if (!ruined_) {
           Crenellate(s_, plan_, keep, stone_);
           // Corner turrets rising above the parapet, the far ones first.
           std::vector<Block3> turrets;
           for (const double a : {keep.a0, keep.a1 - 3})
             for (const double c : {keep.c0, keep.c1 - 3})
               turrets.push_back({a, a + 3, c, c + 3, keep.h + 4, 0, true});
           std::sort(turrets.begin(), turrets.end(), [this](const Block3& x, const Block3& y) {
             return DistanceOf(plan_, x) > DistanceOf(plan_, y);
           });
           for (const Block3& t : turrets) {
             Block3 top = t;
             top.h = keep.h + 4;
             for (const Face3& face : VisibleFaces(plan_, top))
               PaintFace(s_, face, ShadeFace(s_, stone_, face.normal), nullptr);
             Crenellate(s_, plan_, top, stone_);
           }
           // A flag over the keep.
           const Point3 pole = plan_.At((keep.a0 + keep.a1) / 2, keep.c0 + 2, keep.h);
           const QPointF base = Project(s_, pole);
           const double m = PixelsPerMetre(s_, pole.z);
           p_.fillRect(QRectF(base.x() - 0.1 * m, base.y() - 9 * m, 0.2 * m + 0.5, 9 * m),
                       s_.Lit(QColor(60, 50, 40)));
           QPainterPath flag;
           flag.moveTo(base.x(), base.y() - 9 * m);
           flag.cubicTo(base.x() + 2 * m, base.y() - 9.6 * m, base.x() + 3 * m, base.y() - 8.4 * m,
                        base.x() + 5 * m, base.y() - 8.8 * m);
           flag.lineTo(base.x() + 5 * m, base.y() - 6.4 * m);
           flag.cubicTo(base.x() + 3 * m, base.y() - 6 * m, base.x() + 2 * m, base.y() - 7.2 * m,
                        base.x(), base.y() - 6.6 * m);
           flag.closeSubpath();
           p_.fillPath(flag, s_.Lit(QColor(180, 36, 40)));
         }
       }});
}

void CastlePainter::Bank() {
  // The ditch and the grassy bank round the foot of the walls, darker where it falls away
  // from the light.
  const double out = 9;
  QPolygonF ring;
  for (const auto& [a, c] : {std::pair{-out, -half_ - out}, std::pair{length_ + out, -half_ - out},
                             std::pair{length_ + out, half_ + out}, std::pair{-out, half_ + out}})
    ring << Project(s_, plan_.At(a, c, 0));
  p_.setPen(Qt::NoPen);
  p_.setBrush(s_.Lit(Scale(s_.Grass(), 0.72)));
  p_.drawPolygon(ring);
  QPolygonF inner;
  for (const auto& [a, c] : {std::pair{-3.0, -half_ - 3}, std::pair{length_ + 3, -half_ - 3},
                             std::pair{length_ + 3, half_ + 3}, std::pair{-3.0, half_ + 3}})
    inner << Project(s_, plan_.At(a, c, 0));
  p_.setBrush(s_.Lit(Scale(s_.Grass(), 0.95)));
  p_.drawPolygon(inner);
}

void CastlePainter::Paint() {
  // The castle turned from the camera and sized to fill most of the width.
  const double turn = s_.R().Range(0.45, 0.75);
  plan_.heading = s_.R().Chance(0.5) ? turn : std::numbers::pi - turn;
  const double f = s_.Focal();
  plan_.z = 160;
  for (int i = 0; i < 4; ++i) {
    double left = 1e9, right = -1e9;
    for (const double a : {-6.0, length_ + 6})
      for (const double c : {-half_ - 6, half_ + 6}) {
        const QPointF q = Project(s_, plan_.At(a, c, 0));
        left = std::min(left, q.x()), right = std::max(right, q.x());
      }
    const double top = Project(s_, plan_.At(length_ * 0.55, 5, 40)).y();
    const double k = std::max((right - left) / (s_.W * s_.R().Range(0.7, 0.85)),
                              (s_.horizon - top) / (s_.horizon - s_.H * 0.08));
    plan_.z *= k;
    const Point3 middle = plan_.At(length_ / 2, 0, 0);
    plan_.x += (s_.W * 0.5 - Project(s_, middle).x()) * middle.z / f;
  }
  s_.Sky();
  s_.Hills(s_.horizon - 30 * s_.u, s_.horizon + 20 * s_.u, 25 * s_.u, QColor(110, 140, 100), 0.6,
           s_.R().Next());
  s_.Land(s_.horizon, s_.H);
  // The castle's park: grass from a belt of trees behind it down to the camera.
  const Point3 back = plan_.At(length_ / 2, -plan_.NearSide() * (half_ + 40), 0);
  const double park = Project(s_, back).y();
  s_.Lawn(park, s_.H);
  s_.TreeRow(park + 1, -10, s_.W + 10, 6 * PixelsPerMetre(s_, back.z), 0.15);
  Bank();
  const QPointF a = Project(s_, plan_.At(0, 0, 0)), b = Project(s_, plan_.At(length_, 0, 0));
  s_.CastShadow((a.x() + b.x()) / 2, std::max(a.y(), b.y()), std::abs(b.x() - a.x()),
                wallH_ * PixelsPerMetre(s_, plan_.z));
  // The curtain: four walls, the near long one with the gate in its middle.
  const bool nearRight = plan_.NearSide() < 0;
  Wall({0, length_, -half_, -half_ + thick_, wallH_, 0, true}, nearRight);
  Wall({0, length_, half_ - thick_, half_, wallH_, 0, true}, !nearRight);
  Wall({0, thick_, -half_, half_, wallH_, 0, true}, false);
  Wall({length_ - thick_, length_, -half_, half_, wallH_, 0, true}, false);
  for (const double along : {0.0, length_})
    for (const double across : {-half_, half_}) Drum(along, across, 4.5, 16);
  // The gatehouse's twin drum towers either side of the passage.
  const double gate = gatehouse_ ? 4.2 : 3.4;
  const double front = plan_.NearSide() * half_;
  Drum(length_ / 2 - gate - 1, front, gate, gatehouse_ ? 17 : 14);
  Drum(length_ / 2 + gate + 1, front, gate, gatehouse_ ? 17 : 14);
  Keep();
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& x, const Item& y) { return x.distance > y.distance; });
  for (const Item& item : items_) item.paint();
  const double foot = Project(s_, plan_.At(length_ / 2, plan_.NearSide() * (half_ + 9), 0)).y();
  s_.People(foot + 4 * s_.u, s_.H, 6);
  s_.Foreground(std::max(foot + 20 * s_.u, s_.H * 0.92));
}

}  // namespace

void PaintCastle(Scene& s, const QString& text, bool ruined) {
  CastlePainter(s, text, ruined).Paint();
}

}  // namespace art
