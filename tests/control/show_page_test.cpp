/*
 * Drives the whole program rather than a lone page. SetUp writes a disc built from ShowEdition,
 * starts the program and shows the home window. Each test then switches tabs, searches, clicks
 * tiles and checks what the gazetteer's show list and found set hold. The helpers read those place
 * lists into sets so that the show list can be compared with the found set. Order matters: the
 * last-set tile follows a new found set only once the show page is shown again. The music tests
 * load files through the fake dialogs and compare the copy kept at the user's music path.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <set>
#include <string>
#include <vector>

#include "control/control_window.h"
#include "control/search_tab.h"
#include "control/show_tab.h"
#include "control/tile_panel.h"
#include "control/timeline_steps.h"
#include "control/timeline_tab.h"
#include "control/tour_tab.h"
#include "data/gazetteer.h"
#include "data/tours.h"
#include "explore/explore_window.h"
#include "support/fixtures.h"
#include "support/program.h"
#include "support/smf.h"

namespace {

using control::HomeTab;

// Fifty places of two views each, the first ten in the beautiful scenes show, the coast route's
// places with a coast view first; a harbour to search for, and a keep of 1100 for the timeline.
data::EditionSource ShowEdition() {
  // Multiplying the index by 97 and 389 modulo the ranges spreads the places out; for example i =
  // 3 lands at (591, 1567).
  std::vector<fixtures::PlaceAt> at;
  for (int i = 0; i < 50; ++i)
    at.push_back({fixtures::PlaceName(i), 300 + (i * 97) % 2400, 400 + (i * 389) % 4000});
  at.push_back({"Castleton, Pelmory", 1400, 2400});
  at.push_back({"Wickham, Pelmory", 900, 1200});
  data::EditionSource edition = fixtures::Edition(at, 3072);
  edition.mapHeight = 4864;
  // Copying each place's first view gives every place a second view.
  for (data::PlaceSource& place : edition.places) place.views.push_back(place.views[0]);
  for (int i = 0; i < 10; ++i)
    edition.places[static_cast<size_t>(i)].showFlags = data::kShowBeautiful;
  // The two named places are found by name because they follow the fifty generated ones. The
  // keep's year of 1100 falls in the timeline span used later, and the harbour title is what the
  // search for harbour finds.
  for (data::PlaceSource& place : edition.places) {
    if (place.name == "Castleton, Pelmory") place.views[0].year = 1100;
    if (place.name == "Wickham, Pelmory") place.views[0].title = "Harbour";
  }
  return edition;
}

class ShowPageTest : public testing::Test {
 protected:
  void SetUp() override {
    data::GazetteerTables tables = data::AssembleTables(ShowEdition());
    // Route entries at or beyond this edition's place count are skipped, so the table lookups stay
    // in range.
    for (const int16_t q : data::kCoastRoute) {
      if (q >= tables.PlaceCount()) continue;
      const int16_t v = tables.PlaceTable[static_cast<size_t>(q)].FirstView;
      tables.ViewTable[static_cast<size_t>(v)].TopicMaskA |= data::kTopicRoundCoast;
    }
    // The disc is written before Start so that the program starts on these tables. A failed start
    // ends SetUp, and the test body is not run.
    fixtures::WriteDisc(run_.Disc(), tables);
    ASSERT_TRUE(run_.Start());
    home().show();
  }

  THVHomeWin& home() { return *run_.windows->HVHomeWin; }
  control::ShowTab* page() { return home().ShowSheet; }
  control::TilePanel* tile(int n) { return page()->ShowPanels()[static_cast<size_t>(n)]; }
  data::Gazetteer& g() { return run_.gazetteer; }
  // Tabs are indexed in HomeTab order, so switching page just sets the tab widget's current index.
  void ShowPage(HomeTab tab) { home().HomeTabs->setCurrentIndex(static_cast<int>(tab)); }

  void Search(const QString& words) {
    ShowPage(HomeTab::kSearch);
    home().SearchSheet->FText0->setText(words);
    // Only the first text box is filled before Search is clicked, so the found set depends on
    // these words alone.
    home().SearchSheet->SearchButton->click();
  }
  // Only a press is sent, at the widget's centre and with no release; the tests expect the press
  // alone to choose a tile.
  static void Click(QWidget* target) {
    const QPoint at(target->width() / 2, target->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }
  // The places of the found set and of the show list.
  std::set<int> FoundPlaces() {
    std::set<int> found;
    // The walk follows the found list while HasPlace accepts the index, and stops at 100 places so
    // that the loop cannot run on without end.
    for (int16_t p = g().FoundHead(); g().HasPlace(p) && found.size() < 100; p = g().FoundNext(p))
      found.insert(p);
    return found;
  }
  std::set<int> ShowPlaces() {
    std::set<int> shown;
    // The walk also stops once it reaches the tail, so nothing ShowNext leads to after the tail is
    // counted.
    for (int16_t p = g().ShowHead(); g().HasPlace(p) && shown.size() < 100; p = g().ShowNext(p)) {
      shown.insert(p);
      if (p == g().ShowTail()) break;
    }
    return shown;
  }
  // The colour is read from the palette group that matches the title's enabled state, so a
  // disabled tile's grey is what gets compared.
  QColor TitleColour(int n) {
    const QLabel* title = tile(n)->Title;
    return title->palette().color(title->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                  QPalette::WindowText);
  }

  fixtures::Program run_;
};

TEST_F(ShowPageTest, LastSetTileWaitsForAFoundSet) {
  ShowPage(HomeTab::kShow);
  EXPECT_FALSE(tile(3)->isEnabled());
  EXPECT_EQ(TitleColour(3), QColor(192, 192, 192));
  // Three ways of choosing tile 3 are tried: pressing its picture, pressing the tile, and
  // ChooseShow. With no found set, none of them chooses it or fills the show list.
  Click(tile(3)->Picture);
  Click(tile(3));
  page()->ChooseShow(3);
  EXPECT_EQ(page()->ChosenShow(), -1);
  EXPECT_FALSE(g().ShowListNotEmpty());

  // Found while the page is away; shown again, the tile can be chosen.
  Search("harbour");
  ASSERT_TRUE(g().FoundSetExists());
  ShowPage(HomeTab::kShow);
  EXPECT_TRUE(tile(3)->isEnabled());
  EXPECT_EQ(TitleColour(3), QColor(Qt::black));
  Click(tile(3)->Title);
  EXPECT_EQ(page()->ChosenShow(), 3);
  EXPECT_TRUE(tile(3)->IsChosen());
  // Choosing a tile turns its normal 236 grey background to 200, 200, 236.
  EXPECT_EQ(tile(3)->palette().color(QPalette::Window), QColor(200, 200, 236));
  EXPECT_EQ(g().ShowListKind(), data::kShowFoundSet);
  EXPECT_EQ(ShowPlaces(), FoundPlaces());
  EXPECT_TRUE(home().Flashing());

  // Another show takes the highlight back from it.
  Click(tile(2));
  EXPECT_FALSE(tile(3)->IsChosen());
  EXPECT_EQ(tile(3)->palette().color(QPalette::Window), QColor(236, 236, 236));
  EXPECT_EQ(g().ShowListKind(), data::kShowEverywhere);
  ShowPage(HomeTab::kGoTo);
  EXPECT_FALSE(home().Flashing());
}

TEST_F(ShowPageTest, TheCoastToursSetGoesRoundTheCoast) {
  ShowPage(HomeTab::kTour);
  // After the coast tour, the last-set tile gives a round-coast show rather than a plain found
  // set, and tile 1, the round-coast trip, stays unchosen.
  home().TourSheet->ChooseTour(data::kCoastTour);
  ASSERT_TRUE(g().CoastRouteApplied());
  ShowPage(HomeTab::kShow);
  Click(tile(3));
  EXPECT_EQ(g().ShowListKind(), data::kShowRoundCoast);
  EXPECT_EQ(page()->ChosenShow(), 3);
  EXPECT_TRUE(tile(3)->IsChosen());
  EXPECT_FALSE(tile(1)->IsChosen());
}

TEST_F(ShowPageTest, TheLastSetShowFollowsTheFoundSet) {
  Search("harbour");
  ShowPage(HomeTab::kShow);
  Click(tile(3));
  const std::set<int> harbour = ShowPlaces();
  ASSERT_EQ(harbour.size(), 1u);

  // The timeline on 1066 to 1154: the keep of 1100.
  ShowPage(HomeTab::kTimeline);
  home().TimeSheet->TimeScrollBarScroll(control::TimelineScroll::kPageStep, 600);
  // The timeline's result replaces the found set, so the found set must now differ from the single
  // harbour place.
  ASSERT_NE(FoundPlaces(), harbour);
  ShowPage(HomeTab::kShow);
  // Shown again, the page rebuilds the show list from the new found set, and the generation counts
  // of the two match.
  EXPECT_EQ(g().ShowGeneration(), g().FoundSetGeneration());
  EXPECT_EQ(ShowPlaces(), FoundPlaces());
  EXPECT_TRUE(home().Flashing());

  // A search that finds nothing leaves no set: the show is no longer chosen and has no list.
  Search("zzqx");
  ASSERT_FALSE(g().FoundSetExists());
  ShowPage(HomeTab::kShow);
  EXPECT_EQ(page()->ChosenShow(), -1);
  EXPECT_FALSE(tile(3)->IsChosen());
  EXPECT_FALSE(tile(3)->isEnabled());
  EXPECT_FALSE(g().ShowListNotEmpty());
  EXPECT_FALSE(home().Flashing());
}

TEST_F(ShowPageTest, SecondsPerImageSetTheExploreScreensInterval) {
  QSpinBox* seconds = page()->CSpinEdit1;
  EXPECT_EQ(run_.windows->HVExplore->ShowInterval(), 6000);
  // Each step moves the value, clamped to 2 to 20, and the explore screen's interval follows at a
  // thousand times that value. Tracing the steps: 6 + 1 = 7, then + 30 clamps to 20, then - 3
  // gives 17, then - 30 clamps to 2, hence 2000 at the end.
  for (const int steps : {1, 30, -3, -30}) {
    SCOPED_TRACE(steps);
    seconds->stepBy(steps);
    EXPECT_GE(seconds->value(), 2);
    EXPECT_LE(seconds->value(), 20);
    EXPECT_EQ(run_.windows->HVExplore->ShowInterval(), seconds->value() * 1000);
  }
  EXPECT_EQ(run_.windows->HVExplore->ShowInterval(), 2000);
}

TEST_F(ShowPageTest, MiniMapClickWithNoShowListStartsTheFirstShow) {
  int slideshows = 0;
  QObject::connect(&home(), &THVHomeWin::slideshowRequested, [&] { ++slideshows; });
  ShowPage(HomeTab::kShow);
  // With no show list, a mini map click chooses show 0, the beautiful scenes, and starts from a
  // place in that list. A show that already has a list is kept instead, as the second click shows.
  home().MiniMapClick();
  EXPECT_EQ(slideshows, 1);
  EXPECT_EQ(page()->ChosenShow(), 0);
  EXPECT_EQ(g().ShowListKind(), data::kShowBeautifulScenes);
  EXPECT_TRUE(ShowPlaces().count(g().ShowStart()));

  // A show with a list is kept.
  Click(tile(2));
  home().MiniMapClick();
  EXPECT_EQ(slideshows, 2);
  EXPECT_EQ(page()->ChosenShow(), 2);
  EXPECT_EQ(g().ShowListKind(), data::kShowEverywhere);
}

// ---------------------------------------------------------------------------------------
// Music

TEST_F(ShowPageTest, TheMenuOffersTheUsersMusicOnlyWhileItsFileIsThere) {
  ShowPage(HomeTab::kShow);
  // The loaded-music choice is checked while no file exists at the user's music path. Opening the
  // menu then falls back to standard music and disables the loaded-music item.
  page()->MusicIHaveLoaded->setChecked(true);
  ASSERT_FALSE(QFileInfo::exists(run_.frame->UserMusicPath()));
  QToolButton* button = page()->SpeedButton1;
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  ASSERT_TRUE(page()->MusicPopupMenu->isVisible());
  EXPECT_TRUE(page()->StandardMusic->isChecked());
  EXPECT_FALSE(page()->MusicIHaveLoaded->isEnabled());
  page()->MusicPopupMenu->hide();
}

// A longer tune than the one-note tunes: many short notes.
QByteArray LongTune(int notes) {
  // The test relies on 400 notes, each turned off 24 ticks later at 480 ticks per beat, making the
  // file longer than the 1024-byte limit set below.
  QByteArray events = smf::Tempo(0, 500'000);
  for (int i = 0; i < notes; ++i) events += smf::NoteOn(0, 60) + smf::NoteOff(24, 60);
  return smf::Header(0, 1, 480) + smf::Track(events + smf::EndOfTrack());
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  // A missing or unreadable file reads as empty, so a missing destination never equals the tune.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ShowPageTest, LoadingMusicKeepsOnlyAPlayableTuneWhole) {
  const QString folder = run_.Folder() + QStringLiteral("/tunes");
  ASSERT_TRUE(QDir().mkpath(folder));
  // Writes a test file into the run's own folder and returns its path. A short write fails the
  // test but still returns the path.
  const auto put = [&](const char* name, const QByteArray& bytes) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return path;
  };
  const QByteArray tune = fixtures::TuneBytes(2000);
  const QString good = put("good.mid", tune);
  const QString notMusic = put("letter.mid", "Dear Sir,\n");
  const QString longer = put("long.mid", LongTune(400));
  const QString destination = run_.frame->UserMusicPath();
  fixtures::FakeDialogs& dialogs = run_.dialogs;
  const auto load = [&](const QString& answer) {
    // A null answer queues nothing, which the fake dialog treats as a cancel; the action is
    // triggered either way.
    if (!answer.isNull()) dialogs.openFileAnswers.push_back(answer);
    page()->LoadNewMusicFile->trigger();
  };

  // Cancelled, or a file that is not there: nothing at all.
  load({});
  load(folder + QStringLiteral("/gone.mid"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(QFileInfo::exists(destination));
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  // The first dialog opens in the system music folder when that exists as a directory, and in the
  // home folder otherwise.
  EXPECT_EQ(dialogs.openFileFolders.at(0),
            !music.isEmpty() && QFileInfo(music).isDir() ? music : QDir::homePath());
  EXPECT_EQ(dialogs.openFileFilter, "MIDI music file (*.mid *.MID *.midi *.MIDI)");

  load(good);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(Contents(destination), tune);
  EXPECT_TRUE(page()->MusicIHaveLoaded->isChecked());
  // From then on the dialog opens where the last file came from.
  load({});
  EXPECT_EQ(dialogs.openFileFolders.back(), folder);

  // Standard music is chosen first, so the test can check that a failed load keeps the choice as
  // well as the earlier copy.
  page()->StandardMusic->setChecked(true);
  load(notMusic);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Vantiqo Roduzir Error");
  EXPECT_TRUE(dialogs.messages[0].text.contains(notMusic));
  EXPECT_TRUE(dialogs.messages[0].text.contains("not a MIDI music file"));
  EXPECT_EQ(Contents(destination), tune);
  EXPECT_TRUE(page()->StandardMusic->isChecked());

  // No room for the new copy (a write-protected folder stops everyone but the superuser, who
  // runs these tests; a file size limit stops everyone): the earlier copy stays whole.
  rlimit was{};
  // The file size limit drops to 1024 bytes and SIGXFSZ is ignored, so writing past the limit
  // fails with an error instead of killing the test process. Both are restored right after the
  // load.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
  rlimit small = was;
  small.rlim_cur = 1024;
  const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  load(longer);
  setrlimit(RLIMIT_FSIZE, &was);
  signal(SIGXFSZ, oldSignal);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].title, "Vantiqo Roduzir Error");
  EXPECT_EQ(dialogs.messages[1].text,
            QStringLiteral("Error: failed to copy music file to destination %1 - check this "
                           "directory is not write-protected, then try again.\n")
                .arg(QFileInfo(destination).absoluteFilePath()));
  EXPECT_EQ(Contents(destination), tune);
  EXPECT_TRUE(page()->StandardMusic->isChecked());
  // A single file in the destination's folder shows that the failed copy left no partial or
  // temporary file behind.
  EXPECT_EQ(QDir(QFileInfo(destination).absolutePath()).entryList(QDir::Files).size(), 1);
}

}  // namespace
