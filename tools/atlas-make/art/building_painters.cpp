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

namespace art {

void PaintRuin(Scene& s) {
  s.Sky();
  s.Hills(s.horizon - 40 * s.u, s.horizon + 20 * s.u, 30 * s.u, QColor(90, 130, 90), 0.5,
          s.R().Next());
  s.Land(s.horizon, s.H, false);
  QPainter& p = s.P();
  const QColor stone = s.Stone();
  const double ground = s.H * 0.78, cx = s.W * s.R().Range(0.42, 0.58);
  const double len = std::min(s.W * 0.85, 600 * s.u), h = s.H * 0.36;
  // The roofless nave: a wall of tall pointed windows open to the sky, and a gable end.
  QPainterPath wall;
  wall.addRect(QRectF(cx - len / 2, ground - h, len, h));
  const int bays = 6;
  for (int i = 0; i < bays; ++i) {
    const double x = cx - len / 2 + len * (i + 0.3) / bays, w = len * 0.4 / bays;
    QPainterPath window;
    window.moveTo(x, ground - h * 0.15);
    window.lineTo(x, ground - h * 0.7);
    window.quadTo(x + w / 2, ground - h * 0.95, x + w, ground - h * 0.7);
    window.lineTo(x + w, ground - h * 0.15);
    window.closeSubpath();
    wall = wall.subtracted(window);
  }
  // A ragged top.
  QPainterPath top(QPointF(cx - len / 2 - 5, ground - h - 40 * s.u));
  for (int i = 0; i <= 20; ++i)
    top.lineTo(cx - len / 2 + len * i / 20.0, ground - h + s.R().Range(-10, 25) * s.u);
  top.lineTo(cx + len / 2 + 5, ground - h - 40 * s.u);
  top.closeSubpath();
  wall = wall.subtracted(top);
  // The ruin turned a little from the camera, about its nearer end.
  Building nave;
  nave.x = cx - len / 2;
  nave.ground = ground;
  nave.w = len;
  nave.h = h;
  nave.turn = s.R().Range(0.3, 0.5);
  p.save();
  p.setTransform(s.FrontTurn(nave), true);
  QLinearGradient g(0, ground - h, 0, ground);
  g.setColorAt(0, s.Lit(stone, 1.05));
  g.setColorAt(1, s.Lit(stone, 0.8));
  // The wall's thickness: the tops of the broken wall and the sills catch the light, the
  // reveals of the openings lie in shade.
  const double thick = 7 * s.u;
  p.fillPath(wall.translated(s.lightX > 0 ? -thick : thick, -thick * 0.4),
             s.Face(Scale(stone, 0.9), s.lightX > 0 ? -1 : 1));
  p.fillPath(wall.translated(0, -thick * 0.5), s.Face(stone, 2));
  p.fillPath(wall, g);
  s.Stonework(wall, s.Lit(stone), 5 * s.u);
  // The great west gable with its empty rose window.
  const double gx = cx - len / 2 - 20 * s.u;
  QPainterPath gable;
  gable.moveTo(gx - 40 * s.u, ground);
  gable.lineTo(gx - 40 * s.u, ground - h * 1.2);
  gable.lineTo(gx + 10 * s.u, ground - h * 1.55);
  gable.lineTo(gx + 60 * s.u, ground - h * 1.2);
  gable.lineTo(gx + 60 * s.u, ground);
  gable.closeSubpath();
  QPainterPath rose;
  rose.addEllipse(QPointF(gx + 10 * s.u, ground - h * 1.05), 22 * s.u, 22 * s.u);
  p.fillPath(gable.subtracted(rose), s.Lit(stone, 0.92));
  s.Stonework(gable.subtracted(rose), s.Lit(stone, 0.92), 5 * s.u);
  p.restore();
  s.TreeRow(ground - 4 * s.u, 0, cx - len / 2 - 60 * s.u, 40 * s.u, 0.15);
  s.Foreground(ground);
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
  // A tower mill: a tapering round tower of tarred brick or white weatherboard, a boat-shaped
  // cap, and four sails of lattice frames on their stocks.
  const bool white = s.R().Chance(0.5);
  const QColor body = white ? QColor(236, 232, 224) : QColor(70, 62, 58);
  s.CastShadow(x, ground, 88 * s.u, 200 * s.u);
  QPainterPath tower;
  tower.moveTo(x - 44 * s.u, ground);
  tower.lineTo(x - 28 * s.u, ground - 200 * s.u);
  tower.lineTo(x + 28 * s.u, ground - 200 * s.u);
  tower.lineTo(x + 44 * s.u, ground);
  tower.closeSubpath();
  p.fillPath(tower, s.Lit(body));
  s.Stonework(tower, s.Lit(body), 4 * s.u);
  QLinearGradient round(x - 44 * s.u, 0, x + 44 * s.u, 0);
  const QColor dark(10, 14, 30, s.backlit ? 170 : 120), clear(0, 0, 0, 0);
  round.setColorAt(0, s.lightX > 0 ? dark : clear);
  round.setColorAt(s.lightX > 0 ? 0.7 : 0.3, QColor(255, 250, 230, 40));
  round.setColorAt(1, s.lightX > 0 ? clear : dark);
  p.fillPath(tower, round);
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(40, 34, 30)));
  p.drawRoundedRect(QRectF(x - 9 * s.u, ground - 34 * s.u, 18 * s.u, 34 * s.u), 8 * s.u, 8 * s.u);
  for (int i = 1; i <= 3; ++i)
    p.drawRect(QRectF(x - 4 * s.u, ground - (34 + i * 44) * s.u, 8 * s.u, 11 * s.u));
  // The stage (a gallery round the tower) and the cap.
  p.fillRect(QRectF(x - 46 * s.u, ground - 120 * s.u, 92 * s.u, 4 * s.u),
             s.Face(QColor(60, 56, 52), 2));
  QPainterPath cap;
  cap.moveTo(x - 32 * s.u, ground - 198 * s.u);
  cap.cubicTo(x - 30 * s.u, ground - 236 * s.u, x + 30 * s.u, ground - 236 * s.u, x + 32 * s.u,
              ground - 198 * s.u);
  cap.closeSubpath();
  QLinearGradient capShade(x - 32 * s.u, 0, x + 32 * s.u, 0);
  capShade.setColorAt(0, s.Face(QColor(236, 234, 228), -1));
  capShade.setColorAt(1, s.Face(QColor(236, 234, 228), 1));
  p.fillPath(cap, capShade);
  const QPointF hub(x - 34 * s.u * (s.lightX > 0 ? 1 : -1) * 0.2, ground - 212 * s.u);
  const double turn = s.R().Range(0, std::numbers::pi / 2);
  for (int i = 0; i < 4; ++i) {
    const double a = turn + i * std::numbers::pi / 2;
    const QPointF d(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a));
    // The frame: a whip along the stock, bars across it, and the cloth or shutters between.
    QPainterPath sail;
    sail.moveTo(hub + d * 28 * s.u);
    sail.lineTo(hub + d * 165 * s.u);
    sail.lineTo(hub + d * 165 * s.u + n * 28 * s.u);
    sail.lineTo(hub + d * 40 * s.u + n * 28 * s.u);
    sail.closeSubpath();
    p.fillPath(sail, s.Lit(QColor(236, 232, 222), s.backlit ? 0.7 : 0.95));
    p.setPen(QPen(s.Lit(QColor(70, 60, 52)), 1.2 * s.u));
    for (double t = 40; t <= 165; t += 10)
      p.drawLine(hub + d * t * s.u, hub + d * t * s.u + n * 28 * s.u);
    p.drawLine(hub + d * 40 * s.u + n * 14 * s.u, hub + d * 165 * s.u + n * 14 * s.u);
    p.setPen(QPen(s.Lit(QColor(80, 68, 58)), 3 * s.u));
    p.drawLine(hub, hub + d * 170 * s.u);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(50, 44, 40)));
  p.drawEllipse(hub, 6 * s.u, 6 * s.u);
}

}  // namespace art
