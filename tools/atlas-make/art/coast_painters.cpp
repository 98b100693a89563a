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
#include "atlas-make/art/solids.h"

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
  // The face is no flat wall: buttresses stand out and catch the light between bays and gullies
  // in shade, each running down from the edge and widening towards the foot.
  p.save();
  p.setClipPath(face);
  p.setPen(Qt::NoPen);
  const double span = std::abs(edge - x0);
  for (double at = 0; at < span;) {
    const double w = s.R().Range(14, 46) * s.u;
    const double xa = edge - dir * at, xb = edge - dir * (at + w);
    const bool lit = s.R().Chance(0.5);
    QPainterPath facet;
    facet.moveTo(xa, top - 20 * s.u);
    facet.lineTo(xb, top - 20 * s.u);
    facet.lineTo(xb - dir * s.R().Range(-8, 8) * s.u, s.H + 2);
    facet.lineTo(xa + dir * s.R().Range(0, 12) * s.u, s.H + 2);
    facet.closeSubpath();
    QColor tone = lit ? s.Face(Scale(rock, 1.08), s.lightX * dir > 0 ? 1 : -1)
                      : s.Face(Scale(rock, 0.72), s.lightX * dir > 0 ? -1 : 1);
    tone.setAlphaF(0.55f);
    p.fillPath(facet, tone);
    if (s.R().Chance(0.2)) {
      // A gully: a shadowed cleft from the edge, narrowing as it goes down.
      const double half = s.R().Range(5, 10) * s.u;
      QPainterPath cleft;
      cleft.moveTo(xb - dir * half, top);
      cleft.lineTo(xb + dir * half, top);
      cleft.quadTo(xb + dir * half * 0.3, top + (s.H - top) * 0.3, xb,
                   top + s.R().Range(0.4, 0.8) * (s.H - top));
      cleft.closeSubpath();
      QColor shade = s.Lit(Scale(rock, 0.45));
      shade.setAlphaF(0.6f);
      p.fillPath(cleft, shade);
    }
    at += w;
  }
  p.restore();
  s.Texture(face, Surface::Rock);
  // Bedding planes: faint, bending a little across the face.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 7; ++i) {
    const double sy = top + 30 * s.u + i * (s.H - top) / 8 + s.R().Range(-6, 6) * s.u;
    QPainterPath bed(QPointF(edge - dir * s.R().Range(60, 200) * s.u, sy));
    bed.quadTo(QPointF(edge - dir * 30 * s.u, sy + s.R().Range(-8, 8) * s.u),
               QPointF(edge + dir * 30 * s.u, sy + s.R().Range(-4, 10) * s.u));
    QColor line = s.Lit(rock, 0.6);
    line.setAlphaF(0.35f);
    p.strokePath(bed, QPen(line, 1.0 * s.u));
  }
  // Fallen blocks at the foot, lit on top, the surf round them.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    const QPointF b(x + dir * s.R().Range(-30, 60) * s.u, s.H - s.R().Range(0, 50) * s.u);
    const double r = s.R().Range(6, 20) * s.u;
    p.setBrush(s.Face(Scale(rock, 0.7), 0));
    p.drawEllipse(b, r, r * 0.6);
    p.setBrush(s.Face(rock, 2));
    p.drawEllipse(b - QPointF(0, r * 0.3), r * 0.7, r * 0.3);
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

