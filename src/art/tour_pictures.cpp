/*
 * Draws the tour tiles' emblems, one painting function per tile, each working on a 128 x 98 design
 * box. DrawTourPicture checks the tile number, picks the function from the kEmblems table and
 * passes it to sketch::DrawInsideMargin. That call makes the transparent image, clips it to a
 * 3-unit margin and fits the design box inside before the emblem paints. Every emblem paints back
 * to front, so each shape covers those drawn before it. The small helpers Fill, Box, Poly, Disc
 * and Pane share the look of a lit gradient under a dark outline. Clips and rotations are wrapped
 * in save and restore so they do not reach later steps or later outlines.
 */
#include "art/tour_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "art/palette.h"
#include "art/sketch.h"
#include "theme/theme.h"

namespace art {
namespace {

using sketch::Hill;
using sketch::Ink;
using sketch::Lit;
using sketch::LitFromLeft;
using sketch::Outline;
using sketch::Sky;

// Every emblem keeps this many device-independent pixels clear at its border, so that it
// never touches the tile's edge.
constexpr qreal kMargin = 3.0;
// Emblems are designed on a box of this many units: the tile's picture area at design size
// less its margin.
constexpr QSizeF kDesign(128.0, 98.0);

// Colours only the emblems use: silver steel, the red plush of crowns and curtains, a
// stained-glass purple, and the giraffe's coat.
constexpr QColor kSilver(200, 204, 212);
constexpr QColor kPlush(160, 28, 44);
// Besides closing kBright as its fifth colour, this purple is the middle flower of the garden's
// bed.
constexpr QColor kPurple(120, 70, 160);
constexpr QColor kGiraffe(232, 178, 80);
// The bright colours of flags, flowers, paints and fruit.
constexpr std::array<QColor, 5> kBright = {kStopRed, kSun, kGoGreen, kArrowBlue, kPurple};

// The default outline width for the helpers below; small details pass thinner pens.
constexpr qreal kPen = 1.5;

// A shape filled with its colour lit from the top left, and outlined.
void Fill(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal pen = kPen) {
  // The gradient runs diagonally across the shape's bounding box, so any shape is lighter (120) at
  // that box's top left and darker (120) at its bottom right, a little softer than sketch::Solid's
  // default of 125.
  const QRectF box = shape.boundingRect();
  painter.setPen(Outline(pen));
  painter.setBrush(Lit(colour, box.topLeft(), box.bottomRight(), 120, 120));
  painter.drawPath(shape);
}

// Boxes are lit across their width, from the left edge to the right, at 118 either way.
void Box(QPainter& painter, const QRectF& box, const QColor& colour, qreal pen = kPen) {
  painter.setPen(Outline(pen));
  painter.setBrush(LitFromLeft(colour, box, 118, 118));
  painter.drawRect(box);
}

// Closing the subpath makes the outline's last edge run back to the first point, so callers list
// each corner only once.
void Poly(QPainter& painter, const QPolygonF& shape, const QColor& colour, qreal pen = kPen) {
  QPainterPath path;
  path.addPolygon(shape);
  path.closeSubpath();
  Fill(painter, path, colour, pen);
}

// rx and ry are radii, so the shape is 2*rx wide; Disc at (64, 80) with rx 58 spans x 6 to 122.
void Disc(QPainter& painter, QPointF centre, qreal rx, qreal ry, const QColor& colour,
          qreal pen = kPen) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  Fill(painter, path, colour, pen);
}

// A dark pane of glass.
void Pane(QPainter& painter, const QRectF& pane, const QColor& glass = kMapSeaDeep) {
  // Glass takes a stronger 140 contrast than the other helpers and a thin 0.9 outline, so small
  // panes still read as dark and shiny.
  painter.setPen(Outline(0.9));
  painter.setBrush(Lit(glass, pane.topLeft(), pane.bottomRight(), 140, 140));
  painter.drawRect(pane);
}

// A rounded window onto a landscape, the frame the scenic emblems share: the sky, then what
// `paint` draws, both kept inside the frame, and the frame's outline over them.
template <typename Paint>
void InViewFrame(QPainter& painter, Paint paint) {
  QPainterPath frame;
  // The frame spans x 14 to 114 and y 8 to 90 inside the 128 x 98 design box, with corners of
  // radius 14.
  frame.addRoundedRect(QRectF(14, 8, 100, 82), 14, 14);
  // The clip is saved so that restore removes it; the frame's outline drawn afterwards is then not
  // clipped and shows its full width over the scene's edge.
  painter.save();
  painter.setClipPath(frame);
  // The sky fills the frame's bounding rectangle, and the clip trims off its corners.
  Sky(painter, frame.boundingRect());
  // The scenery runs on with the clip in place, so hills drawn down to y 100 are cut at the
  // frame's bottom edge at 90.
  paint();
  painter.restore();
  painter.setPen(Outline(1.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(frame);
}

// A tree of round leafage standing at `foot`.
void Tree(QPainter& painter, QPointF foot, qreal height) {
  // The trunk is 12% of the height wide and 45% of it high, with its foot on `foot`; for height 18
  // at (34, 78) it spans x 32.92 to 35.08 and y 69.9 to 78.
  Box(painter,
      QRectF(foot.x() - height * 0.06, foot.y() - height * 0.45, height * 0.12, height * 0.45),
      kTimber, 1.1);
  // The crown's centre is 66% of the height up and its vertical radius 34%, so its top is exactly
  // `height` above the foot and its bottom, at 32%, overlaps the trunk's top.
  Disc(painter, foot + QPointF(0, -height * 0.66), height * 0.3, height * 0.34, kLeaf, 1.2);
}

// Puffs of smoke or steam rising from `at` and drifting right.
void Puffs(QPainter& painter, QPointF at, qreal size, const QColor& colour) {
  // The pen and brush are set once here and serve all three puffs.
  painter.setPen(Outline(0.8, Ink(70)));
  painter.setBrush(colour);
  for (int i = 0; i < 3; ++i) {
    // Radii grow 0.5, 0.7 and 0.9 times `size` (4.5, 6.3 and 8.1 for size 9). Each puff is 0.8
    // size further right and 0.9 size plus 0.6 of its radius higher than `at`, so they climb up
    // and to the right.
    const qreal r = size * (0.5 + i * 0.2);
    // Each puff is flattened to 0.8 of its width.
    painter.drawEllipse(at + QPointF(i * size * 0.8, -i * size * 0.9 - r * 0.6), r, r * 0.8);
  }
}

// A five-pointed star.
QPolygonF Star(QPointF centre, qreal outer, qreal inner) {
  QPolygonF star;
  // Ten vertices every 36 degrees, starting at -pi/2, which points straight up because y grows
  // downward. Even i takes the outer radius and odd i the inner, which gives five points.
  for (int i = 0; i < 10; ++i) {
    const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const qreal r = i % 2 == 0 ? outer : inner;
    star << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  return star;
}

// A classical front: steps, columns, entablature and pediment across [left, right].
void Portico(QPainter& painter, qreal left, qreal right, qreal top, qreal bottom, int columns,
             const QColor& stone) {
  // The three step bands are 4 units high and together fill bottom-12 to bottom; with each higher
  // i a band moves 4 down and loses 3 on each side.
  const qreal width = right - left;
  for (int i = 0; i < 3; ++i)
    Box(painter, QRectF(left - 6 + i * 3, bottom - (3 - i) * 4, width + 12 - i * 6, 4), stone, 1.1);
  // The columns begin below the pediment, whose height is 20% of the width, and the 8-unit
  // entablature. The museum's width 88 with top 8 gives 8 + 17.6 + 8 = 33.6.
  const qreal columnTop = top + width * 0.2 + 8;
  // The columns stand on the top of the steps, 12 above the bottom.
  const qreal stepTop = bottom - 12;
  // A darker wall behind the columns, inset 4 on each side, shows in the gaps between them.
  Box(painter, QRectF(left + 4, columnTop, width - 8, stepTop - columnTop), stone.darker(125), 1.0);
  // The first column's left edge is at left+2 and the last's at left+2+(width-12), so the 8-wide
  // column ends 2 inside `right`. At least two columns are needed for this division. The museum's
  // (88 - 12) / 5 gives a pitch of 15.2.
  const qreal pitch = (width - 12) / (columns - 1);
  for (int i = 0; i < columns; ++i)
    Box(painter, QRectF(left + 2 + i * pitch, columnTop, 8, stepTop - columnTop), stone, 1.1);
  // The entablature lies across the column tops, 8 high and 2 wider than the front on each side.
  Box(painter, QRectF(left - 2, columnTop - 8, width + 4, 8), stone, 1.2);
  // The pediment's base is the entablature's top, 4 beyond each side, and its apex is at `top`
  // over the centre.
  Poly(painter,
       QPolygonF({QPointF(left - 4, columnTop - 8), QPointF(left + width / 2, top),
                  QPointF(right + 4, columnTop - 8)}),
       stone);
}

// --- The emblems, in the order of the tiles.

void PaintArtwork(QPainter& painter) {
  // An easel holding a framed landscape.
  painter.setPen(Outline(4.0));
  // The easel's legs are stroked twice, first with a thick dark outline and then, at 302, thinner
  // in timber over the same lines, so each leg is a wooden strip with a dark edge; several emblems
  // below outline their strokes the same way.
  for (const auto& [from, to] :
       {std::pair(QPointF(64, 6), QPointF(64, 92)), std::pair(QPointF(52, 20), QPointF(36, 94)),
        std::pair(QPointF(76, 20), QPointF(92, 94))})
    painter.drawLine(from, to);
  painter.setPen(Outline(2.2, kTimber));
  for (const auto& [from, to] :
       {std::pair(QPointF(64, 6), QPointF(64, 92)), std::pair(QPointF(52, 20), QPointF(36, 94)),
        std::pair(QPointF(76, 20), QPointF(92, 94))})
    painter.drawLine(from, to);
  // The ledge sits at y 64, where the frame's bottom edge (14 + 50) rests.
  Box(painter, QRectF(34, 64, 60, 5), kTimber, 1.2);
  const QRectF frame(32, 14, 64, 50);
  Box(painter, frame, kGold);
  // The canvas is inset 6 on each side, leaving a gold border of the frame around it.
  const QRectF canvas = frame.adjusted(6, 6, -6, -6);
  painter.save();
  // The sun and hills reach x 100 and y 70, well past the canvas (38..90, 20..58), so the clip
  // trims them to the painting.
  painter.setClipRect(canvas);
  Sky(painter, canvas);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSun);
  painter.drawEllipse(QPointF(78, 28), 5, 5);
  Fill(painter, Hill({30, 50}, {52, 38}, {100, 52}, 70), kLand, 1.0);
  Fill(painter, Hill({56, 60}, {80, 46}, {100, 52}, 70), kLand.darker(115), 1.0);
  // The clip is dropped before the canvas is outlined, so the outline is not halved by its own
  // clip edge.
  painter.restore();
  painter.setPen(Outline(1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(canvas);
}

void PaintBeautiful(QPainter& painter) {
  // The rainbow is drawn first in the view frame so that the hills cover its feet.
  InViewFrame(painter, [&] {
    // A rainbow over the hills.
    const QPointF foot(64, 84);
    for (int i = 0; i < 5; ++i) {
      // The radii are 52, 48, 44, 40 and 36, 4 apart, and the pen is 4.2 wide, so the bands
      // overlap slightly and leave no gap. kBright's order puts red outermost and purple
      // innermost.
      const qreal r = 52 - i * 4.0;
      QColor band = kBright[static_cast<size_t>(i)];
      band.setAlpha(200);
      painter.setPen(QPen(band, 4.2, Qt::SolidLine, Qt::FlatCap));
      painter.setBrush(Qt::NoBrush);
      // drawArc measures angles in sixteenths of a degree: from 0 through 180*16 sweeps the upper
      // half circle about the foot.
      painter.drawArc(QRectF(foot - QPointF(r, r), QSizeF(2 * r, 2 * r)), 0, 180 * 16);
    }
    Fill(painter, Hill({10, 70}, {40, 52}, {80, 72}, 100), kLand, 1.2);
    // The nearer hill is darker and drawn after the first, so it overlaps it; the tree then stands
    // on the first hill's slope.
    Fill(painter, Hill({50, 78}, {96, 58}, {120, 66}, 100), kLand.darker(112), 1.2);
    Tree(painter, QPointF(34, 78), 18);
  });
}

// Each tower is drawn after its steam, so the tower's top (y 30) covers the lowest part of the
// puffs that start there.
void PaintBigIndustry(QPainter& painter) {
  // Two cooling towers steaming, a works with its chimney in front.
  for (const qreal x : {44.0, 84.0}) {
    Puffs(painter, QPointF(x - 4, 30), 9, QColor(250, 250, 250, 230));
    QPainterPath tower;
    // The tower has a 44-wide base and a 28-wide top, and the quad controls pinch its waist in
    // between.
    tower.moveTo(x - 22, 86);
    tower.quadTo(x - 10, 56, x - 14, 30);
    tower.lineTo(x + 14, 30);
    tower.quadTo(x + 10, 56, x + 22, 86);
    tower.closeSubpath();
    Fill(painter, tower, kStone);
  }
  // The works is drawn after both towers and covers their bases.
  Box(painter, QRectF(20, 70, 88, 22), kBrick);
  // Windows every 11 units from x 26 give eight panes, the last at 103.
  for (qreal x = 26; x < 104; x += 11) Pane(painter, QRectF(x, 76, 6, 8));
  // The chimney tapers from 12 wide at its foot to 8 at its top at y 22, and its smoke starts at
  // that top.
  Poly(painter, QPolygonF({QPointF(100, 92), QPointF(102, 22), QPointF(110, 22), QPointF(112, 92)}),
       kBrick);
  Puffs(painter, QPointF(106, 20), 6, kSmoke);
}

void PaintBusiness(QPainter& painter) {
  struct Tower {
    QRectF box;
    QColor colour;
  };
  // The towers are listed back to front; the tallest, middle one comes last so it overlaps both
  // neighbours.
  const std::array<Tower, 3> towers = {{
      {QRectF(22, 30, 30, 64), kGlass.darker(110)},
      {QRectF(74, 22, 32, 72), kSlate.lighter(150)},
      {QRectF(46, 6, 32, 88), kGlass},
  }};
  for (const Tower& tower : towers) {
    Box(painter, tower.box, tower.colour);
    painter.setPen(Outline(0.8, Ink(120)));
    // Floor lines fall every 6 from 6 below the top to 2 above the bottom, inset 3. Window columns
    // come every 8 from left+8, so the first tower (22..52) gets columns at 30, 38 and 46.
    for (qreal y = tower.box.top() + 6; y < tower.box.bottom() - 2; y += 6)
      painter.drawLine(QPointF(tower.box.left() + 3, y), QPointF(tower.box.right() - 3, y));
    for (qreal x = tower.box.left() + 8; x < tower.box.right() - 2; x += 8)
      painter.drawLine(QPointF(x, tower.box.top() + 3), QPointF(x, tower.box.bottom() - 2));
  }
  painter.setPen(Outline(1.4));
  // The mast rises from the tall tower's top at 6 to 0.5, just inside the design box.
  painter.drawLine(QPointF(62, 6), QPointF(62, 0.5));
  painter.drawLine(QPointF(12, 94), QPointF(116, 94));
}

void PaintCastle(QPainter& painter) {
  // Each merlon is 5 wide, and they come every 8 while one still fits before `right`; the 0.1
  // absorbs rounding. For 36..92 that gives seven, at 36 up to 84.
  const auto battlements = [&](qreal left, qreal right, qreal top) {
    for (qreal x = left; x + 5 <= right + 0.1; x += 8)
      Box(painter, QRectF(x, top, 5, 6), kStone, 1.1);
  };
  // The curtain wall with its gatehouse between two round-fronted towers.
  battlements(36, 92, 34);
  // The wall body begins at 40, just under its merlons at 34..40.
  Box(painter, QRectF(36, 40, 56, 52), kStone);
  battlements(10, 38, 18);
  battlements(90, 118, 18);
  // The towers come after the wall, so their 10..38 and 90..118 cover its ends at 36 and 92.
  Box(painter, QRectF(10, 24, 28, 68), kStone);
  Box(painter, QRectF(90, 24, 28, 68), kStone);
  for (const qreal x : {20.0, 100.0}) {
    Pane(painter, QRectF(x, 38, 6, 12), theme::kWindowBlue);
    Pane(painter, QRectF(x, 60, 6, 12), theme::kWindowBlue);
  }
  // The gate and its portcullis.
  QPainterPath gate;
  // The gate rises straight from 92 to 64, then the arc in the 24-unit square (52..76) starts at
  // 180 degrees and sweeps -180, clockwise over the top, to (76, 64).
  gate.moveTo(52, 92);
  gate.lineTo(52, 64);
  gate.arcTo(QRectF(52, 52, 24, 24), 180, -180);
  gate.lineTo(76, 92);
  gate.closeSubpath();
  Fill(painter, gate, theme::kWindowBlue);
  painter.save();
  // The portcullis lines run past the gate on every side and are cut to its shape by this clip.
  painter.setClipPath(gate);
  painter.setPen(Outline(1.4, kSilver));
  // Bars at x 56, 61, 66 and 71, and crossbars every 6 from 60 to 90.
  for (qreal x = 56; x < 76; x += 5) painter.drawLine(QPointF(x, 50), QPointF(x, 92));
  for (qreal y = 60; y < 92; y += 6) painter.drawLine(QPointF(50, y), QPointF(78, y));
  painter.restore();
  // A flag over the gatehouse.
  painter.setPen(Outline(1.4));
  // The flagpole rises from the gatehouse's top at 34, and the pennant hangs from its top at 6.
  painter.drawLine(QPointF(64, 34), QPointF(64, 6));
  Poly(painter, QPolygonF({QPointF(64, 6), QPointF(84, 11), QPointF(64, 16)}), kStopRed, 1.1);
}

void PaintCoast(QPainter& painter) {
  // A lighthouse on its rock, its beams out to sea, the waves breaking below.
  painter.setPen(Qt::NoPen);
  // The beams come first so that everything else covers their root; side -1 sends one to the left
  // and +1 one to the right.
  for (const qreal side : {-1.0, 1.0}) {
    QPainterPath beam;
    beam.moveTo(64, 20);
    beam.lineTo(64 + side * 58, 8);
    beam.lineTo(64 + side * 58, 28);
    beam.closeSubpath();
    // The gradient varies along x only, from the lantern to the beam's far end, where it is fully
    // transparent.
    QLinearGradient light(QPointF(64, 0), QPointF(64 + side * 58, 0));
    light.setColorAt(0, QColor(255, 236, 140, 220));
    light.setColorAt(1, QColor(255, 236, 140, 0));
    painter.fillPath(beam, light);
  }
  QPainterPath rock;
  rock.moveTo(30, 86);
  rock.cubicTo(34, 66, 46, 70, 50, 68);
  rock.lineTo(80, 68);
  rock.cubicTo(90, 70, 96, 74, 100, 86);
  rock.closeSubpath();
  Fill(painter, rock, kStone.darker(115));
  // The tower is 20 wide at its base and 12 at its top.
  const QPolygonF tower({QPointF(54, 70), QPointF(58, 28), QPointF(70, 28), QPointF(74, 70)});
  // The stripes painted next fill over this outline's inner half, so the outline is stroked again
  // at 452 once the clip is gone.
  Poly(painter, tower, kPaper);
  painter.save();
  QPainterPath towerPath;
  towerPath.addPolygon(tower);
  painter.setClipPath(towerPath);
  // The red bands at 36..44 and 56..64 are wider (50..80) than the tower, and the clip trims them
  // to its tapering sides.
  for (const qreal y : {36.0, 56.0}) painter.fillRect(QRectF(50, y, 30, 8), kStopRed);
  painter.restore();
  painter.setPen(Outline(kPen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(tower);
  // The gallery, the lantern and its roof are stacked upward over the tower's top at 28.
  Box(painter, QRectF(54, 26, 20, 4), theme::kWindowBlue, 1.0);
  Box(painter, QRectF(57, 14, 14, 12), kSun);
  Poly(painter, QPolygonF({QPointF(55, 15), QPointF(64, 6), QPointF(73, 15)}), kStopRed);
  // Waves.
  QPainterPath sea;
  sea.moveTo(8, 96);
  sea.lineTo(8, 84);
  // Each wave is 16 wide with its crest control at 76; from x 8 that makes seven waves, ending at
  // 120.
  for (qreal x = 8; x < 120; x += 16) sea.quadTo(x + 8, 76, x + 16, 84);
  sea.lineTo(120, 96);
  sea.closeSubpath();
  Fill(painter, sea, kMapSeaDeep);
  painter.setPen(Outline(1.4, kPaper));
  // Foam strokes 8 long at y 90, one inside each wave.
  for (qreal x = 12; x < 118; x += 16) painter.drawLine(QPointF(x + 4, 90), QPointF(x + 12, 90));
}

void PaintCrime(QPainter& painter) {
  // A pair of handcuffs joined by their chain, before a barred window.
  const QRectF bars(34, 4, 60, 44);
  // The barred window stands first, behind the cuffs.
  Box(painter, bars, kStone.darker(120));
  Pane(painter, bars.adjusted(6, 6, -6, -6), theme::kWindowBlue);
  painter.setPen(Outline(2.4, kSilver));
  // Bars from left+14 every 10 give x 48, 58, 68 and 78, inside the pane's 40..88.
  for (qreal x = bars.left() + 14; x < bars.right() - 8; x += 10)
    painter.drawLine(QPointF(x, bars.top() + 6), QPointF(x, bars.bottom() - 6));
  for (const qreal cx : {36.0, 92.0}) {
    painter.setBrush(Qt::NoBrush);
    // Each cuff ring is a thick 9 dark stroke with a 6 silver stroke over it, giving a metal ring
    // with an outline.
    painter.setPen(Outline(9.0));
    painter.drawEllipse(QPointF(cx, 70), 18, 18);
    painter.setPen(Outline(6.0, kSilver));
    painter.drawEllipse(QPointF(cx, 70), 18, 18);
    // The lock box sits on the inner side of each cuff: x 46 for the left and 70 for the right, so
    // the two face each other across the chain.
    Box(painter, QRectF(cx + (cx < 64 ? 10 : -22), 48, 12, 12), kSilver, 1.4);
  }
  // The chain's links.
  for (int i = 0; i < 3; ++i) {
    painter.setPen(Outline(5.0));
    painter.setBrush(Qt::NoBrush);
    // The three links, at x 56, 64 and 72 on y 52, are double-stroked like the cuffs and bridge
    // the gap between the lock boxes.
    painter.drawEllipse(QPointF(56 + i * 8, 52), 4.5, 3);
    painter.setPen(Outline(2.2, kSilver));
    painter.drawEllipse(QPointF(56 + i * 8, 52), 4.5, 3);
  }
}

void PaintDistantViews(QPainter& painter) {
  // A telescope on its tripod, looking out over far blue hills.
  Fill(painter, Hill({4, 80}, {40, 58}, {80, 74}, 94), kSkyHigh, 1.0);
  Fill(painter, Hill({54, 84}, {96, 56}, {124, 68}, 94), kLand.lighter(115), 1.0);
  painter.setPen(Outline(4.2));
  const QPointF head(50, 50);
  // All three legs start at the head, where the pivot is drawn last.
  for (const QPointF& leg : {QPointF(30, 94), QPointF(52, 94), QPointF(72, 94)})
    painter.drawLine(head, leg);
  painter.setPen(Outline(2.2, kTimber));
  for (const QPointF& leg : {QPointF(30, 94), QPointF(52, 94), QPointF(72, 94)})
    painter.drawLine(head, leg);
  painter.save();
  // The tube is drawn about the head, rotated by -24 degrees; since y grows downward, this turns
  // its far end up and to the right.
  painter.translate(head);
  painter.rotate(-24);
  QPainterPath tube;
  // The tube widens from 8 at the eyepiece end (x -30) to 16 at the far end (x 40).
  tube.moveTo(-30, -4);
  tube.lineTo(40, -8);
  tube.lineTo(40, 8);
  tube.lineTo(-30, 4);
  tube.closeSubpath();
  Fill(painter, tube, kGold.darker(108));
  Box(painter, QRectF(38, -10, 8, 20), kGold.darker(120));
  Box(painter, QRectF(-36, -5, 8, 10), kGold.darker(120));
  Box(painter, QRectF(6, -7, 4, 14), kGold.darker(130), 1.1);
  painter.restore();
  // The pivot is drawn after restore, in design coordinates, over the tube and the legs' tops.
  Disc(painter, head, 3.5, 3.5, theme::kWindowBlue, 1.0);
}

void PaintFamousSights(QPainter& painter) {
  // A tall tower with a clock, and a camera held up to it.
  Box(painter, QRectF(30, 26, 22, 66), kSandstone);
  // The spire's base is 2 wider on each side than the tower's top at 28.
  Poly(painter, QPolygonF({QPointF(28, 28), QPointF(41, 2), QPointF(54, 28)}), kSlate);
  Disc(painter, QPointF(41, 40), 7, 7, kPaper, 1.2);
  painter.setPen(Outline(1.2));
  // Two hands from the clock's centre: the long one 5 up and the short one 3.5 to the right.
  painter.drawLine(QPointF(41, 40), QPointF(41, 35));
  painter.drawLine(QPointF(41, 40), QPointF(44.5, 40));
  // Windows at y 54, 66 and 78.
  for (qreal y = 54; y < 88; y += 12) Pane(painter, QRectF(37, y, 8, 8));
  // The camera.
  QPainterPath body;
  body.addRoundedRect(QRectF(54, 46, 64, 42), 6, 6);
  body.addRect(QRectF(66, 40, 18, 7));
  // simplified() merges the body and its top hump into one outline, so no line is drawn where they
  // overlap.
  Fill(painter, body.simplified(), kSlate.darker(130));
  Box(painter, QRectF(100, 50, 12, 6), kPaper, 1.0);
  Disc(painter, QPointF(86, 68), 15, 15, kSilver);
  // The gradient's centre is offset up and left of the lens (82, 64 against 86, 68), and so is the
  // white glint at 546.
  QRadialGradient lens(QPointF(82, 64), 12);
  lens.setColorAt(0, kMapSeaDeep.lighter(150));
  lens.setColorAt(1, kTileSeaBottom);
  painter.setPen(Outline(1.2));
  painter.setBrush(lens);
  painter.drawEllipse(QPointF(86, 68), 10, 10);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawEllipse(QPointF(82, 64), 3, 3);
}

void PaintFestivals(QPainter& painter) {
  // Fireworks bursting over bunting.
  const std::array<std::pair<QPointF, qreal>, 3> bursts = {
      {{QPointF(36, 28), 18}, {QPointF(92, 22), 16}, {QPointF(66, 58), 13}}};
  for (size_t b = 0; b < bursts.size(); ++b) {
    const auto& [centre, radius] = bursts[b];
    // Burst b takes colour b*2 mod 5: indices 0, 2 and 4, that is red, green and purple.
    const QColor colour = kBright[(b * 2) % kBright.size()];
    for (int i = 0; i < 12; ++i) {
      // Twelve rays 30 degrees apart, each from 35% of the radius out to the radius, with a
      // sun-coloured spark at its tip.
      const qreal a = i * std::numbers::pi / 6;
      const QPointF d(std::cos(a), std::sin(a));
      // The pen is set again on every ray because drawing the spark sets NoPen.
      painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(centre + d * radius * 0.35, centre + d * radius);
      painter.setPen(Qt::NoPen);
      painter.setBrush(kSun);
      painter.drawEllipse(centre + d * radius, 1.6, 1.6);
    }
  }
  // The bunting's string sags between its posts.
  QPainterPath string;
  string.moveTo(6, 70);
  // With its control point at y 96, the string's midpoint sags to (70 + 2*96 + 70) / 4 = 83.
  string.quadTo(64, 96, 122, 70);
  painter.setPen(Outline(1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(string);
  constexpr int kFlags = 9;
  for (int i = 0; i < kFlags; ++i) {
    // Flag i runs from (i+0.5)/9.5 to (i+1.2)/9.5 along the string, so the flags are spaced 1/9.5
    // apart, each spans 0.7 of that, and the first and last (0.053 and 0.968) stay clear of the
    // posts.
    const qreal t0 = (i + 0.5) / (kFlags + 0.5);
    const qreal t1 = (i + 1.2) / (kFlags + 0.5);
    const QPointF a = string.pointAtPercent(t0);
    const QPointF b = string.pointAtPercent(t1);
    // Each pennant's tip hangs 12 below the middle of its edge on the string.
    const QPointF tip = (a + b) / 2 + QPointF(0, 12);
    Poly(painter, QPolygonF({a, b, tip}), kBright[static_cast<size_t>(i) % kBright.size()], 1.1);
  }
}

void PaintFilmAndPress(QPainter& painter) {
  // A newspaper folded behind a film clapperboard.
  painter.save();
  // The newspaper is drawn first, turned 10 degrees about (86, 46), so the clapperboard later
  // overlaps it.
  painter.translate(86, 46);
  painter.rotate(10);
  const QRectF paper(-32, -40, 62, 80);
  Box(painter, paper, kPaper);
  Box(painter, QRectF(-28, -35, 54, 10), kSlate.lighter(130), 1.0);
  painter.setPen(Outline(1.6, Ink(120)));
  // Two columns of text lines every 6 from y -18 down to 30.
  for (qreal y = -18; y < 36; y += 6) {
    painter.drawLine(QPointF(-27, y), QPointF(-4, y));
    painter.drawLine(QPointF(2, y), QPointF(25, y));
  }
  painter.restore();
  const QRectF board(14, 44, 64, 46);
  Box(painter, board, kSlate.darker(150));
  painter.setPen(Outline(1.6, kPaper));
  painter.drawLine(QPointF(20, 60), QPointF(72, 60));
  painter.drawLine(QPointF(20, 74), QPointF(72, 74));
  painter.drawLine(QPointF(46, 60), QPointF(46, 86));
  // The clapper, raised, in black and white stripes.
  painter.save();
  // The clapper is drawn in a frame pivoted at the hinge (14, 40) and turned -18 degrees, so it
  // opens up and to the right.
  painter.translate(14, 40);
  painter.rotate(-18);
  const QRectF clapper(0, -10, 64, 10);
  Box(painter, clapper, kPaper);
  painter.save();
  // The stripes are clipped to the clapper. This nested save keeps the rotation while the clip is
  // removed at 617.
  painter.setClipRect(clapper);
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme::kWindowBlue);
  // Parallelograms 8 wide, leaning 8 over the 10 height, every 16 from -4. The first starts off
  // the left edge so that the clipped band begins with a stripe.
  for (qreal x = -4; x < 64; x += 16)
    painter.drawPolygon(
        QPolygonF({QPointF(x, 0), QPointF(x + 8, 0), QPointF(x + 16, -10), QPointF(x + 8, -10)}));
  painter.restore();
  painter.setPen(Outline(kPen));
  painter.setBrush(Qt::NoBrush);
  // The outline is redrawn in the rotated frame after the clip is gone, so its edge is not cut.
  painter.drawRect(clapper);
  painter.restore();
  // The fixed bar is drawn back in design coordinates along the board's top, and the hinge disc
  // sits at its left end.
  Box(painter, QRectF(14, 40, 64, 5), kPaper, 1.2);
  Disc(painter, QPointF(16, 42), 2.5, 2.5, kSilver, 1.0);
}

void PaintGardens(QPainter& painter) {
  // A tree on the lawn beside a round flower bed and a path.
  Disc(painter, QPointF(64, 80), 58, 14, kLand, 1.2);
  QPainterPath path;
  path.moveTo(40, 94);
  path.quadTo(52, 80, 84, 68);
  // strokePath draws only the curve, so the path is a band of sand 5 wide with no fill.
  painter.strokePath(path, QPen(kShore, 5.0, Qt::SolidLine, Qt::RoundCap));
  // A height of 72 from a foot at y 80 puts the crown's top at 8.
  Tree(painter, QPointF(34, 80), 72);
  Disc(painter, QPointF(88, 80), 26, 9, kTimber.darker(110), 1.2);
  // Eleven flowers evenly spaced on an 18 by 5 ellipse about (88, 79). Each stem is drawn before
  // its head so the head covers the stem's top.
  for (int i = 0; i < 11; ++i) {
    const qreal a = i * 2 * std::numbers::pi / 11;
    const QPointF at = QPointF(88, 79) + QPointF(std::cos(a) * 18, std::sin(a) * 5);
    painter.setPen(Outline(1.2, kGoGreen.darker(120)));
    painter.drawLine(at, at + QPointF(0, 6));
    // Flower colours alternate by parity between red and sun. Since 11 is odd, flowers 0 and 10,
    // which stand side by side, are both red.
    Disc(painter, at, 3.2, 3.2, kBright[static_cast<size_t>(i) % 2 == 0 ? 0 : 1], 0.8);
  }
  // A purple flower in the bed's middle is drawn last, over the ring.
  Disc(painter, QPointF(88, 74), 3.6, 3.6, kPurple, 0.8);
}

void PaintGovernment(QPainter& painter) {
  // A domed parliament with its wings and a flag over the dome.
  Box(painter, QRectF(8, 58, 112, 34), kPaper.darker(106));
  // Windows every 10 from x 14, skipping those between 40 and 88 where the portico stands, give
  // pairs at 14, 24, 34, 94, 104 and 114.
  for (qreal x = 14; x < 116; x += 10) {
    if (x > 40 && x < 88) continue;
    Pane(painter, QRectF(x, 66, 5, 8));
    Pane(painter, QRectF(x, 78, 5, 8));
  }
  // The drum under the dome; the dome's base at 34 overlaps its top.
  Box(painter, QRectF(46, 32, 36, 16), kPaper.darker(106));
  QPainterPath dome;
  // The dome runs from 44 to 84 with its crown at (64, 10), and the flagpole rises from there to
  // 0.5.
  dome.moveTo(44, 34);
  dome.cubicTo(44, 14, 56, 10, 64, 10);
  dome.cubicTo(72, 10, 84, 14, 84, 34);
  dome.closeSubpath();
  Fill(painter, dome, kSilver);
  painter.setPen(Outline(1.4));
  painter.drawLine(QPointF(64, 10), QPointF(64, 0.5));
  Poly(painter, QPolygonF({QPointF(64, 1), QPointF(76, 4), QPointF(64, 7)}), kArrowBlue, 1.0);
  // The portico goes last so it stands in front of the drum. With top 40 and width 48, its columns
  // begin at 40 + 9.6 + 8 = 57.6.
  Portico(painter, 40, 88, 40, 94, 5, kPaper.darker(104));
}

void PaintGreatArtists(QPainter& painter) {
  // A painter's palette with its dabs of colour and a brush across it.
  QPainterPath palette;
  palette.addEllipse(QPointF(62, 52), 50, 38);
  QPainterPath hole;
  hole.addEllipse(QPointF(36, 66), 7, 7);
  QPainterPath notch;
  notch.addEllipse(QPointF(20, 82), 14, 12);
  // Subtracting the thumb hole and a larger notch at the lower left edge leaves a single shape,
  // which Fill outlines around the holes too.
  Fill(painter, palette.subtracted(hole).subtracted(notch), kTimber.lighter(130));
  const std::array<QPointF, 5> dabs = {{{44, 30}, {66, 24}, {88, 30}, {98, 50}, {90, 70}}};
  // One dab for each of the five bright colours, in kBright's order.
  for (size_t i = 0; i < dabs.size(); ++i) Disc(painter, dabs[i], 7, 6, kBright[i], 1.1);
  Disc(painter, QPointF(64, 70), 6, 5, kPaper, 1.1);
  painter.save();
  // The brush is drawn about (60, 52) and turned -35 degrees. Its handle runs along +x, the silver
  // ferrule sits at -16..-5 and the blue bristles taper to -32.
  painter.translate(60, 52);
  painter.rotate(-35);
  Box(painter, QRectF(-6, -3, 52, 6), kStopRed.darker(110), 1.2);
  Box(painter, QRectF(-16, -3.5, 11, 7), kSilver, 1.2);
  QPainterPath bristles;
  bristles.moveTo(-16, -3.5);
  bristles.quadTo(-26, -3, -32, 0);
  bristles.quadTo(-26, 3, -16, 3.5);
  bristles.closeSubpath();
  Fill(painter, bristles, kArrowBlue, 1.2);
  painter.restore();
}

void PaintMonument(QPainter& painter) {
  // An obelisk on its plinth and steps.
  Box(painter, QRectF(30, 86, 68, 8), kStone);
  Box(painter, QRectF(38, 78, 52, 8), kStone);
  Box(painter, QRectF(46, 60, 36, 18), kStone);
  Poly(painter, QPolygonF({QPointF(54, 60), QPointF(57, 14), QPointF(71, 14), QPointF(74, 60)}),
       kStone);
  Poly(painter, QPolygonF({QPointF(57, 14), QPointF(64, 3), QPointF(71, 14)}), kGold);
  // A laurel wreath laid on the plinth.
  painter.setBrush(Qt::NoBrush);
  // The wreath is double-stroked, dark then leaf green, as a ring lying on the plinth's face.
  painter.setPen(Outline(4.6));
  painter.drawEllipse(QPointF(64, 69), 6.5, 4.5);
  painter.setPen(Outline(2.6, kLeaf));
  painter.drawEllipse(QPointF(64, 69), 6.5, 4.5);
}

void PaintHistoricTowns(QPainter& painter) {
  // A row of old town houses, gabled and crooked, in their different colours.
  struct House {
    qreal left;
    qreal width;
    qreal eaves;
    qreal ridge;
    QColor colour;
  };
  // eaves and ridge are heights (y values); a smaller ridge is a taller gable. Each house starts
  // where the one before ends: 8 + 24 = 32, 32 + 22 = 54, and so on up to 122.
  const std::array<House, 5> houses = {{
      {8, 24, 44, 26, kSandstone},
      {32, 22, 36, 16, kPaper},
      {54, 24, 46, 28, kRoof.lighter(150)},
      {78, 22, 34, 14, kGlass.lighter(135)},
      {100, 22, 42, 24, kSun.lighter(140)},
  }};
  for (const House& house : houses) {
    const qreal right = house.left + house.width;
    // Each front is a pentagon from the ground at 92 up its walls to the gable's peak at the
    // ridge.
    Poly(painter,
         QPolygonF({QPointF(house.left, 92), QPointF(house.left, house.eaves),
                    QPointF(house.left + house.width / 2, house.ridge), QPointF(right, house.eaves),
                    QPointF(right, 92)}),
         house.colour);
    // The roof line stands 1 beyond the gable on each side and 1 above it, giving eaves that
    // overhang.
    painter.setPen(Outline(2.4, kRoof.darker(120)));
    painter.drawPolyline(QPolygonF({QPointF(house.left - 1, house.eaves + 1),
                                    QPointF(house.left + house.width / 2, house.ridge - 1),
                                    QPointF(right + 1, house.eaves + 1)}));
    const qreal mid = house.left + house.width / 2;
    // A gable window 2 below the eaves, two ground-floor windows at 60, and a door from 76 to the
    // ground.
    Pane(painter, QRectF(mid - 3, house.eaves + 2, 6, 7));
    Pane(painter, QRectF(house.left + 4, 60, 6, 8));
    Pane(painter, QRectF(right - 10, 60, 6, 8));
    Box(painter, QRectF(mid - 4, 76, 8, 16), kTimber.darker(140), 1.0);
  }
}

void PaintHospitals(QPainter& painter) {
  // A hospital block under a big red cross.
  Box(painter, QRectF(14, 40, 100, 52), kPaper);
  for (qreal x = 22; x < 110; x += 12) {
    // Windows every 12 from x 22, skipping 58 and 70 over the entrance, give pairs at 22, 34, 46,
    // 82, 94 and 106.
    if (x > 52 && x < 76) continue;
    Pane(painter, QRectF(x, 50, 6, 8));
    Pane(painter, QRectF(x, 66, 6, 8));
  }
  // The double door is split by the line at 64.
  Box(painter, QRectF(54, 70, 20, 22), kGlass.darker(110), 1.2);
  painter.setPen(Outline(1.0));
  painter.drawLine(QPointF(64, 70), QPointF(64, 92));
  // A white disc of radius 22 behind the cross keeps its red clear of the roof line.
  Disc(painter, QPointF(64, 28), 22, 22, kPaper);
  QPainterPath cross;
  cross.addRect(QRectF(58, 12, 12, 32));
  cross.addRect(QRectF(48, 22, 32, 12));
  // The two crossing bars, each 12 by 32, are merged by simplified() so only the cross's outer
  // edge is outlined.
  Fill(painter, cross.simplified(), kStopRed, 1.2);
}

void PaintHotels(QPainter& painter) {
  // A dinner plate between its knife and fork.
  Disc(painter, QPointF(64, 52), 34, 34, kPaper);
  // The rim, then a slightly darker well of radius 24, then a red ring at radius 30 between them.
  Disc(painter, QPointF(64, 52), 24, 24, kPaper.darker(104), 1.0);
  painter.setPen(Outline(1.2, kStopRed));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(64, 52), 30, 30);
  // The fork.
  Box(painter, QRectF(17, 44, 6, 46), kSilver, 1.2);
  QPainterPath head;
  // The fork's head is one outline. Its outer sides run 12..28 from 14 to 36, its base rounds off
  // at 46, and the trace cuts two slots 3.5 wide down to y 32. That leaves three tines 3 wide, at
  // 12..15, 18.5..21.5 and 25..28.
  head.moveTo(12, 14);
  head.lineTo(12, 36);
  head.quadTo(12, 46, 20, 46);
  head.quadTo(28, 46, 28, 36);
  head.lineTo(28, 14);
  head.lineTo(25, 14);
  head.lineTo(25, 32);
  head.lineTo(21.5, 32);
  head.lineTo(21.5, 14);
  head.lineTo(18.5, 14);
  head.lineTo(18.5, 32);
  head.lineTo(15, 32);
  head.lineTo(15, 14);
  head.closeSubpath();
  Fill(painter, head, kSilver, 1.2);
  // The knife.
  QPainterPath knife;
  // The blade's cutting edge is straight at x 106 and its back at 114, with a curved tip; the dark
  // handle below starts at 50.
  knife.moveTo(106, 50);
  knife.lineTo(106, 20);
  knife.quadTo(106, 10, 114, 8);
  knife.lineTo(114, 50);
  knife.closeSubpath();
  Fill(painter, knife, kSilver, 1.2);
  Box(painter, QRectF(105, 50, 9, 40), kSlate.darker(120), 1.2);
}

void PaintLandscape(QPainter& painter) {
  // Rolling fields in their patchwork of greens and gold under a pale sky.
  InViewFrame(painter, [&] {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSun);
    painter.drawEllipse(QPointF(92, 26), 7, 7);
    // Fields are drawn from the farthest to the nearest, each lower on the page. They run down to
    // 100, past the frame's bottom at 90, and the view frame's clip cuts them.
    Fill(painter, Hill({0, 48}, {40, 40}, {128, 54}, 100), kLand.lighter(112), 1.1);
    Fill(painter, Hill({0, 66}, {70, 52}, {128, 64}, 100), kGiraffe.lighter(115), 1.1);
    Fill(painter, Hill({40, 76}, {100, 62}, {128, 66}, 100), kLand, 1.1);
    Fill(painter, Hill({0, 82}, {24, 70}, {64, 86}, 100), kLand.darker(112), 1.1);
    // Hedgerows between the fields.
    painter.setPen(Outline(2.0, kLeaf));
    // Two hedgerows cross the field boundaries, and two small trees stand in the fields.
    painter.drawLine(QPointF(52, 50), QPointF(46, 66));
    painter.drawLine(QPointF(90, 58), QPointF(98, 72));
    Tree(painter, QPointF(70, 60), 14);
    Tree(painter, QPointF(30, 52), 12);
  });
}

void PaintMaze(QPainter& painter) {
  // A square hedge maze seen from above, with a tree at its heart. Each wall runs from one
  // grid point to another on a grid of seven by seven.
  constexpr qreal kStep = 13.0;
  // The origin is three steps up and left of (64, 49), so grid points 0..6 span x 25 to 103 and y
  // 10 to 88.
  const QPointF origin(64 - 3 * kStep, 49 - 3 * kStep);
  // Each row is a wall from grid point (x0, y0) to (x1, y1). The openings are the gaps between
  // walls: {0,0,2,0} and {3,0,6,0} leave an entrance between 2 and 3 on the top edge.
  constexpr int kWalls[][4] = {
      {0, 0, 2, 0}, {3, 0, 6, 0}, {0, 0, 0, 6}, {6, 0, 6, 6}, {0, 6, 3, 6}, {4, 6, 6, 6},
      {1, 1, 5, 1}, {1, 1, 1, 5}, {5, 1, 5, 4}, {1, 5, 5, 5}, {2, 2, 4, 2}, {2, 2, 2, 4},
      {4, 3, 4, 4}, {3, 4, 4, 4}, {3, 1, 3, 2}, {5, 4, 6, 4}, {0, 3, 1, 3},
  };
  // The sand ground reaches 6 beyond the outer walls on every side.
  Box(painter, QRectF(origin - QPointF(6, 6), QSizeF(6 * kStep + 12, 6 * kStep + 12)), kShore, 1.2);
  QPainterPath hedges;
  for (const auto& wall : kWalls) {
    // moveTo starts a fresh subpath for each wall, so separate walls are never joined into one
    // line.
    hedges.moveTo(origin + QPointF(wall[0], wall[1]) * kStep);
    hedges.lineTo(origin + QPointF(wall[2], wall[3]) * kStep);
  }
  // Stroked twice, 8 dark then 5.6 green. The square caps reach half the pen width past each end,
  // so walls meeting at a grid point close their corner.
  painter.strokePath(hedges, QPen(theme::kWindowBlue, 8.0, Qt::SolidLine, Qt::SquareCap));
  painter.strokePath(hedges, QPen(kLeaf, 5.6, Qt::SolidLine, Qt::SquareCap));
  // A small red disc marks grid point (3, 3), the centre at (64, 49).
  Disc(painter, origin + QPointF(3, 3) * kStep + QPointF(0, 0), 4, 4, kStopRed, 1.0);
}

void PaintMuseums(QPainter& painter) {
  // A classical portico of six columns.
  Portico(painter, 20, 108, 8, 94, 6, kSandstone.lighter(110));
}

void PaintOldTransport(QPainter& painter) {
  // A steam locomotive, smoke from its chimney.
  Puffs(painter, QPointF(36, 22), 9, kSmoke);
  Box(painter, QRectF(12, 70, 104, 8), theme::kWindowBlue, 1.0);
  QPainterPath boiler;
  boiler.addRoundedRect(QRectF(18, 44, 64, 26), 10, 10);
  Fill(painter, boiler, kGoGreen.darker(115));
  painter.setPen(Outline(1.6, kGold));
  for (const qreal x : {40.0, 60.0}) painter.drawLine(QPointF(x, 45), QPointF(x, 69));
  // The chimney flares from 10 wide at the boiler to 16 at its top.
  Poly(painter, QPolygonF({QPointF(30, 44), QPointF(28, 24), QPointF(44, 24), QPointF(40, 44)}),
       theme::kWindowBlue.lighter(150));
  Disc(painter, QPointF(58, 42), 6, 5, kGold, 1.2);
  // The cab.
  Box(painter, QRectF(80, 30, 34, 40), kGoGreen.darker(115));
  Box(painter, QRectF(76, 26, 42, 6), theme::kWindowBlue.lighter(150), 1.2);
  // The cab's window takes the pale horizon blue.
  Pane(painter, QRectF(88, 38, 14, 12), kSkyLow);
  // Wheels and the coupling rod.
  for (const auto& [x, r] : {std::pair(28.0, 8.0), std::pair(54.0, 12.0), std::pair(82.0, 12.0),
                             std::pair(106.0, 8.0)}) {
    // Each wheel's centre is r above y 90, so every wheel rests on 90 whatever its size: r 12
    // centres at 78, r 8 at 82.
    Disc(painter, QPointF(x, 82 - r + 8), r, r, kStopRed.darker(120));
    Disc(painter, QPointF(x, 82 - r + 8), 2.5, 2.5, kSilver, 1.0);
  }
  painter.setPen(Outline(3.0));
  // The coupling rod joins the two large driving wheels at x 54 and 82, stroked dark and then
  // silver.
  painter.drawLine(QPointF(54, 80), QPointF(82, 80));
  painter.setPen(Outline(1.6, kSilver));
  painter.drawLine(QPointF(54, 80), QPointF(82, 80));
  painter.setPen(Outline(2.0));
  painter.drawLine(QPointF(4, 94), QPointF(124, 94));
}

void PaintOldUniversities(QPainter& painter) {
  // A mortarboard and its tassel on a rolled-up degree.
  painter.save();
  // The scroll is drawn about (82, 74) and turned -12 degrees: its body, its open end at x 38 and
  // a red ribbon at its middle.
  painter.translate(82, 74);
  painter.rotate(-12);
  Box(painter, QRectF(-38, -7, 76, 14), kPaper);
  Disc(painter, QPointF(38, 0), 3.5, 7, kPaper.darker(108), 1.2);
  Box(painter, QRectF(-4, -8, 8, 16), kStopRed, 1.1);
  painter.restore();
  // The cap's skull part goes in first. The board after it is a rhombus (10..40 high, 8..104 wide)
  // that covers its top.
  Poly(painter, QPolygonF({QPointF(34, 50), QPointF(38, 34), QPointF(74, 34), QPointF(78, 50)}),
       theme::kWindowBlue.lighter(160));
  Poly(painter, QPolygonF({QPointF(56, 10), QPointF(104, 24), QPointF(56, 40), QPointF(8, 24)}),
       theme::kWindowBlue.lighter(175));
  Disc(painter, QPointF(56, 24), 2.5, 2.5, kGold, 1.0);
  painter.setPen(Outline(3.0));
  // The tassel's cord is stroked dark then gold from the button at the board's centre, and the
  // tassel hangs from its end at (94, 48).
  painter.drawPolyline(QPolygonF({QPointF(56, 24), QPointF(92, 30), QPointF(94, 48)}));
  painter.setPen(Outline(1.6, kGold));
  painter.drawPolyline(QPolygonF({QPointF(56, 24), QPointF(92, 30), QPointF(94, 48)}));
  Poly(painter, QPolygonF({QPointF(91, 46), QPointF(97, 46), QPointF(99, 58), QPointF(89, 58)}),
       kGold, 1.1);
}

void PaintPolice(QPainter& painter) {
  // A tall constable's helmet with its star badge.
  QPainterPath helmet;
  helmet.moveTo(30, 84);
  // The helmet's sides sweep up from a 68-wide base to the crown near (64, 10), where the silver
  // knob sits.
  helmet.cubicTo(34, 60, 36, 26, 56, 14);
  helmet.quadTo(64, 8, 72, 14);
  helmet.cubicTo(92, 26, 94, 60, 98, 84);
  helmet.closeSubpath();
  Fill(painter, helmet, theme::kWindowBlue.lighter(190));
  Disc(painter, QPointF(64, 10), 5, 4, kSilver, 1.2);
  QPainterPath brim;
  // The brim is drawn over the helmet's base at 84.
  brim.addRoundedRect(QRectF(22, 80, 84, 10), 5, 5);
  Fill(painter, brim, theme::kWindowBlue.lighter(160));
  // The badge star has outer radius 15 and inner 7, with a blue boss at its middle.
  Poly(painter, Star(QPointF(64, 50), 15, 7), kSilver, 1.2);
  Disc(painter, QPointF(64, 51), 4.5, 4.5, kArrowBlue, 1.0);
}

void PaintRecords(QPainter& painter) {
  // A trophy cup on its plinth, a star over it.
  Box(painter, QRectF(40, 80, 48, 12), theme::kWindowBlue.lighter(200));
  Box(painter, QRectF(48, 72, 32, 8), kGold.darker(110), 1.2);
  Poly(painter, QPolygonF({QPointF(58, 72), QPointF(60, 58), QPointF(68, 58), QPointF(70, 72)}),
       kGold);
  painter.setBrush(Qt::NoBrush);
  for (const qreal side : {-1.0, 1.0}) {
    // The left handle's box is x 28..48 and the right's 80..100. A positive span turns
    // counterclockwise, so starting at 90 degrees draws the left half of a loop and starting at
    // -90 the right half.
    const QRectF handle(side < 0 ? 28 : 80, 26, 20, 22);
    painter.setPen(Outline(6.0));
    // Handles are drawn before the cup, so the cup covers their inner ends.
    painter.drawArc(handle, side < 0 ? 90 * 16 : -90 * 16, 180 * 16);
    painter.setPen(Outline(3.4, kGold));
    painter.drawArc(handle, side < 0 ? 90 * 16 : -90 * 16, 180 * 16);
  }
  QPainterPath cup;
  // The bowl has a flat rim at y 20 from 36 to 92 and closes to its foot at (64, 60).
  cup.moveTo(36, 20);
  cup.lineTo(92, 20);
  cup.cubicTo(92, 46, 80, 60, 64, 60);
  cup.cubicTo(48, 60, 36, 46, 36, 20);
  cup.closeSubpath();
  Fill(painter, cup, kGold);
  // A white star on the bowl and two sun-coloured sparkles around it.
  Poly(painter, Star(QPointF(64, 36), 10, 4.5), kPaper, 1.0);
  Poly(painter, Star(QPointF(104, 12), 7, 3), kSun, 1.0);
  Poly(painter, Star(QPointF(22, 14), 5, 2.2), kSun, 1.0);
}

void PaintRoyal(QPainter& painter) {
  // A crown: its red cap inside a golden band of points, jewels and a cross on top.
  QPainterPath cap;
  // The red cap is drawn first; the band's points stand in front of it.
  cap.moveTo(32, 72);
  cap.cubicTo(28, 34, 100, 34, 96, 72);
  cap.closeSubpath();
  Fill(painter, cap, kPlush);
  QPainterPath band;
  // The band rises to four points at x 22, 52, 76 and 106 and dips between them at 42, 64 and 86.
  band.moveTo(28, 74);
  band.lineTo(22, 30);
  band.lineTo(42, 52);
  band.lineTo(52, 24);
  band.lineTo(64, 48);
  band.lineTo(76, 24);
  band.lineTo(86, 52);
  band.lineTo(106, 30);
  band.lineTo(100, 74);
  band.closeSubpath();
  Fill(painter, band, kGold);
  // The pearls stand 2 above each of the four points.
  for (const QPointF& ball : {QPointF(22, 28), QPointF(52, 22), QPointF(76, 22), QPointF(106, 28)})
    Disc(painter, ball, 4, 4, kPaper, 1.1);
  // The cross's upright and its bar sit above the middle dip at 48.
  Box(painter, QRectF(60, 14, 8, 22), kGold, 1.1);
  Box(painter, QRectF(54, 18, 20, 7), kGold, 1.1);
  QPainterPath rim;
  // The rim goes last, covering the band's lower edge from 70 to 86.
  rim.addRoundedRect(QRectF(24, 70, 80, 16), 4, 4);
  Fill(painter, rim, kGold);
  // Five jewels 14 apart from x 36 to 92, red on even i and green on odd.
  for (int i = 0; i < 5; ++i)
    Disc(painter, QPointF(36 + i * 14, 78), 3.6, 3.6, i % 2 == 0 ? kStopRed : kGoGreen, 1.0);
}

void PaintShops(QPainter& painter) {
  // A market stall under a striped awning, fruit piled on its counter.
  painter.setPen(Outline(3.0));
  // The posts come first; the awning covers their tops.
  painter.drawLine(QPointF(22, 34), QPointF(22, 94));
  painter.drawLine(QPointF(106, 34), QPointF(106, 94));
  QPainterPath awning;
  // The awning's top is a trapezoid. Its lower edge is scalloped right to left in 13-wide dips to
  // y 48, from 116 to 12, which makes eight scallops.
  awning.moveTo(12, 38);
  awning.lineTo(24, 12);
  awning.lineTo(104, 12);
  awning.lineTo(116, 38);
  for (qreal x = 116; x > 12; x -= 13) awning.quadTo(x - 6.5, 48, x - 13, 38);
  awning.closeSubpath();
  painter.save();
  // The stripes are clipped to the awning, so their bottom ends follow the scallops.
  painter.setClipPath(awning);
  painter.fillPath(awning, kPaper);
  // Stripes every 26 from x 12 (12, 38, 64, 90). Each is 13 wide at y 48 and drawn toward x 64 by
  // 0.75 at y 0, so they fan out; x 12 runs from 12..25 at the bottom to 25..34.75 at the top.
  for (qreal x = 12; x < 116; x += 26) {
    painter.fillPath(
        [&] {
          QPainterPath stripe;
          stripe.addPolygon(
              QPolygonF({QPointF(x, 48), QPointF(64 + (x - 64) * 0.75, 0),
                         QPointF(64 + (x + 13 - 64) * 0.75, 0), QPointF(x + 13, 48)}));
          return stripe;
        }(),
        kStopRed);
  }
  painter.restore();
  // The awning is outlined after restore so its clip does not halve the line.
  painter.setPen(Outline(kPen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(awning);
  Box(painter, QRectF(16, 66, 96, 26), kTimber);
  painter.setPen(Outline(0.8, Ink(100)));
  painter.drawLine(QPointF(16, 76), QPointF(112, 76));
  // The fruit: apples, oranges, lemons.
  for (int row = 0; row < 2; ++row) {
    // Two rows: eight fruit at y 62 from x 26 to 103, then seven offset 5.5 and 8 higher so each
    // sits between two below.
    for (int i = 0; i < 8 - row; ++i) {
      const QPointF at(26 + i * 11 + row * 5.5, 62 - row * 8);
      // (i/3 + row) % 3 colours fruit in groups of three, moved one group on the upper row. The
      // lower row runs red for 0..2, sun for 3..5 and green for 6..7.
      Disc(painter, at, 5, 5, kBright[static_cast<size_t>((i / 3 + row) % 3)], 1.0);
    }
  }
}

void PaintSport(QPainter& painter) {
  // A ball before the net of a goal.
  const QRectF goal(16, 14, 96, 58);
  painter.setPen(Outline(0.8, Ink(110)));
  // Net verticals every 8, each one's foot pushed 10% further from x 64 than its top; x 24 ends at
  // 20. They reach 6 below the goal's bottom, to 78.
  for (qreal x = goal.left() + 8; x < goal.right(); x += 8)
    painter.drawLine(QPointF(x, goal.top()), QPointF(x + (x - 64) * 0.1, goal.bottom() + 6));
  // Net horizontals every 8 from 22, up to 70.
  for (qreal y = goal.top() + 8; y < goal.bottom() + 6; y += 8)
    painter.drawLine(QPointF(goal.left() + 2, y), QPointF(goal.right() - 2, y));
  painter.setPen(Outline(6.0));
  // The frame's posts run 8 below the goal (to 80) and are stroked dark then white like the other
  // outlined strokes.
  painter.drawPolyline(QPolygonF({goal.bottomLeft() + QPointF(0, 8), goal.topLeft(),
                                  goal.topRight(), goal.bottomRight() + QPointF(0, 8)}));
  painter.setPen(Outline(3.4, kPaper));
  painter.drawPolyline(QPolygonF({goal.bottomLeft() + QPointF(0, 8), goal.topLeft(),
                                  goal.topRight(), goal.bottomRight() + QPointF(0, 8)}));
  // The pitch is a flat ellipse under the ball, and the ball is filled white first.
  Disc(painter, QPointF(64, 90), 60, 5, kLand, 1.0);
  const QPointF centre(64, 68);
  constexpr qreal kRadius = 20;
  Disc(painter, centre, kRadius, kRadius, kPaper);
  // The ball's patches: a pentagon in the middle and parts of its neighbours at the edge.
  QPainterPath ball;
  ball.addEllipse(centre, kRadius, kRadius);
  painter.save();
  // The patches are clipped to the ball; the outer five lie mostly outside it and only their edges
  // show.
  painter.setClipPath(ball);
  painter.setPen(Outline(1.0));
  painter.setBrush(theme::kWindowBlue);
  // Builds a regular pentagon of radius r about c, with its first vertex at angle `turn`.
  const auto pentagon = [](QPointF c, qreal r, qreal turn) {
    QPolygonF shape;
    for (int i = 0; i < 5; ++i) {
      const qreal a = turn + i * 2 * std::numbers::pi / 5;
      shape << c + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    return shape;
  };
  // Starting at -pi/2 points the middle pentagon's first vertex straight up.
  painter.drawPolygon(pentagon(centre, 7, -std::numbers::pi / 2));
  for (int i = 0; i < 5; ++i) {
    // The neighbours lie 21 from the centre, just beyond the radius of 20, in the five directions
    // midway between the middle pentagon's vertices. Turning each by a further pi/5 points a
    // vertex back toward the middle.
    const qreal a = -std::numbers::pi / 2 + std::numbers::pi / 5 + i * 2 * std::numbers::pi / 5;
    painter.drawPolygon(
        pentagon(centre + QPointF(std::cos(a), std::sin(a)) * 21, 7, a + std::numbers::pi / 5));
  }
  painter.restore();
  painter.setPen(Outline(kPen));
  painter.setBrush(Qt::NoBrush);
  // The ball's outline goes on after the clip is removed, over the patch edges.
  painter.drawEllipse(centre, kRadius, kRadius);
}

void PaintStatelyHome(QPainter& painter) {
  // A grand house of honey stone: its pedimented centre, wings, and the lawn before it.
  Disc(painter, QPointF(64, 92), 62, 5, kLand, 1.0);
  // Two wings, at x 6 and 92, 30 wide, each with slate roofs overhanging 2 on each side and two
  // pairs of windows.
  for (const qreal x : {6.0, 92.0}) {
    Box(painter, QRectF(x, 46, 30, 44), kSandstone);
    Poly(painter,
         QPolygonF(
             {QPointF(x - 2, 47), QPointF(x + 4, 38), QPointF(x + 26, 38), QPointF(x + 32, 47)}),
         kSlate);
    for (const qreal y : {54.0, 70.0}) {
      Pane(painter, QRectF(x + 6, y, 6, 9));
      Pane(painter, QRectF(x + 18, y, 6, 9));
    }
  }
  // The centre block (34..94) is drawn after the wings and covers their inner ends at 36 and 92.
  Box(painter, QRectF(34, 30, 60, 60), kSandstone);
  for (const qreal y : {38.0, 56.0, 74.0}) {
    // Three floors of four windows; the gap between 55 and 73 is left for the projecting bay.
    for (const qreal x : {39.0, 49.0, 73.0, 83.0}) Pane(painter, QRectF(x, y, 6, 10));
  }
  // The bay is a shade lighter and stands 2 above the block, and its pediment's base overlaps its
  // top.
  Box(painter, QRectF(56, 28, 16, 62), kSandstone.lighter(106), 1.2);
  Poly(painter, QPolygonF({QPointF(52, 30), QPointF(64, 16), QPointF(76, 30)}), kSandstone);
  Pane(painter, QRectF(60, 40, 8, 12));
  QPainterPath door;
  door.moveTo(59, 90);
  door.lineTo(59, 74);
  // The door arch is a half circle of radius 5 over its straight sides, traced like the castle's
  // gate.
  door.arcTo(QRectF(59, 70, 10, 10), 180, -180);
  door.lineTo(69, 90);
  door.closeSubpath();
  Fill(painter, door, kTimber.darker(140), 1.0);
  painter.setPen(Outline(1.4));
  for (const qreal x : {40.0, 88.0}) {
    // Chimney stacks on the roof line at 30, centred at x 40 and 88.
    Box(painter, QRectF(x - 3, 18, 6, 12), kSandstone, 1.1);
  }
}

void PaintTheatres(QPainter& painter) {
  // The two masks before drawn-back red curtains.
  for (const qreal side : {-1.0, 1.0}) {
    QPainterPath drape;
    // The left drape hangs from x 8 and the right from 120. Each one's top runs along y 4, and its
    // cubic brings the inner edge down to the foot at 94.
    const qreal edge = side < 0 ? 8 : 120;
    drape.moveTo(edge, 4);
    drape.lineTo(64 - side * 16, 4);
    drape.cubicTo(64 - side * 20, 40, edge + side * -26, 50, edge - side * -4, 94);
    drape.lineTo(edge, 94);
    drape.closeSubpath();
    Fill(painter, drape, kPlush);
    painter.setPen(Outline(1.0, Ink(90)));
    for (int i = 1; i < 3; ++i) {
      const qreal x = edge - side * -i * 8.0;
      painter.drawLine(QPointF(x, 8), QPointF(x - side * -2, 88));
    }
  }
  // A gold pelmet over both drapes' tops.
  Box(painter, QRectF(6, 2, 116, 8), kGold, 1.2);
  // Each mask is drawn in a frame moved to its centre and turned by `turn`. `smiling` flips the
  // bend of the eyes and mouth between the two masks.
  const auto mask = [&](QPointF centre, qreal turn, const QColor& colour, bool smiling) {
    painter.save();
    painter.translate(centre);
    painter.rotate(turn);
    QPainterPath face;
    face.moveTo(-16, -16);
    face.quadTo(0, -22, 16, -16);
    face.cubicTo(18, 4, 10, 20, 0, 22);
    face.cubicTo(-10, 20, -18, 4, -16, -16);
    face.closeSubpath();
    Fill(painter, face, colour, 1.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::kWindowBlue);
    for (const qreal x : {-7.0, 7.0}) {
      QPainterPath eye;
      eye.moveTo(x - 5, -4);
      eye.quadTo(x, smiling ? -10 : 0, x + 5, -4);
      eye.quadTo(x, smiling ? -2 : -8, x - 5, -4);
      painter.drawPath(eye);
    }
    QPainterPath mouth;
    mouth.moveTo(-7, 9);
    mouth.quadTo(0, smiling ? 18 : 2, 7, 9);
    mouth.quadTo(0, smiling ? 12 : 8, -7, 9);
    painter.drawPath(mouth);
    painter.restore();
  };
  // The smiling paper mask goes first; the gold one is drawn after it and overlaps it.
  mask(QPointF(50, 50), -14, kPaper, true);
  mask(QPointF(78, 56), 14, kGold, false);
}

void PaintTransport(QPainter& painter) {
  // A modern train on its track and an aeroplane climbing over it.
  painter.save();
  // The aeroplane is drawn about (70, 22) and turned -12 degrees. Its tail fin is at the -x end,
  // so the nose at +x points up and to the right.
  painter.translate(70, 22);
  painter.rotate(-12);
  QPainterPath plane;
  plane.addRoundedRect(QRectF(-34, -5, 68, 10), 5, 5);
  Fill(painter, plane, kPaper);
  // The wing is drawn after the fuselage and sweeps back and down from under it.
  Poly(painter, QPolygonF({QPointF(-4, 0), QPointF(10, 0), QPointF(-6, 22), QPointF(-14, 22)}),
       kSilver, 1.2);
  Poly(painter,
       QPolygonF({QPointF(-26, -2), QPointF(-32, -18), QPointF(-26, -18), QPointF(-18, -3)}),
       kArrowBlue, 1.2);
  painter.setPen(Outline(1.0));
  // Cabin windows as dots every 6 from x -16 to 20.
  for (qreal x = -16; x < 26; x += 6) painter.drawPoint(QPointF(x, -1));
  painter.restore();
  QPainterPath train;
  // The train's body is flat-topped from 8 to 88 and curves down to its nose at (122, 86).
  train.moveTo(8, 86);
  train.lineTo(8, 60);
  train.lineTo(88, 60);
  train.cubicTo(104, 60, 118, 72, 122, 86);
  train.closeSubpath();
  Fill(painter, train, kPaper);
  // The red stripe is filled over the body without a pen. The body's outline is stroked again
  // after it, so the stripe does not hide the edge.
  painter.fillRect(QRectF(9, 76, 112, 5), kStopRed);
  painter.setPen(Outline(kPen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(train);
  // Side windows at x 16, 30, 44, 58 and 72.
  for (qreal x = 16; x < 84; x += 14) Pane(painter, QRectF(x, 64, 9, 8));
  QPainterPath windscreen;
  windscreen.moveTo(92, 64);
  windscreen.lineTo(100, 64);
  windscreen.quadTo(110, 68, 114, 74);
  windscreen.lineTo(92, 74);
  windscreen.closeSubpath();
  Fill(painter, windscreen, kMapSeaDeep, 1.0);
  painter.setPen(Outline(2.0));
  painter.drawLine(QPointF(4, 92), QPointF(124, 92));
  // Sleepers every 10, each slanting 2 left as it drops below the rail.
  for (qreal x = 8; x < 124; x += 10) painter.drawLine(QPointF(x, 92), QPointF(x - 2, 95));
}

void PaintSchools(QPainter& painter) {
  // A pile of books and a school handbell.
  struct Book {
    QRectF box;
    QColor colour;
  };
  // The books are listed bottom to top, each 14 thick, with their left edges staggered so the pile
  // looks uneven.
  const std::array<Book, 3> books = {{
      {QRectF(12, 76, 70, 14), kArrowBlue},
      {QRectF(18, 62, 62, 14), kStopRed},
      {QRectF(10, 48, 66, 14), kGoGreen},
  }};
  for (const Book& book : books) {
    Box(painter, book.box, book.colour);
    // The pages show as a paper strip 4 wide near each book's right end, inset 2 top and bottom.
    Box(painter, QRectF(book.box.right() - 6, book.box.top() + 2, 4, book.box.height() - 4), kPaper,
        0.8);
    painter.setPen(Outline(1.0, kGold));
    painter.drawLine(QPointF(book.box.left() + 8, book.box.center().y()),
                     QPointF(book.box.left() + 30, book.box.center().y()));
  }
  // The bell.
  Box(painter, QRectF(96, 16, 8, 26), kTimber, 1.2);
  QPainterPath bell;
  bell.moveTo(88, 44);
  bell.quadTo(88, 40, 100, 40);
  bell.quadTo(112, 40, 112, 44);
  bell.cubicTo(112, 60, 120, 74, 122, 80);
  bell.lineTo(78, 80);
  bell.cubicTo(80, 74, 88, 60, 88, 44);
  bell.closeSubpath();
  Fill(painter, bell, kGold);
  // The clapper hangs just under the bell's mouth at 80.
  Disc(painter, QPointF(100, 84), 4, 4, kGold.darker(120), 1.1);
  QPainterPath shine;
  shine.moveTo(94, 46);
  shine.cubicTo(94, 58, 90, 68, 86, 76);
  // A white stroke down the bell's left flank as a highlight.
  painter.strokePath(shine, QPen(QColor(255, 255, 255, 150), 2.0, Qt::SolidLine, Qt::RoundCap));
}

void PaintWorship(QPainter& painter) {
  // A pointed window of stained glass in its stone surround.
  QPainterPath window;
  window.moveTo(40, 94);
  window.lineTo(40, 40);
  window.cubicTo(40, 20, 56, 8, 64, 4);
  window.cubicTo(72, 8, 88, 20, 88, 40);
  window.lineTo(88, 94);
  window.closeSubpath();
  Fill(painter, window, kStone);
  QPainterPath glass;
  // The glass lies 6 inside the stone surround, with a pointed top at 12.
  glass.moveTo(46, 90);
  glass.lineTo(46, 42);
  glass.cubicTo(46, 26, 58, 16, 64, 12);
  glass.cubicTo(70, 16, 82, 26, 82, 42);
  glass.lineTo(82, 90);
  glass.closeSubpath();
  painter.save();
  painter.setClipPath(glass);
  // The colour index runs on across rows, and each row has three panes (x 46, 58, 70) against five
  // colours, so each row starts three colours further on and the colours never line up in columns.
  int colour = 0;
  // Rows at y 10, 22 ... 82, seven in all, clipped to the pointed glass.
  for (qreal y = 10; y < 92; y += 12) {
    for (qreal x = 46; x < 82; x += 12) {
      QColor pane = kBright[static_cast<size_t>(colour++ % static_cast<int>(kBright.size()))];
      painter.fillRect(QRectF(x, y, 12, 12), pane.lighter(115));
    }
  }
  // The glass is outlined after its clip is gone, then clipped again so the leading lines stop at
  // its edge.
  painter.restore();
  painter.setPen(Outline(1.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(glass);
  painter.save();
  painter.setClipPath(glass);
  painter.setPen(Outline(1.2));
  // The leads fall on the pane boundaries: rows from 22 to 82, columns at 58 and 70.
  for (qreal y = 22; y < 92; y += 12) painter.drawLine(QPointF(46, y), QPointF(82, y));
  for (qreal x = 58; x < 82; x += 12) painter.drawLine(QPointF(x, 10), QPointF(x, 92));
  painter.restore();
  // The cross over the window.
  painter.setPen(Outline(3.0, kPaper));
  painter.drawLine(QPointF(64, 30), QPointF(64, 58));
  painter.drawLine(QPointF(54, 40), QPointF(74, 40));
}

void PaintZoos(QPainter& painter) {
  // A giraffe, its long neck stretched up, its coat in patches.
  QPainterPath giraffe;
  // One outline for body, neck and head. It goes up the front of the neck to the head (66..90,
  // 8..18), down the back of the neck, along the belly and back to the rump.
  giraffe.moveTo(40, 56);
  giraffe.cubicTo(40, 50, 50, 48, 62, 48);
  giraffe.lineTo(66, 20);
  giraffe.cubicTo(66, 12, 70, 8, 76, 8);
  giraffe.lineTo(90, 12);
  giraffe.quadTo(94, 16, 88, 18);
  giraffe.lineTo(78, 18);
  giraffe.lineTo(76, 52);
  giraffe.cubicTo(78, 58, 78, 64, 74, 68);
  giraffe.lineTo(42, 68);
  giraffe.cubicTo(38, 66, 38, 60, 40, 56);
  giraffe.closeSubpath();
  // Legs.
  for (const qreal x : {44.0, 52.0, 66.0, 72.0})
    Box(painter, QRectF(x, 62, 4.5, 32), kGiraffe, 1.2);
  // The body is filled after the legs, so its bottom at 68 covers their tops at 62.
  Fill(painter, giraffe, kGiraffe);
  painter.save();
  // The patches are clipped to the body; the outline is stroked again at 1285 so they do not cover
  // it.
  painter.setClipPath(giraffe);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kTimber.darker(115));
  for (const QPointF& patch : {QPointF(46, 56), QPointF(56, 60), QPointF(66, 54), QPointF(70, 62),
                               QPointF(52, 52), QPointF(70, 40), QPointF(71, 28), QPointF(61, 65)})
    painter.drawEllipse(patch, 3.6, 3);
  painter.restore();
  painter.setPen(Outline(kPen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(giraffe);
  // Horns, eye and tail.
  painter.setPen(Outline(1.6));
  // Two horns rise from the head's top, the eye sits near the muzzle, and the tail hangs from the
  // rump at (40, 56).
  painter.drawLine(QPointF(74, 9), QPointF(72, 2));
  painter.drawLine(QPointF(78, 9), QPointF(78, 2));
  Disc(painter, QPointF(80, 12), 1.2, 1.2, theme::kWindowBlue, 0.6);
  painter.drawLine(QPointF(40, 56), QPointF(34, 70));
  // A tree to browse from.
  Tree(painter, QPointF(104, 94), 60);
  // The ground strip goes last, over the feet of the legs and the tree at y 94.
  Disc(painter, QPointF(64, 94), 58, 3, kLand, 1.0);
}

using Emblem = void (*)(QPainter&);
// The table's order is the tile numbering: index 0 is PaintArtwork, and the last one listed,
// PaintZoos, is index 33. Each entry is a plain function pointer, used directly as
// DrawInsideMargin's paint callable.
constexpr std::array<Emblem, kTourPictureCount> kEmblems = {
    PaintArtwork,       PaintBeautiful,    PaintBigIndustry,     PaintBusiness,     PaintCastle,
    PaintCoast,         PaintCrime,        PaintDistantViews,    PaintFamousSights, PaintFestivals,
    PaintFilmAndPress,  PaintGardens,      PaintGovernment,      PaintGreatArtists, PaintMonument,
    PaintHistoricTowns, PaintHospitals,    PaintHotels,          PaintLandscape,    PaintMaze,
    PaintMuseums,       PaintOldTransport, PaintOldUniversities, PaintPolice,       PaintRecords,
    PaintRoyal,         PaintShops,        PaintSport,           PaintStatelyHome,  PaintTheatres,
    PaintTransport,     PaintSchools,      PaintWorship,         PaintZoos,
};

}  // namespace

QImage DrawTourPicture(int tile, QSize size, qreal devicePixelRatio) {
  // A tile outside the table gives a null image before any image is made.
  if (tile < 0 || tile >= kTourPictureCount) return {};
  // The design box is fitted into the picture less its 3-unit margin, keeping its shape and
  // centred. A 134 x 104 picture leaves 128 x 98, exactly the design box, at scale 1. An empty or
  // oversize size gives a null image, as the header promises.
  return sketch::DrawInsideMargin(size, devicePixelRatio, kMargin, kDesign,
                                  kEmblems[static_cast<size_t>(tile)]);
}

}  // namespace art
