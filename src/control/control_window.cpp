/*
 * The control screen's widget, which builds its controls, tab pages and menu in the constructor
 * and, through FormCreate on the first run, SetUp sizes everything for the screen, loads the
 * mini-map picture, applies the stored options and loads the gazetteer. The icon button, the Home
 * key, mini-map clicks and Go all set the current place in the shared ExploreState and then emit
 * exploreRequested. Slideshow clicks emit slideshowRequested instead. The pages' signals feed
 * owners_ and the flash timer, whose ticks redraw the found set or show list in alternating
 * colours. Every child widget is filtered so Home works wherever the focus is.
 */
#include "control/control_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "art/bottom_bars.h"
#include "art/button_glyphs.h"
#include "control/goto_tab.h"
#include "control/mini_map.h"
#include "control/place_name_box.h"
#include "control/search_tab.h"
#include "control/show_tab.h"
#include "control/tile_panel.h"
#include "control/timeline_tab.h"
#include "control/tour_tab.h"
#include "data/gazetteer.h"
#include "frame/app_frame.h"
#include "frame/app_name.h"
#include "frame/explore_state.h"
#include "frame/window_style.h"
#include "map/tile_check.h"
#include "pictures/scramble_keys.h"
#include "pictures/scrambled_bitmap.h"
#include "platform/dialogs.h"

namespace {

// Home, also on the keypad, without other modifiers.
bool IsHomeKey(const QKeyEvent& event) {
  // The keypad flag is masked off, so keypad Home counts, while any other modifier such as
  // Ctrl+Home makes this false.
  return event.key() == Qt::Key_Home && (event.modifiers() & ~Qt::KeypadModifier) == 0;
}

// Where exploring starts when the user goes to the explore screen before choosing a place.
constexpr int kHomePointX = 1476;
constexpr int kHomePointY = 2510;
// The mini-map's flashing: light yellow, then green, each for this long.
constexpr int kFlashMs = 700;
// The square bound handed to ReadScrambledBitmap when the mini-map picture is read.
constexpr QSize kLargestMiniMap(pictures::kLargestMiniMapSide, pictures::kLargestMiniMapSide);

}  // namespace

// Builds the widgets and menu but places nothing: geometry waits for SetUp, which needs the screen
// facts the frame provides.
THVHomeWin::THVHomeWin(frame::AppFrame& frame, frame::ExploreState& state)
    : frame_(frame), state_(state) {
  setObjectName(QStringLiteral("HVHomeWin"));
  setWindowTitle(frame::kNationalTitle + QStringLiteral(" Home/Control Screen"));
  CreateControls();
  CreateMenu();
  // StartFlashing passes kFlashMs again when it starts the timer, and each tick sets it once more.
  MMFlashTimer.setInterval(kFlashMs);
  connect(&MMFlashTimer, &QTimer::timeout, this, &THVHomeWin::MMFlashTimerTimer);
}

void THVHomeWin::FormCreate() {
  // SetUp runs only when the frame reports first-time initialisation and is not already quitting.
  if (frame_.FirstTimeInit() && !frame_.Quitting()) SetUp();
}

