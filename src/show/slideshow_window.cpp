/*
 * Runs the full-screen slideshow. Each place is shown on the map, its first photo grows out of the
 * place's dot over the map, its other views follow at the image time, and then the show returns to
 * the map for the next place. Single-shot timers chain these steps, and a photo still decoding
 * postpones its timer by a poll. Under the photos the window shows a place name, a caption, a
 * scrolling title or rolling product texts, and music repeats. stopping_ is set by every way out
 * and by hiding; it keeps the timers from starting one another again.
 */
#include "show/slideshow_window.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "art/button_glyphs.h"
#include "art/show_pictures.h"
#include "data/gazetteer.h"
#include "explore/photo_view.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "frame/window_style.h"
#include "pictures/picture_cache.h"
#include "show/show_texts.h"
#include "show/text_scroll.h"
#include "show/text_strip.h"
#include "theme/theme.h"

namespace {

// How long the explode and the strip's ticks take, and how often a photo was not ready in
// time, for measuring a show: QT_LOGGING_RULES="pelmory.show.info=true".
Q_LOGGING_CATEGORY(lcShow, "pelmory.show", QtWarningMsg)

// A photo still being decoded when its time comes is asked for again this much later.
constexpr int kPhotoPollMs = 200;
// The music starts again this long after it ended.
constexpr int kMusicRepeatMs = 5000;
// The explode's steps follow each other as fast as the timer goes.
constexpr int kExplodeStepMs = 1;
// The show's extra text is the first line of its side file, at most this long.
constexpr int kExtraTextChars = 256;

// Buttons take no focus, so key presses reach the window's keyPressEvent rather than a button.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// A dotted rectangle that a second drawing takes away again, as a focus frame is drawn.
void DrawFocusFrame(QPainter& painter, const QRect& rect) {
  // An empty rectangle draws nothing, so the explode's empty rectangle 0 leaves no mark.
  if (rect.width() <= 0 || rect.height() <= 0) return;
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a QRect's outline one pixel wider and taller than the rectangle, so the
  // rectangle is shrunk by one to keep the outline on its own pixels.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace

THVShowWin::THVShowWin(frame::AppFrame& frame, frame::ExploreState& state, show::ShowStage& stage)
    : frame_(frame), state_(state), stage_(stage) {
  setObjectName(QStringLiteral("HVShowWin"));
  setWindowTitle(QStringLiteral("HVShowWin"));
  frame::SetWindowColours(*this, theme::kWindowBlue);
  CreateControls();

  // Every timer fires once. Each handler also stops its own timer before it decides whether to
  // start a next one.
  for (QTimer* timer : {&FirstPicTimer, &NextPicTimer, &BackToMapTimer, &NewMapPlaceTimer,
                        &ExplodeTimer, &MusicRepTimer})
    timer->setSingleShot(true);
  connect(&FirstPicTimer, &QTimer::timeout, this, &THVShowWin::FirstPicTimerTimer);
  connect(&NextPicTimer, &QTimer::timeout, this, &THVShowWin::NextPicTimerTimer);
  connect(&BackToMapTimer, &QTimer::timeout, this, &THVShowWin::BackToMapTimerTimer);
  connect(&NewMapPlaceTimer, &QTimer::timeout, this, &THVShowWin::NewMapPlaceTimerTimer);
  connect(&ExplodeTimer, &QTimer::timeout, this, &THVShowWin::ExplodeTimerTimer);
  connect(&MusicRepTimer, &QTimer::timeout, this, &THVShowWin::MusicRepTimerTimer);
  // A repeat is scheduled only while music is on. StopMusic clears musicOn_ before it stops the
  // player, so an end reported after a stop schedules no repeat.
  connect(&ShowMusic, &platform::MidiPlayer::finished, this, [this] {
    if (musicOn_) MusicRepTimer.start(kMusicRepeatMs);
  });
}

// The controls are made once, without sizes; SetUpShowWindow places them once the screen size is
// known.
void THVShowWin::CreateControls() {
  LanPicture = new explore::PhotoView(this);
  LanPicture->setObjectName(QStringLiteral("LanPicture"));
  PortPicture = new explore::PhotoView(this);
  PortPicture->setObjectName(QStringLiteral("PortPicture"));

  PlacenamePanel = new QLabel(this);
  PlacenamePanel->setObjectName(QStringLiteral("PlacenamePanel"));
  PlacenamePanel->setAlignment(Qt::AlignCenter);
  PlacenameMemo = new QLabel(this);
  PlacenameMemo->setObjectName(QStringLiteral("PlacenameMemo"));
  PlacenameMemo->setWordWrap(true);
  PlacenameMemo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  StopButton = MakeButton(this, "StopButton", QStringLiteral("Stop to explore here (Esc key)"));
  connect(StopButton, &QToolButton::clicked, this, &THVShowWin::StopButtonClick);
  GoBackButton =
      MakeButton(this, "GoBackButton", QStringLiteral("Back to control screen (Home key)"));
  connect(GoBackButton, &QToolButton::clicked, this, &THVShowWin::GoBackButtonClick);
  MusicButton = MakeButton(this, "MusicButton", QStringLiteral("Music on/off"));
  connect(MusicButton, &QToolButton::clicked, this, &THVShowWin::MusicButtonClick);

  TitlePanel = new QFrame(this);
  TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
  TitlePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame::SetWindowColours(*TitlePanel, theme::kPanelSilver, Qt::black);
  SpeedButton1 = MakeButton(TitlePanel, "SpeedButton1", QStringLiteral("Exit application"));
  SpeedButton1->setAutoRaise(true);
  connect(SpeedButton1, &QToolButton::clicked, this, &THVShowWin::SpeedButton1Click);
  LogoImage = new QLabel(TitlePanel);
  LogoImage->setObjectName(QStringLiteral("LogoImage"));
  SideTitle = new QLabel(TitlePanel);
  SideTitle->setObjectName(QStringLiteral("SideTitle"));

  TextScrollBox = new show::TextStrip(this);
  CapSpace = new QTextEdit(this);
  CapSpace->setObjectName(QStringLiteral("CapSpace"));
  CapSpace->setReadOnly(true);
  CapSpace->setFrameShape(QFrame::NoFrame);
  CapSpace->setFocusPolicy(Qt::NoFocus);
  CapSpace->setTextInteractionFlags(Qt::NoTextInteraction);
  CapSpace->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CapSpace->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frame::SetTextBoxColours(*CapSpace);
}

void THVShowWin::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

void THVShowWin::SetUpShowWindow() {
  if (frame_.Quitting()) return;
  // The show cannot run without its standard music, so the program quits if that file is missing.
  if (!frame::AppFrame::FileExists(frame_.StandardShowMusicPath())) {
    frame_.QuitForMissingDataFiles();
    return;
  }
  const frame::StartupFacts& facts = frame_.Facts();
  const int w = facts.ScreenWidth(), h = facts.ScreenHeight();
  frame::StyleFullScreenWindow(*this, facts);
  layout_ = show::LayOutShow(w, h);
  // On screens wider than the design width, continuous text moves two pixels per tick instead of
  // one.
  scrollStep_ = w > theme::kDesignWidth ? 2 : 1;

  LanPicture->setGeometry(layout_.lanPicture);
  PortPicture->setGeometry(layout_.portPicture);
  const QFont nameFont = theme::PixelFont(theme::kTextFamily, layout_.placenameFontPixels);
  PlacenamePanel->setGeometry(layout_.placenamePanel);
  PlacenamePanel->setFont(nameFont);
  PlacenameMemo->setGeometry(layout_.placenameMemo);
  PlacenameMemo->setFont(nameFont);
  StopButton->setGeometry(layout_.stopButton);
  GoBackButton->setGeometry(layout_.goBackButton);
  MusicButton->setGeometry(layout_.musicButton);
  TitlePanel->setGeometry(layout_.titlePanel);
  SpeedButton1->setGeometry(layout_.exitButton);
  LogoImage->setGeometry(layout_.logoImage);
  SideTitle->setGeometry(layout_.sideTitle);
  TextScrollBox->setGeometry(layout_.textStrip);
  TextScrollBox->SetTextTop(layout_.textTop);
  CapSpace->setGeometry(layout_.capSpace);
  CapSpace->setFont(theme::PixelFont(theme::kTextFamily, layout_.captionFontPixels));
  // The glyphs and logos are drawn at their controls' sizes, so they can only be drawn once the
  // geometry is set.
  DrawPictures();
  // These controls stay hidden until a place or view needs them.
  for (QWidget* hidden : {static_cast<QWidget*>(PlacenameMemo),
                          static_cast<QWidget*>(PlacenamePanel), static_cast<QWidget*>(CapSpace),
                          static_cast<QWidget*>(TextScrollBox), static_cast<QWidget*>(PortPicture)})
    hidden->hide();
}

void THVShowWin::DrawPictures() {
  const qreal ratio = devicePixelRatioF();
  // Each icon is drawn at the button's current size and the device pixel ratio, and the icon size
  // is set to match.
  const auto face = [ratio](QToolButton* button, art::Glyph glyph) {
    button->setIcon(QPixmap::fromImage(art::DrawGlyph(glyph, button->size(), ratio)));
    button->setIconSize(button->size());
  };
  face(StopButton, art::Glyph::kShowExplore);
  face(GoBackButton, art::Glyph::kShowBack);
  face(SpeedButton1, art::Glyph::kClose);
  ShowMusicState();
  LogoImage->setPixmap(QPixmap::fromImage(art::DrawSmallLogo(LogoImage->size(), ratio)));
  SideTitle->setPixmap(QPixmap::fromImage(art::DrawVerticalTitle(SideTitle->size(), ratio)));
}

void THVShowWin::ShowMusicState() {
  // Before SetUpShowWindow the button has no size, so there is nothing to draw the glyph at.
  if (MusicButton->size().isEmpty()) return;
  const art::Glyph glyph = musicOn_ ? art::Glyph::kMusicOn : art::Glyph::kMusicOff;
  MusicButton->setIcon(
      QPixmap::fromImage(art::DrawGlyph(glyph, MusicButton->size(), devicePixelRatioF())));
  MusicButton->setIconSize(MusicButton->size());
}

// ---------------------------------------------------------------------------------------
// Starting and ending

void THVShowWin::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A show starts when the window is shown, not when the window system restores it.
  if (!event->spontaneous()) StartShow();
}

void THVShowWin::StartShow() {
  const show::ShowStage::Options options = stage_.ShowOptions();
  captionsMode_ = options.captions;
  // Captions win over scrolling titles when both options are chosen.
  titlesMode_ = options.titles && !captionsMode_;
  emit mapInputEnabled(false);

  for (QWidget* hidden : {static_cast<QWidget*>(PlacenameMemo),
                          static_cast<QWidget*>(PlacenamePanel), static_cast<QWidget*>(CapSpace),
                          static_cast<QWidget*>(TextScrollBox), static_cast<QWidget*>(PortPicture)})
    hidden->hide();
  // The window is repainted at once, so the hidden controls are gone before the map is asked for.
  repaint();

  data::Gazetteer& g = frame_.Gazetteer();
  emit insetToCornerRequested();
  emit showPlaceOnMapRequested(showPlace_);
  // A city place turns the map's inset on; any other place turns it off.
  state_.SetInsetActive(IsCityPlace(showPlace_));
  mapPlace_ = showPlace_;
  g.SetShowStart(showPlace_);
  emit showMapRequested();
  ShowPlaceName();

  // A view of -1 asks for the place's first view. Scheduling it now lets the photo decode during
  // the first image time.
  nextView_ = g.NextShowView(showPlace_, -1);
  currentView_ = -1;
  SchedulePicture(nextView_);
  stopping_ = false;
  productTextCounter_ = 0;
  photoWaits_ = 0;
  explodeStep_ = 0;
  // With neither captions nor titles, the strip rolls the product texts continuously from the
  // show's start.
  if (!captionsMode_ && !titlesMode_) RollProductText();
  if (options.musicOn) StartMusic();
  // The first explode comes one image time after the show starts.
  FirstPicTimer.start(stage_.ShowInterval());
}

void THVShowWin::StopShowTimers() {
  for (QTimer* timer :
       {&FirstPicTimer, &NextPicTimer, &BackToMapTimer, &NewMapPlaceTimer, &ExplodeTimer})
    timer->stop();
}

void THVShowWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A hide that comes from the window system, such as minimising, leaves the show running; only a
  // hide made by the program ends it.
  if (event->spontaneous()) return;
  stopping_ = true;
  MusicRepTimer.stop();
  StopShowTimers();
  explodeStep_ = 0;
  StopMusic();
  // The text strip's clock is stopped as well, so no tick runs after the show has ended.
  frame_.Clock().StopClock();
  emit showEnded();
}

