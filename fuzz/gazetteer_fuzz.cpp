// Fuzz target for the gazetteer reader. The input is a gazetteer file whose record blocks
// are not scrambled: reading it with key 0 is the same as scrambling those blocks with the
// disc key first, so mutations reach the structure instead of keystream noise.

#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "data/gazetteer_file.h"

namespace {

// Touches a view's name the way the name list and the lookup by name do.
size_t NameLength(const data::ViewRecord& view) {
  size_t length = 0;
  for (int i = 0; i < view.TitleOffset - 2; ++i) length += view.Text[i] != 0;
  return length;
}

// Follows every index that the queries follow, so that a file the reader accepts but that
// leads outside a table shows up here.
size_t Walk(const data::GazetteerTables& t) {
  size_t sum = 0;
  const auto chain = [&](int v) {
    while (v != -1) {
      const data::ViewRecord& view = t.ViewTable.at(static_cast<size_t>(v));
      sum += NameLength(view) +
             static_cast<size_t>(t.PlaceTable.at(static_cast<size_t>(view.Place)).x);
      v = view.NextPlaceView;
    }
  };
  chain(0);
  for (const int16_t v : t.NameIndex) chain(v);
  for (const int16_t p : t.RowIndex)
    sum += static_cast<size_t>(t.PlaceTable.at(static_cast<size_t>(p)).y);
  for (const data::EastWestEntry& e : t.EastWestIndex)
    sum += static_cast<size_t>(t.PlaceTable.at(static_cast<size_t>(e.place)).EastWestPosition);
  for (const data::PlaceRecord& place : t.PlaceTable) {
    const data::ViewRecord& first = t.ViewTable.at(static_cast<size_t>(place.FirstView));
    sum += static_cast<size_t>(t.EastWestIndex.at(static_cast<size_t>(place.EastWestPosition)).x);
    for (const char* c = first.Text + first.BodyOffset; *c != 0; ++c) ++sum;
  }
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  QByteArray file =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  QBuffer buffer(&file);
  buffer.open(QIODevice::ReadOnly);
  data::GazetteerTables tables;
  if (data::ReadGazetteer(buffer, tables, 0) == data::GazetteerError::None) {
    volatile size_t sink = Walk(tables);
    (void)sink;
  }
  return 0;
}
