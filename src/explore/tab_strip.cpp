/*
 * Keeps which of the fixed tab buttons show and at what top, as a window of rows_ rows over tabs 1
 * to count_ starting at first_. Reset puts every button in its own row; the one-step scrolls move
 * only the buttons entering, leaving or sliding within the window, while ScrollTo re-places every
 * tab of the place.
 */
#include "explore/tab_strip.h"

#include <algorithm>

namespace explore {

TabStrip::TabStrip(int visibleRows, int tabHeight, int firstTabTop)
    : rows_(std::max(1, visibleRows)), tabHeight_(tabHeight), firstTabTop_(firstTabTop) {
  Reset(0);
}

void TabStrip::Reset(int tabCount) {
  count_ = std::clamp(tabCount, 0, kTabButtons);
  first_ = 1;
  for (int k = 1; k <= kTabButtons; ++k) Button(k) = {RowTop(k - 1), k <= std::min(rows_, count_)};
}

void TabStrip::ScrollDown() {
  if (first_ + rows_ - 1 >= count_) return;
  Button(first_).shown = false;
  for (int k = first_ + 1; k <= first_ + rows_ - 1; ++k) Button(k).top -= tabHeight_;
  Button(first_ + rows_) = {RowTop(rows_ - 1), true};
  ++first_;
}

void TabStrip::ScrollUp() {
  if (first_ < 2) return;
  Button(first_ + rows_ - 1).shown = false;
  for (int k = first_; k <= first_ + rows_ - 2; ++k) Button(k).top += tabHeight_;
  Button(first_ - 1) = {RowTop(0), true};
  --first_;
}

void TabStrip::ScrollTo(int n) {
  if (n > count_ || n < 1 || InView(n)) return;
  // Example: rows 5, first 1, n 12 gives first 8, so tabs 8 to 12 show with 12 in the last row.
  if (n > first_ + rows_ - 1) n = n + 1 - rows_;
  for (int k = 1; k <= count_; ++k) {
    Tab& tab = Button(k);
    tab.shown = k >= n && k <= n + rows_ - 1;
    if (tab.shown) tab.top = RowTop(k - n);
  }
  first_ = n;
}

void TabStrip::KeepVisible(int k) {
  if (k < first_) {
    if (first_ - k == 1)
      ScrollUp();
    else
      ScrollTo(k);
  } else if (k > first_ + rows_ - 1) {
    if (k == first_ + rows_)
      ScrollDown();
    else
      ScrollTo(k);
  }
}

}  // namespace explore
