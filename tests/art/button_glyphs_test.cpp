#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <cmath>
#include <string>

#include "art/button_glyphs.h"

namespace {

constexpr art::Glyph kGlyphs[] = {
    art::Glyph::kMap,       art::Glyph::kShowStart, art::Glyph::kShowStop,
    art::Glyph::kNextView,  art::Glyph::kEyeUp,     art::Glyph::kEyeDown,
    art::Glyph::kClose,     art::Glyph::kClockwise, art::Glyph::kAnticlockwise,
    art::Glyph::kToControl, art::Glyph::kToExplore,
};

// The button faces the screens ask for at 800 x 600, 1024 x 768 and 1280 x 1024.
constexpr QSize kFaces[] = {{27, 27}, {32, 32}, {25, 16}, {28, 25}, {64, 32},
                            {34, 32}, {34, 16}, {37, 25}, {44, 32}, {44, 16}};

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

}  // namespace
