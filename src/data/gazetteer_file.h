#pragma once

// Reading and writing the gazetteer file "BTab.dat", with the checks that make its tables safe.

#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "data/gazetteer_format.h"

class QIODevice;

namespace data {

// The five tables of a gazetteer file and the values that go with them.
struct GazetteerTables {
  std::string HeaderText;
  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  std::vector<int16_t> NameIndex;  // kNameIndexSize view indices
  std::vector<int16_t> RowIndex;   // MapHeight place indices
  std::vector<EastWestEntry> EastWestIndex;
  std::vector<PlaceRecord> PlaceTable;
  std::vector<ViewRecord> ViewTable;

  int PlaceCount() const { return static_cast<int>(PlaceTable.size()); }
  int ViewCount() const { return static_cast<int>(ViewTable.size()); }
};

enum class GazetteerError { None, CannotOpen, NotUnderstood, OutOfMemory };

// Reads length bytes into destination, XORing each with key (0 for plain blocks); false when
// fewer bytes could be read.
bool ReadSection(QIODevice& file, void* destination, qint64 length, uint8_t key);

// Reads a whole gazetteer file. On any error the tables are left empty. Besides the layout,
// every index that later queries follow is checked (see CheckTableIndices), so that a file
// that reads back can never lead a query outside a table.
GazetteerError ReadGazetteer(QIODevice& file, GazetteerTables& tables, uint8_t key = kGazetteerKey);

// Writes the tables in the file layout; false when the tables break the layout's limits
// or the device fails.
bool WriteGazetteer(QIODevice& file, const GazetteerTables& tables, uint8_t key = kGazetteerKey);

// True when every index field that the program follows points inside its table and every
// position lies on the map: each place's and east-west entry's x and y, each view's place, each
// place's first view and east-west position, the name, row and east-west index entries,
// NextPlaceView (-1 or a later view, so that chains end), and the caption offsets 2 <= TitleOffset
// < BodyOffset with the title and body strings ending inside the caption area. Besides, no place
// has more than kMaxViewsPerPlace views and every photo code is four letters or digits.
bool CheckTableIndices(const GazetteerTables& tables);

}  // namespace data
