#include "platform/animation_clock.h"

#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace platform {

class AnimationClock::Tick final : public QEvent {
 public:
  explicit Tick(uint64_t run) : QEvent(kTickEvent), run_(run) {}
  uint64_t Run() const { return run_; }

 private:
  uint64_t run_;
};

AnimationClock::AnimationClock(QObject* parent) : QObject(parent) {}

AnimationClock::~AnimationClock() {
  StopClock();
}

void AnimationClock::StartClock(int periodMs, std::function<void()> step) {
  if (running_ || periodMs <= 0) return;
  step_ = std::move(step);
  running_ = true;
  pending_ = false;
  const uint64_t run = ++run_;
  thread_ = std::jthread(
      [this, periodMs, run](const std::stop_token& stop) { Beat(stop, periodMs, run); });
}

void AnimationClock::StopClock() {
  if (!running_) return;
  running_ = false;
  ++run_;
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
  pending_ = false;
  step_ = nullptr;
}

void AnimationClock::Beat(const std::stop_token& stop, int periodMs, uint64_t run) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::milliseconds(periodMs);
  std::mutex mutex;
  std::condition_variable_any wake;
  auto next = Clock::now() + period;
  int skipped = 0;
  std::unique_lock lock(mutex);
  // Each tick is due a whole period after the one before it was due, so the beat keeps time
  // however late a tick is handled.
  for (;;) {
    wake.wait_until(lock, stop, next, [] { return false; });
    if (stop.stop_requested()) return;
    next += period;
    if (pending_.load() && ++skipped < kTicksBeforeRepost) continue;
    skipped = 0;
    pending_ = true;
    auto* tick = new Tick(run);
    // The event queue hands the tick over under its own lock; this count makes the hand-over
    // visible to thread checkers, which do not see inside the library.
    posted_.fetch_add(1, std::memory_order_release);
    QCoreApplication::postEvent(this, tick);
  }
}

bool AnimationClock::event(QEvent* event) {
  posted_.load(std::memory_order_acquire);
  if (event->type() != kTickEvent) return QObject::event(event);
  const auto* tick = static_cast<const Tick*>(event);
  if (!running_ || tick->Run() != run_.load()) return true;
  pending_ = false;
  // The step may stop the clock, which lets go of it: run a copy.
  const std::function<void()> step = step_;
  if (step) step();
  return true;
}

}  // namespace platform
