#include "atlas-make/art/scene_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "atlas-make/art/scene.h"

namespace art {
namespace {

// --- Subjects ------------------------------------------------------------------------------

// A headland falling to the sea on one side of the picture; returns where its top meets the
// cliff edge.
QPointF Headland(Scene& s, bool left, double top, const QColor& rock) {
  QPainter& p = s.P();
  const double edge = left ? s.W * s.R().Range(0.45, 0.62) : s.W * s.R().Range(0.38, 0.55);
  const double x0 = left ? -10 : s.W + 10;
  const double dir = left ? 1 : -1;
  // The cliff face, falling in steps to a foot of rocks in the sea.
  QPainterPath face;
  face.moveTo(x0, top);
  face.quadTo((x0 + edge) / 2, top - 12 * s.u, edge, top + 6 * s.u);
  double x = edge, y = top + 6 * s.u;
  while (y < s.H) {
    x += dir * s.R().Range(4, 16) * s.u;
    y += s.R().Range(18, 40) * s.u;
    face.lineTo(x, std::min(y, s.H + 2));
  }
  face.lineTo(x0, s.H + 2);
  face.closeSubpath();
  QLinearGradient g(edge - dir * 80 * s.u, 0, edge + dir * 40 * s.u, 0);
  g.setColorAt(0, s.Lit(rock, 0.95));
  g.setColorAt(1, s.Lit(rock, 0.62));
  p.fillPath(face, g);
  // Strata and cracks.
  p.setPen(QPen(s.Lit(rock, 0.55), 1.2 * s.u));
  for (int i = 0; i < 9; ++i) {
    const double sy = top + 24 * s.u + i * (s.H - top) / 9;
    p.drawLine(QPointF(edge - dir * s.R().Range(40, 140) * s.u, sy),
               QPointF(edge + dir * 30 * s.u, sy + s.R().Range(-4, 6) * s.u));
  }
  // Foam where the sea meets the foot.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  for (int i = 0; i < 14; ++i)
    p.drawEllipse(QPointF(x + dir * s.R().Range(0, 40) * s.u, s.H - s.R().Range(0, 60) * s.u),
                  12 * s.u, 3 * s.u);
  // Turf on the top, overhanging a little.
  QPainterPath turf;
  turf.moveTo(x0, top - 6 * s.u);
  turf.quadTo((x0 + edge) / 2, top - 18 * s.u, edge + dir * 4 * s.u, top + 4 * s.u);
  turf.lineTo(edge - dir * 2 * s.u, top + 14 * s.u);
  turf.quadTo((x0 + edge) / 2, top - 2 * s.u, x0, top + 8 * s.u);
  turf.closeSubpath();
  p.fillPath(turf, s.Lit(s.Grass()));
  return {edge, top};
}

void PaintLighthouse(Scene& s, const QString& text) {
  s.Sky();
  const double sea = s.horizon;
  s.Sea(sea, s.H);
  const bool left = s.R().Chance(0.5);
  const double top = s.H * 0.62;
  const QPointF edge = Headland(s, left, top, QColor(200, 190, 170));
  const double x = left ? edge.x() * 0.55 : s.W - (s.W - edge.x()) * 0.55;
  const double h = std::min(s.H * 0.4, 230 * s.u), w = 38 * s.u;
  QPainter& p = s.P();
  // The tower tapers; red bands on white, or plain white.
  QPainterPath tower;
  tower.moveTo(x - w / 2, top);
  tower.lineTo(x - w * 0.32, top - h);
  tower.lineTo(x + w * 0.32, top - h);
  tower.lineTo(x + w / 2, top);
  tower.closeSubpath();
  QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
  g.setColorAt(0, s.Lit(QColor(250, 250, 248)));
  g.setColorAt(1, s.Lit(QColor(200, 200, 205)));
  p.fillPath(tower, g);
  if (!Has(text, {"white"}) && s.R().Chance(0.6)) {
    p.save();
    p.setClipPath(tower);
    for (int i = 0; i < 3; ++i)
      p.fillRect(QRectF(x - w, top - h * (0.25 + i * 0.28), w * 2, h * 0.12),
                 s.Lit(QColor(196, 40, 40)));
    p.restore();
  }
  // Gallery, lantern and light.
  p.fillRect(QRectF(x - w * 0.45, top - h - 4 * s.u, w * 0.9, 5 * s.u), s.Lit(QColor(40, 40, 44)));
  p.fillRect(QRectF(x - w * 0.25, top - h - 22 * s.u, w * 0.5, 18 * s.u),
             s.Dark() ? QColor(255, 236, 150) : s.Lit(QColor(220, 230, 240)));
  QPainterPath cap;
  cap.moveTo(x - w * 0.3, top - h - 22 * s.u);
  cap.lineTo(x, top - h - 34 * s.u);
  cap.lineTo(x + w * 0.3, top - h - 22 * s.u);
  p.fillPath(cap, s.Lit(QColor(40, 40, 44)));
  if (s.Dark()) {
    QRadialGradient beam(QPointF(x, top - h - 13 * s.u), 160 * s.u);
    beam.setColorAt(0, QColor(255, 240, 180, 180));
    beam.setColorAt(1, QColor(255, 240, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawEllipse(QPointF(x, top - h - 13 * s.u), 160 * s.u, 40 * s.u);
  }
  // A keeper's cottage.
  s.House(x + (left ? -1 : 1) * w * 1.2 - (left ? 50 : 0) * s.u, top + 6 * s.u, 50 * s.u, 26 * s.u,
          QColor(240, 240, 236), QColor(80, 80, 90));
}

void PaintCastle(Scene& s, const QString& text, bool ruined) {
  s.Sky();
  s.Hills(s.horizon - 30 * s.u, s.horizon + 20 * s.u, 25 * s.u, QColor(110, 140, 100), 0.6,
          s.R().Next());
  s.Land(s.horizon, s.H);
  QPainter& p = s.P();
  const QColor stone = s.Stone();
  const double ground = s.H * (s.W < s.H ? 0.7 : 0.74);
  const double cx = s.W * s.R().Range(0.4, 0.6);
  const double span = std::min(s.W * 0.8, 560 * s.u);
  // A grassy mound under the castle.
  QPainterPath mound;
  mound.moveTo(cx - span * 0.75, ground + 30 * s.u);
  mound.quadTo(cx, ground - 30 * s.u, cx + span * 0.75, ground + 30 * s.u);
  mound.closeSubpath();
  p.fillPath(mound, s.Lit(s.Grass(), 0.9));
  // Curtain wall with towers at the ends, the keep behind, the gatehouse in front.
  const double wallH = 70 * s.u, towerH = 120 * s.u;
  s.Wall(QRectF(cx - span / 2, ground - wallH, span, wallH), stone, 0, 0, 0.95);
  s.Battlements(cx - span / 2, cx + span / 2, ground - wallH, 7 * s.u, stone);
  s.TowerAt(cx, ground - wallH + 20 * s.u, 110 * s.u, 130 * s.u, Scale(stone, 1.03), false, 0);
  s.TowerAt(cx - span / 2, ground, 48 * s.u, towerH, stone, true,
            ruined ? 0 : (s.R().Chance(0.4) ? 2 : 0));
  s.TowerAt(cx + span / 2, ground, 48 * s.u, towerH, stone, true,
            ruined ? 0 : (s.R().Chance(0.4) ? 2 : 0));
  if (Has(text, {"gatehouse", "gate"}) || s.R().Chance(0.5)) {
    s.TowerAt(cx - 34 * s.u, ground, 40 * s.u, 96 * s.u, stone, true, 0);
    s.TowerAt(cx + 34 * s.u, ground, 40 * s.u, 96 * s.u, stone, true, 0);
    QPainterPath arch;
    arch.moveTo(cx - 14 * s.u, ground);
    arch.lineTo(cx - 14 * s.u, ground - 30 * s.u);
    arch.quadTo(cx, ground - 48 * s.u, cx + 14 * s.u, ground - 30 * s.u);
    arch.lineTo(cx + 14 * s.u, ground);
    p.fillPath(arch, s.Lit(QColor(40, 36, 34)));
  }
  if (ruined) {
    // Broken tops: bites out of the wall against the sky.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      const double x = cx - span / 2 + s.R().Range(0, span);
      QPainterPath bite;
      bite.moveTo(x, ground - wallH - 8 * s.u);
      bite.lineTo(x + 30 * s.u, ground - wallH - 8 * s.u);
      bite.lineTo(x + 15 * s.u, ground - wallH + 24 * s.u);
      p.fillPath(bite, s.Lit(s.Grass(), 0.95));
    }
  } else if (s.R().Chance(0.7)) {
    // A flag on the keep.
    const double fx = cx + 30 * s.u, fy = ground - wallH + 20 * s.u - 130 * s.u;
    p.setPen(QPen(s.Lit(QColor(60, 50, 40)), 1.5 * s.u));
    p.drawLine(QPointF(fx, fy), QPointF(fx, fy - 40 * s.u));
    p.fillRect(QRectF(fx, fy - 40 * s.u, 26 * s.u, 16 * s.u), s.Lit(QColor(200, 40, 40)));
  }
  if (Has(text, {"tournament", "joust", "knights"})) s.People(ground + 10 * s.u, s.H, 40);
  s.Foreground(s.H * 0.9);
}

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
  QLinearGradient g(0, ground - h, 0, ground);
  g.setColorAt(0, s.Lit(stone, 1.05));
  g.setColorAt(1, s.Lit(stone, 0.8));
  p.fillPath(wall, g);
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
  s.TreeRow(ground - 4 * s.u, 0, cx - len / 2 - 60 * s.u, 40 * s.u, 0.15);
  s.Foreground(ground);
}

void PaintChurch(Scene& s, const QString& text, bool cathedral) {
  s.Sky();
  s.Hills(s.horizon - 20 * s.u, s.horizon + 20 * s.u, 20 * s.u, QColor(110, 140, 100), 0.6,
          s.R().Next());
  s.Land(s.horizon, s.H);
  QPainter& p = s.P();
  const QColor stone =
      cathedral ? QColor(214, 204, 180)
                : (Has(text, {"flint", "round tower"}) ? QColor(150, 150, 146) : s.Stone());
  const double ground = s.H * 0.76, cx = s.W * s.R().Range(0.4, 0.6);
  const double len = (cathedral ? 520 : 300) * s.u, h = (cathedral ? 120 : 70) * s.u;
  // Nave and roof.
  s.Wall(QRectF(cx - len / 2, ground - h, len, h), stone, 0, 0, 0.95);
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(50, 54, 70)));
  const int bays = cathedral ? 9 : 4;
  for (int i = 0; i < bays; ++i) {
    const double x = cx - len / 2 + len * (i + 0.35) / bays, w = len * 0.3 / bays;
    QPainterPath window;
    window.moveTo(x, ground - h * 0.2);
    window.lineTo(x, ground - h * 0.65);
    window.quadTo(x + w / 2, ground - h * 0.85, x + w, ground - h * 0.65);
    window.lineTo(x + w, ground - h * 0.2);
    p.fillPath(window, s.Dark() ? QColor(255, 200, 120) : s.Lit(QColor(60, 70, 90)));
  }
  s.GableRoof(cx - len / 2, cx + len / 2, ground - h, h * 0.5,
              cathedral ? QColor(96, 110, 100) : s.RoofColour());
  if (cathedral) {
    if (Has(text, {"dome"})) {
      // A great dome on a drum.
      const double dw = 150 * s.u;
      s.Wall(QRectF(cx - dw / 2, ground - h * 2.1, dw, h * 0.9), stone, 8, 1);
      QPainterPath dome;
      dome.moveTo(cx - dw / 2, ground - h * 2.1);
      dome.cubicTo(cx - dw / 2, ground - h * 3.2, cx + dw / 2, ground - h * 3.2, cx + dw / 2,
                   ground - h * 2.1);
      QLinearGradient dg(cx - dw / 2, 0, cx + dw / 2, 0);
      dg.setColorAt(0, s.Lit(QColor(150, 170, 176)));
      dg.setColorAt(1, s.Lit(QColor(80, 100, 110)));
      p.fillPath(dome, dg);
      s.TowerAt(cx, ground - h * 2.92, 16 * s.u, 30 * s.u, stone, true, 2);
    } else {
      s.TowerAt(cx + s.R().Range(-40, 40) * s.u, ground - h, 90 * s.u, h * 1.6, stone, false,
                Has(text, {"spire"}) ? 1 : 0);
      s.TowerAt(cx - len / 2 + 30 * s.u, ground, 60 * s.u, h * 1.7, stone, false, 0);
      s.TowerAt(cx - len / 2 + 100 * s.u, ground, 60 * s.u, h * 1.7, stone, false, 0);
    }
  } else {
    const bool round = Has(text, {"round tower"});
    const bool spire = !round && (Has(text, {"spire"}) || s.R().Chance(0.4));
    s.TowerAt(cx - len / 2 - 10 * s.u, ground, round ? 50 * s.u : 60 * s.u, h * 1.9, stone, round,
              spire ? 1 : (round ? 2 : 0));
    // Churchyard: a low wall, yews and stones.
    p.fillRect(QRectF(0, ground - 10 * s.u, s.W, 10 * s.u), s.Lit(Scale(stone, 0.9)));
    for (int i = 0; i < 3; ++i)
      s.Tree(cx + len / 2 + (30 + i * 50) * s.u, ground, 34 * s.u, true, 0);
    p.setBrush(s.Lit(QColor(170, 170, 165)));
    for (int i = 0; i < 10; ++i)
      p.drawRoundedRect(
          QRectF(s.R().Range(0, s.W), ground + s.R().Range(10, 40) * s.u, 8 * s.u, 14 * s.u),
          3 * s.u, 3 * s.u);
  }
  s.TreeRow(ground - 2 * s.u, cx + len / 2 + 160 * s.u, s.W + 30, 36 * s.u, 0.1);
  s.Foreground(ground + 20 * s.u);
}

