#include "atlas-make/disc_builder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <tuple>

#include "atlas-make/art/noise.h"
#include "atlas-make/art/scene_painter.h"
#include "atlas-make/jpeg_writer.h"
#include "atlas-make/map_source.h"
#include "atlas-make/tunes.h"
#include "data/gazetteer.h"
#include "pictures/keystream.h"
#include "pictures/scramble_keys.h"

namespace builder {
namespace {

constexpr int kTileColumns = 6, kTileRows = 19, kTileWidth = 512, kTileHeight = 256;
// The file listing what the builder put on a disc, so that a rebuild can tell its own files
// from the ones it must keep.
const QString kManifest = QStringLiteral(".atlas-make-manifest");

char Letter(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper >= 'A' && upper <= 'Z' ? upper : 'X';
}

// Photo codes for the views without one: the first two letters of the place name, then a
// two-character count in base 36 that skips codes already taken.
void AssignPhotoCodes(data::EditionSource& source, const Edition& edition) {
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
    const std::string prefix{Letter(name.empty() ? 'X' : name[0]),
                             Letter(name.size() > 1 ? name[1] : 'X')};
    for (size_t v = 0; v < edition.places[p].views.size(); ++v) {
      if (edition.places[p].views[v].photoCodeGiven) continue;
      int& n = next[prefix];
      std::string code;
      do {
        if (n >= 36 * 36)
          throw std::runtime_error("no photo codes left for places starting " + prefix);
        code = prefix + kDigits[n / 36] + kDigits[n % 36];
        ++n;
      } while (!taken.insert(code).second);
      source.places[p].views[v].photoCode = code;
    }
  }
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString& error) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
      !file.flush()) {
    error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

bool RemoveTree(const QString& path) {
  QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return true;
  if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
  return QFile::remove(path);
}

// Keeps a file or folder of the old disc in the new one: a hard link where possible.
bool CarryOver(const QString& from, const QString& to) {
  const QFileInfo info(from);
  if (info.isDir() && !info.isSymLink()) {
    QDir().mkpath(to);
    for (const QFileInfo& child : QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot)) {
      if (!CarryOver(child.filePath(), to + QLatin1Char('/') + child.fileName())) return false;
    }
    return true;
  }
  if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
    return true;
  return QFile::copy(from, to);
}

// Puts the new folder in the target's place in one step.
bool SwapInto(const QString& fresh, const QString& target, QString& error) {
  const QByteArray freshName = QFile::encodeName(fresh);
  const QByteArray targetName = QFile::encodeName(target);
  if (!QFileInfo::exists(target)) {
    if (::rename(freshName.constData(), targetName.constData()) == 0) return true;
  } else if (::renameat2(AT_FDCWD, freshName.constData(), AT_FDCWD, targetName.constData(),
                         RENAME_EXCHANGE) == 0) {
    RemoveTree(fresh);  // now the old disc
    return true;
  }
  error = QStringLiteral("cannot put the disc in place at %1: %2")
              .arg(target, QString::fromLocal8Bit(std::strerror(errno)));
  return false;
}

}  // namespace

bool WriteBitmap(const QString& path, QImage image, const char* keyName, QString& error) {
  pictures::DescrambleBitmap(image, keyName);
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (!image.save(path, "BMP")) {
    error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  return true;
}

QString PhotoPath(const std::string& code) {
  const QString c = QString::fromLatin1(code.data(), 4);
  return c.left(1) + QLatin1Char('/') + c.left(2) + QLatin1Char('/') + PhotoKeyName(code);
}

QString PhotoKeyName(const std::string& code) {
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
    place.stepFlags = entry.inset ? data::kInsetPlace : 0;
    for (const ViewEntry& view : entry.views) {
      place.views.push_back(view.view);
      if (view.view.topicMaskB & data::kTopicBeautiful) place.showFlags = data::kShowBeautiful;
    }
    source.places.push_back(std::move(place));
  }
  AssignPhotoCodes(source, edition);

  DerivedEdition derived;
  derived.tables = data::AssembleTables(source);

  // The step flags say where the program's own step searches lead, so that an enabled step
  // button always goes somewhere.
  data::Gazetteer gazetteer;
  if (!gazetteer.UseTables(derived.tables))
    throw std::runtime_error("the derived tables do not hold together");
  for (int p = 0; p < gazetteer.PlaceCount(); ++p) {
    uint8_t& flags = derived.tables.PlaceTable[static_cast<size_t>(p)].StepFlags;
    if (gazetteer.StepNorth(p, false) != -1) flags |= data::kStepNorth;
    if (gazetteer.StepSouth(p, false) != -1) flags |= data::kStepSouth;
    if (gazetteer.StepEast(p, false) != -1) flags |= data::kStepEast;
    if (gazetteer.StepWest(p, false) != -1) flags |= data::kStepWest;
  }

  std::map<std::string, const ViewEntry*> byCode;
  for (size_t p = 0; p < edition.places.size(); ++p) {
    for (size_t v = 0; v < edition.places[p].views.size(); ++v)
      byCode[source.places[p].views[v].photoCode] = &edition.places[p].views[v];
  }
  for (int v = 0; v < gazetteer.ViewCount(); ++v) {
    const data::ViewRecord& record = derived.tables.ViewTable[static_cast<size_t>(v)];
    const std::string code(record.PhotoCode, 4);
    const ViewEntry& entry = *byCode.at(code);
    derived.photos.push_back({code, entry.view.portrait, entry.imageFile, entry.scene,
                              gazetteer.ViewTitle(v).toStdString(), gazetteer.TitleLine(v),
                              gazetteer.Body(v), record.TopicMaskA,
                              record.TopicMaskB & ~data::kFoundMark});
  }
  return derived;
}

