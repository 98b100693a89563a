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
      // The fronts face across the street: the left side's look right, and so on.
      QPolygonF outline;
      const double faceW = std::abs(xNear - xFar) * 3, faceH = baseNear - topNear;
      if (side < 0)
        outline << QPointF(xNear, baseNear) << QPointF(xNear, topNear) << QPointF(xFar, topFar)
                << QPointF(xFar, baseFar);
      else
        outline << QPointF(xFar, baseFar) << QPointF(xFar, topFar) << QPointF(xNear, topNear)
                << QPointF(xNear, baseNear);
      s.Facade(outline, faceW, faceH, wall, -side, std::max(1, static_cast<int>(faceW / faceH * 2)),
               3, true);
      if (timbered) {
        p.setPen(QPen(s.Lit(QColor(50, 40, 34)), 3 * s.u * depth + 1));
        p.drawPath(front);
        p.drawLine(QPointF(xNear, (topNear + baseNear) / 2), QPointF(xFar, (topFar + baseFar) / 2));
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

}  // namespace art
