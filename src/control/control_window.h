#pragma once

// The control screen: the program's hub, where the user chooses where and how to explore.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

#include "control/control_layout.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame

namespace control {
class GoToTab;
class MiniMapView;
class SearchTab;
class ShowTab;
class TilePanel;
class TimelineTab;
class TourTab;
}  // namespace control

// Full screen. Its creation lays it out for the screen, loads the mini-map picture, applies the
// stored options and loads the gazetteer.
class THVHomeWin final : public QWidget {
  Q_OBJECT

 public:
  // The options that the program saves when it quits.
  struct Options {
    bool musicOn = true;
    bool userMusic = false;
    bool scrollingTitles = false;
    bool captions = false;
  };
  // Which set the mini-map flashes.
  enum FlashMode { kFlashFoundSet = 0, kFlashShowList = 1 };

  THVHomeWin(frame::AppFrame& frame, frame::ExploreState& state);

  // The creation handler: the one-time set-up, when the program starts.
  void FormCreate();

  Options CurrentOptions() const;
  // Takes the keyboard focus off whichever control holds it.
  void ClearActiveControl();
  void ReleaseMiniMapPicture();

  // Home (the icon button and the Home key): on to the explore screen, at the place where
  // exploring starts when nothing has been explored yet.
  void IconImageClick();
  // A key that the help window passes on.
  void FormKeyDown(QKeyEvent* event);
  // A click on the mini-map, at the point of the mouse-down before it.
  void MiniMapClick();
  // Go, Enter in the place list or a double click on a name.
  void GoButtonClick();

  // What the pages offer each other through the screen.
  void ClearMiniMap();
  void StartFlashing(FlashMode mode);
  void StopFlashing();
  bool Flashing() const { return MMFlashTimer.isActive(); }
  // One tick of the flashing.
  void MMFlashTimerTimer();
  // The found sets the tabs made, which decide whether a mini-map click explores within one.
  control::FoundSetOwners& FoundSetOwners() { return owners_; }
  control::HomeTab FrontTab() const;

  int LeftColumnWidth() const { return layout_.leftColumnWidth; }
  int MiniMapWidth() const { return layout_.miniMapWidth; }
  int LatestDatedYear() const { return latestDatedYear_; }
  int MarkedPlace() const { return markedPlace_; }

  QLabel* ProdTitle = nullptr;
  control::MiniMapView* MiniMap = nullptr;
  QToolButton* CloseBtn = nullptr;
  QTabWidget* HomeTabs = nullptr;
  control::GoToTab* GoToSheet = nullptr;
  control::SearchTab* SearchSheet = nullptr;
  control::TimelineTab* TimeSheet = nullptr;
  control::TourTab* TourSheet = nullptr;
  control::ShowTab* ShowSheet = nullptr;
  // The 34 tour tiles TP0 to TP33, then the four show tiles ShowPanel0 to ShowPanel3.
  std::array<control::TilePanel*, 38> TourPanels{};
  QToolButton* IconImage = nullptr;
  QLabel* LeftBBar = nullptr;
  QLabel* RightBBar = nullptr;
  QMenu* HomeMenu = nullptr;
  QAction* About = nullptr;
  QAction* Help = nullptr;
  QAction* PrinterSetup = nullptr;
  QTimer MMFlashTimer;
  // Show and music options, on the Slideshow page.
  QCheckBox* MusicOn = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Product text"
  QRadioButton* RadioButton2 = nullptr;  // "Scrolling titles"
  QRadioButton* RadioButton3 = nullptr;  // "Captions"
  QMenu* MusicMenu = nullptr;
  QAction* StandardMusic = nullptr;
  QAction* MusicIHaveLoaded = nullptr;

 signals:
  // "Exit": the way out through the exit dialog.
  void exitRequested();
  // The explorer goes to the explore screen; this screen gives way to it.
  void exploreRequested();
  // A mini-map click on the Slideshow tab: the slideshow from the show start place.
  void slideshowRequested();
  // The seconds per image of the Slideshow page changed.
  void showSecondsChanged(int seconds);
  void aboutRequested();
  void helpRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateControls();
  // The Search, Timeline and Tour pages make the found set; the screen marks it on the
  // mini-map and remembers which page made it.
  void ConnectFoundSetPages();
  void CreateMenu();
  void SetUp();
  bool LoadMiniMapPicture();
  void ApplyStoredOptions();
  void DecorateFrame();

  void MarkCheckBoxClick();
  void GoToComboChange(const QString& text);
  void GoToComboEnter();
  void GoToComboExit();
  void HomeTabsChange();
  // Light yellow dots of the mini-map's size for the places given.
  void DrawPlaceDots(const std::vector<int16_t>& places, QColor colour);
  void DrawPlaceMarker(int16_t place);

  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  control::ControlLayout layout_;
  int16_t markedPlace_ = -1;
  FlashMode flashMode_ = kFlashFoundSet;
  bool flashYellow_ = true;
  bool flashWasRunning_ = false;
  control::FoundSetOwners owners_;
  // The page in front, until HomeTabs changes it.
  control::HomeTab frontTab_ = control::HomeTab::kGoTo;
  std::optional<QString> pendingStartName_;
  int latestDatedYear_ = 0;
};
