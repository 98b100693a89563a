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

// Market stalls down the middle of the street from zFrom to zTo.
void MarketStalls(Scene& s, const Lens& v, double zFrom, double zTo) {
  QPainter& p = s.P();
  // Stalls down the middle of the street: trestles under striped awnings sloping to the
  // front, each seen from its corner, the far ones first.
  static const QColor kAwnings[] = {QColor(200, 40, 40), QColor(40, 110, 170), QColor(60, 140, 70),
                                    QColor(230, 170, 40)};
  std::vector<double> places;
  for (double z = zFrom + s.R().Range(0, 4); z < zTo; z += s.R().Range(4, 7)) places.push_back(z);
  for (auto it = places.rbegin(); it != places.rend(); ++it) {
    const double z = *it, x = s.R().Range(-2.5, 0.5), w = 3.0, d = 2.0;
    const QColor awning = kAwnings[s.R().Int(0, 3)];
    p.setPen(Qt::NoPen);
    // The trestle's front and side, goods on the top.
    p.setBrush(s.Face(QColor(120, 90, 64), 0));
    p.drawPolygon(v.Across(x, x + w, 0, 0.9, z));
    p.setBrush(s.Face(QColor(120, 90, 64), x + w < 0 ? 1 : -1));
    p.drawPolygon(x + w < 0 ? v.RightSide(x + w, 0, 0.9, z, z + d) : v.Side(x, 0, 0.9, z, z + d));
    static const QColor kGoods[] = {QColor(220, 120, 40), QColor(120, 170, 60), QColor(200, 40, 50),
                                    QColor(240, 220, 160)};
    for (double gx = x + 0.1; gx < x + w - 0.3; gx += 0.5) {
      p.setBrush(s.Lit(kGoods[s.R().Int(0, 3)]));
      p.drawPolygon(v.Level(gx, gx + 0.42, 0.95, z + 0.05, z + 0.7));
    }
    // Corner posts and the striped awning.
    p.setPen(QPen(s.Lit(QColor(70, 56, 44)), std::max(0.6, 0.06 * v.Px(z))));
    for (const double px : {x, x + w}) p.drawLine(v.At(px, 0, z), v.At(px, 2.3, z));
    p.setPen(Qt::NoPen);
    const int stripes = 8;
    for (int k = 0; k < stripes; ++k) {
      const double a = x + w * k / stripes, b = x + w * (k + 1) / stripes;
      p.setBrush(s.Face(k % 2 ? awning : QColor(245, 245, 240), 2));
      p.drawPolygon(QPolygonF({v.At(a, 2.2, z - 0.2), v.At(a, 2.6, z + d), v.At(b, 2.6, z + d),
                               v.At(b, 2.2, z - 0.2)}));
      p.setBrush(s.Face(k % 2 ? awning : QColor(245, 245, 240), 0));
      p.drawPolygon(v.Across(a, b, 2.0, 2.2, z - 0.2));
    }
  }
}

// A railway viaduct striding across the street on brick arches, a train on it, the market
// under and beyond its arches.
void Viaduct(Scene& s, const Lens& v, double z) {
  QPainter& p = s.P();
  const double deck = 11.0, span = 9.0;
  QPainterPath face;
  face.addPolygon(v.Across(-120, 120, -0.2, deck + 1.2, z));
  QPainterPath arches;
  for (double x = -120 + 1.2; x < 120; x += span) {
    QPainterPath arch(v.At(x, -0.5, z));
    for (int i = 0; i <= 16; ++i) {
      const double t = i / 16.0;
      arch.lineTo(v.At(x + (span - 2.4) * t, 5.5 + 3.0 * std::sin(std::numbers::pi * t), z));
    }
    arch.lineTo(v.At(x + span - 2.4, -0.5, z));
    arch.closeSubpath();
    arches.addPath(arch);
  }
  const QPainterPath brick = face.subtracted(arches);
  const QColor wall(150, 80, 60);
  p.fillPath(brick, s.Face(wall, 0));
  s.Stonework(brick, s.Face(wall, 0), std::max(1.0, 0.25 * v.Px(z)));
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(Scale(wall, 0.8), 2));
  p.drawPolygon(v.Across(-120, 120, deck + 1.0, deck + 1.3, z));
  // The soffits of the arches in shade.
  p.save();
  p.setClipPath(arches);
  p.fillPath(arches.subtracted(arches.translated(0, 1.2 * v.Px(z))), s.Face(Scale(wall, 0.4), 0));
  p.restore();
  // A train crossing: carriages with their windows along the parapet.
  const double x0 = s.R().Range(-60, -20);
  for (int c = 0; c < 5; ++c) {
    const double a = x0 + c * 20.5, b = a + 20;
    p.setBrush(s.Face(QColor(40, 70, 60), 0));
    p.drawPolygon(v.Across(a, b, deck + 1.3, deck + 4.8, z + 1.5));
    p.setBrush(s.Lit(QColor(60, 62, 66)));
    p.drawPolygon(v.Across(a + 0.3, b - 0.3, deck + 4.8, deck + 5.2, z + 1.5));
    p.setBrush(s.Dark() ? QColor(255, 214, 150) : s.Lit(QColor(60, 70, 84)));
    for (double w = a + 1; w < b - 1.5; w += 2.2)
      p.drawPolygon(v.Across(w, w + 1.4, deck + 2.8, deck + 4.0, z + 1.45));
  }
}

}  // namespace

void PaintTown(Scene& s, const QString& text) {
  const StreetView street = PaintStreet(s, text);
  const Lens& v = street.lens;
  const bool market = Has(text, {"market", "stalls", "auction", "cheese"});
  if (market) MarketStalls(s, v, 8, street.end * 0.7);
  StreetPeople(s, street, market ? 44 : 26, market);
}

namespace {

// The point a part `along` of the way from `from` to `to` over the ground, where both are on
// the ground: even steps in distance, so they close up as the line runs away.
QPointF AlongGround(const Scene& s, QPointF from, QPointF to, double along) {
  const double a = 1.0 / std::max(1.0, from.y() - s.horizon);
  const double b = 1.0 / std::max(1.0, to.y() - s.horizon);
  const double depth = a + (b - a) * along;  // distance, in proportion
  const double t = (1.0 / depth - 1.0 / a) / (1.0 / b - 1.0 / a);
  return from + (to - from) * t;
}

// An old stone bridge crossing the river from near on the left to the far bank on the right:
// its arches closing up with distance, cutwaters at the piers, a parapet along the top, its
// reflection beneath; houses or a chapel on it where the text tells of them, a toll house at
// its far end.
void ArchedBridge(Scene& s, const QString& text, double water, const QColor& stone, bool city) {
  QPainter& p = s.P();
  const QPointF nearFoot(-0.12 * s.W, water + (s.H - water) * s.R().Range(0.5, 0.65));
  const QPointF farFoot(1.08 * s.W, water + (s.H - water) * 0.04);
  const int arches = Has(text, {"nine"}) ? 9 : s.R().Int(5, 7);
  const double deck = 9.0, spring = 3.0, crown = 7.2;
  // A point of the bridge `along` of its length (in even steps over the water) and `up`
  // metres above it; `down` mirrors it in the water.
  const auto at = [&](double along, double up) {
    const QPointF foot = AlongGround(s, nearFoot, farFoot, along);
    return foot - QPointF(0, up * s.Metre(foot.y()));
  };
  const auto outline = [&](double sign) {
    QPainterPath face;
    face.moveTo(at(0, -0.6 * sign));
    for (int i = 0; i <= 80; ++i) face.lineTo(at(i / 80.0, -0.6 * sign));
    for (int i = 80; i >= 0; --i) face.lineTo(at(i / 80.0, (deck + 1.1) * sign));
    face.closeSubpath();
    QPainterPath openings;
    for (int k = 0; k < arches; ++k) {
      const double a = (k + 0.16) / arches, b = (k + 0.84) / arches;
      QPainterPath arch(at(a, -1.0 * sign));
      for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        arch.lineTo(at(a + (b - a) * t,
                       (spring + (crown - spring) * std::sin(std::numbers::pi * t)) * sign));
      }
      arch.lineTo(at(b, -1.0 * sign));
      arch.closeSubpath();
      openings.addPath(arch);
    }
    return std::pair{face.subtracted(openings), openings};
  };
  // The reflection first, darker and softened by the water.
  const auto [mirror, mirrorOpenings] = outline(-1);
  p.fillPath(mirror, WithAlpha(s.Face(Scale(stone, 0.55), 0), 0.55));
  const auto [bridge, openings] = outline(1);
  p.fillPath(bridge, s.Face(stone, 0));
  const double nearM = s.Metre(nearFoot.y()), farM = s.Metre(farFoot.y());
  s.Stonework(bridge, s.Face(stone, 0), std::max(1.5, 0.45 * (nearM + farM) / 2));
  // The vault of each arch in shade inside its opening.
  p.save();
  p.setClipPath(openings);
  for (int k = 0; k < arches; ++k) {
    const double mid = (k + 0.5) / arches;
    const double m = s.Metre(AlongGround(s, nearFoot, farFoot, mid).y());
    QPainterPath vault;
    vault.addPath(openings);
    p.fillPath(vault.subtracted(vault.translated(-0.8 * m, 1.6 * m)),
               s.Face(Scale(stone, 0.45), 0));
  }
  p.restore();
  // The parapet's coping along the top, catching the light.
  QPolygonF coping;
  for (int i = 0; i <= 80; ++i) coping << at(i / 80.0, deck + 1.1);
  for (int i = 80; i >= 0; --i) coping << at(i / 80.0, deck + 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(stone, 2));
  p.drawPolygon(coping);
  // Cutwaters at the piers: pointed noses facing the stream, lit on one side.
  for (int k = 1; k < arches; ++k) {
    const double c = static_cast<double>(k) / arches, w = 0.09 / arches;
    const double m = s.Metre(at(c, 0).y());
    const QPointF foot = at(c, -0.5) + QPointF(0, 0.9 * m), head = foot - QPointF(0, spring * m);
    p.setBrush(s.Face(stone, -1));
    p.drawPolygon(QPolygonF({at(c - w, -0.5), at(c - w, spring), head, foot}));
    p.setBrush(s.Face(stone, 1));
    p.drawPolygon(QPolygonF({foot, head, at(c + w, spring), at(c + w, -0.5)}));
    p.setBrush(s.Face(stone, 2));
    p.drawPolygon(QPolygonF({at(c - w, spring), at(c, spring + 1.2), at(c + w, spring), head}));
  }
  // On the deck: houses leaning together, or a chapel, for the bridges that carry them.
  const bool houses = city || Has(text, {"houses", "market", "shops"});
  if (Has(text, {"chapel"})) {
    const double c = 0.5 * s.R().Range(0.7, 1.1);
    const QPointF foot = at(c, deck + 0.8);
    const double m = s.Metre(at(c, 0).y());
    Building chapel;
    chapel.x = foot.x();
    chapel.ground = foot.y();
    chapel.w = 9 * m;
    chapel.h = 7 * m;
    chapel.wall = stone;
    chapel.roof = QColor(90, 86, 88);
    chapel.columns = 3;
    chapel.rows = 1;
    chapel.slits = true;
    chapel.pitch = 0.7;
    chapel.chimneys = 0;
    s.Build(chapel);
  } else if (houses) {
    for (double c = 0.92; c > 0.05; c -= s.R().Range(0.05, 0.08)) {
      const QPointF foot = at(c, deck + 0.8);
      const double m = s.Metre(at(c, 0).y());
      s.House(foot.x() - 3 * m, foot.y(), s.R().Range(5, 7) * m, s.R().Range(6, 10) * m,
              s.Wallpaper(), s.RoofColour());
    }
  }
  if (Has(text, {"toll"})) {
    const double c = s.W > s.H ? 0.8 : 0.6;
    const QPointF foot = at(c, deck + 0.8);
    const double m = s.Metre(at(c, 0).y());
    s.House(foot.x() - 3 * m, foot.y(), 6 * m, 5 * m, QColor(230, 220, 200), QColor(90, 80, 80));
  }
}

}  // namespace

