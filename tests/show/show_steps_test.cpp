#include <gtest/gtest.h>

#include <QRect>
#include <string>

#include "show/explode_steps.h"
#include "show/show_layout.h"
#include "show/text_scroll.h"

namespace {

// The window at 800 x 600, where every value is the design's own, and at 1024 x 768 worked out
// by hand from the same rules.
TEST(ShowLayoutTest, ControlsAtTheTwoScreenSizes) {
  const show::ShowLayout small = show::LayOutShow(800, 600);
  EXPECT_EQ(small.lanPicture, QRect(0, 0, 768, 512));
  EXPECT_EQ(small.portPicture, QRect(152, 0, 360, 540));
  EXPECT_EQ(small.placenamePanel, QRect(0, 512, 768, 25));
  EXPECT_EQ(small.placenameMemo, QRect(520, 448, 218, 65));
  EXPECT_EQ(small.stopButton, QRect(768, 480, 32, 32));
  EXPECT_EQ(small.goBackButton, QRect(768, 444, 32, 32));
  EXPECT_EQ(small.musicButton, QRect(768, 408, 32, 32));
  EXPECT_EQ(small.titlePanel, QRect(768, 0, 32, 398));
  EXPECT_EQ(small.logoImage, QRect(2, 333, 28, 58));
  EXPECT_EQ(small.sideTitle, QRect(3, 104, 28, 220));
  EXPECT_EQ(small.textStrip, QRect(0, 544, 800, 33));
  EXPECT_EQ(small.textTop, -7);
  EXPECT_EQ(small.capSpace, QRect(0, 540, 800, 60));
  EXPECT_EQ(small.capMiddleTop, 526);
  EXPECT_EQ(small.captionFontPixels, 17);

  // g = (1024 - 983 - 32) / 2 = 4; the gap between buttons is 768 * 4 / 600 = 5.
  const show::ShowLayout large = show::LayOutShow(1024, 768);
  EXPECT_EQ(large.lanPicture, QRect(0, 0, 983, 655));
  EXPECT_EQ(large.portPicture, QRect(194, 0, 460, 691));
  EXPECT_EQ(large.stopButton, QRect(987, 623, 32, 32));
  EXPECT_EQ(large.goBackButton, QRect(987, 586, 32, 32));
  EXPECT_EQ(large.musicButton, QRect(987, 549, 32, 32));
  EXPECT_EQ(large.titlePanel, QRect(987, 0, 32, 539));
  EXPECT_EQ(large.textStrip, QRect(0, 696, 1024, 42));
  EXPECT_EQ(large.capSpace, QRect(0, 692, 1024, 76));
  EXPECT_EQ(large.capMiddleTop, 673);
}

// The frame grows from nothing at the dot to 13/14 of the photo, its centre moving the same
// share of the way to the photo's centre.
TEST(ExplodeTest, FramesGrowFromTheDotTowardsThePhoto) {
  const QRect photo(0, 0, 768, 512);
  const QPoint dot(700, 100);
  const auto rects = show::ExplodeRects(photo, dot);
  EXPECT_EQ(rects[0], QRect(700, 100, 0, 0));
  // Step 7: half the size, half way: centre (700 + (384 - 700) / 2, 100 + (256 - 100) / 2).
  EXPECT_EQ(rects[7], QRect(542 - 192, 178 - 128, 384, 256));
  EXPECT_EQ(rects[13].size(), QSize(713, 475));
  for (size_t i = 1; i < rects.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(rects[i].width(), rects[i - 1].width());
    EXPECT_TRUE(photo.contains(rects[i]));
  }
  // An upright photo's frame heads for its own centre.
  const QRect uprightPhoto(152, 0, 360, 540);
  const auto upright = show::ExplodeRects(uprightPhoto, QPoint(10, 500));
  EXPECT_EQ(upright[13].size(), QSize(334, 501));
  EXPECT_TRUE(uprightPhoto.contains(upright[13].center()));
  // A photo control without a size gives no frames rather than a division by zero.
  EXPECT_EQ(show::ExplodeRects(QRect(), dot)[5], QRect());
}

TEST(TextScrollTest, ProductTextsRollThroughAndTitlesDriftOrScrollInOneImageTime) {
  struct Case {
    const char* what;
    int textWidth;
    bool timed;
    int indent, range;
  };
  const Case cases[] = {
      // A product text enters at the right edge and leaves at the left.
      {"product text", 1500, false, 800, 2300},
      {"short product text", 100, false, 800, 900},
      // A title longer than the strip: a sixteenth of the strip either side.
      {"long title", 1000, true, 50, 300},
      // A short title drifts 2 * 10 pixels round the middle.
      {"short title", 300, true, 260, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const show::TextScroll s = show::PlanTextScroll(800, c.textWidth, c.timed, 800);
    EXPECT_EQ(s.indent, c.indent);
    EXPECT_EQ(s.range, c.range);
    EXPECT_EQ(s.lineWidth, 2 * s.indent + c.textWidth);
  }
  EXPECT_EQ(show::ContinuousTarget(10, 2, 100), 12);
  EXPECT_EQ(show::ContinuousTarget(99, 2, 100), 100);
  // By the clock until a scroll has been counted, then by ticks; never past the range.
  EXPECT_EQ(show::TimedTarget(3000, 6000, 5, -1, 300), 150);
  EXPECT_EQ(show::TimedTarget(9000, 6000, 5, -1, 300), 300);
  EXPECT_EQ(show::TimedTarget(0, 6000, 107, 428, 300), 75);
  EXPECT_EQ(show::TimedTarget(0, 6000, 500, 428, 300), 300);
}

}  // namespace
