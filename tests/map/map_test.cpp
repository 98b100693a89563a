#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "data/city_box.h"
#include "data/map_colours.h"
#include "explore/explore_window.h"
#include "map/city_inset_window.h"
#include "map/map_key.h"
#include "map/map_window.h"
#include "map/place_hints.h"
#include "platform/print_layout.h"
#include "screens/upgrade_box.h"
#include "support/fake_printing.h"
#include "support/fixtures.h"
#include "support/pdf_pages.h"
#include "support/program.h"

namespace {

using Hint = PlaceHints::Hint;

// A disc of fifty places 400 to 500 pixels apart over the whole map, one more close to the
// 23rd ("Nearby", in the same view), and five city districts.
data::EditionSource MapEdition() {
  std::vector<fixtures::PlaceAt> at;
  for (int i = 0; i < 50; ++i)
    at.push_back({fixtures::PlaceName(i), 200 + (i % 5) * 500, 200 + (i / 5) * 420});
  at.push_back({"Nearby", 1300, 1920});
  const fixtures::PlaceAt city[] = {{"Ward Alder", 2350, 3878},
                                    {"Ward Belle", 2390, 3878},
                                    {"Ward Corn", 2370, 3892},
                                    {"Ward Dale", 2350, 3908},
                                    {"Ward Elm", 2395, 3906}};
  for (const fixtures::PlaceAt& c : city) at.push_back(c);
  data::EditionSource edition = fixtures::Edition(at, 3072);
  edition.mapHeight = 4864;
  for (size_t i = 51; i < edition.places.size(); ++i)
    edition.places[i].stepFlags = data::kInsetPlace;
  for (data::PlaceSource& place : edition.places)
    place.views.push_back(place.views[0]);  // 110 views in all
  return edition;
}

class MapTest : public testing::Test {
 protected:
  void Start(QSize screen = {800, 600}, uint64_t memory = 1ull << 30) {
    if (!written_) {
      // Photos too: a double click on a place goes on to its first view.
      const data::GazetteerTables tables = data::AssembleTables(MapEdition());
      fixtures::WriteDisc(run_.Disc(), tables);
      fixtures::WritePhotos(run_.Disc(), tables);
    }
    written_ = true;
    run_.system.screen = {screen.width(), screen.height(), 24};
    run_.system.memory = memory;
    ASSERT_TRUE(run_.Start());
    QObject::connect(&map(), &TMapWin::nextViewRequested, &map(), [this] { ++nextViews_; });
  }

  app::WindowSet& windows() { return *run_.windows; }
  TMapWin& map() { return *windows().MapWin; }
  frame::ExploreState& explore() { return *run_.explore; }
  const data::Gazetteer& g() const { return run_.gazetteer; }
  int Place(const std::string& name) const { return run_.Place(name); }
  QPoint At(int p) const { return {g().Place(p).x, g().Place(p).y}; }
  // The canvas after the map has painted what it shows now.
  const QImage& Painted() {
    map().show();
    map().viewport()->grab();  // paints through the map's own paint handler
    return map().Canvas();
  }

  fixtures::Program run_;
  bool written_ = false;
  int nextViews_ = 0;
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
    Start(c.screen);
    EXPECT_EQ(map().geometry(), c.map);
    EXPECT_EQ(map().horizontalScrollBar()->singleStep(), c.step);
    EXPECT_EQ(map().verticalScrollBar()->singleStep(), c.step);
    EXPECT_EQ(map().Tiles().LoadedCount(), 114);
    EXPECT_EQ(windows().MapKey->geometry(), c.key);
    EXPECT_EQ(windows().MapKey->MilesTitle->height(), c.title);
    EXPECT_EQ(windows().MapKey->PlacenameHeight(), c.placename);

