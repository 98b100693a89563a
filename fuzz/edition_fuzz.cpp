// Fuzz target for the edition builder's readers: an edition source's text is read, checked
// and, when it holds together, turned into the tables of a disc, which are written with the
// gazetteer writer and must read back, unchanged, with the program's reader and load. The same
// text is read as a map description too, whose every point must then lie on the map.

#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "atlas-make/disc_builder.h"
#include "atlas-make/edition.h"
#include "atlas-make/map_source.h"
#include "data/gazetteer.h"
#include "data/gazetteer_file.h"

namespace {

QByteArray Written(const data::GazetteerTables& tables) {
  QBuffer file;
  file.open(QIODevice::WriteOnly);
  if (!data::WriteGazetteer(file, tables)) std::abort();  // a checked edition the writer refuses
  return file.data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const QByteArray json(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  std::vector<std::string> mapProblems;
  const art::MapDescription map = builder::ParseMapDescription(json, "map.json", mapProblems);
  if (mapProblems.empty()) {
    const auto onMap = [](QPointF p) {
      return p.x() >= 0 && p.x() <= builder::kMaxMapWidth && p.y() >= 0 &&
             p.y() <= builder::kMaxMapHeight;
    };
    for (const auto* lines : {&map.islands, &map.rivers, &map.borders}) {
      for (const std::vector<QPointF>& line : *lines) {
        for (const QPointF& p : line)
          if (!onMap(p)) std::abort();  // a point off the map passed the reader
      }
    }
    for (const QPointF& p : map.coast)
      if (!onMap(p)) std::abort();
    for (const art::MapLabel& label : map.counties)
      if (!onMap(QPointF(label.x, label.y))) std::abort();
    for (const art::MapPlace& place : map.places)
      if (!onMap(QPointF(place.x, place.y))) std::abort();
    if (!onMap(QPointF(map.capital.x, map.capital.y))) std::abort();
    if (map.coast.size() < 3 || map.capitalRadius < 1 ||
        map.capitalRadius > builder::kMaxCapitalRadius)
      std::abort();
  }

  std::vector<std::string> problems;
  // Files named by the source are looked for in a folder that does not exist.
  const builder::Edition edition =
      builder::ParseEdition(json, QStringLiteral("/nonexistent"), problems);
  if (problems.empty()) builder::ValidateEdition(edition, problems);
  if (!problems.empty()) return 0;

  const builder::DerivedEdition derived = builder::DeriveEdition(edition);
  QByteArray written = Written(derived.tables);
  QBuffer file(&written);
  file.open(QIODevice::ReadOnly);
  data::GazetteerTables read;
  if (data::ReadGazetteer(file, read) != data::GazetteerError::None) std::abort();
  if (Written(read) != written) std::abort();  // the reader took back something else
  data::Gazetteer gazetteer;
  if (!gazetteer.UseTables(std::move(read))) std::abort();
  return 0;
}