void PaintBridge(Scene& s, const QString& text) {
  if (Has(text, {"viaduct"})) {
    // The market under the arches: the viaduct crosses the street over the stalls.
    const StreetView street = PaintStreet(s, text + QLatin1String(" market"), s.R().Range(90, 130));
    const double z = s.R().Range(28, 36);
    MarketStalls(s, street.lens, z + 4, street.end * 0.7);
    Viaduct(s, street.lens, z);
    MarketStalls(s, street.lens, 8, z - 3);
    StreetPeople(s, street, 40, true);
    return;
  }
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
  const double left = -20 * s.u, right = s.W + 20 * s.u;
  const QColor stone = modern ? QColor(120, 140, 150) : s.Stone();
  if (city) {
    // The far bank: the city's roofs along the water, in the haze.
    p.setPen(Qt::NoPen);
    for (double x = -10 * s.u; x < s.W;) {
      const double w = s.R().Range(14, 44) * s.u;
      const double h = s.R().Range(40, s.R().Chance(0.15) ? 110 : 66) * s.u;
      p.setBrush(s.Far(Scale(s.Wallpaper(), 0.8), 0.3));
      p.drawRect(QRectF(x, water - h, w + 1, h));
      p.setBrush(s.Far(Scale(s.Wallpaper(), 0.55), 0.3));
      p.drawRect(QRectF(x, water - h, w * 0.2, h));
      x += w;
    }
    p.fillRect(QRectF(0, water - 4 * s.u, s.W, 4 * s.u), s.Far(QColor(130, 126, 118), 0.4));
  }
  if (modern) {
    // Two Gothic towers on piers, joined by high lattice walkways; the side spans hang from
    // chains running down to the banks, and the deck passes between.
    const QColor steel(84, 120, 156), towerStone(200, 190, 176);
    const double towerW = 64 * s.u, towerH = 230 * s.u, base = water + 6 * s.u;
    const double x0 = s.W * 0.3, x1 = s.W * 0.7;
    const double chainTop = base - towerH * 0.72, roadDeck = water - 34 * s.u;
    for (int side = 0; side < 2; ++side) {
      const double from = side == 0 ? x0 - towerW / 2 : x1 + towerW / 2;
      const double to = side == 0 ? left : right;
      QPainterPath chain(QPointF(from, chainTop));
      const QPointF sag((from + to) / 2, roadDeck - 6 * s.u);
      chain.quadTo(sag, QPointF(to, roadDeck - 26 * s.u));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(s.Face(steel, 0), 4 * s.u));
      p.drawPath(chain);
      p.setPen(QPen(s.Face(Scale(steel, 0.8), 0), 1.2 * s.u));
      for (double t = 0.08; t < 1.0; t += 0.08) {
        const QPointF at = chain.pointAtPercent(t);
        p.drawLine(at, QPointF(at.x(), roadDeck));
      }
    }
    // The deck: a girder lit along its face, in shade beneath, with a railing.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(left, roadDeck, right - left, 9 * s.u), s.Face(steel, 0));
    p.fillRect(QRectF(left, roadDeck + 9 * s.u, right - left, 3 * s.u),
               s.Face(Scale(steel, 0.45), 0));
    p.setPen(QPen(s.Face(Scale(steel, 0.7), 0), 0.8 * s.u));
    p.drawLine(QPointF(left, roadDeck - 5 * s.u), QPointF(right, roadDeck - 5 * s.u));
    for (double x = left; x < right; x += 5 * s.u)
      p.drawLine(QPointF(x, roadDeck - 5 * s.u), QPointF(x, roadDeck));
    p.setPen(Qt::NoPen);
    for (const double cx : {x0, x1}) {
      const QRectF pier(cx - towerW * 0.7, water - 8 * s.u, towerW * 1.4, 20 * s.u);
      p.fillRect(pier, s.Face(Scale(towerStone, 0.8), 0));
      p.fillRect(QRectF(pier.left(), pier.top(), pier.width(), 2 * s.u), s.Face(towerStone, 2));
      s.TowerAt(cx, base - 8 * s.u, towerW, towerH - 8 * s.u, towerStone, false, 1);
      // Pinnacles at the corners of the tower's top.
      for (const double dx : {-0.5, 0.5}) {
        const double px = cx + dx * towerW, top = base - towerH;
        QPolygonF spike;
        spike << QPointF(px - 4 * s.u, top) << QPointF(px, top - 30 * s.u)
              << QPointF(px + 4 * s.u, top);
        p.setBrush(s.Face(QColor(110, 112, 122), dx * s.lightX > 0 ? 1 : -1));
        p.drawPolygon(spike);
      }
      // The arch the road passes through.
      p.setBrush(s.Lit(QColor(40, 44, 52)));
      p.drawRoundedRect(QRectF(cx - towerW * 0.28, roadDeck - 20 * s.u, towerW * 0.56, 29 * s.u),
                        towerW * 0.2, towerW * 0.2);
    }
    // The high walkways: two lattice girders, top and bottom chords and diagonals between.
    const double walkTop = base - towerH * 0.86, walkH = 18 * s.u;
    const double a = x0 + towerW / 2, b = x1 - towerW / 2;
    p.fillRect(QRectF(a, walkTop + walkH, b - a, 3 * s.u), QColor(20, 24, 34, 60));
    p.fillRect(QRectF(a, walkTop, b - a, 3 * s.u), s.Face(steel, 2));
    p.fillRect(QRectF(a, walkTop + walkH - 3 * s.u, b - a, 3 * s.u), s.Face(steel, 0));
    p.setPen(QPen(s.Face(steel, 0), 1.4 * s.u));
    bool up = true;
    for (double x = a; x + walkH * 0.6 <= b; x += walkH * 0.6, up = !up)
      p.drawLine(QPointF(x, up ? walkTop + walkH : walkTop),
                 QPointF(x + walkH * 0.6, up ? walkTop : walkTop + walkH));
    p.setPen(Qt::NoPen);
    // The bascules' leaves meet in the middle.
    p.fillRect(QRectF(a, roadDeck - 1 * s.u, b - a, 10 * s.u), s.Face(Scale(steel, 0.9), 0));
    p.fillRect(QRectF((a + b) / 2 - 0.5 * s.u, roadDeck - 1 * s.u, 1 * s.u, 10 * s.u),
               QColor(20, 24, 34, 120));
  } else {
    s.Reflect(water, s.H);
    ArchedBridge(s, text, water, stone, city);
  }
  if (modern) s.Reflect(water, s.H);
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
  const bool shed = Has(text, {"terminus", "shed", "canopy", "station", "arched"});
  if (shed) {
    PaintStation(s, text);
    return;
  }
  s.Sky();
  QPainter& p = s.P();
  const double ground = s.H * 0.78;
  s.Land(s.horizon, s.H, false);
  const double tx = s.W * 0.22, rail = ground - 6 * s.u, k = s.u;
  // The track the train stands on, across the view: ballast, sleepers and two rails, the far
  // one a little higher.
  p.setPen(Qt::NoPen);
  p.fillRect(QRectF(0, rail - 4 * k, s.W, 14 * k), s.Lit(QColor(120, 112, 100)));
  for (double x = 0; x < s.W; x += 9 * k)
    p.fillRect(QRectF(x, rail - 3 * k, 5 * k, 11 * k), s.Lit(QColor(92, 76, 60)));
  for (const double y : {rail - 2 * k, rail + 6 * k})
    p.fillRect(QRectF(0, y, s.W, 2 * k), s.Lit(QColor(170, 166, 160)));
  p.setPen(Qt::NoPen);
  // The engine, side on: a round boiler lit from above, the smokebox, chimney and dome, the cab,
  // wheels with their rods; a coach with its windows behind.
  const QColor engine = Has(text, {"cream", "brown"}) ? QColor(120, 70, 40) : QColor(30, 90, 50);
  const QRectF boiler(tx, rail - 78 * k, 150 * k, 40 * k);
  QLinearGradient round(0, boiler.top(), 0, boiler.bottom());
  round.setColorAt(0, s.Lit(engine, 0.7));
  round.setColorAt(0.3, s.Lit(engine, 1.25));
  round.setColorAt(1, s.Lit(engine, 0.45));
  p.setBrush(round);
  p.drawRoundedRect(boiler, 8 * k, 20 * k);
  p.setBrush(s.Lit(QColor(30, 30, 32)));
  p.drawRoundedRect(QRectF(tx - 10 * k, rail - 80 * k, 26 * k, 44 * k), 6 * k, 6 * k);
  p.drawRect(QRectF(tx + 6 * k, rail - 110 * k, 14 * k, 32 * k));
  p.setBrush(s.Lit(QColor(200, 160, 70)));
  p.drawEllipse(QPointF(tx + 80 * k, rail - 80 * k), 11 * k, 9 * k);
  const QRectF cab(tx + 150 * k, rail - 110 * k, 56 * k, 72 * k);
  s.Wall(cab, engine, 1, 2, 1.0);
  p.fillRect(QRectF(cab.left() - 4 * k, cab.top() - 6 * k, cab.width() + 8 * k, 7 * k),
             s.Lit(QColor(30, 30, 32)));
  p.fillRect(QRectF(tx - 12 * k, rail - 38 * k, 224 * k, 8 * k), s.Lit(QColor(30, 30, 32)));
  for (int i = 0; i < 3; ++i) {
    const QPointF hub(tx + (36 + i * 52) * k, rail - 22 * k);
    p.setBrush(s.Lit(QColor(36, 34, 34)));
    p.drawEllipse(hub, 22 * k, 22 * k);
    p.setBrush(s.Lit(engine, 0.8));
    p.drawEllipse(hub, 18 * k, 18 * k);
    p.setPen(QPen(s.Lit(QColor(40, 38, 38)), 1.6 * k));
    for (int spoke = 0; spoke < 8; ++spoke) {
      const double a = spoke * std::numbers::pi / 4;
      p.drawLine(hub, hub + QPointF(std::cos(a), std::sin(a)) * 18 * k);
    }
    p.setPen(Qt::NoPen);
  }
  p.fillRect(QRectF(tx + 30 * k, rail - 26 * k, 116 * k, 5 * k), s.Lit(QColor(170, 170, 176)));
  const QRectF coach(tx + 214 * k, rail - 96 * k, 260 * k, 70 * k);
  s.Wall(coach, QColor(140, 40, 40), 7, 1, 1.0);
  p.fillRect(QRectF(coach.left(), coach.top() - 8 * k, coach.width(), 9 * k),
             s.Face(QColor(70, 70, 74), 2));
  for (int i = 0; i < 2; ++i) {
    p.setBrush(s.Lit(QColor(36, 34, 34)));
    p.drawEllipse(QPointF(coach.left() + (40 + i * 180) * k, rail - 14 * k), 13 * k, 13 * k);
    p.drawEllipse(QPointF(coach.left() + (70 + i * 150) * k, rail - 14 * k), 13 * k, 13 * k);
  }
  // Steam from the chimney, drifting away from the light, lit on its near side.
  for (int i = 0; i < 12; ++i) {
    const double r = (12 + i * 3.5) * k;
    const QPointF at(tx + 13 * k - s.lightX * i * 16 * k, rail - 124 * k - i * 9 * k);
    QRadialGradient puff(at + QPointF(s.lightX * r * 0.4, -r * 0.3), r * 1.3);
    puff.setColorAt(0, QColor(250, 250, 248, 170 - i * 10));
    puff.setColorAt(1, QColor(190, 192, 200, 0));
    p.setBrush(puff);
    p.drawEllipse(at, r, r * 0.8);
  }
}