QImage PhotoPicture(const PhotoJob& job) {
  if (job.imageFile.isEmpty()) {
    art::SceneRequest request;
    request.title = job.title;
    request.body = job.body;
    request.keywords = job.scene;
    request.topicMaskA = job.topicMaskA;
    request.topicMaskB = job.topicMaskB;
    request.portrait = job.portrait;
    request.seed =
        art::Hash(static_cast<uint32_t>(job.code[0]) << 8 | static_cast<uint32_t>(job.code[1]),
                  static_cast<uint32_t>(job.code[2]) << 8 | static_cast<uint32_t>(job.code[3]), 1);
    return art::PaintScene(request);
  }
  QImageReader reader(job.imageFile);
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  return image.isNull() ? image : FitToSlot(image, job.portrait);
}

QImage FitToSlot(const QImage& image, bool portrait) {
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
  QImage canvas(kTileColumns * kTileWidth, kTileRows * kTileHeight, QImage::Format_Indexed8);
  canvas.setColorTable(palette);
  canvas.fill(indexed.pixelIndex(0, 0));
  for (int y = 0; y < std::min(mapHeight, indexed.height()); ++y)
    std::memcpy(canvas.scanLine(y), indexed.constScanLine(y),
                static_cast<size_t>(std::min(mapWidth, indexed.width())));

  std::map<QString, QImage> pictures;
  for (int c = 0; c < kTileColumns; ++c) {
    for (int r = 0; r < kTileRows; ++r)
      pictures[QStringLiteral("000/%1%2.bmp").arg(c).arg(r, 2, 10, QLatin1Char('0'))] =
          canvas.copy(c * kTileWidth, r * kTileHeight, kTileWidth, kTileHeight);
  }
  // The mini-maps show x 0..3072 and y 40..4840 of the map, at two sizes.
  const QImage area = canvas.copy(0, 40, 3072, 4800).convertToFormat(QImage::Format_RGB32);
  for (const auto& [name, size] : {std::pair{QStringLiteral("mimimi.bmp"), QSize(384, 600)},
                                   std::pair{QStringLiteral("mimi.bmp"), QSize(768, 1200)}}) {
    pictures[name] =
        area.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Indexed8, canvas.colorTable(), Qt::ThresholdDither);
  }
  return pictures;
}

