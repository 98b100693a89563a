#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "control/control_window.h"
#include "data/gazetteer.h"
#include "explore/caption_box.h"
#include "explore/explore_window.h"
#include "explore/photo_view.h"
#include "frame/explore_state.h"
#include "map/map_window.h"
#include "pictures/picture_cache.h"
#include "platform/print_layout.h"
#include "support/fake_printing.h"
#include "support/fifo.h"
#include "support/fixtures.h"
#include "support/pdf_pages.h"
#include "support/program.h"
#include "theme/theme.h"

namespace {

constexpr int kManyViews = 30;

// Eighty places on a grid over a 1000 x 1000 map, named "Town, County" as on a disc, with
// the city districts "London ...". Fennick has many views (the second a portrait), Saltcote's
// caption names its neighbours. The places of the last row are dated outside the twentieth
// century, Fennick in 1960 and the rest in 1950.
data::EditionSource ExploreEdition() {
  std::vector<fixtures::PlaceAt> at;
  for (int i = 0; i < 80; ++i) {
    std::string name = fixtures::PlaceName(i) + ", Derizaz";
    if (i == 22) name = "Fennick, Pelmory";
    if (i == 23) name = "Saltcote, Pelmory";
    if (i == 44) name = "London City";
    if (i == 45) name = "London Government Row";
    at.push_back({name, 50 + (i % 10) * 100, 40 + (i / 10) * 120});
  }
  data::EditionSource edition = fixtures::Edition(at);
  for (size_t i = 0; i < edition.places.size(); ++i) {
    data::PlaceSource& place = edition.places[i];
    place.stepFlags = data::kStepNorth | data::kStepSouth | data::kStepEast | data::kStepWest;
    const data::ViewSource first = place.views[0];
    const int views = i == 22 ? kManyViews : 2;
    for (int v = 1; v < views; ++v) {
      data::ViewSource view = first;
      view.title = "View " + std::to_string(v + 1);
      view.portrait = v == 1;
      place.views.push_back(view);
    }
    for (data::ViewSource& view : place.views) view.year = i >= 70 ? 1850 : i == 22 ? 1960 : 1950;
  }
  for (data::ViewSource& view : edition.places[23].views)
    view.body = "The lane to Fennick leaves London behind.";
  // Every photo has a file of its own.
  int n = 0;
  for (data::PlaceSource& place : edition.places) {
    for (data::ViewSource& view : place.views) {
      view.photoCode = {'A', static_cast<char>('A' + n / 100), static_cast<char>('0' + n / 10 % 10),
                        static_cast<char>('0' + n % 10)};
      ++n;
    }
  }
  return edition;
}

// The disc is written once for all the tests here; each test runs the program afresh.
class ExploreTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    disc_ = std::make_unique<QTemporaryDir>();
    tables_ = std::make_unique<data::GazetteerTables>(data::AssembleTables(ExploreEdition()));
    fixtures::WriteDisc(disc_->path(), *tables_);
    fixtures::WritePhotos(disc_->path(), *tables_);
  }
  static void TearDownTestSuite() {
    tables_.reset();
    disc_.reset();
  }

  void SetUp() override {
    run_.system.programFile = disc_->path() + QStringLiteral("/vantiqo-pelmory");
    ASSERT_TRUE(run_.Start());
  }

  THVExplore& explore() { return *run_.windows->HVExplore; }
  frame::ExploreState& state() { return *run_.explore; }
  data::Gazetteer& g() { return run_.gazetteer; }
  int Place(const std::string& name) const { return run_.Place(name); }

  // The control screen hands over to the explore screen at the place.
  void Explore(int place) {
    state().SetCurrentPlace(static_cast<int16_t>(place));
    state().SetArrivalMode(THVExplore::kFreshArrival);
    run_.windows->HVHomeWin->hide();
    explore().show();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&explore(), &press);
  }
  void KeyUp(int key) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&explore(), &release);
  }
  int Tab() { return state().CurrentTab(); }
  // Lets the photo fetched ahead finish decoding, as a user who waits a moment would.
  void Settle() {
    ASSERT_TRUE(fixtures::WaitFor([this] { return explore().Pictures()->LoadingView() == -1; }));
  }
  // Whether the photo on display is view v's.
  bool Shows(int v) {
    explore::PhotoView* shown =
        explore().PortPicture->isVisible() ? explore().PortPicture : explore().LanPicture;
    const QImage image = shown->Shown().toImage();
    if (image.isNull()) return false;
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    const QColor want = fixtures::PhotoColour(v);
    return std::abs(c.red() - want.red()) < 12 && std::abs(c.green() - want.green()) < 12 &&
           std::abs(c.blue() - want.blue()) < 12;
  }
  // Double-clicking a word of the caption on display selects it.
  void SelectWord(explore::CaptionBox& caption, const QString& word) {
    const int at = caption.toPlainText().indexOf(word);
    ASSERT_GE(at, 0) << word.toStdString();
    QTextCursor cursor(caption.document());
    cursor.setPosition(at);
    cursor.setPosition(at + static_cast<int>(word.size()), QTextCursor::KeepAnchor);
    caption.setTextCursor(cursor);
  }

  static std::unique_ptr<QTemporaryDir> disc_;
  static std::unique_ptr<data::GazetteerTables> tables_;
  fixtures::Program run_;
};

