#pragma once

// Where the control screen's controls go for the screen size.

namespace control {

// The left edge of the page tabs, and of the icon button below them (which the explore screen
// lines its own up with).
inline int HomeTabsLeft(int screenWidth) {
  return screenWidth * 12 / 800;
}
inline int IconImageLeft(int screenWidth) {
  return HomeTabsLeft(screenWidth);
}

}  // namespace control
