#include "atlas-make/art/subject_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "atlas-make/art/scene.h"

namespace art {
namespace {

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
  s.Texture(face, Surface::Rock);
  // Strata and cracks.
  p.setPen(QPen(s.Lit(rock, 0.55), 1.2 * s.u));
  for (int i = 0; i < 9; ++i) {
    const double sy = top + 24 * s.u + i * (s.H - top) / 9;
    p.drawLine(QPointF(edge - dir * s.R().Range(40, 140) * s.u, sy),
               QPointF(edge + dir * 30 * s.u, sy + s.R().Range(-4, 6) * s.u));
  }
  // Foam where the sea meets the foot.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    p.setBrush(QColor(255, 255, 255, s.R().Int(40, 130)));
    p.drawEllipse(QPointF(x + dir * s.R().Range(-10, 50) * s.u, s.H - s.R().Range(0, 70) * s.u),
                  s.R().Range(3, 12) * s.u, s.R().Range(1, 2.5) * s.u);
  }
  // Turf on the top, overhanging a little.
  QPainterPath turf;
  turf.moveTo(x0, top - 6 * s.u);
  turf.quadTo((x0 + edge) / 2, top - 18 * s.u, edge + dir * 4 * s.u, top + 4 * s.u);
  turf.lineTo(edge - dir * 2 * s.u, top + 14 * s.u);
  turf.quadTo((x0 + edge) / 2, top - 2 * s.u, x0, top + 8 * s.u);
  turf.closeSubpath();
  p.fillPath(turf, s.Lit(s.Grass()));
  s.Texture(turf, Surface::Turf);
  return {edge, top};
}

}  // namespace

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
  s.Reflect(quay + 2, s.H);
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
  // Lines of surf breaking towards the beach: broken foam, wider and brighter near the shore.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    const double y = sand - 4 * s.u - i * i * 5 * s.u;
    const double near = 1.0 - i / 5.0;
    for (double x = -s.R().Range(0, 40) * s.u; x < s.W; x += s.R().Range(14, 50) * s.u * near) {
      const double len = s.R().Range(20, 90) * s.u * near;
      QColor foam(255, 255, 255, static_cast<int>(s.R().Range(90, 200) * near));
      p.setBrush(foam);
      p.drawEllipse(QPointF(x + len / 2, y + std::sin(x / (60 * s.u) + i) * 2 * s.u), len / 2,
                    (1 + 2.5 * near) * s.u);
    }
  }
  // The wet sand at the water's edge mirrors the sky.
  p.fillRect(QRectF(0, sand - 2 * s.u, s.W, 8 * s.u), QColor(200, 210, 220, 60));
  QLinearGradient g(0, sand, 0, s.H);
  g.setColorAt(0, s.Lit(QColor(226, 206, 160)));
  g.setColorAt(1, s.Lit(QColor(236, 218, 176)));
  QPainterPath beach(QPointF(0, sand));
  for (double x = 0; x <= s.W + 20 * s.u; x += 20 * s.u)
    beach.lineTo(x, sand + std::sin(x / (90 * s.u)) * 4 * s.u);
  beach.lineTo(s.W + 20 * s.u, s.H);
  beach.lineTo(0, s.H);
  p.fillPath(beach, g);
  s.Texture(beach, Surface::Sand);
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
    s.Texture(dunes, Surface::Sand);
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
    QLinearGradient side(x - w, 0, x + w, 0);
    side.setColorAt(0, s.Face(rock, -1));
    side.setColorAt(0.5, s.Face(rock, 0));
    side.setColorAt(1, s.Face(rock, 1));
    p.fillPath(stack, side);
    s.Texture(stack, Surface::Rock);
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

}  // namespace art