void PaintHarbour(Scene& s, const QString& text) {
  s.Sky();
  // The far shore with its houses climbing the slope.
  const double shore = s.horizon + 10 * s.u;
  s.Hills(s.horizon - 70 * s.u, shore + 40 * s.u, 40 * s.u, QColor(120, 150, 100), 0.2,
          s.R().Next());
  QPainter& p = s.P();
  for (int row = 0; row < 4; ++row) {
    double x = -s.R().Range(0, 30) * s.u;
    const double base = shore - row * 26 * s.u + 30 * s.u;
    while (x < s.W) {
      const double w = s.R().Range(34, 60) * s.u;
      s.House(x, base, w, s.R().Range(26, 40) * s.u, s.Wallpaper(), s.RoofColour());
      x += w + s.R().Range(2, 24) * s.u;
    }
  }
  // Quay wall and water.
  const double quay = shore + 40 * s.u;
  p.fillRect(QRectF(0, quay - 14 * s.u, s.W, 16 * s.u), s.Lit(QColor(150, 140, 128)));
  s.Sea(quay + 2, s.H);
  const int boats = Has(text, {"lifeboat"}) ? 2 : 7;
  for (int i = 0; i < boats; ++i) {
    static const QColor kHulls[] = {QColor(40, 70, 140), QColor(200, 60, 40), QColor(240, 240, 240),
                                    QColor(30, 110, 90), QColor(230, 180, 40)};
    const double y = quay + s.R().Range(20, s.H - quay - 20);
    const double size = (16 + 30 * (y - quay) / (s.H - quay)) * s.u;
    s.Boat(s.R().Range(0.05, 0.95) * s.W, y, size,
           Has(text, {"lifeboat"}) ? QColor(30, 70, 150) : kHulls[s.R().Int(0, 4)],
           s.R().Chance(0.3));
  }
  if (s.Dark()) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
      QRadialGradient lamp(QPointF(s.R().Range(0, s.W), quay - 20 * s.u), 26 * s.u);
      lamp.setColorAt(0, QColor(255, 220, 140, 200));
      lamp.setColorAt(1, QColor(255, 220, 140, 0));
      p.setBrush(lamp);
      p.drawEllipse(lamp.center(), 26 * s.u, 26 * s.u);
    }
  }
}

void PaintBeach(Scene& s, const QString& text) {
  s.Sky();
  s.Sea(s.horizon, s.H * 0.7);
  QPainter& p = s.P();
  const double sand = s.H * 0.68;
  // A headland on one side far away.
  QPainterPath head;
  const bool left = s.R().Chance(0.5);
  head.moveTo(left ? 0 : s.W, s.horizon - 40 * s.u);
  head.quadTo(left ? s.W * 0.2 : s.W * 0.8, s.horizon - 30 * s.u, left ? s.W * 0.32 : s.W * 0.68,
              s.horizon + 2);
  head.lineTo(left ? 0 : s.W, s.horizon + 2);
  p.fillPath(head, s.Far(QColor(120, 140, 100), 0.45));
  // Surf lines.
  p.setPen(QPen(QColor(255, 255, 255, 200), 2 * s.u));
  for (int i = 0; i < 4; ++i) {
    const double y = sand - 6 * s.u - i * 18 * s.u;
    QPainterPath wave(QPointF(0, y));
    for (double x = 0; x <= s.W + 30 * s.u; x += 30 * s.u)
      wave.lineTo(x, y + std::sin(x / (40 * s.u) + i) * 3 * s.u);
    p.drawPath(wave);
  }
  QLinearGradient g(0, sand, 0, s.H);
  g.setColorAt(0, s.Lit(QColor(226, 206, 160)));
  g.setColorAt(1, s.Lit(QColor(236, 218, 176)));
  QPainterPath beach(QPointF(0, sand));
  for (double x = 0; x <= s.W + 20 * s.u; x += 20 * s.u)
    beach.lineTo(x, sand + std::sin(x / (90 * s.u)) * 4 * s.u);
  beach.lineTo(s.W + 20 * s.u, s.H);
  beach.lineTo(0, s.H);
  p.fillPath(beach, g);
  if (Has(text, {"huts"})) {
    static const QColor kHuts[] = {QColor(220, 60, 60), QColor(60, 120, 200), QColor(250, 210, 60),
                                   QColor(90, 180, 110), QColor(240, 240, 240)};
    for (int i = 0; i < 8; ++i) {
      const double x = s.W * 0.05 + i * s.W * 0.11;
      s.House(x, s.H * 0.86, s.W * 0.08, 40 * s.u, kHuts[i % 5], QColor(240, 240, 240));
    }
  } else if (Has(text, {"dunes", "marram"})) {
    QPainterPath dunes(QPointF(0, s.H));
    for (double x = 0; x <= s.W + 10 * s.u; x += 10 * s.u)
      dunes.lineTo(x, s.H * 0.8 - std::abs(std::sin(x / (150 * s.u))) * 40 * s.u);
    dunes.lineTo(s.W + 10 * s.u, s.H);
    p.fillPath(dunes, s.Lit(QColor(220, 200, 150)));
    p.setPen(QPen(s.Lit(QColor(130, 150, 80)), 1.2 * s.u));
    for (int i = 0; i < 200; ++i) {
      const double x = s.R().Range(0, s.W), y = s.R().Range(s.H * 0.78, s.H);
      p.drawLine(QPointF(x, y), QPointF(x + s.R().Range(-6, 6) * s.u, y - 16 * s.u));
    }
  } else {
    s.People(sand + 10 * s.u, s.H, Has(text, {"family", "surf", "beach"}) ? 26 : 8);
  }
}