    // The first arrival, before the map was ever shown, scrolls for the client area the
    // window has once shown: a place far away lands in the middle of the view.
    const QSize client = map().viewport()->size();
    const int far = Place(fixtures::PlaceName(49));
    map().ShowPlaceOnMap(far);
    const QPoint onScreen = At(far) - map().ScrollPosition();
    map().show();
    EXPECT_EQ(map().viewport()->size(), client);
    EXPECT_NEAR(onScreen.x(), client.width() / 2, 8);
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

TEST(CityBox, EdgesAndConversions) {
  struct Case {
    QPoint map;
    bool inside;
  };
  // Just inside and just outside each edge: x 2342..2405, y 3870..3915.
  const Case cases[] = {{{2342, 3890}, true},  {{2341, 3890}, false}, {{2405, 3890}, true},
                        {{2406, 3890}, false}, {{2370, 3870}, true},  {{2370, 3869}, false},
                        {{2370, 3915}, true},  {{2370, 3916}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.map.x() << "," << c.map.y());
    EXPECT_EQ(data::CityBox::Contains(c.map), c.inside);
    EXPECT_EQ(data::CityBox::kRect.contains(c.map), c.inside);
    if (!c.inside) continue;
    // Map to inset and back gives the point again, from any pixel the map point covers.
    const QPoint inset = data::CityBox::ToInset(c.map);
    EXPECT_EQ(data::CityBox::ToMap(inset), c.map);
    EXPECT_EQ(data::CityBox::ToMap(inset + QPoint(5, 5)), c.map);
    EXPECT_TRUE(QRect(QPoint(0, 0), data::CityBox::kInsetSize).contains(inset));
  }
  EXPECT_EQ(data::CityBox::ToInset(QPoint(2342, 3870)), QPoint(0, 0));
  EXPECT_EQ(data::CityBox::ToMap(QPoint(120, 60)), QPoint(2362, 3880));
}

TEST_F(MapTest, ClicksWithin150PixelsArriveOtherwiseTheUpgradeBox) {
  Start();
  const int p = Place(fixtures::PlaceName(12));
  map().MapClick(At(p) + QPoint(149, 0));
  EXPECT_EQ(explore().CurrentPlace(), p);
  EXPECT_EQ(map().FlashPlace(), p);
  EXPECT_TRUE(map().isVisible());
  EXPECT_EQ(run_.dialogs.modalCount, 0);
  map().MapClick(At(p) + QPoint(151, 0));
  ASSERT_TRUE(fixtures::WaitFor([&] { return run_.dialogs.modalCount == 1; }));  // upgrade box
  EXPECT_EQ(explore().CurrentPlace(), p);
  EXPECT_FALSE(map().ClickPending());

  // Within a found set a click goes to the nearest found place only.
  data::SearchRequest only;
  only.terms[0] = fixtures::PlaceName(13);
  ASSERT_EQ(run_.gazetteer.SearchCaptions(only), 1);
  explore().SetExploreWithinSet(true);
  const int q = Place(fixtures::PlaceName(13));
  map().MapClick(At(p));  // on a place outside the set, 500 px from the found one
  ASSERT_TRUE(fixtures::WaitFor([&] { return run_.dialogs.modalCount == 2; }));
  map().MapClick(At(q) + QPoint(0, 100));
  EXPECT_EQ(explore().CurrentPlace(), q);
}

TEST_F(MapTest, ADoubleClickFarAwayShowsTheUpgradeBoxThenTheNextView) {
  Start();
  const int p = Place(fixtures::PlaceName(12));
  map().MapClick(At(p));
  ASSERT_EQ(explore().CurrentPlace(), p);
  // The box is modal: input that comes while it is up never reaches the map. So the second
  // press of a double click must have arrived before the box opens.
  bool secondPressSent = false;
  bool secondPressBeforeBox = false;
  int nextViewsWhileBoxShown = -1;
  run_.dialogs.modal = [&](QDialog&) {
    secondPressBeforeBox = secondPressSent;
    nextViewsWhileBoxShown = nextViews_;
    return int{QDialog::Accepted};
  };
  map().MapClick(At(p) + QPoint(240, 200));  // the first click's release
  secondPressSent = true;
  map().MapDblClick();
  EXPECT_EQ(run_.dialogs.modalCount, 1);
  EXPECT_TRUE(secondPressBeforeBox);
  EXPECT_EQ(nextViewsWhileBoxShown, 0);
  EXPECT_EQ(nextViews_, 1);
  EXPECT_FALSE(map().ClickPending());

  // On a place, a double click moves there and then asks for its first view at once.
  const int q = Place(fixtures::PlaceName(13));
  map().MapClick(At(q));
  map().MapDblClick();
  EXPECT_EQ(explore().CurrentPlace(), q);
  EXPECT_EQ(nextViews_, 2);
  EXPECT_FALSE(run_.frame->Quitting());
  EXPECT_EQ(run_.dialogs.modalCount, 1);
}

TEST_F(MapTest, HintsNameAPlaceOnceKeepItAndOfferTheUpgradeFarAway) {
  Start();
  PlaceHints& hints = map().Hints();
  const QPoint a = At(Place(fixtures::PlaceName(7)));
  const QPoint ward = At(Place("Ward Alder")), corn = At(Place("Ward Corn"));
  const QString name = QString::fromStdString(fixtures::PlaceName(7));
  struct Case {
    const char* what;
    QPoint at;
    Hint expected;
  };
  const Case cases[] = {
      {"a place's dot", a + QPoint(3, 3), {Hint::Kind::kShow, name}},
      {"the same place, 2 px on: its hint stays", a + QPoint(5, 3), {Hint::Kind::kKeep, {}}},
      {"the same place again", a + QPoint(4, 0), {Hint::Kind::kKeep, {}}},
      {"empty map within 150", a + QPoint(60, 0), {Hint::Kind::kHide, {}}},
      {"back on the place: shown again", a, {Hint::Kind::kShow, name}},
      {"far from every place",
       a + QPoint(240, 200),
       {Hint::Kind::kShow, QStringLiteral("Click for upgrade details")}},
      {"a district", ward, {Hint::Kind::kShow, QStringLiteral("Ward Alder")}},
      {"another place within 8", corn + QPoint(0, -6), {Hint::Kind::kShow, "Ward Corn"}},
  };
  for (const Case& c : cases) EXPECT_EQ(hints.HintAt(c.at), c.expected) << c.what;
}

TEST_F(MapTest, TheDotFlashesOnTheCanvasAndStopsInItsNormalColour) {
  Start();
  const int p = Place(fixtures::PlaceName(22));
  map().ShowPlaceOnMap(p);
  const QPoint dot = At(p) - map().ScrollPosition();
  const QImage before = Painted().copy();
  ASSERT_EQ(before.pixel(dot), data::kPlaceDotYellow);
  ASSERT_TRUE(fixtures::WaitFor([&] { return map().FlashPhase(); }));  // after 50 ms
  EXPECT_EQ(map().Canvas().pixel(dot), data::kFlashColour);
  map().StopFlashing();
  EXPECT_FALSE(map().FlashPhase());
  EXPECT_EQ(map().Canvas(), before);

  // The map shown again while the dot is dark, then hidden, then an arrival nearby that does
  // not scroll: the old dot is back in its own colour.
  map().ShowMap();
  ASSERT_TRUE(fixtures::WaitFor([&] { return map().FlashPhase(); }));
  map().ShowMap();
  map().HideMap();
  const int q = Place("Nearby");
  const QPoint scroll = map().ScrollPosition();
  map().ShowPlaceOnMap(q);
  ASSERT_EQ(map().ScrollPosition(), scroll);
  map().ShowMap();
  map().StopFlashing();
  EXPECT_EQ(Painted().pixel(dot), data::kPlaceDotYellow);
}

TEST_F(MapTest, OnSmallMachinesOnlyTheTilesInViewStayLoaded) {
  Start({800, 600}, 50'000'000);
  ASSERT_TRUE(run_.frame->Facts().LowMemory());
  EXPECT_EQ(map().Tiles().LoadedCount(), 6);             // columns 0..1, rows 0..2
  map().ShowPlaceOnMap(Place(fixtures::PlaceName(49)));  // the far south-east
  Painted();
  const QRect visible = map().LoadedTiles();
  EXPECT_EQ(map().Tiles().LoadedCount(), visible.width() * visible.height());
  EXPECT_FALSE(map().Tiles().Loaded(0, 0));
  EXPECT_TRUE(map().Tiles().Loaded(visible.left(), visible.top()));
}

TEST(MapTiles, ABrokenTileEndsTheProgramLikeAMissingOne) {
  const data::GazetteerTables tables = data::AssembleTables(MapEdition());
  for (const auto& [name, bytes] : {std::pair{"missing", std::optional<QByteArray>()},
                                    std::pair{"not a bitmap", std::optional<QByteArray>("BM....")},
                                    std::pair{"cut short", std::optional<QByteArray>("cut")}}) {
    SCOPED_TRACE(name);
    fixtures::Program run;
    fixtures::WriteDisc(run.Disc(), tables);
    const QString tile = run.Disc() + "/000/312.bmp";
    if (!bytes) {
      QFile::remove(tile);
    } else if (*bytes == "cut") {
      fixtures::WriteFile(tile, fixtures::ReadFile(tile).left(40000));
    } else {
      fixtures::WriteFile(tile, *bytes);
    }
    EXPECT_FALSE(run.Start());
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0].text,
              "Cannot read data files - is Vantiqo Pelmory correctly installed?");
  }
}

