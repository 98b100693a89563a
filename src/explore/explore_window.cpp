/*
 * Runs the full-screen explore screen. A place's views are offered as numbered tabs, and a chosen
 * tab's photo comes from the picture cache and is shown with its caption. Step buttons, the coast
 * route, caption place names and a history move between places. Every move goes through MoveTo,
 * which calls LeavePlace and then ArriveAtPlace; arrival builds the tabs and arms timers according
 * to the arrival mode in the shared explore state. That mode also marks a held map, so that a key
 * release or a later show can return to the same tab or slideshow.
 */
#include "explore/explore_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "art/button_glyphs.h"
#include "control/control_layout.h"
#include "data/caption_lookup.h"
#include "data/gazetteer.h"
#include "explore/caption_box.h"
#include "explore/caption_text.h"
#include "explore/explore_keys.h"
#include "explore/photo_view.h"
#include "frame/app_frame.h"
#include "frame/app_name.h"
#include "frame/explore_state.h"
#include "frame/text_box_lines.h"
#include "frame/window_style.h"
#include "pictures/picture_cache.h"
#include "platform/print_layout.h"
#include "platform/printing.h"

namespace {

// A decode still running when a timer wants a view tries again after this long.
constexpr int kRetryMs = 500;
// A held scroll button moves one tab at once, another after the first delay, then one per
// repeat.
constexpr int kScrollFirstDelayMs = 320;
constexpr int kScrollRepeatMs = 80;
// A caption keeps the keyboard focus this long after it took it.
constexpr int kCaptionFocusMs = 1000;
// The local slideshow counts its rounds up to this.
constexpr int kMaxShowRounds = 1000;
// The blue of the tab on display.
constexpr QColor kCurrentTabText(0, 0, 255);
// The glyph of the map button is this wide; the button centres it.
constexpr int kMapGlyphSize = 27;

QIcon GlyphIcon(art::Glyph glyph, QSize size, qreal ratio) {
  return QIcon(QPixmap::fromImage(art::DrawGlyph(glyph, size, ratio)));
}

// The icon size is set to the same logical size the glyph was drawn for at the device pixel ratio.
void SetGlyph(QAbstractButton& button, art::Glyph glyph, QSize size, qreal ratio) {
  button.setIcon(GlyphIcon(glyph, size, ratio));
  button.setIconSize(size);
}

// The face of a button, the button's frame left round it.
QSize FaceOf(const QRect& button, int frameWidth = 4) {
  // With the default frame of 4, a 36 x 36 button gets a 32 x 32 face.
  return button.size() - QSize(frameWidth, frameWidth);
}

}  // namespace

// Controls and the menu are built here, but they get no geometry until SetUpExplore lays them out.
// Each timer's timeout goes to its handler further down.
THVExplore::THVExplore(frame::AppFrame& frame, frame::ExploreState& state)
    : frame_(frame), state_(state) {
  setObjectName(QStringLiteral("HVExplore"));
  setFocusPolicy(Qt::StrongFocus);
  CreateControls();
  CreateMenu();

  for (QTimer* timer :
       {&UpTimer, &DownTimer, &ShowTimer, &ToViewTimer, &ToShowTimer, &ToCacheTimer, &FocusTimer})
    timer->setParent(this);
  connect(&UpTimer, &QTimer::timeout, this, &THVExplore::UpTimerTimer);
  connect(&DownTimer, &QTimer::timeout, this, &THVExplore::DownTimerTimer);
  connect(&ShowTimer, &QTimer::timeout, this, &THVExplore::ShowTimerTimer);
  connect(&ToViewTimer, &QTimer::timeout, this, &THVExplore::ToViewTimerTimer);
  connect(&ToShowTimer, &QTimer::timeout, this, &THVExplore::ToShowTimerTimer);
  connect(&ToCacheTimer, &QTimer::timeout, this, &THVExplore::ToCacheTimerTimer);
  connect(&FocusTimer, &QTimer::timeout, this, &THVExplore::FocusTimerTimer);
}

THVExplore::~THVExplore() = default;

void THVExplore::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

// ---------------------------------------------------------------------------------------
// Controls