std::unique_ptr<QTemporaryDir> ExploreTest::disc_;
std::unique_ptr<data::GazetteerTables> ExploreTest::tables_;

TEST_F(ExploreTest, NextViewRunsFromTheMapThroughTheTabsAndBackToTheMap) {
  const int p = Place("Saltcote, Pelmory");
  Explore(p);
  const int first = g().FirstViewOf(p);
  EXPECT_EQ(Tab(), 0);
  EXPECT_EQ(explore().TabCount(), 2);
  EXPECT_TRUE(explore().TabButton(2)->isVisibleTo(explore().PicTabPanel));
  EXPECT_FALSE(explore().TabButton(3)->isVisibleTo(explore().PicTabPanel));

  // From the map, Next view shows the first tab: a landscape photo, its caption beneath.
  explore().NextPButton->click();
  EXPECT_EQ(Tab(), 1);
  EXPECT_TRUE(Shows(first));
  EXPECT_TRUE(explore().LanPicture->isVisible());
  EXPECT_FALSE(explore().PortPicture->isVisible());
  EXPECT_TRUE(explore().LanCap->isVisible());
  EXPECT_FALSE(explore().PortCap->isVisible());
  EXPECT_EQ(explore().LanCap->document()->blockCount(), 2);
  EXPECT_EQ(explore().LanCap->document()->firstBlock().text(), "Saltcote, Pelmory: View");
  EXPECT_TRUE(QTextCursor(explore().LanCap->document()->firstBlock()).charFormat().font().bold());
  // The words are drawn light on the screen's dark blue.
  const QImage caption = explore().LanCap->grab().toImage();
  int light = 0, dark = 0;
  for (int y = 0; y < caption.height(); ++y) {
    for (int x = 0; x < caption.width(); ++x) {
      const int grey = qGray(caption.pixel(x, y));
      light += grey > 200;
      dark += grey < 20;
    }
  }
  EXPECT_GT(light, 50);
  EXPECT_EQ(dark, 0);

  // Enter: the portrait view, with "Place:", the title and an empty line in bold beside it.
  Key(Qt::Key_Return);
  EXPECT_EQ(Tab(), 2);
  EXPECT_TRUE(Shows(first + 1));
  EXPECT_TRUE(explore().PortPicture->isVisible());
  EXPECT_FALSE(explore().LanPicture->isVisible());
  EXPECT_TRUE(explore().PortCap->isVisible());
  EXPECT_FALSE(explore().LanCap->isVisible());
  QStringList paragraphs;
  for (QTextBlock b = explore().PortCap->document()->firstBlock(); b.isValid(); b = b.next())
    paragraphs << b.text();
  EXPECT_EQ(paragraphs, QStringList({"Saltcote, Pelmory:", "View 2", "",
                                     "The lane to Fennick leaves London behind."}));
  EXPECT_EQ(explore().CaptionView(), first + 1);

  // Past the last tab: the map again.
  explore().NextPButton->click();
  EXPECT_EQ(Tab(), 0);
  EXPECT_FALSE(explore().TabButton(2)->palette().color(QPalette::ButtonText) == Qt::blue);
}

