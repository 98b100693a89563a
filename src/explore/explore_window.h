#pragma once

// The explore screen: the photographs of the current place with their captions, and travel.

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "explore/back_history.h"
#include "explore/explore_layout.h"
#include "explore/tab_strip.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QToolButton;

namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame
namespace pictures {
class PictureCache;
}
namespace platform {
struct PageArea;
}

namespace explore {
class CaptionBox;
class PhotoView;
}  // namespace explore

// Full screen. Where the explorer is lives in the explore state, which the map, the city
// inset and the other screens share; this screen acts on it. Between views the detailed map
// lies over the picture area: the screen asks for it, and for the other screens, through its
// signals.
class THVExplore final : public QWidget {
  Q_OBJECT

 public:
  // Arrival modes: what the screen does, or did, at the current place.
  enum ArrivalModes {
    kFreshArrival = 0,     // chosen on the control screen; acts like kArrived
    kArrived = 1,          // the map is up and the first view only fetched ahead
    kShowFirstView = 2,    // the first (or next) view comes up after the show interval
    kStartShow = 3,        // the local slideshow starts from the map after the show interval
    kHeldWithShow = 4,     // a view gave way to the map while the local slideshow ran
    kHeldWithoutShow = 5,  // the same with the local slideshow stopped
  };

  THVExplore(frame::AppFrame& frame, frame::ExploreState& state);
  ~THVExplore() override;

  void FormCreate();
  // One-time set-up behind the start screen: layout, tab buttons, history, photo cache.
  void SetUpExplore();
  // Frees what the set-up made; run at program end.
  void TearDownExplore();
  bool IsSetUp() const { return setUp_; }

  // --- Travel.
  // The first half of every place change; with remember, the old place goes into the
  // history.
  void LeavePlace(bool remember, int16_t next);
  // The second half: the place's views listed, the map scrolled to it with its dot flashing,
  // the step buttons set and the first view fetched ahead.
  void ArriveAtPlace(int16_t place);
  // A place chosen on the map or the city inset: leave, move, arrive.
  void MapPlaceChosen(int16_t place);
  // Displays tab k of the current place: photo, caption, highlighted tab, next photo fetched.
  void ShowView(int tab);
  void GoToMap();
  // Shift or Ctrl held over a view: the map until it is released.
  void HoldMap();
  void ResumeFromMap();
  void ToggleLocalShow();
  void LocalShowTick();
  void StartShowFromMap(int interval);

  // --- Handlers.
  void NorthButtonClick();
  void SouthButtonClick();
  void WestButtonClick();
  void EastButtonClick();
  void ClockButtonClick();
  void AClockButtonClick();
  void BackButtonClick();
  void TabBtnClick(int tab);
  // "Next view (Enter key)", also a click on either photo or a double click on the map.
  void NextPButtonClick();
  void SShowButtonClick();
  void WithinSetClick();
  void IconImageClick();
  void CloseBtnClick();
  // A mouse button went down on the map key.
  void FormMouseDown();
  // Keys, also those that the map and its boxes pass on.
  void FormKeyDown(QKeyEvent* event);
  void FormKeyUp(QKeyEvent* event);
  // The context menu's hidden "Minimise": the timers and the local slideshow stop first.
  void EMinimiseClick();
  // The context menu's printing and copying: the view on display, picture and caption.
  void EPrintClick();
  void EPrinterSetupClick();
  void ECopyImageClick();
  void ECopyCaptionClick();

  // Period of the local slideshow and base of the arrival delays, in ms.
  int ShowInterval() const { return showInterval_; }
  // From the show-timing option in seconds; a value that is not positive means half a second.
  void SetShowIntervalSeconds(int seconds) { showInterval_ = seconds > 0 ? seconds * 1000 : 500; }

  // --- What the screen shows, for the printing of a view and for tests.
  const explore::ExploreLayout& Layout() const { return layout_; }
  const explore::TabStrip& Tabs() const { return *tabs_; }
  int TabCount() const { return tabs_ ? tabs_->Count() : 0; }
  int CaptionView() const { return captionView_; }
  int HistoryCount() const { return history_.Count(); }
  bool LocalShowRunning() const { return ShowTimer.isActive(); }
  int ShowStartTab() const { return showStartTab_; }
  int ShowRounds() const { return showRounds_; }
  bool StartGlyphShown() const { return startGlyphShown_; }
  pictures::PictureCache* Pictures() const { return pictures_.get(); }
  // The view tab k stands for, or -1.
  int ViewOfTab(int tab) const;
  QPushButton* TabButton(int tab) const { return tabButtons_[static_cast<size_t>(tab - 1)]; }

