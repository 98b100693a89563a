/*
 * Checks the slideshow tile pictures, the small logo and the vertical title: their sizes at each
 * device pixel ratio, a clear border, how much they cover, that every tile differs from the
 * others, and that bad input gives a null image. InkOf measures each image as the box round every
 * pixel that is not fully transparent plus a count of fully opaque pixels, and the tests compare
 * both against the image size.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QSize>
#include <cmath>
#include <string>
#include <vector>

#include "art/show_pictures.h"

namespace {

constexpr QSize kShowSize(134, 80);
constexpr QSize kLogoSize(28, 58);
constexpr QSize kTitleSize(28, 220);

// The box round every pixel that is not fully transparent, and how many are fully opaque.
struct Ink {
  QRect extent;
  int opaque = 0;
};

// Scans every pixel; an image with no ink leaves extent as a null rectangle.
Ink InkOf(const QImage& image) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(image.pixel(x, y));
      if (alpha != 0) ink.extent |= QRect(x, y, 1, 1);
      if (alpha == 255) ++ink.opaque;
    }
  }
  return ink;
}

// Only the four corner pixels are checked, each of which must be fully transparent.
bool CornersClear(const QImage& image) {
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  for (const QPoint p : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
    if (qAlpha(image.pixel(p)) != 0) return false;
  return true;
}

TEST(ShowPictures, EveryPictureFillsItsAreaInsideAClearMargin) {
  for (int show = 0; show < art::kShowPictureCount; ++show) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE("show " + std::to_string(show) + " ratio " + std::to_string(ratio));
      const QImage image = art::DrawShowPicture(show, kShowSize, ratio);
      ASSERT_EQ(image.size(), kShowSize * ratio);
      EXPECT_EQ(image.devicePixelRatio(), ratio);
      const Ink ink = InkOf(image);
      // Three pixels at the border stay clear; inside them the picture spans most of the
      // area and a good part of it is solid.
      const int margin = static_cast<int>(std::floor(3 * ratio));
      const QRect inside = image.rect().adjusted(margin, margin, -margin, -margin);
      EXPECT_TRUE(inside.contains(ink.extent));
      EXPECT_GE(ink.extent.height(), inside.height() * 0.9);
      EXPECT_GE(ink.extent.width(), inside.width() * 0.6);
      EXPECT_GT(ink.opaque, image.width() * image.height() / 5);
    }
  }
}

TEST(ShowPictures, EveryTileHasAPictureOfItsOwn) {
  std::vector<QImage> pictures;
  for (int show = 0; show < art::kShowPictureCount; ++show)
    pictures.push_back(art::DrawShowPicture(show, kShowSize));
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
      // Tiles are compared pairwise, so any two identical tiles fail.
      EXPECT_NE(pictures[i], pictures[j]);
    }
  }
}

TEST(ShowPictures, TheSidePanelsLogoAndTitleStandClearOnTheStrip) {
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    const QImage logo = art::DrawSmallLogo(kLogoSize, ratio);
    ASSERT_EQ(logo.size(), kLogoSize * ratio);
    EXPECT_EQ(logo.devicePixelRatio(), ratio);
    EXPECT_TRUE(CornersClear(logo));
    // More than half the logo is solid, though its corners stay clear.
    EXPECT_GT(InkOf(logo).opaque, logo.width() * logo.height() / 2);

    const QImage title = art::DrawVerticalTitle(kTitleSize, ratio);
    ASSERT_EQ(title.size(), kTitleSize * ratio);
    EXPECT_EQ(title.devicePixelRatio(), ratio);
    EXPECT_TRUE(CornersClear(title));
    // Written up the strip, the name runs most of its length and is a line of letters across.
    const Ink ink = InkOf(title);
    EXPECT_GT(ink.opaque, 0);
    EXPECT_GE(ink.extent.height(), title.height() * 0.7);
    // Ink more than four times taller than it is wide means the title runs up the strip and not
    // across it.
    EXPECT_GT(ink.extent.height(), ink.extent.width() * 4);
  }
}

TEST(ShowPictures, NumbersOutsideTheRangeAndUnusableSizesGiveNoPicture) {
  // One below zero and one past the last tile are both out of range.
  for (const int show : {-1, art::kShowPictureCount})
    EXPECT_TRUE(art::DrawShowPicture(show, kShowSize).isNull()) << show;
  // Zero, negative and oversized dimensions each give a null image from all three painters.
  for (const QSize size : {QSize(0, 80), QSize(134, -1), QSize(40000, 80)}) {
    EXPECT_TRUE(art::DrawShowPicture(0, size).isNull());
    EXPECT_TRUE(art::DrawSmallLogo(size).isNull());
    EXPECT_TRUE(art::DrawVerticalTitle(size).isNull());
  }
  // A ratio that is not positive draws at ratio 1.
  EXPECT_EQ(art::DrawShowPicture(1, kShowSize, 0).size(), kShowSize);
  EXPECT_EQ(art::DrawVerticalTitle(kTitleSize, -2).size(), kTitleSize);
}

}  // namespace
