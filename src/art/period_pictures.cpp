#include "art/period_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "art/drawing_surface.h"
#include "art/palette.h"
#include "art/sketch.h"
#include "theme/theme.h"

namespace art {
namespace {

using sketch::Ink;
using sketch::Lit;
using sketch::LitFromLeft;
using sketch::Outline;
using sketch::Sun;

// Every scene is designed on a square of this many units.
constexpr qreal kDesign = 200.0;
// The vignette: a round of sky over an oval patch of ground that spreads a little wider.
constexpr QPointF kSkyCentre(100.0, 94.0);
constexpr qreal kSkyRadius = 84.0;
constexpr QPointF kGroundCentre(100.0, 162.0);
constexpr qreal kGroundRadiusX = 92.0;
constexpr qreal kGroundRadiusY = 28.0;
// Where the buildings stand, a little in front of the horizon.
constexpr qreal kBase = 152.0;

// Colours only the scenes use: straw thatch, the black oak of timbered houses, the lead of
// domes and cathedral roofs.
constexpr QColor kThatch(206, 170, 100);
constexpr QColor kOak(62, 46, 38);
constexpr QColor kLead(138, 150, 164);

QPainterPath Vignette() {
  QPainterPath sky;
  sky.addEllipse(kSkyCentre, kSkyRadius, kSkyRadius);
  QPainterPath ground;
  ground.addEllipse(kGroundCentre, kGroundRadiusX, kGroundRadiusY);
  return sky.united(ground);
}

// Everything below a gently rolling horizon.
QPainterPath BelowHorizon() {
  QPainterPath land;
  land.moveTo(0, 146);
  land.cubicTo(50, 134, 120, 150, kDesign, 138);
  land.lineTo(kDesign, kDesign);
  land.lineTo(0, kDesign);
  land.closeSubpath();
  return land;
}

void PaintSky(QPainter& painter, const QRectF& area) {
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, kSkyHigh);
  sky.setColorAt(0.75, kSkyLow);
  painter.fillRect(area, sky);
}

// A soft white cloud of three puffs, `width` across.
void PaintCloud(QPainter& painter, QPointF centre, qreal width) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 190));
  const qreal r = width / 4.0;
  QPainterPath cloud;
  cloud.addEllipse(centre + QPointF(-r * 1.1, r * 0.25), r, r * 0.7);
  cloud.addEllipse(centre, r * 1.25, r);
  cloud.addEllipse(centre + QPointF(r * 1.15, r * 0.3), r * 0.95, r * 0.65);
  cloud.setFillRule(Qt::WindingFill);
  painter.drawPath(cloud);
}

// The sky and ground inside the vignette, the ground lit from above.
void PaintBackdrop(QPainter& painter, const QPainterPath& vignette) {
  painter.save();
  painter.setClipPath(vignette, Qt::IntersectClip);
  PaintSky(painter, QRectF(0, 0, kDesign, kDesign));
  PaintCloud(painter, QPointF(52, 52), 40);
  PaintCloud(painter, QPointF(150, 40), 30);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kLand, QPointF(0, 138), QPointF(0, 192), 115, 125));
  painter.drawPath(BelowHorizon());
  painter.restore();
}

// A soft shadow on the ground under a building.
void PaintShadow(QPainter& painter, qreal left, qreal right, qreal y = kBase) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(Ink(45));
  painter.drawEllipse(QPointF((left + right) / 2.0, y), (right - left) / 2.0 + 6.0, 4.0);
}

// A wall or block lit from the left with its outline.
void PaintBlock(QPainter& painter, const QRectF& box, const QColor& colour, qreal pen = 1.4) {
  painter.setPen(Outline(pen));
  painter.setBrush(LitFromLeft(colour, box, 115, 115));
  painter.drawRect(box);
}

void PaintPolygon(QPainter& painter, const QPolygonF& shape, const QColor& colour,
                  qreal pen = 1.4) {
  const QRectF box = shape.boundingRect();
  painter.setPen(Outline(pen));
  painter.setBrush(Lit(colour, box.topLeft(), box.bottomRight(), 115, 120));
  painter.drawPolygon(shape);
}

// A pane of glass: dark, with the sky caught in its upper corner.
void PaintPane(QPainter& painter, const QRectF& pane, const QColor& glass = kMapSeaDeep) {
  painter.setPen(Outline(0.9));
  painter.setBrush(Lit(glass, pane.topLeft(), pane.bottomRight(), 140, 140));
  painter.drawRect(pane);
}