void PaintCliffs(Scene& s, const QString& text) {
  s.Sky();
  s.Sea(s.horizon, s.H);
  QPainter& p = s.P();
  const bool chalk = Has(text, {"white", "chalk"});
  const bool red = Has(text, {"red", "sandstone"});
  const QColor rock = chalk ? QColor(238, 236, 226)
                      : red ? QColor(186, 110, 84)
                            : QColor(170, 150, 130);
  const bool left = s.R().Chance(0.5);
  Headland(s, left, s.H * 0.45, rock);
  // Stacks standing in the sea.
  const int stacks = Has(text, {"stack", "skerr"}) ? 3 : s.R().Int(0, 2);
  for (int i = 0; i < stacks; ++i) {
    const double x = left ? s.W * (0.7 + i * 0.09) : s.W * (0.3 - i * 0.09), w = (30 - i * 6) * s.u;
    const double h = (120 - i * 25) * s.u, base = s.H * 0.8 - i * 20 * s.u;
    QPainterPath stack;
    stack.moveTo(x - w, base);
    stack.lineTo(x - w * 0.7, base - h);
    stack.lineTo(x + w * 0.6, base - h * 0.96);
    stack.lineTo(x + w, base);
    stack.closeSubpath();
    p.fillPath(stack, s.Lit(rock, 0.85));
  }
  if (Has(text, {"seal"})) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
      p.setBrush(s.Lit(QColor(100, 100, 104)));
      p.drawEllipse(
          QPointF(s.W * (left ? 0.7 : 0.25) + i * 22 * s.u, s.H * 0.86 + (i % 2) * 8 * s.u),
          14 * s.u, 6 * s.u);
    }
  }
  if (Has(text, {"wreck"})) {
    p.fillRect(QRectF(s.W * 0.6, s.H * 0.85, 60 * s.u, 14 * s.u), s.Lit(QColor(120, 70, 50)));
  }
  // Gulls.
  p.setPen(QPen(s.Lit(QColor(60, 60, 60)), 1.4 * s.u));
  for (int i = 0; i < 6; ++i) {
    const QPointF c(s.R().Range(0.1, 0.9) * s.W, s.R().Range(0.1, 0.5) * s.horizon);
    p.drawLine(c, c + QPointF(-7 * s.u, -4 * s.u));
    p.drawLine(c, c + QPointF(7 * s.u, -4 * s.u));
  }
}

void PaintTown(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  p.fillRect(QRectF(0, s.horizon, s.W, s.H - s.horizon), s.Lit(QColor(176, 168, 156)));
  const double street = s.H * 0.78;
  const bool timbered = Has(text, {"timber", "half-timbered", "medieval", "tudor"});
  // Rows of houses on both sides of a street running away from us, and across its end.
  const double vanishX = s.W * s.R().Range(0.4, 0.6);
  for (double x = -20 * s.u; x < s.W; x += 0) {
    const double w = s.R().Range(46, 76) * s.u;
    const double h = s.R().Range(60, 100) * s.u;
    s.House(x, s.horizon + 30 * s.u, w, h * 0.7, timbered ? QColor(238, 230, 210) : s.Wallpaper(),
            s.RoofColour());
    x += w;
  }
  QPainterPath road;
  road.moveTo(vanishX - 20 * s.u, s.horizon + 30 * s.u);
  road.lineTo(vanishX + 20 * s.u, s.horizon + 30 * s.u);
  road.lineTo(s.W * 0.95, s.H);
  road.lineTo(s.W * 0.05, s.H);
  road.closeSubpath();
  p.fillPath(road, s.Lit(QColor(150, 144, 136)));
  // Cobbles.
  p.setPen(QPen(s.Lit(QColor(120, 114, 108)), 1 * s.u));
  for (int i = 0; i < 14; ++i) {
    const double t = i / 14.0, y = s.horizon + 30 * s.u + (s.H - s.horizon - 30 * s.u) * t * t;
    const double half = 20 * s.u + (s.W * 0.45 - 20 * s.u) * t * t;
    p.drawLine(QPointF(vanishX - half, y), QPointF(vanishX + half, y));
  }
  // The near house fronts on each side, drawn in perspective.
  for (int side = -1; side <= 1; side += 2) {
    double depth = 0.15;
    while (depth < 1.0) {
      const double next = depth + s.R().Range(0.12, 0.22);
      const double xNear = vanishX + side * (20 * s.u + (s.W * 0.5) * depth * depth * 1.6);
      const double xFar = vanishX + side * (20 * s.u + (s.W * 0.5) * next * next * 1.6);
      const double topNear = s.horizon + 30 * s.u - (50 + 170 * depth * depth) * s.u;
      const double topFar = s.horizon + 30 * s.u - (50 + 170 * next * next) * s.u;
      const double baseNear = s.horizon + 30 * s.u + (s.H - s.horizon) * depth * depth;
      const double baseFar = s.horizon + 30 * s.u + (s.H - s.horizon) * next * next;
      QPainterPath front;
      front.moveTo(xNear, topNear);
      front.lineTo(xFar, topFar);
      front.lineTo(xFar, baseFar);
      front.lineTo(xNear, baseNear);
      front.closeSubpath();
      const QColor wall = timbered ? QColor(240, 232, 214) : s.Wallpaper();
      p.fillPath(front, s.Lit(wall, side < 0 ? 1.0 : 0.85));
      if (timbered) {
        p.setPen(QPen(s.Lit(QColor(50, 40, 34)), 3 * s.u * depth + 1));
        p.drawPath(front);
        p.drawLine(QPointF(xNear, (topNear + baseNear) / 2), QPointF(xFar, (topFar + baseFar) / 2));
      }
      // Windows and a shop front.
      p.setPen(Qt::NoPen);
      for (double t = 0.2; t < 0.9; t += 0.3) {
        const double wx = xNear + (xFar - xNear) * t;
        const double wy = topNear + (topFar - topNear) * t;
        const double wh = (baseNear - topNear) * 0.14;
        p.setBrush(s.Dark() ? QColor(255, 210, 120) : s.Lit(QColor(60, 70, 86)));
        p.drawRect(QRectF(wx, wy + wh * 1.2, std::abs(xFar - xNear) * 0.14 * side, wh));
      }
      depth = next;
    }
  }
  if (Has(text, {"market", "stalls", "auction", "cheese"})) {
    static const QColor kAwnings[] = {QColor(200, 40, 40), QColor(40, 110, 170),
                                      QColor(60, 140, 70), QColor(230, 170, 40)};
    for (int i = 0; i < 6; ++i) {
      const double x = s.R().Range(0.1, 0.8) * s.W, y = street - s.R().Range(0, 40) * s.u,
                   w = 60 * s.u;
      p.fillRect(QRectF(x, y - 30 * s.u, w, 30 * s.u), s.Lit(QColor(150, 110, 80)));
      const QColor awning = kAwnings[s.R().Int(0, 3)];
      for (int k = 0; k < 6; ++k)
        p.fillRect(QRectF(x + k * w / 6, y - 44 * s.u, w / 6, 14 * s.u),
                   s.Lit(k % 2 ? awning : QColor(245, 245, 240)));
    }
  }
  s.People(street - 20 * s.u, s.H, 30);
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
  s.Wall(QRectF(cx - span / 2, ground - h, span, h), stone, bays, storeys);
  if (s.R().Chance(0.6)) {
    // Wings a little higher at both ends.
    for (int side = -1; side <= 1; side += 2) {
      const double x = side < 0 ? cx - span / 2 : cx + span / 2 - span * 0.17;
      s.Wall(QRectF(x, ground - h * 1.15, span * 0.17, h * 1.15), Scale(stone, 0.95), 3, storeys);
    }
  }
  // The roof line: a balustrade, or a slate roof.
  if (s.R().Chance(0.5)) {
    p.fillRect(QRectF(cx - span / 2, ground - h - 6 * s.u, span, 6 * s.u), s.Lit(stone, 1.06));
  } else {
    QPainterPath roof;
    roof.moveTo(cx - span / 2, ground - h);
    roof.lineTo(cx - span / 2 + 30 * s.u, ground - h - 34 * s.u);
    roof.lineTo(cx + span / 2 - 30 * s.u, ground - h - 34 * s.u);
    roof.lineTo(cx + span / 2, ground - h);
    p.fillPath(roof, s.Lit(QColor(96, 100, 112)));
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
    // A paved square with lamps and people.
    QLinearGradient paving(0, ground, 0, s.H);
    paving.setColorAt(0, s.Lit(QColor(176, 170, 160)));
    paving.setColorAt(1, s.Lit(QColor(150, 144, 136)));
    p.fillRect(QRectF(0, ground, s.W, s.H - ground), paving);
    p.setPen(QPen(s.Lit(QColor(130, 124, 116)), 1 * s.u));
    for (int i = 1; i < 8; ++i)
      p.drawLine(QPointF(0, ground + (s.H - ground) * i * i / 64.0),
                 QPointF(s.W, ground + (s.H - ground) * i * i / 64.0));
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

void PaintGarden(Scene& s, const QString& text, bool maze) {
  s.Sky();
  s.TreeRow(s.horizon + 6 * s.u, -20, s.W + 20, 40 * s.u, 0.35);
  s.Land(s.horizon + 6 * s.u, s.H, false);
  QPainter& p = s.P();
  if (maze) {
    // Hedge rings seen from a low height, in perspective, with a small temple at the centre.
    const QPointF centre(s.W / 2, s.H * 0.66);
    for (int ring = 5; ring >= 1; --ring) {
      const double rx = ring * 62 * s.u, ry = ring * 22 * s.u;
      p.setPen(QPen(s.Lit(QColor(40, 86, 44)), 9 * s.u));
      p.setBrush(Qt::NoBrush);
      const int gap = s.R().Int(0, 330);
      p.drawArc(QRectF(centre.x() - rx, centre.y() - ry, rx * 2, ry * 2), gap * 16, 330 * 16);
    }
    s.Portico(centre.x(), centre.y() + 4 * s.u, 40 * s.u, 30 * s.u, QColor(236, 230, 214));
    return;
  }
  if (Has(text, {"pagoda"}))
    s.TowerAt(s.W * 0.6, s.H * 0.7, 50 * s.u, 220 * s.u, QColor(200, 80, 60), false, 2);
  if (Has(text, {"palm house", "glasshouse", "orangery", "botanic"})) {
    QPainterPath glass;
    const double gx = s.W * 0.5, gy = s.H * 0.66, gw = 240 * s.u;
    glass.moveTo(gx - gw / 2, gy);
    glass.cubicTo(gx - gw / 2, gy - 130 * s.u, gx + gw / 2, gy - 130 * s.u, gx + gw / 2, gy);
    glass.closeSubpath();
    p.fillPath(glass, s.Lit(QColor(200, 226, 230, 230)));
    p.setPen(QPen(s.Lit(QColor(250, 250, 250)), 1.5 * s.u));
    for (int i = 1; i < 10; ++i)
      p.drawLine(QPointF(gx - gw / 2 + gw * i / 10.0, gy),
                 QPointF(gx - gw / 2 + gw * i / 10.0, gy - 96 * s.u + std::abs(i - 5) * 12 * s.u));
  }
  // Flower beds and clipped hedges in rows.
  for (int row = 0; row < 5; ++row) {
    const double y = s.H * 0.7 + row * s.H * 0.06;
    const double scale = 0.6 + row * 0.2;
    for (double x = s.R().Range(0, 40) * s.u; x < s.W; x += 120 * s.u * scale) {
      p.setPen(Qt::NoPen);
      p.setBrush(s.Lit(QColor(50, 100, 50)));
      p.drawRoundedRect(QRectF(x, y, 90 * s.u * scale, 14 * s.u * scale), 4, 4);
      static const QColor kFlowers[] = {QColor(230, 60, 80), QColor(250, 200, 50),
                                        QColor(170, 90, 200), QColor(250, 250, 250)};
      const QColor f =
          s.season == Season::Winter ? QColor(120, 100, 90) : kFlowers[s.R().Int(0, 3)];
      for (int k = 0; k < 12; ++k) {
        p.setBrush(s.Lit(f, s.R().Range(0.85, 1.1)));
        p.drawEllipse(QPointF(x + s.R().Range(0, 90) * s.u * scale, y - 4 * s.u * scale),
                      4 * s.u * scale, 3 * s.u * scale);
      }
    }
  }
  if (Has(text, {"deer", "park"})) {
    for (int i = 0; i < 5; ++i)
      s.Tree(s.R().Range(0, s.W), s.H * s.R().Range(0.62, 0.7), 50 * s.u, false, 0.1);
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
    QImage reflection = QImage();
    (void)reflection;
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
    p.setPen(QPen(s.Lit(QColor(70, 70, 76)), 2.5 * s.u));
    p.drawLine(QPointF(x - 30 * s.u, ground), QPointF(x, ground - 230 * s.u));
    p.drawLine(QPointF(x + 30 * s.u, ground), QPointF(x, ground - 230 * s.u));
    for (int i = 0; i < 18; ++i) {
      const double a = i * std::numbers::pi / 9;
      p.drawLine(QPointF(x, ground - 230 * s.u),
                 QPointF(x, ground - 230 * s.u) + QPointF(std::cos(a), std::sin(a)) * 44 * s.u);
    }
    return;
  }
  // A tower mill with white sails.
  QPainterPath tower;
  tower.moveTo(x - 44 * s.u, ground);
  tower.lineTo(x - 28 * s.u, ground - 200 * s.u);
  tower.lineTo(x + 28 * s.u, ground - 200 * s.u);
  tower.lineTo(x + 44 * s.u, ground);
  tower.closeSubpath();
  p.fillPath(tower, s.Lit(QColor(236, 232, 224)));
  p.fillRect(QRectF(x - 30 * s.u, ground - 216 * s.u, 60 * s.u, 18 * s.u),
             s.Lit(QColor(60, 60, 70)));
  const QPointF hub(x, ground - 206 * s.u);
  const double turn = s.R().Range(0, std::numbers::pi / 2);
  for (int i = 0; i < 4; ++i) {
    const double a = turn + i * std::numbers::pi / 2;
    const QPointF d(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a));
    QPainterPath sail;
    sail.moveTo(hub + d * 14 * s.u);
    sail.lineTo(hub + d * 160 * s.u);
    sail.lineTo(hub + d * 160 * s.u + n * 26 * s.u);
    sail.lineTo(hub + d * 24 * s.u + n * 26 * s.u);
    sail.closeSubpath();
    p.fillPath(sail, s.Lit(QColor(250, 250, 246)));
    p.setPen(QPen(s.Lit(QColor(90, 80, 70)), 2 * s.u));
    p.drawLine(hub, hub + d * 165 * s.u);
  }
}

void PaintBridge(Scene& s, const QString& text) {
  s.Sky();
  const bool modern = Has(text, {"bascule", "tower bridge", "walkway"});
  const bool city = modern || Has(text, {"london"});
  s.Hills(s.horizon - 30 * s.u, s.horizon + 10 * s.u, 20 * s.u,
          city ? QColor(150, 140, 140) : QColor(110, 140, 100), 0.45, s.R().Next());
  QPainter& p = s.P();
  const double water = s.horizon + 40 * s.u;
  if (!city) s.TreeRow(water, -10, s.W + 10, 34 * s.u, 0.25);
  QLinearGradient river(0, water, 0, s.H);
  river.setColorAt(0, s.Far(QColor(96, 130, 146), 0.3));
  river.setColorAt(1, s.Lit(QColor(60, 96, 110)));
  p.fillRect(QRectF(0, water, s.W, s.H - water), river);
  const double deck = water - 30 * s.u, left = -20 * s.u, right = s.W + 20 * s.u;
  const QColor stone = modern ? QColor(120, 140, 150) : s.Stone();
  if (modern) {
    // Two Gothic towers joined by high walkways, the deck below.
    for (int t = 0; t < 2; ++t)
      s.TowerAt(s.W * (0.32 + t * 0.36), water + 10 * s.u, 70 * s.u, 240 * s.u,
                QColor(200, 190, 176), false, 2);
    p.fillRect(QRectF(s.W * 0.32, water - 200 * s.u, s.W * 0.36, 14 * s.u),
               s.Lit(QColor(90, 130, 170)));
    p.fillRect(QRectF(left, deck, right - left, 16 * s.u), s.Lit(QColor(90, 130, 170)));
  } else {
    QPainterPath bridge;
    bridge.addRect(QRectF(left, deck, right - left, 50 * s.u));
    const int arches = Has(text, {"nine"}) ? 9 : s.R().Int(4, 7);
    const double span = (right - left) / arches;
    for (int i = 0; i < arches; ++i) {
      QPainterPath arch;
      const double x = left + span * (i + 0.12), w = span * 0.76;
      arch.moveTo(x, water + 20 * s.u);
      arch.lineTo(x, deck + 26 * s.u);
      arch.quadTo(x + w / 2, deck + 4 * s.u, x + w, deck + 26 * s.u);
      arch.lineTo(x + w, water + 20 * s.u);
      arch.closeSubpath();
      bridge = bridge.subtracted(arch);
    }
    p.fillPath(bridge, s.Lit(stone));
    QColor shadow = s.Lit(stone, 0.5);
    shadow.setAlphaF(0.3f);
    p.fillRect(QRectF(left, water + 20 * s.u, right - left, 30 * s.u), shadow);
  }
  if (Has(text, {"toll"}))
    s.House(s.W * 0.08, deck, 50 * s.u, 36 * s.u, QColor(230, 220, 200), QColor(90, 80, 80));
  if (Has(text, {"ferry", "chain"}))
    s.Boat(s.W * 0.5, s.H * 0.8, 60 * s.u, QColor(60, 60, 70), false);
  if (city && s.Dark()) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
      p.setBrush(QColor(255, 220, 150, 200));
      p.drawRect(QRectF(s.R().Range(0, s.W), s.R().Range(water + 10 * s.u, s.H), 2 * s.u,
                        s.R().Range(4, 30) * s.u));
    }
  }
}

