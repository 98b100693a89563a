#pragma once

// How the program's windows look: solid colours, borderless full-screen and tool windows.

#include <QColor>

#include "theme/theme.h"

class QWidget;

namespace frame {

class StartupFacts;

// Fills the widget's background with a solid colour and sets its text colour.
void SetWindowColours(QWidget& widget, const QColor& background,
                      const QColor& text = theme::kWindowText);

// White words on the screens' blue in a text box or list, which paint with their own text and
// base colours rather than the window's.
void SetTextBoxColours(QWidget& widget);

// A borderless full-screen window in the program's colours, covering the screen that the
// start-up checks measured, maximised.
void StyleFullScreenWindow(QWidget& window, const StartupFacts& facts);

// A borderless window that stays on top of the program's full-screen windows.
void StyleToolWindow(QWidget& window);

}  // namespace frame
