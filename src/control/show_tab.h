#pragma once

// The control screen's Slideshow page: four shows to choose from, and how a show runs (the
// caption style, the seconds per image and the music).

#include <QSize>
#include <QString>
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

namespace data {
class Gazetteer;
}
namespace platform {
class Dialogs;
}

namespace control {

class TilePanel;

// The show a key chooses on the grid of four tiles (0 1 / 2 3) from the chosen one (-1 for
// none): an arrow its neighbour that way, show 0 when none is chosen; -1 for a key that does
// nothing there, at the grid's edges and for other keys. Whether the show can be chosen at
// all is for ChooseShow to decide.
int ShowTileForKey(int chosen, int key);

// The page ShowSheet. The show tiles lie two by two in ShowPanel: 0 1 / 2 3. Choosing a show
// builds the gazetteer's show list, which the mini-map flashes until a click there starts the
// slideshow. The options hold their state from start-up on, whether or not the page was ever
// shown; the program saves four of them when it quits.
class ShowTab final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowCount = 4;
  // The seconds per image: from 2 to 20, 6 at first.
  static constexpr int kMinSeconds = 2;
  static constexpr int kMaxSeconds = 20;
  static constexpr int kFirstSeconds = 6;

  // The user's own slideshow music is kept at `userMusicPath`.
  ShowTab(QWidget* parent, data::Gazetteer& gazetteer, platform::Dialogs& dialogs,
          QString userMusicPath);

  // Places the controls on a page of `sheet` pixels, for a screen of the given size.
  void LayOut(QSize sheet, int screenWidth, int screenHeight);
  // The tiles' pictures and the music button's glyph, drawn for the screen's pixel ratio.
  void DrawPictures(qreal devicePixelRatio);

  // ShowPanel0 to ShowPanel3 in show order.
  const std::array<TilePanel*, kShowCount>& ShowPanels() const { return tiles_; }
  // The chosen show, -1 until one is chosen; it stays chosen while the program runs.
  int ChosenShow() const { return chosen_; }

  // Show n: its tile highlighted, its show list built and flashing. The last found set
  // cannot be chosen while there is none; while the coast tour made it, it is shown as the
  // round-coast trip. Choosing the chosen show again builds its list again.
  void ChooseShow(int n);
  // The page coming to the front brings its show list up to date and flashes it; leaving it
  // clears the mini-map.
  void ShowSheetShow();
  void ShowSheetHide();
  // The Tab key bringing the focus into the grid of shows.
  void TabToDummy2Enter();

  // The music menu as it opens: the user's music can be chosen only while its file is there.
  void MusicPopupMenuPopup();
  // Asks for a MIDI file and keeps a copy of it as the user's slideshow music.
  void LoadNewMusicFileClick();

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

 signals:
  // The mini-map drops its marks and stops flashing.
  void miniMapClearRequested();
  // The mini-map flashes the show list.
  void showListFlashRequested();
  // The seconds per image changed.
  void secondsChanged(int seconds);

 protected:
  // The keys on TabToDummy2, and the focus arriving there by the Tab key.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Tile 3 can be chosen exactly while a found set exists; it looks it.
  void UpdateLastSetTile();
  // The folder the music dialog opens in: where the last file came from, at first the user's
  // music folder.
  QString MusicDialogFolder() const;
  void ShowMusicError(const QString& text);

  data::Gazetteer& gazetteer_;
  platform::Dialogs& dialogs_;
  QString userMusicPath_;
  std::array<TilePanel*, kShowCount> tiles_{};
  int chosen_ = -1;
  QString lastMusicFolder_;
};

}  // namespace control