void PaintRailway(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const bool shed = Has(text, {"terminus", "shed", "canopy", "station", "arched"});
  const double ground = s.H * 0.78;
  s.Land(s.horizon, s.H, false);
  if (shed) {
    // An arched train shed of iron and glass.
    const double cx = s.W / 2, w = s.W * 0.9, h = s.H * 0.5;
    QPainterPath arch;
    arch.moveTo(cx - w / 2, ground);
    arch.lineTo(cx - w / 2, ground - h * 0.55);
    arch.cubicTo(cx - w / 2, ground - h * 1.05, cx + w / 2, ground - h * 1.05, cx + w / 2,
                 ground - h * 0.55);
    arch.lineTo(cx + w / 2, ground);
    arch.closeSubpath();
    p.fillPath(arch, s.Lit(QColor(170, 180, 186)));
    p.setPen(QPen(s.Lit(QColor(70, 80, 90)), 3 * s.u));
    for (int i = 0; i <= 12; ++i) {
      const double x = cx - w / 2 + w * i / 12.0;
      p.drawLine(QPointF(x, ground),
                 QPointF(x, ground - h * (0.55 + 0.3 * std::sin(std::numbers::pi * i / 12.0))));
    }
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, ground, s.W, s.H - ground), s.Lit(QColor(130, 124, 118)));
  } else {
    s.Hills(s.horizon - 20 * s.u, s.horizon + 10 * s.u, 16 * s.u, QColor(110, 140, 100), 0.5,
            s.R().Next());
  }
  // Rails running towards us and a train on them.
  p.setPen(QPen(s.Lit(QColor(90, 86, 80)), 3 * s.u));
  p.drawLine(QPointF(s.W * 0.48, ground - 10 * s.u), QPointF(s.W * 0.2, s.H));
  p.drawLine(QPointF(s.W * 0.52, ground - 10 * s.u), QPointF(s.W * 0.6, s.H));
  const QColor engine = Has(text, {"cream", "brown"}) ? QColor(120, 70, 40) : QColor(30, 90, 50);
  const double tx = s.W * 0.25, ty = ground - 6 * s.u;
  p.fillRect(QRectF(tx, ty - 70 * s.u, 220 * s.u, 60 * s.u), s.Lit(engine));
  p.fillRect(QRectF(tx + 220 * s.u, ty - 60 * s.u, 160 * s.u, 50 * s.u),
             s.Lit(QColor(140, 40, 40)));
  p.fillRect(QRectF(tx + 30 * s.u, ty - 110 * s.u, 20 * s.u, 40 * s.u), s.Lit(QColor(30, 30, 30)));
  p.setBrush(s.Lit(QColor(30, 30, 30)));
  for (int i = 0; i < 6; ++i)
    p.drawEllipse(QPointF(tx + (20 + i * 60) * s.u, ty - 8 * s.u), 12 * s.u, 12 * s.u);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 10; ++i) {
    p.setBrush(QColor(240, 240, 240, 120));
    p.drawEllipse(QPointF(tx + 40 * s.u - i * 18 * s.u, ty - 120 * s.u - i * 8 * s.u),
                  (14 + i * 3) * s.u, (10 + i * 2) * s.u);
  }
  s.People(ground, s.H, shed ? 20 : 0);
}

