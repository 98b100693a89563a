/*
 * Tests the TilePanel widget. Choosing a tile sinks its frame and paints it in ChosenTileColour of
 * its own colour, and releasing it restores both. Its picture and title labels sit one above the
 * other inside the bevel, with the title given as many rows as the last constructor argument asks.
 * A mouse press on the panel or either label emits clicked with the tile's tag, but only while the
 * tile is enabled.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <vector>

#include "control/page_checks.h"
#include "control/tile_panel.h"

namespace {

using control::TilePanel;

TEST(TilePanelTest, ChosenTileIsLoweredAndDarkened) {
  struct Case {
    QColor own, chosen;
  };
  // In each case red and green fall by 36 and blue is kept; in the last case red 20 stops at 0 and
  // green 50 becomes 14.
  for (const Case& c : std::vector<Case>{{QColor(236, 236, 236), QColor(200, 200, 236)},
                                         {QColor(206, 206, 206), QColor(170, 170, 206)},
                                         {QColor(20, 50, 90), QColor(0, 14, 90)}}) {
    SCOPED_TRACE(c.own.name().toStdString());
    EXPECT_EQ(control::ChosenTileColour(c.own), c.chosen);
    // The arguments after the parent are the object name, the tag, the size, the colour, the title
    // lines and the number of title rows.
    TilePanel tile(nullptr, QStringLiteral("TP1"), 1, QSize(150, 150), c.own, {"Tile"}, 2);
    EXPECT_EQ(tile.frameShadow(), QFrame::Raised);
    tile.SetChosen(true);
    EXPECT_TRUE(tile.IsChosen());
    EXPECT_EQ(tile.frameShadow(), QFrame::Sunken);
    EXPECT_EQ(tile.palette().color(QPalette::Window), c.chosen);
    tile.SetChosen(false);
    EXPECT_FALSE(tile.IsChosen());
    EXPECT_EQ(tile.palette().color(QPalette::Window), c.own);
    // Colour() keeps answering with the tile's own colour, whatever the palette shows.
    EXPECT_EQ(tile.Colour(), c.own);
  }
}

// The picture takes the tile's upper part; under it the title has room for the page's
// number of lines, so one-line and three-line tiles of a page have equal pictures.
TEST(TilePanelTest, PictureAboveTheTitleRows) {
  const TilePanel oneLine(nullptr, QStringLiteral("ShowPanel0"), 0, QSize(150, 140), Qt::gray,
                          {"Everywhere"}, 3);
  const TilePanel threeLines(nullptr, QStringLiteral("ShowPanel3"), 3, QSize(150, 140), Qt::gray,
                             {"Last set found by", "Search, Timeline", "or Tour"}, 3);
  // Both tiles reserve three title rows, so a one-line title leaves the picture as tall as a
  // three-line one does.
  EXPECT_EQ(oneLine.Picture->geometry(), threeLines.Picture->geometry());
  // Child labels are named by adding "Picture" or "Title" to the panel's name.
  EXPECT_EQ(oneLine.Picture->objectName(), "ShowPanel0Picture");
  EXPECT_EQ(threeLines.Title->objectName(), "ShowPanel3Title");
  EXPECT_EQ(threeLines.Title->text(), "Last set found by\nSearch, Timeline\nor Tour");
  for (const TilePanel* tile : {&oneLine, &threeLines}) {
    const QRect picture = tile->Picture->geometry();
    const QRect title = tile->Title->geometry();
    EXPECT_LT(picture.bottom(), title.top());
    // Both inside the 4-pixel bevel.
    EXPECT_TRUE(tile->contentsRect().contains(picture));
    EXPECT_TRUE(tile->contentsRect().contains(title));
    // The title must hold at least three font lines, the row count both tiles were given.
    EXPECT_GE(title.height(), 3 * tile->Title->fontMetrics().height());
  }
}

// A click on the panel, its picture or its title reports the tile's tag, unless the tile
// cannot be chosen.
TEST(TilePanelTest, ClickAnywhereOnTheTileReportsItsTag) {
  TilePanel tile(nullptr, QStringLiteral("TP7"), 7, QSize(150, 150), Qt::gray, {"Distant Views"},
                 2);
  std::vector<int> reported;
  QObject::connect(&tile, &TilePanel::clicked, [&](int tag) { reported.push_back(tag); });
  // The press goes through sendEvent at (3, 3) in the target's own coordinates, so no shown window
  // is needed.
  const auto click = [](QWidget* target) {
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
  };
  click(&tile);
  // Presses on either child label must reach the panel's clicked signal too.
  click(tile.Picture);
  click(tile.Title);
  EXPECT_EQ(reported, (std::vector<int>{7, 7, 7}));
  // Once disabled, presses on the title and on the panel add nothing, so the list stays at three
  // tags.
  tile.setEnabled(false);
  click(tile.Title);
  click(&tile);
  EXPECT_EQ(reported.size(), 3u);
}

}  // namespace