void THVExplore::CreateControls() {
  // Push buttons never take the focus and are never default buttons. Enter and every other key
  // therefore stay with the screen's own key handling and never click a focused button.
  const auto button = [](QWidget* parent, const QString& name, const QString& caption,
                         const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
  };
  const auto speedButton = [](QWidget* parent, const QString& name, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
  };

  LanPicture = new explore::PhotoView(this);
  LanPicture->setObjectName(QStringLiteral("LanPicture"));
  PortPicture = new explore::PhotoView(this);
  PortPicture->setObjectName(QStringLiteral("PortPicture"));
  for (explore::PhotoView* picture : {LanPicture, PortPicture}) {
    picture->hide();
    // A click on either photo acts like the Next view button.
    connect(picture, &explore::PhotoView::clicked, this, &THVExplore::NextPButtonClick);
  }

  const QString captionHint = QStringLiteral("Double-click a placename to go there");
  LanCap = new explore::CaptionBox(this, Qt::AlignHCenter);
  LanCap->setObjectName(QStringLiteral("LanCap"));
  PortCap = new explore::CaptionBox(this, Qt::AlignLeft);
  PortCap->setObjectName(QStringLiteral("PortCap"));
  for (explore::CaptionBox* caption : {LanCap, PortCap}) {
    caption->setToolTip(captionHint);
    caption->hide();
    // The filter hands every key pressed or released in a caption to the screen's handlers, so
    // keys never reach the caption itself.
    caption->installEventFilter(this);
    // A caption that takes the focus keeps it for kCaptionFocusMs; FocusTimerTimer then gives the
    // focus back to the screen.
    connect(caption, &explore::CaptionBox::entered, this,
            [this] { FocusTimer.start(kCaptionFocusMs); });
  }
  // Each box reports whether it is the landscape caption, which CaptionLookupText uses when
  // turning the selected word into a place name.
  connect(LanCap, &QTextEdit::selectionChanged, this,
          [this] { CaptionSelectionChange(*LanCap, true); });
  connect(PortCap, &QTextEdit::selectionChanged, this,
          [this] { CaptionSelectionChange(*PortCap, false); });

  TitlePanel = new QLabel(frame::kProductTitle, this);
  TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
  TitlePanel->setAlignment(Qt::AlignCenter);
  TitlePanel->setFrameShape(QFrame::Panel);
  TitlePanel->setFrameShadow(QFrame::Raised);
  frame::SetWindowColours(*TitlePanel, theme::kPanelSilver, Qt::black);

  CloseBtn = button(this, QStringLiteral("CloseBtn"), QString(),
                    QStringLiteral("Exit ") + frame::kProductTitle);
  connect(CloseBtn, &QPushButton::clicked, this, &THVExplore::CloseBtnClick);
  NextPButton = button(this, QStringLiteral("NextPButton"), QString(),
                       QStringLiteral("Next view (Enter key)"));
  connect(NextPButton, &QPushButton::clicked, this, &THVExplore::NextPButtonClick);
  SShowButton = button(this, QStringLiteral("SShowButton"), QString(),
                       QStringLiteral("Start/stop local slideshow (F5)"));
  connect(SShowButton, &QPushButton::clicked, this, &THVExplore::SShowButtonClick);
  GlyphDummyS = speedButton(this, QStringLiteral("GlyphDummyS"), QString());
  GlyphDummyN = speedButton(this, QStringLiteral("GlyphDummyN"), QString());
  // These two hidden, disabled tool buttons only hold the stop and start glyphs. SwapShowGlyph
  // copies one of them onto the slideshow button.
  for (QToolButton* dummy : {GlyphDummyS, GlyphDummyN}) {
    dummy->hide();
    dummy->setEnabled(false);
  }

  IconImage = speedButton(this, QStringLiteral("IconImage"),
                          QStringLiteral("Go to control screen (Home key)"));
  IconImage->setFont(theme::PixelFont(theme::kMapLabelFamily, 17, true));
  IconImage->setAutoRaise(true);
  connect(IconImage, &QToolButton::clicked, this, &THVExplore::IconImageClick);

  MapButton = speedButton(this, QStringLiteral("MapButton"),
                          QStringLiteral("See map (Zero key or Ctrl while held down)"));
  // The map button has no click handler. The event filter acts on its presses and releases.
  MapButton->installEventFilter(this);

  PicTabPanel = new QWidget(this);
  PicTabPanel->setObjectName(QStringLiteral("PicTabPanel"));
  EyeUpButton = speedButton(PicTabPanel, QStringLiteral("EyeUpButton"),
                            QStringLiteral("Scroll up view tabs (Page Up key)"));
  EyeDownButton = speedButton(PicTabPanel, QStringLiteral("EyeDownButton"),
                              QStringLiteral("Scroll down view tabs (Page Down key)"));
  // A press scrolls one tab at once and arms UpTimer for the first delay. UpTimerTimer then
  // shortens the interval to the repeat rate, and the release stops the timer.
  connect(EyeUpButton, &QToolButton::pressed, this, [this] {
    ScrollTabsUp();
    UpTimer.start(kScrollFirstDelayMs);
  });
  connect(EyeUpButton, &QToolButton::released, &UpTimer, &QTimer::stop);
  connect(EyeDownButton, &QToolButton::pressed, this, [this] {
    ScrollTabsDown();
    DownTimer.start(kScrollFirstDelayMs);
  });
  connect(EyeDownButton, &QToolButton::released, &DownTimer, &QTimer::stop);
  // The stripe is a disabled button that serves only as a painted bar down the tab column.
  Stripe = button(PicTabPanel, QStringLiteral("Stripe"), QString(), QString());
  Stripe->setEnabled(false);

  StepPanel = new QFrame(this);
  StepPanel->setObjectName(QStringLiteral("StepPanel"));
  static_cast<QFrame*>(StepPanel)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame::SetWindowColours(*StepPanel, theme::kPanelSilver, Qt::black);
  BackButton = button(StepPanel, QStringLiteral("BackButton"), QStringLiteral("Back"),
                      QStringLiteral("Back to the place before"));
  NorthButton = button(StepPanel, QStringLiteral("NorthButton"), QStringLiteral("N"),
                       QStringLiteral("Go north (Up arrow key)"));
  SouthButton = button(StepPanel, QStringLiteral("SouthButton"), QStringLiteral("S"),
                       QStringLiteral("Go south (Down arrow key)"));
  EastButton = button(StepPanel, QStringLiteral("EastButton"), QStringLiteral("E"),
                      QStringLiteral("Go east (Right arrow key)"));
  WestButton = button(StepPanel, QStringLiteral("WestButton"), QStringLiteral("W"),
                      QStringLiteral("Go west (Left arrow key)"));
  ClockButton = button(StepPanel, QStringLiteral("ClockButton"), QString(),
                       QStringLiteral("Go clockwise round the coast (Right arrow key)"));
  AClockButton = button(StepPanel, QStringLiteral("AClockButton"), QString(),
                        QStringLiteral("Go anticlockwise round the coast (Left arrow key)"));
  ClockButton->hide();
  AClockButton->hide();
  BackButton->setEnabled(false);
  connect(BackButton, &QPushButton::clicked, this, &THVExplore::BackButtonClick);
  connect(NorthButton, &QPushButton::clicked, this, &THVExplore::NorthButtonClick);
  connect(SouthButton, &QPushButton::clicked, this, &THVExplore::SouthButtonClick);
  connect(EastButton, &QPushButton::clicked, this, &THVExplore::EastButtonClick);
  connect(WestButton, &QPushButton::clicked, this, &THVExplore::WestButtonClick);
  connect(ClockButton, &QPushButton::clicked, this, &THVExplore::ClockButtonClick);
  connect(AClockButton, &QPushButton::clicked, this, &THVExplore::AClockButtonClick);
  WithinSet = new QCheckBox(QStringLiteral("Explore in found set"), StepPanel);
  WithinSet->setObjectName(QStringLiteral("WithinSet"));
  WithinSet->setToolTip(QStringLiteral("Move within set found by Tour, Timeline or Search"));
  WithinSet->setFocusPolicy(Qt::NoFocus);
  // Unlike toggled, clicked is not emitted by setChecked, so FormShow's setting of the box does
  // not reach WithinSetClick.
  connect(WithinSet, &QCheckBox::clicked, this, &THVExplore::WithinSetClick);
}

void THVExplore::CreateMenu() {
  EPopupMenu = new QMenu(this);
  EPopupMenu->setObjectName(QStringLiteral("EPopupMenu"));
  EMinimise = EPopupMenu->addAction(QStringLiteral("Mi&nimise"), this, &THVExplore::EMinimiseClick);
  QAction* separate1 = EPopupMenu->addSeparator();
  About = EPopupMenu->addAction(QStringLiteral("&About..."), this, &THVExplore::aboutRequested);
  EHelp = EPopupMenu->addAction(QStringLiteral("&Help..."), this, &THVExplore::helpRequested);
  // F1 reaches the help entry through this shortcut; the key table returns no action for F1, so it
  // is not handled twice.
  EHelp->setShortcut(Qt::Key_F1);
  EPopupMenu->addSeparator();
  ECopyImage =
      EPopupMenu->addAction(QStringLiteral("&Copy Image"), this, &THVExplore::ECopyImageClick);
  ECopyCaption =
      EPopupMenu->addAction(QStringLiteral("Copy Cap&tion"), this, &THVExplore::ECopyCaptionClick);
  EPrint = EPopupMenu->addAction(QStringLiteral("&Print Image"), this, &THVExplore::EPrintClick);
  EPrinterSetup = EPopupMenu->addAction(QStringLiteral("Printer Set&up..."), this,
                                        &THVExplore::EPrinterSetupClick);
  // Minimise, the separator after it and both copy entries exist but are hidden. The menu shows
  // About, Help, Print Image and Printer Setup.
  for (QAction* hidden : {EMinimise, separate1, ECopyImage, ECopyCaption})
    hidden->setVisible(false);
  // F1 works wherever the focus is on this screen.
  addAction(EHelp);
}

// ---------------------------------------------------------------------------------------
// Set-up and teardown

