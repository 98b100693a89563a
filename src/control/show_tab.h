#pragma once

// The control screen's Slideshow page: four shows to choose from, and how a show runs (the
// caption style, the seconds per image and the music).

#include <QSize>
#include <QWidget>
#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace control {

class TilePanel;

// The page ShowSheet. The show tiles lie two by two in ShowPanel: 0 1 / 2 3. The options
// hold their state from start-up on, whether or not the page was ever shown; the program
// saves four of them when it quits.
class ShowTab final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowCount = 4;
  // The seconds per image: from 2 to 20, 6 at first.
  static constexpr int kMinSeconds = 2;
  static constexpr int kMaxSeconds = 20;
  static constexpr int kFirstSeconds = 6;

  explicit ShowTab(QWidget* parent);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);

  // ShowPanel0 to ShowPanel3 in show order.
  const std::array<TilePanel*, kShowCount>& ShowPanels() const { return tiles_; }

  QLabel* Label8 = nullptr;  // "Choose a show"
  QLabel* Label9 = nullptr;  // "Then click place to start on map..."
  QFrame* ShowPanel = nullptr;
  // Holds the keyboard focus while a show is chosen, so that the arrow keys reach the tiles;
  // it shows nothing and takes no typing.
  QLineEdit* TabToDummy2 = nullptr;

  QGroupBox* OptionBox = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Product text"
  QRadioButton* RadioButton2 = nullptr;  // "Scrolling titles"
  QRadioButton* RadioButton3 = nullptr;  // "Captions"
  QSpinBox* CSpinEdit1 = nullptr;        // seconds per image, changed by its arrows only
  QLabel* StaticText46 = nullptr;        // "Seconds per image"
  QCheckBox* MusicOn = nullptr;
  QToolButton* SpeedButton1 = nullptr;  // opens the music menu under itself
  QMenu* MusicPopupMenu = nullptr;
  QAction* StandardMusic = nullptr;
  QAction* MusicIHaveLoaded = nullptr;
  QAction* LoadNewMusicFile = nullptr;

 private:
  std::array<TilePanel*, kShowCount> tiles_{};
};

}  // namespace control
