#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

class QLabel;

namespace app {
class AppFrame;
}

// The city inset "Central London": the crowded city box of the map, six times enlarged, with
// districts instead of dots. A ring flashes round the current place; districts outside the
// found set turn silver while the user explores within it.
class THVLondon final : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRgb kSelectable = 0xFFFFFF80;  // pale yellow
  static constexpr QRgb kNotInSet = 0xFFC0C0C0;    // silver
  static constexpr QRgb kRingColour = 0xFFFFFF00;  // drawn in exclusive-or

  explicit THVLondon(app::AppFrame& frame);

  void SetUpCityInset();
  void ToggleInsetRing(int place);
  // Draws the ring once more when it is showing, so that none is left.
  void RemoveInsetRing(int place);
  void RebuildInsetMarks();

  const QImage& LonImage() const { return lonImage_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  app::AppFrame& frame_;
  QImage lonImage_;
  QPoint mouseDown_;
  bool afterDoubleClick_ = false;
};

// Fills the 4-connected area of exactly `surface` colour around `seed` with `fill`.
void FloodFillSurface(QImage& image, QPoint seed, QRgb surface, QRgb fill);
