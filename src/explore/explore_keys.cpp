#include "explore/explore_keys.h"

namespace explore {

KeyCommand CommandForKey(int key, Qt::KeyboardModifiers modifiers, bool roundTheCoast) {
  if (modifiers & Qt::AltModifier) {
    if (key == Qt::Key_A) return {KeyAction::kAbout};
    if (key == Qt::Key_P) return {KeyAction::kPrint};
    if (key == Qt::Key_U) return {KeyAction::kPrinterSetup};
    if (key == Qt::Key_H) return {KeyAction::kHelp};
    return {};
  }
  // The digits of the keypad carry the same key codes as those above the letters.
  if (key >= Qt::Key_1 && key <= Qt::Key_9) return {KeyAction::kViewTab, key - Qt::Key_0};
  switch (key) {
    case Qt::Key_Left:
      return {roundTheCoast ? KeyAction::kCoastAnticlockwise : KeyAction::kStepWest};
    case Qt::Key_Right:
      return {roundTheCoast ? KeyAction::kCoastClockwise : KeyAction::kStepEast};
    case Qt::Key_Up:
      return {roundTheCoast ? KeyAction::kNothing : KeyAction::kStepNorth};
    case Qt::Key_Down:
      return {roundTheCoast ? KeyAction::kNothing : KeyAction::kStepSouth};
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return {KeyAction::kBack};
    case Qt::Key_Shift:
    case Qt::Key_Control:
      return {KeyAction::kHoldMap};
    case Qt::Key_PageUp:
      return {KeyAction::kScrollTabsUp};
    case Qt::Key_PageDown:
      return {KeyAction::kScrollTabsDown};
    case Qt::Key_Home:
      return {KeyAction::kHome};
    case Qt::Key_0:
      return {KeyAction::kMap};
    case Qt::Key_F5:
      return {KeyAction::kSlideshow};
    case Qt::Key_Escape:
      return {KeyAction::kCancelSlideshow};
    // F1 is the shortcut of the menu's help entry.
    case Qt::Key_F1:
    // Keys that only modify or lock others, and keys the system does not name.
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
      return {};
    default:
      return {KeyAction::kNextView};
  }
}

}  // namespace explore