// Order matters here: the Slideshow and Tour pages must exist before their controls are copied
// below, and the event-filter loop reaches only widgets created before it.
void THVHomeWin::CreateControls() {
  ProdTitle = new QLabel(frame::kProductTitle, this);
  ProdTitle->setObjectName(QStringLiteral("ProdTitle"));
  ProdTitle->setAlignment(Qt::AlignCenter);

  MiniMap = new control::MiniMapView(this);
  MiniMap->setObjectName(QStringLiteral("MiniMap"));
  MiniMap->setToolTip(QStringLiteral("Click to Explore..."));
  connect(MiniMap, &control::MiniMapView::clicked, this, &THVHomeWin::MiniMapClick);

  CloseBtn = new QToolButton(this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setText(QStringLiteral("Exit"));
  CloseBtn->setToolTip(QStringLiteral("Exit application"));
  CloseBtn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  CloseBtn->setFocusPolicy(Qt::NoFocus);
  connect(CloseBtn, &QToolButton::clicked, this, &THVHomeWin::exitRequested);

  HomeTabs = new QTabWidget(this);
  HomeTabs->setObjectName(QStringLiteral("HomeTabs"));
  // Each page gets the shared gazetteer; the Search, Tour and Slideshow pages also get the frame's
  // dialogs.
  GoToSheet = new control::GoToTab(HomeTabs);
  data::Gazetteer& g = frame_.Gazetteer();
  SearchSheet = new control::SearchTab(HomeTabs, g, frame_.Dialogs());
  TimeSheet = new control::TimelineTab(HomeTabs, g);
  TourSheet = new control::TourTab(HomeTabs, g, frame_.Dialogs());
  ShowSheet = new control::ShowTab(HomeTabs, g, frame_.Dialogs(), frame_.UserMusicPath());
  // The tabs are added in the order of control::HomeTab, which FrontTab relies on when it casts
  // the current index to that enum.
  HomeTabs->addTab(GoToSheet, QStringLiteral("Go To"));
  HomeTabs->addTab(SearchSheet, QStringLiteral("Search"));
  HomeTabs->addTab(TimeSheet, QStringLiteral("Timeline"));
  HomeTabs->addTab(TourSheet, QStringLiteral("Tour"));
  HomeTabs->addTab(ShowSheet, QStringLiteral("Slideshow"));
  connect(HomeTabs, &QTabWidget::currentChanged, this, &THVHomeWin::HomeTabsChange);

  control::PlaceNameBox* names = GoToSheet->GoToCombo;
  connect(GoToSheet->MarkCheckBox, &QCheckBox::clicked, this, &THVHomeWin::MarkCheckBoxClick);
  connect(GoToSheet->GoButton, &QPushButton::clicked, this, &THVHomeWin::GoButtonClick);
  connect(names, &control::PlaceNameBox::textChanged, this, &THVHomeWin::GoToComboChange);
  connect(names, &control::PlaceNameBox::entered, this, &THVHomeWin::GoToComboEnter);
  connect(names, &control::PlaceNameBox::left, this, &THVHomeWin::GoToComboExit);
  connect(names, &control::PlaceNameBox::goRequested, this, &THVHomeWin::GoButtonClick);
  // A press on an empty part of the Go To page takes the focus off the place list.
  connect(GoToSheet, &control::GoToTab::emptyPartPressed, this, &THVHomeWin::ClearActiveControl);
  ConnectFoundSetPages();

  IconImage = new QToolButton(this);
  IconImage->setObjectName(QStringLiteral("IconImage"));
  IconImage->setToolTip(QStringLiteral("Go to explore screen (Home key)"));
  IconImage->setFocusPolicy(Qt::NoFocus);
  IconImage->setAutoRaise(true);
  connect(IconImage, &QToolButton::clicked, this, &THVHomeWin::IconImageClick);

  LeftBBar = new QLabel(this);
  LeftBBar->setObjectName(QStringLiteral("LeftBBar"));
  RightBBar = new QLabel(this);
  RightBBar->setObjectName(QStringLiteral("RightBBar"));

  // The show options live on the Slideshow page; they hold their state from start-up on.
  MusicOn = ShowSheet->MusicOn;
  RadioButton1 = ShowSheet->RadioButton1;
  RadioButton2 = ShowSheet->RadioButton2;
  RadioButton3 = ShowSheet->RadioButton3;
  MusicMenu = ShowSheet->MusicPopupMenu;
  StandardMusic = ShowSheet->StandardMusic;
  MusicIHaveLoaded = ShowSheet->MusicIHaveLoaded;
  // The tour tab's tiles fill the first kTourCount slots of TourPanels; the show tiles are copied
  // in right after them.
  std::copy(TourSheet->TourPanels().begin(), TourSheet->TourPanels().end(), TourPanels.begin());
  std::copy(ShowSheet->ShowPanels().begin(), ShowSheet->ShowPanels().end(),
            TourPanels.begin() + control::TourTab::kTourCount);

  // The screen sees every key before the control that has the focus.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void THVHomeWin::ConnectFoundSetPages() {
  // One flash handler is shared by the three pages that make the found set.
  const auto flash = [this] { StartFlashing(kFlashFoundSet); };
  connect(SearchSheet, &control::SearchTab::miniMapClearRequested, this, &THVHomeWin::ClearMiniMap);
  connect(SearchSheet, &control::SearchTab::foundSetFlashRequested, this, flash);
  connect(SearchSheet, &control::SearchTab::searchCountChanged, this,
          [this](int places) { owners_.searchCount = places; });
  connect(TimeSheet, &control::TimelineTab::miniMapClearRequested, this, &THVHomeWin::ClearMiniMap);
  connect(TimeSheet, &control::TimelineTab::foundSetFlashRequested, this, flash);
  // The generation the timeline reports is later compared with the gazetteer's current one, so any
  // newer change to the found set makes the timeline no longer its owner.
  connect(TimeSheet, &control::TimelineTab::queried, this,
          [this](int generation) { owners_.timelineGeneration = generation; });
  connect(TourSheet, &control::TourTab::miniMapClearRequested, this, &THVHomeWin::ClearMiniMap);
  connect(TourSheet, &control::TourTab::foundSetFlashRequested, this, flash);
  connect(TourSheet, &control::TourTab::tourChosen, this,
          [this](int generation) { owners_.tourGeneration = generation; });
  connect(ShowSheet, &control::ShowTab::miniMapClearRequested, this, &THVHomeWin::ClearMiniMap);
  connect(ShowSheet, &control::ShowTab::showListFlashRequested, this,
          [this] { StartFlashing(kFlashShowList); });
  connect(ShowSheet, &control::ShowTab::secondsChanged, this, &THVHomeWin::showSecondsChanged);
}

void THVHomeWin::CreateMenu() {
  HomeMenu = new QMenu(this);
  HomeMenu->setObjectName(QStringLiteral("HomeMenu"));
  About = HomeMenu->addAction(QStringLiteral("&About..."), this, &THVHomeWin::aboutRequested);
  Help = HomeMenu->addAction(QStringLiteral("&Help..."), this, &THVHomeWin::helpRequested);
  Help->setShortcut(Qt::Key_F1);
  HomeMenu->addSeparator();
  PrinterSetup = HomeMenu->addAction(QStringLiteral("Printer Set&up..."), this,
                                     [this] { frame_.PrinterSetupBox(); });
  // The F1 shortcut is also added to the window itself, so it works while the menu is closed.
  addAction(Help);
}

// Each stage returns early once the frame is quitting or a load fails, leaving later controls
// unplaced; the pages are laid out before DecorateFrame, which sizes some pictures from their
// labels.
void THVHomeWin::SetUp() {
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;

  const frame::StartupFacts& facts = frame_.Facts();
  const int w = facts.ScreenWidth(), h = facts.ScreenHeight();
  frame::StyleFullScreenWindow(*this, facts);
  layout_ = control::LayOutControl(w, h);

  ProdTitle->setGeometry(layout_.title);
  ProdTitle->setFont(theme::PixelFont(theme::kPlayfulFamily, control::kTitleFontPixels, true));
  MiniMap->setGeometry(layout_.miniMap);
  if (!LoadMiniMapPicture()) return;

  CloseBtn->setGeometry(layout_.closeButton);

  HomeTabs->setGeometry(layout_.homeTabs);
  // The CSS width is two pixels less than the tab width: at 800 pixels wide, tabWidth is 66 and
  // each tab is 64 pixels.
  HomeTabs->tabBar()->setStyleSheet(
      QStringLiteral("QTabBar::tab { width: %1px; padding: 3px 0px; }").arg(layout_.tabWidth - 2));
  HomeTabs->tabBar()->setFont(theme::PixelFont(theme::kTextFamily, control::kTabFontPixels));
  GoToSheet->LayOut(layout_.sheet, w, h);
  SearchSheet->LayOut(layout_.sheet, w, h);
  TimeSheet->LayOut(layout_.sheet, w, h);
  TourSheet->LayOut(layout_.sheet, w, h);
  ShowSheet->LayOut(layout_.sheet, w, h);

  ApplyStoredOptions();
  DecorateFrame();

  frame_.LoadGazetteer();
  if (frame_.Quitting()) return;
  if (!CheckMapTiles(frame_) || frame_.Quitting()) return;
  const data::Gazetteer& g = frame_.Gazetteer();
  // With no views, the place list stays empty and no start-here name is kept, so paintEvent does
  // nothing.
  if (g.ViewCount() == 0) return;
  QStringList names;
  g.FillPlaceNames(names);
  GoToSheet->GoToCombo->SetNames(names);
  latestDatedYear_ = g.LatestDatedYear();
  TimeSheet->SetLatestYear(latestDatedYear_);

  // The start-here name, kept until the first paint goes to it. The file's line break is not
  // part of the name: typed into the place list it would never match.
  if (const std::optional<std::string>& start = g.StartHereText()) {
    // Every trailing run of CR and LF is chopped: "Paris\r\n" becomes "Paris".
    QString name = QString::fromLatin1(start->data(), static_cast<qsizetype>(start->size()));
    while (name.endsWith(QLatin1Char('\n')) || name.endsWith(QLatin1Char('\r'))) name.chop(1);
    pendingStartName_ = name;
  }
}

// The file and the label it is unscrambled with both depend on the screen height. A missing file,
// one that cannot be opened, or one that reads as a null image quits the program.
bool THVHomeWin::LoadMiniMapPicture() {
  const int h = frame_.Facts().ScreenHeight();
  const QString path = frame_.MakeDataPath(control::MiniMapFileName(h));
  QImage picture;
  if (frame::AppFrame::FileExists(path)) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
      picture = pictures::ReadScrambledBitmap(file.readAll(), control::MiniMapKeyLabel(h),
                                              kLargestMiniMap);
  }
  // A file that is not an 8-bit bitmap is as good as missing.
  if (picture.isNull()) {
    frame_.QuitForMissingDataFile();
    return false;
  }
  MiniMap->SetPicture(std::move(picture));
  return true;
}

