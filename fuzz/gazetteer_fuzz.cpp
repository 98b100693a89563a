// Fuzz target for the gazetteer reader and the queries on what it accepts. The input is a
// gazetteer file whose record blocks are not scrambled: reading it with key 0 is the same as
// scrambling those blocks with the disc key first, so mutations reach the structure instead
// of keystream noise.

#include <QBuffer>
#include <QStringList>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/gazetteer.h"
#include "data/gazetteer_file.h"
#include "platform/dialogs.h"

namespace {

class SilentDialogs final : public platform::Dialogs {
 public:
  void ShowMessage(Icon, const QString&, const QString&) override {}
  bool AskRetryOrCancel(const QString&, const QString&) override { return true; }
  int ExecModal(QDialog&) override { return 0; }
  void Beep() override {}
  QString GetOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  bool ExecPrintDialog(QPrinter&) override { return false; }
  bool ExecPageSetupDialog(QPrinter&) override { return false; }
};

// The indices every place or view query is asked about: the whole table, and beyond it.
std::vector<int> Indices(int count) {
  std::vector<int> indices(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) indices[static_cast<size_t>(i)] = i;
  for (const int outside : {-1, count, 65536, INT_MAX, INT_MIN}) indices.push_back(outside);
  return indices;
}

void QueryPlaces(data::Gazetteer& g, bool withinSet) {
  for (const int p : Indices(g.PlaceCount())) {
    g.PlaceName(p);
    g.FirstViewOf(p);
    g.EndViewOf(p);
    g.StepNorth(p, withinSet);
    g.StepSouth(p, withinSet);
    g.StepEast(p, withinSet);
    g.StepWest(p, withinSet);
    g.StepClockwise(p);
    g.StepAnticlockwise(p);
    g.IsFoundPlace(p);
    g.FoundNext(p);
    g.ShowNext(p);
    g.NextShowView(p, -1);
    if (g.HasPlace(p)) {
      g.NearestPlace(g.Place(p).x + 3, g.Place(p).y - 2, 40);
      g.NearestFoundPlace(g.Place(p).x, g.Place(p).y, -1);
      g.NearestShowPlace(g.Place(p).x, g.Place(p).y);
    }
  }
}

void QueryViews(data::Gazetteer& g) {
  for (const int v : Indices(g.ViewCount())) {
    g.ViewTitle(v);
    g.TitleLine(v);
    g.Body(v);
    g.PhotoFileName(v);
    g.IsPortrait(v);
    g.FoundMark(v);
  }
}

// Runs every query that follows an index of the tables, so that a file the reader accepts
// but that leads a query outside a table shows up here; then the same once released.
void Exercise(data::Gazetteer& g) {
  QStringList names;
  g.FillPlaceNames(names);
  for (const char* typed : {"a", "Zz", "Belford: V", "m"})
    g.FindPlaceByName(QString::fromLatin1(typed));
  QueryPlaces(g, false);
  QueryViews(g);
  g.NearestPlace(60000, -60000, -1);
  SilentDialogs dialogs;
  data::SearchRequest request;
  request.terms = {"e", "", "a", ""};
  if (g.SearchCaptions(request) > 0) {
    QueryPlaces(g, true);
    g.ApplyCoastRoute(dialogs);
    QueryPlaces(g, true);
  }
  g.SelectByYears(1900, 2100);
  g.LatestDatedYear();
  for (int kind = 0; kind < 4; ++kind) {
    g.BuildShowList(kind);
    for (int p = g.ShowHead(), n = 0; p >= 0 && n < 8; p = g.RemoveFromShowList(p), ++n) {
      g.SetShowStart(p);
      for (int v = g.NextShowView(p, -1); v >= 0; v = g.NextShowView(p, v)) g.PhotoFileName(v);
    }
  }
  QueryPlaces(g, false);

  g.Release();
  QueryPlaces(g, false);
  QueryPlaces(g, true);
  QueryViews(g);
  g.NearestPlace(10, 10, -1);
  g.RemoveFromShowList(0);
  g.ApplyCoastRoute(dialogs);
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
