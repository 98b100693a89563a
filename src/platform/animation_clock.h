#pragma once

// The animation clock: a steady beat on a thread of its own that runs a step on the
// user-interface thread, for the intro's movement and the slideshow's moving texts.

#include <QEvent>
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace platform {

// One clock for the whole program. Its thread only posts a tick event (type 3024) to this
// object, which lives on the user-interface thread and runs the step there. At most one step
// is outstanding: ticks that come while one waits are counted, and only every tenth of them
// posts again, so a busy user-interface thread is never flooded.
class AnimationClock final : public QObject {
  Q_OBJECT

 public:
  static constexpr QEvent::Type kTickEvent = static_cast<QEvent::Type>(3024);
  // Ticks that may pass while a step is outstanding before the clock posts another.
  static constexpr int kTicksBeforeRepost = 10;

  explicit AnimationClock(QObject* parent = nullptr);
  ~AnimationClock() override;

  // Runs `step` every `periodMs` milliseconds on this object's thread; does nothing while the
  // clock runs.
  void StartClock(int periodMs, std::function<void()> step);
  // Stops the beat; a tick already posted no longer runs the step.
  void StopClock();
  bool Running() const { return running_; }

 protected:
  bool event(QEvent* event) override;

 private:
  class Tick;
  void Beat(const std::stop_token& stop, int periodMs, uint64_t run);

  std::jthread thread_;
  std::function<void()> step_;
  bool running_ = false;
  // Which start of the clock a tick belongs to, so that a stop forgets the ticks in flight.
  std::atomic<uint64_t> run_{0};
  std::atomic<bool> pending_{false};
  std::atomic<uint64_t> posted_{0};
};

}  // namespace platform
