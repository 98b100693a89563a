#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "data/edition_tables.h"
#include "data/gazetteer_file.h"

namespace fixtures {

// A distinct, pronounceable place name for each number.
std::string PlaceName(int n);

// A small valid edition: `places` places on a loose grid inside a 1000 x 1000 map, each with
// `viewsPerPlace` views dated from 1900 on. The defaults are the smallest the file accepts.
data::EditionSource SmallEdition(int places = 50, int viewsPerPlace = 2);

// An edition of the given places, each with one view "View" dated 1950, on a map of
// mapSize x mapSize; tests add views and flags as they need.
struct PlaceAt {
  std::string name;
  int x;
  int y;
};
data::EditionSource Edition(const std::vector<PlaceAt>& places, int mapSize = 1000);

// The bytes of a gazetteer file for the tables.
QByteArray GazetteerBytes(const data::GazetteerTables& tables, uint8_t key = data::kGazetteerKey);

// Writes a disc folder: "BTab.dat", the map tiles, a signature tune and the slideshow music,
// each of kTuneMs, and, when given, the two side texts as they stand.
void WriteDisc(const QString& folder, const data::GazetteerTables& tables,
               const std::optional<QByteArray>& extraText = std::nullopt,
               const std::optional<QByteArray>& startHere = std::nullopt);

// The fixture discs' signature tune: one note, this long.
inline constexpr int kTuneMs = 250;
// A Standard MIDI File of one note lasting `milliseconds`.
QByteArray TuneBytes(int milliseconds);

// Writes the 114 scrambled map tiles "000/CRR.bmp" of a plain green map with a pale yellow dot
// (with a dark rim) at every place of the tables, as the program expects them.
void WriteMapTiles(const QString& folder, const data::GazetteerTables& tables);

// The colour that the fixture photo of view v is painted in.
QColor PhotoColour(int v);
// The photo of view v as it lies on a disc: a plain picture in its colour, 768 x 512 or,
// for a portrait view, 400 x 600, compressed and scrambled for its file name.
QByteArray PhotoBytes(const data::GazetteerTables& tables, int v);
// The path of view v's photo in a disc folder.
QString PhotoPath(const QString& folder, const data::GazetteerTables& tables, int v);
// Writes the photos of every view into the disc folder.
void WritePhotos(const QString& folder, const data::GazetteerTables& tables);

void WriteFile(const QString& path, const QByteArray& bytes);

// Handles events until `done` holds or the deadline passes; whether it holds.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000);
QByteArray ReadFile(const QString& path);

}  // namespace fixtures
