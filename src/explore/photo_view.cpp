/*
 * Keeps the photo as a pixmap already stretched to the control's size, so each paint copies only
 * the exposed rectangle, and turns a left-button release inside the control into clicked.
 */
#include "explore/photo_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace explore {

PhotoView::PhotoView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoView::SetPhoto(const QImage& photo) {
  if (photo.size() == size())
    shown_ = QPixmap::fromImage(photo);
  else
    shown_ =
        QPixmap::fromImage(photo.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  update();
}

void PhotoView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  // With the opaque-paint attribute nothing is drawn beneath, so before any photo the exposed area
  // gets the window colour.
  if (shown_.isNull())
    painter.fillRect(area, palette().window());
  else
    painter.drawPixmap(area, shown_, area);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

}  // namespace explore
