// Writes seed inputs for the fuzz targets into the folder given on the command line:
// <folder>/gazetteer/small.dat, a valid gazetteer file with plain record blocks; photos; and
// <folder>/tile/tile.bmp, a map tile.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <string>

#include "data/edition_tables.h"
#include "data/gazetteer_file.h"
#include "pictures/keystream.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(root + QStringLiteral("/gazetteer"));

  data::EditionSource edition;
  edition.headerText = "Seed";
  edition.mapWidth = edition.mapHeight = 1000;
  for (int p = 0; p < 50; ++p) {
    data::PlaceSource place;
    place.name = std::string(1, static_cast<char>('A' + p % 26)) + "place" + std::to_string(p);
    place.x = (p * 131) % 1000;
    place.y = (p * 37) % 1000;
    place.stepFlags = p % 7 == 0 ? 0x10 : 0;
    for (int v = 0; v < 2; ++v)
      place.views.push_back({"View", "Body text.", 1950, 0, 0, v == 1, "1234"});
    edition.places.push_back(place);
  }
  QFile file(root + QStringLiteral("/gazetteer/small.dat"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  if (!data::WriteGazetteer(file, data::AssembleTables(edition), 0)) return 1;

  // Photos: a landscape and a portrait picture, baseline and progressive, each behind a key
  // name (four bytes) and the byte that chooses the geometry. The key names give one key for
  // the whole file (P034), a key that changes every few bytes (P092) and one that keeps
  // changing for 3532 bytes (p-BY).
  QDir().mkpath(root + QStringLiteral("/photo"));
  for (const bool portrait : {false, true}) {
    QImage picture(portrait ? 400 : 768, portrait ? 600 : 512, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    for (const bool progressive : {false, true}) {
      QByteArray jpeg;
      QBuffer buffer(&jpeg);
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, "jpg");
      writer.setQuality(40);
      writer.setProgressiveScanWrite(progressive);
      if (!writer.write(picture)) return 1;
      QFile out(root +
                QStringLiteral("/photo/%1%2.jpg")
                    .arg(portrait ? "portrait" : "landscape", progressive ? "-progressive" : ""));
      if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
      const char* key = progressive ? "P034" : portrait ? "p-BY" : "P092";
      out.write(QByteArray(key, 4) + QByteArray(1, portrait ? '\x01' : '\x00') + jpeg);
    }
  }

  // A map tile: an 8-bit bitmap of 512 x 256 with a small palette, scrambled as on a disc.
  QDir().mkpath(root + QStringLiteral("/tile"));
  QImage tile(512, 256, QImage::Format_Indexed8);
  QList<QRgb> palette = {qRgb(120, 180, 100), qRgb(255, 255, 128), qRgb(70, 45, 25)};
  while (palette.size() < 256) palette.append(qRgb(0, 0, 0));
  tile.setColorTable(palette);
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) tile.setPixel(x, y, (x / 16 + y / 16) % 3);
  }
  pictures::DescrambleBitmap(tile, "312.bmp");
  if (!tile.save(root + QStringLiteral("/tile/tile.bmp"), "BMP")) return 1;
  return 0;
}
