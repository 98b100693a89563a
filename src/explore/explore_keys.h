#pragma once

// What a key pressed on the explore screen asks for, before any button is consulted.

#include <Qt>

namespace explore {

enum class KeyAction {
  kNothing,
  kAbout,
  kHelp,
  kPrint,         // Alt+P: the photo, or the map when it is up
  kPrinterSetup,  // Alt+U
  kViewTab,       // the tab the digit names
  kStepNorth,
  kStepSouth,
  kStepEast,
  kStepWest,
  kCoastClockwise,
  kCoastAnticlockwise,
  kBack,
  kHoldMap,  // Shift or Ctrl: the map while the key is down
  kScrollTabsUp,
  kScrollTabsDown,
  kHome,
  kMap,
  kSlideshow,
  kCancelSlideshow,  // Esc, which stops a running local slideshow
  kNextView,
};

struct KeyCommand {
  KeyAction action = KeyAction::kNothing;
  int tab = 0;  // for kViewTab: 1 to 9
};

// The key table of the explore screen. Round the coast, Left and Right step along the route and
// Up and Down do nothing. Any key the table does not name shows the next view, except keys
// that only modify or lock others. The screen carries the command out through the button that
// a mouse user would press, so a disabled button stops the key too.
KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers, bool roundTheCoast);

}  // namespace explore
