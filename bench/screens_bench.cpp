// The screens on the sample edition at 1024 x 768. The explore screen: Next view onto a photo
// the cache has already decoded, up to the painted window, beside the plain work of stretching
// that photo to its control and painting it; and a step to a new place, from the key to the
// painted map and screen. The control screen: a tick of the mini-map's flashing, painted,
// beside painting the same dots plainly; a click on the mini-map up to the explore screen on
// show; and the Search, Timeline and Tour pages' queries up to their marks on the mini-map,
// beside the gazetteer making the same sets. A frame at 60 Hz lasts 16.7 ms.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/window_set.h"
#include "atlas-make/disc_builder.h"
#include "atlas-make/edition.h"
#include "control/control_layout.h"
#include "control/control_window.h"
#include "control/mini_map.h"
#include "control/search_tab.h"
#include "control/timeline_steps.h"
#include "control/timeline_tab.h"
#include "control/tour_tab.h"
#include "data/caption_search.h"
#include "data/gazetteer.h"
#include "data/tours.h"
#include "explore/explore_window.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "map/map_window.h"
#include "pictures/picture_cache.h"
#include "platform/message_dialogs.h"
#include "platform/settings_store.h"
#include "platform/system_facts.h"

namespace {

// A 1024 x 768 machine whose program file lies in the benchmark's disc folder.
class BenchMachine final : public platform::SystemFacts {
 public:
  explicit BenchMachine(QString folder) : folder_(std::move(folder)) {}
  uint64_t TotalMemoryBytes() override { return 1ull << 30; }
  Version KernelVersion() override { return {6, 1}; }
  QString ProgramFilePath() override { return folder_ + QStringLiteral("/cd/vantiqo-pelmory"); }
  Screen PrimaryScreen() override { return {1024, 768, 24}; }
  QString RuntimeFolder() override { return folder_; }
  QString UserDataFolder() override { return folder_ + QStringLiteral("/userdata/"); }
  void EndProcess(int code) override { std::exit(code); }

 private:
  QString folder_;
};

// The program running on the sample edition, its explore screen showing one place.
struct Run {
  QTemporaryDir dir;
  BenchMachine machine{dir.path()};
  platform::MessageDialogs dialogs;
  platform::SettingsStore store{dir.path() + QStringLiteral("/user"),
                                dir.path() + QStringLiteral("/machine")};
  data::Gazetteer gazetteer;
  std::unique_ptr<frame::AppFrame> frame;
  std::unique_ptr<frame::ExploreState> explore;
  std::unique_ptr<app::WindowSet> windows;
  bool ok = false;

  Run() {
    std::vector<std::string> problems;
    const builder::Edition edition =
        builder::ReadEdition(QStringLiteral(HV_SAMPLE_EDITION), problems);
    QString error = problems.empty() ? QString() : QString::fromStdString(problems.front());
    QStringList written;
    if (!problems.empty() || !builder::DiscBuilder().Build(
                                 edition, dir.path() + QStringLiteral("/cd"), error, written)) {
      std::fprintf(stderr, "the sample edition was not built: %s\n", qPrintable(error));
      return;
    }
    frame = std::make_unique<frame::AppFrame>(machine, dialogs, store, gazetteer);
    explore = std::make_unique<frame::ExploreState>();
    windows = std::make_unique<app::WindowSet>(*frame, *explore);
    windows->CreateWindows();
    if (frame->Quitting()) return;
    windows->InitOtherWindows();
    if (frame->Quitting()) return;
    windows->HVHomeWin->show();
    windows->HVHomeWin->IconImage->click();
    Screen().SetShowIntervalSeconds(60);  // no arrival timer during a measurement
    ok = Screen().isVisible();
  }
  THVExplore& Screen() { return *windows->HVExplore; }

