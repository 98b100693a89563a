#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/app_frame.h"
#include "data/city_box.h"
#include "data/gazetteer.h"
#include "map/city_inset_window.h"
#include "map/explore_link.h"
#include "map/map_key.h"
#include "map/map_window.h"
#include "platform/settings_store.h"
#include "screens/upgrade_box.h"
#include "support/fake_dialogs.h"
#include "support/fake_system.h"
#include "support/fixtures.h"

namespace {

class FakeExplore final : public ExploreLink {
 public:
  int16_t CurrentPlace() const override { return current; }
  bool ExploreWithinSet() const override { return within; }
  bool LeftInsetPlace() const override { return leftInset; }
  void LeavePlace(bool, int16_t next) override { left.push_back(next); }
  void SetCurrentPlace(int16_t place) override { current = place; }
  void ArriveAtPlace(int16_t place) override { arrived.push_back(place); }
  void NextPButtonClick() override { ++nextView; }
  void ExploreKeyDown(QKeyEvent* event) override { keys.push_back(event->key()); }
  void ExploreKeyUp(QKeyEvent*) override {}
  bool SlideshowVisible() const override { return false; }
  void SlideshowKeyDown(QKeyEvent*) override {}

  int16_t current = -1;
  bool within = false;
  bool leftInset = false;
  std::vector<int16_t> left, arrived;
  std::vector<int> keys;
  int nextView = 0;
};

void Pump(int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  while (!deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A disc of fifty places 400 to 500 pixels apart over the whole map, and five city districts.
data::EditionSource MapEdition() {
  std::vector<fixtures::PlaceAt> at;
  for (int i = 0; i < 50; ++i)
    at.push_back({fixtures::PlaceName(i), 200 + (i % 5) * 500, 200 + (i / 5) * 420});
  const fixtures::PlaceAt city[] = {{"Ward Alder", 2350, 3878},
                                    {"Ward Belle", 2390, 3878},
                                    {"Ward Corn", 2370, 3892},
                                    {"Ward Dale", 2350, 3908},
                                    {"Ward Elm", 2395, 3906}};
  for (const fixtures::PlaceAt& c : city) at.push_back(c);
  data::EditionSource edition = fixtures::Edition(at, 3072);
  edition.mapHeight = 4864;
  for (size_t i = 50; i < edition.places.size(); ++i)
    edition.places[i].stepFlags = data::kInsetPlace;
  for (data::PlaceSource& place : edition.places)
    place.views.push_back(place.views[0]);  // 110 views in all
  return edition;
}

class MapTest : public testing::Test {
 protected:
  void Start(QSize screen = {800, 600}, uint64_t memory = 1ull << 30) {
    tables_ = data::AssembleTables(MapEdition());
    fixtures::WriteDisc(dir_.path() + "/cd", tables_);
    system_.runtimeFolder = dir_.path();
    system_.programFile = dir_.path() + "/cd/vantiqo-pelmory";
    system_.screen = {screen.width(), screen.height(), 24};
    system_.memory = memory;
    store_ =
        std::make_unique<platform::SettingsStore>(dir_.path() + "/user", dir_.path() + "/machine");
    frame_ = std::make_unique<app::AppFrame>(system_, dialogs_, *store_, gazetteer_);
    frame_->CreateWindows();
    ASSERT_FALSE(frame_->Quitting())
        << (dialogs_.messages.empty() ? "" : dialogs_.messages[0].text.toStdString());
    frame_->InitOtherWindows();
    map().SetExploreLink(&explore_);
  }
  ~MapTest() override { frame_.reset(); }

  TMapWin& map() { return *frame_->MapWin; }
  int Place(const char* name) {
    for (int p = 0; p < gazetteer_.PlaceCount(); ++p) {
      if (gazetteer_.PlaceName(p) == QLatin1String(name)) return p;
    }
    return -1;
  }
  QPoint At(int p) { return {gazetteer_.Place(p).x, gazetteer_.Place(p).y}; }
  // The canvas after the map has painted what it shows now.
  const QImage& Painted() {
    map().show();
    map().viewport()->grab();  // paints through the map's own paint handler
    return map().Canvas();
  }

  QTemporaryDir dir_;
  data::GazetteerTables tables_;
  fixtures::FakeSystem system_;
  fixtures::FakeDialogs dialogs_;
  std::unique_ptr<platform::SettingsStore> store_;
  data::Gazetteer gazetteer_;
  std::unique_ptr<app::AppFrame> frame_;
  FakeExplore explore_;
};

TEST_F(MapTest, WindowAndKeyFollowTheScreen) {
  struct Case {
    QSize screen;
    QRect map;
    int step;
    QRect key;
    int title, placename;
  };
  const Case cases[] = {{{800, 600}, {0, 0, 768, 512}, 8, {104, 512, 400, 88}, 20, 38},
                        {{1024, 768}, {0, 0, 983, 655}, 10, {133, 655, 512, 113}, 25, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.width());
    frame_.reset();
    Start(c.screen);
    EXPECT_EQ(map().geometry(), c.map);
    EXPECT_EQ(map().horizontalScrollBar()->singleStep(), c.step);
    EXPECT_EQ(map().verticalScrollBar()->singleStep(), c.step);
    EXPECT_EQ(map().Tiles().LoadedCount(), 114);
    EXPECT_EQ(frame_->MapKey->geometry(), c.key);
    EXPECT_EQ(frame_->MapKey->MilesTitle->height(), c.title);
    EXPECT_EQ(frame_->MapKey->PlacenameHeight(), c.placename);
  }
}

TEST(MapKeyScale, SegmentsOfTenMilesCentredInTheBar) {
  // 400 wide: five segments from x 17; 512 wide: six from x 37.
  for (const auto& [width, offset, segments] : {std::tuple{400, 17, 5}, std::tuple{512, 37, 6}}) {
    const QImage scale = TMapKey::DrawScale(width, 30);
    const QRgb white = qRgb(255, 255, 255), blue = qRgb(0, 40, 64);
    EXPECT_EQ(scale.pixel(offset - 3, 4), blue) << width;
    EXPECT_EQ(scale.pixel(offset, 4), white) << width;
    EXPECT_EQ(scale.pixel(offset + 36, 4), blue) << width;        // the first segment is hollow
    EXPECT_EQ(scale.pixel(offset + 73 + 36, 4), white) << width;  // the second solid
    EXPECT_EQ(scale.pixel(offset + 73 * segments + 4, 4), blue) << width;
  }
}

TEST(ShowPlaceOnMap, ScrollsRecentresSnapsAndClamps) {
  const QSize view(768, 512), map(3072, 4864);
  struct Case {
    const char* name;
    QPoint place, scroll;
    std::optional<QPoint> expected;
  };
  const Case cases[] = {
      {"well inside", {1400, 1250}, {1000, 1000}, std::nullopt},
      {"10 px inside the left edge: a quarter to the left",
       {1010, 1200},
       {1000, 1000},
       QPoint(816, 1008)},
      {"193 px beyond the left margin: recentre", {871, 1200}, {1000, 1000}, QPoint(480, 944)},
      {"beyond the left and top margins: recentre", {1010, 1010}, {1000, 1000}, QPoint(624, 752)},
      {"near the bottom: a quarter down", {1300, 1460}, {1000, 1000}, QPoint(1008, 1136)},
      {"south-east corner: clamped", {3060, 4850}, {2000, 4000}, QPoint(2304, 4352)},
      {"north-west corner: clamped", {5, 5}, {300, 300}, QPoint(0, 0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TMapWin::ScrollFor(c.place, c.scroll, view, map), c.expected) << c.name;
}

TEST_F(MapTest, ClicksWithin150PixelsArriveOtherwiseTheUpgradeBox) {
  Start();
  const int p = Place(fixtures::PlaceName(12).c_str());
  map().ShowPlaceOnMap(p);
  const QPoint s = map().ScrollPosition();
  map().MapClick(At(p) + QPoint(149, 0) - s);
  ASSERT_EQ(explore_.arrived.size(), 1u);
  EXPECT_EQ(explore_.arrived[0], p);
  EXPECT_EQ(explore_.current, p);
  EXPECT_EQ(dialogs_.modalCount, 0);
  map().MapClick(At(p) + QPoint(151, 0) - s);
  EXPECT_EQ(explore_.arrived.size(), 1u);
  EXPECT_EQ(dialogs_.modalCount, 1);  // the upgrade box
  EXPECT_FALSE(map().ClickPending());

  // Within a found set a click goes to the nearest found place only.
  ASSERT_EQ(gazetteer_.SelectByYears(1949, 1951), gazetteer_.PlaceCount());  // all; then narrow
  data::SearchRequest only;
  only.terms[0] = fixtures::PlaceName(13);
  ASSERT_EQ(gazetteer_.SearchCaptions(only), 1);
  explore_.within = true;
  const int q = Place(fixtures::PlaceName(13).c_str());
  map().MapClick(At(p) - s);  // on a place outside the set, 500 px from the found one
  EXPECT_EQ(dialogs_.modalCount, 2);
  map().MapClick(At(q) + QPoint(0, 100) - map().ScrollPosition());
  EXPECT_EQ(explore_.arrived.back(), q);
}

TEST_F(MapTest, HintsNameAPlaceOnceAndOfferTheUpgradeFarAway) {
  Start();
  const QPoint a = At(Place(fixtures::PlaceName(7).c_str()));
  const QPoint ward = At(Place("Ward Alder")), corn = At(Place("Ward Corn"));
  EXPECT_EQ(map().HintAt(a + QPoint(3, 3)), QString::fromStdString(fixtures::PlaceName(7)));
  EXPECT_EQ(map().HintAt(a + QPoint(4, 0)), std::nullopt);   // the same place again
  EXPECT_EQ(map().HintAt(a + QPoint(60, 0)), std::nullopt);  // empty map within 150
  EXPECT_EQ(map().HintAt(a + QPoint(240, 200)), QString("Click for upgrade details"));
  EXPECT_EQ(map().HintAt(ward), QString("Ward Alder"));
  EXPECT_EQ(map().HintAt(corn + QPoint(0, -6)), QString("Ward Corn"));  // another place within 8
}

TEST_F(MapTest, TheDotFlashesOnTheCanvasAndStopsInItsNormalColour) {
  Start();
  const int p = Place(fixtures::PlaceName(22).c_str());
  map().ShowPlaceOnMap(p);
  const QPoint dot = At(p) - map().ScrollPosition();
  const QImage before = Painted().copy();
  ASSERT_EQ(before.pixel(dot), TMapWin::kDotYellow);
  Pump(120);  // the first tick comes after 50 ms
  EXPECT_TRUE(map().FlashPhase());
  EXPECT_EQ(map().Canvas().pixel(dot), TMapWin::kFlashColour);
  map().StopFlashing();
  EXPECT_FALSE(map().FlashPhase());
  EXPECT_EQ(map().Canvas(), before);
}

TEST_F(MapTest, OnSmallMachinesOnlyTheTilesInViewStayLoaded) {
  Start({800, 600}, 50'000'000);
  ASSERT_TRUE(frame_->LowMemory());
  EXPECT_EQ(map().Tiles().LoadedCount(), 6);                     // columns 0..1, rows 0..2
  map().ShowPlaceOnMap(Place(fixtures::PlaceName(49).c_str()));  // the far south-east
  Painted();
  const QRect visible = map().LoadedTiles();
  EXPECT_EQ(map().Tiles().LoadedCount(), visible.width() * visible.height());
  EXPECT_FALSE(map().Tiles().Loaded(0, 0));
  EXPECT_TRUE(map().Tiles().Loaded(visible.left(), visible.top()));
}

TEST_F(MapTest, ABrokenTileEndsTheProgramLikeAMissingOne) {
  tables_ = data::AssembleTables(MapEdition());
  for (const auto& [name, bytes] : {std::pair{"missing", std::optional<QByteArray>()},
                                    std::pair{"not a bitmap", std::optional<QByteArray>("BM....")},
                                    std::pair{"cut short", std::optional<QByteArray>("cut")}}) {
    SCOPED_TRACE(name);
    QTemporaryDir dir;
    fixtures::WriteDisc(dir.path() + "/cd", tables_);
    const QString tile = dir.path() + "/cd/000/312.bmp";
    if (!bytes) {
      QFile::remove(tile);
    } else if (*bytes == "cut") {
      fixtures::WriteFile(tile, fixtures::ReadFile(tile).left(40000));
    } else {
      fixtures::WriteFile(tile, *bytes);
    }
    fixtures::FakeSystem system;
    system.runtimeFolder = dir.path();
    system.programFile = dir.path() + "/cd/vantiqo-pelmory";
    fixtures::FakeDialogs dialogs;
    platform::SettingsStore store(dir.path() + "/u", dir.path() + "/m");
    data::Gazetteer gazetteer;
    app::AppFrame frame(system, dialogs, store, gazetteer);
    frame.CreateWindows();
    frame.InitOtherWindows();
    EXPECT_TRUE(frame.Quitting());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Cannot read data files - is Vantiqo Pelmory correctly installed?");
  }
}

TEST_F(MapTest, TheCityInsetRingsAndGreysOutsideTheFoundSet) {
  Start();
  THVLondon& inset = *frame_->HVLondon;
  EXPECT_EQ(data::CityBox::ToInset(QPoint(2342, 3870)), QPoint(0, 0));
  EXPECT_EQ(data::CityBox::ToMap(QPoint(120, 60)), QPoint(2362, 3880));
  EXPECT_EQ(data::CityBox::ToMap(data::CityBox::ToInset(QPoint(2390, 3878))), QPoint(2390, 3878));

  // The ring drawn twice leaves the picture as it was.
  const QImage clean = inset.LonImage().copy();
  const int ward = Place("Ward Corn");
  inset.ToggleInsetRing(ward);
  EXPECT_NE(inset.LonImage(), clean);
  inset.ToggleInsetRing(ward);
  EXPECT_EQ(inset.LonImage(), clean);

  // Two of the five districts in the found set: the other three turn silver on the inset
  // and take the dot-covering colour on the miniature.
  data::SearchRequest wards;
  wards.terms = {"Ward Alder", "Ward Elm", "", ""};
  ASSERT_EQ(gazetteer_.SearchCaptions(wards), 2);
  explore_.within = true;
  inset.RebuildInsetMarks();
  for (const char* name : {"Ward Alder", "Ward Belle", "Ward Corn", "Ward Dale", "Ward Elm"}) {
    const QPoint p = At(Place(name));
    const bool found = QString(name) == "Ward Alder" || QString(name) == "Ward Elm";
    EXPECT_EQ(inset.LonImage().pixel(data::CityBox::ToInset(p)),
              found ? THVLondon::kSelectable : THVLondon::kNotInSet)
        << name;
    EXPECT_EQ(map().MiniLonImage2.pixel(data::CityBox::ToMiniature(p)) == TMapWin::kCoverColour,
              !found)
        << name;
  }
  explore_.within = false;
  inset.RebuildInsetMarks();
  EXPECT_EQ(inset.LonImage(), clean);
}

TEST_F(MapTest, TheUpgradeBoxIsLaidOutAndMarksItsShowing) {
  Start();
  TUpgradeBox& box = *frame_->UpgradeBox;
  EXPECT_EQ(box.size(), QSize(368, 344));
  EXPECT_EQ(box.OKButton->geometry(), QRect(137, 304, 92, 30));
  EXPECT_EQ(box.Label4->palette().color(QPalette::WindowText), QColor(236, 215, 19));
  EXPECT_FALSE(box.UpgradeBoxShowing());
  box.show();
  EXPECT_TRUE(box.UpgradeBoxShowing());
  box.hide();
  EXPECT_FALSE(box.UpgradeBoxShowing());
}

}  // namespace
