/*
 * Owns the twelve windows and is the only code that knows them all. CreateWindows makes each
 * window in a fixed order through Create, which stores it in windows_ and sets its public pointer
 * before its FormCreate runs. ConnectWindows and ConnectSlideshow then wire each window's signals
 * to other windows or to this object's routines. The object also serves as the slideshow's
 * ShowStage, answering from the explore, home and map windows, with neutral values while those do
 * not exist. Quitting arrives through the frame's closingDown signal, possibly during creation, so
 * CloseDown and the helpers check each pointer for null.
 */
#include "app/window_set.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "control/control_window.h"
#include "data/gazetteer.h"
#include "explore/explore_window.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "map/city_inset_window.h"
#include "map/map_key.h"
#include "map/map_window.h"
#include "platform/dialogs.h"
#include "screens/about_box.h"
#include "screens/exit_dialog.h"
#include "screens/help_window.h"
#include "screens/intro_window.h"
#include "screens/start_window.h"
#include "screens/upgrade_box.h"
#include "show/slideshow_window.h"

namespace app {
namespace {

// Helpers for windows that may not exist yet: a null window is skipped, so they can run when
// quitting cuts creation short.
void HideAndDisable(QWidget* window) {
  if (window == nullptr) return;
  window->hide();
  window->setEnabled(false);
}

void SetEnabled(QWidget* window, bool on) {
  if (window != nullptr) window->setEnabled(on);
}

void Hide(QWidget* window) {
  if (window != nullptr) window->hide();
}

// Raises, in the order given, those of the windows that are showing.
void RaiseShowing(std::initializer_list<QWidget*> windows) {
  // Each raise puts its window above all the ones before it, so the last showing entry ends up on
  // top. A null entry is skipped.
  for (QWidget* window : windows) {
    if (window != nullptr && window->isVisible()) window->raise();
  }
}

}  // namespace

// hints_ is built from the gazetteer before any window, because the map and inset windows are
// given it in CreateWindows.
WindowSet::WindowSet(frame::AppFrame& frame, frame::ExploreState& state)
    : frame_(frame), state_(state), hints_(frame.Gazetteer()) {
  // Quitting can start while the windows are still being created.
  connect(&frame_, &frame::AppFrame::closingDown, this, &WindowSet::CloseDown);
  // The frame asks through this lambda whether the slideshow is showing. The destructor clears it
  // so the frame never calls into a destroyed set.
  frame_.SetSlideshowVisibleQuery([this] { return SlideshowVisible(); });
}

WindowSet::~WindowSet() {
  // The filter goes first, so no window-state event reaches eventFilter while the windows are
  // being destroyed.
  if (qApp != nullptr) qApp->removeEventFilter(this);
  frame_.SetSlideshowVisibleQuery(nullptr);
  // Windows go in the reverse order of their creation; the pointers are cleared first so
  // that nothing reaches a window that is being destroyed.
  HVStartWin = nullptr;
  HVHomeWin = nullptr;
  HVExplore = nullptr;
  MapWin = nullptr;
  MapKey = nullptr;
  HVLondon = nullptr;
  HVShowWin = nullptr;
  ExitInfoDlg = nullptr;
  HVAnimWin = nullptr;
  HVHelpWin = nullptr;
  HVAboutBox = nullptr;
  UpgradeBox = nullptr;
  while (!windows_.empty()) windows_.pop_back();
}

// Every argument is passed on as an lvalue, so the members handed to windows here must outlive
// them.
template <typename Window, typename... Args>
Window& WindowSet::Create(Window*& slot, Args&... args) {
  auto* window = new Window(args...);
  // From here windows_ owns the window, so the destructor deletes it whether or not its FormCreate
  // finished.
  windows_.emplace_back(window);
  // The window counts as created while its own creation handler runs.
  slot = window;
  return *window;
}

void WindowSet::CreateWindows() {
  // Each FormCreate runs before the next window is made. A window's creation can therefore reach
  // only the windows above it in this list; the pointers after it are still null.
  Create(HVStartWin, frame_).FormCreate();
  Create(HVHomeWin, frame_, state_).FormCreate();
  Create(HVExplore, frame_, state_).FormCreate();
  Create(MapWin, frame_, state_, hints_).FormCreate();
  Create(MapKey, frame_).FormCreate();
  Create(HVLondon, frame_, state_, hints_).FormCreate();
  // The slideshow gets this object as its stage, to ask for the interval, options, pictures and
  // map.
  show::ShowStage& stage = *this;
  Create(HVShowWin, frame_, state_, stage).FormCreate();
  Create(ExitInfoDlg, frame_).FormCreate();
  Create(HVAnimWin, frame_).FormCreate();
  Create(HVHelpWin, frame_).FormCreate();
  Create(HVAboutBox, frame_).FormCreate();
  Create(UpgradeBox, frame_).FormCreate();
  // The wiring waits until all twelve exist, because each connection names two windows or a window
  // and this object.
  ConnectWindows();
}

void WindowSet::ConnectWindows() {
  connect(HVStartWin, &THVStartWin::initOtherWindowsRequested, this, &WindowSet::InitOtherWindows);
  // The home screen, and the help window unless kNoHelpAtStart is set, appear only when not
  // quitting. The animation is hidden either way.
  connect(HVStartWin, &THVStartWin::startSequenceEnded, this, [this] {
    if (!frame_.Quitting()) {
      HVHomeWin->show();
      if (!frame_.StateBits().GetStateBit(frame::OptionBits::kNoHelpAtStart)) HVHelpWin->show();
    }
    HVAnimWin->hide();
  });
  connect(HVStartWin, &THVStartWin::introRequested, this, [this](QRect logo) {
    HVAnimWin->StartIntro(logo);
    // The start window is raised after the animation starts, so it stays above the animation.
    HVStartWin->raise();
  });
  connect(HVAnimWin, &THVAnimWin::clicked, HVStartWin, &THVStartWin::FormClick);
  connect(HVAnimWin, &THVAnimWin::logoToFrontRequested, this, [this] {
    HVStartWin->raise();
    HVStartWin->update();
  });
  connect(HVHomeWin, &THVHomeWin::exitRequested, this, &WindowSet::RequestExit);
  connect(HVHomeWin, &THVHomeWin::exploreRequested, this, [this] {
    HVExplore->show();
    HVHomeWin->hide();
  });
  // The screens behind the exit dialog are hidden when it appears. If it is cancelled, RequestExit
  // shows the return window again.
  connect(ExitInfoDlg, &TExitInfoDlg::shown, this, &WindowSet::HideMainWindows);
  connect(HVHomeWin, &THVHomeWin::showSecondsChanged, HVExplore,
          &THVExplore::SetShowIntervalSeconds);
  // A new image time: the slideshow's next title scroll is timed by the clock again.
  connect(HVHomeWin, &THVHomeWin::showSecondsChanged, HVShowWin, &THVShowWin::ResetMeasuredTicks);

  // The explore screen and the map.
  connect(HVExplore, &THVExplore::showPlaceOnMapRequested, MapWin, &TMapWin::ShowPlaceOnMap);
  connect(HVExplore, &THVExplore::showMapRequested, MapWin, &TMapWin::ShowMap);
  connect(HVExplore, &THVExplore::hideMapRequested, MapWin, &TMapWin::HideMap);
  // All three map windows go together. The map is hidden through HideMap, not through hide().
  connect(HVExplore, &THVExplore::mapWindowsHideRequested, this, [this] {
    MapWin->HideMap();
    MapKey->hide();
    HVLondon->hide();
  });
  connect(HVExplore, &THVExplore::insetHideRequested, HVLondon, &QWidget::hide);
  connect(HVExplore, &THVExplore::insetMarksChanged, this, &WindowSet::RebuildInsetMarks);
  connect(MapWin, &TMapWin::placeChosen, HVExplore, &THVExplore::MapPlaceChosen);
  connect(MapWin, &TMapWin::nextViewRequested, HVExplore, &THVExplore::NextPButtonClick);
  connect(MapKey, &TMapKey::mousePressed, HVExplore, &THVExplore::FormMouseDown);

  // The explore screen and the other screens.
  connect(HVExplore, &THVExplore::controlScreenRequested, this, [this] {
    HVHomeWin->show();
    HVExplore->hide();
  });
  connect(HVExplore, &THVExplore::exitRequested, this, &WindowSet::RequestExit);
  // F1 and the help entries of every screen show or hide the help window; keys other than F1
  // pass through it to the screen underneath.
  connect(HVExplore, &THVExplore::helpRequested, HVHelpWin, &THVHelpWin::Toggle);
  connect(HVHomeWin, &THVHomeWin::helpRequested, HVHelpWin, &THVHelpWin::Toggle);
  connect(MapWin, &TMapWin::helpRequested, HVHelpWin, &THVHelpWin::Toggle);
  // Keys typed while the help window has focus are routed like keys from the floating map windows.
  connect(HVHelpWin, &THVHelpWin::keyPressed, this, &WindowSet::KeyDown);
  connect(HVHelpWin, &THVHelpWin::keyReleased, this, &WindowSet::KeyUp);
  // Every screen's "About..." shows the about box; its web link and the upgrade box's put
  // the program on the task bar first, and the about box's stops a running slideshow too.
  connect(HVExplore, &THVExplore::aboutRequested, this, &WindowSet::ShowAboutBox);
  connect(HVHomeWin, &THVHomeWin::aboutRequested, this, &WindowSet::ShowAboutBox);
  connect(MapWin, &TMapWin::aboutRequested, this, &WindowSet::ShowAboutBox);
  connect(HVAboutBox, &THVAboutBox::minimiseRequested, this, [this] {
    // A running slideshow is stopped through its Stop button. processEvents then handles the
    // events that the stop left pending before the explore screen minimises.
    if (SlideshowVisible()) {
      HVShowWin->StopButton->click();
      QCoreApplication::processEvents();
    }
    HVExplore->EMinimiseClick();
  });
  connect(UpgradeBox, &TUpgradeBox::minimiseRequested, HVExplore, &THVExplore::EMinimiseClick);
  connect(HVExplore, &THVExplore::minimiseRequested, this, &WindowSet::MinimiseApplication);
  connect(HVExplore, &THVExplore::printKeyPressed, this, [this] {
    // The print key prints the map when it is showing, otherwise the explore view.
    if (MapWin->isVisible())
      MapWin->PrintMapClick();
    else
      HVExplore->EPrintClick();
  });
  connect(HVExplore, &THVExplore::floatingWindowsToFrontRequested, this,
          &WindowSet::BringUtilityWindowsToFront);
  connect(HVHelpWin, &THVHelpWin::floatingWindowsToFrontRequested, this,
          &WindowSet::BringUtilityWindowsToFront);
  connect(MapWin, &TMapWin::upgradeRequested, this, &WindowSet::ShowUpgradeBox);

  // The map with its key and inset.
  connect(MapWin, &TMapWin::mapShown, this, [this] {
    // The key stays hidden under a running slideshow. The inset follows the explore state's
    // InsetActive flag.
    if (!SlideshowVisible()) MapKey->show();
    HVLondon->setVisible(state_.InsetActive());
  });
  connect(MapWin, &TMapWin::frontRequested, this, [this] {
    // The raise order is map, key, inset, help, about, so the about box ends up topmost.
    RaiseShowing({MapWin, MapKey, HVLondon, HVHelpWin, HVAboutBox});
  });
  connect(MapWin, &TMapWin::mapHidden, this, [this] {
    HVLondon->hide();
    MapKey->hide();
  });
  connect(MapWin, &TMapWin::cityBoxInView, this, [this](bool whole) {
    // The visibility is set only on a change, so repeated reports of the same state do nothing.
    if (whole != HVLondon->isVisible()) HVLondon->setVisible(whole);
  });
  connect(MapWin, &TMapWin::boxesToFrontRequested, this, [this](bool helpToo) {
    // When helpToo is false the help window's slot is null and it is not raised, leaving the
    // upgrade box on top.
    RaiseShowing({helpToo ? HVHelpWin : nullptr, HVAboutBox, UpgradeBox});
  });
  connect(MapWin, &TMapWin::floatingWindowsToFrontRequested, this,
          &WindowSet::BringUtilityWindowsToFront);
  connect(MapWin, &TMapWin::insetRingToggled, HVLondon, &THVLondon::ToggleInsetRing);
  connect(MapWin, &TMapWin::nowAt, this, [this](const QString& name) {
    // While the slideshow runs, the key's place name is left as it is.
    if (!SlideshowVisible()) MapKey->SetNowAt(name);
  });
  connect(HVLondon, &THVLondon::clicked, MapWin, &TMapWin::MapClick);
  connect(HVLondon, &THVLondon::doubleClicked, MapWin, &TMapWin::MapDblClick);
  connect(HVLondon, &THVLondon::closed, MapWin, &TMapWin::InsetClosed);
  // The key and the inset both pop up the map's own popup menu, at the point they report.
  const auto menu = [this](QPoint at) { MapWin->MapPopupMenu->popup(at); };
  connect(MapKey, &TMapKey::menuRequested, this, menu);
  connect(HVLondon, &THVLondon::menuRequested, this, menu);

  // Keys pressed on the map, its key or the inset go to the screen below.
  connect(MapWin, &TMapWin::keyPressed, this, &WindowSet::KeyDown);
  connect(MapWin, &TMapWin::keyReleased, this, &WindowSet::KeyUp);
  connect(MapKey, &TMapKey::keyPressed, this, &WindowSet::KeyDown);
  connect(MapKey, &TMapKey::keyReleased, this, &WindowSet::KeyUp);
  connect(HVLondon, &THVLondon::keyPressed, this, &WindowSet::KeyDown);
  connect(HVLondon, &THVLondon::keyReleased, this, &WindowSet::KeyUp);

  ConnectSlideshow();
}

void WindowSet::ConnectSlideshow() {
  // A mini-map click on the Slideshow page chose the start place; the show covers the screen
  // before the control screen goes.
  connect(HVHomeWin, &THVHomeWin::slideshowRequested, this, [this] {
    // The show begins at the gazetteer's ShowStart place, which a mini-map click on the Slideshow
    // page set.
    HVShowWin->SetShowPlace(frame_.Gazetteer().ShowStart());
    HVShowWin->show();
    HVHomeWin->hide();
  });
  connect(HVShowWin, &THVShowWin::showPlaceOnMapRequested, MapWin, &TMapWin::ShowPlaceOnMap);
  connect(HVShowWin, &THVShowWin::showMapRequested, MapWin, &TMapWin::ShowMap);
  connect(HVShowWin, &THVShowWin::hideMapRequested, MapWin, &TMapWin::HideMap);
  connect(HVShowWin, &THVShowWin::mapFlashingStopRequested, MapWin, &TMapWin::StopFlashing);
  connect(HVShowWin, &THVShowWin::mapInputEnabled, this, [this](bool on) {
    // The map and the inset take input or refuse it together.
    MapWin->setEnabled(on);
    HVLondon->setEnabled(on);
  });
  connect(HVShowWin, &THVShowWin::insetToCornerRequested, this, [this] {
    // The inset moves to the top-left corner, and the marks are rebuilt for it and for the map's
    // miniature.
    HVLondon->move(0, 0);
    RebuildInsetMarks();
  });
  connect(HVShowWin, &THVShowWin::exploreHereRequested, this, [this](int place) {
    // Explore-within-set is cleared and the arrival mode set to 0 before the explore screen
    // arrives. The place index is narrowed to int16_t for the state and the screen.
    state_.SetExploreWithinSet(false);
    state_.SetArrivalMode(0);
    state_.SetCurrentPlace(static_cast<int16_t>(place));
    HVExplore->ArriveAtPlace(static_cast<int16_t>(place));
    HVExplore->show();
    HVShowWin->hide();
    HVExplore->show();
  });
  connect(HVShowWin, &THVShowWin::controlScreenRequested, this, [this] {
    HVHomeWin->show();
    HVShowWin->hide();
  });
  connect(HVShowWin, &THVShowWin::exitRequested, this, &WindowSet::RequestExit);
  connect(HVShowWin, &THVShowWin::musicSwitched, this,
          [this](bool on) { HVHomeWin->MusicOn->setChecked(on); });
  connect(HVShowWin, &THVShowWin::helpRequested, HVHelpWin, &THVHelpWin::Toggle);
  connect(HVShowWin, &THVShowWin::menuRequested, this,
          [this](QPoint at) { HVHomeWin->HomeMenu->popup(at); });
  // The show is over: the map and the inset take input again and show what the explorer left.
  connect(HVShowWin, &THVShowWin::showEnded, this, [this] {
    MapWin->setEnabled(true);
    HVLondon->setEnabled(true);
    MapWin->Invalidate();
    // The map key comes back only when the explore screen is showing; otherwise the whole map is
    // hidden.
    if (HVExplore->isVisible())
      MapKey->show();
    else
      MapWin->HideMap();
    // A current place of -1 means there is none, so no place is marked.
    if (state_.CurrentPlace() != -1) MapWin->ShowPlaceOnMap(state_.CurrentPlace());
  });
}

int WindowSet::ShowInterval() const {
  // While a window is missing, the stage's answers are neutral: interval 0, default options, no
  // picture cache, scroll (0, 0), map not visible, nothing drawn.
  return HVExplore != nullptr ? HVExplore->ShowInterval() : 0;
}

show::ShowStage::Options WindowSet::ShowOptions() const {
  if (HVHomeWin == nullptr) return {};
  const THVHomeWin::Options options = HVHomeWin->CurrentOptions();
  // The home screen's options are copied field by field in the order captions, scrolling titles,
  // music on, user music.
  return {options.captions, options.scrollingTitles, options.musicOn, options.userMusic};
}

pictures::PictureCache* WindowSet::Pictures() {
  return HVExplore != nullptr ? HVExplore->Pictures() : nullptr;
}

QPoint WindowSet::MapScroll() const {
  return MapWin != nullptr ? MapWin->ScrollPosition() : QPoint();
}

bool WindowSet::MapVisible() const {
  return MapWin != nullptr && MapWin->isVisible();
}

void WindowSet::DrawOverMap(const std::function<void(QPainter&)>& draw) {
  if (MapWin != nullptr) MapWin->DrawOverView(draw);
}

void WindowSet::InitOtherWindows() {
  // Runs only until the first call completes. It stops as soon as any step sets the frame
  // quitting, leaving first-time init pending. The inset's set-up takes the picture the map
  // painted, so the map is set up before it.
  if (!frame_.FirstTimeInit() || frame_.Quitting()) return;
  HVExplore->SetUpExplore();
  if (frame_.Quitting()) return;
  MapWin->SetUpMapWindow();
  if (frame_.Quitting()) return;
  MapKey->SetUpMapKey();
  if (frame_.Quitting()) return;
  // The map painted the inset's picture with its own miniature of the city.
  HVLondon->SetUpCityInset(MapWin->TakeCityInsetPicture());
  if (frame_.Quitting()) return;
  HVShowWin->SetUpShowWindow();
  if (frame_.Quitting()) return;
  ExitInfoDlg->SetUpExitDialog();
  if (frame_.Quitting()) return;
  // The filter is installed once; the flag also arms eventFilter, and it is set even when no
  // application object exists.
  if (!restoreHandlerInstalled_ && qApp != nullptr) qApp->installEventFilter(this);
  restoreHandlerInstalled_ = true;
  frame_.SetFirstTimeInitDone();
}

// Only the six main windows change. The exit dialog, the about and upgrade boxes, the inset, and
// the start and animation windows keep their state.
void WindowSet::EnableMainWindows(bool on) {
  SetEnabled(HVHelpWin, on);
  SetEnabled(HVShowWin, on);
  SetEnabled(MapKey, on);
  SetEnabled(MapWin, on);
  SetEnabled(HVExplore, on);
  SetEnabled(HVHomeWin, on);
}

void WindowSet::HideMainWindows() {
  Hide(HVHelpWin);
  Hide(HVAnimWin);
  Hide(HVStartWin);
  Hide(HVShowWin);
  Hide(MapKey);
  if (MapWin != nullptr) MapWin->HideMap();
  Hide(HVExplore);
  Hide(HVHomeWin);
}

// A request made while quitting, or before the exit dialog exists, opens no dialog.
void WindowSet::RequestExit() {
  if (ExitInfoDlg == nullptr || frame_.Quitting()) return;
  EnableMainWindows(false);
  if (HVHomeWin != nullptr) HVHomeWin->ClearActiveControl();
  // A caller that chose no return window gets the control screen, so cancelling shows HVHomeWin.
  if (frame_.ReturnWindow() == frame::AppFrame::kReturnNone)
    frame_.SetReturnWindow(frame::AppFrame::kReturnControl);

  const int result = frame_.Dialogs().ExecModal(*ExitInfoDlg);
  // Any result other than Rejected quits, including custom dialog codes.
  if (result != QDialog::Rejected) {
    frame_.QuitProgram();
    return;
  }
  EnableMainWindows(true);
  const int back = frame_.ReturnWindow();
  // kReturnExplore gives the explore screen and kReturnShow the slideshow; any other value gives
  // the home screen.
  QWidget* window = back == frame::AppFrame::kReturnExplore ? static_cast<QWidget*>(HVExplore)
                    : back == frame::AppFrame::kReturnShow  ? static_cast<QWidget*>(HVShowWin)
                                                            : static_cast<QWidget*>(HVHomeWin);
  if (window != nullptr) window->show();
  // The reset lets the next request start from kReturnNone.
  frame_.SetReturnWindow(frame::AppFrame::kReturnNone);
}

void WindowSet::RebuildInsetMarks() {
  if (HVLondon != nullptr) HVLondon->RebuildInsetMarks();
  if (MapWin != nullptr) MapWin->RebuildMiniatureMarks();
}

// The options are read first, while the home screen still holds them. If the home screen was never
// created, no bit is written.
void WindowSet::CloseDown() {
  if (HVHomeWin != nullptr) {
    const THVHomeWin::Options options = HVHomeWin->CurrentOptions();
    frame::OptionBits& bits = frame_.StateBits();
    // Music is stored as an off bit: music on clears kMusicOff.
    bits.SetStateBit(frame::OptionBits::kMusicOff, !options.musicOn, true);
    bits.SetStateBit(frame::OptionBits::kScrollingTitles, options.scrollingTitles, true);
    bits.SetStateBit(frame::OptionBits::kCaptions, options.captions, true);
    bits.SetStateBit(frame::OptionBits::kUserMusic, options.userMusic, true);
  }

  HideAndDisable(HVHelpWin);
  HideAndDisable(HVAnimWin);
  HideAndDisable(HVShowWin);
  HideAndDisable(MapKey);
  if (MapWin != nullptr) {
    MapWin->HideMap();
    MapWin->setEnabled(false);
  }
  HideAndDisable(HVExplore);
  HideAndDisable(HVHomeWin);
  // The start window is disabled but not hidden.
  SetEnabled(HVStartWin, false);

  // Resources are freed only after every window is hidden and disabled.
  if (MapWin != nullptr) MapWin->FreeMapTiles();
  if (HVExplore != nullptr) HVExplore->TearDownExplore();
  // The frame's global data is released only when the home screen exists.
  if (HVHomeWin != nullptr) {
    frame_.ReleaseGlobalData();
    HVHomeWin->ReleaseMiniMapPicture();
  }
}

void WindowSet::MinimiseApplication() {
  // A box whose web link minimised the program goes too, or it would float over the browser.
  for (QWidget* window : {static_cast<QWidget*>(HVExplore), static_cast<QWidget*>(HVHomeWin),
                          static_cast<QWidget*>(HVShowWin), static_cast<QWidget*>(HVAboutBox),
                          static_cast<QWidget*>(UpgradeBox)}) {
    if (window != nullptr && window->isVisible()) window->showMinimized();
  }
}

bool WindowSet::SlideshowVisible() const {
  return HVShowWin != nullptr && HVShowWin->isVisible();
}

void WindowSet::KeyDown(QKeyEvent* event) {
  // The slideshow takes keys first. Next comes the home screen when it is shown without the
  // explore screen; otherwise the explore screen. These handlers are connected only after every
  // window exists.
  if (SlideshowVisible())
    HVShowWin->FormKeyDown(event);
  else if (HVHomeWin->isVisible() && !HVExplore->isVisible())
    HVHomeWin->FormKeyDown(event);
  else
    HVExplore->FormKeyDown(event);
}

void WindowSet::KeyUp(QKeyEvent* event) {
  // Only the explore screen gets key releases, and none are passed on while the slideshow is
  // showing.
  if (!SlideshowVisible()) HVExplore->FormKeyUp(event);
}

void WindowSet::ShowAboutBox() {
  // The result of the modal run is not used.
  frame_.Dialogs().ExecModal(*HVAboutBox);
}

void WindowSet::ShowUpgradeBox() {
  frame_.Dialogs().ExecModal(*UpgradeBox);
}

void WindowSet::BringUtilityWindowsToFront() {
  // The exit dialog is raised first and the upgrade box last, so the showing upgrade box ends up
  // on top.
  RaiseShowing({ExitInfoDlg, MapWin, MapKey, HVLondon, HVHelpWin, HVAboutBox, UpgradeBox});
}

bool WindowSet::eventFilter(QObject* watched, QEvent* event) {
  // Once installed, the filter sees events for every object but acts only when a top-level widget
  // leaves the minimised state, for example a screen restored from the task bar.
  if (event->type() == QEvent::WindowStateChange && restoreHandlerInstalled_ &&
      watched->isWidgetType()) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && (change->oldState() & Qt::WindowMinimized) &&
        !(widget->windowState() & Qt::WindowMinimized)) {
      // A modal box minimised with the program comes back with it, or the screens would wait
      // for a box nobody can see.
      for (QWidget* box : {static_cast<QWidget*>(HVAboutBox), static_cast<QWidget*>(UpgradeBox)}) {
        // The widget being restored is skipped, since it is already coming back.
        if (box != nullptr && box != widget && box->isVisible() &&
            (box->windowState() & Qt::WindowMinimized))
          box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
      }
      BringUtilityWindowsToFront();
    }
  }
  // The base returns false, so the event always goes on to its target.
  return QObject::eventFilter(watched, event);
}

}  // namespace app