namespace {

// The column of a monument standing on the ground at `foot`, `m` pixels a metre: a pedestal,
// a fluted shaft lit from one side, a capital with its railed gallery, and a gilded urn of
// flames on top.
void Column(Scene& s, QPointF foot, double m, double height) {
  QPainter& p = s.P();
  const QColor stone(214, 206, 190);
  s.CastShadow(foot.x(), foot.y(), 4 * m, height * m);
  Building pedestal;
  pedestal.x = foot.x() - 3 * m;
  pedestal.ground = foot.y();
  pedestal.w = 6 * m;
  pedestal.h = 7 * m;
  pedestal.depth = 1.0;
  pedestal.wall = stone;
  pedestal.columns = 0;
  pedestal.rows = 0;
  pedestal.roofKind = Building::Roof::Flat;
  pedestal.chimneys = 0;
  pedestal.door = false;
  s.Build(pedestal);
  const double r = 2.0 * m, bottom = foot.y() - 7.5 * m, top = foot.y() - (height - 6) * m;
  QLinearGradient round(foot.x() - r, 0, foot.x() + r, 0);
  round.setColorAt(0, s.Face(stone, -1));
  round.setColorAt(s.lightX > 0 ? 0.7 : 0.3, s.Lit(stone, s.backlit ? 0.85 : 1.12));
  round.setColorAt(1, s.Face(stone, 1));
  QPolygonF shaft({QPointF(foot.x() - r, bottom), QPointF(foot.x() - r * 0.85, top),
                   QPointF(foot.x() + r * 0.85, top), QPointF(foot.x() + r, bottom)});
  p.setPen(Qt::NoPen);
  p.setBrush(round);
  p.drawPolygon(shaft);
  p.setPen(QPen(QColor(20, 20, 30, 40), std::max(0.5, 0.12 * m)));
  for (double fx = -0.75; fx <= 0.76; fx += 0.25)
    p.drawLine(QPointF(foot.x() + fx * r, bottom), QPointF(foot.x() + fx * r * 0.85, top));
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(stone, 0));
  p.drawRect(QRectF(foot.x() - r * 1.4, top - 1.2 * m, r * 2.8, 1.2 * m));
  p.setBrush(s.Face(stone, 2));
  p.drawRect(QRectF(foot.x() - r * 1.4, top - 1.4 * m, r * 2.8, 0.3 * m));
  p.setPen(QPen(s.Lit(QColor(40, 40, 44)), std::max(0.4, 0.08 * m)));
  for (double gx = -1.3; gx <= 1.3; gx += 0.26)
    p.drawLine(QPointF(foot.x() + gx * r, top - 1.4 * m),
               QPointF(foot.x() + gx * r, top - 2.4 * m));
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(stone, 0));
  p.drawRect(QRectF(foot.x() - r * 0.5, top - 4.4 * m, r, 3 * m));
  QRadialGradient flame(QPointF(foot.x(), top - 5.4 * m), 1.4 * m);
  flame.setColorAt(0, s.Lit(QColor(255, 226, 120)));
  flame.setColorAt(1, s.Lit(QColor(190, 140, 40)));
  p.setBrush(flame);
  p.drawEllipse(QPointF(foot.x(), top - 5.4 * m), 0.9 * m, 1.4 * m);
}