void THVExplore::SetUpExplore() {
  if (frame_.Quitting()) return;
  frame_.EnsureEnvironmentChecked();
  // Quitting is checked again after the environment check, so set-up stops if a quit is under way
  // by then.
  if (frame_.Quitting()) return;
  const frame::StartupFacts& facts = frame_.Facts();
  frame::StyleFullScreenWindow(*this, facts);

  // The layout is worked out once per set-up and kept. PlaceControls, CreateTabButtons and the tab
  // highlighting all read it, so it must come first.
  layout_ = explore::LayOutExplore(facts.ScreenWidth(), facts.ScreenHeight(),
                                   control::IconImageLeft(facts.ScreenWidth()),
                                   WithinSet->sizeHint().height());
  PlaceControls();
  CreateTabButtons();
  history_.Clear();
  BackButton->setEnabled(false);

  // A fresh picture cache is made at each set-up. setUp_ becomes true only once the cache exists,
  // because FormShow and ArriveAtPlace do nothing until then.
  pictures_ =
      std::make_unique<pictures::PictureCache>(frame_.Gazetteer(), facts.PhotoRoot(), frame_);
  pictures_->InitPictures();
  setUp_ = true;
}

void THVExplore::PlaceControls() {
  const explore::ExploreLayout& l = layout_;
  const qreal ratio = devicePixelRatioF();
  LanPicture->setGeometry(l.lanPicture);
  PortPicture->setGeometry(l.portPicture);
  TitlePanel->setGeometry(l.titlePanel);
  TitlePanel->setFont(theme::PixelFont(theme::kPlayfulFamily, l.titleFontHeight, true));

  CloseBtn->setGeometry(l.closeButton);
  SetGlyph(*CloseBtn, art::Glyph::kClose, FaceOf(l.closeButton), ratio);
  SShowButton->setGeometry(l.slideshowButton);
  NextPButton->setGeometry(l.nextButton);
  // The next-view and slideshow buttons share one face size. The slideshow button starts on the
  // start glyph, and startGlyphShown_ records that for SwapShowGlyph.
  const QSize face = FaceOf(l.slideshowButton);
  SetGlyph(*NextPButton, art::Glyph::kNextView, face, ratio);
  SetGlyph(*GlyphDummyS, art::Glyph::kShowStop, face, ratio);
  SetGlyph(*GlyphDummyN, art::Glyph::kShowStart, face, ratio);
  SShowButton->setIcon(GlyphDummyN->icon());
  SShowButton->setIconSize(face);
  startGlyphShown_ = true;

  IconImage->setGeometry(l.iconImage);
  SetGlyph(*IconImage, art::Glyph::kToControl, l.iconImage.size(), ratio);

  PicTabPanel->setGeometry(l.tabColumn);
  MapButton->setGeometry(l.mapButton);
  SetGlyph(*MapButton, art::Glyph::kMap, QSize(kMapGlyphSize, kMapGlyphSize), ratio);
  EyeUpButton->setGeometry(l.eyeUpButton);
  EyeDownButton->setGeometry(l.eyeDownButton);
  SetGlyph(*EyeUpButton, art::Glyph::kEyeUp, FaceOf(l.eyeUpButton), ratio);
  SetGlyph(*EyeDownButton, art::Glyph::kEyeDown, FaceOf(l.eyeDownButton), ratio);
  Stripe->setGeometry(l.stripe);

  const explore::StepPanelLayout& s = l.steps;
  StepPanel->setGeometry(s.panel);
  BackButton->setGeometry(s.back);
  NorthButton->setGeometry(s.north);
  SouthButton->setGeometry(s.south);
  EastButton->setGeometry(s.east);
  WestButton->setGeometry(s.west);
  ClockButton->setGeometry(s.clockwise);
  AClockButton->setGeometry(s.anticlockwise);
  SetGlyph(*ClockButton, art::Glyph::kClockwise, FaceOf(s.clockwise), ratio);
  SetGlyph(*AClockButton, art::Glyph::kAnticlockwise, FaceOf(s.anticlockwise), ratio);
  // The found-set box keeps its own size; its height was already passed to the layout so that its
  // position allows for it.
  WithinSet->move(s.withinSet);
  WithinSet->resize(WithinSet->sizeHint());

  const QFont captionFont = theme::PixelFont(theme::kMapLabelFamily, l.captionFontHeight);
  LanCap->setGeometry(l.lanCaption);
  PortCap->setGeometry(l.portCaption);
  LanCap->setFont(captionFont);
  PortCap->setFont(captionFont);
}

// Builds the tab buttons once per set-up, deleting any button still left in a slot, and places
// button k in row k - 1. Whether each button shows, and where it sits after scrolling, are set
// afterwards from the tab strip through ApplyTabStrip.
void THVExplore::CreateTabButtons() {
  tabs_ = std::make_unique<explore::TabStrip>(layout_.visibleTabs, layout_.tabHeight,
                                              layout_.firstTabTop);
  // The tab font is five pixels smaller than the tab height but never under 9: a 16-pixel tab gets
  // 11, an 18-pixel tab gets 13.
  const QFont font = theme::PixelFont(theme::kTextFamily, std::max(9, layout_.tabHeight - 5), true);
  for (int k = 1; k <= explore::TabStrip::kTabButtons; ++k) {
    QPushButton*& slot = tabButtons_[static_cast<size_t>(k - 1)];
    delete slot;
    auto* tab = new QPushButton(QString::number(k), PicTabPanel);
    tab->setObjectName(QStringLiteral("Tab%1").arg(k));
    tab->setToolTip(QStringLiteral("See view %1").arg(k));
    tab->setFont(font);
    tab->setFocusPolicy(Qt::NoFocus);
    tab->setAutoDefault(false);
    tab->setProperty("tag", k);
    tab->setGeometry(0, layout_.RowTop(k - 1), layout_.tabWidth, layout_.tabHeight);
    connect(tab, &QPushButton::clicked, this, [this, k] { TabBtnClick(k); });
    slot = tab;
  }
  tabs_->Reset(0);
  ApplyTabStrip();
  // The stripe goes above every tab button; only the highlighted tab is raised over it.
  Stripe->raise();
}

// Undoes SetUpExplore. Every timer stops, and the cache frees its pictures only if set-up had
// finished. The tab buttons are deleted and their slots set to null, so a later CreateTabButtons
// does not delete them a second time.
void THVExplore::TearDownExplore() {
  StopArrivalTimers();
  for (QTimer* timer : {&UpTimer, &DownTimer, &ShowTimer, &FocusTimer}) timer->stop();
  if (setUp_ && pictures_) pictures_->FreePictures();
  pictures_.reset();
  history_.Clear();
  for (auto it = tabButtons_.rbegin(); it != tabButtons_.rend(); ++it) {
    delete *it;
    *it = nullptr;
  }
  tabs_.reset();
  setUp_ = false;
}

// ---------------------------------------------------------------------------------------
// Showing and hiding the screen

void THVExplore::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A restore after minimising is not a new visit.
  if (!event->spontaneous()) FormShow();
}

void THVExplore::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) FormHide();
}

