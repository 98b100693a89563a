#include "atlas-make/art/subject_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>
#include <vector>

#include "atlas-make/art/scene.h"
#include "atlas-make/art/solids.h"

namespace art {

void PaintRuin(Scene& s) {
  // A roofless abbey nave in three-quarter view: the piers of its walls standing to different
  // heights with the sky through the empty windows between them, the far wall seen through the
  // near one, and the west gable with its great window open to the sky; grass where the floor
  // was, trees beyond.
  s.Sky();
  s.Hills(s.horizon - 40 * s.u, s.horizon + 20 * s.u, 30 * s.u, QColor(90, 130, 90), 0.5,
          s.R().Next());
  s.Land(s.horizon, s.H, false);
  QPainter& p = s.P();
  const QColor stone = s.Stone();
  const double length = 50, half = 6, height = 20, bay = 6.5, pier = 1.6, thick = 1.4;
  Plan plan;
  const double turn = s.R().Range(0.55, 0.8);
  plan.heading = s.R().Chance(0.5) ? turn : std::numbers::pi - turn;
  plan.z = 120;
  const double f = s.Focal();
  for (int i = 0; i < 4; ++i) {
    double left = 1e9, right = -1e9;
    for (const double a : {-4.0, length + 4})
      for (const double c : {-half - 4, half + 4}) {
        const QPointF q = Project(s, plan.At(a, c, 0));
        left = std::min(left, q.x()), right = std::max(right, q.x());
      }
    const double top = Project(s, plan.At(0, 0, height + 8)).y();
    plan.z *= std::max((right - left) / (s.W * 0.72), (s.horizon - top) / (s.horizon - s.H * 0.1));
    const Point3 middle = plan.At(length / 2, 0, 0);
    plan.x += (s.W * 0.5 - Project(s, middle).x()) * middle.z / f;
  }
  const double back = -plan.NearSide() * (half + 30);
  const double edge = Project(s, plan.At(length / 2, back, 0)).y();
  s.Lawn(edge, s.H);
  s.TreeRow(edge + 1, -10, s.W + 10, 7 * PixelsPerMetre(s, plan.At(0, back, 0).z), 0.15);
  // Each wall a row of piers on a low sill wall, some still joined by the wall over the
  // windows; the far wall first.
  struct Piece {
    Plan plan;
    Block3 block;
  };
  std::vector<Piece> pieces;
  for (const double side : {-1.0, 1.0}) {
    const double c0 = side < 0 ? -half : half - thick, c1 = c0 + thick;
    const int bays = static_cast<int>(length / bay);
    for (int i = 0; i <= bays; ++i) {
      const double a = i * length / bays;
      const double h = height * s.R().Range(0.55, 1.0);
      pieces.push_back({plan, {a - pier / 2, a + pier / 2, c0, c1, h, 0, true}});
      if (i == bays) break;
      pieces.push_back({plan, {a + pier / 2, a + length / bays - pier / 2, c0, c1, 2.2, 0, true}});
      if (h > height * 0.85 && s.R().Chance(0.5)) {
        Plan high = plan;
        high.ground = height * 0.72;
        pieces.push_back({high,
                          {a + pier / 2, a + length / bays - pier / 2, c0, c1,
                           height * s.R().Range(0.12, 0.22), 0, true}});
      }
    }
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& x, const Piece& y) {
    return DistanceOf(x.plan, x.block) > DistanceOf(y.plan, y.block);
  });
  s.CastShadow(Project(s, plan.At(length / 2, 0, 0)).x(), Project(s, plan.At(length / 2, 0, 0)).y(),
               PixelsPerMetre(s, plan.z) * length * 0.7, PixelsPerMetre(s, plan.z) * height);
  const auto paint = [&](const Piece& piece) {
    for (const Face3& face : VisibleFaces(piece.plan, piece.block)) {
      const QColor shade = ShadeFace(s, stone, face.normal);
      PaintFace(s, face, shade, [&](const Face3&, double m, const QPainterPath& outline) {
        s.Stonework(outline, shade, std::max(0.9, 0.32 * m));
      });
    }
  };
  // The west gable, open through its great window: drawn at its distance among the piers.
  const Point3 gableMid = plan.At(0, 0, 0);
  bool gableDone = false;
  const auto gable = [&] {
    Face3 face;
    face.origin = plan.At(0, half, 0);
    const Point3 across = plan.At(0, -half, 0);
    face.axisU = {(across.x - face.origin.x) / (2 * half), 0,
                  (across.z - face.origin.z) / (2 * half)};
    face.axisV = {0, 1, 0};
    face.w = 2 * half;
    face.h = height;
    const QPointF ll = Project(s, face.origin), ul = Project(s, plan.At(0, half, height)),
                  ur = Project(s, plan.At(0, -half, height)), lr = Project(s, across);
    const double m = PixelsPerMetre(s, gableMid.z);
    QPolygonF square, seen;
    square << QPointF(0, height * m) << QPointF(0, 0) << QPointF(2 * half * m, 0)
           << QPointF(2 * half * m, height * m);
    seen << ll << ul << ur << lr;
    QTransform toFace;
    if (!QTransform::quadToQuad(square, seen, toFace)) return;
    // The wall up to a broken gable, less the tall pointed window.
    QPainterPath wall;
    wall.moveTo(0, height * m);
    wall.lineTo(0, 0);
    wall.lineTo(half * 0.7 * m, -5 * m);
    wall.lineTo(half * m, -7.5 * m);
    wall.lineTo(half * 1.25 * m, -4 * m);
    wall.lineTo(2 * half * m, 0);
    wall.lineTo(2 * half * m, height * m);
    wall.closeSubpath();
    QPainterPath window;
    const double w0 = half * 0.55, w1 = half * 1.45, sill = height * 0.72, spring = height * 0.25;
    window.moveTo(w0 * m, sill * m);
    window.lineTo(w0 * m, spring * m);
    window.cubicTo(w0 * m, (spring - 3) * m, (half - 1) * m, -1.5 * m, half * m, -2 * m);
    window.cubicTo((half + 1) * m, -1.5 * m, w1 * m, (spring - 3) * m, w1 * m, spring * m);
    window.lineTo(w1 * m, sill * m);
    window.closeSubpath();
    QPainterPath door;
    door.addRect(QRectF((half - 1.3) * m, (height - 5) * m, 2.6 * m, 5 * m));
    const QPainterPath solid = toFace.map(wall.subtracted(window).subtracted(door));
    const QColor shade = ShadeFace(s, stone, {-std::cos(plan.heading), 0, -std::sin(plan.heading)});
    p.setPen(Qt::NoPen);
    p.fillPath(solid, shade);
    s.Stonework(solid, shade, std::max(0.9, 0.32 * m));
  };
  for (const Piece& piece : pieces) {
    if (!gableDone && DistanceOf(piece.plan, piece.block) < std::hypot(gableMid.x, gableMid.z)) {
      gable();
      gableDone = true;
    }
    paint(piece);
  }
  if (!gableDone) gable();
  // Fallen stones in the grass.
  for (int i = 0; i < 10; ++i) {
    const Point3 at = plan.At(s.R().Range(-8, length + 8), plan.NearSide() * s.R().Range(7, 16), 0);
    const QPointF q = Project(s, at);
    const double m = PixelsPerMetre(s, at.z);
    p.setBrush(s.Face(Scale(stone, 0.9), 0));
    p.drawRoundedRect(QRectF(q.x() - 0.6 * m, q.y() - 0.5 * m, 1.2 * m, 0.5 * m), 0.15 * m,
                      0.15 * m);
  }
  s.Foreground(s.H * 0.93);
}

