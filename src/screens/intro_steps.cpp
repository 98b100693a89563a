#include "screens/intro_steps.h"

namespace screens {

IntroGeometry IntroGeometryFor(int w, int h) {
  IntroGeometry g;
  g.firstStripTop = h * 396 / 600;
  g.secondStripTop = h * 456 / 600;
  g.stripHeight = h * 42 / 600;
  g.fontPixels = h * 33 / 600;
  g.textOffset = w * -7 / 800;
  // Wider screens have further to glide, in shorter steps.
  g.titlePeriodMs = w > 800 ? 13 : 19;
  return g;
}

FrameStep FirstFrame(QRect logo) {
  FrameStep f;
  f.left = logo.left();
  f.top = logo.top();
  f.right = logo.left() + logo.width();
  f.bottom = logo.top() + logo.height();
  return f;
}

FrameStep NextFrameStep(const FrameStep& previous, int n, int logoLeft, int logoTop, int gapBelow,
                        int screenWidth, int screenHeight) {
  // One pixel inside the previous rectangle, so the bands overlap it by a pixel.
  const int pl = previous.left + 1, pr = previous.right - 1;
  const int pt = previous.top + 1, pb = previous.bottom - 1;
  FrameStep f;
  f.left = logoLeft * n / kFrameSteps;
  f.right = screenWidth - f.left;
  f.top = logoTop * n / kFrameSteps;
  f.bottom = screenHeight - gapBelow * n / kFrameSteps;
  // The middle of each side's band; each line runs along it, as wide as the band plus two.
  const int mL = (f.left + pl) / 2, mR = (f.right + pr) / 2;
  const int mT = (f.top + pt) / 2, mB = (f.bottom + pb) / 2;
  f.lines = {{
      {QLine(mR, mB, mL, mB), f.bottom - pb + 2},
      {QLine(mL, mB, mL, mT), pl - f.left + 2},
      {QLine(mL, mT, mR, mT), pt - f.top + 2},
      {QLine(mR, mT, mR, mB + 1), f.right - pr + 2},
  }};
  return f;
}

int GlideSteps(int stripWidth, int textWidth) {
  return (stripWidth + textWidth) / (2 * kGlidePixels);
}

}  // namespace screens
