#include "control/timeline_tab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <optional>

#include "art/period_pictures.h"
#include "art/pointing_hands.h"
#include "control/page_style.h"
#include "control/tab_layouts.h"
#include "control/timeline_steps.h"
#include "data/gazetteer.h"
#include "data/timeline.h"
#include "frame/window_style.h"
#include "theme/theme.h"

namespace control {
namespace {

// The strip at design size: periods side by side, 200 pixels apart, each a 200 x 200
// picture with its name under it and, but for the last, its closing year on the boundary.
constexpr int kPeriodWidth = 200;
constexpr int kDateTop = 204;
constexpr int kNameTop = 224;
constexpr QSize kDateSize(60, 20);
// Wider than a period, so that a long name centred under its picture is not cut.
constexpr QSize kNameSize(240, 20);
constexpr int kStripTextPixels = 17;

// The scroll bar's steps: a click on an arrow moves the strip by 20 pixels, a click in the
// trough by a period.
constexpr int kLineStep = 20;
constexpr int kPageStep = 200;
// The strip follows the scroll bar at most this often; a single step waits this long for the
// next before the query runs.
constexpr int kScrollBlockMs = 50;
constexpr int kSearchDelayMs = 1000;

// Design positions: the viewport and the scroll bar, and the panel of dates with its
// controls (relative to the panel before the layout widens it).
constexpr QPoint kScrollBoxPosition(2, 40);
constexpr int kScrollBoxWidth = 321;
constexpr QPoint kFromToPanelPosition(42, 289);
constexpr QPoint kScrollBarPosition(2, 358);
constexpr int kScrollBarWidth = 323;
constexpr QRect kStaticText2Rect(0, 30, 64, 20);
constexpr QRect kDateFromRect(66, 27, 68, 24);
constexpr QRect kStaticText1Rect(136, 30, 34, 20);
constexpr QRect kDateToRect(172, 27, 68, 24);
constexpr QSize kHandSize(24, 22);
constexpr int kHandTop = 3;

QLabel* MakeStripText(QWidget* strip, const QString& name, const QString& text, QSize size) {
  auto* label = new QLabel(text, strip);
  label->setObjectName(name);
  label->setFont(theme::PixelFont(theme::kMapLabelFamily, kStripTextPixels));
  label->setAlignment(Qt::AlignCenter);
  label->resize(size);
  return label;
}

QLabel* MakePanelText(QWidget* panel, const char* name, const QString& text, const QRect& rect,
                      Qt::Alignment alignment) {
  auto* label = new QLabel(text, panel);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(rect);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

QLabel* MakeDatePanel(QWidget* panel, const char* name, const QRect& rect, const QString& hint) {
  // The year the chosen span starts or ends; until it is first set, the furthest past.
  QLabel* date = MakePanelText(panel, name, QStringLiteral("10000BC"), rect, Qt::AlignHCenter);
  date->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  date->setToolTip(hint);
  return date;
}

// The scroll bar's action for a key: back in time to the left, on in time to the right. End
// jumps to the present; Home is the control screen's key and never reaches the scroll bar.
std::optional<QAbstractSlider::SliderAction> ScrollKeyAction(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
      return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
      return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_End:
      return QAbstractSlider::SliderToMaximum;
    default:
      return std::nullopt;
  }
}

// A boundary year as the strip writes it: "55BC", "1066".
QString StripYear(int year) {
  return year < 0 ? QStringLiteral("%1BC").arg(-year) : QString::number(year);
}

}  // namespace

TimelineTab::TimelineTab(QWidget* parent, data::Gazetteer& gazetteer)
    : QWidget(parent),
      gazetteer_(gazetteer),
      rememberedPosition_(kTimelineScrollMax),
      latestYear_(kDefaultLatestYear) {
  setObjectName(QStringLiteral("TimeSheet"));
  StylePage(*this);

  Label4 = MakePageLabel(this, QStringLiteral("Label4"), QStringLiteral("Scroll through time"));
  Label5 =
      MakePageLabel(this, QStringLiteral("Label5"), QStringLiteral("Then click map to explore..."));

  TimeScrollBox = new QScrollArea(this);
  TimeScrollBox->setObjectName(QStringLiteral("TimeScrollBox"));
  TimeScrollBox->setFrameShape(QFrame::NoFrame);
  TimeScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TimeScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TimeScrollBox->setFocusPolicy(Qt::NoFocus);
  TimeScrollBox->horizontalScrollBar()->setSingleStep(kLineStep);
  TimeScrollBox->setGeometry(
      QRect(kScrollBoxPosition, QSize(kScrollBoxWidth, kTimeScrollBoxHeight)));
  TimeScrollBox->viewport()->installEventFilter(this);

  TimeStrip = new QWidget;
  TimeStrip->setObjectName(QStringLiteral("TimeStrip"));
  frame::SetWindowColours(*TimeStrip, theme::kWindowBlue);
  TimeStrip->resize(kTimeStripWidth, kTimeScrollBoxHeight);
  const auto place = [this](QWidget* control, QPoint design) {
    control->move(design);
    stripControls_.emplace_back(control, design);
  };
  for (int k = 1; k <= 10; ++k) {
    const int left = (k - 1) * kPeriodWidth;
    QLabel* picture = new QLabel(TimeStrip);
    picture->resize(kPeriodWidth, kPeriodWidth);
    picture->setAlignment(Qt::AlignCenter);
    if (k < 10) {
      picture->setObjectName(QStringLiteral("TimePanel%1").arg(k));
      frame::SetWindowColours(*picture, k % 2 == 1 ? theme::kTileLight : theme::kTileMid);
      TimePanel[static_cast<size_t>(k - 1)] = picture;
    } else {
      picture->setObjectName(QStringLiteral("TimeImage10"));
      TimeImage10 = picture;
    }
    place(picture, QPoint(left, 0));

    const auto name = data::kPeriodNames[static_cast<size_t>(k - 1)];
    QLabel* label = MakeStripText(
        TimeStrip, QStringLiteral("TimeLabel%1").arg(k),
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())), kNameSize);
    place(label, QPoint(left + (kPeriodWidth - kNameSize.width()) / 2, kNameTop));
    TimeLabel[static_cast<size_t>(k - 1)] = label;

