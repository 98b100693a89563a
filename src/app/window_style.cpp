/*
 * Gives the program's windows their look: frameless flags, a solid background with white text by
 * default, and, for full-screen windows, a geometry spanning AppFrame's measured screen size from
 * the origin.
 */
#include "app/window_style.h"

#include <QWidget>

#include "app/app_frame.h"

namespace app {

void SetWindowColours(QWidget& widget, const QColor& background, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  widget.setPalette(palette);
  // Child widgets paint the palette's Window colour only with auto-fill on.
  widget.setAutoFillBackground(true);
}

void StyleFullScreenWindow(QWidget& window, const AppFrame& frame) {
  // Qt hides a widget whose window flags change, so call this before show().
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  SetWindowColours(window, kWindowBlue);
  window.setGeometry(0, 0, frame.ScreenWidth(), frame.ScreenHeight());
}

void StyleToolWindow(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

}  // namespace app
