// Great houses, palaces, mills and works, and prisons, set out in plan as blocks and seen in
// three-quarter view: each front dressed with its windows and doors, roofs in courses, a
// portico or a tower where the building has one, in a park, on a city square or by a mill pond.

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

// One block of a building and how its walls are dressed.
struct Part {
  Block3 block;
  QColor wall, roof;
  double bay = 4;  // metres between windows along a wall
  int storeys = 2;
  bool door = false;
  bool portico = false;  // columns across the gable end that faces the camera
  bool crenellated = false;
};

class Estate {
 public:
  explicit Estate(Scene& s) : s_(s), p_(s.P()) {}

  // Turns the plan from the camera and sets it at the distance where the extent (along a0..a1,
  // across c0..c1, up to `top`) fills `width` of the picture and stays below its top.
  void Fit(double a0, double a1, double c0, double c1, double top, double width);
  void Add(const Part& part) { parts_.push_back(part); }
  void AddItem(double distance, std::function<void()> paint) {
    items_.push_back({distance, std::move(paint)});
  }
  // The park: fields to the horizon, grass from a belt of trees behind the building.
  void Park(double behind);
  void Paint();

  Plan plan;

 private:
  void PaintPart(const Part& part);

  struct Item {
    double distance;
    std::function<void()> paint;
  };
  Scene& s_;
  QPainter& p_;
  std::vector<Part> parts_;
  std::vector<Item> items_;
};

void Estate::Fit(double a0, double a1, double c0, double c1, double top, double width) {
  const double turn = s_.R().Range(0.45, 0.75);
  plan.heading = s_.R().Chance(0.5) ? turn : std::numbers::pi - turn;
  plan.z = 150;
  const double f = s_.Focal();
  for (int i = 0; i < 5; ++i) {
    double left = 1e9, right = -1e9;
    for (const double a : {a0, a1})
      for (const double c : {c0, c1}) {
        const QPointF q = Project(s_, plan.At(a, c, 0));
        left = std::min(left, q.x()), right = std::max(right, q.x());
      }
    const double high = Project(s_, plan.At((a0 + a1) / 2, (c0 + c1) / 2, top)).y();
    plan.z *=
        std::max((right - left) / (s_.W * width), (s_.horizon - high) / (s_.horizon - s_.H * 0.1));
    const Point3 middle = plan.At((a0 + a1) / 2, (c0 + c1) / 2, 0);
    plan.x += (s_.W * 0.5 - Project(s_, middle).x()) * middle.z / f;
  }
}

void Estate::Park(double behind) {
  s_.Hills(s_.horizon - 24 * s_.u, s_.horizon + 10 * s_.u, 16 * s_.u, QColor(110, 140, 100), 0.6,
           s_.R().Next());
  s_.Land(s_.horizon, s_.H);
  const Point3 back = plan.At(0, -plan.NearSide() * behind, 0);
  const double edge = Project(s_, back).y();
  s_.Lawn(edge, s_.H);
  s_.TreeRow(edge + 1, -10, s_.W + 10, 7 * PixelsPerMetre(s_, back.z), 0.15);
}

