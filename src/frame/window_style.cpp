#include "frame/window_style.h"

#include <QWidget>

#include "frame/startup_facts.h"

namespace frame {

void SetWindowColours(QWidget& widget, const QColor& background, const QColor& text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void SetTextBoxColours(QWidget& widget) {
  SetWindowColours(widget, theme::kWindowBlue);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Text, theme::kWindowText);
  palette.setColor(QPalette::Base, theme::kWindowBlue);
  widget.setPalette(palette);
}

void StyleFullScreenWindow(QWidget& window, const StartupFacts& facts) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  SetWindowColours(window, theme::kWindowBlue);
  window.setGeometry(0, 0, facts.ScreenWidth(), facts.ScreenHeight());
  // Maximised, not merely as large as the screen: window managers take an undecorated
  // window that fills the screen for a full-screen one and, while it has the focus, stack it
  // above the windows that stay on top, such as the map over the explore screen.
  window.setWindowState(Qt::WindowMaximized);
}

void StyleToolWindow(QWidget& window) {
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

}  // namespace frame