void PaintChurch(Scene& s, const QString& text, bool cathedral) {
  if (cathedral)
    PaintCathedral(s, text);
  else
    PaintParishChurch(s, text);
}

void PaintWindmill(Scene& s, const QString& text) {
  s.Sky();
  s.Hills(s.horizon - 10 * s.u, s.horizon + 10 * s.u, 10 * s.u, QColor(110, 140, 100), 0.6,
          s.R().Next());
  s.Land(s.horizon, s.H);
  QPainter& p = s.P();
  const double x = s.W * s.R().Range(0.35, 0.65), ground = s.H * 0.8;
  if (Has(text, {"windpump"})) {
    // Seen close, it stands half as tall as the picture.
    const double k = s.H * 0.5 / 226;
    // A steel lattice tower tapering to a platform and braced in panels, a fan of many blades
    // turned to the wind with its tail vane behind, the pump rod, and a tank at the foot.
    const double top = ground - 210 * k, base = 34 * k, head = 7 * k;
    s.CastShadow(x, ground, base * 2, 210 * k);
    const QColor steel = s.Face(QColor(86, 84, 88), 0);
    const QColor back = s.Face(QColor(86, 84, 88), s.lightX > 0 ? -1 : 1);
    const auto leg = [&](double side, double t) {
      return QPointF(x + side * (base + (head - base) * t), ground - (ground - top) * t);
    };
    p.setPen(QPen(back, 2 * k));
    p.drawLine(QPointF(x + base * 0.35, ground - 2 * k), QPointF(x + head * 0.35, top));
    p.setPen(QPen(steel, 2.6 * k));
    p.drawLine(leg(-1, 0), leg(-1, 1));
    p.drawLine(leg(1, 0), leg(1, 1));
    static constexpr double kPanels[] = {0, 0.26, 0.47, 0.63, 0.76, 0.87, 1.0};
    p.setPen(QPen(steel, 1.1 * k));
    for (size_t i = 0; i + 1 < std::size(kPanels); ++i) {
      const double t0 = kPanels[i], t1 = kPanels[i + 1];
      p.drawLine(leg(-1, t0), leg(1, t0));
      p.drawLine(leg(-1, t0), leg(1, t1));
      p.drawLine(leg(1, t0), leg(-1, t1));
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(x - 14 * k, top - 3 * k, 28 * k, 4 * k), s.Face(QColor(70, 64, 60), 2));
    // The pump rod down the middle, the tank beside the foot.
    p.setPen(QPen(steel, 1.2 * k));
    p.drawLine(QPointF(x, top), QPointF(x, ground));
    p.setPen(Qt::NoPen);
    const double tankX = x + (s.lightX > 0 ? -1 : 1) * 70 * k;
    const QRectF tank(tankX - 26 * k, ground - 30 * k, 52 * k, 30 * k);
    s.CastShadow(tank.center().x(), ground, tank.width(), tank.height());
    QLinearGradient drum(tank.left(), 0, tank.right(), 0);
    drum.setColorAt(0, s.Face(QColor(150, 150, 146), -1));
    drum.setColorAt(0.5, s.Face(QColor(170, 170, 166), 0));
    drum.setColorAt(1, s.Face(QColor(150, 150, 146), 1));
    p.fillRect(tank, drum);
    p.setPen(QPen(QColor(30, 30, 34, 60), 0.8 * k));
    for (double rx = tank.left() + 3 * k; rx < tank.right(); rx += 3 * k)
      p.drawLine(QPointF(rx, tank.top()), QPointF(rx, tank.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(s.Face(QColor(120, 120, 116), 2));
    p.drawEllipse(QPointF(tank.center().x(), tank.top()), tank.width() / 2, 4 * k);
    // The fan, seen a little from the side, and the vane on its boom behind.
    const QPointF hub(x, top - 16 * k);
    const double side = s.lightX > 0 ? 1 : -1, rx = 46 * k * 0.8, ry = 46 * k;
    p.setPen(QPen(steel, 1.6 * k));
    p.drawLine(hub, hub + QPointF(side * 80 * k, 2 * k));
    p.setPen(Qt::NoPen);
    QPolygonF vane;
    vane << hub + QPointF(side * 62 * k, -16 * k) << hub + QPointF(side * 86 * k, -20 * k)
         << hub + QPointF(side * 86 * k, 22 * k) << hub + QPointF(side * 62 * k, 14 * k);
    p.setBrush(s.Face(QColor(200, 196, 186), 1));
    p.drawPolygon(vane);
    const QColor blade = s.Face(QColor(210, 208, 200), 0),
                 bladeShade = s.Face(QColor(150, 148, 144), 0);
    for (int i = 0; i < 18; ++i) {
      const double a = i * 2 * std::numbers::pi / 18;
      const auto at = [&](double angle, double r) {
        return hub + QPointF(std::cos(angle) * rx * r, std::sin(angle) * ry * r);
      };
      QPolygonF one;
      one << at(a - 0.06, 0.3) << at(a - 0.13, 1.0) << at(a + 0.13, 1.0) << at(a + 0.06, 0.3);
      p.setBrush(i % 2 ? blade : bladeShade);
      p.drawPolygon(one);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(steel, 1.2 * k));
    p.drawEllipse(hub, rx, ry);
    p.drawEllipse(hub, rx * 0.62, ry * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawEllipse(hub, 5 * k, 5 * k);
    return;
  }
  // Seen from a field away, the mill and the reach of its sails fill most of the height.
  const double k = std::min(s.W * 0.9 / 340, (ground - s.H * 0.06) / 382);
  // A tower mill: a tapering round tower of tarred brick or white weatherboard, a boat-shaped
  // cap, and four sails of lattice frames on their stocks.
  const bool white = s.R().Chance(0.5);
  const QColor body = white ? QColor(236, 232, 224) : QColor(70, 62, 58);
  s.CastShadow(x, ground, 88 * k, 200 * k);
  QPainterPath tower;
  tower.moveTo(x - 44 * k, ground);
  tower.lineTo(x - 28 * k, ground - 200 * k);
  tower.lineTo(x + 28 * k, ground - 200 * k);
  tower.lineTo(x + 44 * k, ground);
  tower.closeSubpath();
  p.fillPath(tower, s.Lit(body));
  s.Stonework(tower, s.Lit(body), 4 * k);
  QLinearGradient round(x - 44 * k, 0, x + 44 * k, 0);
  const QColor dark(10, 14, 30, s.backlit ? 170 : 120), clear(0, 0, 0, 0);
  round.setColorAt(0, s.lightX > 0 ? dark : clear);
  round.setColorAt(s.lightX > 0 ? 0.7 : 0.3, QColor(255, 250, 230, 40));
  round.setColorAt(1, s.lightX > 0 ? clear : dark);
  p.fillPath(tower, round);
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(40, 34, 30)));
  p.drawRoundedRect(QRectF(x - 9 * k, ground - 34 * k, 18 * k, 34 * k), 8 * k, 8 * k);
  for (int i = 1; i <= 3; ++i)
    p.drawRect(QRectF(x - 4 * k, ground - (34 + i * 44) * k, 8 * k, 11 * k));
  // The stage (a gallery round the tower) and the cap.
  p.fillRect(QRectF(x - 46 * k, ground - 120 * k, 92 * k, 4 * k), s.Face(QColor(60, 56, 52), 2));
  QPainterPath cap;
  cap.moveTo(x - 32 * k, ground - 198 * k);
  cap.cubicTo(x - 30 * k, ground - 236 * k, x + 30 * k, ground - 236 * k, x + 32 * k,
              ground - 198 * k);
  cap.closeSubpath();
  QLinearGradient capShade(x - 32 * k, 0, x + 32 * k, 0);
  capShade.setColorAt(0, s.Face(QColor(236, 234, 228), -1));
  capShade.setColorAt(1, s.Face(QColor(236, 234, 228), 1));
  p.fillPath(cap, capShade);
  const QPointF hub(x - 34 * k * (s.lightX > 0 ? 1 : -1) * 0.2, ground - 212 * k);
  const double turn = s.R().Range(0, std::numbers::pi / 2);
  for (int i = 0; i < 4; ++i) {
    const double a = turn + i * std::numbers::pi / 2;
    const QPointF d(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a));
    // The frame: a whip along the stock, bars across it, and the cloth or shutters between.
    QPainterPath sail;
    sail.moveTo(hub + d * 28 * k);
    sail.lineTo(hub + d * 165 * k);
    sail.lineTo(hub + d * 165 * k + n * 28 * k);
    sail.lineTo(hub + d * 40 * k + n * 28 * k);
    sail.closeSubpath();
    p.fillPath(sail, s.Lit(QColor(236, 232, 222), s.backlit ? 0.7 : 0.95));
    p.setPen(QPen(s.Lit(QColor(70, 60, 52)), 1.2 * k));
    for (double t = 40; t <= 165; t += 10)
      p.drawLine(hub + d * t * k, hub + d * t * k + n * 28 * k);
    p.drawLine(hub + d * 40 * k + n * 14 * k, hub + d * 165 * k + n * 14 * k);
    p.setPen(QPen(s.Lit(QColor(80, 68, 58)), 3 * k));
    p.drawLine(hub, hub + d * 170 * k);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(50, 44, 40)));
  p.drawEllipse(hub, 6 * k, 6 * k);
}

}  // namespace art