void Estate::PaintPart(const Part& part) {
  for (const Face3& face : VisibleFaces(plan, part.block)) {
    const double m = PixelsPerMetre(s_, (face.outline.front().z + face.outline.back().z) / 2);
    if (face.kind == Face3::Kind::Slope) {
      const QColor shade = ShadeFace(s_, part.roof, face.normal);
      PaintFace(s_, face, shade, [&](const Face3& f, double mm, const QPainterPath&) {
        // Slates or tiles in courses.
        if (0.35 * mm < 1.2) return;
        p_.setPen(Qt::NoPen);
        for (double v = 0; v < f.h; v += 0.35) {
          p_.setBrush(Scale(shade, s_.R().Range(0.92, 1.06)));
          p_.drawRect(QRectF(0, (f.h - v - 0.35) * mm, f.w * mm, 0.35 * mm));
          p_.setBrush(Scale(shade, 0.72));
          p_.drawRect(QRectF(0, (f.h - v) * mm - 0.05 * mm, f.w * mm, 0.05 * mm));
        }
      });
      continue;
    }
    const int facing = std::abs(face.normal.x) < 0.3 ? 0 : (face.normal.x > 0 ? 1 : -1);
    const bool front = face.normal.z < 0;
    const int columns = std::max(1, static_cast<int>(face.w / part.bay));
    s_.Facade(OutlineOf(s_, face), face.w * m, face.h * m, part.wall, facing,
              part.portico && face.kind == Face3::Kind::End ? 0 : columns, part.storeys,
              part.door && front && face.kind == Face3::Kind::Side);
    if (part.portico && face.kind == Face3::Kind::End && front) {
      // Columns across the front under the pediment, in shade between.
      PaintFace(s_, face, QColor(0, 0, 0, 0), [&](const Face3& f, double mm, const QPainterPath&) {
        const QColor stone = ShadeFace(s_, part.wall, f.normal);
        p_.fillRect(QRectF(0.6 * mm, 1.2 * mm, (f.w - 1.2) * mm, (f.h - 2.2) * mm),
                    Scale(stone, 0.55));
        const int shafts = 6;
        for (int i = 0; i < shafts; ++i) {
          const double x = 0.9 + (f.w - 1.8) * (i + 0.5) / shafts - 0.45;
          QLinearGradient g(x * mm, 0, (x + 0.9) * mm, 0);
          g.setColorAt(s_.lightX > 0 ? 0 : 1, Scale(stone, 0.75));
          g.setColorAt(0.5, Scale(stone, 1.1));
          g.setColorAt(s_.lightX > 0 ? 1 : 0, Scale(stone, 1.0));
          p_.fillRect(QRectF(x * mm, 1.2 * mm, 0.9 * mm, (f.h - 1.7) * mm), g);
        }
        p_.fillRect(QRectF(0, 0.2 * mm, f.w * mm, 1.0 * mm), Scale(stone, 1.08));
        p_.fillRect(QRectF(0, (f.h - 0.5) * mm, f.w * mm, 0.5 * mm), Scale(stone, 1.12));
      });
    }
  }
  if (part.crenellated) Crenellate(s_, plan, part.block, part.wall);
}

void Estate::Paint() {
  for (const Part& part : parts_)
    items_.push_back({DistanceOf(plan, part.block), [this, &part] { PaintPart(part); }});
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });
  for (const Item& item : items_) item.paint();
}

QColor Brick() {
  return QColor(166, 90, 70);
}

}  // namespace