TEST_F(ExploreTest, TabsScrollWithTheViewAndDigitsPressOnlyTabsInSight) {
  const int p = Place("Fennick, Pelmory");
  Explore(p);
  EXPECT_EQ(explore().TabCount(), kManyViews);
  EXPECT_TRUE(explore().EyeDownButton->isEnabled());

  Key(Qt::Key_3);
  EXPECT_EQ(Tab(), 3);
  EXPECT_TRUE(Shows(g().FirstViewOf(p) + 2));

  // Tab 25 lies just below the 24 rows: showing it scrolls the strip by one.
  explore().TabBtnClick(25);
  EXPECT_EQ(Tab(), 25);
  EXPECT_EQ(explore().Tabs().First(), 2);
  EXPECT_FALSE(explore().TabButton(1)->isEnabled());

  // Tab 1 is out of sight now: its digit does nothing; 5 is in sight.
  Key(Qt::Key_1);
  EXPECT_EQ(Tab(), 25);
  Key(Qt::Key_5, Qt::KeypadModifier);
  EXPECT_EQ(Tab(), 5);

  for (int i = 0; i < 5; ++i) Key(Qt::Key_PageDown);
  EXPECT_EQ(explore().Tabs().First(), 7);
  Key(Qt::Key_5);
  EXPECT_EQ(Tab(), 5);
  // The strip stops at the last tab.
  for (int i = 0; i < 10; ++i) Key(Qt::Key_PageDown);
  EXPECT_EQ(explore().Tabs().First(), kManyViews - 23);
}

TEST_F(ExploreTest, StepsFollowTheSearchesAndBackRetracesTheLast512PlacesLeft) {
  const int start = Place("Fennick, Pelmory");
  Explore(start);
  const int north = g().StepNorth(start, false);
  ASSERT_NE(north, -1);
  Key(Qt::Key_Up);
  EXPECT_EQ(state().CurrentPlace(), north);
  EXPECT_TRUE(explore().BackButton->isEnabled());

  // The top row has nothing further north: the step button goes grey.
  int p = north;
  while (g().StepNorth(p, false) != -1) p = g().StepNorth(p, false);
  explore().MapPlaceChosen(static_cast<int16_t>(p));
  EXPECT_TRUE(explore().NorthButton->isEnabled());
  Key(Qt::Key_Up);
  EXPECT_EQ(state().CurrentPlace(), p);
  EXPECT_FALSE(explore().NorthButton->isEnabled());

  // 600 steps between two places; Back then goes back through the last 512 places left.
  const int a = Place("Saltcote, Pelmory"), b = Place("London City");
  for (int i = 0; i < 600; ++i) explore().MapPlaceChosen(static_cast<int16_t>(i % 2 ? a : b));
  EXPECT_EQ(explore().HistoryCount(), 512);
  for (int i = 0; i < 512; ++i) {
    const int here = state().CurrentPlace();
    Key(Qt::Key_Backspace);
    ASSERT_EQ(state().CurrentPlace(), here == a ? b : a) << i;
  }
  EXPECT_FALSE(explore().BackButton->isEnabled());
  const int here = state().CurrentPlace();
  Key(Qt::Key_Delete);
  EXPECT_EQ(state().CurrentPlace(), here);
}

