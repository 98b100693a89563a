// Writes seed inputs for the fuzz targets into the folder given on the command line:
// <folder>/gazetteer/small.dat, a valid gazetteer file with plain record blocks.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <string>

#include "data/edition_tables.h"
#include "data/gazetteer_file.h"

int main(int argc, char** argv) {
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
  return data::WriteGazetteer(file, data::AssembleTables(edition), 0) ? 0 : 1;
}
