// The place-table searches beside a scan of every place doing the same job, on a table of
// the sample edition's size and on a large synthetic one. Each benchmark also counts the
// heap allocations made inside its timed loop: the searches must make none.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "data/edition_tables.h"
#include "data/gazetteer.h"

namespace {
// Bumped by every call to the replaced global operator new below; relaxed order is enough because
// only the difference between two reads is used.
std::atomic<long> allocations{0};
}  // namespace

// Every heap allocation in the program goes through here and is counted; a zero size is turned
// into 1 because malloc may return null for 0, which would otherwise throw bad_alloc for a request
// that should succeed.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both deletes must free with std::free, since the memory came from std::malloc above.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

struct Table {
  data::Gazetteer gazetteer;
  std::vector<std::pair<int, int>> points;  // random map points
  std::vector<int> places;                  // random places
};

const char* const kWords[] = {"castle", "harbour", "church", "mill", "bridge", "abbey",
                              "market", "tower",   "garden", "quay", "manor",  "chapel"};

// `places` places on a map of the given size, views spread over them, captions built from
// a small vocabulary.
Table& MakeTable(int places, int views, int width, int height) {
  // Never deleted: the static references in Sample and Large keep pointing at it until the program
  // ends.
  auto* table = new Table;  // lives for the whole run
  std::mt19937 random(11);
  data::EditionSource edition;
  edition.mapWidth = width;
  edition.mapHeight = height;
  for (int p = 0; p < places; ++p) {
    data::PlaceSource place;
    place.name = "Place" + std::to_string(p);
    place.x = static_cast<int>(random() % static_cast<unsigned>(width));
    place.y = static_cast<int>(random() % static_cast<unsigned>(height));
    // Views are shared out as evenly as possible, the first views % places places taking one
    // extra; for 224 views over 73 places, places 0 to 4 get 4 and the other 68 get 3, giving 20 +
    // 204 = 224.
    const int count = views / places + (p < views % places ? 1 : 0);
    for (int v = 0; v < count; ++v) {
      data::ViewSource view;
      view.title = std::string("The ") + kWords[random() % 12] + " at dusk";
      view.body = std::string("A ") + kWords[random() % 12] + " beside the " +
                  kWords[random() % 12] + ", seen from the old road on a summer evening.";
      view.year = static_cast<int16_t>(1900 + random() % 100);
      place.views.push_back(view);
    }
    edition.places.push_back(place);
  }
  // A table the gazetteer rejects would make every result meaningless, so the run stops at once.
  if (!table->gazetteer.UseTables(data::AssembleTables(edition))) std::abort();
  // 4096 query points and places, so the loops can cycle through them with i & 4095 instead of a
  // modulo.
  for (int i = 0; i < 4096; ++i) {
    table->points.emplace_back(static_cast<int>(random() % static_cast<unsigned>(width)),
                               static_cast<int>(random() % static_cast<unsigned>(height)));
    table->places.push_back(static_cast<int>(random() % static_cast<unsigned>(places)));
  }
  return *table;
}

Table& Sample() {
  // Built on first use with the fixed seed 11, so every run measures the same table.
  static Table& table = MakeTable(73, 224, 3072, 4864);
  return table;
}
Table& Large() {
  static Table& table = MakeTable(32000, 32000, 32000, 32000);
  return table;
}
// range(0) is 0 for the sample-sized table; any other value picks the large one.
Table& ByArg(const benchmark::State& state) {
  return state.range(0) == 0 ? Sample() : Large();
}

// Squared distance orders places the same as true distance without a square root; on the 32000 by
// 32000 map the largest value, 2 × 32000² = 2 048 000 000, still fits in an int.
int Distance2(const data::Gazetteer& g, int p, int x, int y) {
  const int dx = g.Place(p).x - x, dy = g.Place(p).y - y;
  return dx * dx + dy * dy;
}

// Counts allocations made while the benchmark's loop ran.
class AllocationCount {
 public:
  // Reads the counter at construction; the destructor turns the difference into a per-iteration
  // average, since kAvgIterations divides by the iteration count.
  explicit AllocationCount(benchmark::State& state) : state_(state), start_(allocations.load()) {}
  ~AllocationCount() {
    state_.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(allocations.load() - start_), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long start_;
};

void Label(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "sample" : "large");
}

// ---------------------------------------------------------------------------------------

void BM_NearestPlace(benchmark::State& state) {
  Table& t = ByArg(state);
  size_t i = 0;
  {
    // The inner scope ends the count before Label runs, so allocations made while setting the
    // label are not counted.
    AllocationCount count(state);
    for (auto _ : state) {
      const auto [x, y] = t.points[i++ & 4095];
      benchmark::DoNotOptimize(t.gazetteer.NearestPlace(x, y, -1));
    }
  }
  Label(state);
}

