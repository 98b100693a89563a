/*
 * Drives the Search, Timeline and Tour pages of the running program and checks the found set each
 * one makes. The fixture builds an edition of fifty plain places and four with chosen captions,
 * years and topics, and marks coast views. It then writes the disc and photos, starts the program,
 * shows the home window and counts the timeline's queried signals. Helpers fill the search boxes,
 * send keys and clicks, and read the found set back as place numbers, so each test compares sets
 * of names. Timer-driven behaviour is awaited with fixtures::WaitFor rather than fixed sleeps.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "control/control_window.h"
#include "control/mini_map.h"
#include "control/search_tab.h"
#include "control/tile_panel.h"
#include "control/timeline_steps.h"
#include "control/timeline_tab.h"
#include "control/tour_tab.h"
#include "data/gazetteer.h"
#include "data/tours.h"
#include "explore/explore_window.h"
#include "frame/explore_state.h"
#include "support/fixtures.h"
#include "support/paint_counter.h"
#include "support/program.h"

namespace {

using control::HomeTab;

// Fifty plain places, and four whose captions, years and topics the pages look for.
data::EditionSource PagesEdition() {
  // The modular offsets keep the fifty plain places inside x 300 to 2699 and y 400 to 4399.
  std::vector<fixtures::PlaceAt> at;
  for (int i = 0; i < 50; ++i)
    at.push_back({fixtures::PlaceName(i), 300 + (i * 97) % 2400, 400 + (i * 389) % 4000});
  at.push_back({"Castleton, Pelmory", 1400, 2400});
  at.push_back({"Wickham, Pelmory", 900, 1200});
  at.push_back({"Thorpe, Pelmory", 2000, 3000});
  at.push_back({"Riverside, Pelmory", 1700, 4200});
  data::EditionSource edition = fixtures::Edition(at, 3072);
  edition.mapHeight = 4864;
  // Each place gets a second view copied from the first, so Castleton can hold different captions
  // at views 0 and 1.
  for (data::PlaceSource& place : edition.places) place.views.push_back(place.views[0]);

  // Overwrites one view's caption, year and topic mask for every place of that name; topicsA
  // defaults to 0, so a call without topics clears them.
  const auto set = [&](const std::string& name, size_t v, const char* title, const char* body,
                       int16_t year, uint32_t topicsA = 0) {
    for (data::PlaceSource& place : edition.places) {
      if (place.name != name) continue;
      place.views[v].title = title;
      place.views[v].body = body;
      place.views[v].year = year;
      place.views[v].topicMaskA = topicsA;
    }
  };
  set("Castleton, Pelmory", 0, "The keep", "A Norman keep above the river.", 1100, data::Bit(5));
  set("Castleton, Pelmory", 1, "Church", "The river at dusk.", 1950);
  set("Wickham, Pelmory", 0, "Harbour", "Fishing boats at dawn.", 1850);
  set("Thorpe, Pelmory", 0, "Caf\xe9", "Tea on the green.", 1990);
  set("Riverside, Pelmory", 0, "Bridge", "Swans on the river.", 1950);
  return edition;
}

class FoundSetPagesTest : public testing::Test {
 protected:
  // The coast marking must happen before WriteDisc, because the disc is written from tables_.
  void SetUp() override {
    tables_ = data::AssembleTables(PagesEdition());
    // The first view of every place on the coast route is a coast view, as on a real disc.
    for (const int16_t q : data::kCoastRoute) {
      // Route entries past the edition's place count are skipped, so a small edition still works.
      if (q >= tables_.PlaceCount()) continue;
      const int16_t v = tables_.PlaceTable[static_cast<size_t>(q)].FirstView;
      // The bit is ORed in, keeping any topics the first view already has.
      tables_.ViewTable[static_cast<size_t>(v)].TopicMaskA |= data::kTopicRoundCoast;
    }
    fixtures::WriteDisc(run_.Disc(), tables_);
    fixtures::WritePhotos(run_.Disc(), tables_);
    ASSERT_TRUE(run_.Start());
    home().show();
    // The connection is made after Start, so queries_ counts only what each test causes and begins
    // at 0.
    QObject::connect(timeline(), &control::TimelineTab::queried, [this] { ++queries_; });
  }

  THVHomeWin& home() { return *run_.windows->HVHomeWin; }
  control::SearchTab* search() { return home().SearchSheet; }
  control::TimelineTab* timeline() { return home().TimeSheet; }
  control::TourTab* tour() { return home().TourSheet; }
  data::Gazetteer& g() { return run_.gazetteer; }
  int Place(const std::string& name) const { return run_.Place(name); }
  // The tab index is taken to equal the HomeTab value.
  void ShowPage(HomeTab tab) { home().HomeTabs->setCurrentIndex(static_cast<int>(tab)); }

  std::set<int> FoundPlaces() {
    std::set<int> found;
    // Follows the found list from FoundHead through FoundNext until HasPlace fails. The cap of 100
    // stops a chain that loops from hanging the test.
    for (int16_t p = g().FoundHead(); g().HasPlace(p) && found.size() < 100; p = g().FoundNext(p))
      found.insert(p);
    return found;
  }
  std::set<int> Places(const std::vector<std::string>& names) {
    std::set<int> places;
    for (const std::string& name : names) places.insert(Place(name));
    return places;
  }
  static void Press(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  static void Click(QWidget* target) {
    // Only a press is sent, at the widget's centre, with no release.
    const QPoint at(target->width() / 2, target->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  // The search page's four boxes filled and Search pressed.
  void Search(const std::array<QString, 4>& terms, bool caseSensitive = false,
              bool titlesOnly = false, bool withinSet = false) {
    control::SearchTab* page = search();
    const std::array<QLineEdit*, 4> boxes = {page->FText0, page->FText1, page->FText2,
                                             page->FText3};
    for (size_t t = 0; t < boxes.size(); ++t) boxes[t]->setText(terms[t]);
    page->CaseCheckBox->setChecked(caseSensitive);
    (titlesOnly ? page->TitleOnlyButton : page->AllTextButton)->setChecked(true);
    page->FSetCheckBox->setChecked(withinSet);
    page->SearchButton->click();
  }

  fixtures::Program run_;
  data::GazetteerTables tables_;
  int queries_ = 0;
};

// ---------------------------------------------------------------------------------------
// Search

TEST_F(FoundSetPagesTest, SearchFindsThePlacesWhoseCaptionsHoldTheWords) {
  ShowPage(HomeTab::kSearch);
  struct Case {
    const char* what;
    std::array<QString, 4> terms;
    bool caseSensitive;
    bool titlesOnly;
    std::vector<std::string> found;
  };
  // From these cases, boxes 0 and 1 form one group where either term matches, and boxes 2 and 3
  // another. Both groups must match, terms match inside place names, and the place name counts
  // even with titles only. For example, "river" alone would find Castleton and Riverside, but
  // adding "swans" leaves Riverside.
  const std::vector<Case> cases = {
      {"any mix of capitals", {"KEEP", "", "", ""}, false, false, {"Castleton, Pelmory"}},
      {"exact spelling only", {"Keep", "", "", ""}, true, false, {}},
      {"inside a place name", {"ckha", "", "", ""}, false, false, {"Wickham, Pelmory"}},
      {"group 2 alone", {"", "", "harbour", ""}, false, false, {"Wickham, Pelmory"}},
      {"either of group 1",
       {"keep", "tea on", "", ""},
       false,
       false,
       {"Castleton, Pelmory", "Thorpe, Pelmory"}},
      {"both groups", {"river", "", "swans", ""}, false, false, {"Riverside, Pelmory"}},
      {"a body word with titles only", {"boats", "", "", ""}, false, true, {}},
      {"the place name with titles only",
       {"wickham", "", "", ""},
       false,
       true,
       {"Wickham, Pelmory"}},
      {"an accented letter",
       {QStringLiteral("caf\u00e9"), "", "", ""},
       false,
       false,
       {"Thorpe, Pelmory"}},
      {"a letter no caption can hold", {QStringLiteral("caf\u0113"), "", "", ""}, false, false, {}},
      {"spaces round a word", {"  keep  ", "", "", ""}, false, false, {"Castleton, Pelmory"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Search(c.terms, c.caseSensitive, c.titlesOnly);
    EXPECT_EQ(FoundPlaces(), Places(c.found));
    const int count = static_cast<int>(c.found.size());
    // The report counts places, not views: one place is reported even though Castleton matches in
    // two.
    EXPECT_EQ(search()->FoundReport->text(), QStringLiteral("%1 places found").arg(count));
    EXPECT_EQ(home().FoundSetOwners().searchCount, count);
    // The within-set box is enabled only when the search found something, and the home window
    // flashes in the same cases.
    EXPECT_EQ(search()->FSetCheckBox->isEnabled(), count > 0);
    EXPECT_EQ(home().Flashing(), count > 0);
  }
  // No case beeps, not even those that find nothing.
  EXPECT_EQ(run_.dialogs.beeps, 0);
}

TEST_F(FoundSetPagesTest, NothingToSearchBeepsAndChangesNothing) {
  ShowPage(HomeTab::kSearch);
  // "river" matches Castleton's church and Riverside's bridge, the two places asserted next.
  Search({"river", "", "", ""});
  const int generation = g().FoundSetGeneration();
  const std::set<int> found = FoundPlaces();
  ASSERT_EQ(found.size(), 2u);
  // Enter in a box that holds only spaces.
  search()->FText0->setText("   ");
  // A box holding only spaces counts as nothing to search, so Enter beeps and leaves the set,
  // report and flashing as they were.
  Press(search()->FText0, Qt::Key_Return);
  EXPECT_EQ(run_.dialogs.beeps, 1);
  EXPECT_EQ(g().FoundSetGeneration(), generation);
  EXPECT_EQ(FoundPlaces(), found);
  EXPECT_EQ(search()->FoundReport->text(), "2 places found");
  EXPECT_TRUE(home().Flashing());

  // A search that finds nothing empties the set; the greyed box is no longer checked, so the
  // next search is not stuck looking in a set that is not there.
  Search({"river", "", "", ""}, false, false, true);
  // Searching within the two-place set for a word neither holds empties the set.
  Search({"nowhere", "", "", ""}, false, false, true);
  EXPECT_FALSE(g().FoundSetExists());
  EXPECT_FALSE(search()->FSetCheckBox->isEnabled());
  EXPECT_FALSE(search()->FSetCheckBox->isChecked());
  // The box still reads "nowhere" and the within-set box is unchecked, so this search covers all
  // places. It finds nothing but does not beep.
  search()->SearchButton->click();
  EXPECT_EQ(run_.dialogs.beeps, 1);
  EXPECT_FALSE(home().Flashing());

  // "New search" resets the page and keeps the found set.
  Search({"keep", "", "", ""}, true, true);
  search()->ClearButton->click();
  EXPECT_TRUE(search()->FText0->text().isEmpty());
  EXPECT_FALSE(search()->CaseCheckBox->isChecked());
  EXPECT_TRUE(search()->AllTextButton->isChecked());
  EXPECT_EQ(search()->FoundReport->text(), "0 places found");
  EXPECT_EQ(home().FoundSetOwners().searchCount, 0);
  EXPECT_FALSE(home().Flashing());
  // New search clears the page but not the gazetteer's set, so Castleton is still found.
  EXPECT_EQ(FoundPlaces(), Places({"Castleton, Pelmory"}));
}

TEST_F(FoundSetPagesTest, ASearchWithinTheTimelinesSetTestsOnlyItsViews) {
  // The timeline on 1066 to 1154: the keep of 1100 and nothing else.
  ShowPage(HomeTab::kTimeline);
  // A page step to 600 shows 1066 to 1154, the range the dragging test also reaches.
  timeline()->TimeScrollBarScroll(control::TimelineScroll::kPageStep, 600);
  ASSERT_EQ(FoundPlaces(), Places({"Castleton, Pelmory"}));

  ShowPage(HomeTab::kSearch);
  EXPECT_TRUE(search()->FSetCheckBox->isEnabled());
  Search({"river", "", "", ""}, false, false, true);
  EXPECT_EQ(FoundPlaces(), Places({"Castleton, Pelmory"}));
  // The church of 1950 mentions the river too, but the timeline did not find it.
  const int first = g().Place(Place("Castleton, Pelmory")).FirstView;
  // Castleton's two views are numbered consecutively from FirstView, so the church is first + 1.
  EXPECT_TRUE(g().FoundMark(first));
  EXPECT_FALSE(g().FoundMark(first + 1));
}

// ---------------------------------------------------------------------------------------
// Timeline

TEST_F(FoundSetPagesTest, QuickArrowStepsRunOneQueryASecondAfterTheLast) {
  ShowPage(HomeTab::kTimeline);
  EXPECT_EQ(timeline()->DateFrom->text(), "1902");
  EXPECT_EQ(timeline()->DateTo->text(), "now");
  QScrollBar* bar = timeline()->TimeScrollBar;
  // OtherFocusReason keeps this from counting as focus given by the user.
  bar->setFocus(Qt::OtherFocusReason);
  // From 1780 the first and the third step of 20 each cross onto another quarter period.
  bar->setValue(1780);
  QElapsedTimer sinceLastStep;
  // Each press restarts the wait, so no query runs while the presses keep coming.
  for (int i = 0; i < 3; ++i) {
    Press(bar, Qt::Key_Left);
    sinceLastStep.start();
    EXPECT_EQ(queries_, 0);
  }
  EXPECT_EQ(bar->value(), 1720);
  EXPECT_EQ(timeline()->CurrentStep(), 34);
  EXPECT_EQ(timeline()->DateFrom->text(), "1856");
  ASSERT_TRUE(fixtures::WaitFor([&] { return queries_ > 0; }, 3000));
  // The query runs about a second after the last step; 900 ms allows for timer slack.
  EXPECT_GE(sinceLastStep.elapsed(), 900);
  // Three steps make exactly one query.
  EXPECT_FALSE(fixtures::WaitFor([&] { return queries_ > 1; }, 300));
  EXPECT_EQ(home().FoundSetOwners().timelineGeneration, g().FoundSetGeneration());
  // The strip followed the scroll bar.
  EXPECT_EQ(timeline()->TimeScrollBox->horizontalScrollBar()->value(), 1720);

  // Enter on the scroll bar runs the query at once, and so does a page step, which Page Up
  // takes back in time; Home never moves the scroll bar.
  Press(bar, Qt::Key_Return);
  EXPECT_EQ(queries_, 2);
  // Page Up moves 200 back, 1720 to 1520, and queries at once without the wait.
  Press(bar, Qt::Key_PageUp);
  EXPECT_EQ(bar->value(), 1520);
  EXPECT_EQ(queries_, 3);
  Press(bar, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 1520);
}

TEST_F(FoundSetPagesTest, DraggingTheThumbQueriesOnlyOnRelease) {
  ShowPage(HomeTab::kTimeline);
  QScrollBar* bar = timeline()->TimeScrollBar;
  // Holding the slider down stands in for dragging the thumb; moves while it is down neither query
  // nor update the dates.
  bar->setSliderDown(true);
  for (const int position : {1500, 1000, 600}) bar->setSliderPosition(position);
  EXPECT_EQ(queries_, 0);
  EXPECT_EQ(timeline()->DateFrom->text(), "1902");  // the dates wait too
  // Release makes one query for the last position, 600, which shows 1066 to 1154.
  bar->setSliderDown(false);
  EXPECT_EQ(queries_, 1);
  EXPECT_EQ(timeline()->DateFrom->text(), "1066");
  EXPECT_EQ(timeline()->DateTo->text(), "1154");
  EXPECT_EQ(FoundPlaces(), Places({"Castleton, Pelmory"}));
  // The strip is held still for a moment after each move, then catches up.
  ASSERT_TRUE(fixtures::WaitFor([&] { return !timeline()->ScrollBlockTimer.isActive(); }));
  EXPECT_EQ(timeline()->TimeScrollBox->horizontalScrollBar()->value(), 600);
}

using fixtures::PaintCounter;

TEST_F(FoundSetPagesTest, DraggingRepaintsTheStripAndNothingElseOfTheScreen) {
  ShowPage(HomeTab::kTimeline);
  // Pending paints are flushed first, so the counters see only the repaints the drag causes.
  QCoreApplication::processEvents();
  PaintCounter strip(timeline()->TimeStrip);
  PaintCounter heading(timeline()->Label4);
  PaintCounter dates(timeline()->FromToPanel);
  PaintCounter miniMap(home().MiniMap);
  QScrollBar* bar = timeline()->TimeScrollBar;
  bar->setSliderDown(true);
  for (const int position : {1700, 1500, 1300}) {
    bar->setSliderPosition(position);
    // Waiting after each move lets the strip catch up and repaint every time.
    ASSERT_TRUE(fixtures::WaitFor([&] { return !timeline()->ScrollBlockTimer.isActive(); }));
  }
  QCoreApplication::processEvents();
  EXPECT_GT(strip.paints, 0);
  EXPECT_EQ(heading.paints, 0);
  EXPECT_EQ(dates.paints, 0);
  EXPECT_EQ(miniMap.paints, 0);
  // The slider is released only after the counts are checked, so the query on release cannot add
  // paints to them.
  bar->setSliderDown(false);
}

TEST_F(FoundSetPagesTest, ShowingTheTimelineAgainKeepsAnotherPagesSet) {
  ShowPage(HomeTab::kTour);
  // Tour 4 finds Castleton alone, as its keep is the only view with topic bit 5.
  tour()->ChooseTour(4);  // "Castles"
  const int generation = g().FoundSetGeneration();
  ShowPage(HomeTab::kTimeline);
  // The focus the page change hands on to the scroll bar is not the user's.
  timeline()->TimeScrollBar->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(queries_, 0);
  EXPECT_EQ(g().FoundSetGeneration(), generation);
  EXPECT_EQ(FoundPlaces(), Places({"Castleton, Pelmory"}));

  // A step waiting for the next when the user leaves the page still counts.
  Press(timeline()->TimeScrollBar, Qt::Key_Left);
  EXPECT_EQ(queries_, 0);
  // Leaving the page runs the waiting query at once and stops SearchTimer, so no late query
  // follows.
  ShowPage(HomeTab::kSearch);
  EXPECT_EQ(queries_, 1);
  EXPECT_FALSE(timeline()->SearchTimer.isActive());
  EXPECT_FALSE(home().Flashing());
}

// ---------------------------------------------------------------------------------------
// Tours

TEST_F(FoundSetPagesTest, TheGridKeysAndTheDisabledTiles) {
  ShowPage(HomeTab::kTour);
  const auto& tiles = tour()->TourPanels();
  QWidget* keys = tour()->TabToDummy;
  // An arrow with nothing selected chooses the first tour.
  Press(keys, Qt::Key_Down);
  EXPECT_EQ(tour()->SelectedTile(), 0);
  EXPECT_TRUE(tiles[0]->IsChosen());

  tour()->ChooseTour(7);
  EXPECT_FALSE(tiles[0]->IsChosen());
  // A chosen tile's background is ChosenTileColour of the tile's own colour.
  EXPECT_EQ(tiles[7]->palette().color(QPalette::Window),
            control::ChosenTileColour(tiles[7]->Colour()));
  const int generation = g().FoundSetGeneration();
  // Down leads onto a disabled tile, so the selection and the found set stay as they were.
  Press(keys, Qt::Key_Down);  // onto "Government", which is disabled
  EXPECT_EQ(tour()->SelectedTile(), 7);
  EXPECT_EQ(g().FoundSetGeneration(), generation);
  for (const int disabled : {12, 22}) {
    // Clicks on a disabled tile or its title change nothing either.
    Click(tiles[static_cast<size_t>(disabled)]);
    Click(tiles[static_cast<size_t>(disabled)]->Title);
  }
  EXPECT_EQ(tour()->SelectedTile(), 7);
  EXPECT_EQ(g().FoundSetGeneration(), generation);

  // A click on a tile's picture chooses it; Enter chooses it again.
  Click(tiles[28]->Picture);
  EXPECT_EQ(tour()->SelectedTile(), 28);
  Press(keys, Qt::Key_Return);
  EXPECT_EQ(g().FoundSetGeneration(), generation + 2);
  EXPECT_EQ(home().FoundSetOwners().tourGeneration, g().FoundSetGeneration());
  // The chosen tile is scrolled into view.
  const QRect inGrid(tiles[28]->mapTo(tour()->TourBox->widget(), QPoint()), tiles[28]->size());
  // The widget's negated position is the scroll offset, so this is the part of the grid the
  // viewport shows.
  const QRect shown(-tour()->TourBox->widget()->pos(), tour()->TourBox->viewport()->size());
  EXPECT_TRUE(shown.contains(inGrid));
}

TEST_F(FoundSetPagesTest, CoastPutsTheSetInCoastOrder) {
  ShowPage(HomeTab::kTour);
  tour()->ChooseTour(data::kCoastTour);
  EXPECT_TRUE(g().CoastRouteApplied());
  EXPECT_TRUE(run_.dialogs.messages.empty());
  EXPECT_TRUE(home().Flashing());
  // Stepping clockwise from a coast place goes to the next coast place of the route.
  EXPECT_EQ(g().StepClockwise(data::kCoastRoute[0]), data::kCoastRoute[1]);
  // Any other tour leaves coast order.
  tour()->ChooseTour(4);
  EXPECT_FALSE(g().CoastRouteApplied());
}

TEST_F(FoundSetPagesTest, ATourWithoutViewsFlashesNothingAndTheMapExploresAll) {
  ShowPage(HomeTab::kTour);
  // With no matching view the set does not exist, nothing flashes, and a mini-map click explores
  // all places.
  tour()->ChooseTour(33);  // "Zoos": no view of the disc has the topic
  EXPECT_FALSE(g().FoundSetExists());
  EXPECT_FALSE(home().Flashing());
  home().MiniMapClick();
  EXPECT_FALSE(run_.explore->ExploreWithinSet());
}

TEST_F(FoundSetPagesTest, ShowingTheTourPageAgainMakesItsSetAgain) {
  ShowPage(HomeTab::kTour);
  tour()->ChooseTour(4);
  ShowPage(HomeTab::kTimeline);
  // Enter on the scroll bar runs the timeline's query, replacing the tour's set.
  Press(timeline()->TimeScrollBar, Qt::Key_Return);
  ASSERT_NE(FoundPlaces(), Places({"Castleton, Pelmory"}));
  ShowPage(HomeTab::kTour);
  // Showing the tour page again rebuilds its set and takes ownership at the new generation.
  EXPECT_EQ(FoundPlaces(), Places({"Castleton, Pelmory"}));
  EXPECT_EQ(home().FoundSetOwners().tourGeneration, g().FoundSetGeneration());
  EXPECT_TRUE(home().Flashing());
}

}  // namespace