// Headlands beyond one another along one side of the picture, running away towards the
// horizon and reaching out across up to `spread` of its width: each smaller, lower and paler with
// the haze than the one in front of it, cliffs under turf, foam at their feet.
void FarHeadlands(Scene& s, bool left, const QColor& rock, int count, double nearest,
                  double spread) {
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  const double side = left ? -10 : s.W + 10, dir = left ? 1 : -1;
  for (int k = count; k >= 1; --k) {
    // How near this headland is: 1 at `nearest`, falling away towards the horizon.
    const double t = nearest / (1.0 + k * 0.9);
    const double foot = s.horizon + (s.H - s.horizon) * t * 0.5;
    const double tall = s.H * 0.35 * t * s.R().Range(0.8, 1.2);
    // The farther, the more of the width it reaches across, up to `spread` of it.
    const double edge =
        side + dir * s.W * spread * (0.6 + 0.4 * (1.0 - t)) * s.R().Range(0.85, 1.05);
    QPainterPath land;
    land.moveTo(side, foot - tall * 1.15);
    land.cubicTo(side + (edge - side) * 0.5, foot - tall * 1.2, edge - dir * tall * 0.5,
                 foot - tall * 1.05, edge, foot - tall * 0.85);
    // The cliff falling in a few broken steps to the water.
    double x = edge, y = foot - tall * 0.85;
    while (y < foot) {
      x += dir * s.R().Range(0.02, 0.1) * tall;
      y += s.R().Range(0.15, 0.35) * tall;
      land.lineTo(x, std::min(y, foot));
    }
    land.lineTo(side, foot);
    land.closeSubpath();
    const double haze = std::clamp(0.75 - t, 0.1, 0.75);
    QLinearGradient g(edge - dir * tall, 0, edge, 0);
    g.setColorAt(0, s.Far(rock, haze));
    g.setColorAt(1, s.Far(Scale(rock, 0.7), haze));
    p.fillPath(land, g);
    s.Texture(land, Surface::Rock);
    // Turf over the top, rounded down to the edge.
    QPainterPath turf;
    turf.moveTo(side, foot - tall * 1.15);
    turf.cubicTo(side + (edge - side) * 0.5, foot - tall * 1.2, edge - dir * tall * 0.5,
                 foot - tall * 1.05, edge, foot - tall * 0.85);
    turf.lineTo(edge - dir * tall * 0.3, foot - tall * 0.8);
    turf.cubicTo(side + (edge - side) * 0.5, foot - tall * 1.0, side, foot - tall * 0.95, side,
                 foot - tall * 0.95);
    turf.closeSubpath();
    p.fillPath(turf, s.Far(s.Grass(), haze));
    // Surf along the foot.
    p.setBrush(QColor(255, 255, 255, static_cast<int>(150 * (1 - haze))));
    p.drawRect(
        QRectF(std::min(side, x), foot - 1.2 * s.u, std::abs(x - side) + 6 * s.u, 1.6 * s.u));
  }
}

