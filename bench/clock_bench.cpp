// The animation clock's beat: how far the time between two steps run on the user-interface
// thread strays from the period, at the periods the intro and the slideshow use, with the
// thread idle and with it busy painting between steps. Each benchmark iteration is one run
// of 300 ticks; the counters are the median and the 95th percentile of the error in
// milliseconds. The plain counterpart is a QTimer of the same period (Qt::PreciseTimer).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animation_clock.h"

namespace {

constexpr int kTicks = 300;

// Some painting, as the intro's frame steps do between ticks: about 2 ms on this machine.
void Paint() {
  static QImage canvas(800, 600, QImage::Format_RGB32);
  QPainter painter(&canvas);
  for (int i = 0; i < 40; ++i) painter.fillRect(i * 7, i * 5, 400, 300, QColor(i * 6, 40, 64));
}

struct Errors {
  double median = 0;
  double p95 = 0;
};

Errors Measure(const std::vector<qint64>& stamps, int periodMs) {
  std::vector<double> errors;
  for (size_t i = 1; i < stamps.size(); ++i)
    errors.push_back(std::abs(static_cast<double>(stamps[i] - stamps[i - 1]) / 1e6 - periodMs));
  std::sort(errors.begin(), errors.end());
  if (errors.empty()) return {};
  return {errors[errors.size() / 2], errors[errors.size() * 95 / 100]};
}

void Report(benchmark::State& state, const std::vector<Errors>& runs) {
  double median = 0, p95 = 0;
  for (const Errors& e : runs) {
    median += e.median;
    p95 += e.p95;
  }
  state.counters["median_error_ms"] = median / static_cast<double>(runs.size());
  state.counters["p95_error_ms"] = p95 / static_cast<double>(runs.size());
}

// range(0): period in ms; range(1): 1 when the thread paints between ticks.
void BM_AnimationClock(benchmark::State& state) {
  const int period = static_cast<int>(state.range(0));
  const bool busy = state.range(1) != 0;
  std::vector<Errors> runs;
  for (auto _ : state) {
    platform::AnimationClock clock;
    std::vector<qint64> stamps;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    clock.StartClock(period, [&] {
      stamps.push_back(elapsed.nsecsElapsed());
      if (busy) Paint();
      if (static_cast<int>(stamps.size()) == kTicks) {
        clock.StopClock();
        loop.quit();
      }
    });
    loop.exec();
    runs.push_back(Measure(stamps, period));
  }
  Report(state, runs);
}

void BM_AnimationClock_QTimer(benchmark::State& state) {
  const int period = static_cast<int>(state.range(0));
  const bool busy = state.range(1) != 0;
  std::vector<Errors> runs;
  for (auto _ : state) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(period);
    std::vector<qint64> stamps;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    QObject::connect(&timer, &QTimer::timeout, [&] {
      stamps.push_back(elapsed.nsecsElapsed());
      if (busy) Paint();
      if (static_cast<int>(stamps.size()) == kTicks) {
        timer.stop();
        loop.quit();
      }
    });
    timer.start();
    loop.exec();
    runs.push_back(Measure(stamps, period));
  }
  Report(state, runs);
}

void Periods(benchmark::internal::Benchmark* b) {
  for (const int busy : {0, 1}) {
    for (const int period : {13, 14, 18, 19}) b->Args({period, busy});
  }
}

BENCHMARK(BM_AnimationClock)->Apply(Periods)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationClock_QTimer)->Apply(Periods)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