void PaintMonument(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const bool city = Has(text, {"london", "city", "street", "road", "square"});
  if (city) {
    for (double x = -10 * s.u; x < s.W;) {
      const double w = s.R().Range(60, 120) * s.u;
      s.Wall(QRectF(x, s.horizon - s.R().Range(40, 140) * s.u, w, s.H), s.Wallpaper(),
             static_cast<int>(w / (20 * s.u)), 6);
      x += w;
    }
    p.fillRect(QRectF(0, s.H * 0.8, s.W, s.H * 0.2), s.Lit(QColor(150, 146, 140)));
  } else {
    s.Land(s.horizon, s.H);
  }
  const double x = s.W * s.R().Range(0.42, 0.58), ground = s.H * 0.86;
  const QColor stone = QColor(214, 206, 190);
  if (Has(text, {"column", "monument"})) {
    p.fillRect(QRectF(x - 30 * s.u, ground - 40 * s.u, 60 * s.u, 40 * s.u), s.Lit(stone, 0.95));
    QLinearGradient g(x - 16 * s.u, 0, x + 16 * s.u, 0);
    g.setColorAt(0, s.Lit(stone, 1.05));
    g.setColorAt(1, s.Lit(stone, 0.75));
    p.fillRect(QRectF(x - 16 * s.u, s.H * 0.12, 32 * s.u, ground - 40 * s.u - s.H * 0.12), g);
    p.setBrush(s.Lit(QColor(220, 170, 60)));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, s.H * 0.1), 14 * s.u, 20 * s.u);
  } else if (Has(text, {"signpost"})) {
    p.setPen(QPen(s.Lit(QColor(240, 240, 240)), 6 * s.u));
    p.drawLine(QPointF(x, ground), QPointF(x, ground - 200 * s.u));
    for (int i = 0; i < 4; ++i) {
      const double y = ground - 190 * s.u + i * 30 * s.u;
      p.fillRect(QRectF(i % 2 ? x : x - 120 * s.u, y, 120 * s.u, 18 * s.u),
                 s.Lit(QColor(250, 250, 250)));
    }
  } else {
    // A cenotaph or cross: a tall stepped block.
    for (int i = 0; i < 3; ++i)
      p.fillRect(QRectF(x - (60 - i * 12) * s.u, ground - (i + 1) * 14 * s.u, (120 - i * 24) * s.u,
                        14 * s.u),
                 s.Lit(stone, 0.9 + i * 0.03));
    p.fillRect(QRectF(x - 26 * s.u, s.H * 0.3, 52 * s.u, ground - 42 * s.u - s.H * 0.3),
               s.Lit(stone));
    if (Has(text, {"wreath", "remember", "memorial", "cenotaph"})) {
      p.setBrush(s.Lit(QColor(200, 30, 30)));
      p.drawEllipse(QPointF(x, ground - 80 * s.u), 14 * s.u, 14 * s.u);
    }
  }
  s.People(ground - 10 * s.u, s.H, city ? 18 : 4);
}

void PaintStones(Scene& s) {
  s.Sky();
  s.Hills(s.horizon - 30 * s.u, s.horizon + 20 * s.u, 24 * s.u, QColor(150, 120, 110), 0.5,
          s.R().Next());
  QPainter& p = s.P();
  const QColor heath = s.season == Season::Summer ? QColor(150, 110, 140) : QColor(150, 140, 100);
  QLinearGradient g(0, s.horizon, 0, s.H);
  g.setColorAt(0, s.Far(heath, 0.3));
  g.setColorAt(1, s.Lit(Scale(heath, 0.8)));
  p.fillRect(QRectF(0, s.horizon + 10 * s.u, s.W, s.H), g);
  // A ring of stones in perspective; the far ones smaller.
  const QPointF centre(s.W / 2, s.H * 0.72);
  std::vector<std::pair<double, QPointF>> stones;
  for (int i = 0; i < 19; ++i) {
    const double a = i * 2 * std::numbers::pi / 19 + s.R().Range(-0.05, 0.05);
    stones.emplace_back(std::sin(a),
                        centre + QPointF(std::cos(a) * s.W * 0.36, std::sin(a) * s.H * 0.09));
  }
  std::sort(stones.begin(), stones.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, at] : stones) {
    const double scale = 0.7 + 0.5 * (depth + 1) / 2;
    const double w = 22 * s.u * scale, h = s.R().Range(50, 90) * s.u * scale;
    QPainterPath stone;
    stone.moveTo(at.x() - w / 2, at.y());
    stone.lineTo(at.x() - w * 0.4, at.y() - h);
    stone.quadTo(at.x(), at.y() - h * 1.12, at.x() + w * 0.45, at.y() - h * 0.95);
    stone.lineTo(at.x() + w / 2, at.y());
    stone.closeSubpath();
    p.fillPath(stone, s.Lit(QColor(140, 138, 130), 0.8 + 0.25 * (depth + 1) / 2));
  }
}

void PaintBarrow(Scene& s, const QString& text) {
  s.Sky();
  s.Hills(s.horizon - 30 * s.u, s.horizon + 20 * s.u, 22 * s.u, QColor(120, 150, 100), 0.5,
          s.R().Next());
  s.Land(s.horizon, s.H);
  QPainter& p = s.P();
  const bool rings = Has(text, {"ramparts", "hill fort", "rings"});
  const QPointF centre(s.W * s.R().Range(0.4, 0.6), s.H * 0.7);
  if (rings) {
    for (int ring = 3; ring >= 1; --ring) {
      const double rx = s.W * 0.14 * ring, ry = s.H * 0.05 * ring;
      QPainterPath bank;
      bank.addEllipse(centre, rx, ry);
      QPainterPath inner;
      inner.addEllipse(centre, rx * 0.9, ry * 0.86);
      p.fillPath(bank.subtracted(inner), s.Lit(s.Grass(), 0.78));
      p.fillPath(inner, s.Lit(s.Grass(), 1.04));
    }
    return;
  }
  const int mounds = Has(text, {"seventeen", "cemetery", "mounds"}) ? 6 : 1;
  for (int i = 0; i < mounds; ++i) {
    const double scale = mounds == 1 ? 1.0 : s.R().Range(0.35, 0.6);
    const QPointF at =
        mounds == 1 ? centre : QPointF(s.R().Range(0.1, 0.9) * s.W, s.R().Range(0.64, 0.85) * s.H);
    const double w = (Has(text, {"long"}) ? 300 : 200) * s.u * scale, h = 70 * s.u * scale;
    QPainterPath mound;
    mound.moveTo(at.x() - w / 2, at.y());
    mound.cubicTo(at.x() - w * 0.3, at.y() - h * 1.3, at.x() + w * 0.3, at.y() - h * 1.3,
                  at.x() + w / 2, at.y());
    mound.closeSubpath();
    QLinearGradient g(at.x() - w / 2, 0, at.x() + w / 2, 0);
    g.setColorAt(0, s.Lit(s.Grass(), 1.1));
    g.setColorAt(1, s.Lit(s.Grass(), 0.8));
    p.fillPath(mound, g);
  }
}

void PaintDowns(Scene& s, const QString& text) {
  s.Sky();
  s.Hills(s.horizon - 60 * s.u, s.horizon + 30 * s.u, 40 * s.u, QColor(130, 160, 110), 0.5,
          s.R().Next());
  s.Hills(s.horizon - 10 * s.u, s.horizon + 80 * s.u, 60 * s.u, QColor(120, 160, 90), 0.25,
          s.R().Next());
  s.Land(s.horizon + 60 * s.u, s.H);
  QPainter& p = s.P();
  if (Has(text, {"white horse"})) {
    // A galloping chalk figure on the hillside.
    const QPointF o(s.W * 0.45, s.horizon + 10 * s.u);
    const double k = 1.6 * s.u;
    QPainterPath horse;
    horse.moveTo(o + QPointF(-60, 0) * k);
    horse.cubicTo(o + QPointF(-30, -14) * k, o + QPointF(30, -14) * k, o + QPointF(60, -6) * k);
    horse.lineTo(o + QPointF(80, -26) * k);
    horse.lineTo(o + QPointF(86, -20) * k);
    horse.lineTo(o + QPointF(66, 4) * k);
    horse.lineTo(o + QPointF(70, 26) * k);
    horse.lineTo(o + QPointF(62, 26) * k);
    horse.lineTo(o + QPointF(50, 6) * k);
    horse.lineTo(o + QPointF(-40, 8) * k);
    horse.lineTo(o + QPointF(-58, 26) * k);
    horse.lineTo(o + QPointF(-66, 24) * k);
    horse.lineTo(o + QPointF(-54, 4) * k);
    horse.closeSubpath();
    p.fillPath(horse, s.Lit(QColor(246, 246, 240)));
  }
  if (Has(text, {"bracken", "heather", "moor"})) {
    const QColor tint = s.season == Season::Autumn ? QColor(190, 110, 50) : QColor(150, 100, 140);
    QColor c = s.Lit(tint);
    c.setAlphaF(0.45f);
    p.fillRect(QRectF(0, s.horizon + 40 * s.u, s.W, s.H), c);
  }
  s.Foreground(s.H * 0.88);
}