// A held mode means the map was being held when the screen was left. The place is first entered as
// a plain arrival, so no arrival timer shows a view. Only if the place, the found-set choice and
// the found set's generation all still match is the held mode put back and the old tab or
// slideshow resumed.
void THVExplore::FormShow() {
  if (!setUp_ || !frame_.Gazetteer().HasPlace(state_.CurrentPlace())) return;
  const int s0 = state_.ArrivalMode();
  const bool held = s0 == kHeldWithShow || s0 == kHeldWithoutShow;
  if (held) state_.SetArrivalMode(kArrived);
  ArriveAtPlace(state_.CurrentPlace());
  emit insetMarksChanged();
  // Within a found set, the history is dropped each time the screen is shown.
  if (state_.ExploreWithinSet()) ClearHistory();

  // Disabled while it is set, so that setting it does not count as a click.
  WithinSet->setEnabled(false);
  WithinSet->setChecked(state_.ExploreWithinSet());
  WithinSet->setEnabled(frame_.Gazetteer().FoundSetExists());

  if (held && state_.CurrentPlace() == resumePlace_ &&
      state_.ExploreWithinSet() == resumeWithinSet_ &&
      frame_.Gazetteer().FoundSetGeneration() == resumeGeneration_) {
    state_.SetArrivalMode(s0);
    ResumeFromMap();
  }
}

// Leaves the current place without adding it to the history. Because next equals the current
// place, an inset place keeps its inset shown.
void THVExplore::FormHide() {
  if (!setUp_) return;
  LeavePlace(false, state_.CurrentPlace());
  emit mapWindowsHideRequested();
}

// Only a shown view can be resumed. The mode records whether the local slideshow was running. The
// place, the set choice and the found-set generation are kept so that FormShow and ResumeFromMap
// can tell whether anything changed in the meantime.
void THVExplore::RecordResume() {
  if (state_.CurrentTab() <= 0) return;
  state_.SetArrivalMode(LocalShowRunning() ? kHeldWithShow : kHeldWithoutShow);
  resumeTab_ = state_.CurrentTab();
  resumePlace_ = state_.CurrentPlace();
  resumeWithinSet_ = state_.ExploreWithinSet();
  resumeGeneration_ = frame_.Gazetteer().FoundSetGeneration();
}

void THVExplore::IconImageClick() {
  RecordResume();
  emit controlScreenRequested();
}

void THVExplore::CloseBtnClick() {
  RecordResume();
  DropFocus();
  frame_.SetReturnWindow(frame::AppFrame::kReturnExplore);
  emit exitRequested();
}

void THVExplore::EMinimiseClick() {
  StopArrivalTimers();
  // A running show is stopped through its button's click, and only while that button is enabled,
  // just as the F5 key would stop it.
  if (LocalShowRunning() && SShowButton->isEnabled()) SShowButton->click();
  emit minimiseRequested();
}

// ---------------------------------------------------------------------------------------
// Places

void THVExplore::LeavePlace(bool remember, int16_t next) {
  const data::Gazetteer& g = frame_.Gazetteer();
  const int16_t current = state_.CurrentPlace();
  if (remember) PushHistory(current);

  const auto isInset = [&g](int p) {
    return g.HasPlace(p) && (g.Place(p).StepFlags & data::kInsetPlace) != 0;
  };
  if (isInset(current)) {
    state_.SetLeftInsetPlace(true);
    if (!isInset(next)) emit insetHideRequested();
  } else {
    state_.SetLeftInsetPlace(false);
  }

  const int mode = state_.ArrivalMode();
  if (mode != kHeldWithShow && mode != kHeldWithoutShow)
    state_.SetArrivalMode(LocalShowRunning() ? kStartShow : kArrived);
  if (LocalShowRunning()) ToggleLocalShow();

  // A show at the new place starts from tab 1.
  showStartTab_ = 1;
  if (state_.CurrentTab() > 0) UnhighlightTab(state_.CurrentTab());
  state_.SetCurrentTab(0);

  StopArrivalTimers();
  if (pictures_ && Decoding()) pictures_->CancelPicture(false);
}

// Builds the tab list for place p and arms the arrival timers. A place's views are FirstViewOf up
// to, but not including, EndViewOf. Within a found set only views with a found mark get tabs,
// packed in order into foundTabViews_; either way at most kTabButtons tabs are made. For example,
// views 40 to 52 with 41 and 47 found give two tabs, for views 41 and 47.
void THVExplore::ArriveAtPlace(int16_t p) {
  const data::Gazetteer& g = frame_.Gazetteer();
  if (!setUp_ || !g.HasPlace(p)) return;
  const bool within = state_.ExploreWithinSet();

  // The place's views: all of them, or those of the found set.
  const int first = g.FirstViewOf(p), end = g.EndViewOf(p);
  int count = 0;
  if (within) {
    for (int v = first; v < end && count < explore::TabStrip::kTabButtons; ++v) {
      if (g.FoundMark(v)) foundTabViews_[static_cast<size_t>(count++)] = static_cast<int16_t>(v);
    }
  } else {
    count = std::min(end - first, explore::TabStrip::kTabButtons);
  }

  emit showPlaceOnMapRequested(p);

  state_.SetCurrentTab(0);
  tabs_->Reset(count);
  // All tab buttons are lowered below the stripe before the strip is applied, so no tab stays
  // raised over it.
  for (QPushButton* tab : tabButtons_) tab->lower();
  ApplyTabStrip();
  Stripe->raise();

  SetStepButtons(p);

  // The scroll buttons work only when there are more tabs than rows; at 800 x 600 there are 24
  // rows.
  const bool scrolls = count > layout_.visibleTabs;
  EyeUpButton->setEnabled(scrolls);
  EyeDownButton->setEnabled(scrolls);

  emit showMapRequested();

  // Takes the interval s. In kShowFirstView the first view is fetched at s / 3 and shown at s
  // through ToViewTimer. In kStartShow it is fetched at s / 3, and the slideshow's first tick
  // comes at s. In any other mode, such as kArrived, the view is only fetched, at s. For s = 3000
  // ms the fetch comes at 1000 ms.
  const int s = showInterval_;
  const int firstView = ViewOfTab(1);
  switch (state_.ArrivalMode()) {
    case kShowFirstView:
      ArmPrefetch(firstView, s / 3);
      ArmViewTimer(s);
      break;
    case kStartShow:
      ArmPrefetch(firstView, s / 3);
      StartShowFromMap(s);
      break;
    default:
      ArmPrefetch(firstView, s);
      break;
  }
}

// Coast buttons replace the compass buttons only within a found set that has a coast route
// applied, and their enabled state is not touched here. Otherwise each compass button is enabled
// from the place's step flags. Within a found set, a compass button is enabled only if the
// gazetteer finds a step in the set; -1 means there is none.
void THVExplore::SetStepButtons(int16_t p) {
  const data::Gazetteer& g = frame_.Gazetteer();
  const bool within = state_.ExploreWithinSet();
  const bool coast = within && g.CoastRouteApplied();
  for (QPushButton* b : {NorthButton, SouthButton, EastButton, WestButton}) b->setVisible(!coast);
  ClockButton->setVisible(coast);
  AClockButton->setVisible(coast);
  if (coast) return;
  if (!within) {
    const uint8_t flags = g.Place(p).StepFlags;
    NorthButton->setEnabled(flags & data::kStepNorth);
    SouthButton->setEnabled(flags & data::kStepSouth);
    EastButton->setEnabled(flags & data::kStepEast);
    WestButton->setEnabled(flags & data::kStepWest);
  } else {
    NorthButton->setEnabled(g.StepNorth(p, true) != -1);
    SouthButton->setEnabled(g.StepSouth(p, true) != -1);
    EastButton->setEnabled(g.StepEast(p, true) != -1);
    WestButton->setEnabled(g.StepWest(p, true) != -1);
  }
}