void PaintStatelyHome(Scene& s, const QString& text, bool palace) {
  // A house of two to four storeys: the main block, a pedimented portico in the middle of its
  // front, and wings coming forward at both ends round a forecourt; in a town, on a paved
  // square among other buildings.
  const bool city = palace || Has(text, {"london", "city", "street", "square", "crescent"});
  static const QColor kMaterials[] = {QColor(232, 226, 212), QColor(214, 194, 150),
                                      QColor(176, 100, 80), QColor(186, 184, 178),
                                      QColor(222, 208, 180)};
  const QColor stone = Has(text, {"brick"}) ? kMaterials[2] : kMaterials[s.R().Int(0, 4)];
  const int storeys = s.R().Int(2, 4);
  const double h = 4.2 * storeys + 1.5, length = s.R().Range(50, 80), depth = 16;
  const bool wings = s.R().Chance(0.65);
  const double wingDepth = wings ? s.R().Range(14, 22) : 0;
  Estate e(s);
  const double reach = std::max(depth, wingDepth) + 10;
  e.Fit(-4, length + 4, -reach, reach, h + 12, s.R().Range(0.7, 0.85));
  const double front = e.plan.NearSide();
  // Distances across the plan from the front wall (0) back, away from the camera; negative
  // ones come forward of the front.
  const auto across = [&](double c0, double c1) {
    return front < 0 ? std::pair{c0, c1} : std::pair{-c1, -c0};
  };
  s.Sky();
  if (city) {
    // The square and the city's blocks behind.
    s.Paving(s.horizon, s.H, QColor(176, 170, 160));
    const double behind = depth + 50;
    // One of the city's blocks, a0..a1 along the plan and c0..c1 back from the front wall.
    const auto block = [&](double a0, double a1, double c0, double c1, double high) {
      const auto [b0, b1] = across(c0, c1);
      e.Add({{a0, a1, b0, b1, high, 2, true},
             s.Wallpaper(),
             QColor(96, 96, 104),
             3.5,
             5,
             false,
             false,
             false});
    };
    for (double a = -60; a < length + 60;) {
      const double w = s.R().Range(12, 22);
      block(a, a + w, behind, behind + 14, s.R().Range(16, 30));
      a += w;
    }
    // The square's other two sides: terraces running forward from the blocks behind, so that
    // the building stands in an enclosed square rather than on an open plain.
    for (const double side : {-46.0, length + 32}) {
      for (double c = -40; c < behind;) {
        const double w = s.R().Range(12, 20);
        block(side, side + 14, c, std::min(behind, c + w), s.R().Range(14, 24));
        c += w;
      }
    }
  } else {
    s.mownLawns = true;  // a great house's lawns are kept
    e.Park(depth + 40);
  }
  {
    const auto [c0, c1] = across(0, depth);
    e.Add({{0, length, c0, c1, h, 3.5, true}, stone, QColor(92, 96, 108), 3.6, storeys, true});
  }
  if (wings) {
    for (const double a : {0.0, length - 14}) {
      const auto [c0, c1] = across(-wingDepth, 0);
      e.Add({{a, a + 14, c0, c1, h * 0.92, 3, false},
             Scale(stone, 0.97),
             QColor(92, 96, 108),
             3.6,
             storeys});
    }
  }
  {
    // The portico: a gabled block standing forward from the middle of the front.
    const double pw = length * s.R().Range(0.2, 0.3);
    const auto [c0, c1] = across(-5, 0);
    e.Add({{length / 2 - pw / 2, length / 2 + pw / 2, c0, c1, h - 0.5, 3.2, false},
           stone,
           stone,
           4,
           storeys,
           false,
           true});
  }
  if (Has(text, {"clock", "parliament", "guildhall", "customs", "gatehouse", "bell"})) {
    const auto [c0, c1] = across(depth / 2 - 4, depth / 2 + 4);
    e.Add({{length / 2 - 4, length / 2 + 4, c0, c1, h + 14, 5, true},
           stone,
           QColor(92, 96, 108),
           8,
           1});
  }
  e.Paint();
  QPainter& p = s.P();
  const double foot = Project(s, e.plan.At(length / 2, front * (wingDepth + 8), 0)).y();
  if (Has(text, {"palace", "guard", "horse guards", "royal"})) {
    // Railings before the forecourt, and guards in red coats.
    const double y = std::min(s.H * 0.95, foot + 24 * s.u);
    p.setPen(QPen(s.Lit(QColor(30, 30, 34)), 1.4 * s.u));
    for (double x = 0; x < s.W; x += 7 * s.u) p.drawLine(QPointF(x, y), QPointF(x, y - 26 * s.u));
    p.drawLine(QPointF(0, y - 24 * s.u), QPointF(s.W, y - 24 * s.u));
    p.setPen(Qt::NoPen);
  }
  s.People(foot, s.H, city ? 24 : 8);
  if (!city) s.Foreground(std::max(foot + 10 * s.u, s.H * 0.92));
}