TEST_F(MapTest, TheCityInsetRingsAndGreysOutsideTheFoundSet) {
  Start();
  THVLondon& inset = *windows().HVLondon;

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
  ASSERT_EQ(run_.gazetteer.SearchCaptions(wards), 2);
  explore().SetExploreWithinSet(true);
  windows().RebuildInsetMarks();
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
  explore().SetExploreWithinSet(false);
  windows().RebuildInsetMarks();
  EXPECT_EQ(inset.LonImage(), clean);
}

TEST_F(MapTest, TheUpgradeBoxIsLaidOutAndMarksItsShowing) {
  Start();
  TUpgradeBox& box = *windows().UpgradeBox;
  EXPECT_EQ(box.size(), QSize(368, 344));
  EXPECT_EQ(box.OKButton->geometry(), QRect(137, 304, 92, 30));
  EXPECT_EQ(box.Label4->palette().color(QPalette::WindowText), QColor(236, 215, 19));
  EXPECT_EQ(box.font().pixelSize(), 14);
  EXPECT_FALSE(box.UpgradeBoxShowing());
  box.show();
  EXPECT_TRUE(box.UpgradeBoxShowing());
  box.hide();
  EXPECT_FALSE(box.UpgradeBoxShowing());
}

// The windows reach one another only through the window set: a real click on the map's
// client area moves the explorer, which the explore state, the map and its key all show,
// and the keyboard stays with the screen below the floating windows.
TEST_F(MapTest, AClickOnTheMapReachesTheExploreStateAndTheScreens) {
  Start();
  THVExplore& screen = *windows().HVExplore;
  screen.show();
  screen.activateWindow();
  const int p = Place(fixtures::PlaceName(22));
  map().ShowPlaceOnMap(p);
  map().ShowMap();
  EXPECT_TRUE(windows().MapKey->isVisible());

  const int q = Place("Nearby");
  const QPoint at = At(q) + QPoint(20, 0) - map().ScrollPosition();
  QWidget* surface = map().viewport();
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), QPointF(surface->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
  }
  EXPECT_EQ(explore().CurrentPlace(), q);
  EXPECT_EQ(map().FlashPlace(), q);
  EXPECT_EQ(windows().MapKey->Placename->text(), QStringLiteral("Now at: Nearby"));
  EXPECT_TRUE(map().isVisible());
  for (QWidget* floating : {static_cast<QWidget*>(&map()), static_cast<QWidget*>(windows().MapKey),
                            static_cast<QWidget*>(windows().HVLondon)})
    EXPECT_TRUE(floating->testAttribute(Qt::WA_ShowWithoutActivating));
  if (QApplication::activeWindow() != nullptr) {
    EXPECT_EQ(QApplication::activeWindow(), &screen);
  }
}

