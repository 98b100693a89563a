#pragma once

// Where the controls of the Timeline, Tour and Slideshow pages go for the page and screen
// size: the arithmetic behind the pages' LayOut, without widgets. All of it is integer
// arithmetic that divides after multiplying, in the order the values depend on one another.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace control {

// --- Timeline page. The strip's viewport keeps its design height, and the panel of dates
// its design size until the layout widens it to the viewport.
inline constexpr int kTimeScrollBoxHeight = 281;
inline constexpr QSize kFromToPanelSize(241, 57);
inline constexpr int kTimeScrollBarHeight = 20;
// How much of the viewport's foot the panel of dates covers, and the gap under the panel.
inline constexpr int kFromToOverlap = 32;
inline constexpr int kScrollBarGap = 12;
// The strip's width without its left and right margins.
inline constexpr int kTimeStripWidth = 1977;

struct TimelinePageLayout {
  int s = 0;  // the space above the strip's viewport
  QPoint label4, label5;
  QRect scrollBox;
  int stripShift = 0;      // D: every control of the strip moves right by this margin
  int stripWidth = 0;      // 2D + 1977: the width the viewport scrolls over
  int stripScrollMax = 0;  // the furthest the viewport scrolls: the strip less the viewport
  QRect fromToPanel;
  int fromToShift = 0;  // E: the panel's controls move right by this, to stay centred
  QRect scrollBar;
};

TimelinePageLayout LayOutTimelinePage(QSize sheet, int screenWidth, int label4Height,
                                      int label5Height);

// --- Tour page.
struct TourPageLayout {
  QPoint label6, label7;
  QRect tourBox;
};

TourPageLayout LayOutTourPage(QSize sheet, int screenWidth, int screenHeight, int label6Height,
                              int label7Height);

// --- Slideshow page: the panel of show tiles over the box of options, between a heading
// and a closing line, all four lined up at one left edge.
inline constexpr QSize kShowPanelSize(310, 290);
inline constexpr QSize kOptionBoxSize(310, 81);
// However wide the page, the show tiles start no further than this from its left edge.
inline constexpr int kShowLeftMost = 80;

struct ShowPageLayout {
  int s = 0;  // the common left edge
  int k = 0;  // the gap between the panel and the options, less the design's 28
  int r = 0;  // the height left over, shared out in quarters above and below
  int label8Top = 0;
  int showPanelTop = 0;
  int optionBoxTop = 0;
  int label9Top = 0;
};

ShowPageLayout LayOutShowPage(QSize sheet, int screenHeight, QSize showPanel, int optionBoxHeight,
                              int label8Height, int label9Height);

}  // namespace control
