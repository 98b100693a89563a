/*
 * Tests that Gazetteer::Load reads a table file and two side-text files from a temporary
 * directory, and returns CannotOpen or NotUnderstood when it fails. A failed load leaves nothing
 * loaded. Each test writes tables assembled from an edition source into its directory before
 * loading. The tests check which flagged places become inset places and how each side file is cut
 * to its first line.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/gazetteer.h"
#include "support/fixtures.h"

using data::Gazetteer;
using data::GazetteerError;

namespace {

class GazetteerLoadTest : public testing::Test {
 protected:
  GazetteerError Load() {
    return gazetteer_.Load(Path("BTab.dat"), Path("ExtraText.txt"), Path("StartHere.txt"));
  }
  QString Path(const char* name) const {
    return disc_.path() + QLatin1Char('/') + QLatin1String(name);
  }

  // Each test gets its own empty directory, so without a WriteDisc call all three files are
  // missing.
  QTemporaryDir disc_;
  Gazetteer gazetteer_;
};

TEST_F(GazetteerLoadTest, MissingFileCannotBeOpened) {
  EXPECT_EQ(Load(), GazetteerError::CannotOpen);
  EXPECT_FALSE(gazetteer_.Loaded());
}

TEST_F(GazetteerLoadTest, BrokenFileLeavesNothingLoaded) {
  fixtures::WriteDisc(disc_.path(), data::AssembleTables(fixtures::SmallEdition()));
  ASSERT_EQ(Load(), GazetteerError::None);
  // Cutting the table file to its first 2000 bytes after a good load shows that a failed load also
  // drops the tables loaded before it.
  fixtures::WriteFile(Path("BTab.dat"), fixtures::ReadFile(Path("BTab.dat")).left(2000));
  EXPECT_EQ(Load(), GazetteerError::NotUnderstood);
  EXPECT_FALSE(gazetteer_.Loaded());
  EXPECT_EQ(gazetteer_.PlaceCount(), 0);
}

TEST_F(GazetteerLoadTest, InsetPlacesAreTheFirstTwentyFlagged) {
  data::EditionSource edition = fixtures::SmallEdition();
  // Flags places 0, 2, …, 40, which is 21 places.
  for (int p = 0; p < 21; ++p)
    edition.places[static_cast<size_t>(p) * 2].stepFlags = data::kInsetPlace;
  const data::GazetteerTables tables = data::AssembleTables(edition);
  fixtures::WriteDisc(disc_.path(), tables);
  ASSERT_EQ(Load(), GazetteerError::None);

  std::vector<int16_t> flagged;
  for (int p = 0; p < tables.PlaceCount(); ++p) {
    if (tables.PlaceTable[static_cast<size_t>(p)].StepFlags & data::kInsetPlace)
      flagged.push_back(static_cast<int16_t>(p));
  }
  ASSERT_EQ(flagged.size(), 21u);
  // The 21st flagged place is dropped, since only the first twenty become inset places.
  flagged.pop_back();
  EXPECT_EQ(gazetteer_.InsetPlaces(), flagged);
}

// Only the first line of a side text counts, as a line read with a length limit gives it.
TEST_F(GazetteerLoadTest, SideTextsKeepTheirFirstLine) {
  struct Case {
    const char* name;
    std::optional<QByteArray> file;
    std::optional<std::string> extra;      // limit 255
    std::optional<std::string> startHere;  // limit 199
  };
  const std::string longLine(300, 'w');
  // A file that starts with a line break gives no text. A first line keeps its "\n" but loses a
  // "\r" before it, so "First\r\n" gives "First\n".
  const Case cases[] = {
      {"missing", std::nullopt, std::nullopt, std::nullopt},
      {"empty", QByteArray(), std::nullopt, std::nullopt},
      {"only a line break", QByteArray("\nSecond\n"), std::nullopt, std::nullopt},
      {"several lines", QByteArray("First line\nSecond line\n"), "First line\n", "First line\n"},
      {"no line break", QByteArray("Only line"), "Only line", "Only line"},
      {"Windows line ends", QByteArray("First\r\nSecond\r\n"), "First\n", "First\n"},
      {"longer than the limits", QByteArray::fromStdString(longLine), std::string(255, 'w'),
       std::string(199, 'w')},
  };
  const data::GazetteerTables tables = data::AssembleTables(fixtures::SmallEdition());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory per case keeps the previous case's side files from being read.
    QTemporaryDir disc;
    fixtures::WriteDisc(disc.path(), tables, c.file, c.file);
    ASSERT_EQ(gazetteer_.Load(disc.path() + "/BTab.dat", disc.path() + "/ExtraText.txt",
                              disc.path() + "/StartHere.txt"),
              GazetteerError::None);
    EXPECT_EQ(gazetteer_.ExtraText(), c.extra);
    EXPECT_EQ(gazetteer_.StartHereText(), c.startHere);
  }
}

}  // namespace
