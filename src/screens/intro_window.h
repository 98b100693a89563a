#pragma once

// The intro: full screen, it takes over from the start window while the tune plays. The
// screen's dark blue spreads out from the logo to the edges, then the maker's line and the
// product's name glide in from the right and stop centred.

#include <QImage>
#include <QRect>
#include <QWidget>

#include "screens/intro_steps.h"

namespace frame {
class AppFrame;
}

class THVAnimWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVAnimWin(frame::AppFrame& frame);

  // The creation handler: full screen, on top, with its two title strips.
  void FormCreate();

  // Shows the intro over the screen as it stands and spreads the frame from the logo's
  // rectangle; the titles follow.
  void StartIntro(QRect logo);

  // One step of the spreading frame, and of each title's glide (the animation clock runs
  // them; tests may too).
  void FrameStep();
  void LineStep(int line);

  const QImage& Canvas() const { return canvas_; }
  int FrameCount() const { return frameCount_; }
  // The strip of the first or second title line (0 or 1) and the text gliding in it.
  QWidget* TextScrollBox(int line) const { return strips_[line]; }
  QWidget* TextPaintBox(int line) const { return texts_[line]; }

 signals:
  // A left click: the sequence ends, as a click on the logo ends it.
  void clicked();
  // A right click: the logo comes to the front again.
  void logoToFrontRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool Stopping() const;
  void StartTitle(int line);

  frame::AppFrame& frame_;
  screens::IntroGeometry geometry_;
  QImage canvas_;
  bool solid_ = false;  // the frame is complete: the whole window is the dark blue
  int frameCount_ = screens::kFrameSteps;
  QRect logo_;
  screens::FrameStep currentFrame_;
  QWidget* strips_[2] = {nullptr, nullptr};
  QWidget* texts_[2] = {nullptr, nullptr};
  int glideSteps_ = 0;
  int glideCount_ = 0;
};