TEST_F(ExploreTest, ExploringInTheFoundSetMovesToItsNearestPlaceAndForgetsTheWayHere) {
  ASSERT_GT(g().SelectByYears(1900, 2000), 0);
  // A place of the last row, outside the set, reached by a step.
  const int outside = g().StepSouth(Place(fixtures::PlaceName(65) + ", Derizaz"), false);
  ASSERT_FALSE(g().IsFoundPlace(outside));
  Explore(Place(fixtures::PlaceName(65) + ", Derizaz"));
  explore().MapPlaceChosen(static_cast<int16_t>(outside));
  ASSERT_EQ(explore().HistoryCount(), 1);
  EXPECT_TRUE(explore().WithinSet->isEnabled());

  explore().WithinSet->click();
  EXPECT_TRUE(state().ExploreWithinSet());
  const data::PlaceRecord& from = g().Place(outside);
  EXPECT_EQ(state().CurrentPlace(), g().NearestFoundPlace(from.x, from.y, -1));
  EXPECT_EQ(explore().HistoryCount(), 0);
  EXPECT_FALSE(explore().BackButton->isEnabled());
  // Within the set nothing lies south of the set's last row.
  EXPECT_FALSE(explore().SouthButton->isEnabled());
}

TEST_F(ExploreTest, HoldingCtrlShowsTheMapUntilReleased) {
  struct Case {
    const char* what;
    bool localShow;
    bool moveElsewhere;
  };
  const Case cases[] = {
      {"a view", false, false},
      {"the local slideshow", true, false},
      {"a view, then another place", false, true},
      {"the local slideshow, then another place", true, true},
  };
  const int p = Place("Fennick, Pelmory"), other = Place("Saltcote, Pelmory");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Explore(p);
    explore().SetShowIntervalSeconds(60);
    explore().TabBtnClick(3);
    if (c.localShow) {
      Key(Qt::Key_F5);  // the show starts at tab 1
      Settle();
      explore().LocalShowTick();
      ASSERT_TRUE(explore().LocalShowRunning());
    }
    const int tab = Tab();

    Key(Qt::Key_Control);
    EXPECT_EQ(Tab(), 0);
    EXPECT_FALSE(explore().LocalShowRunning());
    EXPECT_EQ(state().ArrivalMode(),
              c.localShow ? THVExplore::kHeldWithShow : THVExplore::kHeldWithoutShow);
    Key(Qt::Key_Control);  // a repeat does not record again
    if (c.moveElsewhere) explore().MapPlaceChosen(static_cast<int16_t>(other));

    KeyUp(Qt::Key_Control);
    // The same view comes back, or the new place's first view once its photo is in.
    const int want = c.moveElsewhere ? 1 : tab;
    ASSERT_TRUE(fixtures::WaitFor([&] { return Tab() == want; }));
    EXPECT_TRUE(Shows(g().FirstViewOf(state().CurrentPlace()) + want - 1));
    EXPECT_EQ(explore().LocalShowRunning(), c.localShow);
    EXPECT_EQ(state().ArrivalMode(),
              c.localShow ? THVExplore::kStartShow : THVExplore::kShowFirstView);
    if (explore().LocalShowRunning()) explore().SShowButton->click();
    explore().hide();
  }
}