void PaintLake(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const double shore = s.horizon + 20 * s.u;
  s.Hills(s.horizon - 60 * s.u, shore, 40 * s.u, QColor(80, 120, 70), 0.35, s.R().Next());
  s.TreeRow(shore, -10, s.W + 10, 40 * s.u, 0.2);
  // The water mirrors the sky and the shore.
  QImage above = s.P().device() ? QImage() : QImage();
  (void)above;
  QLinearGradient water(0, shore, 0, s.H);
  water.setColorAt(0, MixColour(s.skyLow, QColor(60, 90, 80), 0.3));
  water.setColorAt(1, MixColour(s.skyTop, QColor(30, 60, 70), 0.5));
  p.fillRect(QRectF(0, shore, s.W, s.H - shore), water);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1.5 * s.u));
  for (int i = 0; i < 40; ++i) {
    const double y = s.R().Range(shore + 5, s.H), x = s.R().Range(0, s.W);
    p.drawLine(QPointF(x, y), QPointF(x + s.R().Range(10, 50) * s.u, y));
  }
  if (Has(text, {"moat", "manor"})) {
    s.Wall(QRectF(s.W * 0.25, shore - 110 * s.u, s.W * 0.5, 110 * s.u), s.Stone(), 8, 2);
    s.Battlements(s.W * 0.25, s.W * 0.75, shore - 110 * s.u, 8 * s.u, s.Stone());
  } else if (Has(text, {"mill"})) {
    s.House(s.W * 0.3, shore + 4 * s.u, 160 * s.u, 90 * s.u, QColor(244, 244, 240),
            QColor(80, 80, 90));
  } else if (Has(text, {"boathouse"})) {
    s.House(s.W * 0.35, shore + 4 * s.u, 140 * s.u, 50 * s.u, QColor(150, 110, 80),
            QColor(200, 170, 100));
  }
  const int boats = Has(text, {"sailing", "dinghies", "race", "yacht"}) ? 6
                    : Has(text, {"swan"})                               ? 0
                                                                        : 2;
  for (int i = 0; i < boats; ++i)
    s.Boat(s.R().Range(0.1, 0.9) * s.W, s.R().Range(shore + 40 * s.u, s.H * 0.9), 18 * s.u,
           QColor(240, 240, 240), true);
  if (Has(text, {"swan", "lilies", "carp"})) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
      const QPointF at(s.R().Range(0.2, 0.8) * s.W, s.R().Range(shore + 40 * s.u, s.H * 0.9));
      p.setBrush(s.Lit(QColor(250, 250, 250)));
      p.drawEllipse(at, 14 * s.u, 7 * s.u);
      p.drawRect(QRectF(at.x() + 8 * s.u, at.y() - 16 * s.u, 3 * s.u, 14 * s.u));
    }
  }
}

void PaintRiver(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const double bank = s.horizon + 10 * s.u;
  s.Hills(s.horizon - 20 * s.u, bank, 14 * s.u, QColor(110, 140, 100), 0.5, s.R().Next());
  if (Has(text,
          {"salt", "marsh", "saltings", "decoy", "geese", "hide", "terns", "reed", "creek"})) {
    // Flat marsh cut by winding channels, reeds in front.
    p.fillRect(QRectF(0, bank, s.W, s.H - bank), s.Lit(QColor(150, 150, 100)));
    p.setPen(QPen(MixColour(s.skyLow, QColor(80, 110, 120), 0.3), 10 * s.u));
    QPainterPath channel(QPointF(0, bank + 30 * s.u));
    for (int i = 1; i <= 6; ++i)
      channel.quadTo(s.W * (i - 0.5) / 6, bank + s.R().Range(20, 120) * s.u, s.W * i / 6,
                     bank + s.R().Range(30, 80) * s.u);
    p.drawPath(channel);
    p.setPen(QPen(s.Lit(QColor(170, 150, 90)), 1.3 * s.u));
    for (int i = 0; i < 300; ++i) {
      const double x = s.R().Range(0, s.W), y = s.R().Range(s.H * 0.8, s.H);
      p.drawLine(QPointF(x, y),
                 QPointF(x + s.R().Range(-5, 5) * s.u, y - s.R().Range(10, 30) * s.u));
    }
    if (Has(text, {"geese", "birds", "terns", "waders", "fowl"})) {
      p.setPen(QPen(s.Lit(QColor(50, 50, 50)), 1.4 * s.u));
      for (int i = 0; i < 18; ++i) {
        const QPointF c(s.R().Range(0.1, 0.9) * s.W, s.R().Range(0.15, 0.6) * s.horizon);
        p.drawLine(c, c + QPointF(-6 * s.u, -3 * s.u));
        p.drawLine(c, c + QPointF(6 * s.u, -3 * s.u));
      }
    }
    if (Has(text, {"chimney", "salt pans"}))
      s.TowerAt(s.W * 0.7, bank + 10 * s.u, 16 * s.u, 90 * s.u, QColor(170, 90, 70), false, 0);
    return;
  }
  QLinearGradient water(0, bank, 0, s.H);
  water.setColorAt(0, s.Far(QColor(110, 150, 170), 0.3));
  water.setColorAt(1, s.Lit(QColor(70, 110, 130)));
  p.fillRect(QRectF(0, bank, s.W, s.H - bank), water);
  if (Has(text, {"embankment", "london", "city"})) {
    for (double x = 0; x < s.W;) {
      const double w = s.R().Range(50, 110) * s.u;
      s.Wall(QRectF(x, bank - s.R().Range(40, 130) * s.u, w, s.R().Range(40, 130) * s.u + 2),
             s.Wallpaper(), static_cast<int>(w / (16 * s.u)), 5);
      x += w;
    }
    p.fillRect(QRectF(0, bank, s.W, 14 * s.u), s.Lit(QColor(150, 150, 146)));
  }
  if (Has(text, {"ferry", "boats", "catamaran", "river buses", "dragon"})) {
    for (int i = 0; i < 3; ++i)
      s.Boat(s.R().Range(0.15, 0.85) * s.W, s.R().Range(bank + 60 * s.u, s.H * 0.9), 30 * s.u,
             QColor(230, 230, 230), false);
  }
  if (Has(text, {"fort"})) {
    s.Wall(QRectF(s.W * 0.55, bank - 60 * s.u, 200 * s.u, 60 * s.u), QColor(180, 170, 150), 4, 1);
    s.Battlements(s.W * 0.55, s.W * 0.55 + 200 * s.u, bank - 60 * s.u, 8 * s.u,
                  QColor(180, 170, 150));
  }
}

void PaintForest(Scene& s) {
  s.Sky();
  QPainter& p = s.P();
  s.Land(s.horizon, s.H, false);
  for (int layer = 0; layer < 4; ++layer) {
    const double ground = s.horizon + layer * 60 * s.u;
    s.TreeRow(ground, -30, s.W + 30, (40 + layer * 40) * s.u, 0.5 - layer * 0.15);
  }
  // A path winding into the trees, and sunlight falling through them.
  QPainterPath path;
  path.moveTo(s.W * 0.4, s.H);
  path.quadTo(s.W * 0.55, s.H * 0.8, s.W * 0.5, s.horizon + 40 * s.u);
  path.lineTo(s.W * 0.52, s.horizon + 40 * s.u);
  path.quadTo(s.W * 0.62, s.H * 0.8, s.W * 0.62, s.H);
  p.fillPath(path, s.Lit(QColor(170, 150, 110)));
  for (int i = 0; i < 6; ++i) {
    QColor ray(255, 250, 210, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(ray);
    QPainterPath beam;
    const double x = s.R().Range(0.1, 0.9) * s.W;
    beam.moveTo(x, 0);
    beam.lineTo(x + 30 * s.u, 0);
    beam.lineTo(x + 120 * s.u, s.H);
    beam.lineTo(x + 60 * s.u, s.H);
    p.drawPath(beam);
  }
}

void PaintSkyline(Scene& s, const QString& text, bool modern) {
  s.Sky();
  QPainter& p = s.P();
  const double water = s.H * 0.7;
  // Towers, a dome and spires against the sky, then the river.
  for (int row = 0; row < 2; ++row) {
    for (double x = -10 * s.u; x < s.W;) {
      const double w = s.R().Range(40, 90) * s.u;
      const double h = s.R().Range(40, 150) * s.u * (row == 0 ? 1.3 : 0.8);
      s.Wall(QRectF(x, water - h, w, h + 2), row == 0 ? QColor(170, 170, 176) : s.Wallpaper(),
             static_cast<int>(w / (12 * s.u)), static_cast<int>(h / (14 * s.u)),
             row == 0 ? 0.85 : 1.0);
      x += w + (row == 0 ? s.R().Range(0, 30) * s.u : 0);
    }
  }
  if (modern) {
    const double x = s.W * s.R().Range(0.45, 0.65);
    QPainterPath tower;
    tower.moveTo(x - 40 * s.u, water);
    tower.lineTo(x - 26 * s.u, s.H * 0.08);
    tower.lineTo(x, s.H * 0.02);
    tower.lineTo(x + 26 * s.u, s.H * 0.08);
    tower.lineTo(x + 40 * s.u, water);
    tower.closeSubpath();
    QLinearGradient g(x - 40 * s.u, 0, x + 40 * s.u, 0);
    g.setColorAt(0, s.Lit(QColor(150, 190, 220)));
    g.setColorAt(1, s.Lit(QColor(70, 100, 140)));
    p.fillPath(tower, g);
    if (Has(text, {"round", "television", "broadcast"})) {
      p.setBrush(s.Lit(QColor(220, 220, 226)));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(x, s.H * 0.2), 34 * s.u, 18 * s.u);
    }
  } else {
    const double x = s.W * s.R().Range(0.35, 0.65);
    QPainterPath dome;
    dome.moveTo(x - 60 * s.u, water - 150 * s.u);
    dome.cubicTo(x - 60 * s.u, water - 240 * s.u, x + 60 * s.u, water - 240 * s.u, x + 60 * s.u,
                 water - 150 * s.u);
    p.fillPath(dome, s.Lit(QColor(120, 140, 146)));
    p.fillRect(QRectF(x - 66 * s.u, water - 152 * s.u, 132 * s.u, 152 * s.u),
               s.Lit(QColor(210, 204, 190)));
  }
  QLinearGradient river(0, water, 0, s.H);
  river.setColorAt(0, s.Lit(QColor(90, 110, 130)));
  river.setColorAt(1, s.Lit(QColor(50, 70, 90)));
  p.fillRect(QRectF(0, water, s.W, s.H - water), river);
  if (s.Dark()) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 80; ++i) {
      p.setBrush(QColor(255, 214, 140, 180));
      p.drawRect(QRectF(s.R().Range(0, s.W), s.R().Range(water + 4, s.H), 2 * s.u,
                        s.R().Range(4, 24) * s.u));
    }
  }
}

