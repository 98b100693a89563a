/*
 * Tests the slideshow page on its own, built from a PageWorld. It covers the layout at two screen
 * sizes and the arithmetic behind it, the two-by-two grid of show tiles, the options box with its
 * captions and music menu, the seconds spin box, and keyboard choice on the grid. Keyboard choice
 * is checked both through events sent to the zero-sized TabToDummy2 box and directly through
 * ShowTileForKey, which maps the chosen tile and a key to the next tile. Each test makes its own
 * page, so no state carries over between tests.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <string>
#include <vector>

#include "control/page_checks.h"
#include "control/show_tab.h"
#include "control/tab_layouts.h"
#include "control/tile_panel.h"

namespace {

using control::ShowTab;
using control_tests::Geometry;

TEST(ShowTabTest, LaysOutAtTheTwoScreenSizes) {
  // Between sizes only the left offset and the tops change. The offset is 8 at 800 wide and 53 at
  // 1024 wide, which is (417 - 310) / 2 for the 310-wide panel.
  control_tests::ExpectPlaced<ShowTab>({
      {"Label8", QRect(8, 4, 280, 20), QRect(53, 34, 280, 20)},
      {"ShowPanel", QRect(8, 28, 310, 290), QRect(53, 88, 310, 290)},
      {"OptionBox", QRect(8, 320, 310, 81), QRect(53, 388, 310, 81)},
      {"Label9", QRect(8, 406, 280, 20), QRect(53, 504, 280, 20)},
  });
}

// The page's arithmetic from the heights, on pages of three screens and a page far wider
// than any tab control makes it.
TEST(ShowTabTest, PageArithmeticSharesOutTheHeightLeftOver) {
  struct Case {
    QSize sheet;
    int h;
    control::ShowPageLayout expected;
  };
  // Each expected value lists the struct's fields in order, ending with the tops of Label8,
  // ShowPanel, OptionBox and Label9. In every row the gap below the 20-high Label8 equals Label8's
  // own top, as in 34 + 20 + 34 = 88. The 1500-wide row differs from the first only in its first
  // value, 80 instead of 8.
  const std::vector<Case> cases = {
      {QSize(327, 430), 600, {8, 2, 17, 4, 28, 320, 406}},
      {QSize(417, 558), 768, {53, 10, 137, 34, 88, 388, 504}},
      {QSize(522, 755), 1024, {80, 23, 321, 80, 180, 493, 655}},
      {QSize(1500, 430), 600, {80, 2, 17, 4, 28, 320, 406}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sheet.width() << " x " << c.sheet.height());
    const control::ShowPageLayout l =
        control::LayOutShowPage(c.sheet, c.h, QSize(310, 290), 81, 20, 20);
    const control::ShowPageLayout& e = c.expected;
    EXPECT_EQ(l.s, e.s);
    EXPECT_EQ(l.k, e.k);
    EXPECT_EQ(l.r, e.r);
    EXPECT_EQ(l.label8Top, e.label8Top);
    EXPECT_EQ(l.showPanelTop, e.showPanelTop);
    EXPECT_EQ(l.optionBoxTop, e.optionBoxTop);
    EXPECT_EQ(l.label9Top, e.label9Top);
  }
}

TEST(ShowTabTest, ShowPanelsNeverStartMoreThanEightyFromTheLeft) {
  control_tests::PageWorld world;
  ShowTab page(nullptr, world.gazetteer, world.dialogs, world.userMusicPath);
  // Widths go up by 41 from 327 to 2000, past the width of 470, where centring would reach 80:
  // (470 - 310) / 2 = 80.
  for (int width = 327; width <= 2000; width += 41) {
    SCOPED_TRACE(width);
    page.LayOut(QSize(width, 558), 1024, 768);
    EXPECT_EQ(page.ShowPanel->x(), std::min((width - 310) / 2, 80));
    for (QWidget* control :
         {static_cast<QWidget*>(page.OptionBox), static_cast<QWidget*>(page.Label8),
          static_cast<QWidget*>(page.Label9)})
      EXPECT_EQ(control->x(), page.ShowPanel->x());
  }
}

TEST(ShowTabTest, ShowTilesLieTwoByTwo) {
  control_tests::PageWorld world;
  ShowTab page(nullptr, world.gazetteer, world.dialogs, world.userMusicPath);
  EXPECT_EQ(page.objectName(), "ShowSheet");
  struct Tile {
    QPoint position;
    QColor colour;
    const char* title;
    const char* hint;
  };
  // Tiles of 150 x 140 at x 4 and 156 and y 4 and 146 leave a 2-pixel gap and form the grid 0 1
  // over 2 3. The two greys alternate like a checkerboard.
  const Tile tiles[] = {
      {{4, 4}, QColor(236, 236, 236), "Beautiful Roduzir", "Sample many varied beautiful scenes"},
      {{156, 4}, QColor(206, 206, 206), "Round-Coast Trip", "Move clockwise around the coast"},
      {{4, 146}, QColor(206, 206, 206), "Everywhere", "See images of all places covered"},
      {{156, 146},
       QColor(236, 236, 236),
       "Last set found by\nSearch, Timeline\nor Tour",
       "See the last found set as a slideshow"},
  };
  for (int n = 0; n < ShowTab::kShowCount; ++n) {
    SCOPED_TRACE(n);
    const Tile& expected = tiles[n];
    const control::TilePanel* tile = page.ShowPanels()[static_cast<size_t>(n)];
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->objectName(), QStringLiteral("ShowPanel%1").arg(n));
    EXPECT_EQ(tile->Tag(), n);
    EXPECT_EQ(tile->parentWidget(), page.ShowPanel);
    EXPECT_EQ(tile->geometry(), QRect(expected.position, QSize(150, 140)));
    EXPECT_EQ(tile->palette().color(QPalette::Window), expected.colour);
    EXPECT_EQ(tile->Title->text(), QLatin1String(expected.title));
    EXPECT_EQ(tile->toolTip(), QLatin1String(expected.hint));
    // With nothing found yet, the last found set cannot be shown.
    EXPECT_EQ(tile->isEnabled(), n != 3);
  }
  // TabToDummy2 is read-only, has no size and sits in the tile panel; it is the widget the grid's
  // focus and key tests send their events to.
  EXPECT_EQ(page.TabToDummy2->parentWidget(), page.ShowPanel);
  EXPECT_TRUE(page.TabToDummy2->isReadOnly());
  EXPECT_TRUE(page.TabToDummy2->size().isEmpty());
}

TEST(ShowTabTest, OptionsCarryTheirCaptionsHintsAndFirstState) {
  control_tests::PageWorld world;
  ShowTab page(nullptr, world.gazetteer, world.dialogs, world.userMusicPath);
  struct Control {
    const char* name;
    const char* caption;
    const char* hint;
  };
  for (const Control& c : std::vector<Control>{
           {"Label8", "Choose a show", ""},
           {"Label9", "Then click place to start on map...", ""},
           {"OptionBox", "Options:", ""},
           {"RadioButton1", "Product text", "See large scrolling product text"},
           {"RadioButton2", "Scrolling titles", "See large scrolling view titles"},
           {"RadioButton3", "Captions", "See small static view titles"},
           {"CSpinEdit1", "", "Time each image shows for"},
           {"StaticText46", "Seconds per image", "Time each image shows for"},
           {"MusicOn", "Music", ""},
           {"SpeedButton1", "", "Load new music for slideshows"},
       }) {
    SCOPED_TRACE(c.name);
    const QWidget* control = control_tests::Find(page, c.name);
    ASSERT_NE(control, nullptr);
    const QString name = QLatin1String(c.name);
    // Labels and the option box sit on the page itself; every other control listed is inside
    // OptionBox.
    const bool onPage = name.startsWith(QLatin1String("Label")) || name == "OptionBox";
    EXPECT_EQ(control->parentWidget(),
              onPage ? static_cast<QWidget*>(&page) : static_cast<QWidget*>(page.OptionBox));
    EXPECT_EQ(control_tests::Caption(*control), QLatin1String(c.caption));
    EXPECT_EQ(control->toolTip(), QLatin1String(c.hint));
  }
  EXPECT_EQ(page.SpeedButton1->size(), QSize(19, 17));
  EXPECT_TRUE(page.RadioButton1->isChecked());
  EXPECT_FALSE(page.RadioButton2->isChecked());
  EXPECT_FALSE(page.RadioButton3->isChecked());
  // One caption style at a time.
  page.RadioButton3->setChecked(true);
  EXPECT_FALSE(page.RadioButton1->isChecked());
  EXPECT_TRUE(page.MusicOn->isChecked());

  // The music menu: two choices of which one holds, a separator, and loading new music.
  const QList<QAction*> items = page.MusicPopupMenu->actions();
  // Exactly four actions, in this order; the separator counts as one of them.
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(items[0], page.StandardMusic);
  EXPECT_EQ(items[1], page.MusicIHaveLoaded);
  EXPECT_TRUE(items[2]->isSeparator());
  EXPECT_EQ(items[3], page.LoadNewMusicFile);
  EXPECT_EQ(page.StandardMusic->text(), "&Standard Music");
  EXPECT_EQ(page.StandardMusic->toolTip(), "Play standard music during slideshows");
  EXPECT_EQ(page.MusicIHaveLoaded->text(), "&Music I Have Loaded");
  EXPECT_EQ(page.MusicIHaveLoaded->toolTip(), "Play music I loaded during slideshows");
  EXPECT_EQ(page.LoadNewMusicFile->text(), "&Load New Slideshow Music");
  EXPECT_EQ(page.LoadNewMusicFile->toolTip(), "Load a midi file of new slideshow music");
  EXPECT_TRUE(page.StandardMusic->isChecked());
  // The two music choices exclude each other in the same way as the radio buttons.
  page.MusicIHaveLoaded->setChecked(true);
  EXPECT_FALSE(page.StandardMusic->isChecked());

  // Nothing is laid out here, so legibility is judged at the controls' initial sizes.
  control_tests::ExpectLegible(page);
}

// The music menu opens as its button goes down, under the button.
TEST(ShowTabTest, MusicButtonOpensTheMenuUnderItself) {
  control_tests::PageWorld world;
  ShowTab page(nullptr, world.gazetteer, world.dialogs, world.userMusicPath);
  page.LayOut(QSize(417, 558), 1024, 768);
  // The page is laid out and shown so that the button has a real screen position for mapToGlobal.
  page.show();
  QToolButton* button = page.SpeedButton1;
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(button, &press);
  EXPECT_TRUE(page.MusicPopupMenu->isVisible());
  // The menu's top-left corner is the button's bottom-left corner in global coordinates.
  EXPECT_EQ(page.MusicPopupMenu->pos(), button->mapToGlobal(QPoint(0, button->height())));
  page.MusicPopupMenu->hide();
}

// Seconds per image: 2 to 20, 6 at first, changed by the arrows and never by typing.
TEST(ShowTabTest, SecondsChangeOnlyByTheArrows) {
  control_tests::PageWorld world;
  ShowTab page(nullptr, world.gazetteer, world.dialogs, world.userMusicPath);
  QSpinBox* seconds = page.CSpinEdit1;
  EXPECT_EQ(seconds->minimum(), 2);
  EXPECT_EQ(seconds->maximum(), 20);
  EXPECT_EQ(seconds->value(), 6);
  const auto press = [&](int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(seconds, &event);
  };
  // Backspace and a typed 9 are both ignored, leaving the value and its text at 6. Up moves the
  // value by one, and thirty more presses from 7 stop at the maximum of 20.
  press(Qt::Key_Backspace);
  press(Qt::Key_9, QStringLiteral("9"));
  EXPECT_EQ(seconds->value(), 6);
  EXPECT_EQ(seconds->text(), "6");
  press(Qt::Key_Up);
  EXPECT_EQ(seconds->value(), 7);
  for (int i = 0; i < 30; ++i) press(Qt::Key_Up);
  EXPECT_EQ(seconds->value(), 20);
}

// The Tab key into the grid chooses the round-coast trip when no show is chosen; focus that
// arrives for another reason chooses nothing. The arrows then move the choice, but never onto
// the last found set while there is none.
TEST(ShowTabTest, TabAndArrowsChooseOnTheGrid) {
  control_tests::PageWorld world;
  ShowTab page(nullptr, world.gazetteer, world.dialogs, world.userMusicPath);
  QLineEdit* keys = page.TabToDummy2;
  const auto focusIn = [&](Qt::FocusReason reason) {
    QFocusEvent in(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(keys, &in);
  };
  const auto press = [&](int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(keys, &event);
  };
  // Focus for any reason other than Tab chooses nothing; the Tab reason chooses show 1, the
  // round-coast trip.
  focusIn(Qt::OtherFocusReason);
  EXPECT_EQ(page.ChosenShow(), -1);
  focusIn(Qt::TabFocusReason);
  EXPECT_EQ(page.ChosenShow(), 1);
  const auto& tiles = page.ShowPanels();
  EXPECT_TRUE(tiles[1]->IsChosen());
  // A chosen tile's red and green drop by 36 while blue stays, so 206, 206, 206 becomes 170, 170,
  // 206; when unchosen, the tile goes back.
  EXPECT_EQ(tiles[1]->palette().color(QPalette::Window), QColor(170, 170, 206));
  press(Qt::Key_Left);
  EXPECT_EQ(page.ChosenShow(), 0);
  EXPECT_FALSE(tiles[1]->IsChosen());
  EXPECT_EQ(tiles[1]->palette().color(QPalette::Window), QColor(206, 206, 206));
  press(Qt::Key_Down);
  // Down from 0 gives 2. Right from 2 would reach 3, the disabled last-set tile, so the choice
  // stays at 2.
  press(Qt::Key_Right);  // onto the last found set, of which there is none
  EXPECT_EQ(page.ChosenShow(), 2);
  EXPECT_FALSE(tiles[3]->IsChosen());

  // An arrow before any show is chosen chooses the first.
  ShowTab fresh(nullptr, world.gazetteer, world.dialogs, world.userMusicPath);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(fresh.TabToDummy2, &up);
  EXPECT_EQ(fresh.ChosenShow(), 0);
}

// The show each key chooses on the grid 0 1 / 2 3 from the chosen one; -1 for nothing.
TEST(ShowTabTest, KeysMoveAcrossTheGridWithinItsEdges) {
  struct Case {
    int chosen;
    int key;
    int show;
  };
  // Moving off an edge gives -1 rather than wrapping, every arrow from -1 gives 0, and keys other
  // than arrows give -1.
  const Case cases[] = {
      {0, Qt::Key_Right, 1},   {0, Qt::Key_Down, 2},  {0, Qt::Key_Left, -1},
      {0, Qt::Key_Up, -1},     {1, Qt::Key_Left, 0},  {1, Qt::Key_Down, 3},
      {1, Qt::Key_Right, -1},  {1, Qt::Key_Up, -1},   {2, Qt::Key_Right, 3},
      {2, Qt::Key_Up, 0},      {2, Qt::Key_Left, -1}, {2, Qt::Key_Down, -1},
      {3, Qt::Key_Left, 2},    {3, Qt::Key_Up, 1},    {3, Qt::Key_Right, -1},
      {3, Qt::Key_Down, -1},   {-1, Qt::Key_Left, 0}, {-1, Qt::Key_Up, 0},
      {-1, Qt::Key_Right, 0},  {-1, Qt::Key_Down, 0}, {1, Qt::Key_Return, -1},
      {-1, Qt::Key_Space, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chosen) + " key " + std::to_string(c.key));
    // Only the chosen tile and the key go in, so 2 and Right gives 3 here, even though the page
    // with no found set kept its choice at 2.
    EXPECT_EQ(control::ShowTileForKey(c.chosen, c.key), c.show);
  }
}

}  // namespace