TEST_F(ExploreTest, TheLocalSlideshowResumesUntilItHasComeRoundOnce) {
  const int p = Place("Saltcote, Pelmory");
  Explore(p);
  explore().SetShowIntervalSeconds(60);
  EXPECT_TRUE(explore().StartGlyphShown());

  // Started on the map, it shows tab 1; stopped at tab 2 before coming round, it goes on
  // from there. The second photo is held up in a pipe until the test lets it through.
  const int second = g().FirstViewOf(p) + 1;
  const QString secondPath = fixtures::PhotoPath(disc_->path(), *tables_, second);
  {
    fixtures::Fifo slow(secondPath);
    ASSERT_TRUE(slow.Created());
    explore().SShowButton->click();
    EXPECT_EQ(Tab(), 1);
    EXPECT_FALSE(explore().StartGlyphShown());
    // A tick while the next photo is still decoding changes nothing.
    ASSERT_TRUE(fixtures::WaitFor([&] { return explore().Pictures()->LoadingView() == second; }));
    explore().LocalShowTick();
    EXPECT_EQ(Tab(), 1);
    slow.ReleaseLater(fixtures::PhotoBytes(*tables_, second));
    Settle();
  }
  QFile::remove(secondPath);
  fixtures::WriteFile(secondPath, fixtures::PhotoBytes(*tables_, second));
  explore().LocalShowTick();
  EXPECT_EQ(Tab(), 2);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(explore().LocalShowRunning());
  EXPECT_TRUE(explore().StartGlyphShown());
  EXPECT_EQ(explore().ShowStartTab(), 2);

  // Next view while it runs is a tick; once round to its start tab it starts over next time.
  explore().SShowButton->click();
  EXPECT_EQ(Tab(), 2);
  Settle();
  explore().NextPButton->click();
  EXPECT_EQ(Tab(), 1);
  Settle();
  explore().NextPButton->click();
  EXPECT_EQ(Tab(), 2);
  EXPECT_EQ(explore().ShowRounds(), 2);
  explore().SShowButton->click();
  EXPECT_EQ(explore().ShowStartTab(), 1);

  // A step stops it; it starts afresh at the new place from the map.
  explore().SShowButton->click();
  Key(Qt::Key_Up);
  EXPECT_NE(state().CurrentPlace(), p);
  EXPECT_EQ(state().ArrivalMode(), THVExplore::kStartShow);
  EXPECT_EQ(Tab(), 0);
  EXPECT_TRUE(explore().LocalShowRunning());
  EXPECT_EQ(explore().ShowRounds(), 0);
  explore().SShowButton->click();
}

TEST_F(ExploreTest, AWordInACaptionLeadsToThePlaceItNames) {
  struct Case {
    const char* what;
    int tab;  // 1: landscape caption, 2: portrait caption
    QString word;
    std::string goesTo;  // empty: stays
  };
  const std::vector<Case> cases = {
      {"a town under a landscape photo", 1, "Fennick", "Fennick, Pelmory"},
      {"London under a landscape photo", 1, "London", "London Government Row"},
      // Beside a portrait photo it is looked up as "London,", which no place is called.
      {"London beside a portrait photo", 2, "London", ""},
      {"a town beside a portrait photo", 2, "Fennick", "Fennick, Pelmory"},
      {"a word that names no place", 1, "lane", ""},
      {"the place itself", 2, "Saltcote", ""},
  };
  const int start = Place("Saltcote, Pelmory");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Explore(start);
    explore().TabBtnClick(c.tab);
    explore::CaptionBox& caption = c.tab == 1 ? *explore().LanCap : *explore().PortCap;
    const int history = explore().HistoryCount();
    SelectWord(caption, c.word);
    if (c.goesTo.empty()) {
      EXPECT_EQ(state().CurrentPlace(), start);
      EXPECT_FALSE(caption.textCursor().hasSelection());
      EXPECT_EQ(explore().HistoryCount(), history);
    } else {
      EXPECT_EQ(state().CurrentPlace(), Place(c.goesTo));
      EXPECT_EQ(explore().HistoryCount(), history + 1);
      EXPECT_EQ(Tab(), 0);
    }
    explore().hide();
  }

  // Within a found set that leaves Fennick out, its name leads nowhere.
  ASSERT_GT(g().SelectByYears(1940, 1955), 0);
  ASSERT_FALSE(g().IsFoundPlace(Place("Fennick, Pelmory")));
  state().SetExploreWithinSet(true);
  Explore(start);
  explore().TabBtnClick(1);
  SelectWord(*explore().LanCap, "Fennick");
  EXPECT_EQ(state().CurrentPlace(), start);
  EXPECT_FALSE(explore().LanCap->textCursor().hasSelection());
}