void PaintTheatre(Scene& s, const QString& text) {
  s.time = Has(text, {"concrete", "citadel"}) ? s.time : Time::Dusk;
  s.Sky();
  QPainter& p = s.P();
  const double ground = s.H * 0.8;
  for (double x = -10 * s.u; x < s.W;) {
    const double w = s.R().Range(60, 110) * s.u;
    s.Wall(QRectF(x, s.horizon - s.R().Range(20, 80) * s.u, w, ground), s.Wallpaper(),
           static_cast<int>(w / (20 * s.u)), 5, 0.8);
    x += w;
  }
  const double cx = s.W / 2;
  s.Portico(cx, ground, std::min(s.W * 0.6, 420 * s.u), 190 * s.u, QColor(230, 220, 200));
  // Lit doors under the portico, posters, people arriving.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    QRadialGradient glow(QPointF(cx + (i - 1) * 70 * s.u, ground - 40 * s.u), 60 * s.u);
    glow.setColorAt(0, QColor(255, 220, 140, 220));
    glow.setColorAt(1, QColor(255, 220, 140, 0));
    p.setBrush(glow);
    p.drawRect(
        QRectF(cx + (i - 1) * 70 * s.u - 60 * s.u, ground - 100 * s.u, 120 * s.u, 100 * s.u));
  }
  p.fillRect(QRectF(0, ground, s.W, s.H - ground), s.Lit(QColor(120, 118, 116)));
  s.People(ground + 4 * s.u, s.H, 30);
}

void PaintSport(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  s.TreeRow(s.horizon + 4 * s.u, -10, s.W + 10, 36 * s.u, 0.3);
  QLinearGradient pitch(0, s.horizon, 0, s.H);
  pitch.setColorAt(0, s.Lit(QColor(110, 170, 80)));
  pitch.setColorAt(1, s.Lit(QColor(80, 140, 60)));
  p.fillRect(QRectF(0, s.horizon + 4 * s.u, s.W, s.H), pitch);
  // Mown stripes.
  for (int i = 0; i < 10; i += 2) {
    QColor stripe(255, 255, 255, 18);
    p.fillRect(QRectF(0, s.horizon + (s.H - s.horizon) * std::pow(i / 10.0, 1.5), s.W,
                      (s.H - s.horizon) * 0.06),
               stripe);
  }
  const double stand = s.horizon + 4 * s.u;
  if (Has(text, {"stadium", "grandstand", "stand"})) {
    QPainterPath roof;
    roof.moveTo(s.W * 0.05, stand - 90 * s.u);
    roof.lineTo(s.W * 0.95, stand - 90 * s.u);
    roof.lineTo(s.W * 0.9, stand);
    roof.lineTo(s.W * 0.1, stand);
    p.fillPath(roof, s.Lit(QColor(200, 40, 50)));
    s.People(stand - 80 * s.u, stand, 120);
  } else if (Has(text, {"cricket", "pavilion"})) {
    s.House(s.W * 0.6, stand + 10 * s.u, 160 * s.u, 50 * s.u, QColor(250, 250, 246),
            QColor(90, 110, 90));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 11; ++i) {
      p.setBrush(QColor(250, 250, 250));
      p.drawRect(
          QRectF(s.R().Range(0.1, 0.9) * s.W, s.R().Range(0.65, 0.9) * s.H, 6 * s.u, 16 * s.u));
    }
  } else if (Has(text, {"race", "steeplechase"})) {
    p.setPen(QPen(QColor(250, 250, 250), 4 * s.u));
    p.drawLine(QPointF(0, s.H * 0.7), QPointF(s.W, s.H * 0.66));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      p.setBrush(s.Lit(QColor(90, 60, 40)));
      const double x = s.W * (0.3 + i * 0.08), y = s.H * 0.78;
      p.drawEllipse(QPointF(x, y), 22 * s.u, 10 * s.u);
      static const QColor kSilks[] = {QColor(200, 30, 30), QColor(30, 60, 180),
                                      QColor(240, 200, 40)};
      p.setBrush(kSilks[i % 3]);
      p.drawEllipse(QPointF(x, y - 16 * s.u), 6 * s.u, 8 * s.u);
    }
  } else {
    // Golf: a flag on a green.
    p.setPen(QPen(s.Lit(QColor(240, 240, 240)), 2 * s.u));
    p.drawLine(QPointF(s.W * 0.6, s.H * 0.7), QPointF(s.W * 0.6, s.H * 0.55));
    p.fillRect(QRectF(s.W * 0.6, s.H * 0.55, 30 * s.u, 18 * s.u), s.Lit(QColor(220, 40, 40)));
  }
}

void PaintFestival(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const bool water = Has(text, {"regatta", "dragon", "harbour", "yachts"});
  if (water) {
    s.Sea(s.horizon, s.H);
    for (int i = 0; i < 10; ++i)
      s.Boat(s.R().Range(0.05, 0.95) * s.W, s.R().Range(s.horizon + 20 * s.u, s.H * 0.95),
             s.R().Range(14, 30) * s.u, QColor(240, 240, 240), true);
  } else {
    s.TreeRow(s.horizon + 4 * s.u, -10, s.W + 10, 34 * s.u, 0.3);
    s.Land(s.horizon + 4 * s.u, s.H, false);
    // Marquees.
    static const QColor kCanvas[] = {QColor(250, 250, 246), QColor(220, 60, 60),
                                     QColor(60, 110, 190), QColor(240, 200, 60)};
    for (int i = 0; i < 6; ++i) {
      const double x = s.R().Range(0.0, 0.85) * s.W, base = s.H * s.R().Range(0.62, 0.75),
                   w = s.R().Range(70, 130) * s.u;
      const QColor c = kCanvas[s.R().Int(0, 3)];
      p.fillRect(QRectF(x, base - 40 * s.u, w, 40 * s.u), s.Lit(c, 0.95));
      QPainterPath peak;
      peak.moveTo(x - 6 * s.u, base - 40 * s.u);
      peak.lineTo(x + w / 2, base - 80 * s.u);
      peak.lineTo(x + w + 6 * s.u, base - 40 * s.u);
      p.fillPath(peak, s.Lit(c));
    }
    s.People(s.H * 0.72, s.H, 60);
  }
  // Bunting across the picture.
  static const QColor kFlags[] = {QColor(220, 40, 40), QColor(40, 90, 200), QColor(250, 210, 40),
                                  QColor(40, 160, 80), QColor(250, 250, 250)};
  for (int line = 0; line < 2; ++line) {
    const double y = s.H * (0.1 + line * 0.12);
    p.setPen(QPen(QColor(60, 60, 60), 1 * s.u));
    p.drawLine(QPointF(0, y), QPointF(s.W, y + 20 * s.u));
    p.setPen(Qt::NoPen);
    for (double x = 10 * s.u; x < s.W; x += 28 * s.u) {
      QPainterPath flag;
      const double fy = y + 20 * s.u * x / s.W;
      flag.moveTo(x, fy);
      flag.lineTo(x + 16 * s.u, fy);
      flag.lineTo(x + 8 * s.u, fy + 18 * s.u);
      p.fillPath(flag, kFlags[s.R().Int(0, 4)]);
    }
  }
}

void PaintAnimals(Scene& s, const QString& text) {
  QPainter& p = s.P();
  if (Has(text, {"penguin"})) {
    s.Sky();
    p.fillRect(QRectF(0, s.horizon, s.W, s.H), s.Lit(QColor(230, 230, 226)));
    QPainterPath pool;
    pool.addEllipse(QPointF(s.W / 2, s.H * 0.8), s.W * 0.4, s.H * 0.12);
    p.fillPath(pool, s.Lit(QColor(90, 170, 200)));
    for (int i = 0; i < 9; ++i) {
      const QPointF at(s.R().Range(0.1, 0.9) * s.W, s.R().Range(0.6, 0.7) * s.H);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 20, 24));
      p.drawEllipse(at, 9 * s.u, 20 * s.u);
      p.setBrush(QColor(250, 250, 250));
      p.drawEllipse(at + QPointF(2 * s.u, 3 * s.u), 6 * s.u, 14 * s.u);
    }
    return;
  }
  s.Sky();
  s.TreeRow(s.horizon + 4 * s.u, -10, s.W + 10, 40 * s.u, 0.3);
  s.Land(s.horizon + 4 * s.u, s.H, false);
  // Deer or wild horses grazing.
  const bool horses = Has(text, {"horse"});
  for (int i = 0; i < 7; ++i) {
    const QPointF at(s.R().Range(0.1, 0.9) * s.W, s.R().Range(0.64, 0.9) * s.H);
    const double k = (0.6 + 0.8 * (at.y() - s.H * 0.64) / (s.H * 0.26)) * s.u;
    p.setPen(Qt::NoPen);
    p.setBrush(s.Lit(horses ? QColor(130, 100, 70) : QColor(170, 120, 80)));
    p.drawEllipse(at, 26 * k, 12 * k);
    p.drawRect(QRectF(at.x() + 14 * k, at.y() - 22 * k, 7 * k, 18 * k));
    p.drawEllipse(at + QPointF(20 * k, -24 * k), 8 * k, 5 * k);
    p.setPen(QPen(s.Lit(QColor(90, 70, 50)), 2.5 * k));
    for (const double lx : {-18.0, -10.0, 12.0, 18.0})
      p.drawLine(at + QPointF(lx * k, 6 * k), at + QPointF(lx * k, 26 * k));
  }
  for (int i = 0; i < 4; ++i)
    s.Tree(s.R().Range(0, s.W), s.H * s.R().Range(0.62, 0.7), 60 * s.u, false, 0.05);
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

void PaintPier(Scene& s) {
  s.Sky();
  s.Sea(s.horizon, s.H);
  QPainter& p = s.P();
  // The deck runs out to sea on iron legs, a pavilion at its head.
  const double y0 = s.H * 0.82, y1 = s.horizon + 30 * s.u;
  const double x0 = s.W * 0.15, x1 = s.W * 0.75;
  p.setPen(QPen(s.Lit(QColor(60, 56, 52)), 2 * s.u));
  for (int i = 0; i <= 14; ++i) {
    const double t = i / 14.0, x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    p.drawLine(QPointF(x, y), QPointF(x, y + (40 - 30 * t) * s.u));
  }
  QPainterPath deck;
  deck.moveTo(x0 - 10 * s.u, y0);
  deck.lineTo(x1, y1);
  deck.lineTo(x1, y1 - 4 * s.u);
  deck.lineTo(x0 - 10 * s.u, y0 - 12 * s.u);
  p.fillPath(deck, s.Lit(QColor(210, 200, 180)));
  s.House(x1 - 40 * s.u, y1, 80 * s.u, 34 * s.u, QColor(250, 250, 246), QColor(60, 120, 150));
  s.TowerAt(x1 - 45 * s.u, y1 - 20 * s.u, 12 * s.u, 20 * s.u, QColor(250, 250, 246), true, 2);
  s.TowerAt(x1 + 45 * s.u, y1 - 20 * s.u, 12 * s.u, 20 * s.u, QColor(250, 250, 246), true, 2);
}

