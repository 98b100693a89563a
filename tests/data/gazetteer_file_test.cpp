/*
 * Tests reading and writing the gazetteer file. Read puts a copy of the bytes in a read-only
 * QBuffer and hands it to ReadGazetteer with a key. Layout works out from the tables where each
 * block starts, so tests can cut, patch or unscramble the file at exact bytes. The tests cover a
 * full round trip, which blocks are XORed with the key, the header length limit, the bounds on the
 * counts, cut-short files, markers, index ranges, views per place and photo codes.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <cstring>
#include <functional>

#include "data/edition_tables.h"
#include "data/gazetteer.h"
#include "data/gazetteer_file.h"
#include "support/fixtures.h"

using data::GazetteerError;
using data::GazetteerTables;

namespace {

GazetteerError Read(const QByteArray& bytes, GazetteerTables& tables,
                    uint8_t key = data::kGazetteerKey) {
  // QBuffer takes a non-const QByteArray pointer, so the const input is copied first.
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return data::ReadGazetteer(buffer, tables, key);
}

// For tests that only care about the error code; the tables read are thrown away.
GazetteerError Read(const QByteArray& bytes) {
  GazetteerTables tables;
  return Read(bytes, tables);
}

// Compares record vectors byte by byte, without needing an equality operator on the record types.
template <typename T>
QByteArray Bytes(const std::vector<T>& block) {
  return QByteArray(reinterpret_cast<const char*>(block.data()),
                    static_cast<qsizetype>(block.size() * sizeof(T)));
}

// Offsets of the parts of a file written for the tables.
struct Layout {
  // The header text comes first, and the counts start 5 bytes after it. Every later block follows
  // a 4-byte marker, and the counts take 16 bytes. The name index is kNameIndexSize int16s and the
  // row index MapHeight int16s. Each place takes 6 east-west bytes and 24 place bytes, and each
  // view 240 bytes. The end offset is where the final marker starts.
  explicit Layout(const GazetteerTables& t) {
    counts = static_cast<qsizetype>(t.HeaderText.size()) + 5;
    nameIndex = counts + 16 + 4;
    rowIndex = nameIndex + data::kNameIndexSize * 2 + 4;
    eastWest = rowIndex + t.MapHeight * 2 + 4;
    places = eastWest + t.PlaceCount() * 6 + 4;
    views = places + t.PlaceCount() * 24 + 4;
    end = views + t.ViewCount() * 240;
  }
  qsizetype counts, nameIndex, rowIndex, eastWest, places, views, end;
};

// Overwrites four bytes at the offset with the value as the host stores it.
void PutInt32(QByteArray& bytes, qsizetype at, int32_t value) {
  std::memcpy(bytes.data() + at, &value, 4);
}

class GazetteerFileTest : public testing::Test {
 protected:
  // gtest builds a new fixture for each test, so a test that changes tables_ leaves the others
  // untouched.
  GazetteerTables tables_ = data::AssembleTables(fixtures::SmallEdition());
};

TEST_F(GazetteerFileTest, RoundTripKeepsEveryRecord) {
  GazetteerTables read;
  ASSERT_EQ(Read(fixtures::GazetteerBytes(tables_), read), GazetteerError::None);
  EXPECT_EQ(read.HeaderText, tables_.HeaderText);
  EXPECT_EQ(read.MapWidth, tables_.MapWidth);
  EXPECT_EQ(read.MapHeight, tables_.MapHeight);
  EXPECT_EQ(Bytes(read.NameIndex), Bytes(tables_.NameIndex));
  EXPECT_EQ(Bytes(read.RowIndex), Bytes(tables_.RowIndex));
  EXPECT_EQ(Bytes(read.EastWestIndex), Bytes(tables_.EastWestIndex));
  EXPECT_EQ(Bytes(read.PlaceTable), Bytes(tables_.PlaceTable));
  EXPECT_EQ(Bytes(read.ViewTable), Bytes(tables_.ViewTable));
}

// Plain blocks are stored as they are, the three others XORed with the key, whatever it is.
TEST_F(GazetteerFileTest, OnlyTheRecordBlocksAreScrambled) {
  const Layout at(tables_);
  for (const uint8_t key : {uint8_t{0x01}, data::kGazetteerKey, uint8_t{0xFF}}) {
    SCOPED_TRACE(key);
    const QByteArray file = fixtures::GazetteerBytes(tables_, key);
    // The name and row indices must match the tables without undoing any XOR.
    EXPECT_EQ(file.mid(at.nameIndex, data::kNameIndexSize * 2), Bytes(tables_.NameIndex));
    EXPECT_EQ(file.mid(at.rowIndex, tables_.MapHeight * 2), Bytes(tables_.RowIndex));
    QByteArray places = file.mid(at.places, tables_.PlaceCount() * 24);
    // XORing the place block with the key again must give back the stored place records.
    for (char& c : places) c = static_cast<char>(c ^ key);
    EXPECT_EQ(places, Bytes(tables_.PlaceTable));

    GazetteerTables read;
    EXPECT_EQ(Read(file, read, key), GazetteerError::None);
    // Any other key turns the records into noise that the index checks refuse.
    EXPECT_EQ(Read(file, read, static_cast<uint8_t>(key ^ 0x24)), GazetteerError::NotUnderstood);
  }
}

TEST_F(GazetteerFileTest, HeaderTextOf122CharactersIsTheLongest) {
  tables_.HeaderText = std::string(122, 'h');
  const QByteArray file = fixtures::GazetteerBytes(tables_);
  // A 122-character text puts the marker at 123 to 126 and the counts at 127.
  EXPECT_EQ(file.mid(123, 4), QByteArray("$$H\0", 4));  // ends exactly at byte 127
  EXPECT_EQ(Read(file), GazetteerError::None);

  QByteArray longer = file;
  // Inserting one byte at the front shifts the marker to 124 to 127.
  longer.insert(0, 'h');  // 123 characters: the marker no longer fits the first 127 bytes
  EXPECT_EQ(Read(longer), GazetteerError::NotUnderstood);

  GazetteerTables tooLong = tables_;
  tooLong.HeaderText += 'h';
  QByteArray unused;
  QBuffer buffer(&unused);
  buffer.open(QIODevice::WriteOnly);
  // The writer refuses to write a 123-character header at all.
  EXPECT_FALSE(data::WriteGazetteer(buffer, tooLong));
}

TEST(GazetteerCounts, AcceptsBoundsAndRejectsOneBeyond) {
  // The smallest file: 100 views, 50 places, a 1000 x 1000 map.
  const GazetteerTables smallest = data::AssembleTables(fixtures::SmallEdition(50, 2));
  // The largest: 32000 views and places on a 32000 x 32000 map.
  data::EditionSource big = fixtures::SmallEdition(32000, 1);
  // Each place p gets x = p and a y of p × 7919 mod 32000, which spreads the places over many rows
  // and keeps every coordinate on the 32000 map.
  big.mapWidth = big.mapHeight = 32000;
  for (size_t p = 0; p < big.places.size(); ++p) {
    big.places[p].x = static_cast<int>(p);
    big.places[p].y = static_cast<int>((p * 7919) % 32000);
  }
  const GazetteerTables largest = data::AssembleTables(big);

  const QByteArray low = fixtures::GazetteerBytes(smallest);
  const QByteArray high = fixtures::GazetteerBytes(largest);
  EXPECT_EQ(Read(low), GazetteerError::None);
  EXPECT_EQ(Read(high), GazetteerError::None);

  struct Case {
    const char* name;
    int field;  // 0 ViewCount, 1 PlaceCount, 2 MapHeight, 3 MapWidth
    int32_t value;
  };
  const Case cases[] = {
      {"views 99", 0, 99},        {"places 49", 1, 49},      {"height 999", 2, 999},
      {"width 999", 3, 999},      {"views 32001", 0, 32001}, {"places 32001", 1, 32001},
      {"height 32001", 2, 32001}, {"width 32001", 3, 32001}, {"negative views", 0, -100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Values under 1000 are patched into the smallest file and larger ones into the largest, so
    // only the patched field breaks its bound. For example, −100 goes into the small file.
    const bool below = c.value < 1000;
    QByteArray file = below ? low : high;
    // The four counts lie 4 bytes apart, so field 2, MapHeight, is written at counts + 8.
    PutInt32(file, Layout(below ? smallest : largest).counts + 4 * c.field, c.value);
    EXPECT_EQ(Read(file), GazetteerError::NotUnderstood);
  }
}

TEST_F(GazetteerFileTest, FileCutShortAnywhereIsNotUnderstood) {
  const QByteArray file = fixtures::GazetteerBytes(tables_);
  const Layout at(tables_);
  const qsizetype cuts[] = {0,
                            at.counts - 2,       // inside the "$$H" marker
                            at.counts + 7,       // inside the counts
                            at.nameIndex - 2,    // inside the first "$$L"
                            at.nameIndex + 100,  // inside each block
                            at.rowIndex + 1,
                            at.eastWest + 6,
                            at.places + 24 * 3 + 5,
                            at.views + 240 * 50 + 1,
                            at.end - 1,   // the last view's last byte
                            at.end + 3};  // inside the final marker
  for (const qsizetype cut : cuts) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(Read(file.left(cut)), GazetteerError::NotUnderstood);
  }
  // The whole file reads, so each failure above comes from the cut alone.
  EXPECT_EQ(Read(file), GazetteerError::None);
}

TEST_F(GazetteerFileTest, EveryMarkerIsChecked) {
  const QByteArray file = fixtures::GazetteerBytes(tables_);
  const Layout at(tables_);
  // Each block's marker starts 4 bytes before the block, and the final marker starts at end.
  for (const qsizetype marker : {at.counts - 4, at.nameIndex - 4, at.rowIndex - 4, at.eastWest - 4,
                                 at.places - 4, at.views - 4, at.end}) {
    SCOPED_TRACE(marker);
    QByteArray broken = file;
    // Changing the third byte of each marker in turn must make the whole file unreadable.
    broken[marker + 2] = 'X';
    EXPECT_EQ(Read(broken), GazetteerError::NotUnderstood);
  }
}

// Index fields that queries follow must point inside their tables; a file that breaks one
// is refused as a whole.
TEST_F(GazetteerFileTest, IndicesOutsideTheirTablesAreRefused) {
  using Break = std::function<void(GazetteerTables&)>;
  const int places = tables_.PlaceCount();
  const int views = tables_.ViewCount();
  const auto i16 = [](int v) { return static_cast<int16_t>(v); };
  // Each case pushes one field just outside its range. CheckTableIndices must refuse the tables,
  // and reading a file written from them must fail too.
  const std::pair<const char*, Break> cases[] = {
      {"view's place too large", [&](GazetteerTables& t) { t.ViewTable[7].Place = i16(places); }},
      {"view's place -1", [&](GazetteerTables& t) { t.ViewTable[7].Place = -1; }},
      {"first view too large", [&](GazetteerTables& t) { t.PlaceTable[3].FirstView = i16(views); }},
      {"first view -1", [&](GazetteerTables& t) { t.PlaceTable[3].FirstView = -1; }},
      {"east-west position",
       [&](GazetteerTables& t) { t.PlaceTable[9].EastWestPosition = i16(places); }},
      {"name index too large", [&](GazetteerTables& t) { t.NameIndex[100] = i16(views); }},
      {"name index -2", [&](GazetteerTables& t) { t.NameIndex[100] = -2; }},
      {"row index -1", [&](GazetteerTables& t) { t.RowIndex[500] = -1; }},
      {"row index too large", [&](GazetteerTables& t) { t.RowIndex[500] = i16(places); }},
      {"east-west place", [&](GazetteerTables& t) { t.EastWestIndex[4].place = i16(places); }},
      {"place west of the map", [&](GazetteerTables& t) { t.PlaceTable[2].x = -30241; }},
      {"place south of the map", [&](GazetteerTables& t) { t.PlaceTable[2].y = i16(t.MapHeight); }},
      {"east-west entry off the map",
       [&](GazetteerTables& t) { t.EastWestIndex[4].x = i16(t.MapWidth); }},
      {"next place view loops", [&](GazetteerTables& t) { t.ViewTable[10].NextPlaceView = 10; }},
      {"next place view back", [&](GazetteerTables& t) { t.ViewTable[10].NextPlaceView = 2; }},
      {"next place view too large",
       [&](GazetteerTables& t) { t.ViewTable[10].NextPlaceView = i16(views); }},
      {"title offset 1", [&](GazetteerTables& t) { t.ViewTable[5].TitleOffset = 1; }},
      {"body offset at title offset",
       [&](GazetteerTables& t) { t.ViewTable[5].BodyOffset = t.ViewTable[5].TitleOffset; }},
      {"body offset 220", [&](GazetteerTables& t) { t.ViewTable[5].BodyOffset = 220; }},
      {"body not terminated",
       [&](GazetteerTables& t) {
         data::ViewRecord& v = t.ViewTable[5];
         // Overwrites every byte from the body offset up to 220 with 'x', so no terminator is left
         // after the body.
         std::memset(v.Text + v.BodyOffset, 'x', static_cast<size_t>(220 - v.BodyOffset));
       }},
  };
  for (const auto& [name, breakIt] : cases) {
    SCOPED_TRACE(name);
    // Each case starts again from a copy of the valid tables.
    GazetteerTables broken = tables_;
    breakIt(broken);
    EXPECT_FALSE(data::CheckTableIndices(broken));
    EXPECT_EQ(Read(fixtures::GazetteerBytes(broken)), GazetteerError::NotUnderstood);
  }

  // Values that mean "none" where none is allowed are kept.
  GazetteerTables sparse = tables_;
  // −1 is allowed in the name index and in the last view's NextPlaceView, while −2 and a row index
  // of −1 are refused above.
  sparse.NameIndex[675] = -1;
  sparse.ViewTable.back().NextPlaceView = -1;
  EXPECT_EQ(Read(fixtures::GazetteerBytes(sparse)), GazetteerError::None);
}

// The explore screen has 110 tabs, and a photo code becomes part of a file name: a file with a
// longer place or a code that is not letters and digits is refused by the reader and by
// UseTables alike.
TEST(GazetteerLimits, ViewsPerPlaceAndPhotoCodes) {
  struct Case {
    const char* name;
    int views;  // of the first place
    std::string code;
    bool accepted;
  };
  const Case cases[] = {
      {"110 views", 110, "AB12", true},
      {"111 views", 111, "AB12", false},
      {"letters and digits", 2, "zY09", true},
      {"dots climb out of the folder", 2, "..ab", false},
      {"a backslash", 2, "1\\23", false},
      {"a slash", 2, "1/23", false},
      {"a space", 2, "AB 1", false},
      {"a zero byte", 2, std::string("AB1\0", 4), false},
      {"a Latin-1 letter", 2, "AB1\xE9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data::EditionSource edition = fixtures::SmallEdition(50, 2);
    std::vector<data::ViewSource>& views = edition.places[0].views;
    // Copies of the first view are added until the first place has the count under test.
    views.resize(static_cast<size_t>(c.views), views[0]);
    // Only the last view carries the code under test, so one bad code must be enough to refuse the
    // file.
    views.back().photoCode = c.code;
    const GazetteerTables tables = data::AssembleTables(edition);
    const GazetteerError expected =
        c.accepted ? GazetteerError::None : GazetteerError::NotUnderstood;
    EXPECT_EQ(Read(fixtures::GazetteerBytes(tables)), expected);
    data::Gazetteer gazetteer;
    // UseTables must accept or refuse the same tables the reader does, and Loaded must then agree.
    EXPECT_EQ(gazetteer.UseTables(tables), c.accepted);
    EXPECT_EQ(gazetteer.Loaded(), c.accepted);
  }
}

}  // namespace
