#pragma once

// How the map and the city inset take the mouse: name hints, clicks and double clicks.

#include <QObject>
#include <QPoint>
#include <functional>

class PlaceHints;
class QWidget;

// Watches one surface (the map's viewport or the inset's picture), turning its points into map
// points: shows the hints as PlaceHints decides, and reports a click where the button went
// down, or a double click. The release that ends a double click is not a new click.
class MapPointer final : public QObject {
  Q_OBJECT

 public:
  MapPointer(QWidget& surface, PlaceHints& hints, std::function<QPoint(QPoint)> toMap);

 signals:
  void clicked(QPoint mapPoint);
  void doubleClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& surface_;
  PlaceHints& hints_;
  std::function<QPoint(QPoint)> toMap_;
  QPoint downAt_;
  bool afterDoubleClick_ = false;
};
