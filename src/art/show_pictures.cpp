#include "art/show_pictures.h"

#include <QFont>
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

using sketch::Hill;
using sketch::Ink;
using sketch::Lit;
using sketch::Outline;
using sketch::Solid;

// Every show picture keeps this many device-independent pixels clear at its border, so that it
// never touches the tile's edge.
constexpr qreal kMargin = 3.0;
// Show pictures are designed on a box of this many units: the tile's picture area at design
// size less its margin.
constexpr QSizeF kDesign(128.0, 74.0);

// Hills far off, paled by the air between.
constexpr QColor kDistantHills(132, 176, 150);

constexpr qreal kPen = 1.4;

// A slim poplar standing at `foot`.
void Poplar(QPainter& painter, QPointF foot, qreal height) {
  painter.setPen(Outline(1.2));
  painter.drawLine(foot, foot - QPointF(0, height * 0.3));
  QPainterPath crown;
  crown.addEllipse(foot - QPointF(0, height * 0.62), height * 0.17, height * 0.4);
  Solid(painter, crown, kLeaf, 1.0, 130, 115);
}

// --- The show pictures, in the order of the tiles.

void PaintBeautifulRoduzir(QPainter& painter) {
  QPainterPath frame;
  frame.addRoundedRect(QRectF(10, 1, 108, 72), 12, 12);
  painter.save();
  painter.setClipPath(frame, Qt::IntersectClip);
  sketch::Sky(painter, frame.boundingRect());
  sketch::Sun(painter, QPointF(92, 16), 6.5);
  // Hills far off round the valley's head.
  Solid(painter, Hill({4, 36}, {36, 20}, {74, 40}, 60), kDistantHills, 1.0, 110, 110);
  Solid(painter, Hill({52, 40}, {94, 23}, {124, 34}, 60), kDistantHills, 1.0, 110, 110);
  // The valley's floor and its lake.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Lit(kLand, QPointF(0, 38), QPointF(0, 74), 115, 115));
  painter.drawRect(QRectF(0, 38, 128, 36));
  const QRectF lake(32, 42, 66, 15);
  QLinearGradient water(lake.topLeft(), lake.bottomLeft());
  water.setColorAt(0, kMapSea);
  water.setColorAt(1, kMapSeaDeep);
  painter.setPen(Outline(1.0));
  painter.setBrush(water);
  painter.drawEllipse(lake);
  // The sun glints on the water.
  painter.setPen(Outline(1.2, QColor(255, 255, 255, 190)));
  for (const auto& [from, to] :
       {std::pair(QPointF(58, 46.5), QPointF(72, 46.5)),
        std::pair(QPointF(52, 50), QPointF(62, 50)), std::pair(QPointF(68, 50), QPointF(82, 50))})
    painter.drawLine(from, to);
  // The hills that close the valley in front, trees on their slopes.
  Solid(painter, Hill({0, 48}, {18, 44}, {56, 74}, 80), kLand.darker(108), 1.2);
  Solid(painter, Hill({70, 74}, {104, 46}, {128, 52}, 80), kLand.darker(112), 1.2);
  Poplar(painter, QPointF(98, 58), 18);
  Poplar(painter, QPointF(108, 56), 15);
  Poplar(painter, QPointF(24, 58), 13);
  painter.restore();
  painter.setPen(Outline(1.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(frame);
}

// The outline of an arrow along the path: a band `width` wide ending in a head `headLength`
// long and a little over two and a half times as wide as the band.
QPainterPath Arrow(const QPainterPath& body, qreal width, qreal headLength) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::FlatCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  QPainterPath arrow = stroker.createStroke(body);
  arrow.setFillRule(Qt::WindingFill);
  const QPointF end = body.pointAtPercent(1.0);
  const qreal angle = body.angleAtPercent(1.0) * std::numbers::pi / 180.0;
  // Qt counts the angle anticlockwise with y upwards.
  const QPointF along(std::cos(angle), -std::sin(angle));
  const QPointF across(-along.y(), along.x());
  QPainterPath head;
  head.addPolygon(QPolygonF(
      {end + across * width * 1.3, end + along * headLength, end - across * width * 1.3}));
  head.closeSubpath();
  return arrow.united(head).simplified();
}

void PaintRoundCoast(QPainter& painter) {
  const QPointF centre(64, 37);
  // The sea round the island, deepening away from the shore.
  QRadialGradient sea(centre, 44);
  sea.setColorAt(0.6, kMapSea);
  sea.setColorAt(1, kMapSea.darker(112));
  painter.setPen(Outline(1.2));
  painter.setBrush(sea);
  painter.drawEllipse(centre, 44, 29);
  // The island, its coastline traced finely over the sandy shore.
  PaintIsland(painter, centre, 54, 1.6);
  painter.setPen(Outline(0.8, Ink(140)));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(IslandOutline(centre, 54));
  for (const QPointF& place : {QPointF(60, 20), QPointF(56, 40), QPointF(70, 52)})
    PaintPlaceDot(painter, place, 2.0, 0.9);
  // The trip goes clockwise right round the coast, from the north back to the north.
  constexpr qreal kRadiusX = 56;
  constexpr qreal kRadiusY = 32.5;
  constexpr qreal kDegree = std::numbers::pi / 180.0;
  QPainterPath body;
  for (int step = 0; step <= 60; ++step) {
    // On the screen, with y downwards, a growing angle turns clockwise.
    const qreal angle = (-66.0 + step * (296.0 / 60.0)) * kDegree;
    const QPointF at = centre + QPointF(std::cos(angle) * kRadiusX, std::sin(angle) * kRadiusY);
    if (step == 0) {
      body.moveTo(at);
    } else {
      body.lineTo(at);
    }
  }
  Solid(painter, Arrow(body, 4.4, 9.5), kArrowBlue, 1.1, 160, 110);
}

// A small view in a white frame: each kind of view the island's photographs show.
enum class View { kSea, kValley, kTown };

void PaintView(QPainter& painter, const QRectF& frame, View view) {
  painter.setPen(Outline(1.1));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(frame, 1.5, 1.5);
  const QRectF picture = frame.adjusted(2.5, 2.5, -2.5, -6.0);
  const qreal w = picture.width();
  const qreal h = picture.height();
  const auto at = [&](qreal x, qreal y) { return picture.topLeft() + QPointF(w * x, h * y); };
  painter.save();
  painter.setClipRect(picture, Qt::IntersectClip);
  sketch::Sky(painter, picture);
  painter.setPen(Qt::NoPen);
  switch (view) {
    case View::kSea:
      painter.fillRect(QRectF(at(0, 0.6), at(1, 1)), kMapSeaDeep);
      painter.setBrush(kSun);
      painter.drawEllipse(at(0.25, 0.3), h * 0.15, h * 0.15);
      painter.setBrush(kShore);
      painter.drawEllipse(at(0.85, 0.95), w * 0.45, h * 0.25);
      break;
    case View::kValley:
      painter.setBrush(kDistantHills);
      painter.drawPath(Hill(at(0, 0.55), at(0.35, 0.25), at(0.8, 0.6), picture.bottom()));
      painter.setBrush(kLand);
      painter.drawPath(Hill(at(0.2, 1), at(0.7, 0.45), at(1, 0.55), picture.bottom()));
      break;
    case View::kTown:
      painter.fillRect(QRectF(at(0, 0.8), at(1, 1)), kLand);
      for (int i = 0; i < 3; ++i) {
        const qreal left = 0.08 + i * 0.3;
        painter.setBrush(i == 1 ? kSandstone : kPaper);
        painter.drawRect(QRectF(at(left, 0.5), at(left + 0.24, 0.85)));
        painter.setBrush(kRoof);
        painter.drawPolygon(
            QPolygonF({at(left - 0.03, 0.5), at(left + 0.12, 0.28), at(left + 0.27, 0.5)}));
      }
      break;
  }
  painter.restore();
  painter.setPen(Outline(0.7, Ink(140)));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(picture);
  // A caption too small to read.
  painter.setPen(QPen(Ink(130), 1.3, Qt::SolidLine, Qt::RoundCap));
  const qreal line = frame.bottom() - 3.2;
  painter.drawLine(QPointF(frame.left() + 4, line), QPointF(frame.right() - 9, line));
}

void PaintEverywhere(QPainter& painter) {
  // Photographs held like a hand of cards, spread about a point near their feet, the leftmost
  // at the back.
  constexpr int kPhotos = 7;
  constexpr qreal kSpread = 96.0;  // degrees from the first photograph to the last
  const QPointF pivot(64, 77);
  const QRectF frame(-15, -74, 30, 44);  // upright above the pivot
  constexpr std::array<View, 3> kViews = {View::kSea, View::kValley, View::kTown};
  for (int i = 0; i < kPhotos; ++i) {
    painter.save();
    painter.translate(pivot);
    painter.rotate(-kSpread / 2.0 + i * kSpread / (kPhotos - 1));
    // Each photograph casts a faint shadow on the one behind.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink(40));
    painter.drawRoundedRect(frame.translated(-1.5, 1.0), 1.5, 1.5);
    PaintView(painter, frame, kViews[static_cast<size_t>(i % 3)]);
    painter.restore();
  }
}

// A tour tile as the Tour page shows it: a landscape emblem over its title.
void PaintTourTile(QPainter& painter, const QRectF& tile) {
  painter.setPen(Outline(kPen));
  painter.setBrush(Lit(kPaper, tile.topLeft(), tile.bottomRight(), 100, 108));
  painter.drawRoundedRect(tile, 3, 3);
  QPainterPath emblem;
  emblem.addRoundedRect(tile.adjusted(5, 5, -5, -16), 4, 4);
  painter.save();
  painter.setClipPath(emblem, Qt::IntersectClip);
  sketch::Sky(painter, emblem.boundingRect());
  const QRectF box = emblem.boundingRect();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSun);
  painter.drawEllipse(box.topLeft() + QPointF(box.width() * 0.72, box.height() * 0.3), 3.2, 3.2);
  Solid(painter,
        Hill(box.bottomLeft() - QPointF(2, box.height() * 0.35),
             box.topLeft() + QPointF(box.width() * 0.35, box.height() * 0.45),
             box.bottomRight() - QPointF(0, box.height() * 0.2), box.bottom() + 2),
        kLand, 1.0);
  painter.restore();
  painter.setPen(Outline(1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(emblem);
  painter.setPen(QPen(Ink(170), 2.0, Qt::SolidLine, Qt::RoundCap));
  const qreal title = tile.bottom() - 7.5;
  painter.drawLine(QPointF(tile.left() + 8, title), QPointF(tile.right() - 8, title));
}

// A wall clock: a white face in a silver rim, its hands at ten past ten.
void PaintClock(QPainter& painter, QPointF centre, qreal radius) {
  QPainterPath rim;
  rim.addEllipse(centre, radius, radius);
  Solid(painter, rim, theme::kPanelSilver, kPen, 130, 135);
  painter.setPen(Outline(1.0));
  painter.setBrush(kPaper);
  painter.drawEllipse(centre, radius * 0.8, radius * 0.8);
  for (int hour = 0; hour < 12; ++hour) {
    const qreal a = hour * std::numbers::pi / 6.0;
    const QPointF along(std::sin(a), -std::cos(a));
    const qreal inner = hour % 3 == 0 ? 0.56 : 0.64;
    painter.setPen(Outline(hour % 3 == 0 ? 1.8 : 1.0));
    painter.drawLine(centre + along * radius * inner, centre + along * radius * 0.72);
  }
  const auto hand = [&](qreal minutes, qreal length, qreal width) {
    const qreal a = minutes * std::numbers::pi / 30.0;
    painter.setPen(Outline(width));
    painter.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * radius * length);
  };
  hand(50.0, 0.42, 2.6);
  hand(10.0, 0.62, 1.8);
  painter.setPen(Outline(0.8));
  painter.setBrush(kStopRed);
  painter.drawEllipse(centre, 1.8, 1.8);
}

void PaintMagnifyingGlass(QPainter& painter, QPointF centre, qreal radius, QPointF end) {
  const QPointF along = (end - centre) / std::hypot(end.x() - centre.x(), end.y() - centre.y());
  const QPointF grip = centre + along * (radius + 5);
  painter.setPen(Outline(4.0));
  painter.drawLine(centre + along * radius, grip);
  painter.setPen(Outline(8.0));
  painter.drawLine(grip, end);
  const QPointF across(-along.y(), along.x());
  painter.setPen(QPen(QBrush(Lit(kTimber, grip - across * 3, grip + across * 3, 130, 140)), 5.6,
                      Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(grip + along * 1.2, end);
  QRadialGradient glass(centre - QPointF(radius, radius) * 0.45, radius * 1.3);
  glass.setColorAt(0, QColor(255, 255, 255, 220));
  glass.setColorAt(0.5, QColor(255, 255, 255, 80));
  glass.setColorAt(1, QColor(170, 210, 235, 120));
  painter.setPen(Outline(5.0));
  painter.setBrush(glass);
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(QBrush(Lit(theme::kPanelSilver, centre - QPointF(radius, radius),
                                 centre + QPointF(radius, radius), 130, 140)),
                      2.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius, radius);
}

void PaintLastFound(QPainter& painter) {
  // The three ways of finding a set of photographs: a tour, the timeline and a search.
  PaintTourTile(painter, QRectF(3, 5, 40, 62));
  PaintClock(painter, QPointF(63, 40), 22);
  PaintMagnifyingGlass(painter, QPointF(99, 23), 16, QPointF(122, 68));
}

using Picture = void (*)(QPainter&);
constexpr std::array<Picture, kShowPictureCount> kPictures = {
    PaintBeautifulRoduzir,
    PaintRoundCoast,
    PaintEverywhere,
    PaintLastFound,
};

// The small logo is designed on a tile of this many units.
constexpr QSizeF kLogoDesign(28.0, 58.0);

void PaintSmallLogo(QPainter& painter) {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(0.5, 0.5, 27, 57), 5, 5);
  QLinearGradient sea(0, 0, 0, kLogoDesign.height());
  sea.setColorAt(0, kTileSeaTop);
  sea.setColorAt(1, kTileSeaBottom);
  painter.fillPath(tile, sea);
  // The coast comes down the tile's right-hand side.
  QPainterPath land;
  land.moveTo(28, 7);
  land.cubicTo(20, 14, 24, 24, 19, 31);
  land.cubicTo(14, 38, 21, 47, 16, 58);
  land.lineTo(28, 58);
  land.closeSubpath();
  painter.save();
  painter.setClipPath(tile, Qt::IntersectClip);
  painter.setPen(Outline(1.4, kShore));
  painter.setBrush(Lit(kLand, QPointF(16, 7), QPointF(28, 58), 115, 125));
  painter.drawPath(land);
  PaintPlaceDot(painter, QPointF(23, 39), 1.5, 0.6);
  PaintPlaceDot(painter, QPointF(22.5, 51), 1.5, 0.6);
  painter.restore();
  PaintCompassRose(painter, QPointF(12, 24), 10.5);
  painter.setPen(Outline(1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tile);
}

// The title keeps this many device-independent pixels clear along the strip's edges.
constexpr qreal kTitleMargin = 2.0;

void PaintVerticalTitle(QPainter& painter, QSizeF size) {
  // Narrow letters stand taller across the strip.
  QFont font = theme::PixelFont(theme::kTextFamily, 100, true);
  font.setStretch(QFont::Condensed);
  QPainterPath title;
  title.addText(0, 0, font, QStringLiteral("Vantiqo Pelmory"));
  const QRectF ink = title.boundingRect();
  const QSizeF room = size - QSizeF(2 * kTitleMargin, 2 * kTitleMargin);
  if (ink.isEmpty() || room.isEmpty()) return;
  // Turned a quarter anticlockwise to read upwards, as large as the strip allows.
  const qreal scale = std::min(room.height() / ink.width(), room.width() / ink.height());
  QTransform place;
  place.translate(size.width() / 2.0, size.height() / 2.0);
  place.rotate(-90);
  place.scale(scale, scale);
  place.translate(-ink.center().x(), -ink.center().y());
  const QPainterPath letters = place.map(title);
  const QRectF box = letters.boundingRect();
  // Pressed into the silver: a light edge below and right, dark blue letters lit from the
  // left.
  painter.fillPath(letters.translated(0.7, 0.7), QColor(255, 255, 255, 170));
  painter.fillPath(letters, Lit(kArrowBlue, box.topLeft(), box.topRight(), 120, 100));
}

}  // namespace

QImage DrawShowPicture(int show, QSize size, qreal devicePixelRatio) {
  if (show < 0 || show >= kShowPictureCount) return {};
  return sketch::DrawInsideMargin(size, devicePixelRatio, kMargin, kDesign,
                                  kPictures[static_cast<size_t>(show)]);
}

QImage DrawSmallLogo(QSize size, qreal devicePixelRatio) {
  QImage image = TransparentImage(size, devicePixelRatio);
  if (image.isNull()) return {};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  sketch::FitBox(painter, QRectF(QPointF(0, 0), QSizeF(size)), kLogoDesign);
  PaintSmallLogo(painter);
  return image;
}

QImage DrawVerticalTitle(QSize size, qreal devicePixelRatio) {
  QImage image = TransparentImage(size, devicePixelRatio);
  if (image.isNull()) return {};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintVerticalTitle(painter, QSizeF(size));
  return image;
}

}  // namespace art