// LeavePlace must still see the old place as current, to push it to the history and judge the
// inset, before the new place is set and entered.
void THVExplore::MoveTo(int16_t place, bool remember) {
  LeavePlace(remember, place);
  state_.SetCurrentPlace(place);
  ArriveAtPlace(place);
}

void THVExplore::MapPlaceChosen(int16_t place) {
  MoveTo(place, true);
}

void THVExplore::Step(QPushButton* button, int16_t target) {
  DropFocus();
  // -1 means there is no place that way: the button is disabled and nothing moves.
  if (target == -1) {
    button->setEnabled(false);
    return;
  }
  MoveTo(target, true);
}

void THVExplore::NorthButtonClick() {
  Step(NorthButton, frame_.Gazetteer().StepNorth(state_.CurrentPlace(), state_.ExploreWithinSet()));
}

void THVExplore::SouthButtonClick() {
  Step(SouthButton, frame_.Gazetteer().StepSouth(state_.CurrentPlace(), state_.ExploreWithinSet()));
}

void THVExplore::WestButtonClick() {
  Step(WestButton, frame_.Gazetteer().StepWest(state_.CurrentPlace(), state_.ExploreWithinSet()));
}

void THVExplore::EastButtonClick() {
  Step(EastButton, frame_.Gazetteer().StepEast(state_.CurrentPlace(), state_.ExploreWithinSet()));
}

void THVExplore::ClockButtonClick() {
  const int16_t t = frame_.Gazetteer().StepClockwise(state_.CurrentPlace());
  DropFocus();
  // At an end of the route the button stays as it is.
  if (t != -1) MoveTo(t, true);
}

void THVExplore::AClockButtonClick() {
  const int16_t t = frame_.Gazetteer().StepAnticlockwise(state_.CurrentPlace());
  DropFocus();
  if (t != -1) MoveTo(t, true);
}

// Going back does not push onto the history, so the history shrinks as it is walked back; a -1
// moves nowhere.
void THVExplore::BackButtonClick() {
  const int16_t t = PopHistory();
  DropFocus();
  if (t != -1) MoveTo(t, false);
}

void THVExplore::PushHistory(int16_t place) {
  history_.Push(place);
  BackButton->setEnabled(true);
}

int16_t THVExplore::PopHistory() {
  const int16_t place = history_.Pop();
  // Back stays enabled only while entries remain in the history.
  BackButton->setEnabled(history_.Count() > 0);
  return place;
}

void THVExplore::ClearHistory() {
  history_.Clear();
  BackButton->setEnabled(false);
}

// Turning the set on at a place outside it moves to the found place nearest the current place's x
// and y. The move is not remembered, and turning the set on also clears the history.
void THVExplore::WithinSetClick() {
  const data::Gazetteer& g = frame_.Gazetteer();
  if (!g.FoundSetExists() || !WithinSet->isEnabled()) return;
  const bool on = WithinSet->isChecked();
  state_.SetExploreWithinSet(on);
  int16_t t = state_.CurrentPlace();
  if (on && !g.IsFoundPlace(t) && g.HasPlace(t))
    t = g.NearestFoundPlace(g.Place(t).x, g.Place(t).y, -1);
  MoveTo(t, false);
  if (on) ClearHistory();
  emit insetMarksChanged();
}

// ---------------------------------------------------------------------------------------
// Views

int THVExplore::ViewOfTab(int tab) const {
  if (tab < 1 || tab > TabCount()) return -1;
  if (state_.ExploreWithinSet()) return foundTabViews_[static_cast<size_t>(tab - 1)];
  return frame_.Gazetteer().FirstViewOf(state_.CurrentPlace()) + tab - 1;
}

bool THVExplore::Decoding() const {
  return pictures_ && pictures_->LoadingView() != -1;
}

// Shows the photo of tab k; the current tab is never shown again. Any other decode still running
// is cancelled before the picture is fetched. A null picture, or a quit, returns with the previous
// tab and photo left in place. When coming from the map (tab 0) the map is hidden; otherwise the
// old tab is unhighlighted.
void THVExplore::ShowView(int k) {
  const int v = ViewOfTab(k);
  if (v < 0 || !pictures_) return;
  if (k == state_.CurrentTab()) return;

  StopArrivalTimers();
  if (Decoding() && pictures_->LoadingView() != v) pictures_->CancelPicture(true);
  const QImage* b = pictures_->GetPicture(v);
  if (frame_.Quitting() || b == nullptr) return;

  if (state_.CurrentTab() > 0)
    UnhighlightTab(state_.CurrentTab());
  else
    emit hideMapRequested();

  DropFocus();
  HighlightTab(k);
  state_.SetCurrentTab(k);
  // The strip is told to keep tab k in view, and ApplyTabStrip moves the buttons to match.
  tabs_->KeepVisible(k);
  ApplyTabStrip();

  // A square photo counts as landscape; only a photo taller than it is wide goes in the portrait
  // frame.
  const bool portrait = b->height() > b->width();
  explore::PhotoView* shown = portrait ? PortPicture : LanPicture;
  explore::PhotoView* other = portrait ? LanPicture : PortPicture;
  shown->SetPhoto(*b);
  other->hide();
  shown->show();
  ShowCaption(v, portrait);

  // The photo likely to be wanted next, in the place's own view order.
  if (k == TabCount())
    pictures_->SchedulePicture(frame_.Gazetteer().FirstViewOf(state_.CurrentPlace()));
  else
    pictures_->SchedulePicture(v + 1);
}

// Only the box in use is enabled, because EPrintClick and ECopyImageClick read PortCap's enabled
// state to tell which orientation is on display. captionView_ keeps the view for printing and
// copying the caption.
void THVExplore::ShowCaption(int view, bool portrait) {
  LanCap->hide();
  PortCap->hide();
  explore::CaptionBox* box = portrait ? PortCap : LanCap;
  LanCap->setEnabled(!portrait);
  PortCap->setEnabled(portrait);
  box->SetCaption(explore::CaptionFor(frame_.Gazetteer(), view, portrait));
  box->show();
  captionView_ = view;
}

// ---------------------------------------------------------------------------------------
// Printing and copying

namespace {

// The text drawn with its top at y, from x, as the printer's text output places it.
void DrawTextAt(QPainter& page, int x, int y, const QString& text) {
  // QPainter::drawText places text on its baseline, so the ascent is added to put the text's top
  // at y.
  page.drawText(x, y + page.fontMetrics().ascent(), text);
}

void DrawCentredAt(QPainter& page, int centre, int y, const QString& text) {
  // Centres the text by starting half its advance to the left of the centre.
  DrawTextAt(page, centre - page.fontMetrics().horizontalAdvance(text) / 2, y, text);
}

}  // namespace

