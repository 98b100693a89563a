// Fuzz target for the gazetteer reader and the queries on what it accepts. The input is a
// gazetteer file whose record blocks are not scrambled: reading it with key 0 is the same as
// scrambling those blocks with the disc key first, so mutations reach the structure instead
// of keystream noise.

#include <QBuffer>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "data/gazetteer.h"
#include "data/gazetteer_file.h"
#include "platform/dialogs.h"

namespace {

class SilentDialogs final : public platform::Dialogs {
 public:
  void ShowMessage(Icon, const QString&, const QString&) override {}
  bool AskRetryOrCancel(const QString&, const QString&) override { return true; }
  int ExecModal(QDialog&) override { return 0; }
};

// Runs every query that follows an index of the tables, so that a file the reader accepts
// but that leads a query outside a table shows up here.
void Exercise(data::Gazetteer& g) {
  QStringList names;
  g.FillPlaceNames(names);
  for (const char* typed : {"a", "Zz", "Belford: V", "m"})
    g.FindPlaceByName(QString::fromLatin1(typed));
  const int places = g.PlaceCount();
  for (int p = 0; p < places && p < 64; ++p) {
    g.PlaceName(p);
    g.StepNorth(p, false);
    g.StepSouth(p, false);
    g.StepEast(p, false);
    g.StepWest(p, false);
    g.NearestPlace(g.Place(p).x + 3, g.Place(p).y - 2, 40);
  }
  for (int v = 0; v < g.ViewCount() && v < 64; ++v) {
    g.ViewTitle(v);
    g.TitleLine(v);
    g.Body(v);
    g.PhotoFileName(v);
  }
  SilentDialogs dialogs;
  data::SearchRequest request;
  request.terms = {"e", "", "a", ""};
  if (g.SearchCaptions(request) > 0) {
    for (int p = 0; p < places && p < 64; ++p) {
      g.StepNorth(p, true);
      g.StepEast(p, true);
    }
    g.ApplyCoastRoute(dialogs);
    for (int p = 0; p < places && p < 64; ++p) {
      g.StepClockwise(p);
      g.StepWest(p, true);
    }
  }
  g.SelectByYears(1900, 2100);
  g.LatestDatedYear();
  for (int kind = 0; kind < 4; ++kind) {
    g.BuildShowList(kind);
    for (int p = g.ShowHead(), n = 0; p >= 0 && n < 8; p = g.RemoveFromShowList(p), ++n)
      g.NextShowView(p, -1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  QByteArray file =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  QBuffer buffer(&file);
  buffer.open(QIODevice::ReadOnly);
  data::GazetteerTables tables;
  if (data::ReadGazetteer(buffer, tables, 0) != data::GazetteerError::None) return 0;
  data::Gazetteer gazetteer;
  if (gazetteer.UseTables(std::move(tables))) Exercise(gazetteer);
  return 0;
}
