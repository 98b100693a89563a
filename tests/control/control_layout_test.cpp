/*
 * Checks the pure geometry functions of the control screen against hand-worked numbers for 800 x
 * 600 and 1024 x 768 screens. These cover the frame's columns and rectangles, the Go To page's
 * widgets, conversion between detailed-map and mini-map points, and the rule deciding whether the
 * front tab explores within the found set. Each test walks a table of cases, compares the returned
 * fields one by one and traces the screen width so a failure names its case. No widgets are made;
 * only returned values are compared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/control_layout.h"
#include "control/goto_tab.h"

namespace {

using control::HomeTab;

TEST(ControlLayoutTest, FrameFollowsTheScreen) {
  struct Case {
    int w, h;
    int leftColumn, miniMapWidth, exitColumn, tabWidth;
    QRect homeTabs;
    QSize sheet;
    QRect iconImage, leftBar, rightBar;
  };
  // The three columns fill the width: 356 + 384 + 60 = 800 and 455 + 491 + 78 = 1024.
  const std::vector<Case> cases = {
      {800, 600, 356, 384, 60, 66, QRect(12, 66, 335, 460), QSize(327, 430), QRect(12, 552, 68, 36),
       QRect(88, 565, 268, 35), QRect(740, 565, 60, 35)},
      // 1024 * 356 / 800 = 455.68 and the rest truncate the same way; the icon's margin stays
      // at 12 however wide the tabs' margin grows.
      {1024, 768, 455, 491, 78, 84, QRect(15, 84, 425, 588), QSize(417, 558),
       QRect(15, 720, 68, 36), QRect(93, 733, 362, 35), QRect(946, 733, 78, 35)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    const control::ControlLayout l = control::LayOutControl(c.w, c.h);
    EXPECT_EQ(l.leftColumnWidth, c.leftColumn);
    EXPECT_EQ(l.miniMapWidth, c.miniMapWidth);
    EXPECT_EQ(l.exitColumnWidth, c.exitColumn);
    // The mini-map starts just right of the left column and spans the full screen height.
    EXPECT_EQ(l.miniMap, QRect(c.leftColumn, 0, c.miniMapWidth, c.h));
    // The close button sits right of the mini-map, in the exit column.
    EXPECT_EQ(l.closeButton.left(), c.leftColumn + c.miniMapWidth);
    EXPECT_EQ(l.closeButton.width(), c.exitColumn);
    EXPECT_EQ(l.tabWidth, c.tabWidth);
    EXPECT_EQ(l.homeTabs, c.homeTabs);
    EXPECT_EQ(l.sheet, c.sheet);
    EXPECT_EQ(l.iconImage, c.iconImage);
    EXPECT_EQ(l.leftBottomBar, c.leftBar);
    EXPECT_EQ(l.rightBottomBar, c.rightBar);
  }
  // Among the heights shown, only 600 picks "mimimi.bmp"; 768 and 480 both pick "mimi.bmp".
  EXPECT_EQ(control::MiniMapFileName(600), "mimimi.bmp");
  EXPECT_EQ(control::MiniMapFileName(768), "mimi.bmp");
  EXPECT_EQ(control::MiniMapFileName(480), "mimi.bmp");
}

TEST(ControlLayoutTest, GoToPageStacksTheListAboveGo) {
  struct Case {
    int w, h;
    QSize sheet;
    control::GoToLayout expected;
  };
  // One set of sizes serves both screens, so differences between the cases come only from the
  // sheet and screen size.
  const control::GoToSizes sizes{16, 16, QSize(75, 25)};
  const std::vector<Case> cases = {
      // m 14, a 15, b 14, c 7; the list is 299 wide, its design width.
      {800,
       600,
       QSize(327, 430),
       {QRect(14, 14, 34, 75), QRect(76, 15, 150, 16), QRect(90, 45, 180, 20),
        QRect(238, 391, 75, 25), QRect(14, 128, 299, 260), QRect(14, 105, 200, 16)}},
      // m 17, a 19, b 17, c 8; the list 332 high.
      {1024,
       768,
       QSize(417, 558),
       {QRect(17, 17, 34, 75), QRect(85, 19, 150, 16), QRect(102, 51, 180, 20),
        QRect(325, 516, 75, 25), QRect(17, 180, 383, 332), QRect(17, 156, 200, 16)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    // The widths 150 and 200 and the size 180 x 20 reappear as the widths of label1 and label2 and
    // the mark check box's size in the expected rectangles.
    const control::GoToLayout l =
        control::LayOutGoToPage(c.sheet, c.w, c.h, sizes, 150, 200, QSize(180, 20));
    // Each rectangle is compared on its own so a failure names the widget that moved.
    EXPECT_EQ(l.startImage, c.expected.startImage);
    EXPECT_EQ(l.label1, c.expected.label1);
    EXPECT_EQ(l.markCheckBox, c.expected.markCheckBox);
    EXPECT_EQ(l.goButton, c.expected.goButton);
    EXPECT_EQ(l.goToCombo, c.expected.goToCombo);
    EXPECT_EQ(l.label2, c.expected.label2);
  }
}

TEST(ControlLayoutTest, MiniMapPointsConvertBothWays) {
  struct Case {
    int w, h;
    QPoint map, miniMap, back;
  };
  // A round trip does not give back the start point because the mini-map is coarser: at 800 x 600,
  // x 1476 goes to 184 and returns as 1472. The point (0, 40) maps to the mini-map's origin and
  // returns unchanged.
  const Case cases[] = {
      {800, 600, QPoint(1476, 2510), QPoint(184, 308), QPoint(1472, 2504)},
      {1024, 768, QPoint(1476, 2510), QPoint(236, 395), QPoint(1475, 2508)},
      {800, 600, QPoint(0, 40), QPoint(0, 0), QPoint(0, 40)},
      {800, 600, QPoint(3071, 4863), QPoint(383, 602), QPoint(3064, 4856)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(control::MapToMiniMap(c.map, c.w, c.h), c.miniMap) << c.w;
    EXPECT_EQ(control::MiniMapToMap(c.miniMap, c.w, c.h), c.back) << c.w;
  }
}

TEST(ControlLayoutTest, OnlyTheTabThatMadeTheFoundSetExploresWithinIt) {
  struct Case {
    const char* what;
    HomeTab front;
    int searchCount, timelineGeneration, tourGeneration;
    bool foundSetExists;
    int generation;
    bool within;
  };
  // Search owns the set only while its last search found places (a count above 0). The timeline or
  // tour owns it when its generation equals the current one, and when both match, as in "go to
  // never", only the front tab is asked. An empty set never counts, and Go To and slideshow never
  // explore within it. For example, a timeline generation of 3 against a current 4 gives false.
  const Case cases[] = {
      {"search found places", HomeTab::kSearch, 3, -1, -1, true, 4, true},
      {"search found nothing", HomeTab::kSearch, 0, -1, -1, true, 4, false},
      {"timeline made the set", HomeTab::kTimeline, 0, 4, -1, true, 4, true},
      {"timeline's set replaced since", HomeTab::kTimeline, 0, 3, 4, true, 4, false},
      {"tour after the timeline made it", HomeTab::kTour, 0, 4, 3, true, 4, false},
      {"tour made the set", HomeTab::kTour, 0, 3, 4, true, 4, true},
      {"tour made an empty set", HomeTab::kTour, 0, 3, 4, false, 4, false},
      {"go to never", HomeTab::kGoTo, 3, 4, 4, true, 4, false},
      {"slideshow never", HomeTab::kShow, 3, 4, 4, true, 4, false},
  };
  for (const Case& c : cases) {
    // Here -1 stands for a tab that made no set in that case.
    const control::FoundSetOwners owners{c.searchCount, c.timelineGeneration, c.tourGeneration};
    EXPECT_EQ(control::ExploreWithinSetFor(c.front, owners, c.foundSetExists, c.generation),
              c.within)
        << c.what;
  }
}

}  // namespace