// A row of bathing huts along the promenade, seen by someone standing on it: the near huts
// large, the row running away to the far end of the beach, the sand and the sea beside it.
void BeachHuts(Scene& s) {
  QPainter& p = s.P();
  // Someone standing on the promenade sees with their eyes this high above it.
  constexpr double kStanding = 1.7;
  s.horizon = s.H * s.R().Range(0.4, 0.46);
  Plan walk;
  walk.ground = kEyeHeight - kStanding;
  walk.heading = std::numbers::pi / 2 + s.R().Range(0.12, 0.2);
  // The walker stands a step from the huts, on the landward side of the promenade.
  walk.z = 0.5;
  walk.x = 1.4;
  s.Sky();
  // The sea to the horizon, the beach below the promenade's edge.
  const double shore = s.horizon + s.H * 0.05;
  s.Sea(s.horizon, shore + 4 * s.u);
  const auto ground = [&](double along, double across) {
    return Project(s, walk.At(along, across, 0));
  };
  const auto toFar = [&](double across) {
    QPolygonF band;
    band << ground(1, across) << ground(600, across);
    return band;
  };
  const double far = 600;
  QPainterPath sand;
  sand.moveTo(ground(1, -3.5));
  sand.lineTo(ground(far, -3.5));
  sand.lineTo(s.W + 10, shore);
  sand.lineTo(s.W + 10, s.H + 10);
  sand.lineTo(ground(1, -3.5).x(), s.H + 10);
  sand.closeSubpath();
  QLinearGradient dry(0, shore, 0, s.H);
  dry.setColorAt(0, s.Far(QColor(214, 196, 156), 0.3));
  dry.setColorAt(1, s.Lit(QColor(232, 214, 172)));
  p.fillPath(sand, dry);
  // The wet sand along the water mirrors the sky; foam at its edge.
  p.fillRect(QRectF(0, shore - 1 * s.u, s.W, 7 * s.u), QColor(200, 210, 220, 70));
  p.setPen(Qt::NoPen);
  for (double x = -s.R().Range(0, 30) * s.u; x < s.W; x += s.R().Range(14, 40) * s.u) {
    p.setBrush(QColor(255, 255, 255, s.R().Int(90, 190)));
    p.drawEllipse(QPointF(x, shore + s.R().Range(-1, 2) * s.u), s.R().Range(10, 30) * s.u,
                  1.4 * s.u);
  }
  s.Texture(sand, Surface::Sand);
  // The promenade: paving in slabs, a kerb of stone along its edge above the sand.
  QPolygonF walkway;
  walkway << ground(0.2, -3.5) << ground(far, -3.5) << ground(far, 3) << ground(0.2, 3);
  p.setBrush(s.Lit(QColor(196, 190, 178)));
  p.drawPolygon(walkway);
  p.save();
  QPainterPath walkClip;
  walkClip.addPolygon(walkway);
  p.setClipPath(walkClip);
  // Joints between the slabs: thin, and fading out where they crowd together in the distance.
  for (double a = 1.2; a < 120; a += 1.2) {
    const double m = PixelsPerMetre(s, walk.At(a, 0, 0).z);
    p.setPen(QPen(QColor(90, 84, 76, static_cast<int>(std::clamp(m * 3.0, 0.0, 110.0))),
                  std::max(0.4, 0.015 * m)));
    p.drawLine(ground(a, -3.5), ground(a, 3));
  }
  p.setPen(QPen(QColor(90, 84, 76, 90), 0.6 * s.u));
  for (double c = -3.5; c < 3; c += 1.2) p.drawLine(toFar(c)[0], toFar(c)[1]);
  p.restore();
  p.setPen(Qt::NoPen);
  // The kerb and the sea wall's face dropping to the sand.
  QPolygonF wall;
  wall << ground(0.2, -3.5) << ground(far, -3.5) << Project(s, walk.At(far, -3.6, -0.9))
       << Project(s, walk.At(0.2, -3.6, -0.9));
  p.setBrush(s.Face(QColor(170, 164, 150), s.lightX > 0 ? 1 : -1));
  p.drawPolygon(wall);
  // The huts, each its own colour, the farthest first.
  static const QColor kPaints[] = {
      QColor(214, 60, 56),   QColor(60, 120, 196),  QColor(244, 206, 70),  QColor(96, 172, 110),
      QColor(240, 240, 236), QColor(236, 150, 170), QColor(80, 186, 190),  QColor(160, 130, 200),
      QColor(240, 140, 60),  QColor(40, 70, 120),   QColor(170, 214, 170), QColor(250, 236, 190)};
  struct Hut {
    double along;
    QColor paint;
    bool open;
  };
  std::vector<Hut> huts;
  int last = -1;
  for (double a = 1.5; a < 240; a += 2.5) {
    int pick = s.R().Int(0, 11);
    if (pick == last) pick = (pick + 1) % 12;
    last = pick;
    huts.push_back({a, kPaints[pick], s.R().Chance(0.3)});
  }
  for (auto hut = huts.rbegin(); hut != huts.rend(); ++hut) {
    Block3 b{hut->along, hut->along + 2.1, 3, 5.6, 2.1, 0.8, false};
    const QColor paint = hut->paint, trim(246, 244, 236);
    for (const Face3& face : VisibleFaces(walk, b)) {
      if (face.kind == Face3::Kind::Slope) {
        PaintFace(s, face, ShadeFace(s, QColor(74, 76, 82), face.normal), nullptr);
        continue;
      }
      const QColor shade = ShadeFace(s, paint, face.normal);
      const bool front = face.kind == Face3::Kind::End && face.which < 0;
      PaintFace(s, face, shade, [&](const Face3& fc, double m, const QPainterPath&) {
        const auto X = [&](double u) { return u * m; };
        const auto Y = [&](double v) { return (fc.h - v) * m; };
        // Boards: upright on the front, lapped across on the sides.
        p.setPen(QPen(Scale(shade, 0.78), std::max(0.4, 0.02 * m)));
        if (front) {
          for (double u = 0.12; u < fc.w; u += 0.12)
            p.drawLine(QPointF(X(u), Y(-1)), QPointF(X(u), Y(fc.h + 1)));
        } else {
          for (double v = 0.15; v < fc.h + 1; v += 0.15)
            p.drawLine(QPointF(X(0), Y(v)), QPointF(X(fc.w), Y(v)));
        }
        p.setPen(Qt::NoPen);
        if (!front) return;
        // The door, open on some: the dark inside, the leaf folded back against the front.
        const double d0 = fc.w * 0.2, d1 = fc.w * 0.8, top = 1.85;
        if (hut->open) {
          p.fillRect(QRectF(X(d0), Y(top), (d1 - d0) * m, top * m), QColor(40, 32, 28));
          p.fillRect(QRectF(X(d0), Y(top), (d1 - d0) * m, top * m * 0.4), QColor(90, 70, 56, 120));
          p.fillRect(QRectF(X(d1), Y(top), 0.16 * m, top * m), Scale(shade, 0.7));
        } else {
          p.fillRect(QRectF(X(d0), Y(top), (d1 - d0) * m, top * m), Scale(shade, 0.92));
          p.setPen(QPen(Scale(shade, 0.6), std::max(0.5, 0.03 * m)));
          p.drawLine(QPointF(X(fc.w / 2), Y(top)), QPointF(X(fc.w / 2), Y(0)));
          p.setPen(Qt::NoPen);
        }
        // White trim: the door's frame and the barge boards under the gable.
        p.setPen(QPen(trim, std::max(0.6, 0.06 * m)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(X(d0), Y(top), (d1 - d0) * m, top * m));
        p.drawLine(QPointF(X(-0.1), Y(fc.h)), QPointF(X(fc.w / 2), Y(fc.h + 0.8)));
        p.drawLine(QPointF(X(fc.w / 2), Y(fc.h + 0.8)), QPointF(X(fc.w + 0.1), Y(fc.h)));
        p.setPen(Qt::NoPen);
      });
    }
    // A shadow on the paving beside the hut, and on some a deckchair set out before the door.
    const double m = PixelsPerMetre(s, walk.At(hut->along, 2, 0).z);
    if (hut->open && m > 6) {
      const QPointF seat = ground(hut->along + 1.05, 2.2);
      static const QColor kStripes[] = {QColor(220, 60, 60), QColor(60, 110, 190),
                                        QColor(60, 150, 90)};
      const QColor canvas = kStripes[s.R().Int(0, 2)];
      p.setPen(QPen(s.Lit(QColor(150, 110, 70)), std::max(0.6, 0.05 * m)));
      p.drawLine(seat + QPointF(-0.3 * m, 0), seat + QPointF(-0.1 * m, -0.9 * m));
      p.drawLine(seat + QPointF(0.35 * m, 0), seat + QPointF(0.05 * m, -0.5 * m));
      p.setPen(Qt::NoPen);
      QPolygonF sling;
      sling << seat + QPointF(-0.1 * m, -0.9 * m) << seat + QPointF(0.25 * m, -0.85 * m)
            << seat + QPointF(0.3 * m, -0.3 * m) << seat + QPointF(-0.05 * m, -0.35 * m);
      p.setBrush(s.Lit(canvas));
      p.drawPolygon(sling);
      p.setBrush(s.Lit(QColor(246, 244, 236)));
      QPolygonF stripe;
      stripe << seat + QPointF(0.02 * m, -0.89 * m) << seat + QPointF(0.12 * m, -0.87 * m)
             << seat + QPointF(0.16 * m, -0.32 * m) << seat + QPointF(0.06 * m, -0.34 * m);
      p.drawPolygon(stripe);
    }
  }
  // People along the promenade and on the sand, each as tall as their distance makes them.
  static const QColor kCoats[] = {QColor(200, 60, 50), QColor(52, 64, 100), QColor(230, 220, 200),
                                  QColor(70, 120, 90), QColor(90, 70, 96),  QColor(220, 180, 60)};
  std::vector<Point3> folk;
  for (int i = 0; i < 9; ++i) {
    const bool onSand = i % 3 == 0;
    folk.push_back(onSand ? walk.At(s.R().Range(8, 80), -s.R().Range(6, 30), -0.9)
                          : walk.At(s.R().Range(6, 90), s.R().Range(-3, 1.5), 0));
  }
  std::sort(folk.begin(), folk.end(), [](const Point3& a, const Point3& b) { return a.z > b.z; });
  for (const Point3& at : folk) {
    const QPointF feet = Project(s, at);
    s.Person(feet.x(), feet.y(), 1.7 * PixelsPerMetre(s, at.z), kCoats[s.R().Int(0, 5)]);
  }
}

}  // namespace

