/*
 * Lays out a text's line and scroll range for the strip, then gives each tick's target position,
 * always clamped to that range.
 */
#include "show/text_scroll.h"

#include <algorithm>

namespace show {

TextScroll PlanTextScroll(int stripWidth, int textWidth, bool timed, int screenWidth) {
  TextScroll s;
  s.indent = timed ? stripWidth / 16 : stripWidth;
  // A text that would not fill the strip drifts a little round its middle instead.
  if (2 * s.indent + textWidth < stripWidth)
    s.indent = screenWidth * 10 / 800 + (stripWidth - textWidth) / 2;
  s.lineWidth = 2 * s.indent + textWidth;
  s.range = std::max(0, s.lineWidth - stripWidth);
  return s;
}

int ContinuousTarget(int scrolled, int step, int range) {
  return std::min(scrolled + step, range);
}

int TimedTarget(int64_t elapsedMs, int durationMs, int ticks, int measuredTicks, int range) {
  int64_t target = 0;
  // Once a title scroll has been counted, the tick share wins over the clock: range 400, tick 50
  // of 200 gives 100. Zero duration jumps to the end.
  if (measuredTicks > 0)
    target = int64_t{range} * ticks / measuredTicks;
  else if (durationMs > 0)
    target = std::max<int64_t>(0, elapsedMs) * range / durationMs;
  else
    target = range;
  return static_cast<int>(std::min<int64_t>(target, range));
}

}  // namespace show
