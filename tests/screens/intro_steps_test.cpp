/*
 * Checks the arithmetic of the opening animation: how the strips scale with the screen, how many
 * 2-pixel steps bring a title to the middle, and the frames that spread out from the logo. Each
 * FrameStep is fed back into NextFrameStep with a step number that counts down. This lets the last
 * test paint every band onto an image the way the intro does, then check that no pixel of the
 * screen is left uncovered.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "screens/intro_steps.h"

namespace {

using screens::FrameStep;

TEST(IntroStepsTest, StripsFollowTheScreen) {
  struct Case {
    int w, h;
    screens::IntroGeometry expected;
  };
  const Case cases[] = {
      {800, 600, {396, 456, 42, 33, -7, 19}},
      // 768 * 396 / 600 = 506.88 and the rest truncate toward zero, the offset too.
      {1024, 768, {506, 583, 53, 42, -8, 13}},
  };
  for (const Case& c : cases) {
    const screens::IntroGeometry g = screens::IntroGeometryFor(c.w, c.h);
    EXPECT_EQ(g.firstStripTop, c.expected.firstStripTop) << c.w;
    EXPECT_EQ(g.secondStripTop, c.expected.secondStripTop) << c.w;
    EXPECT_EQ(g.stripHeight, c.expected.stripHeight) << c.w;
    EXPECT_EQ(g.fontPixels, c.expected.fontPixels) << c.w;
    EXPECT_EQ(g.textOffset, c.expected.textOffset) << c.w;
    EXPECT_EQ(g.titlePeriodMs, c.expected.titlePeriodMs) << c.w;
  }
}

TEST(IntroStepsTest, ATitleGlidesToTheMiddle) {
  // 400 pixels of text in an 800-pixel strip: 300 steps of 2 from the right edge.
  EXPECT_EQ(screens::GlideSteps(800, 400), 300);
  EXPECT_EQ(800 - screens::GlideSteps(800, 400) * screens::kGlidePixels, 200);
  // The centred position is (1024 - 301) / 2 = 361, so there are 663 pixels to travel; at 2 a step
  // that truncates to 331 steps, which stop at 362.
  EXPECT_EQ(screens::GlideSteps(1024, 301), 331);
}

TEST(IntroStepsTest, TheFirstFrameStepDrawsTheBandAroundTheLogo) {
  // The logo at (219, 140), 362 x 201, on 800 x 600: 259 pixels below it.
  const FrameStep first = screens::FirstFrame(QRect(219, 140, 362, 201));
  // Step 79 is the first the countdown gives, since steps run from kFrameSteps - 1 down to 0; 259
  // is 600 - 140 - 201, the room below the logo.
  const FrameStep f = screens::NextFrameStep(first, 79, 219, 140, 259, 800, 600);
  EXPECT_EQ(QRect(QPoint(f.left, f.top), QPoint(f.right, f.bottom)),
            QRect(QPoint(216, 138), QPoint(584, 345)));
  EXPECT_EQ(f.lines[0].line, QLine(582, 342, 218, 342));
  EXPECT_EQ(f.lines[0].width, 7);
  EXPECT_EQ(f.lines[1].line, QLine(218, 342, 218, 139));
  EXPECT_EQ(f.lines[1].width, 6);
  EXPECT_EQ(f.lines[2].line, QLine(218, 139, 582, 139));
  EXPECT_EQ(f.lines[2].width, 5);
  EXPECT_EQ(f.lines[3].line, QLine(582, 139, 582, 343));
  EXPECT_EQ(f.lines[3].width, 6);
}

TEST(IntroStepsTest, EightyStepsCoverTheWholeScreen) {
  // Drawn as the intro draws them, the bands leave no pixel of the screen uncovered.
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(screen.width());
    const int w = screen.width(), h = screen.height();
    // At 800 x 600 this gives (219, 140, 362, 201), the logo of the test above; its sizes scale
    // with the screen, and its middle sits two fifths of the way down.
    const QRect logo((w - w * 362 / 800) / 2, h * 2 / 5 - h * 201 / 600 / 2, w * 362 / 800,
                     h * 201 / 600);
    QImage canvas(screen, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.fillRect(logo, Qt::black);
    FrameStep frame = screens::FirstFrame(logo);
    // The room below the logo, passed to every step as the test above passes 259.
    const int gap = h - logo.top() - logo.height();
    for (int n = screens::kFrameSteps - 1; n >= 0; --n) {
      frame = screens::NextFrameStep(frame, n, logo.left(), logo.top(), gap, w, h);
      for (const screens::BandLine& band : frame.lines) {
        // A square cap carries each line half its width past both ends, so the sides of a band
        // meet at the corners.
        painter.setPen(QPen(Qt::black, band.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(band.line);
      }
    }
    painter.end();
    int uncovered = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) uncovered += canvas.pixel(x, y) != qRgb(0, 0, 0);
    }
    EXPECT_EQ(uncovered, 0);
    // The last frame matches the screen, its right and bottom one past the last pixel.
    EXPECT_EQ(QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom)),
              QRect(QPoint(0, 0), QPoint(w, h)));
  }
}

}  // namespace
