#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <string>
#include <vector>

#include "control/control_window.h"
#include "control/goto_tab.h"
#include "control/mini_map.h"
#include "control/place_name_box.h"
#include "control/search_tab.h"
#include "control/tile_panel.h"
#include "control/timeline_tab.h"
#include "data/gazetteer.h"
#include "explore/explore_window.h"
#include "frame/explore_state.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace {

// Places spread over the island's map, three of them starting with C.
data::EditionSource ControlEdition() {
  std::vector<fixtures::PlaceAt> at;
  for (int i = 0; i < 50; ++i)
    at.push_back({fixtures::PlaceName(i), 300 + (i * 97) % 2400, 400 + (i * 389) % 4000});
  at.push_back({"Carrow, Pelmory", 1470, 2500});
  at.push_back({"Cobble, Pelmory", 2600, 4500});
  data::EditionSource edition = fixtures::Edition(at, 3072);
  edition.mapHeight = 4864;
  // Two views a place, as a disc needs at least a hundred; the first ten places are old.
  for (size_t i = 0; i < edition.places.size(); ++i) {
    data::PlaceSource& place = edition.places[i];
    place.views[0].year = static_cast<int16_t>(i < 10 ? 1850 : 1950);
    place.views.push_back(place.views[0]);
  }
  return edition;
}

class ControlTest : public testing::Test {
 protected:
  void Start(QSize screen = {800, 600}, const std::optional<QByteArray>& startHere = {}) {
    tables_ = data::AssembleTables(ControlEdition());
    fixtures::WriteDisc(run_.Disc(), tables_, std::nullopt, startHere);
    fixtures::WritePhotos(run_.Disc(), tables_);
    run_.system.screen = {screen.width(), screen.height(), 24};
    ASSERT_TRUE(run_.Start());
  }
  THVHomeWin& home() { return *run_.windows->HVHomeWin; }
  THVExplore& explore() { return *run_.windows->HVExplore; }
  frame::ExploreState& state() { return *run_.explore; }
  data::Gazetteer& g() { return run_.gazetteer; }
  int Place(const std::string& name) const { return run_.Place(name); }
  // A click on the mini-map at a point of the detailed map.
  void ClickMiniMap(QPoint map) {
    const QPoint at =
        control::MapToMiniMap(map, run_.system.screen.width, run_.system.screen.height);
    QMouseEvent press(QEvent::MouseButtonPress, at, home().MiniMap->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, home().MiniMap->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(home().MiniMap, &press);
    QApplication::sendEvent(home().MiniMap, &release);
  }
  // Keys typed into a control, as the keyboard sends them.
  static void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
      const int key = Qt::Key_A + (c.toUpper().unicode() - 'A');
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
    }
  }
  static void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  QRgb MiniMapAt(int place) {
    const data::PlaceRecord& p = g().Place(place);
    const QPoint at =
        control::MapToMiniMap({p.x, p.y}, run_.system.screen.width, run_.system.screen.height);
    return home().MiniMap->Canvas().pixel(at);
  }

  fixtures::Program run_;
  data::GazetteerTables tables_;
};

TEST_F(ControlTest, TheMiniMapPictureMustSuitTheScreen) {
  // At 1024 x 768 only "mimi.bmp" will do, whatever else lies there; a file that is not an
  // 8-bit bitmap counts as missing.
  const data::GazetteerTables tables = data::AssembleTables(ControlEdition());
  for (const bool garbled : {false, true}) {
    SCOPED_TRACE(garbled);
    fixtures::Program run;
    fixtures::WriteDisc(run.Disc(), tables);
    const QString large = run.Disc() + "/mimi.bmp";
    ASSERT_TRUE(QFile::exists(run.Disc() + "/mimimi.bmp"));
    if (garbled)
      fixtures::WriteFile(large, "BM not a picture at all, but long enough to have a header.....");
    else
      ASSERT_TRUE(QFile::remove(large));
    run.system.screen = {1024, 768, 24};
    run.Create();
    EXPECT_TRUE(run.frame->Quitting());
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0].text,
              "Cannot read data file - is Vantiqo Pelmory correctly installed?");
    EXPECT_FALSE(run.gazetteer.Loaded());  // nothing after the picture was read
  }
}

TEST_F(ControlTest, ScreenIsLaidOutForItsSize) {
  for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
    SCOPED_TRACE(screen.width());
    fixtures::Program run;
    fixtures::WriteDisc(run.Disc(), data::AssembleTables(ControlEdition()));
    run.system.screen = {screen.width(), screen.height(), 24};
    ASSERT_TRUE(run.Start());
    THVHomeWin& home = *run.windows->HVHomeWin;
    const control::ControlLayout l = control::LayOutControl(screen.width(), screen.height());
    EXPECT_EQ(home.HomeTabs->geometry(), l.homeTabs);
    EXPECT_EQ(home.MiniMap->geometry(), l.miniMap);
    EXPECT_EQ(home.MiniMap->Canvas().size(), l.miniMap.size());
    EXPECT_EQ(home.HomeTabs->count(), 5);
    // The pictures drawn for the screen are in place.
    for (const QLabel* picture :
         {home.GoToSheet->StartImage, home.SearchSheet->LookImage, home.LeftBBar, home.RightBBar,
          home.TimeSheet->TimePanel[0], home.TimeSheet->TimeImage10, home.TimeSheet->RHandImage,
          home.TourPanels[33]->Picture})
      EXPECT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
    // The list of names is filled, in alphabetical order.
    EXPECT_EQ(home.GoToSheet->GoToCombo->List()->count(), 52);
    EXPECT_EQ(home.GoToSheet->GoToCombo->List()->item(0)->text(), "Belford");
  }
}