  // Controls, by the screen's names.
  explore::PhotoView* LanPicture = nullptr;
  explore::PhotoView* PortPicture = nullptr;
  explore::CaptionBox* LanCap = nullptr;
  explore::CaptionBox* PortCap = nullptr;
  QLabel* TitlePanel = nullptr;
  QPushButton* CloseBtn = nullptr;
  QPushButton* NextPButton = nullptr;
  QPushButton* SShowButton = nullptr;
  QToolButton* IconImage = nullptr;
  QToolButton* MapButton = nullptr;
  QWidget* PicTabPanel = nullptr;
  QToolButton* EyeUpButton = nullptr;
  QToolButton* EyeDownButton = nullptr;
  QPushButton* Stripe = nullptr;
  QWidget* StepPanel = nullptr;
  QPushButton* BackButton = nullptr;
  QPushButton* NorthButton = nullptr;
  QPushButton* SouthButton = nullptr;
  QPushButton* EastButton = nullptr;
  QPushButton* WestButton = nullptr;
  QPushButton* ClockButton = nullptr;
  QPushButton* AClockButton = nullptr;
  QCheckBox* WithinSet = nullptr;
  QToolButton* GlyphDummyS = nullptr;
  QToolButton* GlyphDummyN = nullptr;
  QMenu* EPopupMenu = nullptr;
  QAction* EMinimise = nullptr;
  QAction* About = nullptr;
  QAction* EHelp = nullptr;
  QAction* ECopyImage = nullptr;
  QAction* ECopyCaption = nullptr;
  QAction* EPrint = nullptr;
  QAction* EPrinterSetup = nullptr;

  QTimer UpTimer, DownTimer, ShowTimer, ToViewTimer, ToShowTimer, ToCacheTimer, FocusTimer;

 signals:
  // The map: scroll to the place and flash it; come up over the picture area; go.
  void showPlaceOnMapRequested(int place);
  void showMapRequested();
  void hideMapRequested();
  // The map, its key and the city inset leave with the screen.
  void mapWindowsHideRequested();
  // The city inset: closed on leaving the city; its marks afresh after a change of the
  // found-set switch (the map's miniature of it too).
  void insetHideRequested();
  void insetMarksChanged();
  // The other screens and boxes.
  void controlScreenRequested();
  void exitRequested();
  void aboutRequested();
  void helpRequested();
  void minimiseRequested();
  // Alt+P: the photo is printed, or the map when it is up.
  void printKeyPressed();
  // After printing: every floating window comes to the front again, in their order.
  void floatingWindowsToFrontRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void CreateMenu();
  void PlaceControls();
  void CreateTabButtons();
  void FormShow();
  void FormHide();

  // Steps: the search's place, or the button disabled when there is none.
  void Step(QPushButton* button, int16_t target);
  void MoveTo(int16_t place, bool remember);
  void PushHistory(int16_t place);
  int16_t PopHistory();
  void ClearHistory();
  void RecordResume();
  void SetStepButtons(int16_t place);
  void ShowCaption(int view, bool portrait);
  // Prints the caption of the view on display under or beside its picture in `area`, the
  // page's place of the captured `capture` (width and height of the capture).
  void PrintCaption(QPainter& page, const platform::PageArea& area, QSize capture, bool portrait);
  void CaptionSelectionChange(explore::CaptionBox& box, bool landscape);
  bool Decoding() const;
  void DropFocus();
  void SwapShowGlyph();
  void SetShowIsCancel(bool on) { showIsCancel_ = on; }

  // Tab strip.
  void HighlightTab(int tab);
  void UnhighlightTab(int tab);
  void ScrollTabsUp();
  void ScrollTabsDown();
  void ScrollTabsTo(int tab);
  // Puts the tab buttons where the strip says.
  void ApplyTabStrip();
  void ResetTabStrip();

  // Arrival timers.
  void StopArrivalTimers();
  void ArmViewTimer(int ms);
  void ArmShowTimer(int ms);
  void ArmPrefetch(int view, int ms);
  void ToViewTimerTimer();
  void ToShowTimerTimer();
  void ToCacheTimerTimer();
  void ShowTimerTimer();
  void FocusTimerTimer();
  void UpTimerTimer();
  void DownTimerTimer();

  // Presses a button from the keyboard as a click would, if it is enabled.
  static void Press(QAbstractButton* button);

  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  bool setUp_ = false;
  explore::ExploreLayout layout_;
  std::unique_ptr<explore::TabStrip> tabs_;
  std::array<QPushButton*, explore::TabStrip::kTabButtons> tabButtons_{};
  std::unique_ptr<pictures::PictureCache> pictures_;
  explore::BackHistory history_;

  int showInterval_ = 6000;
  int captionView_ = -1;
  int showStartTab_ = 1;
  int showRounds_ = 0;
  bool startGlyphShown_ = true;
  bool showIsCancel_ = false;
  int prefetchView_ = -1;
  // With the found-set switch on: the view of each tab, in view order.
  std::array<int16_t, explore::TabStrip::kTabButtons> foundTabViews_{};

  // What was on display when a view gave way to the map, Home or Exit.
  int resumeTab_ = 0;
  int16_t resumePlace_ = -1;
  bool resumeWithinSet_ = false;
  int resumeGeneration_ = -1;
};
