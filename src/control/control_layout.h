#pragma once

// Where the control screen's own controls go for the screen size, the mini-map's coordinates,
// and which tab's found set a mini-map click explores within. Widget-free.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace control {

// The left edge of the page tabs, and of the icon button below them (which the explore screen
// lines its own up with).
inline int HomeTabsLeft(int screenWidth) {
  return screenWidth * 12 / 800;
}
inline int IconImageLeft(int screenWidth) {
  return HomeTabsLeft(screenWidth);
}

// Design sizes that do not scale with the screen.
inline constexpr QSize kIconImageSize(68, 36);
inline constexpr int kTitleHeight = 60;
inline constexpr int kTitleFontPixels = 27;
inline constexpr int kTabFontPixels = 11;
// The bottom bars run from this far above the screen's bottom edge down to it.
inline constexpr int kBottomBarHeight = 35;
inline constexpr int kCloseButtonTop = 8;

// The control screen's frame: everything outside the pages of the tabs.
struct ControlLayout {
  int leftColumnWidth = 0;  // title and tabs
  int miniMapWidth = 0;
  int exitColumnWidth = 0;  // right of the mini-map
  QRect title;
  QRect miniMap;
  QRect closeButton;  // the Exit button: its picture over its caption
  int tabWidth = 0;
  QRect homeTabs;
  QSize sheet;  // each page inside the tabs
  QRect iconImage;
  QRect leftBottomBar;
  QRect rightBottomBar;
};

ControlLayout LayOutControl(int screenWidth, int screenHeight);

// The Exit button's picture, above its caption, a little narrower than the Exit column.
QSize ExitGlyphSize(const ControlLayout& layout, int screenHeight);

// The mini-map picture for the screen: a 600-line picture for 600-line screens, a larger one
// otherwise, each with the label its pixels are scrambled with.
QString MiniMapFileName(int screenHeight);
const char* MiniMapKeyLabel(int screenHeight);

// The mini-map spans x 0 to 6400 across the screen's width and y 40 to 4840 down its height;
// the conversions truncate.
QPoint MapToMiniMap(QPoint map, int screenWidth, int screenHeight);
QPoint MiniMapToMap(QPoint miniMap, int screenWidth, int screenHeight);

// The five pages of the tabs, in their order.
enum class HomeTab { kGoTo, kSearch, kTimeline, kTour, kShow };

// What the tabs remember of the found set they made.
struct FoundSetOwners {
  int searchCount = 0;          // places found by the Search tab's last search
  int timelineGeneration = -1;  // the found-set generation right after the timeline's query
  int tourGeneration = -1;      // and after the tour's
};

// A mini-map click explores within the found set only when the tab in front made it.
bool ExploreWithinSetFor(HomeTab front, const FoundSetOwners& owners, bool foundSetExists,
                         int foundSetGeneration);

}  // namespace control