// Prints the photo as the screen shows it, then its caption. Nothing happens before a view has
// been shown (captionView_ is -1) or when PrintBox returns false. The capture is as wide as the
// landscape picture. For a portrait photo it is as high as the portrait picture; otherwise it
// reaches down to the bottom of the icon button, which takes in the title panel.
void THVExplore::EPrintClick() {
  if (captionView_ == -1) return;
  if (!frame_.PrintBox()) return;
  platform::Printing& printing = frame_.Printing();
  if (!printing.TakesBitmaps()) {
    frame_.ShowPrinterTakesNoBitmapsBox();
    return;
  }
  const bool portrait = PortCap->isEnabled();
  const int cw = LanPicture->width();
  const int ch = portrait ? PortPicture->height() : IconImage->geometry().bottom() + 1;

  // The screen as it is captured: white behind the picture, without the controls and the
  // caption boxes (which paint their own blue), so that only the picture and the title panel
  // remain. It is put back whatever happens.
  std::vector<QWidget*> hidden;
  // Only controls visible now are hidden and listed, so Restore shows back just those.
  for (QWidget* control :
       std::initializer_list<QWidget*>{StepPanel, NextPButton, SShowButton, PicTabPanel, MapButton,
                                       CloseBtn, LanCap, PortCap}) {
    if (control->isHidden()) continue;
    control->hide();
    hidden.push_back(control);
  }
  frame::SetWindowColours(*this, Qt::white);
  struct Restore {
    THVExplore& screen;
    std::vector<QWidget*>& controls;
    ~Restore() {
      for (QWidget* control : controls) control->show();
      frame::SetWindowColours(screen, theme::kWindowBlue);
      emit screen.floatingWindowsToFrontRequested();
    }
  } restore{*this, hidden};

  QPrinter& printer = frame_.Printer();
  const platform::PageArea area = platform::FitOnPage(printer.width(), printer.height(), cw, ch);
  const QImage capture = grab(QRect(0, 0, cw, ch)).toImage();
  printer.setDocName(QStringLiteral("Vantiqo: Photo"));
  int error = 0;
  QPainter page;
  if (page.begin(&printer)) {
    const bool vertical = printer.pageLayout().orientation() == QPageLayout::Landscape;
    error = platform::SendInStrips(printing, page, capture, area, vertical);
    // The caption is drawn only after every strip has gone through. An error from the strips, or
    // EIO when the painter cannot start on the printer, brings up the stopped box once the painter
    // has ended.
    if (error == 0) PrintCaption(page, area, QSize(cw, ch), portrait);
    page.end();
  } else {
    error = EIO;
  }
  if (error != 0) frame_.ShowPrintingStoppedBox(error);
}

// Places the caption on the page in the same proportion as on the screen: screen x maps to
// area.left + x * area.Width() / cw, and y maps the same way using ch. Font sizes are found by
// measuring a line at 10 points and scaling.
void THVExplore::PrintCaption(QPainter& page, const platform::PageArea& area, QSize capture,
                              bool portrait) {
  const data::Gazetteer& g = frame_.Gazetteer();
  const int cw = capture.width(), ch = capture.height();
  // Sizes are found by measuring at a first size and scaling to the room there is.
  constexpr double kFirstPoints = 10;
  QFont font = IconImage->font();
  font.setBold(true);
  font.setPointSizeF(kFirstPoints);
  page.setPen(Qt::black);
  const auto useFont = [&](bool bold, double points) {
    font.setBold(bold);
    font.setPointSizeF(std::max(1.0, points));
    page.setFont(font);
  };
  useFont(true, kFirstPoints);

  if (portrait) {
    const int x = PortCap->x() * area.Width() / cw + area.left;
    int y = PortCap->y() * area.Height() / ch + area.top;
    // The lines come from the portrait caption's own document. An empty caption prints nothing.
    const std::vector<platform::DisplayLine> lines = frame::DisplayLines(*PortCap->document());
    if (lines.empty()) return;
    const int firstHeight = std::max(1, page.fontMetrics().height());
    // The title font is sized so that a line takes 19/600 of the page area's height. With an area
    // 6000 high and a 10-point line measuring 40, points = 10 * 6000 * 19 / (40 * 600) = 47.5.
    const double points = kFirstPoints * area.Height() * 19 / (firstHeight * 600.0);
    useFont(true, points);
    int lineHeight = page.fontMetrics().height();
    for (const platform::DisplayLine& line : lines) {
      DrawTextAt(page, x, y, line.text);
      if (line.text.isEmpty()) {
        // The title lines are bold; the body after the empty line plain and a little smaller.
        useFont(false, points * 9 / 10);
        lineHeight = page.fontMetrics().height();
      }
      y += lineHeight;
    }
    return;
  }

  const QString a = g.ViewTitle(captionView_);
  // The body is split from its Latin-1 bytes into caption lines, of which b, c and d are printed.
  const platform::CaptionLines body = platform::SplitCaptionBody(g.Body(captionView_).toLatin1());
  // Text is centred on the span right of the title panel. With cw at 800 and the panel 104 wide,
  // the centre is screen x 452, scaled onto the page.
  const int centre = (cw + TitlePanel->width()) * area.Width() / (2 * cw) + area.left;
  int y = LanPicture->height() * area.Height() / ch + area.top;
  const int heightA = std::max(1, page.fontMetrics().height());
  // The size is chosen so that four title-size lines, the title and three body lines, fit between
  // the top of the caption and the bottom of the area. The body then runs at 90 percent of that
  // size.
  const double points = kFirstPoints * (area.bottom - y) / (heightA * 4.0);
  useFont(true, points);
  DrawCentredAt(page, centre, y, a);
  y += page.fontMetrics().height();
  useFont(false, points * 9 / 10);
  const int lineHeight = page.fontMetrics().height();
  for (const QByteArray& line : {body.b, body.c, body.d}) {
    DrawCentredAt(page, centre, y, QString::fromLatin1(line));
    y += lineHeight;
  }
}

void THVExplore::EPrinterSetupClick() {
  frame_.PrinterSetupBox();
}

void THVExplore::ECopyImageClick() {
  const bool portrait = PortCap->isEnabled();
  // Copies what the photo view shows, choosing the frame the same way printing does.
  QGuiApplication::clipboard()->setPixmap((portrait ? PortPicture : LanPicture)->Shown());
}

void THVExplore::ECopyCaptionClick() {
  const data::Gazetteer& g = frame_.Gazetteer();
  // The copied text is the title, a newline, then the body. Nothing is copied until a view has
  // been shown.
  if (!g.HasView(captionView_)) return;
  QGuiApplication::clipboard()->setText(g.ViewTitle(captionView_) + u'\n' + g.Body(captionView_));
}

void THVExplore::TabBtnClick(int tab) {
  DropFocus();
  if (tab != state_.CurrentTab()) ShowView(tab);
}

// While the show runs, the button advances it at once instead of waiting for the timer. Otherwise
// it shows the next tab, which is tab 1 when coming from the map. After the last tab, or when
// there are no tabs at all, it goes to the map.
void THVExplore::NextPButtonClick() {
  DropFocus();
  if (LocalShowRunning())
    LocalShowTick();
  else if (state_.CurrentTab() < TabCount())
    ShowView(state_.CurrentTab() + 1);
  else
    GoToMap();
}