// Every picture is drawn for the screen's device pixel ratio. The signpost and look pictures take
// the sizes their labels already have, so the pages must be laid out first.
void THVHomeWin::DecorateFrame() {
  const qreal ratio = devicePixelRatioF();
  const QSize exitFace = control::ExitGlyphSize(layout_, frame_.Facts().ScreenHeight());
  CloseBtn->setIcon(QPixmap::fromImage(art::DrawGlyph(art::Glyph::kExitDoor, exitFace, ratio)));
  CloseBtn->setIconSize(exitFace);

  IconImage->setGeometry(layout_.iconImage);
  IconImage->setIcon(
      QPixmap::fromImage(art::DrawGlyph(art::Glyph::kToExplore, control::kIconImageSize, ratio)));
  IconImage->setIconSize(control::kIconImageSize);

  LeftBBar->setGeometry(layout_.leftBottomBar);
  LeftBBar->setPixmap(QPixmap::fromImage(
      art::DrawBottomBar(art::BottomBar::kLeft, layout_.leftBottomBar.size(), ratio)));
  RightBBar->setGeometry(layout_.rightBottomBar);
  RightBBar->setPixmap(QPixmap::fromImage(
      art::DrawBottomBar(art::BottomBar::kRight, layout_.rightBottomBar.size(), ratio)));

  const QImage signpost =
      art::DrawGlyph(art::Glyph::kSignpost, GoToSheet->StartImage->size(), ratio);
  GoToSheet->StartImage->setPixmap(QPixmap::fromImage(signpost));
  const QImage look = art::DrawGlyph(art::Glyph::kLook, SearchSheet->LookImage->size(), ratio);
  SearchSheet->LookImage->setPixmap(QPixmap::fromImage(look));
  TimeSheet->DrawPictures(ratio);
  TourSheet->DrawPictures(ratio);
  ShowSheet->DrawPictures(ratio);
}

