/*
 * Checks the pictures the art library draws for timeline periods, tour tiles and pointing hands at
 * device pixel ratios 1 and 2. Two helpers count fully opaque pixels and test that corner squares
 * are fully transparent, and the tests use them to bound how much of each picture is solid and
 * where it may draw. One test draws every period and every tour picture and compares them pairwise
 * so that no two numbers share an image. Another checks that out-of-range numbers and empty sizes
 * give a null image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <cmath>
#include <string>
#include <vector>

#include "art/period_pictures.h"
#include "art/pointing_hands.h"
#include "art/tour_pictures.h"

namespace {

// Logical sizes; each drawn image is this size times the ratio, so 200 x 200 at ratio 2 is 400 x
// 400 pixels.
constexpr QSize kPeriodSize(200, 200);
constexpr QSize kTourSize(134, 104);
constexpr QSize kHandSize(24, 22);

// Only alpha exactly 255 counts, so partly transparent antialiased edges are left out and the
// thresholds below bound the solid area only.
int OpaquePixels(const QImage& image) {
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
  return opaque;
}

// Whether every pixel of the square of `side` pixels at each corner is fully transparent.
bool CornersClear(const QImage& image, int side) {
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Each (x, y) is reflected onto all four corners, so one pass over a side-by-side square
      // tests all four corner squares.
      for (const QPoint p :
           {QPoint(x, y), QPoint(image.width() - 1 - x, y), QPoint(x, image.height() - 1 - y),
            QPoint(image.width() - 1 - x, image.height() - 1 - y)}) {
        // Any alpha above zero, even a faint antialiased edge, counts as drawn.
        if (qAlpha(image.pixel(p)) != 0) return false;
      }
    }
  }
  return true;
}

TEST(PeriodPictures, VignettesLeaveTheirCornersClearAndTheLastFillsItsSquare) {
  // Periods are numbered from 1 to kPeriodCount inclusive, while tour tiles below start at 0.
  for (int period = 1; period <= art::kPeriodCount; ++period) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE("period " + std::to_string(period) + " ratio " + std::to_string(ratio));
      const QImage image = art::DrawPeriodPicture(period, kPeriodSize, ratio);
      // The pixel size is the logical size scaled by the ratio, e.g. 200 * 2 = 400 on each side.
      ASSERT_EQ(image.size(), kPeriodSize * ratio);
      EXPECT_EQ(image.devicePixelRatio(), ratio);
      const int opaque = OpaquePixels(image);
      if (period == art::kPeriodCount) {
        // The last period must cover every pixel, 40000 at ratio 1.
        EXPECT_EQ(opaque, image.width() * image.height());
      } else {
        // The panel's grey shows round the vignette, which still covers most of the square.
        EXPECT_TRUE(CornersClear(image, static_cast<int>(20 * ratio)));
        EXPECT_GT(opaque, image.width() * image.height() / 2);
      }
    }
  }
}

TEST(TourPictures, EveryEmblemIsDrawnInsideAClearMargin) {
  for (int tile = 0; tile < art::kTourPictureCount; ++tile) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE("tile " + std::to_string(tile) + " ratio " + std::to_string(ratio));
      const QImage image = art::DrawTourPicture(tile, kTourSize, ratio);
      ASSERT_EQ(image.size(), kTourSize * ratio);
      EXPECT_EQ(image.devicePixelRatio(), ratio);
      // Three logical pixels, floored: a margin of 3 at ratio 1 and 6 at ratio 2.
      const int margin = static_cast<int>(std::floor(3 * ratio));
      int drawnInMargin = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          // A pixel is in the margin when it lies within the margin of any edge; at ratio 1 on 134
          // x 104 that means columns 0 to 2 and 131 to 133.
          const bool inMargin = x < margin || y < margin || x >= image.width() - margin ||
                                y >= image.height() - margin;
          if (inMargin && qAlpha(image.pixel(x, y)) != 0) ++drawnInMargin;
        }
      }
      EXPECT_EQ(drawnInMargin, 0);
      // A clear emblem, not a speck: a twentieth of the area at least is solid.
      EXPECT_GT(OpaquePixels(image), image.width() * image.height() / 20);
    }
  }
}

// A slip in the tables that pick a picture by its number shows as two numbers with one picture.
TEST(TimelineAndTourPictures, EveryNumberHasAPictureOfItsOwn) {
  std::vector<QImage> periods;
  for (int period = 1; period <= art::kPeriodCount; ++period)
    periods.push_back(art::DrawPeriodPicture(period, kPeriodSize));
  std::vector<QImage> emblems;
  for (int tile = 0; tile < art::kTourPictureCount; ++tile)
    emblems.push_back(art::DrawTourPicture(tile, kTourSize));
  // Each list is compared only within itself, so a period picture equal to an emblem would pass.
  for (const std::vector<QImage>* pictures : {&periods, &emblems}) {
    for (size_t i = 0; i < pictures->size(); ++i) {
      // j starts past i, so each pair is compared once: n * (n - 1) / 2 comparisons.
      for (size_t j = i + 1; j < pictures->size(); ++j) {
        SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
        EXPECT_NE((*pictures)[i], (*pictures)[j]);
      }
    }
  }
}

TEST(TimelineAndTourPictures, NumbersOutsideTheRangeAndEmptySizesGiveNoPicture) {
  // Zero is out of range because periods start at 1; kPeriodCount + 1 is one past the end.
  for (const int period : {-1, 0, art::kPeriodCount + 1})
    EXPECT_TRUE(art::DrawPeriodPicture(period, kPeriodSize).isNull()) << period;
  // Tiles are numbered from 0, so kTourPictureCount itself is the first invalid number.
  for (const int tile : {-1, art::kTourPictureCount})
    EXPECT_TRUE(art::DrawTourPicture(tile, kTourSize).isNull()) << tile;
  EXPECT_TRUE(art::DrawPeriodPicture(1, QSize(0, 200)).isNull());
  EXPECT_TRUE(art::DrawTourPicture(0, QSize(134, 0)).isNull());
  // A default-constructed QSize is invalid, with both sides negative.
  EXPECT_TRUE(art::DrawPointingHand(art::Hand::kLeft, QSize()).isNull());
  // A ratio that is not positive draws at ratio 1.
  EXPECT_EQ(art::DrawPeriodPicture(1, kPeriodSize, 0).size(), kPeriodSize);
}

TEST(PointingHands, TheRightHandIsTheLeftOneMirrored) {
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    const QImage left = art::DrawPointingHand(art::Hand::kLeft, kHandSize, ratio);
    const QImage right = art::DrawPointingHand(art::Hand::kRight, kHandSize, ratio);
    ASSERT_EQ(left.size(), kHandSize * ratio);
    EXPECT_EQ(left.devicePixelRatio(), ratio);
    EXPECT_EQ(right.devicePixelRatio(), ratio);
    // More than a quarter of the hand must be solid: 24 * 22 / 4 = 132 pixels at ratio 1.
    EXPECT_GT(OpaquePixels(left), left.width() * left.height() / 4);
    // mirrored(true, false) flips horizontally only, so the right hand must equal the left one
    // reflected left to right.
    EXPECT_EQ(right, left.mirrored(true, false));
    // The hand is not symmetric, so the two really differ.
    EXPECT_NE(right, left);
    // A side of 1 tests just the four corner pixels.
    EXPECT_TRUE(CornersClear(left, 1));
  }
}

}  // namespace