bool DiscBuilder::Build(const Edition& edition, const QString& discFolder, QString& error,
                        QStringList& written) {
  const QString target = QFileInfo(discFolder).absoluteFilePath();
  const QString parent = QFileInfo(target).absolutePath();
  const QString baseName = QFileInfo(target).fileName();
  QDir().mkpath(parent);
  // Leftovers of builds that were interrupted.
  for (const QString& stale : QDir(parent).entryList({baseName + QStringLiteral(".building-*")},
                                                     QDir::AllEntries | QDir::Hidden))
    RemoveTree(parent + QLatin1Char('/') + stale);
  const QString work = QStringLiteral("%1/%2.building-%3")
                           .arg(parent, baseName)
                           .arg(QCoreApplication::applicationPid());
  RemoveTree(work);
  if (!QDir().mkpath(work)) {
    error = QStringLiteral("cannot make %1").arg(work);
    return false;
  }

  std::set<QString> made;  // top-level entries the edition puts on the disc
  const auto fail = [&](const QString& message) {
    error = message;
    RemoveTree(work);
    return false;
  };
  const auto write = [&](const QString& relative, const QByteArray& bytes) {
    made.insert(relative.section(QLatin1Char('/'), 0, 0));
    return WriteFile(work + QLatin1Char('/') + relative, bytes, error);
  };

  DerivedEdition derived;
  try {
    derived = DeriveEdition(edition);
  } catch (const std::exception& e) {
    return fail(QString::fromStdString(e.what()));
  }

  QByteArray table;
  {
    QBuffer buffer(&table);
    buffer.open(QIODevice::WriteOnly);
    if (!data::WriteGazetteer(buffer, derived.tables))
      return fail(QStringLiteral("the tables break the file's limits"));
  }
  if (!write(QStringLiteral("BTab.dat"), table)) return fail(error);
  written << QStringLiteral("BTab.dat: %1 places, %2 views")
                 .arg(derived.tables.PlaceCount())
                 .arg(derived.tables.ViewCount());
  if (edition.extraText) {
    if (!write(QStringLiteral("ExtraText.txt"), QByteArray::fromStdString(*edition.extraText)))
      return fail(error);
    written << QStringLiteral("ExtraText.txt");
  }
  if (edition.startHere) {
    if (!write(QStringLiteral("StartHere.txt"), QByteArray::fromStdString(*edition.startHere)))
      return fail(error);
    written << QStringLiteral("StartHere.txt");
  }

  int fromImages = 0, painted = 0;
  for (size_t i = 0; i < derived.photos.size(); ++i) {
    const PhotoJob& job = derived.photos[i];
    if (progress_)
      progress_(QStringLiteral("photos"), static_cast<int>(i) + 1,
                static_cast<int>(derived.photos.size()));
    const QImage picture = PhotoPicture(job);
    if (picture.isNull()) return fail(QStringLiteral("cannot read %1").arg(job.imageFile));
    QByteArray jpeg = EncodeJpeg(picture);
    pictures::ScramblePhoto(jpeg, PhotoKeyName(job.code).toLatin1().constData());
    if (!write(PhotoPath(job.code), jpeg)) return fail(error);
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
      const art::MapDescription description = ReadMapDescription(edition.mapDescription, problems);
      if (!problems.empty()) return fail(QString::fromStdString(problems.front()));
      if (progress_) progress_(QStringLiteral("painting the map"), 0, 1);
      std::vector<art::MapPlace> places;
      for (const PlaceEntry& place : edition.places)
        places.push_back({QString::fromLatin1(place.name.c_str()), place.x, place.y, place.inset});
      map = art::PaintIslandMap(description, places, 3072, 4864);
    } else {
      map = QImage(edition.mapImage);
    }
    if (map.isNull())
      return fail(QStringLiteral("cannot read the map image %1").arg(edition.mapImage));
    const std::map<QString, QImage> pieces = CutMap(map, edition.mapWidth, edition.mapHeight);
    int done = 0;
    for (const auto& [name, picture] : pieces) {
      if (progress_) progress_(QStringLiteral("map"), ++done, static_cast<int>(pieces.size()));
      const QByteArray key =
          name == QLatin1String("mimimi.bmp") ? QByteArray(pictures::kSmallMiniMapLabel)
          : name == QLatin1String("mimi.bmp") ? QByteArray(pictures::kLargeMiniMapLabel)
                                              : name.section(QLatin1Char('/'), -1).toLatin1();
      made.insert(name.section(QLatin1Char('/'), 0, 0));
      if (!WriteBitmap(work + QLatin1Char('/') + name, picture, key.constData(), error))
        return fail(error);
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
    if (file.isEmpty()) {
      const Tune composed = tune();
      bytes = composed.midi;
      what = QStringLiteral("%1 (%2 s)").arg(name).arg(composed.seconds, 0, 'f', 1);
    } else {
      QFile midi(file);
      if (!midi.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read %1").arg(file));
      bytes = midi.readAll();
      what = QStringLiteral("%1 from %2").arg(name, QFileInfo(file).fileName());
    }
    if (!write(name, bytes)) return fail(error);
    written << what;
  }

  // Keep what the old disc held besides the edition's own files (the program, for one).
  std::set<QString> oldOwn;
  QFile manifest(target + QLatin1Char('/') + kManifest);
  if (manifest.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : manifest.readAll().split('\n')) {
      if (!line.isEmpty()) oldOwn.insert(QString::fromUtf8(line));
    }
  }
  if (QFileInfo(target).isDir()) {
    for (const QString& entry : QDir(target).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
      if (entry == kManifest || made.count(entry) || oldOwn.count(entry)) continue;
      if (!CarryOver(target + QLatin1Char('/') + entry, work + QLatin1Char('/') + entry))
        return fail(QStringLiteral("cannot keep %1 from the old disc").arg(entry));
    }
  }
  QByteArray list;
  for (const QString& entry : made) list += entry.toUtf8() + '\n';
  if (!WriteFile(work + QLatin1Char('/') + kManifest, list, error)) return fail(error);

  if (!SwapInto(work, target, error)) return fail(error);
  return true;
}

}  // namespace builder
