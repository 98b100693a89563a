#pragma once

// The control screen's mini-map: the island's picture with marks drawn on top of it.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <vector>

namespace control {

// The mini-map picture stretched over the control once, into a canvas that marks are drawn on
// at any time. Painting presents the canvas; drawing marks repaints only where they fall.
class MiniMapView final : public QWidget {
  Q_OBJECT

 public:
  explicit MiniMapView(QWidget* parent);

  // The clean picture (kept for the whole run); the canvas becomes it, stretched.
  void SetPicture(QImage picture);
  void ReleasePicture() { picture_ = stretched_ = QImage(); }

  // Stretches the clean picture over the whole canvas again.
  void Clear();
  // Filled circles of diameter d in one colour, each in the square from (p - d/2) on.
  void DrawDots(const std::vector<QPoint>& centres, int diameter, QColor colour);
  // The Go To marker: a circle in the square from (p - 4) to (p + 4), ringed in green.
  void DrawMarker(QPoint centre);

  const QImage& Canvas() const { return canvas_; }
  // Where the last mouse button went down, in the control's pixels.
  QPoint LastPress() const { return lastPress_; }

 signals:
  void pressed(QPoint at);
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The picture stretched to the control, once for each size.
  void Stretch();

  QImage picture_;
  QImage stretched_;
  QImage canvas_;
  QPoint lastPress_;
  bool pressedInside_ = false;
};

}  // namespace control
