#include <gtest/gtest.h>

#include <QStringList>
#include <climits>
#include <functional>
#include <random>

#include "data/caption_lookup.h"
#include "data/gazetteer.h"
#include "support/fake_dialogs.h"
#include "support/fixtures.h"

using data::Gazetteer;
using fixtures::PlaceAt;

namespace {

Gazetteer Make(const data::EditionSource& edition) {
  Gazetteer gazetteer;
  EXPECT_TRUE(gazetteer.UseTables(data::AssembleTables(edition)));
  return gazetteer;
}

// Index of the place with that name, or -1 for "none".
int Index(const Gazetteer& g, const std::string& name) {
  if (name.empty()) return -1;
  for (int p = 0; p < g.PlaceCount(); ++p) {
    if (g.PlaceName(p) == QString::fromStdString(name)) return p;
  }
  ADD_FAILURE() << "no place " << name;
  return -2;
}

std::string Name(const Gazetteer& g, int p) {
  return p < 0 ? "" : g.PlaceName(p).toStdString();
}

int Distance2(const Gazetteer& g, int p, int x, int y) {
  const int dx = g.Place(p).x - x, dy = g.Place(p).y - y;
  return dx * dx + dy * dy;
}

// ---------------------------------------------------------------------------------------

TEST(PlaceNames, ListAndLookup) {
  const Gazetteer g = Make(fixtures::Edition({{"Zeal", 400, 400},
                                              {"Belford", 100, 100},
                                              {"Corton", 300, 200},
                                              {"Bellmere", 200, 150},
                                              {"Alder", 50, 300},
                                              {"Ashby", 60, 310}}));
  QStringList names = {"stale"};
  g.FillPlaceNames(names);
  EXPECT_EQ(names, QStringList({"Alder", "Ashby", "Belford", "Bellmere", "Corton", "Zeal"}));

  const std::pair<QString, std::string> cases[] = {
      {"a", "Alder"},
      {"b", "Belford"},
      {"bell", "Bellmere"},
      {"BELFORD", "Belford"},
      {"cOrToN", "Corton"},
      {"Belford: V", "Belford"},
      {"Belford: X", ""},
      {"Belfords", ""},
      {"2", ""},
      {"", ""},
      {"Q", ""},
      {"Zz", ""},
      {"Zeal", "Zeal"},
      {QString(QChar(0xE9)), ""},
      {"Alder" + QString(300, 'x'), ""},  // compared only up to the end of the record
  };
  for (const auto& [typed, expected] : cases)
    EXPECT_EQ(Name(g, g.FindPlaceByName(typed)), expected) << typed.toStdString();
}

// A word double-clicked in a caption finds the place whose town it names, and the capital
// under a landscape photo finds its government quarter.
TEST(PlaceNames, ACaptionWordFindsThePlaceItNames) {
  const Gazetteer g = Make(fixtures::Edition({{"Fennick, Pelmory", 100, 100},
                                              {"Fenwick", 200, 100},
                                              {"Saltcote, Pelmory", 100, 200},
                                              {"London City", 300, 300},
                                              {"London Government Row", 320, 300}}));
  struct Case {
    QString word;
    bool landscape;
    std::string expected;
  };
  const Case cases[] = {
      {"Fennick", false, "Fennick, Pelmory"},
      {"FENNICK", true, "Fennick, Pelmory"},
      {"Saltcote", true, "Saltcote, Pelmory"},
      {"Fen", false, ""},      // the whole town name, not its start
      {"Fenwick", false, ""},  // a name without a county is not found by its word
      {"Pelmory", false, ""},  // nor is the county
      {"London", true, "London Government Row"},
      {"london", true, "London Government Row"},
      {"London", false, ""},
      {"City", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Name(g, g.FindPlaceByName(data::CaptionLookupText(c.word, c.landscape))), c.expected)
        << c.word.toStdString()
        << (c.landscape ? " under a landscape photo" : " beside a portrait");
  }
}

TEST(PlaceNames, CaptionPartsAndPhotoName) {
  data::EditionSource edition = fixtures::Edition({{"Marlow", 10, 10}});
  edition.places[0].views[0] = {
      "Castle walls", "The keep stands above the river.", 1901, 0, 0, true, "1234"};
  const Gazetteer g = Make(edition);
  EXPECT_EQ(g.PlaceName(0), "Marlow");
  EXPECT_EQ(g.ViewTitle(0), "Marlow: Castle walls");
  EXPECT_EQ(g.TitleLine(0), "Castle walls");
  EXPECT_EQ(g.Body(0), "The keep stands above the river.");
  EXPECT_TRUE(g.IsPortrait(0));
  EXPECT_EQ(g.PhotoFileName(0), "1\\12\\P034.JPG");
  EXPECT_EQ(g.FirstViewOf(0), 0);
  EXPECT_EQ(g.EndViewOf(0), 1);
}

// ---------------------------------------------------------------------------------------

TEST(NearestPlace, WalkOrderRadiusAndTies) {
  // Table order north to south: Alder, Belford, Corton, Dunmere, Eastmoor; a map as wide as
  // the file allows.
  const Gazetteer g = Make(fixtures::Edition({{"Belford", 100, 10},
                                              {"Dunmere", 600, 600},
                                              {"Eastmoor", 31000, 4000},
                                              {"Alder", 0, 0},
                                              {"Corton", 0, 20}},
                                             32000));
  struct Case {
    int x, y, radius;
    std::string expected;
  };
  const Case cases[] = {
      {0, 10, -1, "Alder"},  // Alder and Corton at equal distance: the backward walk comes first
      {50, 5, -1, "Alder"},  // the row's own place beats an equal one met later
      {0, 0, 0, "Alder"},    // radius 0 finds only a place exactly on the point
      {1, 0, 0, ""},
      {0, 3, 3, "Alder"},  // radius squared >= best distance
      {0, 3, 2, ""},
      {600, 590, -1, "Dunmere"},
      {100, 999, -1, "Dunmere"},
      {50, 5000, -1, "Dunmere"},
      {50, 40000, -1, "Dunmere"},  // a point below the map starts at its last row
      // Far off the map the squares pass 2^31: Dunmere is 59400 pixels west of this point.
      {60000, 4000, -1, "Eastmoor"},
      {60000, 4000, 29000, "Eastmoor"},
      {60000, 4000, 28999, ""},
      {-40000, 0, -1, "Alder"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Name(g, g.NearestPlace(c.x, c.y, c.radius)), c.expected) << c.x << "," << c.y;
}

TEST(NearestPlace, AlwaysAtTheMinimumDistance) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 999);
  std::vector<PlaceAt> places;
  for (int p = 0; p < 300; ++p)
    places.push_back({fixtures::PlaceName(p), coordinate(random), coordinate(random)});
  const Gazetteer g = Make(fixtures::Edition(places));
  for (int i = 0; i < 2000; ++i) {
    const int x = coordinate(random), y = coordinate(random);
    int best = INT32_MAX;
    for (int p = 0; p < g.PlaceCount(); ++p) best = std::min(best, Distance2(g, p, x, y));
    const int found = g.NearestPlace(x, y, -1);
    ASSERT_GE(found, 0);
    ASSERT_EQ(Distance2(g, found, x, y), best) << x << "," << y;
  }
}

