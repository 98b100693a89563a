#pragma once

// The control screen's Tour page: 34 topic tours as a grid of picture tiles.

#include <QSize>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace data {
class Gazetteer;
}
namespace platform {
class Dialogs;
}

namespace control {

class TilePanel;

// The tile a key chooses on the grid of 34 tiles in five columns, from the selected tile (-1
// for none): Enter the selected one again, an arrow its neighbour that way (tile 0 when none is
// selected); -1 for a key that does nothing there, at the grid's edges and for other keys.
int TourTileForKey(int selected, int key);

// The page TourSheet. Tile n lies in column n mod 5 and row n / 5 of the scroll box TourBox.
// Choosing a tile makes the gazetteer's found set the places with views of its topic.
class TourTab final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTourCount = 34;

  TourTab(QWidget* parent, data::Gazetteer& gazetteer, platform::Dialogs& dialogs);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  // The tiles' pictures, drawn for the screen's pixel ratio.
  void DrawPictures(qreal devicePixelRatio);

  // TP0 to TP33 in number order.
  const std::array<TilePanel*, kTourCount>& TourPanels() const { return tiles_; }
  // The chosen tile, -1 until one is chosen.
  int SelectedTile() const { return selected_; }

  // Tour n: its tile highlighted and in view, its found set made (in coast order for the
  // coast) and flashing. A disabled tile does nothing.
  void ChooseTour(int n);
  // The page coming to the front chooses its tour again; leaving it stops the flashing.
  void TourSheetShow();
  void TourSheetHide();

  QLabel* Label6 = nullptr;  // "Choose a tour"
  QLabel* Label7 = nullptr;  // "Then click map to start it..."
  QScrollArea* TourBox = nullptr;
  // Holds the keyboard focus while a tile is selected, so that the arrow keys reach the
  // grid; it shows nothing and takes no typing.
  QLineEdit* TabToDummy = nullptr;

 signals:
  // The mini-map drops its marks and stops flashing.
  void miniMapClearRequested();
  // The mini-map flashes the found set.
  void foundSetFlashRequested();
  // A tour made the found set; the gazetteer's generation count right after it.
  void tourChosen(int generation);

 protected:
  // The keys on TabToDummy, and the focus arriving there by the Tab key.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  data::Gazetteer& gazetteer_;
  platform::Dialogs& dialogs_;
  std::array<TilePanel*, kTourCount> tiles_{};
  int selected_ = -1;
};

}  // namespace control