    if (k < 10) {
      QLabel* date =
          MakeStripText(TimeStrip, QStringLiteral("TimeDate%1").arg(k),
                        StripYear(data::kPeriodBoundaries[static_cast<size_t>(k)]), kDateSize);
      place(date, QPoint(left + kPeriodWidth - kDateSize.width() / 2, kDateTop));
      TimeDate[static_cast<size_t>(k - 1)] = date;
    }
  }
  TimeScrollBox->setWidget(TimeStrip);

  // The panel of dates covers the foot of the viewport.
  FromToPanel = new QFrame(this);
  FromToPanel->setObjectName(QStringLiteral("FromToPanel"));
  frame::SetWindowColours(*FromToPanel, theme::kWindowBlue);
  FromToPanel->setGeometry(QRect(kFromToPanelPosition, kFromToPanelSize));
  StaticText2 = MakePanelText(FromToPanel, "StaticText2", QStringLiteral("View from"),
                              kStaticText2Rect, Qt::AlignRight);
  DateFrom = MakeDatePanel(FromToPanel, "DateFrom", kDateFromRect,
                           QStringLiteral("Start of chosen period"));
  StaticText1 = MakePanelText(FromToPanel, "StaticText1", QStringLiteral("- to -"),
                              kStaticText1Rect, Qt::AlignHCenter);
  DateTo =
      MakeDatePanel(FromToPanel, "DateTo", kDateToRect, QStringLiteral("End of chosen period"));
  LHandImage = new QLabel(FromToPanel);
  LHandImage->setObjectName(QStringLiteral("LHandImage"));
  LHandImage->setGeometry(kDateFromRect.center().x() + 1 - kHandSize.width() / 2, kHandTop,
                          kHandSize.width(), kHandSize.height());
  RHandImage = new QLabel(FromToPanel);
  RHandImage->setObjectName(QStringLiteral("RHandImage"));
  RHandImage->setGeometry(kDateToRect.center().x() + 1 - kHandSize.width() / 2, kHandTop,
                          kHandSize.width(), kHandSize.height());
  for (QWidget* control : {static_cast<QWidget*>(StaticText2), static_cast<QWidget*>(DateFrom),
                           static_cast<QWidget*>(StaticText1), static_cast<QWidget*>(DateTo),
                           static_cast<QWidget*>(LHandImage), static_cast<QWidget*>(RHandImage)})
    fromToControls_.emplace_back(control, control->pos());

  TimeScrollBar = new QScrollBar(Qt::Horizontal, this);
  TimeScrollBar->setObjectName(QStringLiteral("TimeScrollBar"));
  TimeScrollBar->setToolTip(QStringLiteral("Scroll to choose a period"));
  KeepStandardColours(*TimeScrollBar);
  TimeScrollBar->setRange(0, kTimelineScrollMax);
  TimeScrollBar->setSingleStep(kLineStep);
  TimeScrollBar->setPageStep(kPageStep);
  TimeScrollBar->setValue(rememberedPosition_);
  TimeScrollBar->setGeometry(
      QRect(kScrollBarPosition, QSize(kScrollBarWidth, kTimeScrollBarHeight)));
  // The arrow keys, Page Up and Page Down reach the scroll bar once it has the focus, which a
  // click or the Tab key gives it.
  TimeScrollBar->setFocusPolicy(Qt::StrongFocus);
  TimeScrollBar->installEventFilter(this);
  // Each action arrives before the scroll bar takes its new value, with the position it is
  // moving to.
  connect(TimeScrollBar, &QScrollBar::actionTriggered, this, [this](int action) {
    const bool dragging = TimeScrollBar->isSliderDown();
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
      case QAbstractSlider::SliderSingleStepSub:
        TimeScrollBarScroll(TimelineScroll::kLineStep, TimeScrollBar->sliderPosition());
        break;
      case QAbstractSlider::SliderPageStepAdd:
      case QAbstractSlider::SliderPageStepSub:
        TimeScrollBarScroll(TimelineScroll::kPageStep, TimeScrollBar->sliderPosition());
        break;
      case QAbstractSlider::SliderToMinimum:
      case QAbstractSlider::SliderToMaximum:
        TimeScrollBarScroll(TimelineScroll::kJump, TimeScrollBar->sliderPosition());
        break;
      case QAbstractSlider::SliderMove:
        // The thumb being dragged, or the wheel, which steps like the arrows.
        TimeScrollBarScroll(dragging ? TimelineScroll::kThumbTrack : TimelineScroll::kLineStep,
                            TimeScrollBar->sliderPosition());
        break;
      default:
        break;
    }
  });
  connect(TimeScrollBar, &QScrollBar::sliderReleased, this,
          [this] { TimeScrollBarScroll(TimelineScroll::kThumbRelease, TimeScrollBar->value()); });

  ScrollBlockTimer.setInterval(kScrollBlockMs);
  connect(&ScrollBlockTimer, &QTimer::timeout, this, &TimelineTab::ScrollBlockTimerTimer);
  SearchTimer.setInterval(kSearchDelayMs);
  connect(&SearchTimer, &QTimer::timeout, this, &TimelineTab::SearchTimerTimer);
}

