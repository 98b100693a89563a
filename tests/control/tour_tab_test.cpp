/*
 * Tests the TourTab page. It checks where the page places its controls at two screen sizes, and
 * the grid of 34 TilePanels inside the TourBox's scrolled widget. It also checks their titles and
 * which tiles are enabled, the empty read-only line edit that takes focus, and how TourTileForKey
 * moves a choice around the five-column grid. Each test builds its own page from the gazetteer and
 * dialogs of a fresh PageWorld.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <string>
#include <vector>

#include "control/page_checks.h"
#include "control/tile_panel.h"
#include "control/tour_tab.h"

namespace {

using control::TourTab;
using control_tests::Geometry;

TEST(TourTabTest, LaysOutAtTheTwoScreenSizes) {
  // Each entry holds a control's name, then its rectangle on the small sheet, then on the large
  // one. The box is the sheet's width less 4: 327 gives 323 and 417 gives 413.
  control_tests::ExpectPlaced<TourTab>({
      {"Label6", QRect(24, 6, 280, 20), QRect(30, 7, 280, 20)},
      {"Label7", QRect(24, 404, 280, 20), QRect(30, 531, 280, 20)},
      {"TourBox", QRect(2, 32, 323, 366), QRect(2, 34, 413, 490)},
  });
}

// The 34 tiles in five columns, in number order, in alternating greys; "Government" and
// the Oxford and Cambridge tile cannot be chosen.
TEST(TourTabTest, TilesLieInAGridOfFiveColumns) {
  control_tests::PageWorld world;
  TourTab page(nullptr, world.gazetteer, world.dialogs);
  EXPECT_EQ(page.objectName(), "TourSheet");
  EXPECT_EQ(page.TourBox->toolTip(), "Click a topic to choose a tour");
  // Five columns at a pitch of 152, minus the last 2-pixel gap, give 758. The 34 tiles need seven
  // rows, and 7 × 152 − 2 gives 1062.
  EXPECT_EQ(page.TourBox->widget()->size(), QSize(758, 1062));
  const auto& tiles = page.TourPanels();
  for (int n = 0; n < TourTab::kTourCount; ++n) {
    SCOPED_TRACE(n);
    const control::TilePanel* tile = tiles[static_cast<size_t>(n)];
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->objectName(), QStringLiteral("TP%1").arg(n));
    EXPECT_EQ(tile->Tag(), n);
    EXPECT_EQ(tile->parentWidget(), page.TourBox->widget());
    // Tile n sits at column n % 5 and row n / 5, so tile 12 lands at (304, 304).
    EXPECT_EQ(tile->geometry(), QRect(152 * (n % 5), 152 * (n / 5), 150, 150));
    EXPECT_EQ(tile->lineWidth(), 4);
    EXPECT_FALSE(tile->IsChosen());
    EXPECT_EQ(tile->palette().color(QPalette::Window),
              n % 2 == 0 ? QColor(236, 236, 236) : QColor(206, 206, 206));
    // Tiles 12 and 22 are the "Government" and Oxford and Cambridge tiles listed below.
    EXPECT_EQ(tile->isEnabled(), n != 12 && n != 22);
  }

  // Titles as the tiles show them, the two-line ones broken where the tours table breaks them.
  struct Title {
    int tile;
    const char* text;
  };
  for (const Title& t : std::vector<Title>{
           {0, "Artwork"},
           {1, "Beautiful Roduzir"},
           {10, "Film, TV and Press"},
           {12, "Government"},
           {20, "Museums + Exhibitions"},
           {22, "Oxford and Cambridge\nUniversities"},
           {23, "Police and the\nMilitary"},
           {29, "Theatres, Cinemas\nand Concert Halls"},
           {31, "Universities and\nSchools"},
           {33, "Zoos"},
       }) {
    SCOPED_TRACE(t.tile);
    EXPECT_EQ(tiles[static_cast<size_t>(t.tile)]->Title->text(), QLatin1String(t.text));
  }
  // A tile that cannot be chosen shows its title in silver, the others in black.
  const auto titleColour = [&](int n) {
    const QLabel* title = tiles[static_cast<size_t>(n)]->Title;
    // A disabled label draws from the Disabled colour group, so that group's colour is the one it
    // shows.
    return title->palette().color(title->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                  QPalette::WindowText);
  };
  EXPECT_EQ(titleColour(12), QColor(192, 192, 192));
  EXPECT_EQ(titleColour(13), QColor(Qt::black));

  control_tests::ExpectLegible(page);
}

TEST(TourTabTest, DummyBoxHoldsTheFocusUnseenAndTakesNoTyping) {
  control_tests::PageWorld world;
  TourTab page(nullptr, world.gazetteer, world.dialogs);
  page.show();
  // The window must be shown and active before setFocus can give focus and hasFocus can report it.
  QApplication::setActiveWindow(&page);
  QLineEdit* dummy = page.TabToDummy;
  EXPECT_EQ(dummy->parentWidget(), &page);
  EXPECT_TRUE(dummy->isReadOnly());
  EXPECT_FALSE(dummy->hasFrame());
  // An empty size keeps the box unseen even while it holds the focus.
  EXPECT_TRUE(dummy->size().isEmpty());
  dummy->setFocus();
  EXPECT_TRUE(dummy->hasFocus());
}

// The tile each key chooses from the selected one on the grid of five columns; -1 for nothing.
TEST(TourTabTest, KeysMoveAcrossTheGridWithinItsEdges) {
  struct Case {
    int selected;
    int key;
    int chosen;
  };
  // Down adds 5 and Up subtracts 5. Left and Right stop at the column edges, so 4 Right and 5 Left
  // give −1, and 29 Down passes tile 33 and gives −1. With nothing selected, Left or Up picks tile
  // 0. Enter keeps the selection, while Return with nothing selected and Space give −1.
  const Case cases[] = {
      {7, Qt::Key_Down, 12},   {11, Qt::Key_Right, 12}, {4, Qt::Key_Right, -1},
      {5, Qt::Key_Left, -1},   {29, Qt::Key_Down, -1},  {28, Qt::Key_Down, 33},
      {33, Qt::Key_Right, -1}, {3, Qt::Key_Up, -1},     {8, Qt::Key_Up, 3},
      {-1, Qt::Key_Left, 0},   {-1, Qt::Key_Up, 0},     {-1, Qt::Key_Return, -1},
      {17, Qt::Key_Enter, 17}, {17, Qt::Key_Space, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selected) + " key " + std::to_string(c.key));
    EXPECT_EQ(control::TourTileForKey(c.selected, c.key), c.chosen);
  }
}

}  // namespace