// Stops any show and drops back to tab 0, the state in which the map is up.
void THVExplore::GoToMap() {
  if (LocalShowRunning()) ToggleLocalShow();
  if (state_.CurrentTab() > 0) UnhighlightTab(state_.CurrentTab());
  state_.SetCurrentTab(0);
  emit showMapRequested();
}

// Works only from a shown view. The resume data is recorded first, so that releasing Shift or
// Ctrl, or a right-button release on the map button, can come back to it.
void THVExplore::HoldMap() {
  if (state_.CurrentTab() <= 0) return;
  RecordResume();
  GoToMap();
}

// If nothing changed since RecordResume, a held show restarts from the held tab and a held view is
// shown again. If something changed but a view is already up, only the mode is set. Otherwise the
// show or the first view is started straight away through the timer handlers, which wait while a
// decode runs.
void THVExplore::ResumeFromMap() {
  const int mode = state_.ArrivalMode();
  const bool same = state_.CurrentPlace() == resumePlace_ &&
                    state_.ExploreWithinSet() == resumeWithinSet_ &&
                    frame_.Gazetteer().FoundSetGeneration() == resumeGeneration_;
  if (same) {
    if (mode == kHeldWithShow) {
      showRounds_ = 1;
      showStartTab_ = resumeTab_;
      state_.SetArrivalMode(kStartShow);
      ToggleLocalShow();
    } else {
      state_.SetArrivalMode(kShowFirstView);
      ShowView(resumeTab_);
    }
  } else if (state_.CurrentTab() > 0) {
    state_.SetArrivalMode(kShowFirstView);
  } else if (mode == kHeldWithShow) {
    state_.SetArrivalMode(kStartShow);
    ToShowTimerTimer();
  } else {
    state_.SetArrivalMode(kShowFirstView);
    ToViewTimerTimer();
  }
}

// ---------------------------------------------------------------------------------------
// The local slideshow

void THVExplore::SShowButtonClick() {
  DropFocus();
  ToggleLocalShow();
}

// Stopping ends the timer, makes Esc stop cancelling, and puts the start glyph back. When stopped
// at tab 4 in the first round, the next show starts at tab 4; when stopped later, it starts at tab
// 1. Starting first pulls the start tab into the range 1 to TabCount, shows it, counts one round,
// and arms the first tick one interval later.
void THVExplore::ToggleLocalShow() {
  if (LocalShowRunning()) {
    ShowTimer.stop();
    SetShowIsCancel(false);
    // A show that has not yet come round to its start tab goes on from here next time.
    showStartTab_ = showRounds_ == 1 ? state_.CurrentTab() : 1;
    if (!startGlyphShown_) SwapShowGlyph();
    return;
  }
  SetShowIsCancel(true);
  if (showStartTab_ > TabCount() || showStartTab_ < 1) showStartTab_ = 1;
  ShowView(showStartTab_);
  showRounds_ = 1;
  ShowTimer.start(showInterval_);
  if (startGlyphShown_) SwapShowGlyph();
}

// startGlyphShown_ tells which glyph the button shows now; the other dummy button's icon is copied
// over and the flag flips.
void THVExplore::SwapShowGlyph() {
  SShowButton->setIcon(startGlyphShown_ ? GlyphDummyS->icon() : GlyphDummyN->icon());
  startGlyphShown_ = !startGlyphShown_;
}

// Shows the next tab, wrapping from the last tab back to 1. While a decode runs, or when there are
// no tabs, the tick is skipped, but the timer is re-armed either way. A round is counted on each
// return to the start tab: starting at tab 3 of 5, the ticks show 4, 5, 1, 2, 3 and the count goes
// from 1 to 2.
void THVExplore::LocalShowTick() {
  if (!Decoding() && TabCount() > 0) {
    const int next = state_.CurrentTab() < TabCount() ? state_.CurrentTab() + 1 : 1;
    ShowView(next);
    if (state_.CurrentTab() == showStartTab_ && showRounds_ < kMaxShowRounds) ++showRounds_;
  }
  ShowTimer.start(showInterval_);
}

void THVExplore::ShowTimerTimer() {
  // The timer is stopped here and restarted by the tick, so it fires once per interval after the
  // last tick.
  ShowTimer.stop();
  LocalShowTick();
}

// Arms the show without showing a view. With no rounds and tab 0, the first tick shows tab 1; that
// equals showStartTab_, so the count becomes 1.
void THVExplore::StartShowFromMap(int interval) {
  SetShowIsCancel(true);
  showStartTab_ = 1;
  showRounds_ = 0;
  state_.SetCurrentTab(0);
  ShowTimer.start(interval);
  if (startGlyphShown_) SwapShowGlyph();
}

// ---------------------------------------------------------------------------------------
// Arrival timers

void THVExplore::StopArrivalTimers() {
  // The slideshow timer is not an arrival timer and keeps running.
  ToViewTimer.stop();
  ToShowTimer.stop();
  ToCacheTimer.stop();
}

void THVExplore::ArmViewTimer(int ms) {
  ToViewTimer.start(ms);
}

void THVExplore::ArmShowTimer(int ms) {
  ToShowTimer.start(ms);
}

// The view is kept for ToCacheTimerTimer, which asks the cache for it when the timer fires. A
// later call replaces both the view and the timing.
void THVExplore::ArmPrefetch(int view, int ms) {
  prefetchView_ = view;
  ToCacheTimer.start(ms);
}

void THVExplore::ToCacheTimerTimer() {
  ToCacheTimer.stop();
  if (pictures_) pictures_->SchedulePicture(prefetchView_);
}

void THVExplore::ToViewTimerTimer() {
  // While a decode runs, this comes back every kRetryMs. Once the decode is done it clicks Next
  // view, which from the map shows tab 1.
  if (Decoding()) {
    ArmViewTimer(kRetryMs);
    return;
  }
  ToViewTimer.stop();
  NextPButtonClick();
}

void THVExplore::ToShowTimerTimer() {
  // Uses the same wait, then starts the show unless it is already running.
  if (Decoding()) {
    ArmShowTimer(kRetryMs);
    return;
  }
  ToShowTimer.stop();
  if (!LocalShowRunning()) ToggleLocalShow();
}

// ---------------------------------------------------------------------------------------
// The tab strip

void THVExplore::ApplyTabStrip() {
  // Copies the strip's state onto the buttons: each button's top, whether it shows, and enabled
  // only while shown. A digit key for a hidden tab therefore does nothing through Press. The
  // buttons are moved or shown only where their state differs from the strip's.
  if (!tabs_) return;
  for (int k = 1; k <= explore::TabStrip::kTabButtons; ++k) {
    QPushButton* button = TabButton(k);
    const explore::TabStrip::Tab& tab = tabs_->At(k);
    if (button->y() != tab.top) button->move(button->x(), tab.top);
    if (button->isVisibleTo(PicTabPanel) != tab.shown) button->setVisible(tab.shown);
    button->setEnabled(tab.shown);
  }
}

// The tab on display is two pixels wider than the others, has blue text, and is raised above the
// stripe so that it crosses it. UnhighlightTab undoes each of these steps and repaints the stripe
// that the tab had covered.
void THVExplore::HighlightTab(int tab) {
  QPushButton* button = TabButton(tab);
  button->resize(layout_.tabWidth + 2, button->height());
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, kCurrentTabText);
  button->setPalette(palette);
  button->raise();
  button->update();
}

