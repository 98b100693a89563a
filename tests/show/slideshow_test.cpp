#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <string>
#include <vector>

#include "control/control_layout.h"
#include "control/control_window.h"
#include "control/mini_map.h"
#include "data/gazetteer.h"
#include "explore/explore_window.h"
#include "explore/photo_view.h"
#include "frame/explore_state.h"
#include "map/map_window.h"
#include "pictures/picture_cache.h"
#include "screens/about_box.h"
#include "show/slideshow_window.h"
#include "show/text_strip.h"
#include "support/browser_stand_in.h"
#include "support/fixtures.h"
#include "support/paint_counter.h"
#include "support/program.h"

namespace {

// Places spread over the map with two views each, each view with a photo file of its own;
// "Quayside" has the only views of 1700, the second of them upright.
data::EditionSource ShowEdition() {
  std::vector<fixtures::PlaceAt> at;
  for (int i = 0; i < 50; ++i)
    at.push_back({fixtures::PlaceName(i), 300 + (i * 97) % 2400, 400 + (i * 389) % 4000});
  at.push_back({"Quayside, Pelmory", 1500, 2500});
  data::EditionSource edition = fixtures::Edition(at, 3072);
  edition.mapHeight = 4864;
  int code = 1000;
  for (data::PlaceSource& place : edition.places) {
    place.views.push_back(place.views[0]);
    // Each photo a file of its own.
    for (data::ViewSource& view : place.views) view.photoCode = std::to_string(code++);
    if (place.name == "Quayside, Pelmory") {
      for (data::ViewSource& view : place.views) view.year = 1700;
      place.views[1].portrait = true;
    }
  }
  return edition;
}

// The image time the tests run at: the shortest the seconds option can give.
constexpr int kT = 500;

class SlideshowTest : public testing::Test {
 protected:
  void SetUp() override {
    const data::GazetteerTables tables = data::AssembleTables(ShowEdition());
    fixtures::WriteDisc(run_.Disc(), tables);
    fixtures::WritePhotos(run_.Disc(), tables);
    ASSERT_TRUE(run_.Start());
    run_.windows->HVExplore->SetShowIntervalSeconds(0);
    ASSERT_EQ(run_.windows->HVExplore->ShowInterval(), kT);
    home().show();
  }

  THVHomeWin& home() { return *run_.windows->HVHomeWin; }
  THVShowWin& show() { return *run_.windows->HVShowWin; }
  TMapWin& map() { return *run_.windows->MapWin; }
  data::Gazetteer& g() { return run_.gazetteer; }
  int Place(const std::string& name) const { return run_.Place(name); }