// A round-headed window or doorway, dark inside.
void PaintArch(QPainter& painter, const QRectF& box, const QColor& inside = theme::kWindowBlue) {
  QPainterPath arch;
  const qreal r = box.width() / 2.0;
  arch.moveTo(box.bottomLeft());
  arch.lineTo(box.left(), box.top() + r);
  arch.arcTo(QRectF(box.left(), box.top(), box.width(), box.width()), 180, -180);
  arch.lineTo(box.bottomRight());
  arch.closeSubpath();
  painter.setPen(Outline(0.9));
  painter.setBrush(inside);
  painter.drawPath(arch);
}

// A pointed (lancet) window.
void PaintLancet(QPainter& painter, const QRectF& box) {
  QPainterPath lancet;
  const qreal w = box.width();
  lancet.moveTo(box.bottomLeft());
  lancet.lineTo(box.left(), box.top() + w);
  lancet.quadTo(box.left(), box.top() + w * 0.2, box.center().x(), box.top());
  lancet.quadTo(box.right(), box.top() + w * 0.2, box.right(), box.top() + w);
  lancet.lineTo(box.bottomRight());
  lancet.closeSubpath();
  painter.setPen(Outline(0.9));
  painter.setBrush(Lit(kMapSeaDeep, box.topLeft(), box.bottomLeft(), 110, 160));
  painter.drawPath(lancet);
}

// A dark tree of round leafage on a short trunk, standing at `foot`.
void PaintTree(QPainter& painter, QPointF foot, qreal height) {
  const qreal r = height * 0.34;
  painter.setPen(Outline(1.2));
  painter.setBrush(kTimber);
  painter.drawRect(
      QRectF(foot.x() - height * 0.05, foot.y() - height * 0.4, height * 0.1, height * 0.4));
  QPainterPath crown;
  crown.addEllipse(foot + QPointF(0, -height + r), r, r);
  for (const qreal side : {-1.0, 1.0}) {
    QPainterPath lobe;
    lobe.addEllipse(foot + QPointF(side * r * 0.6, -height * 0.5), r * 0.8, r * 0.7);
    crown = crown.united(lobe);
  }
  const QRectF box = crown.boundingRect();
  painter.setBrush(Lit(kLeaf, box.topLeft(), box.bottomRight(), 130, 120));
  painter.drawPath(crown);
}

// A tall dark cypress.
void PaintCypress(QPainter& painter, QPointF foot, qreal height) {
  QPainterPath tree;
  tree.moveTo(foot);
  tree.cubicTo(foot + QPointF(-height * 0.2, -height * 0.3), foot + QPointF(-height * 0.1, -height),
               foot + QPointF(0, -height));
  tree.cubicTo(foot + QPointF(height * 0.1, -height), foot + QPointF(height * 0.2, -height * 0.3),
               foot);
  const QRectF box = tree.boundingRect();
  painter.setPen(Outline(1.2));
  painter.setBrush(LitFromLeft(kLeaf.darker(115), box, 130, 120));
  painter.drawPath(tree);
}

// A drifting plume of smoke rising from `top` and blown to the left.
void PaintSmoke(QPainter& painter, QPointF top, qreal size) {
  painter.setPen(Qt::NoPen);
  for (int i = 4; i >= 0; --i) {
    QColor puff = kSmoke;
    puff.setAlpha(kSmoke.alpha() - i * 30);
    painter.setBrush(puff);
    const qreal r = size * (0.3 + i * 0.12);
    painter.drawEllipse(top + QPointF(-i * size * 0.55, -size * 0.3 - i * size * 0.35), r, r * 0.8);
  }
}

// --- The scenes, oldest first.

