#include "art/pointing_hands.h"

#include <QPainter>
#include <QPainterPath>

#include "art/drawing_surface.h"
#include "art/palette.h"
#include "art/sketch.h"

namespace art {
namespace {

using sketch::Ink;
using sketch::Lit;
using sketch::Outline;

// The hand is designed on a box of this many units.
constexpr QSizeF kDesign(24.0, 22.0);
constexpr QColor kSkin(246, 208, 172);

QPainterPath Rounded(const QRectF& box, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(box, radius, radius);
  return path;
}

QPainterPath Oval(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

// The left hand, seen from its back: a white cuff, the fist with its curled fingers' knuckles
// along its foot, the thumb tucked against the index finger, which points straight down.
void PaintLeftHand(QPainter& painter) {
  const QPainterPath finger = Rounded(QRectF(12.0, 9.0, 4.6, 12.4), 2.3);
  const QPainterPath thumb = Oval(QPointF(17.6, 10.4), 2.2, 3.4);
  QPainterPath fist = Rounded(QRectF(3.2, 4.0, 14.0, 8.2), 3.0);
  for (const QPointF& knuckle : {QPointF(5.2, 12.0), QPointF(8.4, 12.6), QPointF(11.2, 12.4)})
    fist = fist.united(Oval(knuckle, 1.9, 1.7));
  const QPainterPath hand = fist.united(finger).united(thumb);
  painter.setPen(Outline(1.0));
  painter.setBrush(Lit(kSkin, QPointF(3, 4), QPointF(19, 21), 106, 118));
  painter.drawPath(hand);
  // The folds between the curled fingers and the thumb's edge.
  painter.setPen(Outline(0.6, Ink(150)));
  painter.drawLine(QPointF(6.8, 10.6), QPointF(6.8, 12.8));
  painter.drawLine(QPointF(9.9, 10.8), QPointF(9.9, 13.2));
  painter.drawLine(QPointF(15.8, 8.6), QPointF(15.6, 12.6));
  // The fingernail at the tip.
  painter.setPen(Outline(0.5, Ink(120)));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(QRectF(13.0, 17.8, 2.6, 2.8), 1.1, 1.1);
  // The cuff.
  painter.setPen(Outline(1.0));
  painter.setBrush(Lit(kPaper, QPointF(3, 0), QPointF(17, 4), 100, 112));
  painter.drawRoundedRect(QRectF(3.0, 0.7, 14.4, 3.8), 1.0, 1.0);
}

}  // namespace

QImage DrawPointingHand(Hand hand, QSize size, qreal devicePixelRatio) {
  QImage image = TransparentImage(size, devicePixelRatio);
  if (image.isNull()) return {};
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    sketch::FitBox(painter, QRectF(QPointF(0, 0), QSizeF(size)), kDesign);
    PaintLeftHand(painter);
  }
  // The right hand is the left one turned over, pixel for pixel.
  if (hand == Hand::kRight) {
    QImage right = image.mirrored(true, false);
    right.setDevicePixelRatio(image.devicePixelRatio());
    return right;
  }
  return image;
}

}  // namespace art
