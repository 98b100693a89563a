/*
 * Tests the search page in three ways: where each control lands at the two screen sizes, which
 * ExpectPlaced checks on a fresh page for each size; the caption, tool tip and first state of
 * every control; and that the captions, the widest found count among them, fit at 800 x 600. Each
 * test builds its own page, so nothing carries over from one test to the next.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <vector>

#include "control/page_checks.h"
#include "control/search_tab.h"

namespace {

using control::SearchTab;
using control_tests::Find;
using control_tests::Geometry;

// The page at 800 x 600 and at 1024 x 768, worked out by hand from the layout rules with the
// controls' design sizes (text boxes 22 high, check boxes and radio buttons 20, buttons
// 80 x 25, Label3 260 x 20, FoundReport 200 x 20, AND1 30 x 20, OR 24 x 22).
TEST(SearchTabTest, LaysOutAtTheTwoScreenSizes) {
  // The first rectangle is for 800 x 600 and the second for 1024 x 768. Rows under an Inside
  // comment are relative to that box, because Geometry returns the position within the parent:
  // FText0 at (6, 24) lies 6 across and 24 down inside STextBox.
  control_tests::ExpectPlaced<SearchTab>({
      {"Label3", QRect(33, 400, 260, 20), QRect(78, 526, 260, 20)},
      {"FoundReport", QRect(33, 376, 200, 20), QRect(78, 500, 200, 20)},
      {"LookImage", QRect(8, 8, 97, 59), QRect(10, 10, 97, 59)},
      {"STextBox", QRect(4, 75, 318, 145), QRect(5, 79, 406, 185)},
      {"SWhereBox", QRect(4, 240, 318, 105), QRect(5, 288, 406, 119)},
      {"SearchButton", QRect(242, 360, 80, 25), QRect(331, 426, 80, 25)},
      {"ClearButton", QRect(242, 47, 80, 25), QRect(331, 47, 80, 25)},
      // Inside STextBox.
      {"FText0", QRect(6, 24, 163, 22), QRect(7, 44, 208, 22)},
      {"OR1", QRect(172, 24, 24, 22), QRect(218, 44, 24, 22)},
      {"FText1", QRect(200, 24, 112, 22), QRect(246, 44, 153, 22)},
      {"AND1", QRect(139, 52, 30, 20), QRect(185, 72, 30, 20)},
      {"FText2", QRect(6, 78, 163, 22), QRect(7, 98, 208, 22)},
      {"OR2", QRect(172, 78, 24, 22), QRect(218, 98, 24, 22)},
      {"FText3", QRect(200, 78, 112, 22), QRect(246, 98, 153, 22)},
      {"CaseCheckBox", QRect(79, 117, 160, 20), QRect(123, 151, 160, 20)},
      // Inside SWhereBox.
      {"AllTextButton", QRect(24, 33, 120, 20), QRect(68, 40, 120, 20)},
      {"TitleOnlyButton", QRect(200, 33, 95, 20), QRect(244, 40, 95, 20)},
      {"FSetCheckBox", QRect(57, 69, 205, 20), QRect(101, 79, 205, 20)},
  });
}

TEST(SearchTabTest, ControlsCarryTheirCaptionsAndHints) {
  control_tests::PageWorld world;
  SearchTab page(nullptr, world.gazetteer, world.dialogs);
  EXPECT_EQ(page.objectName(), "SearchSheet");
  struct Control {
    const char* name;
    const char* caption;
    const char* hint;
  };
  // An empty entry means none is expected. Caption gives an empty string for anything that is not
  // a button, label or group box, so the text boxes' rows check only their tool tips.
  const std::vector<Control> controls = {
      {"STextBox", "Text to find:", ""},
      {"FText0", "", "Text to search for"},
      {"FText1", "", "Alternative text"},
      {"OR1", "OR", ""},
      {"FText2", "", "Text that must also be found"},
      {"OR2", "OR", ""},
      {"FText3", "", "Alternative extra text"},
      {"AND1", "AND", ""},
      {"CaseCheckBox", "Case sensitive match",
       "Match only capital-capital and lower-lower case letters"},
      {"SWhereBox", "Where to look:", ""},
      {"FSetCheckBox", "Only search in last found set",
       "Search only in last search, timeline or tour set"},
      {"AllTextButton", "All caption text", ""},
      {"TitleOnlyButton", "Titles only", ""},
      {"SearchButton", "Search", "Run search"},
      {"ClearButton", "New search", "Clear search settings"},
      {"FoundReport", "0 places found", ""},
      {"Label3", "Click map to explore found set...", ""},
      {"LookImage", "", ""},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.name);
    const QWidget* control = Find(page, c.name);
    // A missing control ends the whole test here rather than dereferencing null below; Find has
    // already reported its name.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control_tests::Caption(*control), QString::fromLatin1(c.caption));
    EXPECT_EQ(control->toolTip(), QString::fromLatin1(c.hint));
  }

  // Titles and bodies are searched, case aside, until the user says otherwise; there is no
  // found set to search within before anything was found.
  EXPECT_TRUE(page.AllTextButton->isChecked());
  EXPECT_FALSE(page.TitleOnlyButton->isChecked());
  EXPECT_FALSE(page.CaseCheckBox->isChecked());
  EXPECT_FALSE(page.FSetCheckBox->isChecked());
  EXPECT_FALSE(page.FSetCheckBox->isEnabled());
  for (const QLineEdit* box : {page.FText0, page.FText1, page.FText2, page.FText3})
    EXPECT_TRUE(box->text().isEmpty());

  // The count is written into the report's text in place of the 0 shown at first.
  page.ShowFoundCount(12);
  EXPECT_EQ(page.FoundReport->text(), "12 places found");
}

TEST(SearchTabTest, CaptionsFitTheirControls) {
  control_tests::PageWorld world;
  SearchTab page(nullptr, world.gazetteer, world.dialogs);
  // Legibility is measured against the sizes this layout gives, here the smaller screen's.
  page.LayOut(QSize(327, 430), 800, 600);
  control_tests::ExpectLegible(page);
  // The widest count the report shows still fits.
  page.ShowFoundCount(999);
  // This is checked apart from ExpectLegible, which saw only the first text. Three digits in the
  // report's own font must fit within its width, which is 200 in the layout table.
  EXPECT_LE(page.FoundReport->fontMetrics().horizontalAdvance(page.FoundReport->text()),
            page.FoundReport->width());
}

}  // namespace