// ---------------------------------------------------------------------------------------
// From place to place

bool THVShowWin::IsCityPlace(int place) const {
  const data::Gazetteer& g = frame_.Gazetteer();
  // A place counts as a city place only if it exists and carries the inset flag.
  return g.HasPlace(place) && (g.Place(place).StepFlags & data::kInsetPlace) != 0;
}

bool THVShowWin::StillDecoding(int view) const {
  const pictures::PictureCache* pictures = stage_.Pictures();
  // This is true only while the cache is decoding exactly this view. With no cache, or with view
  // -1, there is nothing to wait for.
  return pictures != nullptr && view != -1 && pictures->LoadingView() == view;
}

void THVShowWin::SchedulePicture(int view) {
  if (pictures::PictureCache* pictures = stage_.Pictures(); pictures && view != -1)
    pictures->SchedulePicture(view);
}

void THVShowWin::FirstPicTimerTimer() {
  FirstPicTimer.stop();
  // While the photo is still decoding, the timer polls every 200 ms instead of starting the
  // explode, and counts the wait. Once stopping, the polling ends.
  if (StillDecoding(nextView_)) {
    ++photoWaits_;
    qCInfo(lcShow, "photo wait, view %d", nextView_);
    if (!stopping_) FirstPicTimer.start(kPhotoPollMs);
    return;
  }
  StartExplode();
}

