/*
 * Builds fixture discs for tests from numbered places: editions, gazetteer bytes, map tiles, tunes
 * and scrambled photos, plus file helpers and an event-pumping wait. Photo names and scramble keys
 * come from a Gazetteer loaded with the same tables that were written, so the files match the
 * names read from BTab.dat. The writers check with gtest assertions, so a failure is reported in
 * the calling test.
 */
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "atlas-make/disc_builder.h"
#include "atlas-make/jpeg_writer.h"
#include "data/gazetteer.h"
#include "pictures/keystream.h"
#include "pictures/scramble_keys.h"
#include "support/smf.h"

namespace fixtures {

std::string PlaceName(int n) {
  static const char* const kFirst[] = {"Bel", "Cor", "Dun", "Fal", "Gar", "Hol", "Kel", "Lor",
                                       "Mar", "Nor", "Pel", "Ros", "Sal", "Tor", "Val", "Wen"};
  static const char* const kLast[] = {"ford", "mere", "ton", "wick", "by", "combe", "stow", "ley"};
  // Sixteen starts and eight endings give 128 names, and from n = 128 on a number is appended: 17
  // gives "Cormere" and 130 gives "Dunford 1".
  std::string name = std::string(kFirst[n % 16]) + kLast[(n / 16) % 8];
  if (n >= 128) name += " " + std::to_string(n / 128);
  return name;
}

data::EditionSource SmallEdition(int places, int viewsPerPlace) {
  data::EditionSource edition;
  edition.headerText = "Fixture edition";
  edition.mapWidth = 1000;
  edition.mapHeight = 1000;
  for (int p = 0; p < places; ++p) {
    data::PlaceSource place;
    place.name = PlaceName(p);
    // The steps spread places over x 40..959 and y 20..979, so place 3 lands at (331, 179).
    place.x = 40 + (p * 97) % 920;
    place.y = 20 + (p * 53) % 960;
    for (int v = 0; v < viewsPerPlace; ++v) {
      data::ViewSource view;
      view.title = "View " + std::to_string(v + 1);
      view.body = "A photograph of " + place.name + ".";
      // Years cycle through 1900..1999, so the second view (v = 1) of place 3 is dated 1922.
      view.year = static_cast<int16_t>(1900 + (p * 7 + v) % 100);
      place.views.push_back(view);
    }
    edition.places.push_back(place);
  }
  return edition;
}

data::EditionSource Edition(const std::vector<PlaceAt>& places, int mapSize) {
  data::EditionSource edition;
  edition.headerText = "Fixture edition";
  edition.mapWidth = edition.mapHeight = mapSize;
  for (const PlaceAt& at : places) {
    data::PlaceSource place;
    place.name = at.name;
    place.x = at.x;
    place.y = at.y;
    data::ViewSource view;
    view.title = "View";
    view.body = "A photograph of " + at.name + ".";
    view.year = 1950;
    place.views.push_back(view);
    edition.places.push_back(place);
  }
  return edition;
}

QByteArray GazetteerBytes(const data::GazetteerTables& tables, uint8_t key) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(data::WriteGazetteer(buffer, tables, key));
  return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // A failed ASSERT here only returns from this helper; the calling test carries on unless it
  // checks for a fatal failure.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteMapTiles(const QString& folder, const data::GazetteerTables& tables) {
  // One 3072 x 4864 picture, which is 6 by 19 tiles of 512 x 256. Palette index 0 is the green
  // ground, 1 the dot and 2 its rim, and the rest are black.
  QImage map(6 * 512, 19 * 256, QImage::Format_Indexed8);
  QList<QRgb> palette = {qRgb(120, 180, 100), qRgb(255, 255, 128), qRgb(70, 45, 25)};
  while (palette.size() < 256) palette.append(qRgb(0, 0, 0));
  map.setColorTable(palette);
  map.fill(0);
  for (const data::PlaceRecord& place : tables.PlaceTable) {
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const int r2 = dx * dx + dy * dy;
        // Squared distances up to 10 fill the dot and 11..20 form its rim, so each place gets a
        // dot 7 pixels across inside a ring 9 across.
        if (r2 <= 20) map.setPixel(place.x + dx, place.y + dy, r2 <= 10 ? 1 : 2);
      }
    }
  }
  // Cut and written by the builder's own code, so the map tests read what a real disc holds.
  for (const auto& [name, picture] : builder::CutMap(map, map.width(), map.height())) {
    // Ordinary tiles are scrambled with their bare file name as key; the two mini-maps use their
    // labels instead.
    const QByteArray tileKey = name.section(QLatin1Char('/'), -1).toLatin1();
    const char* key =
        name == QLatin1String(pictures::kSmallMiniMapFile)   ? pictures::kSmallMiniMapLabel
        : name == QLatin1String(pictures::kLargeMiniMapFile) ? pictures::kLargeMiniMapLabel
                                                             : tileKey.constData();
    QString error;
    ASSERT_TRUE(builder::WriteBitmap(folder + QLatin1Char('/') + name, picture, key, error))
        << error.toStdString();
  }
}

