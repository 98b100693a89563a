/*
 * Checks the explore screen's helpers that need no window: the layout worked out from the screen
 * size, the step buttons inside their panel, the scrolling tab strip, the bounded back history and
 * the mapping of keys to commands. Each test walks a table of cases through the function under
 * test and tags each failure with its case, so a failing row can be found. The layout cases fix
 * whole rectangles, so any change to the scaling rules shows up here as exact numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "explore/back_history.h"
#include "explore/explore_keys.h"
#include "explore/explore_layout.h"
#include "explore/tab_strip.h"

namespace {

using explore::TabStrip;

TEST(ExploreLayoutTest, ValuesFollowTheScreen) {
  struct Case {
    int w, h;
    int lw, lh, margin, tabWidth, tabHeight, gap, visibleTabs, stepUnit;
    QRect nextButton, slideshowButton, tabColumn, mapButton, stepPanel, iconImage;
  };
  const std::vector<Case> cases = {
      {800, 600, 768, 512, 3, 28, 16, 4, 24, 25, QRect(761, 520, 36, 36), QRect(761, 560, 36, 36),
       QRect(768, 72, 30, 440), QRect(768, 35, 29, 33), QRect(506, 514, 240, 85),
       QRect(12, 552, 68, 36)},
      // The tab column is wide enough here for the picture buttons to take its width.
      {1024, 768, 983, 655, 3, 37, 18, 12, 28, 28, QRect(983, 680, 38, 36), QRect(983, 728, 38, 36),
       QRect(983, 93, 39, 562), QRect(983, 48, 38, 33), QRect(661, 671, 266, 93),
       QRect(15, 720, 68, 36)},
      {1280, 1024, 1228, 873, 4, 47, 20, 24, 35, 32, QRect(1228, 923, 48, 36),
       QRect(1228, 983, 48, 36), QRect(1228, 113, 49, 760), QRect(1228, 56, 48, 33),
       QRect(847, 914, 305, 105), QRect(19, 976, 68, 36)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    // The icon's left edge is scaled from 12 at 800 wide with integer division: 1024 * 12 / 800 is
    // 15 and 1280 * 12 / 800 is 19, which are the x values of the expected iconImage rows.
    const explore::ExploreLayout l = explore::LayOutExplore(c.w, c.h, c.w * 12 / 800, 17);
    EXPECT_EQ(l.lw, c.lw);
    EXPECT_EQ(l.lh, c.lh);
    EXPECT_EQ(l.margin, c.margin);
    EXPECT_EQ(l.tabWidth, c.tabWidth);
    EXPECT_EQ(l.tabHeight, c.tabHeight);
    EXPECT_EQ(l.gap, c.gap);
    EXPECT_EQ(l.visibleTabs, c.visibleTabs);
    EXPECT_EQ(l.stepUnit, c.stepUnit);
    EXPECT_EQ(l.nextButton, c.nextButton);
    EXPECT_EQ(l.slideshowButton, c.slideshowButton);
    EXPECT_EQ(l.tabColumn, c.tabColumn);
    EXPECT_EQ(l.mapButton, c.mapButton);
    EXPECT_EQ(l.steps.panel, c.stepPanel);
    EXPECT_EQ(l.iconImage, c.iconImage);
    // The last visible row ends above the lower scroll button, inside the column.
    EXPECT_LE(l.RowTop(l.visibleTabs - 1) + l.tabHeight, l.eyeDownButton.top());
    // Its bottom equals the column's height less one, so the button's rectangle is measured from
    // the column's top and ends on the column's last row: 439 for the 440-high column at 800 x
    // 600.
    EXPECT_EQ(l.eyeDownButton.bottom(), l.tabColumn.height() - 1);
    // The step panel stays clear of the picture buttons.
    EXPECT_LT(l.steps.panel.right(), l.slideshowButton.left());
  }
}

TEST(ExploreLayoutTest, StepButtonsSitInTheirPanelAsDrawn) {
  // These rectangles are in the panel's own coordinates: each lies within the panel's 240 x 85
  // size at 800 x 600.
  const explore::StepPanelLayout s = explore::LayOutExplore(800, 600, 12, 17).steps;
  EXPECT_EQ(s.back, QRect(25, 20, 75, 25));
  EXPECT_EQ(s.north, QRect(167, 3, 25, 39));
  EXPECT_EQ(s.south, QRect(167, 43, 25, 39));
  EXPECT_EQ(s.east, QRect(193, 30, 41, 25));
  EXPECT_EQ(s.west, QRect(125, 30, 41, 25));
  EXPECT_EQ(s.clockwise, QRect(195, 19, 36, 36));
  EXPECT_EQ(s.anticlockwise, QRect(155, 19, 36, 36));
  EXPECT_EQ(s.withinSet, QPoint(6, 62));
}

// The shown tabs, from the first to the last, with their rows checked on the way.
std::vector<int> Shown(const TabStrip& strip, int tabHeight, int firstTop) {
  std::vector<int> shown;
  for (int k = 1; k <= TabStrip::kTabButtons; ++k) {
    if (!strip.At(k).shown) continue;
    EXPECT_EQ(strip.At(k).top, static_cast<int>(shown.size()) * tabHeight + firstTop) << k;
    shown.push_back(k);
  }
  return shown;
}

// Inclusive at both ends; empty when from is greater than to.
std::vector<int> Range(int from, int to) {
  std::vector<int> r;
  for (int k = from; k <= to; ++k) r.push_back(k);
  return r;
}

TEST(TabStripTest, ScrollsByOneOrJumpsAndStopsAtTheEnds) {
  // kTo and kKeep use the number paired with them; kDown and kUp ignore it.
  enum Op { kDown, kUp, kTo, kKeep };
  struct Case {
    const char* what;
    int count;
    std::vector<std::pair<Op, int>> ops;
    int first;
    std::vector<int> shown;
  };
  const std::vector<Case> cases = {
      {"fewer tabs than rows", 3, {}, 1, Range(1, 3)},
      {"down by one", 30, {{kDown, 0}}, 2, Range(2, 25)},
      {"down stops at the end", 26, {{kDown, 0}, {kDown, 0}, {kDown, 0}}, 3, Range(3, 26)},
      {"up stops at the start", 30, {{kUp, 0}}, 1, Range(1, 24)},
      {"down and up again", 30, {{kDown, 0}, {kDown, 0}, {kUp, 0}}, 2, Range(2, 25)},
      {"a tab just below scrolls by one", 30, {{kKeep, 25}}, 2, Range(2, 25)},
      {"a tab far below becomes the last row", 40, {{kKeep, 33}}, 10, Range(10, 33)},
      {"a tab far above becomes the first row", 40, {{kTo, 30}, {kKeep, 3}}, 3, Range(3, 26)},
      {"a tab just above scrolls by one", 40, {{kTo, 30}, {kKeep, 6}}, 6, Range(6, 29)},
      {"a tab in view leaves the strip", 40, {{kKeep, 24}, {kTo, 10}}, 1, Range(1, 24)},
      {"a tab beyond the place is ignored", 30, {{kTo, 31}, {kTo, 0}}, 1, Range(1, 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case shows at most 24 tabs, as its expected ranges show; 16 and 28 are the same height
    // and first top that Shown checks the rows with. For example, 26 tabs in 24 rows can start no
    // later than tab 3, so three scrolls down stop there. Keeping tab 33 of 40 visible makes it
    // the last row, with the first at 33 - 24 + 1 = 10.
    TabStrip strip(24, 16, 28);
    strip.Reset(c.count);
    // Operations run in order on one strip, so a later operation starts from the position the one
    // before left.
    for (const auto& [op, n] : c.ops) {
      if (op == kDown) strip.ScrollDown();
      if (op == kUp) strip.ScrollUp();
      if (op == kTo) strip.ScrollTo(n);
      if (op == kKeep) strip.KeepVisible(n);
    }
    EXPECT_EQ(strip.First(), c.first);
    EXPECT_EQ(Shown(strip, 16, 28), c.shown);
  }
}

TEST(BackHistoryTest, KeepsTheLast512PlacesLeft) {
  explore::BackHistory history;
  // An empty history answers -1.
  EXPECT_EQ(history.Pop(), -1);
  // Only the newest 512 of the 600 pushes stay: the pops give 599 down to 88, and 0 to 87 are
  // gone.
  for (int i = 0; i < 600; ++i) history.Push(static_cast<int16_t>(i));
  EXPECT_EQ(history.Count(), 512);
  // ASSERT stops at the first wrong pop instead of reporting hundreds of failures.
  for (int i = 599; i >= 88; --i) ASSERT_EQ(history.Pop(), i);
  EXPECT_EQ(history.Pop(), -1);
  history.Push(7);
  history.Clear();
  EXPECT_EQ(history.Pop(), -1);
}

TEST(ExploreKeysTest, EachKeyAsksForWhatItsButtonDoes) {
  using explore::KeyAction;
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool coast;
    KeyAction action;
    int tab;
  };
  // With the coast flag set, Left and Right turn round the coast and Up and Down do nothing. tab
  // is non-zero only where a digit picks a view tab, and 0 opens the map instead.
  const Case cases[] = {
      {"digit", Qt::Key_7, Qt::NoModifier, false, KeyAction::kViewTab, 7},
      {"keypad digit", Qt::Key_1, Qt::KeypadModifier, false, KeyAction::kViewTab, 1},
      {"0 is the map, not a tab", Qt::Key_0, Qt::NoModifier, false, KeyAction::kMap, 0},
      {"Left", Qt::Key_Left, Qt::NoModifier, false, KeyAction::kStepWest, 0},
      {"Left round the coast", Qt::Key_Left, Qt::NoModifier, true, KeyAction::kCoastAnticlockwise,
       0},
      {"Right round the coast", Qt::Key_Right, Qt::NoModifier, true, KeyAction::kCoastClockwise, 0},
      {"Up", Qt::Key_Up, Qt::NoModifier, false, KeyAction::kStepNorth, 0},
      {"Up round the coast", Qt::Key_Up, Qt::NoModifier, true, KeyAction::kNothing, 0},
      {"Down round the coast", Qt::Key_Down, Qt::NoModifier, true, KeyAction::kNothing, 0},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, false, KeyAction::kBack, 0},
      {"Ctrl", Qt::Key_Control, Qt::ControlModifier, false, KeyAction::kHoldMap, 0},
      {"Shift", Qt::Key_Shift, Qt::ShiftModifier, false, KeyAction::kHoldMap, 0},
      {"Alt+A", Qt::Key_A, Qt::AltModifier, false, KeyAction::kAbout, 0},
      {"Alt+H", Qt::Key_H, Qt::AltModifier, false, KeyAction::kHelp, 0},
      {"Alt+P", Qt::Key_P, Qt::AltModifier, false, KeyAction::kPrint, 0},
      {"Alt+U", Qt::Key_U, Qt::AltModifier, true, KeyAction::kPrinterSetup, 0},
      {"Alt with another key", Qt::Key_Right, Qt::AltModifier, false, KeyAction::kNothing, 0},
      {"Alt alone", Qt::Key_Alt, Qt::AltModifier, false, KeyAction::kNothing, 0},
      {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, false, KeyAction::kNothing, 0},
      {"F1 belongs to the menu", Qt::Key_F1, Qt::NoModifier, false, KeyAction::kNothing, 0},
      {"F5", Qt::Key_F5, Qt::NoModifier, false, KeyAction::kSlideshow, 0},
      {"Esc", Qt::Key_Escape, Qt::NoModifier, false, KeyAction::kCancelSlideshow, 0},
      {"Enter", Qt::Key_Return, Qt::NoModifier, false, KeyAction::kNextView, 0},
      {"a letter", Qt::Key_X, Qt::NoModifier, false, KeyAction::kNextView, 0},
      {"Shift with a letter", Qt::Key_X, Qt::ShiftModifier, false, KeyAction::kNextView, 0},
  };
  for (const Case& c : cases) {
    // There is no SCOPED_TRACE here, so each expectation carries the case's name itself.
    const explore::KeyCommand command = explore::CommandForKey(c.key, c.modifiers, c.coast);
    EXPECT_EQ(command.action, c.action) << c.what;
    EXPECT_EQ(command.tab, c.tab) << c.what;
  }
}

}  // namespace