TEST_F(ExploreTest, ArrivalWaitsForASlowPhotoAndShowsItSoonAfter) {
  // Mode 2 brings up the first view after the show interval, mode 3 the local slideshow;
  // either waits while the photo is still being decoded.
  for (const int mode : {THVExplore::kShowFirstView, THVExplore::kStartShow}) {
    SCOPED_TRACE(mode);
    const int p = Place(mode == THVExplore::kStartShow ? "London City" : "Saltcote, Pelmory");
    const int v = g().FirstViewOf(p);
    fixtures::Fifo slow(fixtures::PhotoPath(disc_->path(), *tables_, v));
    ASSERT_TRUE(slow.Created());
    explore().SetShowIntervalSeconds(0);  // half a second
    state().SetCurrentPlace(static_cast<int16_t>(p));
    state().SetArrivalMode(mode);
    explore().SetUpExplore();  // nothing: it is set up once
    explore().show();
    ASSERT_EQ(state().CurrentPlace(), p);
    explore().ArriveAtPlace(static_cast<int16_t>(p));
    // The photo is asked for after a third of the interval and held up in its pipe.
    ASSERT_TRUE(fixtures::WaitFor([&] { return explore().Pictures()->LoadingView() == v; }));
    fixtures::WaitFor([] { return false; }, 900);
    EXPECT_EQ(Tab(), 0);
    slow.ReleaseLater(fixtures::PhotoBytes(*tables_, v));
    EXPECT_TRUE(fixtures::WaitFor([&] { return Tab() == 1; }, 2000));
    EXPECT_TRUE(Shows(v));
    EXPECT_EQ(explore().LocalShowRunning(), mode == THVExplore::kStartShow);
    if (explore().LocalShowRunning()) explore().SShowButton->click();
    explore().hide();
    // The pipe gives way to the photo again (writing into it would wait for a reader).
    const QString path = fixtures::PhotoPath(disc_->path(), *tables_, v);
    QFile::remove(path);
    fixtures::WriteFile(path, fixtures::PhotoBytes(*tables_, v));
  }
}

TEST_F(ExploreTest, HomeAndBackResumeTheViewUnlessTheSetOrThePlaceChanged) {
  enum Change { kNothing, kNewFoundSet, kOtherPlace };
  for (const Change change : {kNothing, kNewFoundSet, kOtherPlace}) {
    SCOPED_TRACE(change);
    Explore(Place("Fennick, Pelmory"));
    explore().SetShowIntervalSeconds(60);
    explore().TabBtnClick(4);
    Key(Qt::Key_Home);
    EXPECT_FALSE(explore().isVisible());
    EXPECT_TRUE(run_.windows->HVHomeWin->isVisible());
    EXPECT_FALSE(run_.windows->MapWin->isVisible());

    if (change == kNewFoundSet) g().SelectByYears(1900, 2000);
    if (change == kOtherPlace) state().SetCurrentPlace(static_cast<int16_t>(Place("London City")));
    run_.windows->HVHomeWin->IconImage->click();
    EXPECT_TRUE(explore().isVisible());
    EXPECT_FALSE(run_.windows->HVHomeWin->isVisible());
    EXPECT_EQ(Tab(), change == kNothing ? 4 : 0);
    EXPECT_EQ(run_.windows->MapWin->isVisible(), change != kNothing);
    explore().hide();
  }
}

TEST_F(ExploreTest, RoundTheCoastLeftAndRightStepAndUpAndDownDoNothing) {
  ASSERT_GT(g().SelectByYears(1000, 2000), 0);
  g().ApplyCoastRoute(run_.dialogs);
  const int start = data::kCoastRoute[3];
  state().SetExploreWithinSet(true);
  Explore(start);
  EXPECT_TRUE(explore().ClockButton->isVisible());
  EXPECT_FALSE(explore().NorthButton->isVisible());

  Key(Qt::Key_Right);
  EXPECT_EQ(state().CurrentPlace(), data::kCoastRoute[4]);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_EQ(state().CurrentPlace(), data::kCoastRoute[2]);
  Key(Qt::Key_Up);
  Key(Qt::Key_Down);
  EXPECT_EQ(state().CurrentPlace(), data::kCoastRoute[2]);
  EXPECT_EQ(explore().HistoryCount(), 3);
}