void TimelineTab::LayOut(QSize sheet, int w, int /*h*/) {
  const TimelinePageLayout l = LayOutTimelinePage(sheet, w, Label4->height(), Label5->height());
  Label4->move(l.label4);
  Label5->move(l.label5);

  // The panel of dates covers the viewport's foot; the viewport stops where the panel starts,
  // so that scrolling the strip repaints the strip alone, not the panel over it. What the
  // user sees is the same: the strip keeps its full height, its foot hidden as before.
  TimeScrollBox->setGeometry(l.scrollBox.adjusted(0, 0, 0, -kFromToOverlap));
  TimeStrip->resize(l.stripWidth, l.scrollBox.height());
  for (const auto& [control, design] : stripControls_)
    control->move(design + QPoint(l.stripShift, 0));
  // A hidden scroll area takes up its new size only when it is shown; the range is set here
  // so that the position below holds already.
  TimeScrollBox->horizontalScrollBar()->setRange(0, l.stripScrollMax);
  TimeScrollBar->setValue(rememberedPosition_);
  ScrollStripTo(TimeScrollBar->value());
  currentStep_ = TimelineStep(TimeScrollBar->value());

  FromToPanel->setGeometry(l.fromToPanel);
  for (const auto& [control, design] : fromToControls_)
    control->move(design + QPoint(l.fromToShift, 0));
  TimeScrollBar->setGeometry(l.scrollBar);
}