// A stone cenotaph: a tall pylon stepping in towards its top on a stepped base, wreaths of
// poppies laid at its foot.
void Cenotaph(Scene& s, QPointF foot, double m) {
  QPainter& p = s.P();
  const QColor stone(222, 216, 202);
  s.CastShadow(foot.x(), foot.y(), 6 * m, 11 * m);
  for (int i = 0; i < 3; ++i) {
    Building step;
    step.x = foot.x() - (4 - i * 0.8) * m;
    step.ground = foot.y() - i * 0.45 * m;
    step.w = (8 - i * 1.6) * m;
    step.h = 0.45 * m;
    step.depth = 0.6;
    step.wall = stone;
    step.columns = step.rows = 0;
    step.roofKind = Building::Roof::Flat;
    step.chimneys = 0;
    step.door = false;
    s.Build(step);
  }
  Building pylon;
  pylon.x = foot.x() - 1.5 * m;
  pylon.ground = foot.y() - 1.35 * m;
  pylon.w = 3 * m;
  pylon.h = 10 * m;
  pylon.depth = 0.5;
  pylon.wall = stone;
  pylon.columns = pylon.rows = 0;
  pylon.roofKind = Building::Roof::Flat;
  pylon.chimneys = 0;
  pylon.door = false;
  s.Build(pylon);
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(stone, 0));
  p.drawRect(QRectF(foot.x() - 1.1 * m, foot.y() - 12.6 * m, 2.2 * m, 1.3 * m));
  p.setBrush(s.Lit(QColor(60, 110, 60)));
  p.drawEllipse(QPointF(foot.x(), foot.y() - 9.0 * m), 0.8 * m, 0.8 * m);
  p.setBrush(s.Face(stone, 0));
  p.drawEllipse(QPointF(foot.x(), foot.y() - 9.0 * m), 0.5 * m, 0.5 * m);
  for (int i = 0; i < 5; ++i) {
    const QPointF at = foot + QPointF((i - 2) * 1.1 * m, -1.0 * m);
    p.setBrush(s.Lit(QColor(40, 80, 40)));
    p.drawEllipse(at, 0.5 * m, 0.5 * m);
    p.setBrush(s.Lit(QColor(200, 30, 30)));
    p.drawEllipse(at, 0.4 * m, 0.4 * m);
    p.setBrush(s.Lit(QColor(40, 80, 40)));
    p.drawEllipse(at, 0.18 * m, 0.18 * m);
  }
}

// A stretch of old town wall across the view at depth z: ragstone with bands of red tile, its
// top broken and uneven.
void OldWall(Scene& s, const Lens& v, double z, double x0, double x1) {
  QPainter& p = s.P();
  const QColor rag(176, 168, 150);
  QPainterPath wall;
  wall.moveTo(v.At(x0, 0, z));
  for (double x = x0; x <= x1 + 0.01; x += 0.5)
    wall.lineTo(v.At(x, s.R().Range(3.0, 3.6) + 1.2 * std::sin(x * 0.35), z));
  wall.lineTo(v.At(x1, 0, z));
  wall.closeSubpath();
  p.fillPath(wall, s.Face(rag, 0));
  const double m = v.Px(z);
  s.Stonework(wall, s.Face(rag, 0), 0.3 * m);
  p.save();
  p.setClipPath(wall);
  for (double y = 1.0; y < 5; y += 1.4) {
    p.setBrush(s.Face(QColor(170, 80, 60), 0));
    p.drawPolygon(v.Across(x0, x1, y, y + 0.25, z));
  }
  p.restore();
  // Its top seen from above the near edge, and its end in shade.
  p.setBrush(s.Face(Scale(rag, 0.7), s.lightX > 0 ? -1 : 1));
  p.drawPolygon(
      QPolygonF({v.At(x1, 0, z), v.At(x1, 3.2, z), v.At(x1, 3.2, z + 2.5), v.At(x1, 0, z + 2.5)}));
}

// The excavated foundations of a temple beside the street: a low podium, the stumps of its
// columns in two rows, steps up at the end facing the camera.
void Foundations(Scene& s, const Lens& v, double z) {
  QPainter& p = s.P();
  const QColor stone(190, 180, 160);
  const double x0 = -5.5, x1 = 2.5, depth = 14;
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(stone, 2));
  p.drawPolygon(v.Level(x0, x1, 0.8, z, z + depth));
  p.setBrush(s.Face(stone, 0));
  p.drawPolygon(v.Across(x0, x1, 0, 0.8, z));
  p.setBrush(s.Face(stone, s.lightX > 0 ? -1 : 1));
  p.drawPolygon(v.RightSide(x1, 0, 0.8, z, z + depth));
  for (int row = 1; row >= 0; --row) {
    for (double dz = depth - 1.5; dz > 0.5; dz -= 2.4) {
      const double x = row ? x0 + 1.2 : x1 - 1.2, zz = z + dz;
      const double m = v.Px(zz), h = s.R().Range(0.2, 1.6);
      const QPointF foot = v.At(x, 0.8, zz);
      QLinearGradient drum(foot.x() - 0.45 * m, 0, foot.x() + 0.45 * m, 0);
      drum.setColorAt(0, s.Face(stone, -1));
      drum.setColorAt(0.6, s.Lit(stone, 1.05));
      drum.setColorAt(1, s.Face(stone, 1));
      p.setBrush(drum);
      p.drawRect(QRectF(foot.x() - 0.45 * m, foot.y() - h * m, 0.9 * m, h * m));
      p.setBrush(s.Face(stone, 2));
      p.drawEllipse(QPointF(foot.x(), foot.y() - h * m), 0.45 * m, 0.15 * m);
    }
  }
}

// A fingerpost: a white post with its arms pointing the ways, the names and miles in black.
void Fingerpost(Scene& s, QPointF foot, double m) {
  QPainter& p = s.P();
  s.CastShadow(foot.x(), foot.y(), 0.5 * m, 3.2 * m);
  p.setPen(Qt::NoPen);
  QLinearGradient post(foot.x() - 0.1 * m, 0, foot.x() + 0.1 * m, 0);
  post.setColorAt(0, s.Face(QColor(240, 240, 236), -1));
  post.setColorAt(1, s.Face(QColor(240, 240, 236), 1));
  p.setBrush(post);
  p.drawRect(QRectF(foot.x() - 0.09 * m, foot.y() - 3.3 * m, 0.18 * m, 3.3 * m));
  p.setBrush(s.Lit(QColor(50, 50, 54)));
  p.drawEllipse(QPointF(foot.x(), foot.y() - 3.35 * m), 0.13 * m, 0.13 * m);
  const double angles[] = {-1, 1, -0.45, 0.6};
  for (int i = 0; i < 4; ++i) {
    const double y = foot.y() - (2.9 - i * 0.32) * m, dir = angles[i] < 0 ? -1 : 1;
    const double len = (0.7 + 0.35 * std::abs(angles[i])) * m;
    QPolygonF arm({QPointF(foot.x(), y), QPointF(foot.x() + dir * len, y),
                   QPointF(foot.x() + dir * (len + 0.12 * m), y + 0.11 * m),
                   QPointF(foot.x() + dir * len, y + 0.22 * m), QPointF(foot.x(), y + 0.22 * m)});
    p.setBrush(
        s.Face(QColor(244, 244, 240), std::abs(angles[i]) < 0.8 ? 0 : static_cast<int>(dir)));
    p.drawPolygon(arm);
    p.setBrush(s.Lit(QColor(30, 30, 30)));
    for (double t = 0.12; t < 0.9; t += 0.11)
      p.drawRect(QRectF(foot.x() + dir * len * t - 0.03 * m, y + 0.07 * m, 0.06 * m, 0.08 * m));
  }
}

}  // namespace

void PaintMonument(Scene& s, const QString& text) {
  const bool city =
      Has(text, {"london", "city", "street", "road", "square"}) && !Has(text, {"signpost"});
  if (!city) {
    s.Sky();
    s.Land(s.horizon, s.H);
    const double ground = s.H * 0.86, m = s.Metre(ground);
    const QPointF foot(s.W * s.R().Range(0.42, 0.58), ground);
    if (Has(text, {"signpost"}))
      Fingerpost(s, QPointF(foot.x(), s.H * 0.95), s.Metre(s.H * 0.95) * 2.6);
    else
      Cenotaph(s, foot, m * 0.6);
    s.People(ground - 10 * s.u, s.H, 4);
    return;
  }
  // In the city the monument stands in the street, the office fronts on each side.
  const StreetView street = PaintStreet(s, text);
  const Lens& v = street.lens;
  if (Has(text, {"column", "monument"})) {
    // Far enough down the street for the whole column to show.
    const double height = 61;
    const double z =
        std::clamp(v.f * (height - v.eye) / (s.horizon - 0.06 * s.H), 30.0, street.end - 6);
    Column(s, v.At(0, 0, z), v.Px(z), height);
  } else if (Has(text, {"roman wall", "ragstone"})) {
    OldWall(s, v, s.R().Range(11, 15), -street.half - 2, street.half * 0.4);
  } else if (Has(text, {"temple", "foundations"})) {
    Foundations(s, v, s.R().Range(9, 12));
  } else {
    const double z = s.R().Range(22, 30);
    Cenotaph(s, v.At(0, 0, z), v.Px(z));
  }
  StreetPeople(s, street, 22, false);
}