// ---------------------------------------------------------------------------------------

class StepTest : public testing::Test {
 protected:
  // Table order: Top, Northa, Pelmory, Easta, Southa. East-west order: Northa, Top,
  // Pelmory, Southa, Easta.
  Gazetteer g_ = Make(fixtures::Edition({{"Top", 500, 0},
                                         {"Northa", 400, 400},
                                         {"Pelmory", 500, 500},
                                         {"Easta", 800, 520},
                                         {"Southa", 500, 700}}));
  int P(const char* name) { return Index(g_, name); }
};

TEST_F(StepTest, FourDirectionsWithTheDiagonalInBothCones) {
  const int p = P("Pelmory");
  EXPECT_EQ(Name(g_, g_.StepNorth(p, false)), "Northa");
  EXPECT_EQ(Name(g_, g_.StepWest(p, false)), "Northa");
  EXPECT_EQ(Name(g_, g_.StepEast(p, false)), "Easta");
  EXPECT_EQ(Name(g_, g_.StepSouth(p, false)), "Southa");
  EXPECT_EQ(g_.StepNorth(P("Top"), false), -1);
  EXPECT_EQ(g_.StepSouth(P("Southa"), false), -1);
  EXPECT_EQ(g_.StepEast(P("Easta"), false), -1);
  EXPECT_EQ(g_.StepWest(P("Northa"), false), -1);
}

