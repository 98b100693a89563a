#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <string>

#include "art/button_glyphs.h"

namespace {

constexpr art::Glyph kGlyphs[] = {
    art::Glyph::kMap,       art::Glyph::kShowStart, art::Glyph::kShowStop,
    art::Glyph::kNextView,  art::Glyph::kEyeUp,     art::Glyph::kEyeDown,
    art::Glyph::kClose,     art::Glyph::kClockwise, art::Glyph::kAnticlockwise,
    art::Glyph::kToControl, art::Glyph::kToExplore, art::Glyph::kExitDoor,
    art::Glyph::kSignpost,  art::Glyph::kLook,      art::Glyph::kShowExplore,
    art::Glyph::kShowBack,  art::Glyph::kMusicOn,   art::Glyph::kMusicOff,
    art::Glyph::kMusicMenu,
};

// The button faces the screens ask for at 800 x 600, 1024 x 768 and 1280 x 1024, and the
// Slideshow page's tiny music menu button.
constexpr QSize kFaces[] = {{27, 27}, {32, 32}, {25, 16}, {28, 25}, {64, 32}, {34, 32},
                            {34, 16}, {37, 25}, {44, 32}, {44, 16}, {19, 17}};

TEST(ButtonGlyphs, EveryGlyphFillsItsFaceInsideAClearMargin) {
  for (const art::Glyph glyph : kGlyphs) {
    for (const QSize face : kFaces) {
      for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE("glyph " + std::to_string(static_cast<int>(glyph)) + " at " +
                     std::to_string(face.width()) + " x " + std::to_string(face.height()) +
                     " ratio " + std::to_string(ratio));
        const QImage image = art::DrawGlyph(glyph, face, ratio);
        ASSERT_EQ(image.size(), QSize(qRound(face.width() * ratio), qRound(face.height() * ratio)));
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        // Two device-independent pixels at the border stay clear for the button's frame;
        // something fully opaque is drawn inside them.
        const int margin = static_cast<int>(std::floor(2 * ratio));
        int opaque = 0;
        int drawnInMargin = 0;
        for (int y = 0; y < image.height(); ++y) {
          for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            const bool inMargin = x < margin || y < margin || x >= image.width() - margin ||
                                  y >= image.height() - margin;
            if (inMargin && alpha != 0) ++drawnInMargin;
            if (alpha == 255) ++opaque;
          }
        }
        EXPECT_EQ(drawnInMargin, 0);
        EXPECT_GT(opaque, 0);
      }
    }
  }
}

// The control screen's pictures at the sizes it gives them at 800 x 600 and at 1024 x 768:
// the Exit button's glyph above its caption, the Go To page's signpost and the Search page's
// glass. The signpost and the glass keep their shape and so fill their faces both ways; the
// door is square and fills only the height of the wide face.
TEST(ButtonGlyphs, ControlScreenPicturesFillTheirFaces) {
  struct Case {
    art::Glyph glyph;
    QSize size;
    double widthShare;
  };
  const Case cases[] = {
      {art::Glyph::kExitDoor, {52, 32}, 0.4}, {art::Glyph::kExitDoor, {70, 40}, 0.4},
      {art::Glyph::kSignpost, {34, 75}, 0.9}, {art::Glyph::kSignpost, {43, 96}, 0.9},
      {art::Glyph::kLook, {97, 59}, 0.85},    {art::Glyph::kLook, {124, 75}, 0.85},
  };
  for (const Case& c : cases) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE("glyph " + std::to_string(static_cast<int>(c.glyph)) + " at " +
                   std::to_string(c.size.width()) + " x " + std::to_string(c.size.height()) +
                   " ratio " + std::to_string(ratio));
      const QImage image = art::DrawGlyph(c.glyph, c.size, ratio);
      ASSERT_FALSE(image.isNull());
      // The box round everything drawn, and how much of the face is solidly covered.
      QRect drawn;
      int opaque = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const int alpha = qAlpha(image.pixel(x, y));
          if (alpha != 0) drawn |= QRect(x, y, 1, 1);
          if (alpha == 255) ++opaque;
        }
      }
      const int margin = static_cast<int>(std::floor(2 * ratio));
      const QRect face = image.rect().adjusted(margin, margin, -margin, -margin);
      EXPECT_TRUE(face.contains(drawn));
      EXPECT_GE(drawn.height(), face.height() * 0.9);
      EXPECT_GE(drawn.width(), face.width() * c.widthShare);
      EXPECT_GE(opaque, face.width() * face.height() / 6);
    }
  }
}

// No two glyphs are the same picture, so that no button shows another's by mistake.
TEST(ButtonGlyphs, EveryGlyphIsAPictureOfItsOwn) {
  for (const QSize face : {QSize(44, 32), QSize(97, 59)}) {
    for (size_t i = 0; i < std::size(kGlyphs); ++i) {
      for (size_t j = i + 1; j < std::size(kGlyphs); ++j) {
        SCOPED_TRACE("glyphs " + std::to_string(i) + " and " + std::to_string(j));
        EXPECT_NE(art::DrawGlyph(kGlyphs[i], face), art::DrawGlyph(kGlyphs[j], face));
      }
    }
  }
}

}  // namespace