namespace {

// A tall tower seen over the end of a street: a round broadcasting tower with its bands and
// mast, a black glass block, or a glass spire tapering to a point.
void TallTower(Scene& s, const Lens& v, const QString& text, double end) {
  QPainter& p = s.P();
  const double z = s.R().Range(260, 340), x = s.R().Range(-14, 14), m = v.Px(z);
  const QPointF foot = v.At(x, 0, z);
  // Tall enough to stand well above the street's roofs.
  const double height = std::max(90.0, (foot.y() - 0.1 * s.H) / m);
  const auto shade = [&](const QRectF& r, const QColor& c) {
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, s.Face(c, -1));
    g.setColorAt(s.lightX > 0 ? 0.75 : 0.25, s.Lit(c, 1.1));
    g.setColorAt(1, s.Face(c, 1));
    p.fillRect(r, g);
  };
  p.setPen(Qt::NoPen);
  if (Has(text, {"round", "television", "broadcast"})) {
    const double r = 7;
    shade(QRectF(v.At(x - r, height * 0.8, z), v.At(x + r, 0, z)), QColor(214, 214, 210));
    p.setBrush(s.Lit(QColor(40, 50, 64)));
    for (double y = 8; y < height * 0.78; y += 3.5)
      p.drawRect(QRectF(v.At(x - r, y + 1.6, z), v.At(x + r, y, z)));
    const QRectF drum(v.At(x - r * 1.9, height * 0.9, z), v.At(x + r * 1.9, height * 0.8, z));
    p.setBrush(s.Lit(QColor(60, 70, 86)));
    p.drawRoundedRect(drum, drum.height() * 0.3, drum.height() * 0.3);
    p.setPen(QPen(s.Lit(QColor(200, 60, 50)), std::max(0.6, 0.6 * m)));
    p.drawLine(v.At(x, height * 0.9, z), v.At(x, height * 1.08, z));
    p.setPen(Qt::NoPen);
  } else if (Has(text, {"black glass", "newspaper"})) {
    // Close behind the buildings across the street's end, standing over them.
    const double w = 30, h = 42, near = end + 14;
    shade(QRectF(v.At(-w / 2, h, near), v.At(w / 2, 0, near)), QColor(40, 42, 48));
    p.setPen(QPen(s.Lit(QColor(110, 116, 130)), std::max(0.4, 0.1 * v.Px(near))));
    for (double gx = -w / 2 + 1.5; gx < w / 2; gx += 1.5)
      p.drawLine(v.At(gx, h, near), v.At(gx, 0, near));
    for (double gy = 3; gy < h; gy += 3.5)
      p.drawLine(v.At(-w / 2, gy, near), v.At(w / 2, gy, near));
    p.setPen(Qt::NoPen);
  } else {
    const double w = 22;
    QPolygonF spire({v.At(x - w / 2, 0, z), v.At(x - w * 0.4, height * 0.8, z),
                     v.At(x, height * 1.05, z), v.At(x + w * 0.4, height * 0.8, z),
                     v.At(x + w / 2, 0, z)});
    QLinearGradient g(spire.boundingRect().left(), 0, spire.boundingRect().right(), 0);
    g.setColorAt(0, MixColour(s.skyTop, QColor(60, 80, 110), 0.5));
    g.setColorAt(s.lightX > 0 ? 0.7 : 0.3, MixColour(s.skyLow, QColor(220, 236, 246), 0.4));
    g.setColorAt(1, MixColour(s.skyTop, QColor(40, 60, 90), 0.6));
    p.setBrush(g);
    p.drawPolygon(spire);
    p.setPen(QPen(QColor(255, 255, 255, 40), std::max(0.4, 0.2 * m)));
    for (double y = 4; y < height * 0.8; y += 4)
      p.drawLine(v.At(x - w / 2 + w * 0.1 * y / height, y, z),
                 v.At(x + w / 2 - w * 0.1 * y / height, y, z));
    p.setPen(Qt::NoPen);
  }
}

// The city seen from high above its roofs: rows of buildings in three-quarter view from the
// haze at the horizon down to the roofs below, a spire or a tower rising here and there.
void Roofscape(Scene& s) {
  s.Sky();
  s.FarCountry(s.horizon);
  // Seen from some sixty metres up, so the buildings stand low against the ground below.
  constexpr double kDome = 60.0;
  const double rows = 16;
  for (int r = 0; r < rows; ++r) {
    // Rows at even steps of distance, so they crowd together towards the horizon.
    const double t = (r + 1) / rows;
    const double ground = s.horizon + (s.H * 1.2 - s.horizon) * t * t;
    const double m = s.Metre(ground) * kEyeHeight / kDome, haze = s.DistanceAt(ground);
    for (double x = -s.R().Range(5, 20) * m; x < s.W;) {
      // No narrower than a few pixels, however far: the far rows are a haze of roofs.
      const double w = std::max(4 * s.u, s.R().Range(8, 18) * m);
      if (s.R().Chance(0.025)) {
        s.TowerAt(x + w / 2, ground, 5 * m, s.R().Range(22, 34) * m,
                  MixColour(s.Stone(), s.haze, haze), false, 1);
        x += w;
        continue;
      }
      Building b;
      b.x = x;
      b.ground = ground;
      b.w = w;
      b.h = std::max(3 * s.u, s.R().Range(9, 22) * m);
      b.depth = 0.6;
      b.wall = MixColour(s.Wallpaper(), s.haze, haze);
      b.roof = MixColour(s.RoofColour(), s.haze, haze);
      b.columns = std::max(1, static_cast<int>(w / (3.2 * m)));
      b.rows = std::max(2, static_cast<int>(b.h / (3.4 * m)));
      b.roofKind = s.R().Chance(0.4) ? Building::Roof::Flat : Building::Roof::Hipped;
      b.chimneys = s.R().Int(0, 3);
      b.door = false;
      s.Build(b);
      x += w + s.R().Range(0, 3) * m;
    }
  }
}

}  // namespace

