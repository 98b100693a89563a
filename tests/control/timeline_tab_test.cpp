#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

#include "control/page_checks.h"
#include "control/timeline_steps.h"
#include "control/timeline_tab.h"

namespace {

using control::TimelineTab;
using control_tests::Geometry;

struct Screen {
  QSize sheet;
  int w, h;
};
constexpr Screen kSmall{QSize(327, 430), 800, 600};
constexpr Screen kLarge{QSize(417, 558), 1024, 768};
constexpr Screen kWide{QSize(522, 755), 1280, 1024};

// The scroll box over the strip, the panel of dates and the scroll bar, worked out by hand:
// at 800 x 600 the strip moves right by D = 61 and the panel's controls by E = 41; at
// 1024 x 768 by 106 and 86.
TEST(TimelineTabTest, LaysOutAtTheTwoScreenSizes) {
  control_tests::ExpectPlaced<TimelineTab>(
      {
          {"Label4", QRect(24, 13, 280, 20), QRect(30, 45, 280, 20)},
          {"Label5", QRect(24, 397, 280, 20), QRect(30, 493, 280, 20)},
          // The viewport ends at the panel of dates, which covers the strip's foot.
          {"TimeScrollBox", QRect(2, 46, 323, 249), QRect(2, 110, 413, 249)},
          {"FromToPanel", QRect(2, 295, 323, 57), QRect(2, 359, 413, 57)},
          {"DateFrom", QRect(107, 27, 68, 24), QRect(152, 27, 68, 24)},
          {"RHandImage", QRect(235, 3, 24, 22), QRect(280, 3, 24, 22)},
          {"TimeScrollBar", QRect(2, 364, 323, 20), QRect(2, 428, 413, 20)},
      },
      [](TimelineTab& page, bool large) {
        EXPECT_EQ(page.TimeStrip->size(), large ? QSize(2189, 281) : QSize(2099, 281));
        // The strip is wider than the viewport by 1776 at both sizes; the remembered
        // position, the right end, holds as far as the strip reaches, and stands on the last
        // quarter.
        QScrollBar* stripBar = page.TimeScrollBox->horizontalScrollBar();
        EXPECT_EQ(stripBar->maximum(), 1776);
        EXPECT_EQ(stripBar->value(), 1776);
        EXPECT_EQ(page.TimeScrollBar->value(), 1800);
        EXPECT_EQ(page.CurrentStep(), 36);
      });
}

// Every control of the strip keeps its place in the strip, moved right by D, and the strip
// is 2D + 1977 wide; laying out again for another screen starts from the design places.
TEST(TimelineTabTest, StripMovesRightByItsMarginAndScrollsOverTwoMarginsMore) {
  control_tests::PageWorld world;
  TimelineTab page(nullptr, world.gazetteer);
  for (const Screen& s : {kLarge, kSmall, kWide, kSmall}) {
    page.LayOut(s.sheet, s.w, s.h);
    const int viewport = page.TimeScrollBox->width();
    const int d = (viewport - 200) / 2;
    SCOPED_TRACE(testing::Message() << "D = " << d);
    EXPECT_EQ(page.TimeStrip->width(), 2 * d + 1977);
    EXPECT_EQ(page.TimeScrollBox->horizontalScrollBar()->maximum(), 2 * d + 1977 - viewport);
    for (int k = 1; k <= 10; ++k) {
      SCOPED_TRACE(k);
      const int left = d + (k - 1) * 200;
      const QLabel* picture =
          k < 10 ? page.TimePanel[static_cast<size_t>(k - 1)] : page.TimeImage10;
      EXPECT_EQ(picture->geometry(), QRect(left, 0, 200, 200));
      // The name centred under the picture; the closing year centred on the boundary.
      const QLabel* name = page.TimeLabel[static_cast<size_t>(k - 1)];
      EXPECT_EQ(name->y(), 224);
      EXPECT_EQ(name->geometry().center().x() + 1, left + 100);
      if (k < 10) {
        const QLabel* date = page.TimeDate[static_cast<size_t>(k - 1)];
        EXPECT_EQ(date->y(), 204);
        EXPECT_EQ(date->geometry().center().x() + 1, left + 200);
      }
    }
    // The panel of dates stays centred under the viewport.
    const int e = (viewport - 241) / 2;
    EXPECT_EQ(page.StaticText2->x(), e);
    EXPECT_EQ(page.DateTo->x(), e + 172);
  }
}

TEST(TimelineTabTest, StripCarriesThePeriodsAndTheirYears) {
  control_tests::PageWorld world;
  TimelineTab page(nullptr, world.gazetteer);
  EXPECT_EQ(page.objectName(), "TimeSheet");
  const char* const names[] = {"Stone, bronze and iron ages",
                               "Roman Roduzir",
                               "Anglo-Saxon kingdoms",
                               "Norman knights rule",
                               "Medieval duty and worship",
                               "Tudor changes",
                               "Civil war and renewal",
                               "Georgian elegance",
                               "Industrial power",
                               "Dash for technology"};
  const char* const years[] = {"55BC", "410",  "1066", "1154", "1485",
                               "1603", "1714", "1811", "1902"};
  for (size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(page.TimeLabel[k]->objectName(), QStringLiteral("TimeLabel%1").arg(k + 1));
    EXPECT_EQ(page.TimeLabel[k]->text(), QLatin1String(names[k]));
    if (k == 9) continue;
    EXPECT_EQ(page.TimeDate[k]->objectName(), QStringLiteral("TimeDate%1").arg(k + 1));
    EXPECT_EQ(page.TimeDate[k]->text(), QLatin1String(years[k]));
    EXPECT_EQ(page.TimePanel[k]->objectName(), QStringLiteral("TimePanel%1").arg(k + 1));
    // Light and mid grey in turn, from light.
    EXPECT_EQ(page.TimePanel[k]->palette().color(QPalette::Window),
              k % 2 == 0 ? QColor(236, 236, 236) : QColor(206, 206, 206));
    EXPECT_TRUE(page.TimePanel[k]->autoFillBackground());
  }
  EXPECT_EQ(page.TimeImage10->objectName(), "TimeImage10");
  EXPECT_FALSE(page.TimeImage10->autoFillBackground());

  // Neighbouring names, each centred under its picture, leave a gap between them.
  page.LayOut(kSmall.sheet, kSmall.w, kSmall.h);
  for (size_t k = 0; k + 1 < 10; ++k) {
    SCOPED_TRACE(names[k]);
    const auto extent = [](const QLabel* label) {
      const int width = label->fontMetrics().horizontalAdvance(label->text());
      const int centre = label->x() + label->width() / 2;
      return std::pair{centre - width / 2, centre + (width + 1) / 2};
    };
    EXPECT_LT(extent(page.TimeLabel[k]).second, extent(page.TimeLabel[k + 1]).first);
  }

  struct Control {
    const char* name;
    const char* caption;
    const char* hint;
  };
  for (const Control& c : std::vector<Control>{
           {"Label4", "Scroll through time", ""},
           {"Label5", "Then click map to explore...", ""},
           {"StaticText2", "View from", ""},
           {"StaticText1", "- to -", ""},
           {"DateFrom", "10000BC", "Start of chosen period"},
           {"DateTo", "10000BC", "End of chosen period"},
           {"LHandImage", "", ""},
           {"RHandImage", "", ""},
           {"TimeScrollBar", "", "Scroll to choose a period"},
       }) {
    SCOPED_TRACE(c.name);
    const QWidget* control = control_tests::Find(page, c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control_tests::Caption(*control), QLatin1String(c.caption));
    EXPECT_EQ(control->toolTip(), QLatin1String(c.hint));
  }
  control_tests::ExpectLegible(page);
}

// The scroll bar: a quarter period every 50, a line step of 20 and a page step of a period.
// The strip follows it, also when the wheel is turned over the strip (each time here once the
// strip's moment of holding still is over).
TEST(TimelineTabTest, StripFollowsTheScrollBar) {
  control_tests::PageWorld world;
  TimelineTab page(nullptr, world.gazetteer);
  page.LayOut(kSmall.sheet, kSmall.w, kSmall.h);
  QScrollBar* bar = page.TimeScrollBar;
  EXPECT_EQ(bar->orientation(), Qt::Horizontal);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 1800);
  EXPECT_EQ(bar->singleStep(), 20);
  EXPECT_EQ(bar->pageStep(), 200);

