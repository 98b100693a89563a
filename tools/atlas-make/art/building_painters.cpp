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

void PaintStatelyHome(Scene& s, const QString& text, bool palace) {
  // Great buildings vary in stone, storeys, columns and roof; in a town they stand on a paved
  // square between other buildings, in the country on a lawn among trees.
  const bool city = palace || Has(text, {"london", "city", "street", "square", "crescent"});
  s.Sky();
  QPainter& p = s.P();
  const double ground = s.H * (city ? 0.76 : 0.72);
  if (city) {
    for (double x = -10 * s.u; x < s.W;) {
      const double w = s.R().Range(50, 110) * s.u;
      s.Wall(QRectF(x, s.horizon - s.R().Range(10, 90) * s.u, w, ground), s.Wallpaper(),
             static_cast<int>(w / (20 * s.u)), 6, 0.78);
      x += w;
    }
    s.Paving(ground, s.H, QColor(176, 170, 160));
  } else {
    s.Hills(s.horizon - 10 * s.u, s.horizon + 20 * s.u, 14 * s.u, QColor(110, 140, 100), 0.6,
            s.R().Next());
    s.Land(s.horizon, s.H, false);
    s.TreeRow(ground - 4 * s.u, 0, s.W, 44 * s.u, 0.35);
  }
  static const QColor kMaterials[] = {QColor(232, 226, 212), QColor(214, 194, 150),
                                      QColor(176, 100, 80), QColor(186, 184, 178),
                                      QColor(222, 208, 180)};
  const QColor stone = Has(text, {"brick"}) ? kMaterials[2] : kMaterials[s.R().Int(0, 4)];
  const int storeys = s.R().Int(2, 4);
  const double h = (34 + 28 * storeys) * s.u;
  const double span = std::min(s.W * s.R().Range(0.7, 0.95), s.R().Range(420, 680) * s.u);
  const double cx = s.W / 2 + s.R().Range(-40, 40) * s.u;
  const int bays = static_cast<int>(span / (s.R().Range(34, 52) * s.u));
  // The main block in three-quarter view, under a hipped slate roof or behind a balustrade.
  const bool balustrade = s.R().Chance(0.5);
  Building block;
  block.x = cx - span / 2;
  block.ground = ground;
  block.w = span;
  block.h = h;
  block.depth = 0.35;
  block.wall = stone;
  block.roof = QColor(96, 100, 112);
  block.columns = bays;
  block.rows = storeys;
  block.roofKind = balustrade ? Building::Roof::Flat : Building::Roof::Hipped;
  block.pitch = 0.3;
  block.chimneys = 2;
  block.door = false;
  block.turn = s.R().Range(0.3, 0.55);
  s.Build(block);
  // The wings, portico and crown stand on the front, turned with it.
  p.save();
  p.setTransform(s.FrontTurn(block), true);
  if (s.R().Chance(0.6)) {
    // Wings a little higher at both ends.
    for (int side = -1; side <= 1; side += 2) {
      const double x = side < 0 ? cx - span / 2 : cx + span / 2 - span * 0.17;
      s.Wall(QRectF(x, ground - h * 1.15, span * 0.17, h * 1.15), Scale(stone, 0.95), 3, storeys);
    }
  }
  const double porticoW = span * s.R().Range(0.2, 0.34);
  s.Portico(cx, ground, porticoW, h * s.R().Range(0.95, 1.15), stone);
  // A crowning feature where the caption suggests one, or by chance.
  if (Has(text, {"clock", "parliament", "guildhall", "customs", "gatehouse", "bell"})) {
    s.TowerAt(cx, ground - h, 46 * s.u, 120 * s.u, stone, false,
              Has(text, {"parliament", "gothic"}) ? 1 : 2);
    p.setBrush(s.Lit(QColor(250, 246, 230)));
    p.setPen(QPen(s.Lit(QColor(40, 40, 40)), 1.5 * s.u));
    p.drawEllipse(QPointF(cx, ground - h - 90 * s.u), 13 * s.u, 13 * s.u);
  } else if (Has(text, {"museum", "gallery", "exchange", "bank", "library"}) ||
             s.R().Chance(0.25)) {
    const double dw = porticoW * 0.7;
    QPainterPath dome;
    dome.moveTo(cx - dw / 2, ground - h - 10 * s.u);
    dome.cubicTo(cx - dw / 2, ground - h - dw * 0.75, cx + dw / 2, ground - h - dw * 0.75,
                 cx + dw / 2, ground - h - 10 * s.u);
    QLinearGradient g(cx - dw / 2, 0, cx + dw / 2, 0);
    g.setColorAt(0, s.Lit(QColor(140, 170, 160)));
    g.setColorAt(1, s.Lit(QColor(80, 110, 104)));
    p.fillPath(dome, g);
  }
  if (Has(text, {"glass", "elizabethan", "prodigy"})) {
    for (int i = 0; i < 4; ++i)
      s.TowerAt(cx - span / 2 + span * (0.1 + 0.27 * i), ground - h, 30 * s.u, 40 * s.u, stone,
                false, 2);
  }
  p.restore();
  if (Has(text, {"palace", "guard", "horse guards", "royal"})) {
    // Railings and guards in red coats.
    p.setPen(QPen(s.Lit(QColor(30, 30, 34)), 1.4 * s.u));
    for (double x = 0; x < s.W; x += 8 * s.u)
      p.drawLine(QPointF(x, ground + 40 * s.u), QPointF(x, ground + 70 * s.u));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
      const double x = cx + (i - 1.5) * 80 * s.u;
      p.setBrush(s.Lit(QColor(190, 30, 30)));
      p.drawRect(QRectF(x - 4 * s.u, ground + 10 * s.u, 8 * s.u, 18 * s.u));
      p.setBrush(s.Lit(QColor(20, 20, 24)));
      p.drawRect(QRectF(x - 4 * s.u, ground, 8 * s.u, 11 * s.u));
    }
  }
  if (city) {
    // Lamps and people on the square.
    for (int side = 0; side < 2; ++side) {
      const double x = side ? s.W * 0.9 : s.W * 0.1;
      p.setPen(QPen(s.Lit(QColor(40, 40, 44)), 3 * s.u));
      p.drawLine(QPointF(x, s.H * 0.95), QPointF(x, s.H * 0.62));
      p.setPen(Qt::NoPen);
      p.setBrush(s.Dark() ? QColor(255, 220, 140) : s.Lit(QColor(60, 60, 64)));
      p.drawEllipse(QPointF(x, s.H * 0.61), 7 * s.u, 9 * s.u);
    }
    s.People(ground + 8 * s.u, s.H, 26);
  } else {
    p.fillRect(QRectF(0, ground, s.W, 12 * s.u), s.Lit(QColor(206, 196, 170)));
    s.Foreground(ground + 12 * s.u);
  }
}

