/*
 * Shows the mini-map picture and lets marks be painted onto it. Three images share the work:
 * picture_ is the picture as given, stretched_ is that picture scaled to the widget, and canvas_
 * is what marks are drawn into and what painting presents. A new picture or a resize re-stretches,
 * and Clear then resets the canvas and repaints everything. Dots and the marker repaint only the
 * squares they touch. A press records its point and emits pressed; a release emits clicked only
 * after a left press whose release also lands inside the widget.
 */
#include "control/mini_map.h"

#include <QMouseEvent>
#include <QPainter>

#include "theme/theme.h"

namespace control {
namespace {

// The Go To marker's ring.
constexpr int kMarkerRingWidth = 2;
constexpr int kMarkerRadius = 4;

}  // namespace

MiniMapView::MiniMapView(QWidget* parent) : QWidget(parent) {
  // paintEvent fills every pixel of the requested area, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::PointingHandCursor);
}

void MiniMapView::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  Stretch();
}

void MiniMapView::Stretch() {
  // Before the widget has a size there is nothing to stretch to, and the canvas is left as it was.
  if (size().isEmpty()) return;
  // Without a picture the canvas is a solid fill in the page's blue.
  if (picture_.isNull()) {
    stretched_ = QImage(size(), QImage::Format_RGB32);
    stretched_.fill(theme::kWindowBlue);
  } else {
    // The aspect ratio is ignored so the picture covers the whole widget.
    stretched_ = picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
  }
  // Any marks are dropped, since their positions were in the old size's pixels.
  Clear();
}

void MiniMapView::Clear() {
  // A copy of the stretched picture, made when the first mark is drawn on it.
  canvas_ = stretched_;
  update();
}

void MiniMapView::DrawDots(const std::vector<QPoint>& centres, int diameter, QColor colour) {
  // Before the first stretch there is no canvas to draw on.
  if (canvas_.isNull() || centres.empty()) return;
  QPainter painter(&canvas_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(colour);
  // A width-0 pen is Qt's cosmetic one-pixel pen.
  pen.setWidth(0);
  painter.setPen(pen);
  painter.setBrush(colour);
  QRegion dirty;
  // With diameter 5, half is 2 and the square spans centre-2 to centre+2; with diameter 4 it spans
  // centre-2 to centre+1.
  const int half = diameter / 2;
  for (const QPoint& centre : centres) {
    const QRect square(centre.x() - half, centre.y() - half, diameter, diameter);
    painter.drawEllipse(square);
    // Each square grows by one pixel per side so the pen's outline falls inside the repainted
    // region.
    dirty += square.adjusted(-1, -1, 1, 1);
  }
  update(dirty);
}

void MiniMapView::DrawMarker(QPoint centre) {
  if (canvas_.isNull()) return;
  QPainter painter(&canvas_);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPen pen(theme::kMarkGreen);
  pen.setWidth(kMarkerRingWidth);
  painter.setPen(pen);
  painter.setBrush(theme::kPaleYellow);
  // A QRect built from two corners includes both, so a radius of 4 gives a 9 x 9 square.
  const QRect square(centre - QPoint(kMarkerRadius, kMarkerRadius),
                     centre + QPoint(kMarkerRadius, kMarkerRadius));
  painter.drawEllipse(square);
  // The repaint grows by the ring width, plus one extra pixel on the right and bottom, to cover
  // the antialiased ring.
  update(square.adjusted(-kMarkerRingWidth, -kMarkerRingWidth, kMarkerRingWidth + 1,
                         kMarkerRingWidth + 1));
}

void MiniMapView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  if (canvas_.isNull())
    painter.fillRect(area, theme::kWindowBlue);
  else
    painter.drawImage(area, canvas_, area);
}

void MiniMapView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Stretch();
}

void MiniMapView::mousePressEvent(QMouseEvent* event) {
  lastPress_ = event->position().toPoint();
  // A left-button press arms a click; any other button disarms it.
  pressedInside_ = event->button() == Qt::LeftButton;
  emit pressed(lastPress_);
}

void MiniMapView::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the armed left press and a left release inside the widget, so dragging off
  // before release cancels it.
  const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressedInside_ = false;
  if (click) emit clicked();
}

}  // namespace control