void PaintIndustry(Scene& s, const QString& text) {
  // A mill of many storeys in three-quarter view, a tall chimney beside it with its smoke, and
  // bottle kilns where the caption has them; a weatherboarded tide mill stands by its pond.
  const bool weatherboard = Has(text, {"weatherboard", "tide mill"});
  const QColor wall = weatherboard ? QColor(238, 238, 232) : Brick();
  const int storeys = weatherboard ? 3 : 5;
  const double length = weatherboard ? 24 : 56, depth = weatherboard ? 12 : 16;
  const double h = storeys * 3.8;
  Estate e(s);
  e.Fit(-30, length + 20, -depth - 6, depth + 6, h + 30, s.R().Range(0.7, 0.85));
  s.Sky();
  const double front = e.plan.NearSide();
  const double c0 = front < 0 ? 0 : -depth, c1 = c0 + depth;
  if (weatherboard) {
    s.Hills(s.horizon - 20 * s.u, s.horizon + 10 * s.u, 14 * s.u, QColor(110, 140, 100), 0.6,
            s.R().Next());
    s.Land(s.horizon, s.H);
    // The mill pond along the front, mirroring the mill.
    const double pond = Project(s, e.plan.At(length / 2, front * 3, 0)).y();
    QLinearGradient water(0, pond, 0, s.H);
    water.setColorAt(0, s.Lit(QColor(90, 130, 150)));
    water.setColorAt(1, s.Lit(QColor(60, 100, 120)));
    e.Add({{0, length, c0, c1, h, 5, true}, wall, QColor(70, 74, 84), 3.2, storeys, true});
    e.Paint();
    s.P().fillRect(QRectF(0, pond, s.W, s.H - pond), water);
    s.Reflect(pond, s.H);
    return;
  }
  e.Park(depth + 40);
  e.Add({{0, length, c0, c1, h, 4, true}, wall, QColor(80, 84, 96), 3.4, storeys, true});
  // The engine house at one end, lower.
  e.Add({{length, length + 12, c0 + 2, c1 - 2, h * 0.55, 3, false},
         Scale(wall, 0.95),
         QColor(80, 84, 96),
         3,
         2});
  QPainter& p = s.P();
  const Point3 stack = e.plan.At(length + 18, (c0 + c1) / 2, 0);
  const double stackH = h * 2.2;
  e.AddItem(std::hypot(stack.x, stack.z), [&s, &p, stack, stackH, text, wall] {
    // The chimney: tapering, banded at the top, smoking unless the works is closed.
    const QPointF foot = Project(s, stack);
    const double m = PixelsPerMetre(s, stack.z), r0 = 2.2 * m, r1 = 1.3 * m;
    QPainterPath chimney;
    chimney.moveTo(foot.x() - r0, foot.y());
    chimney.lineTo(foot.x() - r1, foot.y() - stackH * m);
    chimney.lineTo(foot.x() + r1, foot.y() - stackH * m);
    chimney.lineTo(foot.x() + r0, foot.y());
    chimney.closeSubpath();
    QLinearGradient g(foot.x() - r0, 0, foot.x() + r0, 0);
    g.setColorAt(s.lightX > 0 ? 0 : 1, s.Face(wall, -1));
    g.setColorAt(s.lightX > 0 ? 1 : 0, s.Face(wall, 1));
    p.fillPath(chimney, g);
    s.Stonework(chimney, s.Lit(wall), std::max(1.2, 0.5 * m));
    p.fillRect(QRectF(foot.x() - r1 * 1.3, foot.y() - stackH * m, r1 * 2.6, 1.2 * m),
               s.Lit(QColor(60, 50, 46)));
    if (!Has(text, {"museum", "now", "closed", "ivy"})) {
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(200, 200, 200, 90 - i * 5));
        const double r = (1.5 + i * 0.6) * m;
        p.drawEllipse(QPointF(foot.x() + i * 2.2 * m, foot.y() - stackH * m - i * 1.4 * m - r / 2),
                      r, r * 0.7);
      }
    }
  });
  if (Has(text, {"kiln", "bottle"})) {
    for (int i = 0; i < 3; ++i) {
      const Point3 at = e.plan.At(-8 - i * 10, front * (8 + i * 3), 0);
      e.AddItem(std::hypot(at.x, at.z), [&s, &p, at] {
        // A bottle kiln: a swelling brick hovel narrowing to its neck.
        const QPointF foot = Project(s, at);
        const double m = PixelsPerMetre(s, at.z);
        QPainterPath kiln;
        kiln.moveTo(foot.x() - 5 * m, foot.y());
        kiln.cubicTo(foot.x() - 6.5 * m, foot.y() - 8 * m, foot.x() - 1.5 * m, foot.y() - 11 * m,
                     foot.x() - 1.2 * m, foot.y() - 15 * m);
        kiln.lineTo(foot.x() + 1.2 * m, foot.y() - 15 * m);
        kiln.cubicTo(foot.x() + 1.5 * m, foot.y() - 11 * m, foot.x() + 6.5 * m, foot.y() - 8 * m,
                     foot.x() + 5 * m, foot.y());
        kiln.closeSubpath();
        QLinearGradient g(foot.x() - 6 * m, 0, foot.x() + 6 * m, 0);
        g.setColorAt(s.lightX > 0 ? 0 : 1, s.Face(QColor(190, 140, 96), -1));
        g.setColorAt(s.lightX > 0 ? 1 : 0, s.Face(QColor(190, 140, 96), 1));
        s.CastShadow(foot.x(), foot.y(), 10 * m, 15 * m);
        p.fillPath(kiln, g);
        s.Stonework(kiln, s.Lit(QColor(190, 140, 96)), std::max(1.2, 0.5 * m));
      });
    }
  }
  e.Paint();
  const double foot = Project(s, e.plan.At(length / 2, front * (depth + 10), 0)).y();
  s.People(foot, s.H, 6);
  s.Foreground(std::max(foot + 10 * s.u, s.H * 0.92));
}

