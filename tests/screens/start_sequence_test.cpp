/*
 * Runs the start window from a fresh program whose tune file has a chosen length, and waits on
 * real timers to see what ends the sequence. The sequence can end when the tune finishes before
 * the intro timer fires, when the intro is clicked, or when the start window is clicked after
 * set-up. A missing tune file makes the program quit with a single message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include "app/window_set.h"
#include "control/control_window.h"
#include "frame/app_frame.h"
#include "screens/intro_window.h"
#include "screens/start_window.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace {

class StartSequenceTest : public testing::Test {
 protected:
  // The program created with a tune of that length, its start window not yet shown.
  void Create(int tuneMs) {
    fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    // The start window plays this file, and the tests steer the sequence through its length.
    fixtures::WriteFile(run_.Disc() + "/000/J0.dat", fixtures::TuneBytes(tuneMs));
    run_.Create();
    ASSERT_FALSE(run_.frame->Quitting());
  }
  THVStartWin& start() { return *run_.windows->HVStartWin; }
  THVAnimWin& intro() { return *run_.windows->HVAnimWin; }
  THVHomeWin& home() { return *run_.windows->HVHomeWin; }
  // Set-up counts as done once FirstTimeInit returns false.
  bool SetUpBehind() { return !run_.frame->FirstTimeInit(); }

  fixtures::Program run_;
};

TEST_F(StartSequenceTest, ATuneShorterThanTheIntroDelayEndsTheSequenceWithoutIt) {
  Create(fixtures::kTuneMs);
  bool introShown = false;
  QObject::connect(&start(), &THVStartWin::introRequested, [&] { introShown = true; });
  start().show();
  EXPECT_TRUE(start().JinglePlayer.IsPlaying());
  ASSERT_TRUE(fixtures::WaitFor([&] { return home().isVisible(); }));
  EXPECT_FALSE(start().isVisible());
  EXPECT_TRUE(run_.frame->StartSequenceOver());
  EXPECT_FALSE(introShown);
}

TEST_F(StartSequenceTest, TheIntroTakesOverWhileTheTunePlaysAndAClickOnItEndsAll) {
  // With a 60-second tune, the intro timer fires first and the intro takes over.
  Create(60'000);
  start().StartAnimTimer.setInterval(500);  // the 12 seconds, shortened
  start().show();
  ASSERT_TRUE(fixtures::WaitFor([&] { return intro().isVisible(); }));
  EXPECT_TRUE(SetUpBehind());
  EXPECT_TRUE(run_.frame->Clock().Running());
  EXPECT_FALSE(home().isVisible());

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&intro(), &press);
  EXPECT_TRUE(home().isVisible());
  EXPECT_FALSE(intro().isVisible());
  EXPECT_FALSE(start().isVisible());
  EXPECT_FALSE(start().JinglePlayer.IsPlaying());
  // The next step of the frame sees the end and stops the clock.
  ASSERT_TRUE(fixtures::WaitFor([&] { return !run_.frame->Clock().Running(); }));
}

TEST_F(StartSequenceTest, AClickCountsOnlyOnceTheProgramIsSetUp) {
  Create(60'000);
  start().StartAnimTimer.stop();
  start().show();
  start().FormClick();  // before the set-up: nothing
  EXPECT_TRUE(start().isVisible());
  ASSERT_TRUE(fixtures::WaitFor([&] { return SetUpBehind(); }));
  // A condition that never holds makes WaitFor last the whole 50 ms.
  fixtures::WaitFor([] { return false; }, 50);
  start().FormClick();
  EXPECT_FALSE(start().isVisible());
  EXPECT_TRUE(home().isVisible());
}

TEST_F(StartSequenceTest, AMissingTuneEndsTheProgram) {
  Create(fixtures::kTuneMs);
  // The file is removed only after Create, so the failure comes when show() starts the tune.
  ASSERT_TRUE(QFile::remove(run_.Disc() + "/000/J0.dat"));
  start().show();
  EXPECT_TRUE(run_.frame->Quitting());
  ASSERT_EQ(run_.dialogs.messages.size(), 1u);
  EXPECT_EQ(run_.dialogs.messages[0].text,
            "Cannot read data files - is Vantiqo Pelmory correctly installed?");
}

}  // namespace