TEST_F(StepTest, WithinTheSetOnlyFoundPlacesCount) {
  // Found: Top, Pelmory, Southa (the years of their views).
  data::EditionSource edition = fixtures::Edition({{"Top", 500, 0},
                                                   {"Northa", 400, 400},
                                                   {"Pelmory", 500, 500},
                                                   {"Easta", 800, 520},
                                                   {"Southa", 500, 700},
                                                   {"Westa", 100, 450}});
  for (data::PlaceSource& place : edition.places) {
    if (place.name == "Top" || place.name == "Pelmory" || place.name == "Southa" ||
        place.name == "Westa")
      place.views[0].year = 2000;
  }
  g_ = Make(edition);
  ASSERT_EQ(g_.SelectByYears(1999, 2001), 4);
  const int p = P("Pelmory");
  EXPECT_EQ(Name(g_, g_.StepNorth(p, true)), "Top");  // Northa is not in the set
  EXPECT_EQ(g_.StepNorth(P("Top"), true), -1);        // the northernmost found place
  EXPECT_EQ(Name(g_, g_.StepSouth(p, true)), "Southa");
  EXPECT_EQ(Name(g_, g_.StepWest(p, true)), "Westa");
  EXPECT_EQ(g_.StepEast(p, true), -1);  // Easta is not in the set
  EXPECT_EQ(Name(g_, g_.StepEast(p, false)), "Easta");
}

TEST(Steps, EqualDistancesKeepTheFirstMetAlongTheSortedOrder) {
  // Left and Right share a row; walking north from Home meets the later table entry first.
  const Gazetteer g =
      Make(fixtures::Edition({{"Left", 450, 400}, {"Right", 550, 400}, {"Home", 500, 500}}));
  EXPECT_EQ(Name(g, g.StepNorth(Index(g, "Home"), false)), "Right");
  const Gazetteer h =
      Make(fixtures::Edition({{"Right", 550, 400}, {"Left", 450, 400}, {"Home", 500, 500}}));
  EXPECT_EQ(Name(h, h.StepNorth(Index(h, "Home"), false)), "Left");
}

// ---------------------------------------------------------------------------------------

TEST(FoundSet, SelectionsBuildBothChains) {
  data::EditionSource edition = fixtures::Edition(
      {{"Alder", 300, 100}, {"Belford", 100, 200}, {"Corton", 200, 150}, {"Dunmere", 50, 400}});
  edition.places[0].views[0].year = 2000;
  edition.places[0].views.push_back({"Second", "Body.", 1960, 0, 0x1, false, "0000"});
  edition.places[2].views[0].year = 2001;
  edition.places[3].views[0].topicMaskA = 0x100;
  Gazetteer g = Make(edition);

  EXPECT_FALSE(g.FoundSetExists());
  EXPECT_EQ(g.SelectByYears(1999, 2001), 2);
  EXPECT_EQ(g.FoundSetGeneration(), 1);
  EXPECT_EQ(Name(g, g.FoundHead()), "Alder");
  EXPECT_EQ(Name(g, g.FoundNext(g.FoundHead())), "Corton");
  EXPECT_EQ(Name(g, g.FoundTail()), "Corton");
  EXPECT_TRUE(g.FoundMark(0));
  EXPECT_FALSE(g.FoundMark(1));  // Alder's second view
  EXPECT_TRUE(g.IsFoundPlace(Index(g, "Corton")));
  EXPECT_FALSE(g.IsFoundPlace(Index(g, "Belford")));
  // The west-to-east chain: Corton (x 200) then Alder (x 300).
  EXPECT_EQ(Name(g, g.StepEast(Index(g, "Corton"), true)), "Alder");

  // Rejected requests change nothing.
  EXPECT_EQ(g.SelectByYears(1900, 1900), -1);
  EXPECT_EQ(g.SelectByTopics(0, 0), -1);
  EXPECT_EQ(g.FoundSetGeneration(), 1);
  EXPECT_EQ(Name(g, g.FoundHead()), "Alder");

  EXPECT_EQ(g.SelectByTopics(0x100, 0x1), 2);  // Dunmere by mask A, Alder's second view by B
  EXPECT_EQ(Name(g, g.FoundHead()), "Alder");
  EXPECT_EQ(Name(g, g.FoundTail()), "Dunmere");
  EXPECT_FALSE(g.FoundMark(0));
  EXPECT_TRUE(g.FoundMark(1));

  // A selection that matches nothing empties the set.
  EXPECT_EQ(g.SelectByYears(1700, 1800), 0);
  EXPECT_FALSE(g.FoundSetExists());
  EXPECT_EQ(g.FoundSetGeneration(), 3);
  EXPECT_EQ(g.NearestFoundPlace(100, 100, -1), -1);
}

