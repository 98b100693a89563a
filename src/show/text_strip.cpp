/*
 * Paints one line of white text on the window blue and scrolls it by shifting the painted pixels,
 * so Qt repaints only the strip's uncovered edge.
 */
#include "show/text_strip.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "frame/window_style.h"
#include "theme/theme.h"

namespace show {

TextStrip::TextStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TextScrollBox"));
  frame::SetWindowColours(*this, theme::kWindowBlue);
  // Opaque is sound because paintEvent fills every exposed rectangle itself before drawing.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextStrip::SetTextTop(int textTop) {
  textTop_ = textTop;
  // The font's pixel size is the strip's current height, at least 1, so this must come after the
  // strip is sized.
  setFont(theme::PixelFont(theme::kTextFamily, std::max(1, height())));
}

int TextStrip::TextWidth(const QString& text) const {
  return fontMetrics().horizontalAdvance(text);
}

void TextStrip::SetLine(const QString& text, int indent) {
  text_ = text;
  indent_ = indent;
  position_ = 0;
  update();
}

void TextStrip::ScrollTo(int position) {
  const int by = position - position_;
  // Skipping a zero move avoids a needless scroll and repaint.
  if (by == 0) return;
  position_ = position;
  // A larger position moves the content left; paintEvent draws at indent_ - position_ to match.
  scroll(-by, 0);
}

void TextStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(Qt::white);
  painter.setFont(font());
  painter.drawText(QPoint(indent_ - position_, textTop_ + fontMetrics().ascent()), text_);
}

}  // namespace show
