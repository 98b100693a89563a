#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <string>

#include "art/bottom_bars.h"

namespace {

using art::BottomBar;

std::string Describe(BottomBar bar, QSize size, qreal ratio) {
  return std::string(bar == BottomBar::kLeft ? "left" : "right") + " bar " +
         std::to_string(size.width()) + " x " + std::to_string(size.height()) + " ratio " +
         std::to_string(ratio);
}

bool ColumnOpaque(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y)
    if (qAlpha(image.pixel(x, y)) != 255) return false;
  return true;
}

bool SameColumns(const QImage& a, const QImage& b, int x) {
  for (int y = 0; y < a.height(); ++y)
    if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// The bars at their sizes at 800 x 600 and at 1024 x 768: solid down to the screen's foot
// and at their open ends, so that they meet the mini-map and the screen's edge without a gap;
// only the left bar's end by the icon button is rounded off.
TEST(BottomBars, OpenEndsAndFootAreSolidAndOnlyTheLeftBarIsRounded) {
  struct Case {
    BottomBar bar;
    QSize size;
  };
  const Case cases[] = {{BottomBar::kLeft, {268, 35}},
                        {BottomBar::kLeft, {362, 35}},
                        {BottomBar::kRight, {60, 35}},
                        {BottomBar::kRight, {78, 35}}};
  for (const Case& c : cases) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(Describe(c.bar, c.size, ratio));
      const QImage image = art::DrawBottomBar(c.bar, c.size, ratio);
      ASSERT_EQ(image.size(), c.size * ratio);
      EXPECT_EQ(image.devicePixelRatio(), ratio);
      const int right = image.width() - 1;
      const int bottom = image.height() - 1;
      EXPECT_TRUE(ColumnOpaque(image, right));
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(qAlpha(image.pixel(x, bottom)), 255);
      const bool rounded = c.bar == BottomBar::kLeft;
      EXPECT_EQ(ColumnOpaque(image, 0), !rounded);
      EXPECT_EQ(qAlpha(image.pixel(0, 0)) == 0, rounded);
      EXPECT_EQ(qAlpha(image.pixel(right, 0)), 255);
    }
  }
}

// A longer bar is the same bar carried on, not a stretched one: every column the two lengths
// share is drawn alike, the rounded end included.
TEST(BottomBars, ALongerBarCarriesTheSameBarOn) {
  for (const BottomBar bar : {BottomBar::kLeft, BottomBar::kRight}) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(Describe(bar, {60, 35}, ratio));
      const QImage shorter = art::DrawBottomBar(bar, {60, 35}, ratio);
      const QImage longer = art::DrawBottomBar(bar, {362, 35}, ratio);
      for (int x = 0; x < shorter.width(); ++x) ASSERT_TRUE(SameColumns(shorter, longer, x)) << x;
    }
  }
}

TEST(BottomBars, TheTwoBarsDifferAndAnEmptySizeGivesNoImage) {
  EXPECT_NE(art::DrawBottomBar(BottomBar::kLeft, {268, 35}),
            art::DrawBottomBar(BottomBar::kRight, {268, 35}));
  EXPECT_TRUE(art::DrawBottomBar(BottomBar::kLeft, {0, 35}).isNull());
  EXPECT_TRUE(art::DrawBottomBar(BottomBar::kRight, {60, 0}).isNull());
}

}  // namespace