TEST(FoundSet, NearestFoundPlaceHonoursTheRadius) {
  data::EditionSource edition = fixtures::Edition({{"Alder", 100, 100}, {"Belford", 110, 100}});
  edition.places[0].views[0].year = 2000;
  Gazetteer g = Make(edition);
  ASSERT_EQ(g.SelectByYears(1999, 2001), 1);
  EXPECT_EQ(Name(g, g.NearestFoundPlace(110, 100, -1)), "Alder");
  EXPECT_EQ(Name(g, g.NearestFoundPlace(110, 100, 10)), "Alder");
  EXPECT_EQ(g.NearestFoundPlace(110, 100, 9), -1);
  EXPECT_EQ(g.NearestFoundPlace(9000, 9000, -1), -1);  // nothing within 8000 pixels
}

// ---------------------------------------------------------------------------------------

// 73 places, table index i at y = 10 i + 5; the coast places have a coast view, places
// divisible by 5 are beautiful-scene places with a beautiful view as their second view.
data::EditionSource CoastEdition() {
  std::vector<PlaceAt> at;
  for (int i = 0; i < 73; ++i)
    at.push_back({fixtures::PlaceName(i), 20 + (i * 37) % 900, 10 * i + 5});
  data::EditionSource edition = fixtures::Edition(at);
  for (const int16_t q : data::kCoastRoute)
    edition.places[static_cast<size_t>(q)].views[0].topicMaskA |= data::kTopicRoundCoast;
  for (int i = 0; i < 73; i += 5) {
    edition.places[static_cast<size_t>(i)].showFlags = data::kShowBeautiful;
    edition.places[static_cast<size_t>(i)].views.push_back(
        {"Scene", "Body.", 1990, 0, data::kTopicBeautiful, false, "0000"});
  }
  return edition;
}

TEST(CoastRoute, ClockwiseAndAnticlockwiseRoundTheRing) {
  Gazetteer g = Make(CoastEdition());
  fixtures::FakeDialogs dialogs;
  ASSERT_EQ(g.SelectByTopics(data::kTopicRoundCoast, 0), 22);
  EXPECT_EQ(g.StepClockwise(0), -1);  // not applied yet
  g.ApplyCoastRoute(dialogs);
  EXPECT_TRUE(dialogs.messages.empty());

  // The edition's coast places, clockwise.
  const std::vector<int> route = {0,  3,  7,  16, 19, 23, 33, 35, 41, 50, 54,
                                  61, 63, 66, 68, 72, 28, 13, 10, 9,  4,  8};
  for (size_t i = 0; i < route.size(); ++i) {
    SCOPED_TRACE(route[i]);
    EXPECT_EQ(g.StepClockwise(route[i]), route[(i + 1) % route.size()]);
    EXPECT_EQ(g.StepAnticlockwise(route[i]), route[(i + route.size() - 1) % route.size()]);
  }
  // From a place off the route both steps go to the nearest coast place: each of these is
  // 37 pixels east and 10 south of its nearest, the next nearest being four times as far.
  const std::pair<int, int> offRoute[] = {{1, 0}, {2, 3}, {5, 4}, {40, 41}, {71, 72}};
  for (const auto& [from, nearest] : offRoute) {
    SCOPED_TRACE(from);
    EXPECT_EQ(g.StepClockwise(from), nearest);
    EXPECT_EQ(g.StepAnticlockwise(from), nearest);
  }
  // Within the set the east and west steps walk the ring (clockwise for East) and take the
  // nearest place inside the cone, whichever side it lies on, until a place lies further
  // along the axis than the best.
  struct Step {
    int from, east, west;
  };
  const Step steps[] = {
      {0, 3, 4},     // West: 8, then the nearer 4; 9 lies too far along the axis
      {23, 41, 19},  // East: 33, then the nearer 35 and 41, all to the west
      {72, 28, 68},  // East: 28, far to the west; 13, 10, 9 lie outside the cone, 4 is further
      {4, 3, 9},     // East: 8, then 0 at the same distance, then the nearer 3
      {9, 8, 10},   {28, 9, 33},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.from);
    EXPECT_EQ(g.StepEast(step.from, true), step.east);
    EXPECT_EQ(g.StepWest(step.from, true), step.west);
  }
  // A new found set takes the route off again.
  g.SelectByTopics(data::kTopicRoundCoast, 0);
  EXPECT_EQ(g.StepClockwise(0), -1);
}

