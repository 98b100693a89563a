#pragma once

// The column of numbered view tabs: which tabs show, in which rows, as it scrolls.

#include <array>
#include <cstddef>

namespace explore {

// The tab buttons exist once, numbered 1 to kTabButtons; only the place's tabs that fit the
// visible rows are shown at a time, from `First()` on. The strip only moves them: it says
// where each button stands and whether it shows (a hidden button is also disabled).
class TabStrip {
 public:
  static constexpr int kTabButtons = 110;

  struct Tab {
    int top = 0;
    bool shown = false;
  };

  TabStrip(int visibleRows, int tabHeight, int firstTabTop);

  // A new place with `tabCount` tabs: every button back in its row, tabs 1.. shown.
  void Reset(int tabCount);
  // One tab further down the list (the rows move up), or nothing at the end.
  void ScrollDown();
  // One tab back up, or nothing at the start.
  void ScrollUp();
  // Brings tab n into view as the last row when it lies below the rows, else as the first;
  // nothing when it is in view or not a tab of the place.
  void ScrollTo(int n);
  // Scrolls so that tab k is in view: by one when it lies just outside, else at once.
  void KeepVisible(int k);

  const Tab& At(int k) const { return tabs_[static_cast<std::size_t>(k - 1)]; }
  int First() const { return first_; }
  int Count() const { return count_; }
  int VisibleRows() const { return rows_; }
  bool InView(int k) const { return k >= first_ && k <= first_ + rows_ - 1; }

 private:
  Tab& Button(int k) { return tabs_[static_cast<std::size_t>(k - 1)]; }
  int RowTop(int row) const { return row * tabHeight_ + firstTabTop_; }

  int rows_;
  int tabHeight_;
  int firstTabTop_;
  int count_ = 0;
  int first_ = 1;
  std::array<Tab, kTabButtons> tabs_{};
};

}  // namespace explore
