#pragma once

// The timeline's arithmetic: the quarter period a scroll position stands on, the span of
// years it chooses, how the two dates read, and when a scroll runs the query. Widget-free.

#include <QString>

namespace control {

// The scroll bar's range: a position for every quarter period, 50 to a step.
inline constexpr int kTimelineScrollMax = 1800;
inline constexpr int kTimelineLastStep = 36;
// The year that stands for the beginning of time, where the first span starts.
inline constexpr int kBeginningOfTime = -1000000;
// The last boundary until the edition's latest dated year replaces it.
inline constexpr int kDefaultLatestYear = 2000;

// The quarter period that a position of the scroll bar stands on: 0 to 36 over 0 to 1800.
constexpr int TimelineStep(int position) {
  return (position + 25) / 50;
}

// A span of years, both ends included; below 0 is BC.
struct YearSpan {
  int from = 0;
  int to = 0;
};

// The span that step s chooses: one period long, starting a quarter of period s / 4 + 1 on
// for every step past its start. Step 0 starts at the beginning of time; the last boundary
// is `latestYear`. Steps outside 0 to 36 count as the nearer end.
YearSpan TimelineSpan(int step, int latestYear);

// The dates under the strip: "---" for the beginning of time, "55 BC", "1066", and "now" for
// the latest year.
QString DateFromText(int year);
QString DateToText(int year, int latestYear);

// How the scroll bar was moved.
enum class TimelineScroll {
  kLineStep,      // an arrow button, an arrow key or the wheel
  kPageStep,      // a click in the trough, Page Up or Page Down
  kThumbTrack,    // the thumb being dragged
  kThumbRelease,  // the thumb let go
  kJump,          // to either end
};
// When a scroll that changed the step runs the query: dragging never does; single steps wait
// for the user to stop stepping; everything else at once.
enum class QueryWhen { kNever, kAfterPause, kAtOnce };
QueryWhen QueryFor(TimelineScroll scroll);

}  // namespace control