// Defaults are set first and then overridden by the stored bits. If both the scrolling-titles and
// captions bits are set, the Captions button is the last one checked.
void THVHomeWin::ApplyStoredOptions() {
  const frame::OptionBits& state = frame_.StateBits();
  MusicOn->setChecked(!state.GetStateBit(frame::OptionBits::kMusicOff));
  StandardMusic->setChecked(true);
  if (state.GetStateBit(frame::OptionBits::kUserMusic)) MusicIHaveLoaded->setChecked(true);
  RadioButton1->setChecked(true);
  if (state.GetStateBit(frame::OptionBits::kScrollingTitles)) RadioButton2->setChecked(true);
  if (state.GetStateBit(frame::OptionBits::kCaptions)) RadioButton3->setChecked(true);
}

// The values are listed in the field order of Options: music on, user music, scrolling titles,
// captions.
THVHomeWin::Options THVHomeWin::CurrentOptions() const {
  return {MusicOn->isChecked(), MusicIHaveLoaded->isChecked(), RadioButton2->isChecked(),
          RadioButton3->isChecked()};
}

void THVHomeWin::ClearActiveControl() {
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  // The screen itself takes the focus, so later keys still reach keyPressEvent.
  setFocus(Qt::OtherFocusReason);
}

void THVHomeWin::ReleaseMiniMapPicture() {
  MiniMap->ReleasePicture();
}