void TimelineTab::DrawPictures(qreal ratio) {
  for (int k = 1; k <= art::kPeriodCount; ++k) {
    QLabel* picture = k < art::kPeriodCount ? TimePanel[static_cast<size_t>(k - 1)] : TimeImage10;
    picture->setPixmap(QPixmap::fromImage(art::DrawPeriodPicture(k, picture->size(), ratio)));
  }
  LHandImage->setPixmap(
      QPixmap::fromImage(art::DrawPointingHand(art::Hand::kLeft, LHandImage->size(), ratio)));
  RHandImage->setPixmap(
      QPixmap::fromImage(art::DrawPointingHand(art::Hand::kRight, RHandImage->size(), ratio)));
}

// ---------------------------------------------------------------------------------------
// Scrolling through time

void TimelineTab::ScrollStripTo(int position) {
  // The strip's own range stops it at its ends.
  TimeScrollBox->horizontalScrollBar()->setValue(position);
}

bool TimelineTab::UpdateDates(int position) {
  const int step = TimelineStep(position);
  if (step == currentStep_ && !forceDates_) return false;
  forceDates_ = false;
  currentStep_ = step;
  const YearSpan span = TimelineSpan(step, latestYear_);
  DateFrom->setText(DateFromText(span.from));
  DateTo->setText(DateToText(span.to, latestYear_));
  return true;
}

void TimelineTab::TimeScrollBarScroll(TimelineScroll scroll, int position) {
  if (ScrollBlockTimer.isActive()) {
    scrollPending_ = true;
  } else {
    ScrollStripTo(position);
    scrollPending_ = false;
    ScrollBlockTimer.start(kScrollBlockMs);
  }
  rememberedPosition_ = position;

  const QueryWhen when = QueryFor(scroll);
  if (when == QueryWhen::kNever || !UpdateDates(position)) return;
  SearchTimer.start(kSearchDelayMs);
  if (when == QueryWhen::kAtOnce) RunQuery();
}

void TimelineTab::ScrollBlockTimerTimer() {
  ScrollBlockTimer.stop();
  if (!scrollPending_) return;
  scrollPending_ = false;
  ScrollStripTo(TimeScrollBar->value());
}

void TimelineTab::RunQuery() {
  SearchTimer.stop();
  const YearSpan span = TimelineSpan(currentStep_, latestYear_);
  const int found = gazetteer_.SelectByYears(span.from, span.to);
  emit queried(gazetteer_.FoundSetGeneration());
  emit miniMapClearRequested();
  if (found > 0) emit foundSetFlashRequested();
}

void TimelineTab::TimeSheetShow() {
  TimeScrollBar->setValue(rememberedPosition_);
  ScrollStripTo(TimeScrollBar->value());
  UpdateDates(TimeScrollBar->value());
  // The next scroll runs its query even on the step the dates show now.
  forceDates_ = true;
}

void TimelineTab::TimeSheetHide() {
  FlushPendingQuery();
  emit miniMapClearRequested();
}

void TimelineTab::FlushPendingQuery() {
  if (SearchTimer.isActive()) RunQuery();
}

bool TimelineTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched == TimeScrollBox->viewport()) {
    QCoreApplication::sendEvent(TimeScrollBar, event);
    return true;
  }
  if (watched == TimeScrollBar) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        RunQuery();
        return true;
      }
      // Qt's scroll bars take Left and Page Up the other way round on a horizontal bar (as
      // their wheel needs); on the timeline, Left and Page Up go back in time.
      if (const auto action = ScrollKeyAction(key)) {
        TimeScrollBar->triggerAction(*action);
        return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      // The user moving the focus here; not the page change, which hands the focus on to
      // the new page by itself and must leave another page's found set alone.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
          reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)
        RunQuery();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace control
