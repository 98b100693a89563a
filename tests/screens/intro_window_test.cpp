/*
 * Drives the intro window by hand: once a phase has started the clock, each test stops it and
 * calls the frame and line steps itself. It then reads the painted canvas and the positions of the
 * text boxes. When the frame has finished, the clock runs again to drive the title glide. Once the
 * start sequence is marked over, a frame step no longer advances the count.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/window_set.h"
#include "frame/app_frame.h"
#include "screens/intro_window.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace {

class IntroWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    ASSERT_TRUE(run_.Start());
  }
  THVAnimWin& intro() { return *run_.windows->HVAnimWin; }
  // The steps run here, one by one, rather than by the clock.
  void StopTheClock() { run_.frame->Clock().StopClock(); }

  fixtures::Program run_;
  const QRect logo_{219, 140, 362, 201};
};

TEST_F(IntroWindowTest, TheFrameSpreadsFromTheLogoThenTheTitlesGlideToTheMiddle) {
  intro().StartIntro(logo_);
  EXPECT_TRUE(intro().isVisible());
  EXPECT_TRUE(run_.frame->Clock().Running());
  StopTheClock();
  const QRgb blue = theme::kWindowBlue.rgb();
  // Forty of the frame steps; FrameCount counts down one a step and reaches 0 after the next
  // forty.
  for (int i = 0; i < 40; ++i) intro().FrameStep();
  // Halfway: the band round the logo is blue, the screen's corner not yet.
  EXPECT_EQ(intro().Canvas().pixel(logo_.left() - 3, logo_.top() - 3), blue);
  EXPECT_NE(intro().Canvas().pixel(0, 0), blue);
  for (int i = 0; i < 40; ++i) intro().FrameStep();
  EXPECT_EQ(intro().FrameCount(), 0);
  EXPECT_EQ(intro().Canvas().pixel(0, 0), blue);
  EXPECT_EQ(intro().Canvas().pixel(799, 599), blue);

  // The maker's line now glides in 2 pixels a step and stops centred; then the name.
  ASSERT_TRUE(run_.frame->Clock().Running());
  StopTheClock();
  QWidget* line = intro().TextPaintBox(0);
  EXPECT_TRUE(intro().TextScrollBox(0)->isVisible());
  EXPECT_EQ(line->x(), 800);
  const int steps = screens::GlideSteps(800, line->width());
  for (int i = 0; i < steps; ++i) intro().LineStep(0);
  EXPECT_EQ(line->x(), 800 - 2 * steps);
  // The glide moves only in whole 2-pixel steps, so it can stop up to 2 pixels short of the true
  // centre.
  EXPECT_LE(std::abs(line->x() - (800 - line->width()) / 2), 2);
  // The second text box appears only after the first title has stopped.
  EXPECT_TRUE(intro().TextScrollBox(1)->isVisible());
  EXPECT_TRUE(run_.frame->Clock().Running());
  StopTheClock();
}

TEST_F(IntroWindowTest, TheSequenceEndingStopsItAndAClickEndsIt) {
  int clicks = 0;
  QObject::connect(&intro(), &THVAnimWin::clicked, [&] { ++clicks; });
  intro().StartIntro(logo_);
  StopTheClock();
  intro().FrameStep();
  // Marked over between two steps, so the second step must leave the count where the first left
  // it.
  run_.frame->SetStartSequenceOver();
  intro().FrameStep();
  EXPECT_EQ(intro().FrameCount(), screens::kFrameSteps - 1);  // no step after the end
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&intro(), &press);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