// The map is printed while its dot shows the flash colour: the page holds the client area
// scaled onto it as the page fit says, strips across or down as the paper lies, the dot in its
// own colour, under the job title the print queue shows.
TEST_F(MapTest, PrintsTheMapWithoutTheFlashWhereThePageFitSays) {
  if (!fixtures::HavePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  Start();
  const int p = Place(fixtures::PlaceName(22));
  map().ShowPlaceOnMap(p);
  map().ShowMap();
  ASSERT_TRUE(fixtures::WaitFor([&] { return map().FlashPhase(); }));
  map().FlashTimer.stop();
  const QPoint dot = At(p) - map().ScrollPosition();
  ASSERT_EQ(map().Canvas().pixel(dot), data::kFlashColour);
  const QImage picture = map().ClientAreaImage();
  EXPECT_EQ(picture.pixel(dot), data::kPlaceDotYellow);

  for (const QPageLayout::Orientation orientation :
       {QPageLayout::Portrait, QPageLayout::Landscape}) {
    SCOPED_TRACE(orientation);
    const QString pdf =
        run_.Folder() + QStringLiteral("/map%1.pdf").arg(static_cast<int>(orientation));
    bool dialogMarked = false;
    run_.dialogs.printDialog = [&](QPrinter& printer) {
      dialogMarked = run_.frame->PrintDialogOpen();
      fixtures::PrintToPdf(printer, pdf, QPageSize::A4, orientation);
      return true;
    };
    map().PrintMapClick();
    EXPECT_TRUE(dialogMarked);
    EXPECT_FALSE(run_.frame->PrintDialogOpen());
    EXPECT_TRUE(run_.dialogs.messages.empty());
    EXPECT_EQ(fixtures::PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Vantiqo: Map"));

    QPrinter& printer = run_.frame->Printer();
    const platform::PageArea fit =
        platform::FitOnPage(printer.width(), printer.height(), picture.width(), picture.height());
    constexpr int kDpi = 100;
    const QImage page = fixtures::RenderPdfPage(pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    const QRect area = fixtures::OnRenderedPage(
        printer, QRect(fit.left, fit.top, fit.Width(), fit.Height()), kDpi);
    const auto onPage = [&](QPoint client) {
      return fixtures::OnPrintedPicture(area, picture.size(), orientation == QPageLayout::Landscape,
                                        client);
    };
    // Inside the area the map, outside white paper.
    for (const QPoint client : {QPoint(100, 100), QPoint(600, 400), dot})
      EXPECT_TRUE(fixtures::Near(page.pixel(onPage(client)), picture.pixel(client))) << client.x();
    // A4 is relatively taller than the map either way up: paper above it. The first strip
    // starts with the strips' overshoot in white (14 rows or columns of the client area here).
    EXPECT_TRUE(fixtures::Near(page.pixel(area.topLeft() + QPoint(area.width() / 2, -4)),
                               qRgb(255, 255, 255), 8));
    const bool vertical = orientation == QPageLayout::Landscape;
    EXPECT_EQ(platform::PlanStrips(vertical ? picture.width() : picture.height()).overlap, 14);
    EXPECT_TRUE(fixtures::Near(
        page.pixel(area.topLeft() +
                   (vertical ? QPoint(4, area.height() / 2) : QPoint(area.width() / 2, 4))),
        qRgb(255, 255, 255), 8));
    EXPECT_FALSE(fixtures::Near(page.pixel(onPage(dot)), data::kFlashColour, 80));
  }
}

TEST_F(MapTest, ACancelledPrintOrAPrinterWithoutPicturesPrintsNothing) {
  Start();
  map().ShowMap();
  const QString pdf = run_.Folder() + QStringLiteral("/none.pdf");
  fixtures::FakePrinting printing;
  run_.frame->SetPrinting(&printing);
  map().PrintMapClick();  // the dialog is cancelled
  EXPECT_EQ(run_.dialogs.printDialogs, 1);
  EXPECT_TRUE(run_.dialogs.messages.empty());

  printing.takesBitmaps = false;
  run_.dialogs.printDialog = [&](QPrinter& printer) {
    fixtures::PrintToPdf(printer, pdf, QPageSize::A4, QPageLayout::Portrait);
    return true;
  };
  map().PrintMapClick();
  ASSERT_EQ(run_.dialogs.messages.size(), 1U);
  EXPECT_EQ(run_.dialogs.messages[0].title, QStringLiteral("Vantiqo Roduzir Error"));
  EXPECT_EQ(run_.dialogs.messages[0].text, QStringLiteral("Printer does not print bitmaps"));
  EXPECT_EQ(printing.strips, 0);
  EXPECT_FALSE(QFile::exists(pdf));
  run_.frame->SetPrinting(nullptr);
}

TEST_F(MapTest, AFailingStripEndsTheDocumentAndReportsItsError) {
  if (!fixtures::HavePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  Start();
  map().ShowMap();
  const QString pdf = run_.Folder() + QStringLiteral("/part.pdf");
  fixtures::FakePrinting printing;
  printing.failAt = 5;
  printing.error = 28;
  run_.frame->SetPrinting(&printing);
  run_.dialogs.printDialog = [&](QPrinter& printer) {
    fixtures::PrintToPdf(printer, pdf, QPageSize::A4, QPageLayout::Portrait);
    return true;
  };
  map().PrintMapClick();
  run_.frame->SetPrinting(nullptr);
  EXPECT_EQ(printing.strips, 6);
  ASSERT_EQ(run_.dialogs.messages.size(), 1U);
  EXPECT_EQ(run_.dialogs.messages[0].text, QStringLiteral("Printing stopped with error code 28"));
  EXPECT_EQ(fixtures::PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
}

TEST_F(MapTest, CopyMapPutsTheClientAreaWithoutTheFlashOnTheClipboard) {
  Start();
  const int p = Place(fixtures::PlaceName(22));
  map().ShowPlaceOnMap(p);
  map().ShowMap();
  ASSERT_TRUE(fixtures::WaitFor([&] { return map().FlashPhase(); }));
  map().FlashTimer.stop();
  map().MCopyMap->trigger();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), map().viewport()->size());
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32).pixel(At(p) - map().ScrollPosition()),
            data::kPlaceDotYellow);
}

}  // namespace