void PaintLighthouse(Scene& s, const QString& text) {
  s.Sky();
  s.Sea(s.horizon, s.H);
  const bool left = s.R().Chance(0.5);
  const double top = s.H * s.R().Range(0.6, 0.66);
  FarHeadlands(s, left, QColor(200, 190, 170), 3, 0.6, 0.85);
  const QPointF edge = Headland(s, left, top, QColor(200, 190, 170));
  const double x = left ? edge.x() * 0.5 : s.W - (s.W - edge.x()) * 0.5;
  QPainter& p = s.P();
  const double sun = s.lightX > 0 ? 1 : -1;
  // A rounded body's shade: dark on the side away from the light, a sheen near the lit edge.
  const auto round = [&](double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(sun > 0 ? 0 : 1, QColor(10, 14, 30, s.backlit ? 170 : 120));
    g.setColorAt(0.5, QColor(10, 14, 30, 20));
    g.setColorAt(sun > 0 ? 0.8 : 0.2, QColor(255, 250, 235, 40));
    g.setColorAt(sun > 0 ? 1 : 0, QColor(10, 14, 30, 30));
    return g;
  };
  if (Has(text, {"roman", "pharos"})) {
    // The stump of an ancient tower: eight-sided, of rubble with courses of red tile, its top
    // broken, an arched opening or two.
    const double h = s.H * 0.22, w = h * 0.55;
    s.CastShadow(x, top, w, h);
    QPainterPath stump;
    stump.moveTo(x - w / 2, top);
    stump.lineTo(x - w * 0.44, top - h * 0.86);
    for (int i = 0; i <= 8; ++i)
      stump.lineTo(x - w * 0.44 + w * 0.88 * i / 8, top - h * s.R().Range(0.82, 1.0));
    stump.lineTo(x + w / 2, top);
    stump.closeSubpath();
    p.fillPath(stump, s.Lit(QColor(176, 164, 144)));
    s.Stonework(stump, s.Lit(QColor(176, 164, 144)), 4 * s.u);
    p.save();
    p.setClipPath(stump);
    for (double y = top - h * 0.12; y > top - h; y -= h * 0.16)
      p.fillRect(QRectF(x - w, y, w * 2, h * 0.035), s.Lit(QColor(170, 80, 60)));
    // The faces of the octagon: the one turned from the light in shade.
    p.fillRect(QRectF(sun > 0 ? x - w / 2 : x + w * 0.18, top - h, w * 0.32, h),
               QColor(10, 14, 30, 70));
    p.restore();
    QPainterPath arch;
    arch.addRoundedRect(QRectF(x - w * 0.08, top - h * 0.62, w * 0.16, h * 0.24), w * 0.08,
                        w * 0.08);
    p.fillPath(arch, QColor(30, 26, 24));
    return;
  }
  // A tall tower tapering to the gallery, the lantern and its dome.
  const double h = std::min(s.H * 0.46, 290 * s.u), w = h * 0.19, tw = w * 0.66;
  s.CastShadow(x, top, w, h);
  QPainterPath tower;
  tower.moveTo(x - w / 2, top);
  tower.lineTo(x - tw / 2, top - h);
  tower.lineTo(x + tw / 2, top - h);
  tower.lineTo(x + w / 2, top);
  tower.closeSubpath();
  p.fillPath(tower, s.Lit(QColor(246, 246, 242)));
  p.save();
  p.setClipPath(tower);
  if (!Has(text, {"white"}) && s.R().Chance(0.6)) {
    for (int i = 0; i < 3; ++i)
      p.fillRect(QRectF(x - w, top - h * (0.22 + i * 0.27), w * 2, h * 0.12),
                 s.Lit(QColor(196, 40, 40)));
  }
  p.fillRect(QRectF(x - w, top - h, w * 2, h), round(x - w / 2, x + w / 2));
  p.restore();
  // Small windows climbing the stair, a door at the foot.
  p.setPen(Qt::NoPen);
  for (int i = 1; i < 6; ++i) {
    const double y = top - h * (0.1 + i * 0.15), half = (w + (tw - w) * (top - y) / h) / 2;
    p.fillRect(QRectF(x + (i % 2 ? -0.3 : 0.1) * half, y, half * 0.18, h * 0.035),
               s.Dark() ? QColor(240, 200, 120) : QColor(30, 34, 44));
  }
  p.fillRect(QRectF(x - w * 0.1, top - h * 0.09, w * 0.2, h * 0.09), s.Lit(QColor(40, 60, 50)));
  // The gallery on its corbels, with a railing.
  const double gy = top - h, gw = tw * 1.5;
  p.fillRect(QRectF(x - gw / 2, gy - h * 0.015, gw, h * 0.02), s.Lit(QColor(40, 40, 44)));
  p.setPen(QPen(s.Lit(QColor(40, 40, 44)), std::max(0.6, h * 0.004)));
  p.drawLine(QPointF(x - gw / 2, gy - h * 0.05), QPointF(x + gw / 2, gy - h * 0.05));
  for (double rx = x - gw / 2; rx <= x + gw / 2 + 0.1; rx += gw / 10)
    p.drawLine(QPointF(rx, gy - h * 0.015), QPointF(rx, gy - h * 0.05));
  p.setPen(Qt::NoPen);
  // The lantern: glazing in a frame of astragals, lit after dark; the dome and its vent.
  const double lw = tw * 0.8, lh = h * 0.09, ly = gy - h * 0.015 - lh;
  QLinearGradient glass(x - lw / 2, 0, x + lw / 2, 0);
  glass.setColorAt(0, s.Dark() ? QColor(255, 240, 170) : s.Lit(QColor(150, 170, 180)));
  glass.setColorAt(0.5, s.Dark() ? QColor(255, 250, 210) : MixColour(s.skyLow, Qt::white, 0.3));
  glass.setColorAt(1, s.Dark() ? QColor(255, 230, 150) : s.Lit(QColor(110, 130, 140)));
  p.fillRect(QRectF(x - lw / 2, ly, lw, lh), glass);
  p.setPen(QPen(s.Lit(QColor(50, 50, 54)), std::max(0.5, lw * 0.04)));
  for (int i = 0; i <= 4; ++i)
    p.drawLine(QPointF(x - lw / 2 + lw * i / 4, ly), QPointF(x - lw / 2 + lw * i / 4, ly + lh));
  p.drawLine(QPointF(x - lw / 2, ly + lh / 2), QPointF(x + lw / 2, ly + lh / 2));
  p.setPen(Qt::NoPen);
  QPainterPath dome;
  dome.moveTo(x - lw * 0.6, ly);
  dome.cubicTo(x - lw * 0.55, ly - lh * 0.7, x + lw * 0.55, ly - lh * 0.7, x + lw * 0.6, ly);
  dome.closeSubpath();
  p.fillPath(dome, s.Lit(QColor(60, 64, 60)));
  p.setBrush(s.Lit(QColor(60, 64, 60)));
  p.drawEllipse(QPointF(x, ly - lh * 0.62), lw * 0.1, lw * 0.1);
  p.fillRect(QRectF(x - 0.5, ly - lh * 1.1, 1, lh * 0.5), s.Lit(QColor(40, 40, 44)));
  if (s.Dark()) {
    // The beam sweeping out over the sea, and the glow round the lantern.
    const double beam = s.W * 0.9;
    QPolygonF ray;
    const double dir = left ? 1 : -1;
    ray << QPointF(x, ly + lh / 2) << QPointF(x + dir * beam, ly + lh / 2 - beam * 0.08)
        << QPointF(x + dir * beam, ly + lh / 2 + beam * 0.1);
    QLinearGradient fade(x, 0, x + dir * beam, 0);
    fade.setColorAt(0, QColor(255, 240, 180, 120));
    fade.setColorAt(1, QColor(255, 240, 180, 0));
    p.setBrush(fade);
    p.drawPolygon(ray);
    QRadialGradient glow(QPointF(x, ly + lh / 2), lh * 3);
    glow.setColorAt(0, QColor(255, 240, 180, 170));
    glow.setColorAt(1, QColor(255, 240, 180, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(x, ly + lh / 2), lh * 3, lh * 3);
  }
  // The keepers' cottages beside the foot, and the white wall round the station.
  const double side = left ? -1 : 1;
  const double cw = w * 2.2;
  s.House(x + side * (w * 0.6) - (side < 0 ? cw : 0), top + 2 * s.u, cw, w * 0.75,
          QColor(244, 242, 236), QColor(80, 84, 92));
  p.fillRect(QRectF(x - w * 3, top - w * 0.18, w * 6, w * 0.2), s.Lit(QColor(236, 234, 228)));
}

void PaintHarbour(Scene& s, const QString& text) {
  s.Sky();
  // The town climbing the hill behind the quay: a slope rising to a crest somewhere along it,
  // the houses in rows stepping up it, gardens and trees between, the farthest row first.
  const double shore = s.horizon + 10 * s.u;
  s.Hills(s.horizon - 90 * s.u, shore + 40 * s.u, 30 * s.u, QColor(120, 150, 100), 0.35,
          s.R().Next());
  QPainter& p = s.P();
  const double crest = s.W * s.R().Range(0.2, 0.8), spread = s.W * s.R().Range(0.35, 0.6);
  const double rise = s.R().Range(90, 150) * s.u;
  const auto hill = [&](double x) {
    const double t = (x - crest) / spread;
    return shore + 30 * s.u - rise * std::exp(-t * t) - 20 * s.u;
  };
  QPainterPath slope(QPointF(-10, shore + 40 * s.u));
  for (double x = -10; x <= s.W + 10; x += 8 * s.u) slope.lineTo(x, hill(x) - 14 * s.u);
  slope.lineTo(s.W + 10, shore + 40 * s.u);
  slope.closeSubpath();
  p.fillPath(slope, s.Far(s.Grass(), 0.25));
  s.Texture(slope, Surface::Turf);
  const int rows = 6;
  for (int row = rows - 1; row >= 0; --row) {
    const double k = 1.0 - row * 0.06;
    double x = -s.R().Range(0, 30) * s.u;
    const double base = shore + 30 * s.u - row * 24 * s.u;
    while (x < s.W) {
      const double w = s.R().Range(30, 56) * s.u * k;
      if (base > hill(x + w / 2)) {
        if (s.R().Chance(0.12)) {
          s.Tree(x + w / 2, base, 16 * s.u * k, s.R().Chance(0.2), 0.15);
        } else {
          s.House(x, base, w, s.R().Range(24, 40) * s.u * k, s.Wallpaper(), s.RoofColour());
        }
      }
      x += w + s.R().Range(0, 16) * s.u;
    }
  }
  // Quay wall and water.
  const double quay = shore + 40 * s.u;
  p.fillRect(QRectF(0, quay - 14 * s.u, s.W, 16 * s.u), s.Lit(QColor(150, 140, 128)));
  s.Sea(quay + 2, s.H);
  s.Reflect(quay + 2, s.H);
  // A granite pier curving out from one side to shelter the harbour, its top lit, its face in
  // courses, a light at its end.
  {
    const bool fromRight = s.R().Chance(0.5);
    const double x0 = fromRight ? s.W + 20 : -20, x1 = s.W * (fromRight ? 0.62 : 0.38);
    const double y0 = s.H * 0.82, y1 = quay + 18 * s.u;
    QPainterPath top, face;
    top.moveTo(x0, y0 - 26 * s.u);
    top.quadTo((x0 + x1) / 2, y1 + (y0 - y1) * 0.25, x1, y1 - 6 * s.u);
    top.lineTo(x1, y1 - 2 * s.u);
    top.quadTo((x0 + x1) / 2, y1 + (y0 - y1) * 0.25 + 10 * s.u, x0, y0);
    top.closeSubpath();
    face.moveTo(x0, y0);
    face.quadTo((x0 + x1) / 2, y1 + (y0 - y1) * 0.25 + 10 * s.u, x1, y1 - 2 * s.u);
    face.lineTo(x1, y1 + 6 * s.u);
    face.quadTo((x0 + x1) / 2, y1 + (y0 - y1) * 0.3 + 30 * s.u, x0, y0 + 46 * s.u);
    face.closeSubpath();
    const QColor granite(150, 146, 138);
    p.fillPath(face, s.Face(granite, fromRight ? -1 : 1));
    s.Stonework(face, s.Face(granite, fromRight ? -1 : 1), 5 * s.u);
    p.fillPath(top, s.Face(granite, 2));
    s.TowerAt(x1 + (fromRight ? 6 : -6) * s.u, y1 - 4 * s.u, 10 * s.u, 26 * s.u,
              QColor(236, 234, 228), true, 2);
  }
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
  if (Has(text, {"huts"})) {
    BeachHuts(s);
    return;
  }
  s.Sky();
  s.Sea(s.horizon, s.H * 0.7);
  QPainter& p = s.P();
  const double sand = s.H * 0.68;
  // The coast running away beyond the beach: headlands on one side, on both round a cove.
  const bool left = s.R().Chance(0.5);
  const QColor rock(176, 160, 136);
  FarHeadlands(s, left, rock, 3, 0.55, 0.45);
  if (Has(text, {"cove", "bay"})) FarHeadlands(s, !left, rock, 2, 0.6, 0.35);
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
  if (Has(text, {"dunes", "marram"})) {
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
  FarHeadlands(s, left, rock, 3, 0.7, 0.9);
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
  // The pier seen from the beach: its deck on iron legs running out to sea and away, railings
  // and lamps along it, and the pavilion and bandstand at its head.
  s.Sky();
  s.Sea(s.horizon, s.H);
  QPainter& p = s.P();
  Plan pier;
  // It runs out from beside the camera, away and a little to one side.
  // Its far end, where it meets the horizon, stands well inside the picture.
  const bool right = s.R().Chance(0.5);
  const double end = s.W * (right ? s.R().Range(0.55, 0.7) : s.R().Range(0.3, 0.45));
  pier.heading = std::atan2(s.Focal(), end - s.vanishX);
  pier.z = 8;
  pier.x = (right ? -1 : 1) * s.R().Range(12, 18);
  const double deck = 6, half = 4, length = 300, head = 50;
  bool pavilion = false;
  const double near = pier.NearSide();
  const auto at = [&](double along, double across, double up) {
    return Project(s, pier.At(along, across, up));
  };
  // The beach in the foreground, the pier's foot rising from it.
  QPolygonF beach;
  beach << QPointF(0, s.H * 0.86) << QPointF(s.W, s.H * 0.9) << QPointF(s.W, s.H + 2)
        << QPointF(0, s.H + 2);
  QPainterPath sand;
  sand.addPolygon(beach);
  p.fillPath(sand, s.Lit(QColor(220, 200, 156)));
  p.setPen(Qt::NoPen);
  for (double x = 0; x < s.W; x += s.R().Range(10, 36) * s.u) {
    p.setBrush(QColor(255, 255, 255, s.R().Int(90, 180)));
    p.drawEllipse(QPointF(x, s.H * (0.86 + 0.04 * x / s.W) - 2 * s.u), s.R().Range(10, 30) * s.u,
                  1.6 * s.u);
  }
  s.Texture(sand, Surface::Sand);
  const QColor iron = s.Lit(QColor(56, 58, 62));
  const QColor side = ShadeFace(s, QColor(200, 196, 184), {0, 0, -1});
  const QColor top = s.Face(QColor(176, 156, 124), 2);
  // The head: the deck widens, the pavilion and its kiosks stand on it. Far first.
  const double headHalf = 14;
  for (double a = length + head; a > 0; a -= 8) {
    const double a0 = std::max(0.0, a - 8), w = a0 >= length ? headHalf : half;
    const double m = PixelsPerMetre(s, pier.At(a, 0, 0).z);
    // The legs in pairs, braced across, standing in the sea.
    p.setPen(QPen(iron, std::max(0.6, 0.35 * m)));
    for (const double c : {-w + 0.5, w - 0.5}) p.drawLine(at(a, c, 0), at(a, c, deck - 0.6));
    p.setPen(QPen(iron, std::max(0.4, 0.12 * m)));
    p.drawLine(at(a, near * (w - 0.5), 0.5), at(a0, near * (w - 0.5), deck - 0.8));
    p.drawLine(at(a0, near * (w - 0.5), 0.5), at(a, near * (w - 0.5), deck - 0.8));
    p.setPen(Qt::NoPen);
    // The deck: its boards lit from above, the fascia along its near side.
    QPolygonF board;
    board << at(a0, -w, deck) << at(a, -w, deck) << at(a, w, deck) << at(a0, w, deck);
    p.setBrush(top);
    p.drawPolygon(board);
    QPolygonF fascia;
    fascia << at(a0, near * w, deck) << at(a, near * w, deck) << at(a, near * w, deck - 0.8)
           << at(a0, near * w, deck - 0.8);
    p.setBrush(side);
    p.drawPolygon(fascia);
    // Railings on both sides, a lamp every other bay.
    p.setPen(QPen(s.Lit(QColor(236, 236, 230)), std::max(0.4, 0.08 * m)));
    for (const double c : {-w, w}) {
      p.drawLine(at(a0, c, deck + 1.1), at(a, c, deck + 1.1));
      p.drawLine(at(a, c, deck), at(a, c, deck + 1.1));
    }
    if (static_cast<int>(a / 8) % 3 == 0 && a < length) {
      p.setPen(QPen(s.Lit(QColor(40, 60, 56)), std::max(0.5, 0.12 * m)));
      const QPointF foot = at(a, near * w, deck), lamp = at(a, near * w, deck + 4);
      p.drawLine(foot, lamp);
      p.setPen(Qt::NoPen);
      p.setBrush(s.Dark() ? QColor(255, 220, 140) : s.Lit(QColor(230, 230, 220)));
      p.drawEllipse(lamp, 0.3 * m + 0.5, 0.3 * m + 0.5);
    }
    p.setPen(Qt::NoPen);
    if (!pavilion && a0 <= length + 15) {
      pavilion = true;
      // The pavilion: a tea room under a green roof with a kiosk at each corner.
      const Block3 room{length + 15, length + 45, -10, 10, 7, 4, true};
      for (const Face3& face : VisibleFaces(pier, room)) {
        if (face.kind == Face3::Kind::Slope) {
          PaintFace(s, face, ShadeFace(s, QColor(70, 130, 130), face.normal), nullptr);
          continue;
        }
        const double fm = PixelsPerMetre(s, face.origin.z);
        s.Facade(OutlineOf(s, face), face.w * fm, face.h * fm, QColor(244, 240, 228),
                 face.normal.x * s.lightX > 0 ? (s.lightX > 0 ? 1 : -1) : 0,
                 face.kind == Face3::Kind::Side ? 8 : 3, 1, face.kind == Face3::Kind::End);
      }
      for (const double ka : {length + 15.0, length + 45.0})
        for (const double kc : {-10.0, 10.0}) {
          const Point3 k = pier.At(ka, kc, deck);
          const QPointF kp = Project(s, k);
          const double km = PixelsPerMetre(s, k.z);
          s.TowerAt(kp.x(), kp.y(), 3 * km, 6 * km, QColor(244, 240, 228), true, 2);
        }
    }
  }
  // People strolling on the deck.
  static const QColor kCoats[] = {QColor(200, 60, 50), QColor(52, 64, 100), QColor(230, 220, 200),
                                  QColor(70, 120, 90), QColor(90, 70, 96),  QColor(220, 180, 60)};
  std::vector<Point3> folk;
  for (int i = 0; i < 10; ++i)
    folk.push_back(pier.At(s.R().Range(8, 200), s.R().Range(-3, 3), deck));
  std::sort(folk.begin(), folk.end(), [](const Point3& x, const Point3& y) { return x.z > y.z; });
  for (const Point3& f : folk) {
    const QPointF feet = Project(s, f);
    s.Person(feet.x(), feet.y(), 1.7 * PixelsPerMetre(s, f.z), kCoats[s.R().Int(0, 5)]);
  }
}

}  // namespace art