control::HomeTab THVHomeWin::FrontTab() const {
  // A current index of -1 is clamped to 0, which reads as the Go To page.
  return static_cast<control::HomeTab>(std::max(0, HomeTabs->currentIndex()));
}

// ---------------------------------------------------------------------------------------
// Going to the explore screen

void THVHomeWin::IconImageClick() {
  // With no valid current place, exploring starts from the place nearest the home point, taken
  // from the found set when exploring within it, and arrival mode is reset. With a valid place and
  // within set, it moves to the found place nearest it.
  const data::Gazetteer& g = frame_.Gazetteer();
  const bool within = state_.ExploreWithinSet();
  const int16_t current = state_.CurrentPlace();
  if (!g.HasPlace(current)) {
    state_.SetCurrentPlace(within ? g.NearestFoundPlace(kHomePointX, kHomePointY, -1)
                                  : g.NearestPlace(kHomePointX, kHomePointY, -1));
    state_.SetArrivalMode(0);
  } else if (within) {
    // A place of the set stays where it is; another goes to the set's nearest.
    const data::PlaceRecord& place = g.Place(current);
    state_.SetCurrentPlace(g.NearestFoundPlace(place.x, place.y, -1));
  }
  // When no place qualifies, for example when the found set is empty, the screen stays put.
  if (!g.HasPlace(state_.CurrentPlace())) return;
  emit exploreRequested();
}