// A stone circle on the downs with a round barrow behind it.
void PaintStoneAge(QPainter& painter) {
  Sun(painter, QPointF(150, 62), 12);
  QPainterPath barrow;
  barrow.moveTo(14, 150);
  barrow.cubicTo(24, 116, 76, 114, 88, 150);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kLand, QPointF(40, 118), QPointF(70, 150), 120, 115));
  painter.drawPath(barrow);
  painter.strokePath(barrow, Outline(1.3));

  constexpr QPointF kRing(112, 150);
  constexpr qreal kRingX = 58;
  constexpr qreal kRingY = 13;
  constexpr int kStones = 10;
  struct Stone {
    QPointF foot;
    qreal scale;
  };
  std::vector<Stone> stones;
  for (int i = 0; i < kStones; ++i) {
    const qreal a = (i + 0.5) * 2.0 * std::numbers::pi / kStones;
    const qreal nearness = (std::sin(a) + 1.0) / 2.0;
    stones.push_back(
        {kRing + QPointF(std::cos(a) * kRingX, std::sin(a) * kRingY), 0.7 + 0.35 * nearness});
  }
  std::sort(stones.begin(), stones.end(),
            [](const Stone& a, const Stone& b) { return a.foot.y() < b.foot.y(); });
  const auto paintStone = [&](const Stone& stone) {
    const qreal w = 13.0 * stone.scale;
    const qreal h = 30.0 * stone.scale;
    const QPointF f = stone.foot;
    QPainterPath shape;
    shape.moveTo(f + QPointF(-w / 2, 0));
    shape.lineTo(f + QPointF(-w * 0.45, -h + w * 0.3));
    shape.quadTo(f + QPointF(-w * 0.1, -h - w * 0.15), f + QPointF(w * 0.45, -h + w * 0.2));
    shape.lineTo(f + QPointF(w / 2, 0));
    shape.closeSubpath();
    painter.setPen(Outline(1.2));
    painter.setBrush(Lit(kStone, f + QPointF(-w / 2, -h), f + QPointF(w / 2, 0), 120, 125));
    painter.drawPath(shape);
  };
  // The far stones, the great trilithon in the middle, then the near stones over it.
  for (const Stone& stone : stones)
    if (stone.foot.y() < kRing.y()) paintStone(stone);
  const QPointF centre = kRing + QPointF(0, -2);
  PaintBlock(painter, QRectF(centre + QPointF(-17, -44), QSizeF(11, 44)), kStone, 1.2);
  PaintBlock(painter, QRectF(centre + QPointF(6, -44), QSizeF(11, 44)), kStone, 1.2);
  PaintBlock(painter, QRectF(centre + QPointF(-21, -52), QSizeF(42, 9)), kStone, 1.2);
  for (const Stone& stone : stones)
    if (stone.foot.y() >= kRing.y()) paintStone(stone);
}