void THVShowWin::StartExplode() {
  const data::Gazetteer& g = frame_.Gazetteer();
  if (stopping_) return;
  if (!g.HasView(nextView_) || !g.HasPlace(showPlace_)) {
    // A place with nothing to show: straight on to the next.
    BackToMapTimer.start(stage_.ShowInterval());
    return;
  }
  if (!stage_.MapVisible() || !isVisible()) {
    // Nothing to grow out of: the photo comes at once, so the show goes on.
    ShowNextView(true);
    return;
  }
  const QRect target = g.IsPortrait(nextView_) ? layout_.portPicture : layout_.lanPicture;
  const data::PlaceRecord& place = g.Place(showPlace_);
  // The dot's map position is turned into window coordinates by taking off the map's scroll, then
  // moved one pixel up and left.
  const QPoint dot = QPoint(place.x, place.y) - stage_.MapScroll() - QPoint(1, 1);
  explodeRects_ = show::ExplodeRects(target, dot);
  // The map's flashing is stopped before anything is drawn over it.
  emit mapFlashingStopRequested();
  stepClock_.start();
  // Step 1, from rectangle 0 to rectangle 1, is drawn at once. The timer then draws steps 2 to 13,
  // one per tick, and the tick after step 13 shows the photo.
  DrawExplodeStep(1);
  explodeStep_ = 2;
  ExplodeTimer.start(kExplodeStepMs);
}