// The within-set choice is made after the timeline's pending query is flushed, so the generation
// compared is the current one.
void THVHomeWin::MiniMapClick() {
  const data::Gazetteer& g = frame_.Gazetteer();
  if (!g.Loaded()) return;
  // The span the timeline's dates show is the set the click explores, even when the user
  // clicks before the timeline's pause for more steps is over.
  TimeSheet->FlushPendingQuery();
  const bool within =
      control::ExploreWithinSetFor(FrontTab(), owners_, g.FoundSetExists(), g.FoundSetGeneration());
  state_.SetExploreWithinSet(within);
  // Arrival mode is reset only when nothing has been explored yet; otherwise it is left as it was.
  if (state_.CurrentPlace() == -1) state_.SetArrivalMode(0);
  const frame::StartupFacts& facts = frame_.Facts();
  // The point is converted with truncation: on an 800 x 600 screen a press at (400, 300) becomes
  // map point (3200, 2440).
  const QPoint at =
      control::MiniMapToMap(MiniMap->LastPress(), facts.ScreenWidth(), facts.ScreenHeight());
  // On the Slideshow page the within-set choice is ignored; the show starts from the show place
  // nearest the click.
  if (FrontTab() == control::HomeTab::kShow) {
    // A click before any show was chosen starts the first.
    if (!g.ShowListNotEmpty()) ShowSheet->ChooseShow(0);
    frame_.Gazetteer().SetShowStart(g.NearestShowPlace(at.x(), at.y()));
    emit slideshowRequested();
    return;
  }
  const int16_t place =
      within ? g.NearestFoundPlace(at.x(), at.y(), -1) : g.NearestPlace(at.x(), at.y(), -1);
  if (!g.HasPlace(place)) return;
  state_.SetCurrentPlace(place);
  emit exploreRequested();
}

// Go always explores among all places, not within a found set, and a name that matches no place
// only beeps.
void THVHomeWin::GoButtonClick() {
  const data::Gazetteer& g = frame_.Gazetteer();
  const int16_t place = g.FindPlaceByName(GoToSheet->GoToCombo->Text());
  if (!g.HasPlace(place)) {
    frame_.Dialogs().Beep();
    return;
  }
  state_.SetCurrentPlace(place);
  state_.SetArrivalMode(0);
  state_.SetExploreWithinSet(false);
  emit exploreRequested();
}

// ---------------------------------------------------------------------------------------
// The mini-map's marks

void THVHomeWin::ClearMiniMap() {
  // Every clear also ends any flashing.
  MMFlashTimer.stop();
  MiniMap->Clear();
}

// An empty set leaves the timer as it was. Otherwise the first tick, kFlashMs later, draws yellow.
void THVHomeWin::StartFlashing(FlashMode mode) {
  const data::Gazetteer& g = frame_.Gazetteer();
  const bool any = mode == kFlashFoundSet ? g.FoundSetExists() : g.ShowListNotEmpty();
  if (!any) return;
  flashMode_ = mode;
  flashYellow_ = true;
  MMFlashTimer.start(kFlashMs);
}

void THVHomeWin::StopFlashing() {
  MMFlashTimer.stop();
}

// The chain is walked again on every tick, so changes to the set show at the next tick. An empty
// walk draws nothing and keeps the colour for the next tick.
void THVHomeWin::MMFlashTimerTimer() {
  const data::Gazetteer& g = frame_.Gazetteer();
  std::vector<int16_t> places;
  if (flashMode_ == kFlashFoundSet) {
    // Along the found set's chain; a chain longer than the place table is broken.
    for (int16_t p = g.FoundHead();
         g.HasPlace(p) && places.size() < static_cast<size_t>(g.PlaceCount()); p = g.FoundNext(p))
      places.push_back(p);
  } else if (g.ShowListNotEmpty()) {
    // From the head to the tail: the round-coast list is a ring, so its tail ends the walk.
    for (int16_t p = g.ShowHead();
         g.HasPlace(p) && places.size() < static_cast<size_t>(g.PlaceCount()); p = g.ShowNext(p)) {
      places.push_back(p);
      if (p == g.ShowTail()) break;
    }
  }
  if (places.empty()) return;
  // The colours alternate: the first tick after StartFlashing is pale yellow, the next green, and
  // so on.
  DrawPlaceDots(places, flashYellow_ ? theme::kPaleYellow : theme::kMarkGreen);
  flashYellow_ = !flashYellow_;
  MMFlashTimer.setInterval(kFlashMs);
}