TEST_F(ExploreTest, HomeBeforeAnyPlaceStartsNearestTheHomePoint) {
  THVHomeWin& control = *run_.windows->HVHomeWin;
  control.show();
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QApplication::sendEvent(&control, &home);
  EXPECT_EQ(state().CurrentPlace(), g().NearestPlace(1476, 2510, -1));
  EXPECT_TRUE(explore().isVisible());
  EXPECT_FALSE(control.isVisible());
  EXPECT_EQ(Tab(), 0);
  EXPECT_TRUE(run_.windows->MapWin->isVisible());
}

// Prints the view on display to a PDF file on A4 paper lying as given.
class ExplorePrintTest : public ExploreTest {
 protected:
  QString Print(const QString& name, QPageLayout::Orientation orientation) {
    const QString pdf = run_.Folder() + u'/' + name;
    run_.dialogs.printDialog = [pdf, orientation](QPrinter& printer) {
      fixtures::PrintToPdf(printer, pdf, QPageSize::A4, orientation);
      return true;
    };
    explore().EPrint->trigger();
    return pdf;
  }
  // The screen is as it was before printing.
  void ExpectRestored(bool portrait) {
    for (QWidget* control :
         {explore().StepPanel, static_cast<QWidget*>(explore().NextPButton),
          static_cast<QWidget*>(explore().SShowButton), explore().PicTabPanel,
          static_cast<QWidget*>(explore().MapButton), static_cast<QWidget*>(explore().CloseBtn)})
      EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    EXPECT_TRUE((portrait ? explore().PortCap : explore().LanCap)->isVisible());
    EXPECT_FALSE((portrait ? explore().LanCap : explore().PortCap)->isVisible());
    EXPECT_EQ(explore().palette().color(QPalette::Window), theme::kWindowBlue);
  }
};