void PaintSkyline(Scene& s, const QString& text, bool modern) {
  if (modern) {
    // The tower seen over the roofs at the end of a city street.
    const double end = s.R().Range(50, 80);
    const StreetView street =
        PaintStreet(s, text, end, [&](const Lens& v) { TallTower(s, v, text, end); });
    StreetPeople(s, street, 26, false);
    return;
  }
  if (Has(text, {"city from", "from the dome", "rooftops", "roofs"})) {
    Roofscape(s);
    return;
  }
  s.Sky();
  QPainter& p = s.P();
  const double water = s.H * 0.7;
  // Towers, a dome and spires against the sky, then the river.
  for (int row = 0; row < 2; ++row) {
    for (double x = -10 * s.u; x < s.W;) {
      const double w = s.R().Range(40, 90) * s.u;
      const double h = s.R().Range(40, 150) * s.u * (row == 0 ? 1.3 : 0.8);
      const QColor wall = row == 0 ? s.Far(QColor(170, 170, 176), 0.15) : s.Wallpaper();
      s.Wall(QRectF(x, water - h, w, h + 2), wall, static_cast<int>(w / (12 * s.u)),
             static_cast<int>(h / (14 * s.u)), row == 0 ? 0.85 : 1.0);
      // Every roof its own: a pitched one, a lantern or spire, or a parapet with a tank on it.
      p.setPen(Qt::NoPen);
      const double top = water - h;
      const double pick = s.R().Uniform();
      if (pick < 0.3) {
        QPolygonF roof;
        roof << QPointF(x - 1 * s.u, top) << QPointF(x + w * 0.5, top - w * 0.3)
             << QPointF(x + w + 1 * s.u, top);
        p.setBrush(s.Face(s.RoofColour(), 2));
        p.drawPolygon(roof);
      } else if (pick < 0.42) {
        const double cx = x + w * s.R().Range(0.3, 0.7);
        p.setBrush(s.Face(wall, 0));
        p.drawRect(QRectF(cx - w * 0.1, top - w * 0.3, w * 0.2, w * 0.3));
        QPolygonF spire;
        spire << QPointF(cx - w * 0.1, top - w * 0.3) << QPointF(cx, top - w * 0.9)
              << QPointF(cx + w * 0.1, top - w * 0.3);
        p.setBrush(s.Face(QColor(110, 112, 122), s.lightX > 0 ? 1 : -1));
        p.drawPolygon(spire);
      } else {
        p.setBrush(s.Face(Scale(wall, 0.8), 2));
        p.drawRect(QRectF(x - 1 * s.u, top - 3 * s.u, w + 2 * s.u, 3 * s.u));
        if (pick > 0.8) {
          p.setBrush(s.Face(QColor(90, 84, 80), 0));
          p.drawRect(QRectF(x + w * 0.6, top - 12 * s.u, 10 * s.u, 9 * s.u));
        }
      }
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
    QLinearGradient lead(x - 60 * s.u, 0, x + 60 * s.u, 0);
    lead.setColorAt(0, s.Face(QColor(120, 140, 146), -1));
    lead.setColorAt(s.lightX > 0 ? 0.7 : 0.3, s.Lit(QColor(150, 170, 176)));
    lead.setColorAt(1, s.Face(QColor(120, 140, 146), 1));
    p.fillPath(dome, lead);
    s.Wall(QRectF(x - 66 * s.u, water - 152 * s.u, 132 * s.u, 152 * s.u), QColor(210, 204, 190), 6,
           3);
    s.TowerAt(x, water - 228 * s.u, 14 * s.u, 26 * s.u, QColor(210, 204, 190), true, 2);
  }
  s.StillWater(water, s.H, QColor(60, 80, 100));
  s.Reflect(water, s.H);
  if (s.Dark()) {
    p.setPen(Qt::NoPen);
    // The lights' reflections, broken by the ripples into dashes that fade as they come.
    for (int i = 0; i < 40; ++i) {
      const double x = s.R().Range(0, s.W);
      const int dashes = s.R().Int(3, 8);
      for (int k = 0; k < dashes; ++k) {
        const double y = water + 3 * s.u + k * s.R().Range(4, 9) * s.u;
        p.setBrush(QColor(255, 214, 140, 150 - k * 15));
        p.drawRect(QRectF(x + s.R().Range(-3, 3) * s.u, y, s.R().Range(2, 7) * s.u, 1.2 * s.u));
      }
    }
  }
}

namespace {

// A plain block facing down the street across its end, `w` by `h` metres, its foot at x0 and
// depth z: for the theatres' and towers' fronts.
void Block(Scene& s, const Lens& v, double x0, double w, double h, double z, const QColor& wall,
           int columns, int rows, bool slits) {
  Building b;
  const QPointF foot = v.At(x0, 0, z);
  const double m = v.Px(z);
  b.x = foot.x();
  b.ground = foot.y();
  b.w = w * m;
  b.h = h * m;
  b.depth = 0;
  b.wall = wall;
  b.columns = columns;
  b.rows = rows;
  b.slits = slits;
  b.roofKind = Building::Roof::Flat;
  b.chimneys = 0;
  b.door = false;
  s.Build(b);
}

// Light spilling from open doors onto the pavement in front.
void Glow(Scene& s, QPointF at, double radius) {
  QRadialGradient glow(at, radius);
  glow.setColorAt(0, QColor(255, 220, 140, 200));
  glow.setColorAt(1, QColor(255, 220, 140, 0));
  s.P().setPen(Qt::NoPen);
  s.P().setBrush(glow);
  s.P().drawEllipse(at, radius, radius * 0.7);
}

}  // namespace

void PaintTheatre(Scene& s, const QString& text) {
  const bool concrete = Has(text, {"concrete", "citadel"});
  const bool cinema = Has(text, {"cinema"});
  const bool modern = Has(text, {"1951", "festival of"});
  if (!concrete) s.time = cinema ? Time::Night : Time::Dusk;
  // The house stands across the end of a short street, its front facing down it.
  const StreetView street = PaintStreet(s, text, s.R().Range(32, 44));
  const Lens& v = street.lens;
  QPainter& p = s.P();
  const double z = street.end, half = street.half, m = v.Px(z);
  const QPointF foot = v.At(0, 0, z);
  if (concrete) {
    // Two raw concrete towers over a glazed foyer.
    const QColor raw(156, 154, 148);
    Block(s, v, -half, half * 0.9, 34, z + 6, raw, 4, 11, true);
    Block(s, v, 0.2 * half, half * 0.8, 26, z + 4, raw, 3, 8, true);
    Block(s, v, -half, 2 * half, 6, z, raw, 0, 0, false);
    QLinearGradient glass(0, foot.y() - 4.5 * m, 0, foot.y());
    glass.setColorAt(0, s.Dark() ? QColor(255, 214, 150) : MixColour(s.skyLow, s.skyTop, 0.4));
    glass.setColorAt(1, s.Dark() ? QColor(220, 170, 100) : s.Lit(QColor(50, 56, 66)));
    p.fillRect(QRectF(v.At(-half + 1, 4.5, z), v.At(half - 1, 0.2, z)), glass);
  } else if (cinema) {
    // A white rendered front with a tall fin carrying the name, a canopy ringed with bulbs.
    const QColor render(240, 234, 218);
    Block(s, v, -half, 2 * half, 12, z, render, 0, 0, false);
    const QRectF fin(v.At(-1, 20, z), v.At(1, 6, z));
    p.fillRect(fin, s.Face(render, 0));
    p.fillRect(
        QRectF(fin.right() - fin.width() * 0.25, fin.top(), fin.width() * 0.25, fin.height()),
        s.Face(render, s.lightX > 0 ? -1 : 1));
    for (int k = 0; k < 5; ++k) {
      const QPointF c(fin.center().x(), fin.top() + fin.height() * (0.12 + k * 0.18));
      p.setBrush(QColor(255, 90, 70));
      p.drawRoundedRect(QRectF(c.x() - 0.55 * m, c.y() - 0.6 * m, 1.1 * m, 1.2 * m), 0.2 * m,
                        0.2 * m);
    }
    const QRectF canopy(v.At(-half + 1, 5.0, z), v.At(half - 1, 4.0, z));
    p.fillRect(canopy, s.Lit(QColor(30, 30, 40)));
    p.setBrush(QColor(255, 236, 180));
    for (double x = canopy.left() + 0.3 * m; x < canopy.right(); x += 0.6 * m)
      p.drawEllipse(QPointF(x, canopy.center().y()), 0.12 * m, 0.12 * m);
    p.fillRect(QRectF(v.At(-4, 3.6, z), v.At(4, 0.2, z)), QColor(255, 206, 130));
    Glow(s, v.At(0, 0.5, z - 2), 8 * m);
  } else if (modern) {
    // A long low hall of glass and white panels, its auditorium's roof curving above.
    Block(s, v, -half, 2 * half, 14, z, QColor(236, 236, 230), 0, 0, false);
    QLinearGradient glass(0, foot.y() - 10 * m, 0, foot.y());
    glass.setColorAt(0, s.Dark() ? QColor(255, 220, 160) : MixColour(s.skyLow, s.skyTop, 0.5));
    glass.setColorAt(1, s.Dark() ? QColor(230, 170, 100) : s.Lit(QColor(60, 66, 76)));
    p.fillRect(QRectF(v.At(-half + 0.6, 10, z), v.At(half - 0.6, 0.4, z)), glass);
    p.setPen(QPen(s.Lit(QColor(230, 230, 226)), std::max(0.6, 0.12 * m)));
    for (double x = -half + 0.6; x <= half - 0.5; x += 2.0)
      p.drawLine(v.At(x, 10, z), v.At(x, 0.4, z));
    p.drawLine(v.At(-half + 0.6, 5, z), v.At(half - 0.6, 5, z));
    p.setPen(Qt::NoPen);
    QPainterPath vault(v.At(-half * 0.6, 14, z + 6));
    vault.quadTo(v.At(0, 20, z + 6), v.At(half * 0.6, 14, z + 6));
    p.fillPath(vault, s.Face(QColor(170, 176, 170), 2));
    Glow(s, v.At(0, 0.5, z - 2), 10 * m);
  } else {
    // A stone front with a balustrade, a portico of columns under its pediment.
    const QColor stone(230, 220, 200);
    Block(s, v, -half, 2 * half, 16, z + 3, stone, 7, 3, false);
    s.Portico(foot.x(), foot.y(), 2 * half * 0.62 * m, 13 * m, stone);
    for (int i = -1; i <= 1; ++i) Glow(s, v.At(i * 3.0, 0.5, z - 1.5), 5 * m);
  }
  StreetPeople(s, street, 36, true);
}

namespace {

// A white post-and-rail fence on the ground from `from` to `to`, posts every few metres.
void Rail(Scene& s, QPointF from, QPointF to) {
  QPainter& p = s.P();
  const QColor white = s.Face(QColor(246, 246, 242), 0);
  QPolygonF top;
  for (double t = 0; t <= 1.0001; t += 0.01) {
    const QPointF at = AlongGround(s, from, to, t);
    top << at - QPointF(0, 1.1 * s.Metre(at.y()));
  }
  for (double t = 0; t <= 1.0; t += 0.012) {
    const QPointF at = AlongGround(s, from, to, t);
    const double m = s.Metre(at.y());
    p.setPen(QPen(white, std::max(0.6, 0.1 * m)));
    p.drawLine(at, at - QPointF(0, 1.1 * m));
  }
  const double nearM = s.Metre(from.y());
  p.setPen(QPen(white, std::max(1.0, 0.12 * nearM), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(top);
  p.setPen(Qt::NoPen);
}

// A grandstand from x0 to x1 standing on `ground`, `height` pixels to its roof: tiers of
// seats full of people under a roof on slender columns, its underside in shadow.
void Grandstand(Scene& s, double x0, double x1, double ground, double height) {
  QPainter& p = s.P();
  const double top = ground - height, k = height / 110.0;
  p.setPen(Qt::NoPen);
  s.CastShadow((x0 + x1) / 2, ground, x1 - x0, height * 0.36);
  p.fillRect(QRectF(x0, top, x1 - x0, ground - top), s.Face(QColor(90, 90, 96), 0));
  static const QColor kCrowd[] = {QColor(200, 40, 40), QColor(240, 240, 236),
                                  QColor(40, 60, 130), QColor(230, 200, 60),
                                  QColor(60, 60, 64),  QColor(200, 160, 130)};
  for (double y = top + 26 * k; y < ground - 8 * k; y += 6 * k) {
    p.fillRect(QRectF(x0, y + 3 * k, x1 - x0, 1.2 * k), s.Lit(QColor(150, 150, 150)));
    for (double x = x0 + s.R().Range(0, 4) * k; x < x1; x += s.R().Range(2.5, 6) * k) {
      p.setBrush(s.Lit(kCrowd[s.R().Int(0, 5)], 0.8));
      p.drawEllipse(QPointF(x, y + 1 * k), 1.5 * k, 2 * k);
    }
  }
  QPainterPath roof;
  roof.moveTo(x0 - 10 * k, top);
  roof.lineTo(x1 + 10 * k, top);
  roof.lineTo(x1 + 20 * k, top + 20 * k);
  roof.lineTo(x0 - 20 * k, top + 20 * k);
  roof.closeSubpath();
  p.fillPath(roof, s.Face(QColor(200, 40, 50), 0));
  p.fillRect(QRectF(x0, top + 20 * k, x1 - x0, 6 * k), QColor(10, 10, 20, 120));
  for (double x = x0 + 40 * k; x < x1; x += 120 * k)
    p.fillRect(QRectF(x, top + 20 * k, 3 * k, ground - top - 20 * k),
               s.Face(QColor(220, 220, 224), 0));
  p.fillRect(QRectF(x0 - 20 * k, ground - 4 * k, x1 - x0 + 40 * k, 5 * k),
             s.Lit(QColor(240, 240, 240)));
}

// A stand along one side of the ground, seen from behind the goal: its seats raked up away
// from the pitch and full of people, a low wall at the front, and a roof over them: a
// cantilevered steel one, or the pitched timber roof of an old stand on its posts.
void Stand(Scene& s, const Lens& v, int side, double z0, double z1, bool old) {
  QPainter& p = s.P();
  const double front = side * (old ? 24 : 38), back = front + side * (old ? 12 : 24);
  const double rise = old ? 6 : 20;
  const auto rake = [&](double t, double z) {
    return v.At(front + (back - front) * t, 1.2 + rise * t, z);
  };
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(QColor(80, 80, 86), -side));
  p.drawPolygon(QPolygonF({rake(0, z0), rake(0, z1), rake(1, z1), rake(1, z0)}));
  static const QColor kCrowd[] = {
      QColor(200, 40, 40), QColor(240, 240, 236), QColor(40, 60, 130),  QColor(200, 40, 40),
      QColor(60, 60, 64),  QColor(200, 160, 130), QColor(230, 200, 60), QColor(200, 40, 40)};
  const int rows = old ? 10 : 28;
  for (int r = rows - 1; r >= 0; --r) {
    const double t = (r + 0.5) / rows;
    for (double z = z1; z > z0; z -= 0.6) {
      const double m = v.Px(z);
      if (m * 0.6 < 1.0) {
        // Too far to make out one by one: a band of mixed colour a few seats long.
        p.setBrush(s.Lit(MixColour(kCrowd[s.R().Int(0, 7)], QColor(90, 80, 80), 0.5), 0.85));
        p.drawPolygon(QPolygonF({rake(t - 0.5 / rows, z), rake(t - 0.5 / rows, z - 3),
                                 rake(t + 0.5 / rows, z - 3), rake(t + 0.5 / rows, z)}));
        z -= 2.4;
        continue;
      }
      const QPointF seat = rake(t, z);
      p.setBrush(s.Lit(kCrowd[s.R().Int(0, 7)], 0.85));
      p.drawEllipse(seat - QPointF(0, 0.35 * m), 0.24 * m, 0.34 * m);
      p.setBrush(s.Lit(QColor(210, 170, 140), 0.85));
      p.drawEllipse(seat - QPointF(0, 0.82 * m), 0.14 * m, 0.15 * m);
    }
  }
  // The wall along the front.
  p.setBrush(s.Face(old ? QColor(236, 232, 220) : QColor(40, 60, 120), -side));
  p.drawPolygon(side > 0 ? v.RightSide(front, 0, 1.3, z0, z1) : v.Side(front, 0, 1.3, z0, z1));
  if (old) {
    // Posts along the front up to the eaves, the roof's boarded underside, a fretted valance.
    const double eaves = 8.0, ridge = 11.0;
    p.setBrush(s.Lit(QColor(110, 90, 70), 0.6));
    p.drawPolygon(QPolygonF({v.At(front, eaves, z0), v.At(front, eaves, z1), v.At(back, ridge, z1),
                             v.At(back, ridge, z0)}));
    p.setBrush(s.Face(QColor(240, 236, 224), -side));
    p.drawPolygon(side > 0 ? v.RightSide(front, eaves - 0.8, eaves, z0, z1)
                           : v.Side(front, eaves - 0.8, eaves, z0, z1));
    for (double z = z1; z > z0; z -= 4) {
      p.setPen(QPen(s.Face(QColor(240, 236, 224), 0), std::max(0.6, 0.25 * v.Px(z))));
      p.drawLine(v.At(front, 0, z), v.At(front, eaves - 0.8, z));
    }
    p.setPen(Qt::NoPen);
    // The gable end facing the camera, with its roof over.
    p.setBrush(s.Face(QColor(236, 232, 220), 0));
    p.drawPolygon(QPolygonF(
        {v.At(front, 0, z0), v.At(front, eaves, z0), v.At(back, ridge, z0), v.At(back, 0, z0)}));
    p.setBrush(s.Face(QColor(96, 90, 96), 2));
    p.drawPolygon(QPolygonF(
        {v.At(front - side * 0.5, eaves, z0 - 0.3), v.At(back + side * 0.5, ridge + 0.4, z0 - 0.3),
         v.At(back + side * 0.5, ridge + 0.4, z1), v.At(front - side * 0.5, eaves, z1)}));
  } else {
    // The cantilever roof, its dark underside and a bright fascia along its edge.
    const double low = 22, high = 27, edge = front + side * 2;
    QPolygonF under(
        {v.At(edge, low, z0), v.At(edge, low, z1), v.At(back, high, z1), v.At(back, high, z0)});
    QLinearGradient dark(under[0], under[2]);
    dark.setColorAt(0, s.Lit(QColor(70, 72, 80)));
    dark.setColorAt(1, s.Lit(QColor(30, 30, 36)));
    p.setBrush(dark);
    p.drawPolygon(under);
    p.setBrush(s.Face(QColor(236, 236, 240), -side));
    p.drawPolygon(side > 0 ? v.RightSide(edge, low - 1.2, low, z0, z1)
                           : v.Side(edge, low - 1.2, low, z0, z1));
  }
}

// A pitch's white lines laid on the grass: the touchlines and goal lines, halfway line,
// centre circle and the penalty areas, all in perspective.
void PitchLines(Scene& s, const Lens& v, double z0, double z1) {
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  const QColor chalk = s.Lit(QColor(240, 240, 236));
  p.setBrush(chalk);
  const double half = 34, w = 0.14, mid = (z0 + z1) / 2;
  for (const double x : {-half, half}) p.drawPolygon(v.Level(x - w, x + w, 0, z0, z1));
  for (const double z : {z0, mid, z1})
    p.drawPolygon(QPolygonF({v.At(-half, 0, z - w), v.At(-half, 0, z + w), v.At(half, 0, z + w),
                             v.At(half, 0, z - w)}));
  QPolygonF circle;
  for (int i = 0; i <= 64; ++i) {
    const double a = 2 * std::numbers::pi * i / 64;
    circle << v.At(9.15 * std::cos(a), 0, mid + 9.15 * std::sin(a));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(chalk, std::max(0.6, 0.25 * v.Px(mid))));
  p.drawPolygon(circle);
  for (const double z : {z0, z1}) {
    const double d = z == z0 ? 16.5 : -16.5;
    p.setPen(QPen(chalk, std::max(0.6, 0.25 * v.Px(z))));
    p.drawPolyline(QPolygonF(
        {v.At(-20.2, 0, z), v.At(-20.2, 0, z + d), v.At(20.2, 0, z + d), v.At(20.2, 0, z)}));
    // The goal: white posts and a bar, the net behind.
    const double gz = z - (z == z0 ? 0 : 0);
    p.setPen(QPen(chalk, std::max(0.8, 0.15 * v.Px(gz))));
    p.drawPolyline(QPolygonF(
        {v.At(-3.66, 0, gz), v.At(-3.66, 2.44, gz), v.At(3.66, 2.44, gz), v.At(3.66, 0, gz)}));
  }
  p.setPen(Qt::NoPen);
}

}  // namespace

void PaintSport(Scene& s, const QString& text) {
  if (Has(text, {"surf"})) {
    PaintBeach(s, text);
    return;
  }
  const bool stadium = Has(text, {"stadium", "football"});
  if (stadium || Has(text, {"grandstand"})) {
    // The ground seen from high behind one end: the pitch running away, the stands along its
    // sides, the players.
    const bool old = !stadium;
    s.horizon = s.H * (s.W > s.H ? 0.42 : 0.46);
    s.Sky();
    const Lens v{s, WideFocal(s), kEyeHeight};
    const double z0 = 24, z1 = z0 + 105;
    if (old) {
      s.FarCountry(s.horizon);
      s.TreeRow(s.horizon + 2 * s.u, -10, s.W + 10, 28 * s.u, 0.3);
    }
    s.mownLawns = true;
    s.Lawn(s.horizon + (old ? 2 * s.u : 0), s.H);
    if (stadium) {
      // The far end's stand across the pitch, its crowd in rising bands.
      QPainter& p = s.P();
      p.setPen(Qt::NoPen);
      for (int r = 0; r < 24; ++r) {
        const double z = z1 + 6 + r * 0.8, y = 1.2 + r * 0.75;
        p.setBrush(s.Lit(MixColour(QColor(200, 40, 40), QColor(70, 66, 70), (r % 3) * 0.3), 0.8));
        p.drawPolygon(v.Across(-60, 60, y, y + 0.75, z));
      }
      p.setBrush(s.Lit(QColor(40, 40, 46)));
      p.drawPolygon(v.Across(-60, 60, 19, 24, z1 + 25));
      PitchLines(s, v, z0, z1);
      Stand(s, v, -1, z0 - 18, z1 + 6, false);
    }
    Stand(s, v, 1, z0 - (old ? 12 : 18), old ? z0 + 60 : z1 + 6, old);
    // The players, in two colours (or all in white at cricket), spread over the field.
    const QColor kits[] = {stadium ? QColor(200, 30, 30) : QColor(246, 246, 240),
                           stadium ? QColor(240, 240, 240) : QColor(246, 246, 240)};
    std::vector<std::pair<double, double>> players;
    for (int i = 0; i < (stadium ? 22 : 13); ++i)
      players.emplace_back(s.R().Range(z0 + 5, z1 - 5), s.R().Range(-28, 28));
    std::sort(players.begin(), players.end(), std::greater<>());
    int k = 0;
    for (const auto& [z, x] : players) {
      const QPointF feet = v.At(x, 0, z);
      Scene::Stance stance;
      stance.facing = s.R().Range(-1, 1);
      stance.stride = stadium ? s.R().Range(0.3, 1.0) : 0;
      s.Person(feet.x(), feet.y(), 1.8 * v.Px(z), kits[k++ % 2], stance);
    }
    return;
  }
  s.Sky();
  QPainter& p = s.P();
  s.Hills(s.horizon - 16 * s.u, s.horizon + 4 * s.u, 12 * s.u, QColor(110, 140, 100), 0.55,
          s.R().Next());
  s.TreeRow(s.horizon + 4 * s.u, -10, s.W + 10, 36 * s.u, 0.3);
  s.mownLawns = true;
  s.Lawn(s.horizon + 4 * s.u, s.H);
  if (Has(text, {"cricket", "pavilion"})) {
    // The pavilion, white weatherboard under a green roof, seen from its corner.
    Building pavilion;
    const double lawnEdge = s.horizon + (s.H - s.horizon) * 0.14;
    pavilion.x = s.W * 0.58;
    pavilion.ground = lawnEdge;
    pavilion.w = 24 * s.Metre(lawnEdge);
    pavilion.h = 6 * s.Metre(lawnEdge);
    pavilion.depth = 0.6;
    pavilion.wall = QColor(250, 250, 246);
    pavilion.roof = QColor(90, 110, 90);
    pavilion.columns = 5;
    pavilion.rows = 1;
    pavilion.chimneys = 0;
    pavilion.pitch = 0.5;
    s.Build(pavilion);
    // The square of rolled turf and the players in white.
    QPolygonF square;
    square << QPointF(s.W * 0.47, s.H * 0.66) << QPointF(s.W * 0.53, s.H * 0.66)
           << QPointF(s.W * 0.55, s.H * 0.8) << QPointF(s.W * 0.45, s.H * 0.8);
    p.setBrush(s.Lit(QColor(196, 190, 140)));
    p.drawPolygon(square);
    std::vector<double> places;
    for (int i = 0; i < 13; ++i) places.push_back(s.R().Range(0.66, 0.97) * s.H);
    std::sort(places.begin(), places.end());
    for (const double y : places) {
      s.Person(s.R().Range(0.1, 0.9) * s.W, y, 1.7 * s.Metre(y), QColor(246, 246, 240));
    }
  } else if (Has(text, {"race", "steeplechase"})) {
    // The rail of the course running away across the turf, the field at the gallop along it.
    const QPointF nearEnd(-0.1 * s.W, s.H * 1.02);
    const QPointF farEnd(s.W * 1.15, s.horizon + (s.H - s.horizon) * 0.12);
    static const QColor kSilks[] = {
        QColor(200, 30, 30),  QColor(30, 60, 180),   QColor(240, 200, 40), QColor(30, 140, 70),
        QColor(120, 40, 140), QColor(240, 240, 236), QColor(230, 110, 30), QColor(20, 20, 24)};
    static const QColor kHorseCoats[] = {QColor(110, 66, 36), QColor(60, 38, 28),
                                         QColor(140, 96, 56), QColor(40, 32, 30),
                                         QColor(150, 140, 130)};
    struct Runner {
      QPointF at;
      double phase;
      int silks, coat;
    };
    std::vector<Runner> field;
    const double leader = s.R().Range(0.03, 0.08);
    for (int i = 0; i < 9; ++i) {
      const double along = leader + i * s.R().Range(0.008, 0.02);
      const QPointF onRail = AlongGround(s, nearEnd, farEnd, along);
      const double m = s.Metre(onRail.y());
      // This side of the rail: a horse or two wide of the one on the rail.
      const QPointF at = onRail + QPointF(m * s.R().Range(-2.0, 0.5), m * s.R().Range(0.4, 2.5));
      field.push_back({at, s.R().Uniform(), i % 8, s.R().Int(0, 4)});
    }
    std::sort(field.begin(), field.end(),
              [](const Runner& a, const Runner& b) { return a.at.y() < b.at.y(); });
    // The grandstand on the far side of the course.
    const double standFoot = s.horizon + (s.H - s.horizon) * 0.07;
    Grandstand(s, s.W * 0.45, s.W * 1.02, standFoot, 11 * s.Metre(standFoot));
    Rail(s, nearEnd, farEnd);
    for (const Runner& r : field)
      s.Horse(r.at.x(), r.at.y(), 1.62 * s.Metre(r.at.y()), -1, Scene::Gait::Gallop, r.phase,
              kHorseCoats[r.coat], Scene::Rider::Jockey, kSilks[r.silks]);
  } else {
    // Golf: a flag on a green, a bunker beside it, and players.
    p.setBrush(s.Lit(Scale(s.Grass(), 1.15)));
    p.drawEllipse(QPointF(s.W * 0.6, s.H * 0.7), 90 * s.u, 18 * s.u);
    p.setBrush(s.Lit(QColor(226, 206, 160)));
    p.drawEllipse(QPointF(s.W * 0.42, s.H * 0.72), 40 * s.u, 8 * s.u);
    p.setPen(QPen(s.Lit(QColor(240, 240, 240)), 1.5 * s.u));
    p.drawLine(QPointF(s.W * 0.6, s.H * 0.7), QPointF(s.W * 0.6, s.H * 0.6));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(s.W * 0.6, s.H * 0.6, 16 * s.u, 10 * s.u), s.Lit(QColor(220, 40, 40)));
    for (int i = 0; i < 3; ++i) {
      const double y = s.H * s.R().Range(0.75, 0.9);
      s.Person(s.W * s.R().Range(0.2, 0.8), y, 1.7 * s.Metre(y), QColor(60, 90, 140));
    }
  }
  s.Foreground(s.H * 0.93);
}

}  // namespace art
