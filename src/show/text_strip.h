#pragma once

// The slideshow's strip of large scrolling text (TextScrollBox with its TextPaintBox).

#include <QString>
#include <QWidget>

namespace show {

// One line of white text on the window's dark blue, of which the strip shows the part from
// the scroll position on. Scrolling moves what is already painted and paints only the newly
// uncovered edge.
class TextStrip final : public QWidget {
  Q_OBJECT

 public:
  explicit TextStrip(QWidget* parent);

  // The font's height is the strip's; the text is drawn `textTop` pixels from the strip's top.
  void SetTextTop(int textTop);
  int TextWidth(const QString& text) const;
  // A new line: the text at `indent`, shown from position 0.
  void SetLine(const QString& text, int indent);
  void ScrollTo(int position);
  int Position() const { return position_; }
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  int indent_ = 0;
  int position_ = 0;
  int textTop_ = 0;
};

}  // namespace show