// At 960 ticks a second, kTuneMs = 250 gives 240 ticks.
QByteArray TuneBytes(int milliseconds) {
  // 480 ticks a quarter note at 500000 microseconds a quarter: 960 ticks a second.
  return smf::OneNote(static_cast<uint32_t>(milliseconds * 960 / 1000));
}

void WriteDisc(const QString& folder, const data::GazetteerTables& tables,
               const std::optional<QByteArray>& extraText,
               const std::optional<QByteArray>& startHere) {
  WriteFile(folder + QStringLiteral("/BTab.dat"), GazetteerBytes(tables));
  WriteMapTiles(folder, tables);
  // The signature tune and the slideshow music are the same one-note tune.
  WriteFile(folder + QStringLiteral("/000/J0.dat"), TuneBytes(kTuneMs));
  WriteFile(folder + QStringLiteral("/000/J1.dat"), TuneBytes(kTuneMs));
  if (extraText) WriteFile(folder + QStringLiteral("/ExtraText.txt"), *extraText);
  if (startHere) WriteFile(folder + QStringLiteral("/StartHere.txt"), *startHere);
}

QColor PhotoColour(int v) {
  return QColor::fromHsv((v * 47) % 360, 180, 210);
}

namespace {

QString PhotoName(const data::GazetteerTables& tables, int v) {
  data::Gazetteer gazetteer;
  // Tables that the gazetteer does not accept give an empty name.
  if (!gazetteer.UseTables(tables)) return {};
  return gazetteer.PhotoFileName(v);
}

}  // namespace

QString PhotoPath(const QString& folder, const data::GazetteerTables& tables, int v) {
  // Photo names use backslashes as separators, which become slashes in the disc path.
  return folder + QLatin1Char('/') +
         PhotoName(tables, v).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QByteArray PhotoBytes(const data::GazetteerTables& tables, int v) {
  const bool portrait =
      (tables.ViewTable[static_cast<size_t>(v)].TopicMaskB & data::kPortrait) != 0;
  QImage picture(portrait ? QSize(400, 600) : QSize(768, 512), QImage::Format_RGB32);
  picture.fill(PhotoColour(v));
  QByteArray bytes = builder::EncodeJpeg(picture);
  // The scramble key is the bare file name after the last backslash.
  const QString name = PhotoName(tables, v).section(QLatin1Char('\\'), -1);
  pictures::ScramblePhoto(bytes, name.toLatin1().constData());
  return bytes;
}

void WritePhotos(const QString& folder, const data::GazetteerTables& tables) {
  for (int v = 0; v < static_cast<int>(tables.ViewTable.size()); ++v)
    WriteFile(PhotoPath(folder, tables, v), PhotoBytes(tables, v));
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  // Each pass handles events for up to about 20 ms, so the wait can overshoot the deadline by
  // roughly that much.
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // Checked once more after the loop, so a condition that became true on the last pass still
  // counts.
  return done();
}

}  // namespace fixtures
