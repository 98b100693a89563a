#pragma once

// The control screen's Go To page: pick a place on the mini-map or by its name.

#include <QRect>
#include <QSize>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace control {

class PlaceNameBox;

// The heights the Go To page's arithmetic reads from its controls.
struct GoToSizes {
  int label1Height = 0;
  int label2Height = 0;
  QSize goButton;
};

struct GoToLayout {
  QRect startImage, label1, markCheckBox, goButton, goToCombo, label2;
};

// Places the page's controls on a page of the given size for the screen; the labels and the
// check box keep their own widths.
GoToLayout LayOutGoToPage(QSize sheet, int screenWidth, int screenHeight, const GoToSizes& sizes,
                          int label1Width, int label2Width, QSize markCheckBox);

class GoToTab final : public QWidget {
  Q_OBJECT

 public:
  explicit GoToTab(QWidget* parent);

  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  QLabel* StartImage = nullptr;
  QLabel* Label1 = nullptr;
  QCheckBox* MarkCheckBox = nullptr;
  QLabel* Label2 = nullptr;
  PlaceNameBox* GoToCombo = nullptr;
  QPushButton* GoButton = nullptr;

 signals:
  // A mouse-down on the page itself, outside its controls.
  void emptyPartPressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace control