void PaintLandscape(Scene& s, const QString& text) {
  s.Sky();
  s.Hills(s.horizon - 50 * s.u, s.horizon + 30 * s.u, 34 * s.u, QColor(120, 150, 110), 0.55,
          s.R().Next());
  s.Land(s.horizon + 10 * s.u, s.H);
  QPainter& p = s.P();
  // A village in the middle distance: a church tower and roofs among trees.
  const double vx = s.W * s.R().Range(0.25, 0.75), vy = s.horizon + 40 * s.u;
  s.TowerAt(vx, vy, 20 * s.u, 50 * s.u, s.Stone(), false, s.R().Chance(0.5) ? 1 : 0);
  for (int i = 0; i < 6; ++i)
    s.House(vx + s.R().Range(-120, 100) * s.u, vy + s.R().Range(0, 10) * s.u, 26 * s.u, 16 * s.u,
            s.Wallpaper(), s.RoofColour());
  if (Has(text, {"orchard", "blossom", "apple", "cider"})) {
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < 8; ++i)
        s.Tree(s.W * (i + 0.5 + (row % 2) * 0.5) / 8, s.H * (0.72 + row * 0.1),
               (26 + row * 10) * s.u, false, 0.1);
    }
  }
  if (Has(text, {"vale", "valley", "patchwork"})) {
    QPainterPath river;
    river.moveTo(0, s.H * 0.85);
    river.cubicTo(s.W * 0.3, s.H * 0.7, s.W * 0.6, s.H * 0.8, s.W, s.horizon + 40 * s.u);
    p.setPen(QPen(MixColour(s.skyLow, QColor(80, 110, 140), 0.4), 5 * s.u));
    p.drawPath(river);
  }
  s.Foreground(s.H * 0.92);
}

}  // namespace

Subject ChooseSubject(const SceneRequest& request) {
  const QString title = request.title.toLower();
  const QString all =
      (request.keywords + QLatin1Char(' ') + request.title + QLatin1Char(' ') + request.body)
          .toLower();
  // The title names the subject most surely, then the source's keywords, then the body.
  for (const QString& text : {request.keywords.toLower(), title, all}) {
    if (text.isEmpty()) continue;
    if (Has(text, {"city from", "river at dusk", "skyline", "lights of london"}))
      return Subject::Skyline;
    if (Has(text, {"lighthouse", "light ", "pharos", "signal tower", "coastguard", "fog "}))
      return Subject::Lighthouse;
    if (Has(text, {"maze"})) return Subject::Maze;
    if (Has(text, {"pier"})) return Subject::Pier;
    if (Has(text, {"bridge", "toll"})) return Subject::Bridge;
    if (Has(text, {"stones", "stone circle"})) return Subject::Stones;
    if (Has(text, {"barrow", "mound", "ramparts", "hill fort"})) return Subject::Barrow;
    if (Has(text, {"white horse", "down"})) return Subject::Downs;
    if (Has(text, {"windmill", "windpump", "dowden mill"})) return Subject::Windmill;
    if (Has(text, {"prison", "gaol"})) return Subject::Prison;
    if (Has(text, {"tallest tower", "television", "newspaper offices", "meridian"}))
      return Subject::Tower;
    if (Has(text, {"festival", "fair", "regatta", "show", "tournament", "dressing", "filming"}))
      return Subject::Festival;
    if (Has(text, {"zoo", "penguin", "deer", "horses"})) return Subject::Animals;
    if (Has(text, {"castle", "keep", "gatehouse", "siege", "the tower", "traitors"}))
      return Subject::Castle;
    if (Has(text, {"ruin", "abbey", "chapter house", "hermit", "roofless"})) return Subject::Ruin;
    if (Has(text, {"cathedral", "minster", "dome", "coronation", "poets"}))
      return Subject::Cathedral;
    if (Has(text, {"church", "chapel", "spire", "holy well", "almshouse"})) return Subject::Church;
    if (Has(text, {"station", "railway", "terminus", "train", "tram"})) return Subject::Railway;
    if (Has(text, {"stadium", "racecourse", "cricket", "golf", "grandstand", "surf"}))
      return Subject::Sport;
    if (Has(text, {"theatre", "cinema", "opera", "concert", "exchange\"", "corn exchange"}))
      return Subject::Theatre;
    if (Has(text, {"palace",         "parliament",     "clock tower", "horse guards",
                   "guildhall",      "royal exchange", "bank of",     "customs house",
                   "central courts", "mansion house",  "jewel",       "warders",
                   "museum",         "gallery",        "hospital",    "school",
                   "college",        "printing house", "goldsmiths",  "drapers",
                   "police",         "fleet",          "ink"}))
      return Subject::Palace;
    if (Has(text, {"monument", "memorial", "column", "cross", "signpost", "roman wall", "temple"}))
      return Subject::Monument;
    if (Has(text, {"harbour", "quay", "port", "fishing boats", "fish market", "lifeboat",
                   "dockyard", "boats"}))
      return Subject::Harbour;
    if (Has(text, {"beach", "sands", "cove", "dunes", "huts", "bay"})) return Subject::Beach;
    if (Has(text, {"inlet", "creek"})) return Subject::River;
    if (Has(text, {"cliff", "stack", "ness", "point", "land's end", "wreck", "seal"}))
      return Subject::Cliffs;
    if (Has(text, {"mill", "brickworks", "kilns", "salt pans", "engine house", "chimney",
                   "rope house", "press", "works"}))
      return Subject::Industry;
    if (Has(text, {"hall", "house", "manor", "orangery", "crescent", "pump room"}))
      return Subject::StatelyHome;
    if (Has(text, {"garden", "park", "pagoda", "botanic", "fishponds", "cloisters"}))
      return Subject::Garden;
    if (Has(text, {"mere", "lake", "pond", "moat", "lagoon", "boathouse", "sailing"}))
      return Subject::Lake;
    if (Has(text, {"estuary", "river", "embankment", "marsh", "saltings", "decoy", "hide", "salt",
                   "inlet", "creek", "meets the bay"}))
      return Subject::River;
    if (Has(text, {"forest", "oak"})) return Subject::Forest;
    if (Has(text, {"market", "street", "square", "town", "village", "cottages", "arcade", "shop",
                   "inn", "hotel", "restaurant", "coffee", "chop house", "green", "arms"}))
      return Subject::Town;
  }
  // The topics decide when no word does.
  const uint32_t a = request.topicMaskA, b = request.topicMaskB;
  if (a & (1u << 5)) return Subject::Castle;
  if (a & (1u << 6)) return Subject::Cliffs;
  if (b & (1u << 3)) return Subject::Church;
  if (a & (1u << 11)) return Subject::Garden;
  if (a & (1u << 4)) return Subject::Industry;
  if (a & (1u << 26)) return Subject::StatelyHome;
  if (a & ((1u << 30) | (1u << 31))) return Subject::Railway;
  if (a & (1u << 7)) return Subject::Downs;
  return Subject::Landscape;
}

QImage PaintScene(const SceneRequest& request) {
  QImage image(request.portrait ? 400 : 768, request.portrait ? 600 : 512, QImage::Format_RGB32);
  image.fill(Qt::white);
  const Subject subject = ChooseSubject(request);
  const QString text =
      (request.keywords + QLatin1Char(' ') + request.title + QLatin1Char(' ') + request.body)
          .toLower();
  Scene scene(image, request, subject);
  switch (subject) {
    case Subject::Lighthouse:
      PaintLighthouse(scene, text);
      break;
    case Subject::Castle:
      PaintCastle(scene, text, Has(text, {"ruin", "roofless", "broken"}));
      break;
    case Subject::Ruin:
      PaintRuin(scene);
      break;
    case Subject::Church:
      PaintChurch(scene, text, false);
      break;
    case Subject::Cathedral:
      PaintChurch(scene, text, true);
      break;
    case Subject::Harbour:
      PaintHarbour(scene, text);
      break;
    case Subject::Beach:
      PaintBeach(scene, text);
      break;
    case Subject::Cliffs:
      PaintCliffs(scene, text);
      break;
    case Subject::Town:
      PaintTown(scene, text);
      break;
    case Subject::StatelyHome:
      PaintStatelyHome(scene, text, false);
      break;
    case Subject::Palace:
      PaintStatelyHome(scene, text, true);
      break;
    case Subject::Garden:
      PaintGarden(scene, text, false);
      break;
    case Subject::Maze:
      PaintGarden(scene, text, true);
      break;
    case Subject::Industry:
      PaintIndustry(scene, text);
      break;
    case Subject::Windmill:
      PaintWindmill(scene, text);
      break;
    case Subject::Bridge:
      PaintBridge(scene, text);
      break;
    case Subject::Railway:
      PaintRailway(scene, text);
      break;
    case Subject::Monument:
      PaintMonument(scene, text);
      break;
    case Subject::Stones:
      PaintStones(scene);
      break;
    case Subject::Barrow:
      PaintBarrow(scene, text);
      break;
    case Subject::Downs:
      PaintDowns(scene, text);
      break;
    case Subject::Lake:
      PaintLake(scene, text);
      break;
    case Subject::River:
      PaintRiver(scene, text);
      break;
    case Subject::Forest:
      PaintForest(scene);
      break;
    case Subject::Tower:
      PaintSkyline(scene, text, true);
      break;
    case Subject::Skyline:
      PaintSkyline(scene, text, false);
      break;
    case Subject::Theatre:
      PaintTheatre(scene, text);
      break;
    case Subject::Sport:
      PaintSport(scene, text);
      break;
    case Subject::Festival:
      PaintFestival(scene, text);
      break;
    case Subject::Animals:
      PaintAnimals(scene, text);
      break;
    case Subject::Prison:
      PaintPrison(scene);
      break;
    case Subject::Pier:
      PaintPier(scene);
      break;
    case Subject::Landscape:
      PaintLandscape(scene, text);
      break;
  }
  scene.Finish();
  return image;
}

}  // namespace art