void PaintPrison(Scene& s) {
  // A grim cell block of many small windows behind a high granite wall with a gate between two
  // squat towers, under an overcast sky.
  s.overcast = true;
  const QColor granite(132, 130, 128);
  const double length = 80, inside = 40;
  Estate e(s);
  e.Fit(-6, length + 6, -inside / 2 - 6, inside / 2 + 6, 24, s.R().Range(0.75, 0.9));
  s.Sky();
  s.Hills(s.horizon - 30 * s.u, s.horizon + 20 * s.u, 20 * s.u, QColor(110, 110, 100), 0.5,
          s.R().Next());
  s.Land(s.horizon, s.H, false);
  const double front = e.plan.NearSide(), half = inside / 2;
  e.Add({{10, length - 10, -8, 8, 16, 4, true}, granite, QColor(80, 84, 92), 2.2, 4, false});
  // The perimeter wall, the near length with the gatehouse in its middle.
  e.Add({{0, length, -half, -half + 1.2, 7, 0, true}, Scale(granite, 0.9), granite, 100, 0});
  e.Add({{0, length, half - 1.2, half, 7, 0, true}, Scale(granite, 0.9), granite, 100, 0});
  e.Add({{0, 1.2, -half, half, 7, 0, true}, Scale(granite, 0.9), granite, 100, 0});
  e.Add({{length - 1.2, length, -half, half, 7, 0, true}, Scale(granite, 0.9), granite, 100, 0});
  for (const double a : {length / 2 - 9, length / 2 + 3}) {
    const double c = front * half;
    e.Add({{a, a + 6, c - 3, c + 3, 11, 0, true}, granite, granite, 3, 2, false, false, true});
  }
  e.Paint();
  const double foot = Project(s, e.plan.At(length / 2, front * (half + 6), 0)).y();
  s.Foreground(std::max(foot + 10 * s.u, s.H * 0.92));
}

}  // namespace art