void THVHomeWin::DrawPlaceDots(const std::vector<int16_t>& places, QColor colour) {
  const data::Gazetteer& g = frame_.Gazetteer();
  const frame::StartupFacts& facts = frame_.Facts();
  std::vector<QPoint> centres;
  centres.reserve(places.size());
  for (const int16_t p : places) {
    const data::PlaceRecord& place = g.Place(p);
    centres.push_back(
        control::MapToMiniMap(QPoint(place.x, place.y), facts.ScreenWidth(), facts.ScreenHeight()));
  }
  // The dot size scales with the screen height and truncates: 2 at 600 and at 768 lines, 4 at
  // 1200.
  MiniMap->DrawDots(centres, facts.ScreenHeight() * 2 / 600, colour);
}

// The place must be one the gazetteer has; its callers check with HasPlace first.
void THVHomeWin::DrawPlaceMarker(int16_t place) {
  const data::PlaceRecord& record = frame_.Gazetteer().Place(place);
  const frame::StartupFacts& facts = frame_.Facts();
  MiniMap->DrawMarker(
      control::MapToMiniMap(QPoint(record.x, record.y), facts.ScreenWidth(), facts.ScreenHeight()));
}

// Any click clears the map first, stopping a flash. A checked box then dots every index from 0 to
// PlaceCount - 1.
void THVHomeWin::MarkCheckBoxClick() {
  ClearMiniMap();
  if (GoToSheet->MarkCheckBox->checkState() != Qt::Checked) return;
  std::vector<int16_t> all(static_cast<size_t>(frame_.Gazetteer().PlaceCount()));
  for (size_t p = 0; p < all.size(); ++p) all[p] = static_cast<int16_t>(p);
  DrawPlaceDots(all, theme::kPaleYellow);
}

// ---------------------------------------------------------------------------------------
// Go To

void THVHomeWin::GoToComboChange(const QString& text) {
  // The map is redrawn only when the lookup result changes. The result is stored even when the
  // name matches nothing, and the old marker is cleared only if one was marked.
  const data::Gazetteer& g = frame_.Gazetteer();
  const int16_t found = g.FindPlaceByName(text);
  if (found == markedPlace_) return;
  if (markedPlace_ != -1) ClearMiniMap();
  if (g.HasPlace(found)) DrawPlaceMarker(found);
  markedPlace_ = found;
}

// A checked "mark all" is undone first, so its dots do not hide the single marker. The box then
// shows greyed while the user types.
void THVHomeWin::GoToComboEnter() {
  QCheckBox* mark = GoToSheet->MarkCheckBox;
  if (mark->checkState() == Qt::Checked) {
    mark->setCheckState(Qt::Unchecked);
    ClearMiniMap();
  }
  // Grey while the user types a name.
  mark->setTristate(true);
  mark->setCheckState(Qt::PartiallyChecked);
  const int16_t found = frame_.Gazetteer().FindPlaceByName(GoToSheet->GoToCombo->Text());
  if (frame_.Gazetteer().HasPlace(found)) {
    DrawPlaceMarker(found);
    markedPlace_ = found;
  }
}

// Leaving the place list clears its marker and puts the box back to two states, unchecked.
void THVHomeWin::GoToComboExit() {
  if (markedPlace_ != -1) {
    ClearMiniMap();
    markedPlace_ = -1;
  }
  QCheckBox* mark = GoToSheet->MarkCheckBox;
  mark->setCheckState(Qt::Unchecked);
  mark->setTristate(false);
}

