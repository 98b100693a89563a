#pragma once

// The edition builder's disc: the tables, photos, map pictures and music made from an edition.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "atlas-make/art/scene_painter.h"
#include "atlas-make/edition.h"
#include "data/gazetteer_file.h"

namespace builder {

// Where each view's photo comes from, by its photo code.
struct PhotoJob {
  std::string code;
  bool portrait = false;
  QString imageFile;  // empty: the picture painter makes it from the scene and caption
  QString scene;
  std::string caption;  // "Place: Title", for messages
  QString title;        // the title line and body, for the painter
  QString body;
  uint32_t topicMaskA = 0;
  uint32_t topicMaskB = 0;
  // The view's own town, and the town of every place of the edition: the others' names choose
  // nothing in the picture.
  QString town;
  QStringList editionTowns;
};

// What the picture painter is asked to paint for a view without an author's image.
art::SceneRequest PhotoScene(const PhotoJob& job);

// The picture for a photo: the author's image fitted to the slot, or a painted scene.
// Returns a null image when the author's image cannot be read.
QImage PhotoPicture(const PhotoJob& job);

// Runs `work(i)` once for each i from 0 to count - 1, spread over the machine's cores (at most
// `threads` at once; 0 for one per core). Returns when all are done.
void OnAllCores(size_t count, const std::function<void(size_t)>& work, unsigned threads = 0);

struct DerivedEdition {
  data::GazetteerTables tables;
  std::vector<PhotoJob> photos;  // in view-table order
};

// Gives every view a photo code (keeping the author's) and derives every computed field of
// the tables: the orders and indices, the caption offsets, the inset and show flags, and the
// N/S/E/W step flags from the program's own step searches.
DerivedEdition DeriveEdition(const Edition& edition);

// The photo file's path relative to the disc ("B/BE/P007.JPG") and its key name ("P007.JPG").
QString PhotoPath(const std::string& code);
QString PhotoKeyName(const std::string& code);

// A picture cropped to the slot's proportions and scaled to the slot: 400 x 600 for a portrait
// photo, 768 x 512 for a landscape one.
QImage FitToSlot(const QImage& image, bool portrait);

// The map's 114 tiles and two mini-map pictures as they go on the disc, unscrambled: keyed
// by their path on the disc ("000/012.bmp", "mimimi.bmp", "mimi.bmp").
std::map<QString, QImage> CutMap(const QImage& map, int mapWidth, int mapHeight);

// Writes an 8-bit picture as the program reads it: its pixel indices scrambled with the
// bitmap keystream of `keyName`, saved as a BMP file (folders made as needed).
bool WriteBitmap(const QString& path, QImage image, const char* keyName, QString& error);

class DiscBuilder {
 public:
  // Progress lines: a counter that the caller may show on one terminal line.
  using Progress = std::function<void(const QString& step, int done, int total)>;

  explicit DiscBuilder(Progress progress = {}) : progress_(std::move(progress)) {}

  // Builds the disc into a work folder beside the target, then puts it in place of the target
  // in one step: an interrupted or failed build leaves the old disc as it was. The target is a
  // new, empty or disc folder (see DiscFolder), one build at a time; files there that the
  // builder did not make (such as the program) are kept where they are. Returns false with a
  // message on failure; `written` describes what went onto the disc. The progress callback
  // runs on the building thread between files.
  bool Build(const Edition& edition, const QString& discFolder, QString& error,
             QStringList& written);

  // What the user should know about the last build besides its result: an old disc or an
  // earlier build's leftovers that could not be removed.
  const QStringList& Warnings() const { return warnings_; }

 private:
  Progress progress_;
  QStringList warnings_;
};

}  // namespace builder