  QScrollBar* strip = page.TimeScrollBox->horizontalScrollBar();
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(strip->value(), 0);
  page.ScrollBlockTimerTimer();
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(strip->value(), 200);
  page.ScrollBlockTimerTimer();

  const QPointF at(10, 10);
  QWheelEvent wheel(at, page.TimeScrollBox->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(page.TimeScrollBox->viewport(), &wheel);
  EXPECT_GT(bar->value(), 200);
  EXPECT_EQ(strip->value(), bar->value());
}

// The quarter period under a scroll position, the span it chooses and how the dates read, on
// an edition whose latest photo is of 2003.
TEST(TimelineStepsTest, PositionsGiveStepsSpansAndDates) {
  struct Case {
    int position, step, from, to;
    const char *fromText, *toText;
  };
  const Case cases[] = {
      {0, 0, control::kBeginningOfTime, -55, "---", "55 BC"},
      {24, 0, control::kBeginningOfTime, -55, "---", "55 BC"},
      {25, 1, -3014, 61, "3014 BC", "61"},
      {100, 2, -2028, 177, "2028 BC", "177"},
      {600, 12, 1066, 1154, "1066", "1154"},
      {1775, 36, 1902, 2003, "1902", "now"},
      {1800, 36, 1902, 2003, "1902", "now"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(control::TimelineStep(c.position), c.step);
    const control::YearSpan span = control::TimelineSpan(c.step, 2003);
    EXPECT_EQ(span.from, c.from);
    EXPECT_EQ(span.to, c.to);
    EXPECT_EQ(control::DateFromText(span.from), QLatin1String(c.fromText));
    EXPECT_EQ(control::DateToText(span.to, 2003), QLatin1String(c.toText));
  }
  // Every span is one period long, sliding on by a quarter: never empty, never backwards.
  for (int step = 1; step <= control::kTimelineLastStep; ++step) {
    const control::YearSpan before = control::TimelineSpan(step - 1, 2003);
    const control::YearSpan span = control::TimelineSpan(step, 2003);
    EXPECT_LT(span.from, span.to) << step;
    EXPECT_GE(span.from, before.from) << step;
    EXPECT_GE(span.to, before.to) << step;
  }
}

TEST(TimelineStepsTest, OnlyDraggingWaitsForTheRelease) {
  using control::QueryWhen;
  using control::TimelineScroll;
  EXPECT_EQ(control::QueryFor(TimelineScroll::kThumbTrack), QueryWhen::kNever);
  EXPECT_EQ(control::QueryFor(TimelineScroll::kLineStep), QueryWhen::kAfterPause);
  for (const TimelineScroll now :
       {TimelineScroll::kPageStep, TimelineScroll::kThumbRelease, TimelineScroll::kJump})
    EXPECT_EQ(control::QueryFor(now), QueryWhen::kAtOnce);
}

}  // namespace
