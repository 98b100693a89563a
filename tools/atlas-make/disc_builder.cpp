/*
 * Builds an edition's disc folder. DeriveEdition turns the edition into gazetteer tables, giving
 * photo codes to views that have none and setting step flags from the gazetteer's own searches,
 * and makes one PhotoJob per view. DiscBuilder::Build then writes the table file, the optional
 * texts, the photos, the map tiles and mini-maps, and the two music files into DiscFolder's work
 * folder, recording each one with Wrote. Only at the end does it put the folder in place. Any
 * failure returns early with the folder's warnings kept. Photos and bitmaps are scrambled with
 * keys named after their file names.
 */
#include "atlas-make/disc_builder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <thread>
#include <tuple>

#include "atlas-make/art/noise.h"
#include "atlas-make/art/place_names.h"
#include "atlas-make/art/scene_painter.h"
#include "atlas-make/disc_folder.h"
#include "atlas-make/jpeg_writer.h"
#include "atlas-make/map_source.h"
#include "atlas-make/tunes.h"
#include "data/gazetteer.h"
#include "pictures/keystream.h"
#include "pictures/scramble_keys.h"

namespace builder {
namespace {

// 6 columns by 19 rows gives 114 tiles of 512 by 256, so the whole grid is 3072 by 4864 pixels.
constexpr int kTileColumns = 6, kTileRows = 19, kTileWidth = 512, kTileHeight = 256;
const QString kSmallMiniMap = QString::fromLatin1(pictures::kSmallMiniMapFile);
const QString kLargeMiniMap = QString::fromLatin1(pictures::kLargeMiniMapFile);

// A map tile's path on the disc: "000/" with its column and two-digit row.
QString TilePath(int column, int row) {
  // Column 3, row 7 gives "000/307.bmp"; row 12 gives "000/312.bmp".
  return QStringLiteral("000/%1%2.bmp").arg(column).arg(row, 2, 10, QLatin1Char('0'));
}

// Only ASCII letters survive, in upper case; a digit, a space or a Latin-1 accented byte becomes
// 'X'.
char Letter(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper >= 'A' && upper <= 'Z' ? upper : 'X';
}

// Photo codes for the views without one: the first two letters of the place name, then a
// two-character count in base 36 that skips codes already taken.
void AssignPhotoCodes(data::EditionSource& source, const Edition& edition) {
  // Codes the author gave are collected first, so a generated code never repeats one of them.
  std::set<std::string> taken;
  for (const PlaceEntry& place : edition.places) {
    for (const ViewEntry& view : place.views) {
      if (view.photoCodeGiven) taken.insert(view.view.photoCode);
    }
  }
  static const char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::map<std::string, int> next;
  for (size_t p = 0; p < edition.places.size(); ++p) {
    const std::string& name = edition.places[p].name;
    // "Bath" gives "BA", a one-letter name "Q" gives "QX", and an empty name gives "XX".
    const std::string prefix{Letter(name.empty() ? 'X' : name[0]),
                             Letter(name.size() > 1 ? name[1] : 'X')};
    for (size_t v = 0; v < edition.places[p].views.size(); ++v) {
      if (edition.places[p].views[v].photoCodeGiven) continue;
      // The counter belongs to the prefix, not the place, so "Bath" and "Barnstaple" draw from the
      // same "BA" sequence.
      int& n = next[prefix];
      std::string code;
      do {
        if (n >= 36 * 36)
          throw std::runtime_error("no photo codes left for places starting " + prefix);
        // n = 37 gives "BA11"; each prefix has 36 × 36 = 1296 codes.
        code = prefix + kDigits[n / 36] + kDigits[n % 36];
        ++n;
      } while (!taken.insert(code).second);
      // `source` was built from `edition` in the same order, so p and v index the same view in
      // both.
      source.places[p].views[v].photoCode = code;
    }
  }
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString& error) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // A short write or a failed flush counts as a failure, as well as a failed open.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

// Every file the build writes, by its path on the disc.
std::set<QString> PlannedFiles(const Edition& edition, const DerivedEdition& derived) {
  // Passed to DiscFolder::CheckRoom before anything is written; the conditions below follow the
  // ones Build uses.
  std::set<QString> files{QStringLiteral("BTab.dat"), QStringLiteral("000/J0.dat"),
                          QStringLiteral("000/J1.dat")};
  if (edition.extraText) files.insert(QStringLiteral("ExtraText.txt"));
  if (edition.startHere) files.insert(QStringLiteral("StartHere.txt"));
  for (const PhotoJob& photo : derived.photos) files.insert(PhotoPath(photo.code));
  if (!edition.mapImage.isEmpty() || !edition.mapDescription.isEmpty()) {
    for (int c = 0; c < kTileColumns; ++c) {
      for (int r = 0; r < kTileRows; ++r) files.insert(TilePath(c, r));
    }
    files.insert(kSmallMiniMap);
    files.insert(kLargeMiniMap);
  }
  return files;
}

}  // namespace

bool WriteBitmap(const QString& path, QImage image, const char* keyName, QString& error) {
  // `image` is taken by value, so the caller's picture keeps its pixels.
  pictures::DescrambleBitmap(image, keyName);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !image.save(&file, "BMP") ||
      !file.flush()) {
    error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

QString PhotoPath(const std::string& code) {
  // Needs a code of at least four bytes: "BA11" gives "B/BA/P011.JPG".
  const QString c = QString::fromLatin1(code.data(), 4);
  return c.left(1) + QLatin1Char('/') + c.left(2) + QLatin1Char('/') + PhotoKeyName(code);
}

QString PhotoKeyName(const std::string& code) {
  // The key name is the bare file name, "P011.JPG" for code "BA11"; it drops the two prefix
  // letters, which the folders carry.
  return QStringLiteral("P0") + QString::fromLatin1(code.data() + 2, 2) + QStringLiteral(".JPG");
}

DerivedEdition DeriveEdition(const Edition& edition) {
  data::EditionSource source;
  source.headerText = edition.headerText;
  source.mapWidth = edition.mapWidth;
  source.mapHeight = edition.mapHeight;
  for (const PlaceEntry& entry : edition.places) {
    data::PlaceSource place;
    place.name = entry.name;
    place.x = entry.x;
    place.y = entry.y;
    // Only the inset bit is set here; the four direction bits are added once the tables exist.
    place.stepFlags = entry.inset ? data::kInsetPlace : 0;
    for (const ViewEntry& view : entry.views) {
      place.views.push_back(view.view);
      // Any view with the beautiful topic marks the whole place.
      if (view.view.topicMaskB & data::kTopicBeautiful) place.showFlags = data::kShowBeautiful;
    }
    source.places.push_back(std::move(place));
  }
  // Codes must be set before assembling, since the view records carry them.
  AssignPhotoCodes(source, edition);

  DerivedEdition derived;
  derived.tables = data::AssembleTables(source);

  // The step flags say where the program's own step searches lead, so that an enabled step
  // button always goes somewhere.
  data::Gazetteer gazetteer;
  // The step searches run on the assembled tables, so these must load first.
  if (!gazetteer.UseTables(derived.tables))
    throw std::runtime_error("the derived tables do not hold together");
  for (int p = 0; p < gazetteer.PlaceCount(); ++p) {
    // Gazetteer place p is record p of PlaceTable.
    uint8_t& flags = derived.tables.PlaceTable[static_cast<size_t>(p)].StepFlags;
    // A search result of -1 means nothing lies that way, and the button's bit stays clear.
    if (gazetteer.StepNorth(p, false) != -1) flags |= data::kStepNorth;
    if (gazetteer.StepSouth(p, false) != -1) flags |= data::kStepSouth;
    if (gazetteer.StepEast(p, false) != -1) flags |= data::kStepEast;
    if (gazetteer.StepWest(p, false) != -1) flags |= data::kStepWest;
  }

  QStringList towns;  // one list that every photo shares
  // Indexed by gazetteer place number, which is what each view record's Place holds.
  for (int p = 0; p < gazetteer.PlaceCount(); ++p) towns << art::TownName(gazetteer.PlaceName(p));

  // Maps each code back to its edition view, since the table's view order need not follow the
  // edition's; at() throws if a record's code is missing.
  std::map<std::string, const ViewEntry*> byCode;
  for (size_t p = 0; p < edition.places.size(); ++p) {
    for (size_t v = 0; v < edition.places[p].views.size(); ++v)
      byCode[source.places[p].views[v].photoCode] = &edition.places[p].views[v];
  }
  for (int v = 0; v < gazetteer.ViewCount(); ++v) {
    const data::ViewRecord& record = derived.tables.ViewTable[static_cast<size_t>(v)];
    // PhotoCode is read as exactly four bytes.
    const std::string code(record.PhotoCode, 4);
    const ViewEntry& entry = *byCode.at(code);
    // kFoundMark is cleared from the second topic mask before it reaches the scene.
    derived.photos.push_back({code, entry.view.portrait, entry.imageFile, entry.scene,
                              gazetteer.ViewTitle(v).toStdString(), gazetteer.TitleLine(v),
                              gazetteer.Body(v), record.TopicMaskA,
                              record.TopicMaskB & ~data::kFoundMark, towns[record.Place], towns});
  }
  return derived;
}

art::SceneRequest PhotoScene(const PhotoJob& job) {
  art::SceneRequest request;
  request.title = job.title;
  request.body = job.body;
  request.keywords = job.scene;
  request.topicMaskA = job.topicMaskA;
  request.topicMaskB = job.topicMaskB;
  request.portrait = job.portrait;
  // A caption that names another place is painted as if it did not.
  request.otherTowns = job.editionTowns;
  // The photo's own town is removed, so only the other towns stay in the list.
  request.otherTowns.removeAll(job.town);
  // The seed depends only on the four code bytes, packed into two 16-bit halves, so a code always
  // gives the same picture.
  request.seed =
      art::Hash(static_cast<uint32_t>(job.code[0]) << 8 | static_cast<uint32_t>(job.code[1]),
                static_cast<uint32_t>(job.code[2]) << 8 | static_cast<uint32_t>(job.code[3]), 1);
  return request;
}

QImage PhotoPicture(const PhotoJob& job) {
  // With no image file the photo is painted from its scene request.
  if (job.imageFile.isEmpty()) return art::PaintScene(PhotoScene(job));
  QImageReader reader(job.imageFile);
  // Applies the orientation stored in the image file.
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  // A null image is passed back unchanged, and Build reports the file as unreadable.
  return image.isNull() ? image : FitToSlot(image, job.portrait);
}

void OnAllCores(size_t count, const std::function<void(size_t)>& work, unsigned threads) {
  // 0 means one thread per core, with at least one.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // Never more threads than items, and at least one: 3 items and 8 threads run 3 threads; 0 items
  // run one thread that finds no work.
  threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(count, 1)));
  std::atomic<size_t> next{0};
  const auto run = [&] {
    // The atomic post-increment hands out each index to exactly one thread.
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  // The workers run on Qt's own thread pool, even when there is only one. Qt hands large fills
  // and image conversions to that pool unless it is already running on one of its threads;
  // from any other thread it would, the two sets of threads would fight over the same cores,
  // and a fill split between threads can come out a shade different from one done whole, so
  // the same photo would not always give the same bytes.
  QThreadPool* pool = QThreadPool::globalInstance();
  // The pool's limit is only ever raised here, never lowered.
  if (pool->maxThreadCount() < static_cast<int>(threads))
    pool->setMaxThreadCount(static_cast<int>(threads));
  QSemaphore finished;
  for (unsigned t = 0; t < threads; ++t) {
    pool->start([&] {
      run();
      finished.release();
    });
  }
  // Waits for one release from each worker; `run`, `next` and `work` are captured by reference, so
  // returning earlier would leave them dangling.
  finished.acquire(static_cast<int>(threads));
}

QImage FitToSlot(const QImage& image, bool portrait) {
  // Portrait photos fill 400 by 600, landscape ones 768 by 512.
  const QSize slot = portrait ? QSize(400, 600) : QSize(768, 512);
  const QImage scaled =
      image.scaled(slot, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  return scaled.copy((scaled.width() - slot.width()) / 2, (scaled.height() - slot.height()) / 2,
                     slot.width(), slot.height());
}

std::map<QString, QImage> CutMap(const QImage& map, int mapWidth, int mapHeight) {
  // One palette for every tile: the map in 8 bits, on a canvas as large as the tile grid.
  QImage indexed = map.format() == QImage::Format_Indexed8
                       ? map
                       : map.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  // Scrambled pixels take any byte value, so the palette always has all 256 entries.
  QList<QRgb> palette = indexed.colorTable();
  while (palette.size() < 256) palette.append(qRgb(0, 0, 0));
  // 3072 by 4864, the full tile grid.
  QImage canvas(kTileColumns * kTileWidth, kTileRows * kTileHeight, QImage::Format_Indexed8);
  canvas.setColorTable(palette);
  // The area beyond the map takes the colour of the map's top-left pixel.
  canvas.fill(indexed.pixelIndex(0, 0));
  // Copies no more than the edition's map size or the image's size; Indexed8 has one byte per
  // pixel, so the width in pixels is the byte count.
  for (int y = 0; y < std::min(mapHeight, indexed.height()); ++y)
    std::memcpy(canvas.scanLine(y), indexed.constScanLine(y),
                static_cast<size_t>(std::min(mapWidth, indexed.width())));

  std::map<QString, QImage> pictures;
  for (int c = 0; c < kTileColumns; ++c) {
    for (int r = 0; r < kTileRows; ++r)
      pictures[TilePath(c, r)] =
          canvas.copy(c * kTileWidth, r * kTileHeight, kTileWidth, kTileHeight);
  }
  // The mini-maps show x 0..3072 and y 40..4840 of the map, at two sizes.
  const QImage area = canvas.copy(0, 40, 3072, 4800).convertToFormat(QImage::Format_RGB32);
  for (const auto& [name, size] :
       {std::pair{kSmallMiniMap, QSize(384, 600)}, std::pair{kLargeMiniMap, QSize(768, 1200)}}) {
    pictures[name] =
        area.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Indexed8, canvas.colorTable(), Qt::ThresholdDither);
  }
  return pictures;
}

bool DiscBuilder::Build(const Edition& edition, const QString& discFolder, QString& error,
                        QStringList& written) {
  // Cleared first, so a failed derivation leaves no warnings from an earlier build.
  warnings_.clear();
  DerivedEdition derived;
  try {
    derived = DeriveEdition(edition);
  } catch (const std::exception& e) {
    error = QString::fromStdString(e.what());
    return false;
  }

  // Until the disc is put in place, a failure leaves the old disc as it was: the work folder
  // goes with `disc`.
  DiscFolder disc;
  // Every return after the folder is opened goes through done, so the folder's warnings are always
  // copied.
  const auto done = [&](bool built) {
    warnings_ = disc.Warnings();
    return built;
  };
  // Checks room for every planned file before writing any of them.
  if (!disc.Open(discFolder, error) || !disc.CheckRoom(PlannedFiles(edition, derived), error))
    return done(false);
  const QString work = disc.Work() + QLatin1Char('/');
  // A file is recorded with Wrote only after it is fully written.
  const auto write = [&](const QString& relative, const QByteArray& bytes) {
    if (!WriteFile(work + relative, bytes, error)) return false;
    disc.Wrote(relative);
    return true;
  };

  QByteArray table;
  {
    QBuffer buffer(&table);
    buffer.open(QIODevice::WriteOnly);
    // The tables are serialised in memory first, so a table that breaks the file's limits fails
    // before BTab.dat is written.
    if (!data::WriteGazetteer(buffer, derived.tables)) {
      error = QStringLiteral("the tables break the file's limits");
      return done(false);
    }
  }
  if (!write(QStringLiteral("BTab.dat"), table)) return done(false);
  written << QStringLiteral("BTab.dat: %1 places, %2 views")
                 .arg(derived.tables.PlaceCount())
                 .arg(derived.tables.ViewCount());
  if (edition.extraText) {
    if (!write(QStringLiteral("ExtraText.txt"), QByteArray::fromStdString(*edition.extraText)))
      return done(false);
    written << QStringLiteral("ExtraText.txt");
  }
  if (edition.startHere) {
    if (!write(QStringLiteral("StartHere.txt"), QByteArray::fromStdString(*edition.startHere)))
      return done(false);
    written << QStringLiteral("StartHere.txt");
  }

  // The photos are painted and encoded on every core (each depends only on its own job, so
  // the bytes are the same whatever the number of threads), then written in order.
  if (progress_) progress_(QStringLiteral("painting photos"), 0, 1);
  // One slot per photo; a slot left empty means its picture came back null.
  std::vector<QByteArray> jpegs(derived.photos.size());
  OnAllCores(derived.photos.size(), [&](size_t i) {
    const QImage picture = PhotoPicture(derived.photos[i]);
    if (!picture.isNull()) jpegs[i] = EncodeJpeg(picture);
  });
  int fromImages = 0, painted = 0;
  for (size_t i = 0; i < derived.photos.size(); ++i) {
    const PhotoJob& job = derived.photos[i];
    if (progress_)
      progress_(QStringLiteral("photos"), static_cast<int>(i) + 1,
                static_cast<int>(derived.photos.size()));
    QByteArray& jpeg = jpegs[i];
    // The first failing photo in order is the one reported, however the threads ran.
    if (jpeg.isEmpty()) {
      error = QStringLiteral("cannot read %1 as a picture").arg(job.imageFile);
      return done(false);
    }
    // Scrambled in place, keyed by the file name without folders.
    pictures::ScramblePhoto(jpeg, PhotoKeyName(job.code).toLatin1().constData());
    if (!write(PhotoPath(job.code), jpeg)) return done(false);
    ++(job.imageFile.isEmpty() ? painted : fromImages);
  }
  written << QStringLiteral("%1 photos (%2 from images, %3 painted)")
                 .arg(fromImages + painted)
                 .arg(fromImages)
                 .arg(painted);

  if (!edition.mapImage.isEmpty() || !edition.mapDescription.isEmpty()) {
    QImage map;
    if (!edition.mapDescription.isEmpty()) {
      std::vector<std::string> problems;
      // The description is read again here, and problems now mean it changed after it was checked.
      const art::MapDescription description = ReadMapDescription(edition.mapDescription, problems);
      if (!problems.empty()) {  // the file changed after the check
        QStringList all;
        for (const std::string& problem : problems) all << QString::fromStdString(problem);
        error = all.join(QStringLiteral("; "));
        return done(false);
      }
      if (progress_) progress_(QStringLiteral("painting the map"), 0, 1);
      // Painted at the largest map size; CutMap then keeps only the edition's width and height.
      map = art::PaintIslandMap(description, MapPlaces(edition), kMaxMapWidth, kMaxMapHeight);
    } else {
      QImageReader reader(edition.mapImage);
      map = reader.read();
      if (map.isNull()) {
        error = QStringLiteral("cannot read the map image %1: %2")
                    .arg(edition.mapImage, reader.errorString());
        return done(false);
      }
    }
    const std::map<QString, QImage> pieces = CutMap(map, edition.mapWidth, edition.mapHeight);
    int count = 0;
    for (const auto& [name, picture] : pieces) {
      if (progress_) progress_(QStringLiteral("map"), ++count, static_cast<int>(pieces.size()));
      // The mini-maps use their fixed labels as keys; each tile uses its file name, such as
      // "307.bmp".
      const QByteArray key = name == kSmallMiniMap ? QByteArray(pictures::kSmallMiniMapLabel)
                             : name == kLargeMiniMap
                                 ? QByteArray(pictures::kLargeMiniMapLabel)
                                 : name.section(QLatin1Char('/'), -1).toLatin1();
      if (!WriteBitmap(work + name, picture, key.constData(), error)) return done(false);
      disc.Wrote(name);
    }
    written << QStringLiteral("114 map tiles and 2 mini-map pictures");
  } else {
    written << QStringLiteral("no map tiles (the edition gives no map)");
  }

  // The music: the author's MIDI files, or the program's own tunes.
  for (const auto& [file, name, tune] :
       {std::tuple{edition.jingle, QStringLiteral("000/J0.dat"), &SignatureTune},
        std::tuple{edition.showMusic, QStringLiteral("000/J1.dat"), &ShowMusic}}) {
    QByteArray bytes;
    QString what;
    // With no MIDI file given, the program composes its own tune and reports its length in
    // seconds.
    if (file.isEmpty()) {
      const Tune composed = tune();
      bytes = composed.midi;
      what = QStringLiteral("%1 (%2 s)").arg(name).arg(composed.seconds, 0, 'f', 1);
    } else {
      QFile midi(file);
      if (!midi.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(file, midi.errorString());
        return done(false);
      }
      bytes = midi.readAll();
      what = QStringLiteral("%1 from %2").arg(name, QFileInfo(file).fileName());
    }
    if (!write(name, bytes)) return done(false);
    written << what;
  }

  // Nothing replaces the old disc until this call, and its result is the build's result.
  return done(disc.PutInPlace(error));
}

}  // namespace builder