void THVShowWin::DrawExplodeStep(int step) {
  // step must lie between 1 and 13, so that both indexes fall within the 14 rectangles.
  const QRect previous = explodeRects_[static_cast<size_t>(step - 1)];
  const QRect now = explodeRects_[static_cast<size_t>(step)];
  stage_.DrawOverMap([&](QPainter& painter) {
    // Everything is drawn by inverting what lies under it: a second drawing of the frame
    // takes it away again, while the lines from corner to corner stay as a fanning trail.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // At step 1 there is no earlier frame on the map to take away.
    if (step != 1) DrawFocusFrame(painter, previous);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(previous.topLeft(), now.topLeft());
    painter.drawLine(previous.topRight(), now.topRight());
    painter.drawLine(previous.bottomLeft(), now.bottomLeft());
    painter.drawLine(previous.bottomRight(), now.bottomRight());
    DrawFocusFrame(painter, now);
  });
}

void THVShowWin::ExplodeTimerTimer() {
  ExplodeTimer.stop();
  // A way out taken during the explode leaves the map to whoever shows it next.
  if (stopping_) {
    explodeStep_ = 0;
    return;
  }
  if (explodeStep_ >= show::kExplodeRects) {
    explodeStep_ = 0;
    qCInfo(lcShow, "explode %.2f ms", static_cast<double>(stepClock_.nsecsElapsed()) / 1e6);
    ShowNextView(true);
    return;
  }
  // The step is drawn before the counter moves on, so after step 13 the counter reaches 14 and the
  // next tick ends the explode.
  DrawExplodeStep(explodeStep_++);
  ExplodeTimer.start(kExplodeStepMs);
}

