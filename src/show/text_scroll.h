#pragma once

// How a text scrolls through the slideshow's strip: product texts roll in from the right edge
// and out at the left at a fixed speed; a view title takes one image time, first by the clock
// and, once one title scroll has been counted, by ticks. Widget-free.

#include <cstdint>

namespace show {

// The strip's ticks come this often.
inline constexpr int kTextTickMs = 14;

struct TextScroll {
  int indent = 0;     // where the text starts in its line
  int lineWidth = 0;  // the text with an indent on either side
  int range = 0;      // how far the line scrolls: its width less the strip's
};

// `timed`: a title that scrolls for a set time; otherwise a product text.
TextScroll PlanTextScroll(int stripWidth, int textWidth, bool timed, int screenWidth);

// Where the strip stands after a tick, never beyond the range. A product text moves `step`
// pixels a tick; a timed title by the share of its duration gone (measuredTicks < 0) or of
// the ticks that the measured scroll took.
int ContinuousTarget(int scrolled, int step, int range);
int TimedTarget(int64_t elapsedMs, int durationMs, int ticks, int measuredTicks, int range);

}  // namespace show