TEST(CoastRoute, ReportsAMismatchBeyondTwentyPlaces) {
  data::EditionSource edition = CoastEdition();
  edition.places[0].views[0].topicMaskA |= 0x200;  // only place 0 of the route is selected
  Gazetteer g = Make(edition);
  fixtures::FakeDialogs dialogs;
  ASSERT_EQ(g.SelectByTopics(0x200, 0), 1);
  g.ApplyCoastRoute(dialogs);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Vantiqo Roduzir Internal Error");
  EXPECT_EQ(dialogs.messages[0].text, "List mis-match: place 8 not in found set");
}

// ---------------------------------------------------------------------------------------

TEST(ShowList, FourKindsAndTheirViews) {
  Gazetteer g = Make(CoastEdition());
  EXPECT_FALSE(g.ShowListNotEmpty());
  EXPECT_EQ(g.NextShowView(0, -1), -1);  // no kind yet

  g.BuildShowList(data::kShowBeautifulScenes);
  EXPECT_EQ(g.ShowCount(), 15);
  EXPECT_EQ(g.ShowHead(), 0);
  EXPECT_EQ(g.ShowNext(0), 5);
  EXPECT_EQ(g.NextShowView(5, -1), g.FirstViewOf(5) + 1);  // the beautiful view is the second
  EXPECT_EQ(g.NextShowView(5, g.FirstViewOf(5) + 1), -1);
  EXPECT_EQ(g.ShowGeneration(), -1);

  g.BuildShowList(data::kShowRoundCoast);
  EXPECT_EQ(g.ShowCount(), 22);
  EXPECT_EQ(g.ShowHead(), 0);
  EXPECT_EQ(g.ShowNext(72), 28);
  EXPECT_EQ(g.ShowNext(8), 0);  // a ring
  EXPECT_EQ(g.NextShowView(3, -1), g.FirstViewOf(3));

  g.BuildShowList(data::kShowEverywhere);
  EXPECT_EQ(g.ShowCount(), 73);
  EXPECT_EQ(g.NextShowView(5, -1), g.FirstViewOf(5));
  EXPECT_EQ(g.NextShowView(5, g.FirstViewOf(5)), -1);  // only the first view

  ASSERT_EQ(g.SelectByYears(1989, 1991), 15);
  g.BuildShowList(data::kShowFoundSet);
  EXPECT_EQ(g.ShowCount(), 15);
  EXPECT_EQ(g.ShowGeneration(), g.FoundSetGeneration());
  EXPECT_EQ(g.NextShowView(10, -1), g.FirstViewOf(10) + 1);

  // A found-set list of an empty set is empty, with nothing left over from before.
  g.SelectByYears(1700, 1800);
  g.BuildShowList(data::kShowFoundSet);
  EXPECT_FALSE(g.ShowListNotEmpty());
  EXPECT_EQ(g.NearestShowPlace(100, 100), -1);
}

TEST(ShowList, RemovingVisitsEveryPlaceNearestFirst) {
  Gazetteer g = Make(CoastEdition());
  g.BuildShowList(data::kShowEverywhere);
  g.SetShowStart(40);
  std::vector<bool> shown(73, false);
  int p = 40;
  for (int step = 0; step < 72; ++step) {
    shown[static_cast<size_t>(p)] = true;
    const int next = g.RemoveFromShowList(p);
    ASSERT_GE(next, 0);
    ASSERT_FALSE(shown[static_cast<size_t>(next)]);
    int best = INT32_MAX;
    for (int q = 0; q < 73; ++q) {
      if (!shown[static_cast<size_t>(q)])
        best = std::min(best, Distance2(g, q, g.Place(p).x, g.Place(p).y));
    }
    ASSERT_EQ(Distance2(g, next, g.Place(p).x, g.Place(p).y), best);
    p = next;
  }
  EXPECT_EQ(g.ShowCount(), 1);
  // The last place: the list is built again and the show goes back to its start.
  EXPECT_EQ(g.RemoveFromShowList(p), 40);
  EXPECT_EQ(g.ShowCount(), 73);
}