  void Key(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&Screen(), &press);
    QCoreApplication::sendEvent(&Screen(), &release);
  }
  // Lets the picture worker finish what it was asked for.
  void WaitForWorker() {
    QElapsedTimer clock;
    clock.start();
    while (Screen().Pictures()->LoadingView() != -1 && clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
  }
};

Run& Program() {
  static Run run;
  return run;
}

// The running program, or null after marking the benchmark as failed.
Run* Started(benchmark::State& state) {
  Run& run = Program();
  if (run.ok) return &run;
  state.SkipWithError("the program did not start");
  return nullptr;
}

// Next view onto the photo decoded while the previous one was on screen, painted.
void BM_NextViewPrefetched(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  THVExplore& screen = run.Screen();
  for (auto _ : state) {
    state.PauseTiming();
    if (run.explore->CurrentTab() >= screen.TabCount()) run.Key(Qt::Key_Space);  // to the map
    run.WaitForWorker();
    state.ResumeTiming();
    run.Key(Qt::Key_Space);
    screen.repaint();
  }
}

// The same photo work done plainly: the decoded photo stretched to the control and painted.
void BM_NextViewPrefetched_Plain(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  const QImage* photo = run.Screen().Pictures()->GetPicture(run.gazetteer.FirstViewOf(0));
  if (photo == nullptr) {
    state.SkipWithError("no photo");
    return;
  }
  const QImage decoded = *photo;
  QImage window(1024, 768, QImage::Format_RGB32);
  for (auto _ : state) {
    const QPixmap shown = QPixmap::fromImage(
        decoded.scaled(983, 655, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPainter painter(&window);
    painter.drawPixmap(0, 0, shown);
  }
}

// A step to a new place with the arrow keys, east and back west, up to the painted map.
void BM_StepToNewPlace(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  THVExplore& screen = run.Screen();
  bool east = true;
  for (auto _ : state) {
    run.Key(east && screen.EastButton->isEnabled() ? Qt::Key_Right : Qt::Key_Left);
    east = !east;
    run.windows->MapWin->repaint();
    screen.repaint();
    state.PauseTiming();
    run.WaitForWorker();
    state.ResumeTiming();
  }
}

// The control screen in front, with a found set of every dated view flashing.
THVHomeWin& ControlScreen(Run& run) {
  THVHomeWin& home = *run.windows->HVHomeWin;
  if (!home.isVisible()) {
    run.Screen().hide();
    home.show();
    QCoreApplication::processEvents();
  }
  return home;
}

std::vector<QPoint> FoundSetDots(Run& run) {
  std::vector<QPoint> dots;
  for (int16_t p = run.gazetteer.FoundHead(); run.gazetteer.HasPlace(p);
       p = run.gazetteer.FoundNext(p)) {
    const data::PlaceRecord& place = run.gazetteer.Place(p);
    dots.push_back(control::MapToMiniMap({place.x, place.y}, 1024, 768));
  }
  return dots;
}

void BM_MiniMapFlashTick(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  THVHomeWin& home = ControlScreen(run);
  run.gazetteer.SelectByYears(-10000, 3000);
  home.StartFlashing(THVHomeWin::kFlashFoundSet);
  for (auto _ : state) {
    home.MMFlashTimerTimer();
    QCoreApplication::processEvents();  // paints what the tick changed
  }
  state.counters["places"] = static_cast<double>(FoundSetDots(run).size());
  home.StopFlashing();
}

// The same dots painted on a picture of the mini-map's size, and that picture painted.
void BM_MiniMapFlashTick_Plain(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  run.gazetteer.SelectByYears(-10000, 3000);
  const std::vector<QPoint> dots = FoundSetDots(run);
  QImage canvas(491, 768, QImage::Format_RGB32);
  canvas.fill(Qt::darkGreen);
  QImage window(1024, 768, QImage::Format_RGB32);
  bool yellow = true;
  for (auto _ : state) {
    QPainter dotPainter(&canvas);
    dotPainter.setPen(yellow ? Qt::yellow : Qt::green);
    dotPainter.setBrush(yellow ? Qt::yellow : Qt::green);
    for (const QPoint& dot : dots) dotPainter.drawEllipse(QRect(dot - QPoint(1, 1), QSize(2, 2)));
    dotPainter.end();
    QPainter windowPainter(&window);
    windowPainter.drawImage(455, 0, canvas);
    yellow = !yellow;
  }
}

// A click on the mini-map, up to the explore screen on show at the nearest place.
void BM_MiniMapClick(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  const QPoint points[] = {{200, 300}, {260, 520}};
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    THVHomeWin& home = ControlScreen(run);
    run.WaitForWorker();
    const QPoint at = points[n++ % 2];
    QMouseEvent press(QEvent::MouseButtonPress, at, home.MiniMap->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, home.MiniMap->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    state.ResumeTiming();
    QCoreApplication::sendEvent(home.MiniMap, &press);
    QCoreApplication::sendEvent(home.MiniMap, &release);
    run.Screen().repaint();
  }
}

// A query of each page that makes found sets, from the moment it runs to the found set made and
// its marks painted on the mini-map: a search for "castle" (0), the timeline jumping between
// 1714 to 1811 and the span a quarter period on, so that each jump changes the dates (1), the
// "Coast" tour with its coast order (2).
void BM_FoundSetQuery(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  THVHomeWin& home = ControlScreen(run);
  const auto tab = std::array{control::HomeTab::kSearch, control::HomeTab::kTimeline,
                              control::HomeTab::kTour}[static_cast<size_t>(state.range(0))];
  home.HomeTabs->setCurrentIndex(static_cast<int>(tab));
  home.SearchSheet->FText0->setText(QStringLiteral("castle"));
  QCoreApplication::processEvents();
  int jumps = 0;
  for (auto _ : state) {
    switch (tab) {
      case control::HomeTab::kSearch:
        home.SearchSheet->SearchButtonClick();
        break;
      case control::HomeTab::kTimeline:
        home.TimeSheet->TimeScrollBarScroll(control::TimelineScroll::kJump,
                                            1400 + 50 * (jumps++ & 1));
        break;
      default:
        home.TourSheet->ChooseTour(data::kCoastTour);
        break;
    }
    home.MMFlashTimerTimer();
    QCoreApplication::processEvents();  // paints the marks
  }
  state.counters["places"] = static_cast<double>(FoundSetDots(run).size());
  home.StopFlashing();
}

// The same found sets made by the gazetteer alone, without the pages and the marks.
void BM_FoundSetQuery_Plain(benchmark::State& state) {
  Run* started = Started(state);
  if (started == nullptr) return;
  Run& run = *started;
  data::Gazetteer& g = run.gazetteer;
  platform::MessageDialogs dialogs;
  const data::Tour& coast = data::kTours[data::kCoastTour];
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: {
        data::SearchRequest request;
        request.terms[0] = "castle";
        benchmark::DoNotOptimize(g.SearchCaptions(request));
        break;
      }
      case 1:
        benchmark::DoNotOptimize(g.SelectByYears(1714, 1811));
        break;
      default:
        benchmark::DoNotOptimize(g.SelectByTopics(coast.maskA, coast.maskB));
        g.ApplyCoastRoute(dialogs);
        break;
    }
  }
}

BENCHMARK(BM_NextViewPrefetched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextViewPrefetched_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepToNewPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniMapFlashTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniMapFlashTick_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniMapClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoundSetQuery)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FoundSetQuery_Plain)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