TEST_F(ControlTest, GoToMarksTheFirstNameTypedAndGoesThere) {
  Start();
  home().show();
  control::PlaceNameBox* names = home().GoToSheet->GoToCombo;
  home().activateWindow();
  names->Edit()->setFocus();
  ASSERT_TRUE(fixtures::WaitFor([&] { return names->Edit()->hasFocus(); }));
  // "c": the first place in alphabetical order that starts with C or c.
  Type(names->Edit(), "c");
  const int carrow = Place("Carrow, Pelmory");
  EXPECT_EQ(home().MarkedPlace(), carrow);
  EXPECT_EQ(MiniMapAt(carrow), QColor(255, 255, 128).rgb());
  EXPECT_EQ(home().GoToSheet->MarkCheckBox->checkState(), Qt::PartiallyChecked);
  // A letter no name continues takes the marker away, and Go does nothing but beep.
  Type(names->Edit(), "x");
  EXPECT_EQ(home().MarkedPlace(), -1);
  EXPECT_NE(MiniMapAt(carrow), QColor(255, 255, 128).rgb());
  home().GoToSheet->GoButton->click();
  EXPECT_TRUE(home().isVisible());
  EXPECT_EQ(state().CurrentPlace(), -1);
  // Go goes to the name typed, out of any found set.
  g().SelectByYears(1800, 1900);
  state().SetExploreWithinSet(true);
  names->Edit()->clear();
  Type(names->Edit(), "cob");
  // Enter anywhere on the Go To page presses Go.
  home().ClearActiveControl();
  Press(&home(), Qt::Key_Return);
  EXPECT_EQ(state().CurrentPlace(), Place("Cobble, Pelmory"));
  EXPECT_FALSE(state().ExploreWithinSet());
  EXPECT_TRUE(explore().isVisible());
  EXPECT_FALSE(home().isVisible());
}

TEST_F(ControlTest, AMiniMapClickExploresTheNearestPlaceOfTheRightSet) {
  Start();
  home().show();
  // The found set holds only the first ten places; the Timeline tab did not make it.
  ASSERT_GT(g().SelectByYears(1800, 1900), 0);
  home().HomeTabs->setCurrentIndex(static_cast<int>(control::HomeTab::kTimeline));
  ClickMiniMap({1470, 2500});
  EXPECT_FALSE(state().ExploreWithinSet());
  EXPECT_EQ(state().CurrentPlace(), Place("Carrow, Pelmory"));
  EXPECT_TRUE(explore().isVisible());
  EXPECT_FALSE(home().isVisible());

  // Now it did: the click explores within the set, at its nearest place.
  explore().hide();
  home().show();
  home().FoundSetOwners().timelineGeneration = g().FoundSetGeneration();
  ClickMiniMap({1470, 2500});
  EXPECT_TRUE(state().ExploreWithinSet());
  EXPECT_TRUE(g().IsFoundPlace(state().CurrentPlace()));
  const data::PlaceRecord& at = g().Place(state().CurrentPlace());
  EXPECT_EQ(state().CurrentPlace(), g().NearestFoundPlace(at.x, at.y, -1));
}

TEST_F(ControlTest, MarkAllAndFlashingPaintTheMiniMap) {
  Start();
  home().show();
  const int someone = Place(fixtures::PlaceName(7));
  const QRgb clean = MiniMapAt(someone);
  home().GoToSheet->MarkCheckBox->click();
  EXPECT_EQ(MiniMapAt(someone), QColor(255, 255, 128).rgb());
  home().GoToSheet->MarkCheckBox->click();
  EXPECT_EQ(MiniMapAt(someone), clean);

  // The found set flashes light yellow first, then green; places outside it stay clean.
  ASSERT_GT(g().SelectByYears(1800, 1900), 0);
  ASSERT_TRUE(g().IsFoundPlace(someone));
  const int outside = Place(fixtures::PlaceName(30));
  ASSERT_FALSE(g().IsFoundPlace(outside));
  const QRgb outsideClean = MiniMapAt(outside);
  home().StartFlashing(THVHomeWin::kFlashFoundSet);
  home().MMFlashTimerTimer();
  EXPECT_EQ(MiniMapAt(someone), QColor(255, 255, 128).rgb());
  home().MMFlashTimerTimer();
  EXPECT_EQ(MiniMapAt(someone), QColor(0, 128, 0).rgb());
  EXPECT_EQ(MiniMapAt(outside), outsideClean);

  // Exploring and coming back resumes it.
  home().IconImage->click();
  EXPECT_FALSE(home().Flashing());
  run_.windows->HVExplore->hide();
  home().show();
  EXPECT_TRUE(home().Flashing());
}

TEST_F(ControlTest, AStartHereNameGoesThereOnceOnTheFirstPaint) {
  // As the file holds it: the name and its line break.
  Start({800, 600}, QByteArray("Cobble, Pelmory\r\n"));
  home().show();
  ASSERT_TRUE(fixtures::WaitFor([&] { return explore().isVisible(); }));
  EXPECT_EQ(state().CurrentPlace(), Place("Cobble, Pelmory"));
  EXPECT_FALSE(home().isVisible());

  explore().hide();
  home().show();
  home().repaint();
  fixtures::WaitFor([] { return false; }, 200);
  EXPECT_TRUE(home().isVisible());
  EXPECT_FALSE(explore().isVisible());
}

}  // namespace