TEST(ShowList, RoundCoastRemovalFollowsTheRoute) {
  Gazetteer g = Make(CoastEdition());
  g.BuildShowList(data::kShowRoundCoast);
  EXPECT_EQ(g.RemoveFromShowList(0), 3);
  EXPECT_EQ(g.ShowHead(), 3);
  EXPECT_EQ(g.ShowNext(8), 3);
  EXPECT_EQ(g.RemoveFromShowList(72), 28);
}

// ---------------------------------------------------------------------------------------

// Every query that takes a place or view index answers "none" for an index outside its table,
// and after the tables were released, since timers can still fire while the program quits.
TEST(IndexChecks, EveryQueryAnswersNoneOutsideItsTable) {
  data::EditionSource edition = CoastEdition();
  edition.places[3].views[0].portrait = true;
  Gazetteer ready = Make(edition);
  fixtures::FakeDialogs dialogs;
  ASSERT_EQ(ready.SelectByTopics(data::kTopicRoundCoast, 0), 22);
  ready.ApplyCoastRoute(dialogs);
  ready.BuildShowList(data::kShowEverywhere);
  ready.SetShowStart(40);
  Gazetteer released = ready;
  released.Release();
  EXPECT_TRUE(dialogs.messages.empty());

  // Each query gives an int: a place or view index, a text's length or a flag. `valid` is an
  // index for which it gives something other than `none` while the tables are there.
  enum Table { kPlaces, kViews };
  struct Query {
    const char* name;
    Table table;
    int valid;
    int none;
    std::function<int(Gazetteer&, int)> run;
  };
  const int coastView = ready.FirstViewOf(3);  // found and portrait
  const Query queries[] = {
      {"FirstViewOf", kPlaces, 3, -1, [](Gazetteer& g, int p) { return g.FirstViewOf(p); }},
      {"EndViewOf", kPlaces, 3, -1, [](Gazetteer& g, int p) { return g.EndViewOf(p); }},
      {"PlaceName", kPlaces, 3, 0, [](Gazetteer& g, int p) { return int(g.PlaceName(p).size()); }},
      {"StepNorth", kPlaces, 40, -1, [](Gazetteer& g, int p) { return g.StepNorth(p, false); }},
      {"StepSouth", kPlaces, 40, -1, [](Gazetteer& g, int p) { return g.StepSouth(p, false); }},
      {"StepWest", kPlaces, 40, -1, [](Gazetteer& g, int p) { return g.StepWest(p, false); }},
      {"StepEast", kPlaces, 40, -1, [](Gazetteer& g, int p) { return g.StepEast(p, false); }},
      {"StepNorth within the set", kPlaces, 41, -1,
       [](Gazetteer& g, int p) { return g.StepNorth(p, true); }},
      {"StepSouth within the set", kPlaces, 41, -1,
       [](Gazetteer& g, int p) { return g.StepSouth(p, true); }},
      {"StepWest within the set", kPlaces, 41, -1,
       [](Gazetteer& g, int p) { return g.StepWest(p, true); }},
      {"StepEast within the set", kPlaces, 41, -1,
       [](Gazetteer& g, int p) { return g.StepEast(p, true); }},
      {"StepClockwise", kPlaces, 0, -1, [](Gazetteer& g, int p) { return g.StepClockwise(p); }},
      {"StepAnticlockwise", kPlaces, 0, -1,
       [](Gazetteer& g, int p) { return g.StepAnticlockwise(p); }},
      {"IsFoundPlace", kPlaces, 0, 0, [](Gazetteer& g, int p) { return int(g.IsFoundPlace(p)); }},
      {"FoundNext", kPlaces, 0, -1, [](Gazetteer& g, int p) { return g.FoundNext(p); }},
      {"ShowNext", kPlaces, 0, -1, [](Gazetteer& g, int p) { return g.ShowNext(p); }},
      {"NextShowView", kPlaces, 3, -1, [](Gazetteer& g, int p) { return g.NextShowView(p, -1); }},
      {"RemoveFromShowList", kPlaces, 3, -1,
       [](Gazetteer& g, int p) { return g.RemoveFromShowList(p); }},
      {"SetShowStart", kPlaces, 3, -1,
       [](Gazetteer& g, int p) {
         g.SetShowStart(p);
         return g.ShowStart() == p ? p : -1;
       }},
      {"ViewTitle", kViews, coastView, 0,
       [](Gazetteer& g, int v) { return int(g.ViewTitle(v).size()); }},
      {"TitleLine", kViews, coastView, 0,
       [](Gazetteer& g, int v) { return int(g.TitleLine(v).size()); }},
      {"Body", kViews, coastView, 0, [](Gazetteer& g, int v) { return int(g.Body(v).size()); }},
      {"PhotoFileName", kViews, coastView, 0,
       [](Gazetteer& g, int v) { return int(g.PhotoFileName(v).size()); }},
      {"IsPortrait", kViews, coastView, 0,
       [](Gazetteer& g, int v) { return int(g.IsPortrait(v)); }},
      {"FoundMark", kViews, coastView, 0, [](Gazetteer& g, int v) { return int(g.FoundMark(v)); }},
  };
  // The selection state, which a refused query leaves as it was.
  const auto state = [](const Gazetteer& g) {
    return std::vector<int>{g.FoundHead(),    g.FoundTail(),        g.FoundSetGeneration(),
                            g.ShowCount(),    g.ShowHead(),         g.ShowStart(),
                            g.ShowListKind(), g.CoastRouteApplied()};
  };

  for (const Query& q : queries) {
    SCOPED_TRACE(q.name);
    const int count = q.table == kPlaces ? ready.PlaceCount() : ready.ViewCount();
    {
      Gazetteer g = ready;
      EXPECT_NE(q.run(g, q.valid), q.none) << "a valid index";
    }
    // 65536 + a valid index would land on that one if the index were cut to 16 bits.
    for (const int index : {-1, count, 65536 + q.valid, INT_MAX, INT_MIN}) {
      Gazetteer g = ready;
      EXPECT_EQ(q.run(g, index), q.none) << index;
      EXPECT_EQ(state(g), state(ready)) << index;
    }
    for (const int index : {q.valid, -1}) {
      Gazetteer g = released;
      EXPECT_EQ(q.run(g, index), q.none) << "released, " << index;
      EXPECT_EQ(state(g), state(released)) << "released, " << index;
    }
  }

  // A previous view outside the place's own ends its show views.
  EXPECT_EQ(ready.NextShowView(3, INT_MAX), -1);
  EXPECT_EQ(ready.NextShowView(3, INT_MIN), -1);

  // The searches by position, the names and the selections find nothing once released.
  const int x = ready.Place(40).x, y = ready.Place(40).y;
  EXPECT_EQ(released.NearestPlace(x, y, -1), -1);
  EXPECT_EQ(released.NearestFoundPlace(x, y, -1), -1);
  EXPECT_EQ(released.NearestShowPlace(x, y), -1);
  EXPECT_EQ(released.FindPlaceByName(ready.PlaceName(40)), -1);
  QStringList names = {"stale"};
  released.FillPlaceNames(names);
  EXPECT_TRUE(names.isEmpty());
  EXPECT_EQ(released.SelectByYears(1900, 2100), -1);
  EXPECT_EQ(released.SelectByTopics(data::kTopicRoundCoast, 0), -1);
  data::SearchRequest request;
  request.terms = {"View", "", "", ""};
  EXPECT_EQ(released.SearchCaptions(request), -1);
  released.ApplyCoastRoute(dialogs);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(released.CoastRouteApplied());
  released.BuildShowList(data::kShowEverywhere);
  EXPECT_FALSE(released.ShowListNotEmpty());
}

// ---------------------------------------------------------------------------------------

TEST(LatestDatedYear, CutsAtTheCommonestYear) {
  struct Case {
    std::vector<int16_t> years;
    int expected;
  };
  const Case cases[] = {
      {{1998, 2001, 2001, 2005, 3000}, 1998},  // cut at 2001, the commonest year
      {{2001, 2004, 3000, 3000}, 2004},        // more undated views: cut at 3000
      {{2010, 3000}, 1997},                    // equal counts: cut at 2010, nothing below
      {{1950, 1960}, 1997},                    // at least 1997
      {{1999, 2003, 2003, 2188, 2188, 2188, 3000}, 2003},
  };
  for (const Case& c : cases) {
    std::vector<PlaceAt> at;
    for (size_t i = 0; i < c.years.size(); ++i)
      at.push_back({fixtures::PlaceName(static_cast<int>(i)), 10, static_cast<int>(i) * 10});
    data::EditionSource edition = fixtures::Edition(at);
    for (size_t i = 0; i < c.years.size(); ++i) edition.places[i].views[0].year = c.years[i];
    EXPECT_EQ(Make(edition).LatestDatedYear(), c.expected);
  }
}

}  // namespace
