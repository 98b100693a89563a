#pragma once

// An edition's source as its author wrote it, read and checked before anything is built.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "atlas-make/art/island_map.h"
#include "data/edition_tables.h"

namespace builder {

// The name of an edition's source file inside its folder.
inline const QString kSourceFile = QStringLiteral("edition.json");

// The tile grid that the map is cut into covers at most this much.
inline constexpr int kMaxMapWidth = 3072, kMaxMapHeight = 4864;

struct ViewEntry {
  data::ViewSource view;  // texts, year, topic words, portrait, photo code
  bool photoCodeGiven = false;
  QString imageFile;  // absolute path of the photo's image, or empty
  QString scene;      // keywords for the picture painter when there is no image
};

struct PlaceEntry {
  std::string name;
  int x = 0;
  int y = 0;
  bool inset = false;
  std::vector<ViewEntry> views;
};

// An edition as its author wrote it (see editions/README.md).
struct Edition {
  QString folder;
  std::string headerText;
  std::optional<std::string> extraText;
  std::optional<std::string> startHere;
  int mapWidth = 0;
  int mapHeight = 0;
  QString mapImage;        // absolute path, or empty
  QString mapDescription;  // absolute path of the map description to paint, or empty
  QString jingle;          // MIDI files, absolute paths or empty
  QString showMusic;
  std::vector<PlaceEntry> places;
};

// Reads the edition's source file. Every problem is appended with the place, view and field
// it concerns (as UTF-8); the edition can only be built when there is none.
Edition ReadEdition(const QString& folder, std::vector<std::string>& problems);
// The same for the source's text; files it names are looked for in the folder.
Edition ParseEdition(const QByteArray& json, const QString& folder,
                     std::vector<std::string>& problems);

// Checks what the file format and the program need of the whole edition: caption sizes,
// distinct names, positions (on land, when the builder paints the map), view counts, inset
// places, photo codes, the coast route; that the files it names are what they are for:
// pictures that read, Standard MIDI Files, a map description without problems; and, when all
// that holds, that a double-click on a town's word in a caption finds its place
// (CheckCaptionClicks).
void ValidateEdition(const Edition& edition, std::vector<std::string>& problems);

// The edition's places as the island map painter takes them.
std::vector<art::MapPlace> MapPlaces(const Edition& edition);

// True for a Standard MIDI File: the header chunk "MThd" of length 6, then the track chunks
// "MTrk" it announces, each within the file. Otherwise `why` says what is wrong.
bool IsStandardMidiFile(const QByteArray& bytes, std::string& why);

// Where a place or view is named in messages: `place 12 "Belford"`, `place 12 "Belford"
// view 3 "The harbour"`.
std::string PlaceLabel(const Edition& edition, size_t place);
std::string ViewLabel(const Edition& edition, size_t place, size_t view);

}  // namespace builder
