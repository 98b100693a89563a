#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/animation_clock.h"
#include "support/fixtures.h"

namespace {

using platform::AnimationClock;

TEST(AnimationClockTest, StepsRunOnTheUserInterfaceThreadUntilStopped) {
  AnimationClock clock;
  std::vector<qint64> at;
  QElapsedTimer elapsed;
  elapsed.start();
  bool onThisThread = true;
  clock.StartClock(10, [&] {
    at.push_back(elapsed.elapsed());
    onThisThread = onThisThread && QThread::currentThread() == clock.thread();
    if (at.size() == 20) clock.StopClock();
  });
  // A second start while it runs changes nothing.
  clock.StartClock(1, [&] { at.push_back(-1); });
  ASSERT_TRUE(fixtures::WaitFor([&] { return !clock.Running(); }, 5000));
  fixtures::WaitFor([] { return false; }, 100);  // nothing comes after the stop
  ASSERT_EQ(at.size(), 20u);
  EXPECT_TRUE(onThisThread);
  // Twenty ticks of 10 ms: about 200 ms, however the machine is loaded, never much less.
  EXPECT_GE(at.back(), 180);
}

TEST(AnimationClockTest, ABusyUserInterfaceGetsOneStepAndEveryTenthTickMore) {
  AnimationClock clock;
  int steps = 0;
  clock.StartClock(5, [&] { ++steps; });
  // 300 ms without handling events: 60 ticks, of which the first posts a step and every
  // tenth after it posts another, so about 6 steps wait, not 60.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  QCoreApplication::sendPostedEvents(&clock, AnimationClock::kTickEvent);
  clock.StopClock();
  EXPECT_GE(steps, 3);
  EXPECT_LE(steps, 8);
}

TEST(AnimationClockTest, AStopForgetsTheTicksInFlightAndTheClockStartsAgain) {
  AnimationClock clock;
  int first = 0, second = 0;
  clock.StartClock(2, [&] { ++first; });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a tick is waiting
  clock.StopClock();
  clock.StartClock(2, [&] { ++second; });
  QCoreApplication::sendPostedEvents(&clock, AnimationClock::kTickEvent);
  EXPECT_EQ(first, 0);
  ASSERT_TRUE(fixtures::WaitFor([&] { return second > 0; }));
  clock.StopClock();
}

}  // namespace