void BM_NearestPlace_Scan(benchmark::State& state) {
  Table& t = ByArg(state);
  const data::Gazetteer& g = t.gazetteer;
  size_t i = 0;
  for (auto _ : state) {
    const auto [x, y] = t.points[i++ & 4095];
    // The strict comparison keeps the lowest-numbered place when two are equally near.
    int best = -1, bestD = INT_MAX;
    for (int p = 0; p < g.PlaceCount(); ++p) {
      const int d = Distance2(g, p, x, y);
      if (d < bestD) best = p, bestD = d;
    }
    benchmark::DoNotOptimize(best);
  }
  Label(state);
}

void BM_CompassSteps(benchmark::State& state) {
  Table& t = ByArg(state);
  const data::Gazetteer& g = t.gazetteer;
  size_t i = 0;
  {
    AllocationCount count(state);
    for (auto _ : state) {
      const int p = t.places[i++ & 4095];
      benchmark::DoNotOptimize(g.StepNorth(p, false));
      benchmark::DoNotOptimize(g.StepSouth(p, false));
      benchmark::DoNotOptimize(g.StepWest(p, false));
      benchmark::DoNotOptimize(g.StepEast(p, false));
    }
  }
  Label(state);
}

// The same four steps by looking at every place: the nearest one inside each cone.
void BM_CompassSteps_Scan(benchmark::State& state) {
  Table& t = ByArg(state);
  const data::Gazetteer& g = t.gazetteer;
  size_t i = 0;
  for (auto _ : state) {
    const int p = t.places[i++ & 4095];
    const int x0 = g.Place(p).x, y0 = g.Place(p).y;
    int best[4] = {-1, -1, -1, -1};
    int bestD[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    for (int q = 0; q < g.PlaceCount(); ++q) {
      if (q == p) continue;
      const int dx = g.Place(q).x - x0, dy = g.Place(q).y - y0;
      const int d = dx * dx + dy * dy;
      // A place exactly on a diagonal counts for both neighbouring directions, and one at the same
      // point as p counts for none.
      const bool vertical = dy * dy >= dx * dx, horizontal = dx * dx >= dy * dy;
      // Index order matches the four Step calls in BM_CompassSteps: smaller y, larger y, smaller
      // x, larger x.
      const int directions[4] = {vertical && dy < 0, vertical && dy > 0, horizontal && dx < 0,
                                 horizontal && dx > 0};
      for (int k = 0; k < 4; ++k) {
        if (directions[k] && d < bestD[k]) best[k] = q, bestD[k] = d;
      }
    }
    benchmark::DoNotOptimize(best);
  }
  Label(state);
}

void BM_SearchCaptions(benchmark::State& state) {
  Table& t = ByArg(state);
  data::SearchRequest request;
  {
    AllocationCount count(state);
    for (auto _ : state) {
      request.terms[0] = "castle";  // fits the string's own buffer: no allocation
      request.terms[2] = "road";
      benchmark::DoNotOptimize(t.gazetteer.SearchCaptions(request));
    }
  }
  Label(state);
}

// The same search with the standard library: upper-cased copies of each title and body,
// searched with std::string::find.
void BM_SearchCaptions_Scan(benchmark::State& state) {
  Table& t = ByArg(state);
  const data::Gazetteer& g = t.gazetteer;
  // Takes the string by value, so each call makes an upper-cased copy, allocations included, which
  // the searches are measured against.
  const auto upper = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
  };
  for (auto _ : state) {
    int found = 0;
    for (int v = 0; v < g.ViewCount(); ++v) {
      const data::ViewRecord& view = g.View(v);
      const std::string title = upper(view.Text);
      // The body is reached through BodyOffset from the start of the view's text.
      const std::string body = upper(view.Text + view.BodyOffset);
      // A view counts when each word appears in its title or its body, the two words
      // independently.
      found +=
          (title.find("CASTLE") != std::string::npos || body.find("CASTLE") != std::string::npos) &&
          (title.find("ROAD") != std::string::npos || body.find("ROAD") != std::string::npos);
    }
    benchmark::DoNotOptimize(found);
  }
  Label(state);
}

// Each benchmark runs once with argument 0 (sample table) and once with 1 (large table).
BENCHMARK(BM_NearestPlace)->Arg(0)->Arg(1);
BENCHMARK(BM_NearestPlace_Scan)->Arg(0)->Arg(1);
BENCHMARK(BM_CompassSteps)->Arg(0)->Arg(1);
BENCHMARK(BM_CompassSteps_Scan)->Arg(0)->Arg(1);
BENCHMARK(BM_SearchCaptions)->Arg(0)->Arg(1);
BENCHMARK(BM_SearchCaptions_Scan)->Arg(0)->Arg(1);

}  // namespace

// Supplies this binary's main, which needs no Qt application object.
BENCHMARK_MAIN();
