#include "control/timeline_tab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "control/page_style.h"
#include "control/tab_layouts.h"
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

// The scroll bar: a position for every 50 years' worth of quarter periods.
constexpr int kScrollMax = 1800;
constexpr int kLineStep = 20;
constexpr int kPageStep = 200;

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

// A boundary year as the strip writes it: "55BC", "1066".
QString StripYear(int year) {
  return year < 0 ? QStringLiteral("%1BC").arg(-year) : QString::number(year);
}

}  // namespace

TimelineTab::TimelineTab(QWidget* parent) : QWidget(parent), rememberedPosition_(kScrollMax) {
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
  TimeScrollBar->setRange(0, kScrollMax);
  TimeScrollBar->setSingleStep(kLineStep);
  TimeScrollBar->setPageStep(kPageStep);
  TimeScrollBar->setValue(rememberedPosition_);
  TimeScrollBar->setGeometry(
      QRect(kScrollBarPosition, QSize(kScrollBarWidth, kTimeScrollBarHeight)));
  // The strip follows the scroll bar, as far as the strip reaches.
  connect(TimeScrollBar, &QScrollBar::valueChanged, TimeScrollBox->horizontalScrollBar(),
          &QScrollBar::setValue);
}

void TimelineTab::LayOut(QSize sheet, int w, int /*h*/) {
  const TimelinePageLayout l = LayOutTimelinePage(sheet, w, Label4->height(), Label5->height());
  Label4->move(l.label4);
  Label5->move(l.label5);

  TimeScrollBox->setGeometry(l.scrollBox);
  TimeStrip->resize(l.stripWidth, l.scrollBox.height());
  for (const auto& [control, design] : stripControls_)
    control->move(design + QPoint(l.stripShift, 0));
  // A hidden scroll area takes up its new size only when it is shown; the range is set here
  // so that the position below holds already.
  TimeScrollBox->horizontalScrollBar()->setRange(0, l.stripScrollMax);
  TimeScrollBar->setValue(rememberedPosition_);
  TimeScrollBox->horizontalScrollBar()->setValue(TimeScrollBar->value());
  currentStep_ = TimelineStep(TimeScrollBar->value());

  FromToPanel->setGeometry(l.fromToPanel);
  for (const auto& [control, design] : fromToControls_)
    control->move(design + QPoint(l.fromToShift, 0));
  TimeScrollBar->setGeometry(l.scrollBar);
}

bool TimelineTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched == TimeScrollBox->viewport()) {
    QCoreApplication::sendEvent(TimeScrollBar, event);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace control
