#pragma once

// The intro's arithmetic, widget-free: where its title strips lie, how the dark blue frame
// spreads out from the logo step by step, and how far each title glides.

#include <QLine>
#include <QRect>
#include <array>

namespace screens {

// The title strips and their text for the screen.
struct IntroGeometry {
  int firstStripTop = 0;
  int secondStripTop = 0;
  int stripHeight = 0;
  int fontPixels = 0;  // character height
  int textOffset = 0;  // the text's top in its strip
  int titlePeriodMs = 0;
};
IntroGeometry IntroGeometryFor(int screenWidth, int screenHeight);

// The spreading frame takes this many steps, each this long.
inline constexpr int kFrameSteps = 80;
inline constexpr int kFramePeriodMs = 18;

// One thick line of a frame step: drawn from `line.p1()` to `line.p2()` with a square pen of
// `width` pixels, it fills one side of the band between the old and the new rectangle.
struct BandLine {
  QLine line;
  int width = 0;
};

// The frame after step n (n counting down from kFrameSteps - 1 to 0): its rectangle as
// left, top, right and bottom edges, and the four lines that fill the band between it and
// the one before it. The logo's window stands at (left, top) with `gapBelow` pixels between
// its bottom and the screen's.
struct FrameStep {
  int left = 0, top = 0, right = 0, bottom = 0;
  std::array<BandLine, 4> lines;
};
FrameStep NextFrameStep(const FrameStep& previous, int n, int logoLeft, int logoTop, int gapBelow,
                        int screenWidth, int screenHeight);
// The frame before the first step: the logo's own rectangle.
FrameStep FirstFrame(QRect logo);

// A title of `textWidth` pixels glides in from beyond the right edge of a strip `stripWidth`
// wide, 2 pixels a step, and stops centred.
inline constexpr int kGlidePixels = 2;
int GlideSteps(int stripWidth, int textWidth);

}  // namespace screens