void PaintIndustry(Scene& s, const QString& text) {
  s.Sky();
  s.Land(s.horizon, s.H);
  QPainter& p = s.P();
  const double ground = s.H * 0.75;
  const bool weatherboard = Has(text, {"weatherboard", "tide mill"});
  const QColor brick = weatherboard ? QColor(240, 240, 236) : QColor(170, 90, 70);
  const double cx = s.W * s.R().Range(0.35, 0.6), w = 300 * s.u,
               h = (weatherboard ? 110 : 150) * s.u;
  s.Wall(QRectF(cx - w / 2, ground - h, w, h), brick, 10, weatherboard ? 3 : 5);
  s.GableRoof(cx - w / 2, cx + w / 2, ground - h, 40 * s.u, QColor(80, 84, 96));
  if (!weatherboard) {
    // A tall chimney with smoke.
    const double x = cx + w / 2 + 40 * s.u;
    QPainterPath chimney;
    chimney.moveTo(x - 14 * s.u, ground);
    chimney.lineTo(x - 9 * s.u, ground - 280 * s.u);
    chimney.lineTo(x + 9 * s.u, ground - 280 * s.u);
    chimney.lineTo(x + 14 * s.u, ground);
    p.fillPath(chimney, s.Lit(Scale(brick, 0.9)));
    if (Has(text, {"kiln", "bottle"})) {
      for (int i = 0; i < 3; ++i) {
        QPainterPath kiln;
        const double kx = cx - w / 2 - 70 * s.u - i * 60 * s.u;
        kiln.moveTo(kx - 26 * s.u, ground);
        kiln.cubicTo(kx - 34 * s.u, ground - 60 * s.u, kx - 8 * s.u, ground - 80 * s.u,
                     kx - 6 * s.u, ground - 110 * s.u);
        kiln.lineTo(kx + 6 * s.u, ground - 110 * s.u);
        kiln.cubicTo(kx + 8 * s.u, ground - 80 * s.u, kx + 34 * s.u, ground - 60 * s.u,
                     kx + 26 * s.u, ground);
        p.fillPath(kiln, s.Lit(QColor(196, 150, 100)));
      }
    }
    if (!Has(text, {"museum", "now", "closed", "ivy"})) {
      p.setPen(Qt::NoPen);
      for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(200, 200, 200, 90));
        const double r = (10 + i * 3) * s.u;
        p.drawEllipse(QPointF(x + i * 12 * s.u, ground - 290 * s.u - i * 10 * s.u), r, r * 0.7);
      }
    }
  } else {
    // The mill pond in front.
    QLinearGradient water(0, ground, 0, s.H);
    water.setColorAt(0, s.Lit(QColor(90, 130, 150)));
    water.setColorAt(1, s.Lit(QColor(60, 100, 120)));
    p.fillRect(QRectF(0, ground, s.W, s.H - ground), water);
    s.Reflect(ground, s.H);
  }
  if (Has(text, {"engine house", "tin", "mine"}))
    s.TowerAt(cx - w / 2 - 50 * s.u, ground, 30 * s.u, 220 * s.u, QColor(120, 110, 100), true, 0);
  s.Foreground(std::max(ground + 10 * s.u, s.H * 0.9));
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

void PaintPrison(Scene& s) {
  s.overcast = true;
  s.Sky();
  s.Hills(s.horizon - 30 * s.u, s.horizon + 20 * s.u, 20 * s.u, QColor(110, 110, 100), 0.5,
          s.R().Next());
  s.Land(s.horizon, s.H, false);
  const QColor granite(132, 130, 128);
  const double ground = s.H * 0.76;
  s.Wall(QRectF(s.W * 0.2, ground - 150 * s.u, s.W * 0.6, 150 * s.u), granite, 14, 4, 0.9);
  s.Wall(QRectF(-10, ground - 60 * s.u, s.W + 20, 60 * s.u), Scale(granite, 0.9), 0, 0);
  s.TowerAt(s.W * 0.12, ground, 60 * s.u, 120 * s.u, granite, false, 0);
  s.TowerAt(s.W * 0.88, ground, 60 * s.u, 120 * s.u, granite, false, 0);
  s.Foreground(ground + 10 * s.u);
}

}  // namespace art
