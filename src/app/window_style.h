#pragma once

#include <QColor>

class QWidget;

namespace app {

class AppFrame;

// Colour of the full-screen windows, with white text on it.
inline constexpr QColor kWindowBlue(0, 40, 64);

// Fills the widget's background with a solid colour and sets its text colour.
void SetWindowColours(QWidget& widget, const QColor& background, const QColor& text = Qt::white);

// A borderless full-screen window in the program's colours, covering the screen that the
// start-up checks measured.
void StyleFullScreenWindow(QWidget& window, const AppFrame& frame);

// A borderless window that stays on top of the program's full-screen windows.
void StyleToolWindow(QWidget& window);

}  // namespace app
