#include "art/button_glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "art/drawing_surface.h"
#include "art/map_marks.h"
#include "art/palette.h"
#include "art/sketch.h"
#include "theme/theme.h"

namespace art {
namespace {

using sketch::FitBox;
using sketch::Ink;
using sketch::Outline;

// Every glyph keeps this many device-independent pixels clear at its border.
constexpr qreal kMargin = 2.0;
// Square glyphs are designed on a grid of this many units and scaled to the face.
constexpr qreal kGrid = 24.0;
// The two wide screen-change glyphs are designed on a tile of this many units.
constexpr qreal kTileWidth = 60.0;
constexpr qreal kTileHeight = 28.0;

// Maps the kGrid x kGrid design square onto the largest square centred in the face.
void FitGrid(QPainter& painter, const QRectF& face) {
  const qreal side = std::min(face.width(), face.height());
  painter.translate(face.center() - QPointF(side, side) / 2.0);
  painter.scale(side / kGrid, side / kGrid);
}

// Maps the kTileWidth x kTileHeight design tile onto the face.
void FitTile(QPainter& painter, const QRectF& face) {
  FitBox(painter, face, QSizeF(kTileWidth, kTileHeight));
}

// The view in the little photographs, filling the rectangle: sky, sun, sea and a green
// headland.
void PaintLandscape(QPainter& painter, const QRectF& picture) {
  painter.save();
  painter.setClipRect(picture, Qt::IntersectClip);
  QLinearGradient sky(picture.topLeft(), picture.bottomLeft());
  sky.setColorAt(0, kSkyHigh);
  sky.setColorAt(1, kSkyLow);
  painter.fillRect(picture, sky);
  const qreal w = picture.width();
  const qreal h = picture.height();
  const QPointF at = picture.topLeft();
  painter.fillRect(QRectF(at + QPointF(0, h * 0.62), QSizeF(w, h * 0.38)), kMapSeaDeep);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSun);
  painter.drawEllipse(at + QPointF(w * 0.74, h * 0.28), h * 0.16, h * 0.16);
  QPainterPath headland;
  headland.moveTo(at + QPointF(0, h * 0.34));
  headland.cubicTo(at + QPointF(w * 0.22, h * 0.26), at + QPointF(w * 0.4, h * 0.5),
                   at + QPointF(w * 0.62, h * 0.78));
  headland.lineTo(at + QPointF(w * 0.62, h));
  headland.lineTo(at + QPointF(0, h));
  headland.closeSubpath();
  painter.setBrush(kLand);
  painter.drawPath(headland);
  painter.restore();
}

// A small landscape photograph in a white frame.
void PaintPhoto(QPainter& painter, const QRectF& frame) {
  painter.save();
  painter.setPen(Outline(1.0));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(frame, 1.2, 1.2);
  PaintLandscape(painter, frame.adjusted(1.7, 1.7, -1.7, -1.7));
  painter.restore();
}

// A round badge of the given colour, lit from the top left, with a dark rim.
void PaintBadge(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  QRadialGradient light(centre - QPointF(radius, radius) * 0.35, radius * 1.3);
  light.setColorAt(0, colour.lighter(135));
  light.setColorAt(1, colour.darker(115));
  painter.setPen(Outline(1.0));
  painter.setBrush(light);
  painter.drawEllipse(centre, radius, radius);
}

// --- The glyphs, each drawn into the face rectangle (the image less its margin).

void PaintMap(QPainter& painter, const QRectF& face) {
  FitGrid(painter, face);
  // A sheet folded in three, its panels alternately tilted.
  constexpr std::array<qreal, 4> kFoldX = {1.0, 8.3, 15.7, 23.0};
  constexpr qreal kHigh = 1.5;
  constexpr qreal kLow = 3.5;
  constexpr qreal kDepth = 19.0;
  QPainterPath sheet;
  std::array<QPainterPath, 3> panels;
  for (int i = 0; i < 3; ++i) {
    const qreal top0 = i % 2 == 0 ? kLow : kHigh;
    const qreal top1 = i % 2 == 0 ? kHigh : kLow;
    panels[i].moveTo(kFoldX[i], top0);
    panels[i].lineTo(kFoldX[i + 1], top1);
    panels[i].lineTo(kFoldX[i + 1], top1 + kDepth);
    panels[i].lineTo(kFoldX[i], top0 + kDepth);
    panels[i].closeSubpath();
    sheet = sheet.united(panels[i]);
  }
  painter.fillPath(sheet, kMapSea);
  painter.save();
  painter.setClipPath(sheet);
  PaintIsland(painter, QPointF(12.0, 12.2), 16.0, 0.8);
  painter.restore();
  // The middle panel lies in the shade of the folds.
  painter.fillPath(panels[1], Ink(38));
  painter.setPen(Outline(0.6, Ink(150)));
  painter.drawLine(QPointF(kFoldX[1], kHigh), QPointF(kFoldX[1], kHigh + kDepth));
  painter.drawLine(QPointF(kFoldX[2], kLow), QPointF(kFoldX[2], kLow + kDepth));
  painter.setPen(Outline(1.1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(sheet.simplified());
  PaintPlaceDot(painter, QPointF(13.4, 14.4), 2.7, 1.0);
}

enum class Badge { kPlay, kStop, kForward };

// A white mark on a badge: play triangle, stop square or forward arrow.
void PaintBadgeMark(QPainter& painter, QPointF c, Badge mark) {
  painter.setPen(Outline(0.5, kPaper));
  painter.setBrush(kPaper);
  switch (mark) {
    case Badge::kPlay:
      painter.drawPolygon(
          QPolygonF({c + QPointF(-2.0, -3.4), c + QPointF(3.6, 0.0), c + QPointF(-2.0, 3.4)}));
      break;
    case Badge::kStop:
      painter.drawRoundedRect(QRectF(c - QPointF(2.7, 2.7), QSizeF(5.4, 5.4)), 0.6, 0.6);
      break;
    case Badge::kForward:
      painter.drawRect(QRectF(c + QPointF(-3.8, -1.1), QSizeF(4.2, 2.2)));
      painter.drawPolygon(
          QPolygonF({c + QPointF(-0.2, -3.6), c + QPointF(3.8, 0.0), c + QPointF(-0.2, 3.6)}));
      break;
  }
}

void PaintSlideshow(QPainter& painter, const QRectF& face, bool running) {
  FitGrid(painter, face);
  PaintPhoto(painter, QRectF(0.5, 2.5, 18.0, 14.0));
  const QPointF centre(16.5, 16.5);
  PaintBadge(painter, centre, 6.5, running ? kStopRed : kGoGreen);
  PaintBadgeMark(painter, centre, running ? Badge::kStop : Badge::kPlay);
}

void PaintNextView(QPainter& painter, const QRectF& face) {
  FitGrid(painter, face);
  // The next photograph waits behind the one on show.
  painter.setPen(Outline(1.0));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(QRectF(3.5, 0.5, 16.0, 12.5), 1.2, 1.2);
  PaintPhoto(painter, QRectF(0.5, 3.5, 16.0, 12.5));
  const QPointF centre(16.5, 16.5);
  PaintBadge(painter, centre, 6.5, kArrowBlue);
  PaintBadgeMark(painter, centre, Badge::kForward);
}

void PaintEye(QPainter& painter, const QRectF& face, bool up) {
  // An eye with a triangle beside it, laid out in pixels: the face is wide and only about a
  // dozen pixels high.
  const qreal h = face.height();
  const qreal gap = std::max(1.5, face.width() * 0.05);
  const qreal eyeWidth = std::min(h * 1.9, face.width() * 0.6);
  const qreal eyeHeight = std::min(h * 0.92, eyeWidth * 0.6);
  const qreal triangleWidth = std::min(h * 0.95, face.width() - eyeWidth - gap);
  const qreal triangleHeight = std::min(triangleWidth * 0.62, h * 0.7);
  const qreal left = face.center().x() - (eyeWidth + gap + triangleWidth) / 2.0;
  const qreal cy = face.center().y();
  const qreal pen = std::clamp(h / 11.0, 0.9, 1.4);

  QPainterPath eye;
  eye.moveTo(left, cy);
  eye.quadTo(left + eyeWidth / 2.0, cy - eyeHeight, left + eyeWidth, cy);
  eye.quadTo(left + eyeWidth / 2.0, cy + eyeHeight, left, cy);
  eye.closeSubpath();
  painter.fillPath(eye, kPaper);
  painter.save();
  painter.setClipPath(eye);
  const QPointF pupil(left + eyeWidth / 2.0, cy);
  const qreal iris = eyeHeight * 0.4;
  QRadialGradient colour(pupil - QPointF(iris, iris) * 0.3, iris * 1.2);
  colour.setColorAt(0, kMapSeaDeep);
  colour.setColorAt(1, kTileSeaBottom);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawEllipse(pupil, iris, iris);
  painter.setBrush(theme::kWindowBlue);
  painter.drawEllipse(pupil, iris * 0.45, iris * 0.45);
  painter.setBrush(kPaper);
  painter.drawEllipse(pupil + QPointF(-iris, -iris) * 0.35, iris * 0.22, iris * 0.22);
  painter.restore();
  painter.setPen(Outline(pen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(eye);

  const qreal tx = left + eyeWidth + gap;
  const qreal tip = up ? cy - triangleHeight / 2.0 : cy + triangleHeight / 2.0;
  const qreal base = up ? cy + triangleHeight / 2.0 : cy - triangleHeight / 2.0;
  painter.setPen(Outline(pen * 0.6, kArrowBlue));
  painter.setBrush(kArrowBlue);
  painter.drawPolygon(QPolygonF({QPointF(tx, base), QPointF(tx + triangleWidth / 2.0, tip),
                                 QPointF(tx + triangleWidth, base)}));
}

void PaintClose(QPainter& painter, const QRectF& face) {
  FitGrid(painter, face);
  QPainterPath cross;
  cross.moveTo(5.5, 5.5);
  cross.lineTo(18.5, 18.5);
  cross.moveTo(18.5, 5.5);
  cross.lineTo(5.5, 18.5);
  painter.strokePath(cross, Outline(6.0));
  QLinearGradient red(0, 4, 0, 20);
  red.setColorAt(0, kStopRed.lighter(125));
  red.setColorAt(1, kStopRed.darker(110));
  painter.strokePath(cross, QPen(QBrush(red), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void PaintCoastStep(QPainter& painter, const QRectF& face, bool clockwise) {
  FitGrid(painter, face);
  const QPointF centre(12.0, 12.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMapSea);
  painter.drawEllipse(centre, 6.6, 6.6);
  PaintIsland(painter, centre, 10.4, 0.7);

  // A ring nearly all the way round, open at the top, with its head at the end of travel.
  painter.save();
  if (!clockwise) {
    painter.translate(centre.x() * 2.0, 0);
    painter.scale(-1, 1);
  }
  constexpr qreal kRadius = 8.8;
  constexpr qreal kStart = 62.0;   // degrees, counted anticlockwise from three o'clock
  constexpr qreal kSweep = 286.0;  // travelled clockwise to the base of the head
  constexpr qreal kHead = 4.8;     // length of the head along the ring
  constexpr qreal kHeadHalf = 3.0;
  constexpr qreal kDegree = std::numbers::pi / 180.0;
  const auto onRing = [&](qreal angle, qreal radius) {
    return centre + QPointF(std::cos(angle), -std::sin(angle)) * radius;
  };
  QPainterPath ring;
  const QRectF box(centre - QPointF(kRadius, kRadius), QSizeF(2 * kRadius, 2 * kRadius));
  ring.arcMoveTo(box, kStart);
  // The ring runs a little way under the head so that the two join without a seam.
  ring.arcTo(box, kStart, -kSweep - 4.0);
  painter.strokePath(ring, QPen(kArrowBlue, 2.4, Qt::SolidLine, Qt::FlatCap));
  const qreal base = (kStart - kSweep) * kDegree;
  const qreal tip = base - kHead / kRadius;
  painter.setPen(Outline(0.5, kArrowBlue));
  painter.setBrush(kArrowBlue);
  painter.drawPolygon(QPolygonF({onRing(base, kRadius - kHeadHalf), onRing(tip, kRadius),
                                 onRing(base, kRadius + kHeadHalf)}));
  painter.restore();
}

// The dark sea tile that the two screen-change glyphs share with the program icon.
void PaintTile(QPainter& painter) {
  const QRectF tile(0.5, 0.5, kTileWidth - 1.0, kTileHeight - 1.0);
  QLinearGradient sea(0, 0, 0, kTileHeight);
  sea.setColorAt(0, kTileSeaTop);
  sea.setColorAt(1, kTileSeaBottom);
  painter.setPen(Outline(1.0));
  painter.setBrush(sea);
  painter.drawRoundedRect(tile, 5.0, 5.0);
}

void PaintToControl(QPainter& painter, const QRectF& face) {
  FitTile(painter, face);
  PaintTile(painter);
  // The control screen's map of the whole island with a few places...
  PaintIsland(painter, QPointF(13.0, 14.0), 23.0, 0.9);
  for (const QPointF& place : {QPointF(10.5, 8.0), QPointF(8.0, 16.5), QPointF(17.0, 20.5)})
    PaintPlaceDot(painter, place, 1.4, 0.5);
  // ...and a house for the Home key that leads there.
  painter.setPen(Outline(1.0));
  painter.setBrush(kPaper);
  painter.drawRect(QRectF(32.0, 13.0, 17.0, 11.0));
  painter.setBrush(kRoof);
  painter.drawPolygon(QPolygonF({QPointF(29.0, 14.0), QPointF(40.5, 4.0), QPointF(52.0, 14.0)}));
  painter.setBrush(theme::kWindowBlue);
  painter.drawRect(QRectF(41.5, 17.0, 4.0, 7.0));
  painter.setBrush(theme::kPaleYellow);
  painter.drawRect(QRectF(34.5, 16.0, 4.0, 3.5));
}

void PaintToExplore(QPainter& painter, const QRectF& face) {
  FitTile(painter, face);
  PaintTile(painter);
  PaintPhoto(painter, QRectF(4.0, 4.0, 28.0, 20.0));
  // A compass rose as on the program icon.
  PaintCompassRose(painter, QPointF(46.0, 14.0), 11.0);
}

void PaintExitDoor(QPainter& painter, const QRectF& face) {
  FitGrid(painter, face);
  // The doorway, open onto a fine day outside.
  const QRectF doorway(9.5, 2.5, 10.5, 19.0);
  PaintLandscape(painter, doorway);
  painter.setPen(Outline(1.3));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(doorway);
  // The step before it.
  painter.setPen(Outline(0.9));
  painter.setBrush(theme::kPanelSilver);
  painter.drawRect(QRectF(8.0, 21.5, 14.0, 2.0));
  // The leaf swung out on its left hinges towards the viewer: its free edge, the nearer one,
  // stands taller.
  const QPolygonF leaf(
      {QPointF(9.5, 2.5), QPointF(3.0, 0.6), QPointF(3.0, 23.4), QPointF(9.5, 21.5)});
  QLinearGradient wood(3.0, 0, 9.5, 0);
  wood.setColorAt(0, kRoof.lighter(118));
  wood.setColorAt(1, kRoof.darker(135));
  painter.setPen(Outline(1.1));
  painter.setBrush(wood);
  painter.drawPolygon(leaf);
  // Two sunk panels, foreshortened with the leaf.
  const auto onLeaf = [](qreal across, qreal down) {
    const qreal x = 3.0 + 6.5 * across;
    const qreal top = 0.6 + 1.9 * across;
    const qreal bottom = 23.4 - 1.9 * across;
    return QPointF(x, top + (bottom - top) * down);
  };
  painter.setPen(Outline(0.6, Ink(170)));
  painter.setBrush(Ink(40));
  for (const auto& [top, bottom] : {std::pair(0.1, 0.44), std::pair(0.54, 0.9)}) {
    painter.drawPolygon(QPolygonF(
        {onLeaf(0.25, top), onLeaf(0.8, top), onLeaf(0.8, bottom), onLeaf(0.25, bottom)}));
  }
  painter.setPen(Outline(0.5));
  painter.setBrush(kSun);
  painter.drawEllipse(onLeaf(0.12, 0.5), 0.9, 1.0);
}

// The signpost is drawn in a box of this many units, the Go To page's picture at one unit to
// the pixel once its margin is taken off.
constexpr QSizeF kSignpostBox(30.0, 71.0);

void PaintSignpost(QPainter& painter, const QRectF& face) {
  FitBox(painter, face, kSignpostBox);
  // A green knoll with a sandy foot.
  QPainterPath knoll;
  knoll.moveTo(1.0, 70.0);
  knoll.cubicTo(3.5, 60.5, 26.5, 60.5, 29.0, 70.0);
  knoll.closeSubpath();
  painter.setPen(Outline(1.0));
  painter.setBrush(kLand);
  painter.drawPath(knoll);
  painter.setPen(Outline(1.6, kShore));
  painter.drawLine(QPointF(2.2, 69.4), QPointF(27.8, 69.4));
  // The post, lit from the left.
  const QRectF post(13.4, 6.0, 3.2, 59.0);
  QLinearGradient grain(post.topLeft(), post.topRight());
  grain.setColorAt(0, kTimber.lighter(125));
  grain.setColorAt(1, kTimber.darker(130));
  painter.setPen(Outline(1.0));
  painter.setBrush(grain);
  painter.drawRect(post);
  // Three arms, the top one in the pale yellow of the map's places and pointing at the map.
  struct Arm {
    qreal top;
    qreal left;
    qreal right;
    bool pointsRight;
    QColor colour;
  };
  constexpr qreal kArmHeight = 9.0;
  constexpr qreal kPoint = 4.0;
  const std::array<Arm, 3> arms = {{
      {10.0, 3.5, 29.5, true, theme::kPaleYellow},
      {23.0, 0.5, 25.5, false, kPaper},
      {36.0, 5.5, 28.0, true, kPaper},
  }};
  for (const Arm& arm : arms) {
    const qreal bottom = arm.top + kArmHeight;
    const qreal middle = arm.top + kArmHeight / 2.0;
    QPolygonF board;
    if (arm.pointsRight) {
      board << QPointF(arm.left, arm.top) << QPointF(arm.right - kPoint, arm.top)
            << QPointF(arm.right, middle) << QPointF(arm.right - kPoint, bottom)
            << QPointF(arm.left, bottom);
    } else {
      board << QPointF(arm.right, arm.top) << QPointF(arm.left + kPoint, arm.top)
            << QPointF(arm.left, middle) << QPointF(arm.left + kPoint, bottom)
            << QPointF(arm.right, bottom);
    }
    painter.setPen(Outline(1.0));
    painter.setBrush(arm.colour);
    painter.drawPolygon(board);
    // A name in small letters, too far to read.
    const qreal start = arm.pointsRight ? arm.left + 2.2 : arm.left + kPoint + 1.0;
    const qreal end = arm.pointsRight ? arm.right - kPoint - 1.0 : arm.right - 2.2;
    painter.setPen(QPen(Ink(150), 1.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(start, middle), QPointF(start + (end - start) * 0.42, middle));
    painter.drawLine(QPointF(start + (end - start) * 0.55, middle), QPointF(end, middle));
  }
  // A place dot for a finial.
  PaintPlaceDot(painter, QPointF(15.0, 4.6), 2.8, 1.0);
}

// The search picture is drawn in a box of this many units, the Search page's picture at one
// unit to the pixel once its margin is taken off.
constexpr QSizeF kLookBox(93.0, 55.0);

// A print with its caption written under it, one word of which is marked as found.
void PaintCaptionedPhoto(QPainter& painter) {
  painter.setPen(Outline(1.0));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(QRectF(5.5, 0.5, 64.0, 46.0), 1.5, 1.5);
  const QRectF picture(8.5, 3.5, 58.0, 26.0);
  PaintLandscape(painter, picture);
  painter.setPen(Outline(0.6, Ink(120)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(picture);
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme::kPaleYellow);
  painter.drawRoundedRect(QRectF(40.0, 32.2, 14.0, 6.6), 1.2, 1.2);
  // Each word a stroke: its line's height, its start and its end.
  constexpr qreal kWords[][3] = {
      {35.5, 9.5, 16.0},  {35.5, 19.0, 26.5}, {35.5, 29.5, 38.0},
      {35.5, 42.0, 52.0}, {35.5, 55.5, 65.5}, {41.5, 9.5, 21.0},
      {41.5, 24.0, 29.0}, {41.5, 32.0, 44.0}, {41.5, 47.0, 53.0},
  };
  painter.setPen(QPen(Ink(190), 1.5, Qt::SolidLine, Qt::RoundCap));
  for (const auto& word : kWords)
    painter.drawLine(QPointF(word[1], word[0]), QPointF(word[2], word[0]));
}

void PaintLook(QPainter& painter, const QRectF& face) {
  FitBox(painter, face, kLookBox);
  PaintCaptionedPhoto(painter);
  // The glass, held over the found word, shows it larger.
  const QPointF centre(47.0, 35.5);
  constexpr qreal kRadius = 13.5;
  constexpr qreal kPower = 1.7;
  QPainterPath lens;
  lens.addEllipse(centre, kRadius, kRadius);
  painter.save();
  painter.setClipPath(lens, Qt::IntersectClip);
  painter.fillPath(lens, kPaper);
  painter.translate(centre);
  painter.scale(kPower, kPower);
  painter.translate(-centre);
  PaintCaptionedPhoto(painter);
  painter.restore();
  QRadialGradient shine(centre - QPointF(kRadius, kRadius) * 0.45, kRadius * 1.1);
  shine.setColorAt(0, QColor(255, 255, 255, 130));
  shine.setColorAt(0.45, QColor(255, 255, 255, 0));
  shine.setColorAt(1, QColor(170, 210, 235, 80));
  painter.fillPath(lens, shine);
  // The handle, its metal neck, then the rim over the neck's end.
  const QPointF along = QPointF(0.92, 0.39) / std::hypot(0.92, 0.39);
  const QPointF grip = centre + along * (kRadius + 6.0);
  const QPointF end = centre + along * (kRadius + 27.5);
  painter.setPen(Outline(4.0));
  painter.drawLine(centre + along * kRadius, grip);
  painter.setPen(QPen(theme::kPanelSilver, 2.2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(centre + along * kRadius, grip + along * 0.5);
  painter.setPen(Outline(7.0));
  painter.drawLine(grip, end);
  const QPointF across(-along.y(), along.x());
  QLinearGradient timber(grip - across * 2.5, grip + across * 2.5);
  timber.setColorAt(0, kTimber.lighter(125));
  timber.setColorAt(1, kTimber.darker(140));
  painter.setPen(QPen(QBrush(timber), 5.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(grip + along * 1.0, end);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Outline(4.6));
  painter.drawEllipse(centre, kRadius, kRadius);
  QLinearGradient metal(centre - QPointF(kRadius, kRadius), centre + QPointF(kRadius, kRadius));
  metal.setColorAt(0, theme::kPanelSilver.lighter(125));
  metal.setColorAt(1, theme::kPanelSilver.darker(140));
  painter.setPen(QPen(QBrush(metal), 2.6));
  painter.drawEllipse(centre, kRadius, kRadius);
}

// A magnifying glass: a lens of the given radius and a wooden handle running from its rim in
// the direction `along` (a unit vector) for `handle` units.
void PaintMagnifier(QPainter& painter, QPointF centre, qreal radius, QPointF along, qreal handle) {
  const QPointF grip = centre + along * radius;
  const QPointF end = centre + along * (radius + handle);
  painter.setPen(Outline(3.4));
  painter.drawLine(grip, end);
  painter.setPen(Outline(2.0, kTimber));
  painter.drawLine(grip + along * 0.6, end);
  QRadialGradient glass(centre - QPointF(radius, radius) * 0.4, radius * 1.4);
  glass.setColorAt(0, QColor(255, 255, 255, 190));
  glass.setColorAt(1, QColor(200, 228, 242, 90));
  painter.setPen(Outline(2.4));
  painter.setBrush(glass);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(theme::kPanelSilver, 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
}

void PaintShowExplore(QPainter& painter, const QRectF& face) {
  FitGrid(painter, face);
  PaintPhoto(painter, QRectF(0.5, 2.5, 18.0, 14.0));
  // The explorer's glass, held over the view and leaning out of the photo at its foot.
  const QPointF along = QPointF(-0.55, 0.84) / std::hypot(0.55, 0.84);
  PaintMagnifier(painter, QPointF(7.6, 9.0), 4.6, along, 8.0);
  const QPointF centre(16.5, 16.5);
  PaintBadge(painter, centre, 6.5, kStopRed);
  PaintBadgeMark(painter, centre, Badge::kStop);
}

void PaintShowBack(QPainter& painter, const QRectF& face) {
  FitGrid(painter, face);
  // The control screen's map of the island, a sheet of sea with the island and its places.
  const QRectF sheet(1.5, 10.5, 21.0, 13.0);
  painter.setPen(Outline(1.0));
  painter.setBrush(kMapSea);
  painter.drawRoundedRect(sheet, 1.2, 1.2);
  painter.save();
  painter.setClipRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5), Qt::IntersectClip);
  PaintIsland(painter, QPointF(9.0, 17.5), 12.0, 0.7);
  painter.restore();
  PaintPlaceDot(painter, QPointF(9.6, 15.2), 1.3, 0.6);
  PaintPlaceDot(painter, QPointF(7.6, 20.0), 1.3, 0.6);
  // The arrow rises from the map's right-hand side and turns back to the left.
  QPainterPath body;
  body.moveTo(18.5, 19.0);
  body.cubicTo(18.5, 8.0, 15.5, 5.5, 9.0, 5.5);
  QPainterPathStroker stroker;
  stroker.setWidth(3.6);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  QPainterPath arrow = stroker.createStroke(body);
  QPainterPath head;
  head.addPolygon(QPolygonF({QPointF(9.5, 0.9), QPointF(2.0, 5.5), QPointF(9.5, 10.1)}));
  head.closeSubpath();
  arrow = arrow.united(head).simplified();
  sketch::Solid(painter, arrow, kArrowBlue, 1.0, 150, 110);
}

// Notes are drawn dark and glossy, as printed music is.
void PaintNotes(QPainter& painter, const QPainterPath& notes, qreal pen) {
  sketch::Solid(painter, notes, kArrowBlue, pen, 150, 110);
}

// A note head: a tilted oval centred on a point.
QPainterPath NoteHead(QPointF centre, qreal rx, qreal ry) {
  QPainterPath head;
  head.addEllipse(QPointF(0, 0), rx, ry);
  QTransform tilt;
  tilt.translate(centre.x(), centre.y());
  tilt.rotate(-22.0);
  return tilt.map(head);
}

void PaintMusic(QPainter& painter, const QRectF& face, bool on) {
  FitGrid(painter, face);
  // Two quavers joined by their beam, their stems rising from the heads' right-hand sides.
  QPainterPath notes;
  notes.setFillRule(Qt::WindingFill);
  notes.addPath(NoteHead(QPointF(6.5, 18.6), 3.7, 2.7));
  notes.addPath(NoteHead(QPointF(17.5, 16.1), 3.7, 2.7));
  notes.addRect(QRectF(8.6, 4.2, 1.9, 14.0));
  notes.addRect(QRectF(19.6, 1.7, 1.9, 14.0));
  notes.addPolygon(
      QPolygonF({QPointF(8.6, 3.8), QPointF(21.5, 1.2), QPointF(21.5, 4.8), QPointF(8.6, 7.4)}));
  notes.closeSubpath();
  PaintNotes(painter, notes.simplified(), 0.8);
  // A gleam on each head.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawPath(NoteHead(QPointF(5.6, 17.9), 1.4, 0.8));
  painter.drawPath(NoteHead(QPointF(16.6, 15.4), 1.4, 0.8));
  if (on) return;
  // Struck through while the music is off.
  QPainterPath slash;
  slash.moveTo(3.0, 3.0);
  slash.lineTo(21.0, 21.0);
  painter.strokePath(slash, Outline(5.2));
  QLinearGradient red(3.0, 3.0, 21.0, 21.0);
  red.setColorAt(0, kStopRed.lighter(130));
  red.setColorAt(1, kStopRed.darker(110));
  painter.strokePath(slash, QPen(QBrush(red), 3.2, Qt::SolidLine, Qt::RoundCap));
}

// The menu button's picture is designed on a box of this many units, one to the pixel on the
// Slideshow page's 19 x 17 button once its margin is taken off, so its strokes fall on whole
// pixels there.
constexpr QSizeF kMusicMenuBox(15.0, 13.0);

void PaintMusicMenu(QPainter& painter, const QRectF& face) {
  FitBox(painter, face, kMusicMenuBox);
  // One quaver, its flag curling down from the top of its stem.
  QPainterPath note;
  note.setFillRule(Qt::WindingFill);
  note.addPath(NoteHead(QPointF(3.6, 10.2), 3.2, 2.3));
  note.addRect(QRectF(5.0, 0.5, 2.0, 10.0));
  QPainterPath flag;
  flag.moveTo(6.0, 0.5);
  flag.cubicTo(8.0, 2.4, 10.6, 3.2, 10.0, 7.0);
  flag.cubicTo(9.6, 5.2, 8.4, 4.4, 6.0, 4.2);
  flag.closeSubpath();
  note.addPath(flag);
  PaintNotes(painter, note.simplified(), 0.6);
  // The triangle that says a menu opens.
  painter.setPen(Outline(0.6));
  painter.setBrush(theme::kWindowBlue);
  painter.drawPolygon(QPolygonF({QPointF(8.3, 8.3), QPointF(14.7, 8.3), QPointF(11.5, 12.2)}));
}

}  // namespace

QImage DrawGlyph(Glyph glyph, QSize size, qreal devicePixelRatio) {
  QImage image = TransparentImage(size, devicePixelRatio);
  if (image.isNull()) return {};
  const QRectF face =
      QRectF(QPointF(0, 0), QSizeF(size)).adjusted(kMargin, kMargin, -kMargin, -kMargin);
  if (face.isEmpty()) return image;

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Nothing a glyph draws may reach into the margin.
  painter.setClipRect(face);
  switch (glyph) {
    case Glyph::kMap:
      PaintMap(painter, face);
      break;
    case Glyph::kShowStart:
      PaintSlideshow(painter, face, false);
      break;
    case Glyph::kShowStop:
      PaintSlideshow(painter, face, true);
      break;
    case Glyph::kNextView:
      PaintNextView(painter, face);
      break;
    case Glyph::kEyeUp:
      PaintEye(painter, face, true);
      break;
    case Glyph::kEyeDown:
      PaintEye(painter, face, false);
      break;
    case Glyph::kClose:
      PaintClose(painter, face);
      break;
    case Glyph::kClockwise:
      PaintCoastStep(painter, face, true);
      break;
    case Glyph::kAnticlockwise:
      PaintCoastStep(painter, face, false);
      break;
    case Glyph::kToControl:
      PaintToControl(painter, face);
      break;
    case Glyph::kToExplore:
      PaintToExplore(painter, face);
      break;
    case Glyph::kExitDoor:
      PaintExitDoor(painter, face);
      break;
    case Glyph::kSignpost:
      PaintSignpost(painter, face);
      break;
    case Glyph::kLook:
      PaintLook(painter, face);
      break;
    case Glyph::kShowExplore:
      PaintShowExplore(painter, face);
      break;
    case Glyph::kShowBack:
      PaintShowBack(painter, face);
      break;
    case Glyph::kMusicOn:
      PaintMusic(painter, face, true);
      break;
    case Glyph::kMusicOff:
      PaintMusic(painter, face, false);
      break;
    case Glyph::kMusicMenu:
      PaintMusicMenu(painter, face);
      break;
  }
  return image;
}

}  // namespace art