// A landscape view on upright paper (strips one below the other) and a portrait view on paper
// lying down (strips side by side): the photo where the page fit puts the captured screen,
// white round it, and the caption's words in the document.
TEST_F(ExplorePrintTest, PrintsThePhotoWhereThePageFitSaysWithItsCaption) {
  if (!fixtures::HavePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  const int p = Place("Saltcote, Pelmory");
  Explore(p);
  const int first = g().FirstViewOf(p);
  struct Case {
    bool portrait;
    QPageLayout::Orientation orientation;
    QStringList words;
  };
  const Case cases[] = {
      {false, QPageLayout::Portrait, {"Saltcote, Pelmory: View", "Fennick", "behind."}},
      {true, QPageLayout::Landscape, {"Saltcote, Pelmory:", "View 2", "Fennick", "behind."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.portrait);
    explore().NextPButton->click();
    Settle();
    const int v = first + (c.portrait ? 1 : 0);
    ASSERT_TRUE(Shows(v));
    const QString pdf = Print(QStringLiteral("photo%1.pdf").arg(c.portrait ? 1 : 0), c.orientation);
    EXPECT_TRUE(run_.dialogs.messages.empty());
    ExpectRestored(c.portrait);
    EXPECT_EQ(fixtures::PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Vantiqo: Photo"));
    const QString text = fixtures::PdfText(pdf).simplified();
    for (const QString& word : c.words) EXPECT_TRUE(text.contains(word)) << word.toStdString();

    QPrinter& printer = run_.frame->Printer();
    const int cw = explore().LanPicture->width();
    const int ch =
        c.portrait ? explore().PortPicture->height() : explore().IconImage->geometry().bottom() + 1;
    const platform::PageArea fit = platform::FitOnPage(printer.width(), printer.height(), cw, ch);
    constexpr int kDpi = 60;
    const QImage page = fixtures::RenderPdfPage(pdf, 1, kDpi);
    ASSERT_FALSE(page.isNull());
    const QRect area = fixtures::OnRenderedPage(
        printer, QRect(fit.left, fit.top, fit.Width(), fit.Height()), kDpi);
    const auto onPage = [&](QPoint screen) {
      return fixtures::OnPrintedPicture(area, QSize(cw, ch),
                                        c.orientation == QPageLayout::Landscape, screen);
    };
    const QWidget* picture = c.portrait ? static_cast<QWidget*>(explore().PortPicture)
                                        : static_cast<QWidget*>(explore().LanPicture);
    EXPECT_TRUE(fixtures::Near(page.pixel(onPage(picture->geometry().center())),
                               fixtures::PhotoColour(v).rgb()));
    // The window's blue is white on paper: beside the portrait picture, below the landscape
    // one (where the caption box was), and at the foot of the capture.
    const QPoint besideOrBelow = c.portrait ? QPoint(picture->geometry().right() + 30, ch - 4)
                                            : QPoint(cw - 10, picture->geometry().bottom() + 4);
    EXPECT_EQ(page.pixel(onPage(besideOrBelow)), qRgb(255, 255, 255));
  }
}

TEST_F(ExplorePrintTest, NothingPrintsWithoutAViewOrWhenCancelledAndAFailingStripStopsIt) {
  if (!fixtures::HavePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  Explore(Place("Saltcote, Pelmory"));
  explore().EPrint->trigger();  // no view shown yet
  EXPECT_EQ(run_.dialogs.printDialogs, 0);

  explore().NextPButton->click();
  Settle();
  explore().EPrint->trigger();  // cancelled
  EXPECT_EQ(run_.dialogs.printDialogs, 1);
  ExpectRestored(false);

  fixtures::FakePrinting printing;
  run_.frame->SetPrinting(&printing);
  printing.takesBitmaps = false;
  const QString none = Print(QStringLiteral("none.pdf"), QPageLayout::Portrait);
  EXPECT_FALSE(QFile::exists(none));
  ASSERT_EQ(run_.dialogs.messages.size(), 1U);
  EXPECT_EQ(run_.dialogs.messages[0].text, QStringLiteral("Printer does not print bitmaps"));

  printing.takesBitmaps = true;
  printing.failAt = 2;
  printing.error = 5;
  const QString part = Print(QStringLiteral("part.pdf"), QPageLayout::Portrait);
  run_.frame->SetPrinting(nullptr);
  ASSERT_EQ(run_.dialogs.messages.size(), 2U);
  EXPECT_EQ(run_.dialogs.messages[1].title, QStringLiteral("Vantiqo Roduzir Error"));
  EXPECT_EQ(run_.dialogs.messages[1].text, QStringLiteral("Printing stopped with error code 5"));
  // The document was ended without the caption.
  EXPECT_EQ(fixtures::PdfInfo(part, QStringLiteral("Pages")), QStringLiteral("1"));
  EXPECT_FALSE(fixtures::PdfText(part).contains(QStringLiteral("Fennick")));
  ExpectRestored(false);
}

TEST_F(ExploreTest, CopiesThePhotoAndTheCaptionAndTheKeysPrint) {
  const int p = Place("Saltcote, Pelmory");
  Explore(p);
  // Alt+P with the map up asks the map's print dialog (cancelled here); Alt+U the set-up.
  ASSERT_TRUE(run_.windows->MapWin->isVisible());
  Key(Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(run_.dialogs.printDialogs, 1);
  Key(Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(run_.dialogs.pageSetupDialogs, 1);

  explore().NextPButton->click();
  Settle();
  explore().ECopyImage->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            explore().LanPicture->Shown().toImage().convertToFormat(QImage::Format_RGB32));
  explore().ECopyCaption->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("Saltcote, Pelmory: View\nThe lane to Fennick leaves London behind."));
}

}  // namespace