void THVExplore::UnhighlightTab(int tab) {
  QPushButton* button = TabButton(tab);
  button->resize(layout_.tabWidth, button->height());
  button->setPalette(QPalette());
  button->lower();
  button->update();
  Stripe->update();
}

void THVExplore::ScrollTabsUp() {
  tabs_->ScrollUp();
  ApplyTabStrip();
}

void THVExplore::ScrollTabsDown() {
  tabs_->ScrollDown();
  ApplyTabStrip();
}

void THVExplore::ScrollTabsTo(int tab) {
  tabs_->ScrollTo(tab);
  ApplyTabStrip();
}

void THVExplore::UpTimerTimer() {
  // The first fire comes after kScrollFirstDelayMs, and after that the interval is kScrollRepeatMs
  // until the release. Each new press starts again from the first delay.
  ScrollTabsUp();
  UpTimer.setInterval(kScrollRepeatMs);
}

void THVExplore::DownTimerTimer() {
  ScrollTabsDown();
  DownTimer.setInterval(kScrollRepeatMs);
}

// ---------------------------------------------------------------------------------------
// Captions

void THVExplore::CaptionSelectionChange(explore::CaptionBox& box, bool landscape) {
  // Treats a selected word as a place name. A hidden box is ignored, as is an empty or blank
  // selection. The word goes through CaptionLookupText for the landscape or portrait caption;
  // within a found set, a place outside the set counts as not found. An unknown place, or the
  // current one, collapses the selection instead of moving. Any other place is moved to and
  // remembered.
  if (!box.isVisible()) return;
  FocusTimer.stop();
  const QString word = box.textCursor().selectedText().trimmed();
  if (word.isEmpty()) return;
  const data::Gazetteer& g = frame_.Gazetteer();
  int16_t t = g.FindPlaceByName(data::CaptionLookupText(word, landscape));
  if (state_.ExploreWithinSet() && !g.IsFoundPlace(t)) t = -1;
  DropFocus();
  if (t == -1 || t == state_.CurrentPlace()) {
    box.CollapseSelection();
    return;
  }
  MoveTo(t, true);
}

void THVExplore::FocusTimerTimer() {
  FocusTimer.stop();
  DropFocus();
}

void THVExplore::DropFocus() {
  // Clears the focus from whatever child holds it and gives the focus to the screen, so that keys
  // reach keyPressEvent.
  if (focusWidget() != nullptr && focusWidget() != this) focusWidget()->clearFocus();
  setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------
// Mouse and keys

void THVExplore::FormMouseDown() {
  DropFocus();
}

// Watches the map button for the mouse and the captions for keys. On the map button, a left or
// middle press while a view is shown goes to the map, and a right-button release resumes a held
// map. The false return lets the button handle these events as well. Keys in a caption are
// consumed and sent to the screen's own handlers.
bool THVExplore::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MapButton) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if ((mouse->button() == Qt::LeftButton || mouse->button() == Qt::MiddleButton) &&
          state_.CurrentTab() > 0)
        GoToMap();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int mode = state_.ArrivalMode();
      if (mouse->button() == Qt::RightButton && (mode == kHeldWithShow || mode == kHeldWithoutShow))
        ResumeFromMap();
    }
    return false;
  }
  // The screen sees every key before its captions do.
  if (event->type() == QEvent::KeyPress) {
    FormKeyDown(static_cast<QKeyEvent*>(event));
    return true;
  }
  if (event->type() == QEvent::KeyRelease) {
    FormKeyUp(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void THVExplore::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event);
}

void THVExplore::keyReleaseEvent(QKeyEvent* event) {
  FormKeyUp(event);
}

void THVExplore::contextMenuEvent(QContextMenuEvent* event) {
  EPopupMenu->popup(event->globalPos());
}

void THVExplore::Press(QAbstractButton* button) {
  // Clicking through the button, and only while it is enabled, runs the same slot a mouse click
  // would, so a disabled button also blocks its key.
  if (button->isEnabled()) button->click();
}

void THVExplore::FormKeyDown(QKeyEvent* event) {
  // Every key is accepted, so none passes on to the parent. The coast keys apply while the
  // clockwise button is visible within the screen.
  event->accept();
  const explore::KeyCommand command =
      explore::CommandForKey(event->key(), event->modifiers(), ClockButton->isVisibleTo(this));
  switch (command.action) {
    case explore::KeyAction::kNothing:
      return;
    case explore::KeyAction::kAbout:
      About->trigger();
      return;
    case explore::KeyAction::kHelp:
      EHelp->trigger();
      return;
    case explore::KeyAction::kPrint:
      // Printing is left to a signal, because the map may be up instead of a photo.
      emit printKeyPressed();
      return;
    case explore::KeyAction::kPrinterSetup:
      EPrinterSetupClick();
      return;
    case explore::KeyAction::kViewTab:
      if (TabButton(command.tab) != nullptr) Press(TabButton(command.tab));
      return;
    case explore::KeyAction::kStepNorth:
      Press(NorthButton);
      return;
    case explore::KeyAction::kStepSouth:
      Press(SouthButton);
      return;
    case explore::KeyAction::kStepEast:
      Press(EastButton);
      return;
    case explore::KeyAction::kStepWest:
      Press(WestButton);
      return;
    case explore::KeyAction::kCoastClockwise:
      Press(ClockButton);
      return;
    case explore::KeyAction::kCoastAnticlockwise:
      Press(AClockButton);
      return;
    case explore::KeyAction::kBack:
      Press(BackButton);
      return;
    case explore::KeyAction::kHoldMap: {
      // Shift and Ctrl repeat while held down. Once a held mode is set the map is already up, so
      // the repeats are ignored.
      const int mode = state_.ArrivalMode();
      if (mode != kHeldWithShow && mode != kHeldWithoutShow) HoldMap();
      return;
    }
    case explore::KeyAction::kScrollTabsUp:
      if (EyeUpButton->isEnabled()) ScrollTabsUp();
      return;
    case explore::KeyAction::kScrollTabsDown:
      if (EyeDownButton->isEnabled()) ScrollTabsDown();
      return;
    case explore::KeyAction::kHome:
      IconImageClick();
      return;
    case explore::KeyAction::kMap:
      if (MapButton->isEnabled()) GoToMap();
      return;
    case explore::KeyAction::kSlideshow:
      Press(SShowButton);
      return;
    case explore::KeyAction::kCancelSlideshow:
      // Esc acts only while the slideshow button is set to cancel a show.
      if (showIsCancel_) Press(SShowButton);
      return;
    case explore::KeyAction::kNextView:
      // Any key outside the table, Enter included, clicks Next view.
      Press(NextPButton);
      return;
  }
}

// Releasing Shift or Ctrl brings back the held tab or show. Auto-repeat releases and all other
// keys are ignored.
void THVExplore::FormKeyUp(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat()) return;
  if (event->key() != Qt::Key_Shift && event->key() != Qt::Key_Control) return;
  const int mode = state_.ArrivalMode();
  if (mode == kHeldWithShow || mode == kHeldWithoutShow) ResumeFromMap();
}