void THVShowWin::ShowNextView(bool afterExplode) {
  // The map is hidden only after an explode; a later view simply replaces the photo before it.
  if (afterExplode) emit hideMapRequested();
  pictures::PictureCache* pictures = stage_.Pictures();
  data::Gazetteer& g = frame_.Gazetteer();
  if (pictures == nullptr || !g.HasView(nextView_)) return;
  // A decode of any other view is cancelled before this view is asked for.
  if (pictures->LoadingView() != -1 && pictures->LoadingView() != nextView_)
    pictures->CancelPicture(true);
  const QImage* photo = pictures->GetPicture(nextView_);
  // With no photo, or when quitting, the method returns before any timer is started.
  if (photo == nullptr || frame_.Quitting()) return;
  // A photo taller than it is wide goes in the upright frame; a square photo counts as landscape.
  const bool upright = photo->width() < photo->height();
  explore::PhotoView* shown = upright ? PortPicture : LanPicture;
  shown->SetPhoto(*photo);
  shown->show();
  (upright ? LanPicture : PortPicture)->hide();
  ShowViewCaption(nextView_, upright);

  currentView_ = nextView_;
  nextView_ = g.NextShowView(showPlace_, currentView_);
  // A way out taken now leaves the photo up but starts no further timer.
  if (stopping_) return;
  // With no views left, the show goes back to the map after one image time. Otherwise the next
  // view is scheduled to decode during this view's time.
  if (nextView_ == -1) {
    state_.SetInsetActive(IsCityPlace(showPlace_));
    BackToMapTimer.start(stage_.ShowInterval());
  } else {
    SchedulePicture(nextView_);
    NextPicTimer.start(stage_.ShowInterval());
  }
}

void THVShowWin::NextPicTimerTimer() {
  NextPicTimer.stop();
  if (StillDecoding(nextView_)) {
    ++photoWaits_;
    qCInfo(lcShow, "photo wait, view %d", nextView_);
    if (!stopping_) NextPicTimer.start(kPhotoPollMs);
    return;
  }
  ShowNextView(false);
}

void THVShowWin::BackToMapTimerTimer() {
  BackToMapTimer.stop();
  emit showMapRequested();
  PortPicture->hide();
  CapSpace->hide();
  // Scrolling titles go with the photo, but the product texts keep rolling across the map.
  if (titlesMode_) TextScrollBox->hide();
  PlacenameMemo->hide();
  PlacenamePanel->hide();
  data::Gazetteer& g = frame_.Gazetteer();
  // The place that follows comes back from the show list. Its first view is looked up at once, so
  // NewMapPlaceTimerTimer can schedule it.
  showPlace_ = g.RemoveFromShowList(showPlace_);
  nextView_ = g.NextShowView(showPlace_, -1);
  // The map alone stays up for a third of the image time, then the new place for two thirds before
  // the explode. For example, T = 6000 ms gives 2000 ms and then 4000 ms.
  if (!stopping_) NewMapPlaceTimer.start(stage_.ShowInterval() / 3);
}

void THVShowWin::NewMapPlaceTimerTimer() {
  NewMapPlaceTimer.stop();
  emit showPlaceOnMapRequested(showPlace_);
  mapPlace_ = showPlace_;
  state_.SetInsetActive(IsCityPlace(showPlace_));
  emit showMapRequested();
  ShowPlaceName();
  SchedulePicture(nextView_);
  if (!stopping_) FirstPicTimer.start(stage_.ShowInterval() * 2 / 3);
}

// ---------------------------------------------------------------------------------------
// Names and captions