  // A click on the mini-map at the place, with the Slideshow page in front.
  void ClickMiniMapAt(int place) {
    home().HomeTabs->setCurrentIndex(static_cast<int>(control::HomeTab::kShow));
    const data::PlaceRecord& p = g().Place(place);
    const QPoint at = control::MapToMiniMap({p.x, p.y}, 800, 600);
    QMouseEvent press(QEvent::MouseButtonPress, at, home().MiniMap->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, home().MiniMap->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(home().MiniMap, &press);
    QApplication::sendEvent(home().MiniMap, &release);
  }
  // The photo of the next view decoded, then the first-photo timer's step run at once.
  void FirstPhoto() {
    WaitForPhoto();
    show().FirstPicTimer.stop();
    show().FirstPicTimerTimer();
  }
  void WaitForPhoto() {
    const pictures::PictureCache* cache = run_.windows->HVExplore->Pictures();
    ASSERT_TRUE(fixtures::WaitFor([&] { return cache->LoadingView() != show().NextView(); }));
  }
  void Press(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    show().FormKeyDown(&press);
  }

  fixtures::Program run_;
};

TEST_F(SlideshowTest, EverywhereShowsOnePhotoAPlaceAndMovesOnByThirds) {
  g().BuildShowList(data::kShowEverywhere);
  const int start = Place("Quayside, Pelmory");
  ClickMiniMapAt(start);
  ASSERT_TRUE(show().isVisible());
  EXPECT_FALSE(home().isVisible());
  // The map at the start place, taking no input, for one image time.
  EXPECT_EQ(show().MapPlace(), start);
  EXPECT_TRUE(map().isVisible());
  EXPECT_FALSE(map().isEnabled());
  EXPECT_TRUE(show().FirstPicTimer.isActive());
  EXPECT_EQ(show().FirstPicTimer.interval(), kT);

  // The explode draws its frames over the map's view, then the photo replaces the map.
  const QImage before = map().Canvas().copy();
  FirstPhoto();
  EXPECT_EQ(show().ExplodeStep(), 2);
  EXPECT_NE(map().Canvas(), before);
  const int first = g().FirstViewOf(start);
  ASSERT_TRUE(fixtures::WaitFor([&] { return show().CurrentView() == first; }));
  EXPECT_FALSE(map().isVisible());
  EXPECT_TRUE(show().LanPicture->isVisible());
  const QColor shown = show().LanPicture->Shown().toImage().pixelColor(100, 100);
  const QColor want = fixtures::PhotoColour(first).toRgb();
  EXPECT_NEAR(shown.red(), want.red(), 12);
  EXPECT_NEAR(shown.green(), want.green(), 12);
  EXPECT_NEAR(shown.blue(), want.blue(), 12);
  // One photo a place: the map comes back after one image time.
  EXPECT_EQ(show().NextView(), -1);
  EXPECT_TRUE(show().BackToMapTimer.isActive());
  EXPECT_EQ(show().BackToMapTimer.interval(), kT);

  // The map comes back at the old place for a third of the time, the next place chosen.
  show().BackToMapTimerTimer();
  EXPECT_TRUE(map().isVisible());
  EXPECT_NE(show().ShowPlace(), start);
  EXPECT_EQ(show().MapPlace(), start);
  EXPECT_EQ(show().NewMapPlaceTimer.interval(), kT / 3);

  // Esc now explores the place still on the map.
  Press(Qt::Key_Escape);
  EXPECT_FALSE(show().isVisible());
  EXPECT_TRUE(run_.windows->HVExplore->isVisible());
  EXPECT_EQ(run_.explore->CurrentPlace(), start);
  EXPECT_FALSE(run_.explore->ExploreWithinSet());
  EXPECT_TRUE(map().isEnabled());
  EXPECT_FALSE(show().NewMapPlaceTimer.isActive());
}

TEST_F(SlideshowTest, AOnePlaceShowRepeatsItsPhotosWithTheMapBetween) {
  ASSERT_EQ(g().SelectByYears(1600, 1800), 1);
  g().BuildShowList(data::kShowFoundSet);
  const int quay = Place("Quayside, Pelmory");
  const int first = g().FirstViewOf(quay);
  ClickMiniMapAt(quay);
  ASSERT_TRUE(show().isVisible());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    FirstPhoto();
    ASSERT_TRUE(fixtures::WaitFor([&] { return show().CurrentView() == first; }));
    EXPECT_EQ(show().NextView(), first + 1);
    EXPECT_EQ(show().NextPicTimer.interval(), kT);
    // The second view is upright.
    WaitForPhoto();
    show().NextPicTimer.stop();
    show().NextPicTimerTimer();
    EXPECT_EQ(show().CurrentView(), first + 1);
    EXPECT_TRUE(show().PortPicture->isVisible());
    EXPECT_FALSE(show().LanPicture->isVisible());
    // Back to the map, and the same place again.
    show().BackToMapTimer.stop();
    show().BackToMapTimerTimer();
    EXPECT_EQ(show().ShowPlace(), quay);
    EXPECT_EQ(show().NextView(), first);
    show().NewMapPlaceTimer.stop();
    show().NewMapPlaceTimerTimer();
    EXPECT_EQ(show().MapPlace(), quay);
    EXPECT_EQ(show().FirstPicTimer.interval(), kT * 2 / 3);
  }
  // Home goes back to the control screen.
  Press(Qt::Key_Home);
  EXPECT_FALSE(show().isVisible());
  EXPECT_TRUE(home().isVisible());
  EXPECT_FALSE(map().isVisible());
}

TEST_F(SlideshowTest, TheMusicButtonAndTheUsersOwnMusic) {
  g().BuildShowList(data::kShowEverywhere);
  home().MusicOn->setChecked(true);
  ClickMiniMapAt(Place("Quayside, Pelmory"));
  EXPECT_TRUE(show().MusicOn());
  EXPECT_EQ(show().MusicFile(), run_.frame->StandardShowMusicPath());

  // Switched off in the show, the option follows and the next show starts silent.
  show().MusicButton->click();
  EXPECT_FALSE(show().MusicOn());
  EXPECT_FALSE(home().MusicOn->isChecked());
  Press(Qt::Key_Home);
  ClickMiniMapAt(Place("Quayside, Pelmory"));
  EXPECT_FALSE(show().MusicOn());
  Press(Qt::Key_Home);

  // "Music I Have Loaded" plays the user's copy, or the standard music while there is none.
  home().MusicOn->setChecked(true);
  home().MusicIHaveLoaded->setChecked(true);
  ClickMiniMapAt(Place("Quayside, Pelmory"));
  EXPECT_EQ(show().MusicFile(), run_.frame->StandardShowMusicPath());
  Press(Qt::Key_Home);
  fixtures::WriteFile(run_.frame->UserMusicPath(), fixtures::TuneBytes(fixtures::kTuneMs));
  ClickMiniMapAt(Place("Quayside, Pelmory"));
  EXPECT_EQ(show().MusicFile(), run_.frame->UserMusicPath());
  // The tune ends and comes back five seconds later.
  ASSERT_TRUE(fixtures::WaitFor([&] { return show().MusicRepTimer.isActive(); }));
  EXPECT_EQ(show().MusicRepTimer.interval(), 5000);
}

TEST_F(SlideshowTest, CaptionStylesAndTheTitleScrollsMeasure) {
  const int quay = Place("Quayside, Pelmory");
  const int first = g().FirstViewOf(quay);
  // Each show starts from a whole list: a show that moved on has taken its first place off.
  const auto startAtQuay = [&] {
    g().BuildShowList(data::kShowEverywhere);
    ClickMiniMapAt(quay);
    ASSERT_EQ(show().ShowPlace(), quay);
  };

  // Captions: the place's name at the start, then the title line in bold and the body.
  home().RadioButton3->setChecked(true);
  startAtQuay();
  EXPECT_TRUE(show().CapSpace->isVisible());
  EXPECT_EQ(show().CapSpace->toPlainText(), g().PlaceName(quay));
  FirstPhoto();
  ASSERT_TRUE(fixtures::WaitFor([&] { return show().CurrentView() == first; }));
  EXPECT_TRUE(show().CapSpace->toPlainText().startsWith(g().ViewTitle(first)));
  EXPECT_TRUE(show().CapSpace->toPlainText().endsWith(g().Body(first)));
  EXPECT_EQ(show().CapSpace->y(), show().Layout().capMiddleTop);
  Press(Qt::Key_Home);

  // Scrolling titles: the title takes one image time by the clock, and the ticks it took
  // time the next; a new seconds value times by the clock again.
  home().RadioButton2->setChecked(true);
  startAtQuay();
  FirstPhoto();
  ASSERT_TRUE(fixtures::WaitFor([&] { return show().CurrentView() == first; }));
  EXPECT_FALSE(show().CapSpace->isVisible());
  ASSERT_TRUE(fixtures::WaitFor([&] { return show().MeasuredTicks() > 0; }, 3000));
  // 14 ms ticks over 500 ms, give or take a loaded machine.
  EXPECT_GT(show().MeasuredTicks(), 5);
  show().ResetMeasuredTicks();
  EXPECT_EQ(show().MeasuredTicks(), -1);
  Press(Qt::Key_Home);

  // Product text: the title in the one-line panel, the product texts rolling in the strip.
  home().RadioButton1->setChecked(true);
  startAtQuay();
  FirstPhoto();
  ASSERT_TRUE(fixtures::WaitFor([&] { return show().CurrentView() == first; }));
  EXPECT_TRUE(show().PlacenamePanel->isVisible());
  EXPECT_EQ(show().PlacenamePanel->text(), g().ViewTitle(first));
}

using fixtures::PaintCounter;

// The product texts roll through the strip a pixel a tick; each tick repaints the strip and
// nothing else of the window.
TEST_F(SlideshowTest, TheStripScrollsAloneAPixelATick) {
  g().BuildShowList(data::kShowEverywhere);
  home().RadioButton1->setChecked(true);
  ClickMiniMapAt(Place("Quayside, Pelmory"));
  show().FirstPicTimer.stop();
  ASSERT_TRUE(show().TextScrollBox->isVisible());
  QCoreApplication::processEvents();
  PaintCounter strip(show().TextScrollBox);
  PaintCounter window(&show());
  PaintCounter buttons(show().TitlePanel);
  const int before = show().TextScrollBox->Position();
  ASSERT_TRUE(fixtures::WaitFor([&] { return show().TextScrollBox->Position() >= before + 10; }));
  QCoreApplication::processEvents();
  EXPECT_GT(strip.paints, 0);
  EXPECT_EQ(window.paints, 0);
  EXPECT_EQ(buttons.paints, 0);
}

TEST_F(SlideshowTest, ExitCancelledStartsTheShowAfresh) {
  g().BuildShowList(data::kShowEverywhere);
  const int quay = Place("Quayside, Pelmory");
  ClickMiniMapAt(quay);
  int shown = 0;
  run_.dialogs.modal = [&](QDialog&) {
    shown = show().isVisible() ? 2 : 1;
    return QDialog::Rejected;
  };
  show().SpeedButton1->click();
  EXPECT_EQ(shown, 1);  // the show went before the exit dialog came
  EXPECT_TRUE(show().isVisible());
  EXPECT_FALSE(show().Stopping());
  EXPECT_EQ(show().MapPlace(), quay);
  EXPECT_TRUE(show().FirstPicTimer.isActive());
}

// The about box's web link, chosen from the menu during a show: the show stops and hands over
// to the explore screen at the place on the map, which goes to the task bar with the rest of
// the program, and the browser opens the maker's site.
TEST_F(SlideshowTest, TheAboutLinkStopsTheShowMinimisesAndOpensTheSite) {
  fixtures::BrowserStandIn desktop;
  desktop.Register("http", desktop.QuotedScript() + " %u");
  g().BuildShowList(data::kShowEverywhere);
  const int start = Place("Quayside, Pelmory");
  ClickMiniMapAt(start);
  ASSERT_TRUE(show().isVisible());
  THVAboutBox& about = *run_.windows->HVAboutBox;
  run_.dialogs.modal = [&](QDialog& dialog) {
    dialog.show();
    about.Label1Click();
    dialog.hide();
    return QDialog::Rejected;
  };
  home().About->trigger();
  EXPECT_EQ(run_.dialogs.modalCount, 1);
  EXPECT_FALSE(show().isVisible());
  EXPECT_FALSE(show().FirstPicTimer.isActive());
  THVExplore& explore = *run_.windows->HVExplore;
  EXPECT_TRUE(explore.isVisible());
  EXPECT_TRUE(explore.windowState() & Qt::WindowMinimized);
  EXPECT_EQ(run_.explore->CurrentPlace(), start);
  EXPECT_EQ(desktop.RecordedArguments(), QStringList{"www.vantiqo.example"});
}

}  // namespace
