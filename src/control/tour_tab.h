#pragma once

// The control screen's Tour page: 34 topic tours as a grid of picture tiles.

#include <QSize>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace control {

class TilePanel;

// The page TourSheet. Tile n lies in column n mod 5 and row n / 5 of the scroll box TourBox.
class TourTab final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTourCount = 34;

  explicit TourTab(QWidget* parent);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  // TP0 to TP33 in number order.
  const std::array<TilePanel*, kTourCount>& TourPanels() const { return tiles_; }

  QLabel* Label6 = nullptr;  // "Choose a tour"
  QLabel* Label7 = nullptr;  // "Then click map to start it..."
  QScrollArea* TourBox = nullptr;
  // Holds the keyboard focus while a tile is selected, so that the arrow keys reach the
  // grid; it shows nothing and takes no typing.
  QLineEdit* TabToDummy = nullptr;

 private:
  std::array<TilePanel*, kTourCount> tiles_{};
};

}  // namespace control