void THVShowWin::ShowPlaceName() {
  // A place name is shown only in captions or titles mode, in the caption space at its bottom
  // position.
  if (!captionsMode_ && !titlesMode_) return;
  CapSpace->hide();
  TextScrollBox->hide();
  CapSpace->clear();
  // Captions may have moved the caption space to the middle, so it is moved back to the bottom
  // here.
  CapSpace->move(layout_.capSpace.topLeft());
  QTextCursor cursor(CapSpace->document());
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.setBlockFormat(centred);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(frame_.Gazetteer().PlaceName(showPlace_), bold);
  CapSpace->show();
}

void THVShowWin::ShowViewCaption(int view, bool upright) {
  const data::Gazetteer& g = frame_.Gazetteer();
  CapSpace->hide();
  TextScrollBox->setEnabled(false);
  if (captionsMode_) {
    TextScrollBox->hide();
    PlacenameMemo->hide();
    PlacenamePanel->hide();
    CapSpace->clear();
    // An upright photo leaves the bottom free, so the caption goes at its bottom position. Under a
    // landscape photo it sits at capMiddleTop, between the photo and that bottom position.
    CapSpace->move(0, upright ? layout_.capSpace.top() : layout_.capMiddleTop);
    QTextCursor cursor(CapSpace->document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat bold, plain;
    bold.setFontWeight(QFont::Bold);
    plain.setFontWeight(QFont::Normal);
    cursor.insertText(g.ViewTitle(view), bold);
    cursor.insertText(QStringLiteral(" "), plain);
    cursor.insertText(g.Body(view), plain);
    CapSpace->show();
  } else if (titlesMode_) {
    TextScrollBox->hide();
    PlacenameMemo->hide();
    PlacenamePanel->hide();
    // A view's title scrolls timed, so it crosses the strip within the image time.
    ScrollText(g.ViewTitle(view), true);
  } else {
    // With neither captions nor titles, the name sits in the panel under a landscape photo, or in
    // the memo beside an upright one.
    QLabel* shown = upright ? PlacenameMemo : PlacenamePanel;
    shown->setText(g.ViewTitle(view));
    shown->show();
    (upright ? PlacenamePanel : PlacenameMemo)->hide();
  }
}

// ---------------------------------------------------------------------------------------
// The strip of scrolling text

void THVShowWin::ScrollText(const QString& text, bool timed) {
  const int stripWidth = TextScrollBox->width();
  // The plan gives the text's indent in the strip and the range the scroll must cover.
  const show::TextScroll plan = show::PlanTextScroll(stripWidth, TextScrollBox->TextWidth(text),
                                                     timed, frame_.Facts().ScreenWidth());
  TextScrollBox->SetLine(text, plan.indent);
  timedScroll_ = timed;
  scrolled_ = 0;
  scrollRange_ = plan.range;
  scrollTicks_ = 0;
  // A timed scroll covers its range within one image time.
  scrollDurationMs_ = stage_.ShowInterval();
  scrollClock_.start();
  TextScrollBox->setEnabled(true);
  TextScrollBox->show();
  TextScrollBox->repaint();
  // The clock runs TextTick every kTextTickMs; it is not started once the show is stopping.
  if (!stopping_) frame_.Clock().StartClock(show::kTextTickMs, [this] { TextTick(); });
}

void THVShowWin::TextTick() {
  if (stopping_) {
    frame_.Clock().StopClock();
    return;
  }
  ++scrollTicks_;
  if (lcShow().isInfoEnabled()) stepClock_.start();
  // A timed scroll follows elapsed time against the image time, helped by measuredTicks_: -1 until
  // a timed scroll has finished, then that scroll's tick count. A continuous scroll moves
  // scrollStep_ pixels per tick, up to the range.
  const int target = timedScroll_ ? show::TimedTarget(scrollClock_.elapsed(), scrollDurationMs_,
                                                      scrollTicks_, measuredTicks_, scrollRange_)
                                  : show::ContinuousTarget(scrolled_, scrollStep_, scrollRange_);
  // The strip only moves forward; a target at or behind the current position draws nothing.
  if (target > scrolled_) {
    TextScrollBox->ScrollTo(target);
    scrolled_ = target;
    if (lcShow().isInfoEnabled()) {
      TextScrollBox->repaint();  // measured with its painting
      qCInfo(lcShow, "tick %.3f ms", static_cast<double>(stepClock_.nsecsElapsed()) / 1e6);
    }
  }
  // Once the range is covered, the clock stops. A timed title stays where it ended, while product
  // text rolls on to the next text.
  if (scrolled_ < scrollRange_) return;
  frame_.Clock().StopClock();
  if (timedScroll_) {
    // Only the first finished timed scroll sets the tick count that later timed scrolls use.
    if (measuredTicks_ == -1) measuredTicks_ = scrollTicks_;
  } else {
    RollProductText();
  }
}

void THVShowWin::RollProductText() {
  const data::Gazetteer& g = frame_.Gazetteer();
  // The texts cycle: the blurb, then the show kind's sentence, then the extra text only when the
  // gazetteer has one, and back to the blurb.
  switch (productTextCounter_) {
    case 0:
      ScrollText(show::ProductBlurb(), false);
      productTextCounter_ = 1;
      break;
    case 1:
      ScrollText(show::ShowKindText(g.ShowListKind()), false);
      productTextCounter_ = g.ExtraText() ? 2 : 0;
      break;
    default: {
      QString extra;
      // The extra text is read as Latin-1, cut to 256 characters and trimmed. With no extra text,
      // the strip gets an empty line.
      if (const std::optional<std::string>& text = g.ExtraText())
        extra = QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()))
                    .left(kExtraTextChars)
                    .trimmed();
      ScrollText(extra, false);
      productTextCounter_ = 0;
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Music

void THVShowWin::StartMusic() {
  const QString user = frame_.UserMusicPath();
  // The user's own music is played only when it is chosen and its file exists; otherwise the
  // standard show music plays.
  const bool own = stage_.ShowOptions().userMusic && QFile::exists(user);
  // Any earlier music is closed before the new file is opened, so a restart from the music button
  // begins afresh.
  ShowMusic.Close();
  musicFile_ = own ? user : frame_.StandardShowMusicPath();
  ShowMusic.Open(musicFile_);
  ShowMusic.Play();
  musicOn_ = true;
  ShowMusicState();
}

void THVShowWin::StopMusic() {
  // When the music is already off, nothing is stopped and the button's glyph is left as it is.
  if (!musicOn_) return;
  musicOn_ = false;
  MusicRepTimer.stop();
  ShowMusic.Stop();
  ShowMusic.Close();
  ShowMusicState();
}

void THVShowWin::MusicRepTimerTimer() {
  MusicRepTimer.stop();
  // A repeat plays only if the music was not switched off during the 5-second pause.
  if (musicOn_) ShowMusic.Play();
}

void THVShowWin::MusicButtonClick() {
  if (musicOn_)
    StopMusic();
  else
    StartMusic();
  // The new state is sent whichever way the button switched.
  emit musicSwitched(musicOn_);
}

// ---------------------------------------------------------------------------------------
// Ways out, keys and the menu

void THVShowWin::StopButtonClick() {
  // The timers are not stopped here. Each one that fires after this finds stopping_ set and starts
  // no further timer.
  stopping_ = true;
  emit exploreHereRequested(mapPlace_);
}

void THVShowWin::GoBackButtonClick() {
  stopping_ = true;
  emit controlScreenRequested();
}

void THVShowWin::SpeedButton1Click() {
  // Focus is cleared and the timers stopped at once. The return window is recorded before the exit
  // is asked for.
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  StopShowTimers();
  stopping_ = true;
  hide();
  frame_.SetReturnWindow(frame::AppFrame::kReturnShow);
  emit exitRequested();
}

void THVShowWin::FormKeyDown(QKeyEvent* event) {
  // The creation handler's key path goes through the same handling as keys sent to the window.
  keyPressEvent(event);
}

void THVShowWin::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      // click() goes through the button's clicked signal, so the keys take the same path as the
      // mouse.
      StopButton->click();
      return;
    case Qt::Key_Home:
      GoBackButton->click();
      return;
    case Qt::Key_F1:
      emit helpRequested();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void THVShowWin::contextMenuEvent(QContextMenuEvent* event) {
  // The menu is asked for at the click's position on the screen; the window shows no menu of its
  // own.
  emit menuRequested(event->globalPos());
}
