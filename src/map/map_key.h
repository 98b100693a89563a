#pragma once

// The map key: the scale bar "Miles" and the "Now at" line, under the detailed map.

#include <QImage>
#include <QWidget>

class QLabel;

namespace frame {
class AppFrame;
}

// Keys and the menu work as on the map, through its signals.
class TMapKey final : public QWidget {
  Q_OBJECT

 public:
  explicit TMapKey(frame::AppFrame& frame);

  void FormCreate();
  void SetUpMapKey();
  // Puts "Now at: " and the place's name into Placename, two thirds high when it fits on
  // one line.
  void SetNowAt(const QString& name);

  // The scale bar for a width: segments of 73 pixels (10 miles), alternately hollow and
  // solid, with their labels below.
  static QImage DrawScale(int width, int height);

  int PlacenameHeight() const { return placenameHeight_; }

  QWidget* Spacer = nullptr;
  QLabel* MilesTitle = nullptr;
  QLabel* MileScale = nullptr;
  QLabel* Placename = nullptr;

 signals:
  void keyPressed(QKeyEvent* event);
  void keyReleased(QKeyEvent* event);
  // The map's menu, at a screen point.
  void menuRequested(QPoint globalPos);
  // A mouse button went down on the key.
  void mousePressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  frame::AppFrame& frame_;
  int placenameHeight_ = 38;
};
