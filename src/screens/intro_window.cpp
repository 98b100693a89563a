/*
 * Plays the opening intro in a full-screen window kept on top. FormCreate sizes it and builds two
 * hidden title strips. StartIntro copies the screen into an image, then a clock spreads a dark
 * blue frame from the logo's rectangle to the screen edges, drawing and repainting only each
 * step's band. After the last step the window turns solid blue, and the first title glides in from
 * the right, then the second. Every step first checks Stopping() and stops the shared clock once
 * the start sequence is over or the program is quitting.
 */
#include "screens/intro_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "frame/app_frame.h"
#include "frame/app_name.h"
#include "frame/window_style.h"
#include "theme/theme.h"

namespace {

const QString kMakerLine = QStringLiteral("Vantiqo Software Ltd presents...");

// A title line: its text in white at the intro's offset, nothing else.
class TitleText final : public QWidget {
 public:
  TitleText(QWidget* parent, QString text, QFont font, int offset)
      : QWidget(parent), text_(std::move(text)), offset_(offset) {
    setFont(font);
    // Clicks pass through the title and its strip to the window, which turns them into signals.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  int TextWidth() const { return fontMetrics().horizontalAdvance(text_); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (event->rect().isEmpty()) return;
    QPainter painter(this);
    painter.setPen(theme::kWindowText);
    painter.setFont(font());
    // The offset is negative: at a screen width of 800 it is -7, lifting the text 7 pixels in its
    // strip.
    painter.drawText(QPoint(0, offset_ + fontMetrics().ascent()), text_);
  }

 private:
  QString text_;
  int offset_;
};

}  // namespace

THVAnimWin::THVAnimWin(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("HVAnimWin"));
  // paintEvent covers each requested rectangle, so no background erase is needed.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void THVAnimWin::FormCreate() {
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  frame::StyleFullScreenWindow(*this, frame_.Facts());
  setWindowFlag(Qt::WindowStaysOnTopHint);
  const int w = frame_.Facts().ScreenWidth(), h = frame_.Facts().ScreenHeight();
  // At 600 pixels high, the strips start at 396 and 456, are 42 high and hold text 33 pixels high.
  geometry_ = screens::IntroGeometryFor(w, h);

  const QString lines[2] = {kMakerLine, frame::kProductTitle};
  const int tops[2] = {geometry_.firstStripTop, geometry_.secondStripTop};
  for (int i = 0; i < 2; ++i) {
    strips_[i] = new QWidget(this);
    strips_[i]->setObjectName(i == 0 ? QStringLiteral("TextScrollBox")
                                     : QStringLiteral("TextScrollBox2"));
    strips_[i]->setGeometry(0, tops[i], w, geometry_.stripHeight);
    strips_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame::SetWindowColours(*strips_[i], theme::kWindowBlue);
    strips_[i]->hide();
    const QFont font = theme::PixelFont(theme::kPlayfulFamily, geometry_.fontPixels, i == 1);
    auto* text = new TitleText(strips_[i], lines[i], font, geometry_.textOffset);
    text->setObjectName(i == 0 ? QStringLiteral("TextPaintBox") : QStringLiteral("TextPaintBox2"));
    texts_[i] = text;
  }
}

bool THVAnimWin::Stopping() const {
  return frame_.StartSequenceOver() || frame_.Quitting();
}

void THVAnimWin::StartIntro(QRect logo) {
  if (Stopping()) return;
  // The intro starts over the screen as it stands: the frame spreads across it.
  QScreen* screen = QGuiApplication::primaryScreen();
  // The whole primary screen is grabbed before the window shows; if that fails, the canvas starts
  // grey.
  const QPixmap behind = screen != nullptr ? screen->grabWindow(0) : QPixmap();
  canvas_ = QImage(size(), QImage::Format_RGB32);
  if (behind.isNull()) {
    canvas_.fill(theme::kStartGrey);
  } else {
    QPainter painter(&canvas_);
    painter.drawPixmap(0, 0, behind);
  }
  solid_ = false;
  logo_ = logo;
  // 80 steps of 18 ms: nominally about 1.4 seconds.
  frameCount_ = screens::kFrameSteps;
  currentFrame_ = screens::FirstFrame(logo);
  show();
  frame_.Clock().StartClock(screens::kFramePeriodMs, [this] { FrameStep(); });
}

void THVAnimWin::FrameStep() {
  if (Stopping() || frameCount_ <= 0) {
    frame_.Clock().StopClock();
    return;
  }
  // n runs from kFrameSteps - 1 down to 0; at 0 the new rectangle is the whole screen.
  const int n = --frameCount_;
  const int w = frame_.Facts().ScreenWidth(), h = frame_.Facts().ScreenHeight();
  const int gap = h - logo_.top() - logo_.height();
  currentFrame_ = screens::NextFrameStep(currentFrame_, n, logo_.left(), logo_.top(), gap, w, h);
  // Only the band between the two rectangles is drawn and repainted.
  QPainter painter(&canvas_);
  QRegion band;
  for (const screens::BandLine& line : currentFrame_.lines) {
    painter.setPen(QPen(theme::kWindowBlue, line.width, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(line.line);
    // Each line's box is padded by half the pen plus a pixel, so the square caps fall inside the
    // repainted region.
    const int half = line.width / 2 + 1;
    band += QRect(line.line.p1(), line.line.p2()).normalized().adjusted(-half, -half, half, half);
  }
  painter.end();
  update(band);
  // Only the last step goes on: the canvas is filled, the logo brought forward and the first title
  // started.
  if (n > 0) return;
  frame_.Clock().StopClock();
  solid_ = true;
  canvas_.fill(theme::kWindowBlue);
  update();
  emit logoToFrontRequested();
  if (!Stopping()) StartTitle(0);
}

void THVAnimWin::StartTitle(int line) {
  auto* text = static_cast<TitleText*>(texts_[line]);
  const int width = strips_[line]->width();
  const int textWidth = text->TextWidth();
  glideSteps_ = screens::GlideSteps(width, textWidth);
  glideCount_ = 0;
  // The text starts just past the strip's right edge: a 400-pixel title in an 800-pixel strip
  // takes (800 + 400) / 4 = 300 steps of 2 pixels and stops at x = 200, centred.
  text->setGeometry(width, 0, textWidth, strips_[line]->height());
  strips_[line]->show();
  if (!Stopping())
    frame_.Clock().StartClock(geometry_.titlePeriodMs, [this, line] { LineStep(line); });
}

void THVAnimWin::LineStep(int line) {
  if (Stopping()) {
    frame_.Clock().StopClock();
    return;
  }
  QWidget* text = texts_[line];
  text->move(text->x() - screens::kGlidePixels, 0);
  // repaint draws each step at once rather than waiting for the event loop.
  strips_[line]->repaint();
  if (++glideCount_ < glideSteps_) return;
  frame_.Clock().StopClock();
  // The first line's end starts the second; the second's end only stops the clock.
  if (line == 0 && !Stopping()) StartTitle(1);
}

void THVAnimWin::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Once solid, or before any canvas exists, the window is plain blue.
  if (solid_ || canvas_.isNull())
    painter.fillRect(event->rect(), theme::kWindowBlue);
  else
    painter.drawImage(event->rect(), canvas_, event->rect());
}

void THVAnimWin::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton)
    emit logoToFrontRequested();
  else if (event->button() == Qt::LeftButton)
    emit clicked();
}

void THVAnimWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Disabled once hidden, so it takes no further input.
  setEnabled(false);
}