// A villa of the Roman province: a red-tiled house behind a columned porch, with cypresses.
void PaintRoman(QPainter& painter) {
  PaintCypress(painter, QPointF(34, 150), 62);
  PaintCypress(painter, QPointF(168, 148), 56);
  PaintShadow(painter, 40, 160);
  PaintBlock(painter, QRectF(44, 100, 112, 50), kSandstone);
  // The tiled roof, its rows of tiles as fine lines.
  const QPolygonF roof({QPointF(36, 102), QPointF(58, 80), QPointF(142, 80), QPointF(164, 102)});
  PaintPolygon(painter, roof, kRoof);
  painter.setPen(Outline(0.8, Ink(90)));
  for (const qreal y : {87.0, 94.0}) {
    const qreal inset = (102 - y) * 22.0 / 22.0;
    painter.drawLine(QPointF(36 + inset, y), QPointF(164 - inset, y));
  }
  for (qreal x = 62; x < 140; x += 8)
    painter.drawLine(QPointF(x, 81), QPointF(x + (x - 100) * 0.25, 101));
  // Small high windows in the side wings.
  for (const qreal x : {52.0, 64.0, 128.0, 140.0}) PaintPane(painter, QRectF(x, 110, 7, 10));
  // The porch: a pediment on four columns over three steps.
  for (int i = 0; i < 3; ++i) {
    const qreal inset = i * 4.0;
    PaintBlock(painter, QRectF(70 + inset, 150 - (i + 1) * 4.0, 60 - 2 * inset, 4), kPaper, 1.0);
  }
  PaintBlock(painter, QRectF(76, 104, 48, 34), kSandstone.darker(118), 1.0);
  PaintArch(painter, QRectF(94, 114, 12, 24), theme::kWindowBlue);
  for (int i = 0; i < 4; ++i) {
    const qreal x = 74 + i * 15.0;
    PaintBlock(painter, QRectF(x, 98, 7, 40), kPaper, 1.1);
    PaintBlock(painter, QRectF(x - 1.5, 96, 10, 3), kPaper, 1.0);
  }
  PaintBlock(painter, QRectF(70, 90, 60, 7), kPaper, 1.2);
  PaintPolygon(painter, QPolygonF({QPointF(68, 90), QPointF(100, 70), QPointF(132, 90)}), kPaper);
  painter.setPen(QPen(kRoof, 2.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawPolyline(QPolygonF({QPointF(67, 89), QPointF(100, 68.5), QPointF(133, 89)}));
}

// A Saxon hall of upright timbers under a steep thatch, smoke from its hearth in the ridge.
void PaintSaxon(QPainter& painter) {
  PaintTree(painter, QPointF(170, 144), 44);
  PaintShadow(painter, 38, 162);
  const QRectF walls(42, 116, 116, 36);
  PaintBlock(painter, walls, kTimber);
  painter.setPen(Outline(0.8, Ink(110)));
  for (qreal x = walls.left() + 7; x < walls.right(); x += 7)
    painter.drawLine(QPointF(x, walls.top() + 1), QPointF(x, walls.bottom()));
  // The door in the middle, under its lintel.
  PaintBlock(painter, QRectF(90, 126, 20, 26), kOak, 1.2);
  PaintBlock(painter, QRectF(86, 122, 28, 5), kTimber.darker(120), 1.0);
  // The thatch sweeps low over the walls; straw strokes follow its slope.
  QPainterPath thatch;
  thatch.moveTo(30, 122);
  thatch.quadTo(36, 96, 56, 70);
  thatch.lineTo(144, 70);
  thatch.quadTo(164, 96, 170, 122);
  thatch.quadTo(100, 128, 30, 122);
  painter.setPen(Outline(1.4));
  painter.setBrush(Lit(kThatch, QPointF(0, 70), QPointF(0, 124), 115, 120));
  painter.drawPath(thatch);
  painter.save();
  painter.setClipPath(thatch, Qt::IntersectClip);
  painter.setPen(Outline(0.8, kThatch.darker(140)));
  for (qreal x = 40; x < 166; x += 6) {
    for (const qreal y : {80.0, 96.0, 110.0})
      painter.drawLine(QPointF(x, y), QPointF(x + (x - 100) * 0.05, y + 9));
  }
  painter.restore();
  // The crossed gable timbers at each end of the ridge.
  painter.setPen(Outline(2.4, kOak));
  for (const qreal x : {56.0, 144.0}) {
    painter.drawLine(QPointF(x - 7, 78), QPointF(x + 5, 58));
    painter.drawLine(QPointF(x + 7, 78), QPointF(x - 5, 58));
  }
  PaintSmoke(painter, QPointF(100, 66), 10);
}

// A Norman keep of pale stone on its grassy motte, its flag flying.
void PaintNorman(QPainter& painter) {
  QPainterPath motte;
  motte.moveTo(16, 158);
  motte.cubicTo(46, 152, 58, 112, 76, 108);
  motte.lineTo(128, 108);
  motte.cubicTo(146, 112, 156, 152, 186, 158);
  motte.closeSubpath();
  painter.setPen(Outline(1.4));
  painter.setBrush(Lit(kLand, QPointF(60, 108), QPointF(140, 160), 120, 120));
  painter.drawPath(motte);
  // The path winding up to the door.
  painter.setPen(QPen(kShore, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(
      QPolygonF({QPointF(128, 156), QPointF(82, 142), QPointF(120, 126), QPointF(104, 110)}));

  const QRectF keep(72, 52, 60, 58);
  PaintBlock(painter, keep, kStone);
  // Corner buttresses standing a little proud, and the battlements along the top.
  for (const qreal x : {70.0, 125.0}) PaintBlock(painter, QRectF(x, 50, 9, 60), kStone, 1.2);
  for (qreal x = 70; x < 133; x += 9.0)
    PaintBlock(painter, QRectF(x, 42, 5.5, 9), kStone.lighter(104), 1.1);
  PaintBlock(painter, QRectF(68, 48, 68, 5), kStone, 1.2);
  for (const qreal x : {86.0, 112.0}) {
    PaintArch(painter, QRectF(x, 62, 6, 13));
    PaintArch(painter, QRectF(x, 84, 6, 13));
  }
  PaintArch(painter, QRectF(98, 92, 10, 18), kOak);
  // The flag.
  painter.setPen(Outline(1.4));
  painter.drawLine(QPointF(102, 42), QPointF(102, 18));
  QPainterPath flag;
  flag.moveTo(102, 19);
  flag.cubicTo(112, 16, 118, 24, 128, 21);
  flag.lineTo(124, 27);
  flag.lineTo(128, 33);
  flag.cubicTo(118, 36, 112, 28, 102, 31);
  flag.closeSubpath();
  painter.setPen(Outline(1.1));
  painter.setBrush(Lit(kStopRed, QPointF(102, 18), QPointF(128, 34), 120, 110));
  painter.drawPath(flag);
}

// A cathedral: its long nave of lancet windows, its west front and a spire over the crossing.
void PaintMedieval(QPainter& painter) {
  PaintShadow(painter, 30, 172);
  const QRectF nave(52, 104, 120, 48);
  PaintPolygon(painter,
               QPolygonF({QPointF(48, 106), QPointF(60, 88), QPointF(164, 88), QPointF(176, 106)}),
               kLead);
  PaintBlock(painter, nave, kStone);
  for (qreal x = 60; x < 170; x += 14) {
    if (x > 92 && x < 122) continue;
    PaintLancet(painter, QRectF(x, 114, 6, 20));
  }
  // Buttresses between the windows.
  painter.setPen(Outline(1.0));
  painter.setBrush(kStone.darker(110));
  for (qreal x = 70; x < 170; x += 14)
    if (x < 92 || x > 122) painter.drawRect(QRectF(x, 126, 3, 26));
  // The tower over the crossing and its spire.
  const QRectF tower(92, 64, 30, 88);
  PaintBlock(painter, tower, kStone);
  PaintLancet(painter, QRectF(100, 74, 6, 18));
  PaintLancet(painter, QRectF(108, 74, 6, 18));
  PaintArch(painter, QRectF(100, 128, 14, 24), kOak);
  PaintPolygon(painter, QPolygonF({QPointF(90, 66), QPointF(107, 16), QPointF(124, 66)}), kLead);
  painter.setPen(Outline(0.8, Ink(80)));
  painter.drawLine(QPointF(107, 18), QPointF(107, 64));
  PaintBlock(painter, QRectF(90, 62, 34, 5), kStone, 1.1);
  // The west front: a tall gable with a rose window over the great door.
  const QPolygonF front(
      {QPointF(24, 152), QPointF(24, 96), QPointF(40, 76), QPointF(56, 96), QPointF(56, 152)});
  PaintPolygon(painter, front, kStone);
  painter.setPen(Outline(1.0));
  painter.setBrush(Lit(kMapSeaDeep, QPointF(34, 96), QPointF(46, 108), 140, 140));
  painter.drawEllipse(QPointF(40, 102), 7, 7);
  painter.setPen(Outline(0.7, kStone));
  for (int i = 0; i < 4; ++i) {
    const qreal a = i * std::numbers::pi / 4.0;
    const QPointF d(std::cos(a) * 6.0, std::sin(a) * 6.0);
    painter.drawLine(QPointF(40, 102) - d, QPointF(40, 102) + d);
  }
  PaintLancet(painter, QRectF(34, 124, 12, 28));
}

// A Tudor house, black timbers on white plaster, its upper floor jettied over the street.
void PaintTudor(QPainter& painter) {
  PaintShadow(painter, 44, 156);
  const auto timbered = [&](const QRectF& wall) {
    PaintBlock(painter, wall, kPaper);
    painter.setPen(QPen(kOak, 3.0, Qt::SolidLine, Qt::FlatCap));
    for (qreal x = wall.left() + 2; x <= wall.right(); x += 12)
      painter.drawLine(QPointF(x, wall.top()), QPointF(x, wall.bottom()));
    painter.drawLine(QPointF(wall.left(), wall.center().y()),
                     QPointF(wall.right(), wall.center().y()));
    painter.setPen(QPen(kOak, 2.0, Qt::SolidLine, Qt::FlatCap));
    for (qreal x = wall.left() + 2; x + 24 <= wall.right(); x += 24) {
      painter.drawLine(QPointF(x, wall.bottom()), QPointF(x + 12, wall.center().y()));
      painter.drawLine(QPointF(x + 24, wall.bottom()), QPointF(x + 12, wall.center().y()));
    }
    painter.setPen(Outline(1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(wall);
  };
  // A brick chimney stack behind the gables.
  PaintBlock(painter, QRectF(140, 30, 12, 40), kBrick);
  PaintBlock(painter, QRectF(138, 26, 16, 6), kBrick, 1.2);
  timbered(QRectF(54, 114, 98, 38));
  const QRectF upper(46, 76, 114, 38);
  timbered(upper);
  // Two steep gables on the upper floor.
  for (const qreal x : {46.0, 103.0}) {
    const QPolygonF gable({QPointF(x, 77), QPointF(x + 28.5, 38), QPointF(x + 57, 77)});
    PaintPolygon(painter, gable, kPaper);
    painter.setPen(QPen(kOak, 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x + 28.5, 42), QPointF(x + 28.5, 76));
    painter.drawLine(QPointF(x + 14, 58), QPointF(x + 43, 58));
    painter.setPen(Outline(2.6, kOak));
    painter.drawPolyline(
        QPolygonF({QPointF(x - 1, 77), QPointF(x + 28.5, 37), QPointF(x + 58, 77)}));
  }
  // Leaded windows of small diamond panes.
  const auto lattice = [&](const QRectF& pane) {
    PaintPane(painter, pane, kGlass.darker(140));
    painter.save();
    painter.setClipRect(pane);
    painter.setPen(Outline(0.6, kPaper));
    for (qreal d = -pane.height(); d < pane.width(); d += 4) {
      painter.drawLine(pane.topLeft() + QPointF(d, 0),
                       pane.topLeft() + QPointF(d + pane.height(), pane.height()));
      painter.drawLine(pane.bottomLeft() + QPointF(d, 0),
                       pane.bottomLeft() + QPointF(d + pane.height(), -pane.height()));
    }
    painter.restore();
  };
  lattice(QRectF(62, 84, 22, 12));
  lattice(QRectF(122, 84, 22, 12));
  lattice(QRectF(66, 54, 16, 10));
  lattice(QRectF(123, 54, 16, 10));
  lattice(QRectF(66, 122, 18, 11));
  lattice(QRectF(124, 122, 18, 11));
  PaintArch(painter, QRectF(95, 124, 16, 28), kOak);
}

// A church rebuilt after the wars: white stone, a columned porch and a lead dome with its
// lantern and golden ball.
void PaintRestoration(QPainter& painter) {
  PaintShadow(painter, 34, 166);
  const QColor portland = kPaper.darker(104);
  PaintBlock(painter, QRectF(38, 104, 124, 48), portland);
  for (const qreal x : {46.0, 142.0}) PaintArch(painter, QRectF(x, 116, 12, 22));
  // The drum and dome.
  PaintBlock(painter, QRectF(76, 66, 48, 32), portland);
  painter.setPen(Outline(1.0));
  for (qreal x = 81; x < 122; x += 7.5) painter.drawLine(QPointF(x, 68), QPointF(x, 96));
  QPainterPath dome;
  dome.moveTo(72, 68);
  dome.cubicTo(72, 40, 88, 32, 100, 32);
  dome.cubicTo(112, 32, 128, 40, 128, 68);
  dome.closeSubpath();
  painter.setPen(Outline(1.4));
  painter.setBrush(Lit(kLead, QPointF(80, 36), QPointF(124, 66), 130, 120));
  painter.drawPath(dome);
  painter.setPen(Outline(0.8, Ink(80)));
  for (const qreal x : {86.0, 100.0, 114.0})
    painter.drawLine(QPointF(100 + (x - 100) * 0.1, 33), QPointF(x, 67));
  PaintBlock(painter, QRectF(70, 66, 60, 5), portland, 1.2);
  PaintBlock(painter, QRectF(94, 20, 12, 14), portland, 1.1);
  PaintPolygon(painter, QPolygonF({QPointF(92, 21), QPointF(100, 14), QPointF(108, 21)}), kLead,
               1.1);
  painter.setPen(Outline(1.0));
  painter.setBrush(kGold);
  painter.drawEllipse(QPointF(100, 12), 3, 3);
  // A small bell tower at each end of the front, its louvred opening and its cupola.
  for (const qreal x : {40.0, 144.0}) {
    PaintBlock(painter, QRectF(x, 76, 16, 30), portland);
    PaintArch(painter, QRectF(x + 5, 82, 6, 12));
    QPainterPath cupola;
    cupola.moveTo(x - 1, 77);
    cupola.quadTo(x + 8, 58, x + 17, 77);
    cupola.closeSubpath();
    painter.setPen(Outline(1.3));
    painter.setBrush(Lit(kLead, QPointF(x, 62), QPointF(x + 16, 76), 130, 120));
    painter.drawPath(cupola);
    painter.setPen(Outline(1.2));
    painter.drawLine(QPointF(x + 8, 66), QPointF(x + 8, 58));
  }
  // The porch.
  PaintBlock(painter, QRectF(70, 148, 60, 4), portland, 1.0);
  for (int i = 0; i < 4; ++i) PaintBlock(painter, QRectF(74 + i * 15.0, 114, 7, 34), kPaper, 1.1);
  PaintBlock(painter, QRectF(68, 106, 64, 8), portland, 1.2);
  PaintPolygon(painter, QPolygonF({QPointF(66, 106), QPointF(100, 88), QPointF(134, 106)}),
               portland);
}

// A Georgian crescent of honey-coloured stone: its far middle smaller than its near ends.
void PaintGeorgian(QPainter& painter) {
  constexpr qreal kLeft = 14;
  constexpr qreal kRight = 186;
  constexpr int kSteps = 64;
  const auto along = [](qreal x) { return (x - 100.0) / 86.0; };
  const auto top = [&](qreal x) { return 80.0 - 16.0 * along(x) * along(x); };
  const auto bottom = [&](qreal x) { return 146.0 + 10.0 * along(x) * along(x); };
  QPainterPath facade;
  QPainterPath roof;
  std::vector<QPointF> topEdge;
  for (int i = 0; i <= kSteps; ++i) {
    const qreal x = kLeft + (kRight - kLeft) * i / kSteps;
    topEdge.emplace_back(x, top(x));
  }
  facade.moveTo(topEdge.front());
  for (const QPointF& p : topEdge) facade.lineTo(p);
  for (int i = kSteps; i >= 0; --i) {
    const qreal x = kLeft + (kRight - kLeft) * i / kSteps;
    facade.lineTo(x, bottom(x));
  }
  facade.closeSubpath();
  roof.moveTo(topEdge.front());
  for (const QPointF& p : topEdge) roof.lineTo(p);
  for (int i = kSteps; i >= 0; --i) {
    const qreal x = kLeft + (kRight - kLeft) * i / kSteps;
    roof.lineTo(x, top(x) - 8.0 - 4.0 * along(x) * along(x));
  }
  roof.closeSubpath();
  // Chimney stacks along the roof.
  for (qreal x = 30; x < 180; x += 28) {
    const qreal h = 10.0 + 4.0 * along(x) * along(x);
    PaintBlock(painter, QRectF(x - 3, top(x) - 8 - h, 6 + 2 * along(x) * along(x), h), kSandstone,
               1.0);
  }
  painter.setPen(Outline(1.3));
  painter.setBrush(Lit(kSlate, QPointF(0, 60), QPointF(0, 80), 120, 110));
  painter.drawPath(roof);
  painter.setBrush(Lit(kSandstone, QPointF(0, 64), QPointF(0, 150), 115, 115));
  painter.drawPath(facade);
  // Sash windows in three storeys, doors on the ground, each sized for its distance.
  for (qreal x = 20; x < 182; x += 10.5) {
    const qreal t = along(x);
    const qreal scale = 1.0 + 0.45 * t * t;
    const qreal height = bottom(x) - top(x);
    const qreal w = 5.0 * scale;
    for (const qreal row : {0.1, 0.38, 0.66}) {
      const QRectF pane(x - w / 2, top(x) + height * row, w, height * 0.2);
      const bool door = row > 0.6 && static_cast<int>((x - 20) / 10.5) % 3 == 1;
      if (door) {
        PaintArch(painter, QRectF(pane.left(), pane.top() - 2, w, height * 0.32), kOak);
        continue;
      }
      PaintPane(painter, pane);
      painter.setPen(Outline(0.5, kPaper));
      painter.drawLine(QPointF(pane.left(), pane.center().y()),
                       QPointF(pane.right(), pane.center().y()));
    }
  }
  painter.setPen(Outline(1.0, Ink(120)));
  QPainterPath cornice;
  cornice.moveTo(topEdge.front() + QPointF(0, 3));
  for (const QPointF& p : topEdge) cornice.lineTo(p + QPointF(0, 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(cornice);
  painter.setPen(Outline(1.3));
  painter.drawPath(facade);
}

// A brick mill of many windows, its tall chimneys smoking over the town.
void PaintIndustrial(QPainter& painter) {
  for (const auto& [x, top] : {std::pair(110.0, 50.0), std::pair(136.0, 38.0)}) {
    const QPolygonF stack(
        {QPointF(x - 8, 120), QPointF(x - 5, top), QPointF(x + 5, top), QPointF(x + 8, 120)});
    PaintPolygon(painter, stack, kBrick);
    PaintBlock(painter, QRectF(x - 7, top - 4, 14, 5), kBrick.darker(115), 1.2);
    PaintSmoke(painter, QPointF(x, top - 4), 11);
  }
  PaintShadow(painter, 26, 172);
  const QRectF mill(30, 84, 112, 68);
  // A roof of north-light teeth.
  QPolygonF teeth;
  teeth << QPointF(mill.left() - 2, mill.top());
  for (qreal x = mill.left() - 2; x < mill.right(); x += 19)
    teeth << QPointF(x + 19, mill.top() - 12) << QPointF(x + 19, mill.top());
  PaintPolygon(painter, teeth, kSlate);
  PaintBlock(painter, mill, kBrick);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 8; ++column) {
      const QRectF pane(mill.left() + 6 + column * 13.3, mill.top() + 6 + row * 15, 7, 9);
      const bool lit = (row * 3 + column * 5) % 7 == 2;
      PaintPane(painter, pane, lit ? theme::kPaleYellow : kMapSeaDeep);
    }
  }
  // A low engine house beside it.
  PaintBlock(painter, QRectF(142, 118, 34, 34), kBrick.darker(108));
  PaintPolygon(painter, QPolygonF({QPointF(140, 119), QPointF(159, 106), QPointF(178, 119)}),
               kSlate);
  PaintArch(painter, QRectF(153, 128, 12, 24), kOak);
}

// A tower of glass over the modern city's skyline by its river: the picture fills its square.
void PaintModern(QPainter& painter) {
  PaintSky(painter, QRectF(0, 0, kDesign, kDesign));
  Sun(painter, QPointF(40, 40), 12);
  PaintCloud(painter, QPointF(150, 30), 36);
  PaintCloud(painter, QPointF(60, 76), 28);
  // The skyline behind, paler with the distance.
  const QColor far = kSlate.lighter(150);
  painter.setPen(Outline(1.0, Ink(90)));
  for (const auto& [x, w, h] : {std::tuple(4.0, 22.0, 64.0), std::tuple(28.0, 16.0, 86.0),
                                std::tuple(46.0, 26.0, 52.0), std::tuple(128.0, 20.0, 78.0),
                                std::tuple(150.0, 26.0, 100.0), std::tuple(178.0, 22.0, 58.0)}) {
    const QRectF block(x, 160 - h, w, h);
    painter.setBrush(LitFromLeft(far, block, 110, 110));
    painter.drawRect(block);
    for (qreal y = block.top() + 6; y < block.bottom() - 2; y += 7)
      painter.drawLine(QPointF(block.left() + 3, y), QPointF(block.right() - 3, y));
  }
  // A crane at work.
  painter.setPen(Outline(1.6, kGold.darker(110)));
  painter.drawLine(QPointF(184, 160), QPointF(184, 48));
  painter.drawLine(QPointF(150, 50), QPointF(198, 50));
  painter.drawLine(QPointF(184, 40), QPointF(160, 50));
  painter.setPen(Outline(0.8));
  painter.drawLine(QPointF(160, 50), QPointF(160, 70));
  // The tower: tapering glass, its floors and mullions, the sky caught across its face.
  QPainterPath tower;
  tower.moveTo(72, 162);
  tower.lineTo(80, 34);
  tower.lineTo(104, 14);
  tower.lineTo(120, 34);
  tower.lineTo(126, 162);
  tower.closeSubpath();
  painter.setPen(Outline(1.6));
  painter.setBrush(Lit(kGlass, QPointF(72, 20), QPointF(130, 150), 125, 135));
  painter.drawPath(tower);
  painter.save();
  painter.setClipPath(tower, Qt::IntersectClip);
  painter.setPen(Outline(0.7, Ink(110)));
  for (qreal y = 40; y < 162; y += 6) painter.drawLine(QPointF(60, y), QPointF(140, y));
  for (qreal x = 84; x < 126; x += 8) painter.drawLine(QPointF(x, 20), QPointF(x + 1.5, 162));
  QLinearGradient shine(QPointF(70, 40), QPointF(130, 90));
  shine.setColorAt(0.3, QColor(255, 255, 255, 0));
  shine.setColorAt(0.5, QColor(255, 255, 255, 120));
  shine.setColorAt(0.7, QColor(255, 255, 255, 0));
  painter.fillPath(tower, shine);
  painter.restore();
  painter.setPen(Outline(1.4));
  painter.drawLine(QPointF(104, 14), QPointF(104, 4));
  // A lower block beside it and the river in front.
  PaintBlock(painter, QRectF(120, 112, 30, 50), kGlass.darker(115));
  painter.setPen(Outline(0.6, kPaper));
  for (qreal y = 118; y < 160; y += 6) painter.drawLine(QPointF(122, y), QPointF(148, y));
  PaintBlock(painter, QRectF(-2, 160, 204, 8), kStone);
  QLinearGradient water(QPointF(0, 168), QPointF(0, 200));
  water.setColorAt(0, kMapSeaDeep);
  water.setColorAt(1, kTileSeaTop);
  painter.fillRect(QRectF(0, 168, kDesign, 32), water);
  painter.setPen(Outline(1.2, QColor(255, 255, 255, 110)));
  for (const auto& [x, y] : {std::pair(20.0, 178.0), std::pair(96.0, 184.0),
                             std::pair(150.0, 176.0), std::pair(60.0, 192.0)})
    painter.drawLine(QPointF(x, y), QPointF(x + 24, y));
}

using Scene = void (*)(QPainter&);
constexpr std::array<Scene, kPeriodCount> kScenes = {
    PaintStoneAge, PaintRoman,       PaintSaxon,    PaintNorman,     PaintMedieval,
    PaintTudor,    PaintRestoration, PaintGeorgian, PaintIndustrial, PaintModern,
};

}  // namespace

QImage DrawPeriodPicture(int period, QSize size, qreal devicePixelRatio) {
  if (period < 1 || period > kPeriodCount) return {};
  QImage image = TransparentImage(size, devicePixelRatio);
  if (image.isNull()) return {};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area(QPointF(0, 0), QSizeF(size));
  painter.setClipRect(area);
  if (period == kPeriodCount) {
    // Stretched to the whole square, whatever its shape, so that no corner is left open.
    painter.scale(area.width() / kDesign, area.height() / kDesign);
    PaintModern(painter);
    return image;
  }
  sketch::FitBox(painter, area, QSizeF(kDesign, kDesign));
  const QPainterPath vignette = Vignette();
  PaintBackdrop(painter, vignette);
  painter.save();
  painter.setClipPath(vignette, Qt::IntersectClip);
  kScenes[static_cast<size_t>(period - 1)](painter);
  painter.restore();
  painter.setPen(Outline(2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(vignette);
  return image;
}

}  // namespace art
