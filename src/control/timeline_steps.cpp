/*
 * Turns a timeline step into a span of years, measured in quarters of the periods between fixed
 * boundaries. It also writes years as text for the from and to dates, and decides when a kind of
 * scroll should query.
 */
#include "control/timeline_steps.h"

#include <algorithm>
#include <array>

#include "data/timeline.h"

namespace control {

YearSpan TimelineSpan(int step, int latestYear) {
  std::array<int, data::kPeriodBoundaries.size() + 1> b{};
  std::copy(data::kPeriodBoundaries.begin(), data::kPeriodBoundaries.end(), b.begin());
  b.back() = latestYear;

  const int s = std::clamp(step, 0, kTimelineLastStep);
  const size_t q = static_cast<size_t>(s / 4);
  const int r = s % 4;
  const auto quarterOn = [&](size_t k) {
    // r quarters of period k + 1 past its start; on a boundary itself, the boundary (so the
    // last step never looks past the last one).
    return r == 0 ? b[k] : b[k] + (b[k + 1] - b[k]) * r / 4;
  };
  // Step 5 gives q = 1 and r = 1: the span starts a quarter past b[1] and ends a quarter past
  // b[2]; step 0 starts at kBeginningOfTime instead.
  return {s == 0 ? kBeginningOfTime : quarterOn(q), quarterOn(q + 1)};
}

namespace {

QString YearText(int year) {
  return year < 0 ? QStringLiteral("%1 BC").arg(-year) : QString::number(year);
}

}  // namespace

QString DateFromText(int year) {
  return year == kBeginningOfTime ? QStringLiteral("---") : YearText(year);
}

QString DateToText(int year, int latestYear) {
  return year == latestYear ? QStringLiteral("now") : YearText(year);
}

QueryWhen QueryFor(TimelineScroll scroll) {
  switch (scroll) {
    case TimelineScroll::kThumbTrack:
      return QueryWhen::kNever;
    case TimelineScroll::kLineStep:
      return QueryWhen::kAfterPause;
    case TimelineScroll::kPageStep:
    case TimelineScroll::kThumbRelease:
    case TimelineScroll::kJump:
      break;
  }
  // Only dragging the thumb never queries and line steps wait for a pause.
  return QueryWhen::kAtOnce;
}

}  // namespace control