// Until frontTab_ is updated below, it still names the page that is leaving.
void THVHomeWin::HomeTabsChange() {
  // The page that leaves the front first, then the one that comes to it.
  switch (frontTab_) {
    case control::HomeTab::kSearch:
      SearchSheet->SearchSheetHide();
      break;
    case control::HomeTab::kTimeline:
      TimeSheet->TimeSheetHide();
      break;
    case control::HomeTab::kTour:
      TourSheet->TourSheetHide();
      break;
    case control::HomeTab::kShow:
      ShowSheet->ShowSheetHide();
      break;
    case control::HomeTab::kGoTo:
      break;
  }
  frontTab_ = FrontTab();

  // Go is the default button, which Enter presses (see keyPressEvent), only on the Go To
  // page.
  GoToSheet->GoButton->setDefault(frontTab_ == control::HomeTab::kGoTo);
  if (frontTab_ == control::HomeTab::kGoTo) {
    // Forgetting the marked place means the next name change draws its marker afresh, even for the
    // place marked before.
    markedPlace_ = -1;
  } else if (GoToSheet->MarkCheckBox->checkState() == Qt::Checked) {
    // "Mark all places on map" is for the Go To page; the other pages mark their own sets.
    GoToSheet->MarkCheckBox->setCheckState(Qt::Unchecked);
    ClearMiniMap();
  }

  switch (frontTab_) {
    case control::HomeTab::kSearch:
      SearchSheet->SearchSheetShow();
      break;
    case control::HomeTab::kTimeline:
      TimeSheet->TimeSheetShow();
      break;
    case control::HomeTab::kTour:
      TourSheet->TourSheetShow();
      break;
    case control::HomeTab::kShow:
      ShowSheet->ShowSheetShow();
      break;
    case control::HomeTab::kGoTo:
      break;
  }
}

// ---------------------------------------------------------------------------------------
// Showing, painting, keys and the menu

void THVHomeWin::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Flashing resumes only if it was running when the screen was hidden; start() with no argument
  // reuses the last interval.
  if (flashWasRunning_) MMFlashTimer.start();
}

void THVHomeWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A timeline query still waiting runs before the screen gives way, so the found set does not
  // change under the screen that takes over.
  TimeSheet->FlushPendingQuery();
  // The timer's state is recorded before stopping it, so showEvent can tell whether to resume.
  flashWasRunning_ = MMFlashTimer.isActive();
  MMFlashTimer.stop();
}

void THVHomeWin::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!pendingStartName_) return;
  // Once per run: the start-here name goes to its place as if typed and Go pressed. The Go
  // runs after this paint, since it hides the screen.
  const QString name = *pendingStartName_;
  // The name is cleared before the Go is scheduled, so later paints do nothing.
  pendingStartName_.reset();
  frame_.Gazetteer().ReleaseStartHereText();
  // The zero-delay timer runs after this paint returns. The click goes through GoButtonClick,
  // which beeps if the name matches no place.
  QTimer::singleShot(0, this, [this, name] {
    GoToSheet->GoToCombo->SetText(name);
    GoToSheet->GoButton->click();
  });
}

void THVHomeWin::contextMenuEvent(QContextMenuEvent* event) {
  HomeMenu->popup(event->globalPos());
}

// Home is taken from every filtered child, even a text field, and goes to the explore screen.
// Other keys pass on unchanged.
bool THVHomeWin::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (IsHomeKey(*static_cast<QKeyEvent*>(event))) {
      IconImageClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void THVHomeWin::FormKeyDown(QKeyEvent* event) {
  // Keys passed on from elsewhere go through the same handling as keys typed here.
  keyPressEvent(event);
}

void THVHomeWin::keyPressEvent(QKeyEvent* event) {
  if (IsHomeKey(*event)) {
    IconImageClick();
    return;
  }
  // Go is the Go To page's default button: Enter presses it there, unless the place list,
  // which goes on Enter itself, had the key first.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const QWidget* focused = focusWidget();
  // Enter is left alone while the focus is inside the place list, which raises goRequested itself;
  // this avoids a second Go.
  if (enter && FrontTab() == control::HomeTab::kGoTo &&
      !(focused != nullptr && GoToSheet->GoToCombo->isAncestorOf(focused))) {
    GoButtonClick();
    return;
  }
  QWidget::keyPressEvent(event);
}
