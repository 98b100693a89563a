/*
 * Reads and writes the gazetteer file layout: a zero-terminated header text, the header marker,
 * four 32-bit counts, then five marker-led blocks and an end marker. The east-west index, place
 * table and view table are XORed byte by byte with a key, while the name and row indices and every
 * marker stay plain. ReadGazetteer sizes each table from the counts, fills the tables straight
 * from the file through ReadBlock and ReadSection, and hands them over only after
 * CheckTableIndices accepts them. WriteGazetteer checks the reader's size limits and emits the
 * same blocks in the same order with the same keys.
 */
#include "data/gazetteer_file.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <new>

namespace data {
namespace {

// Reads four plain bytes and compares all of them, the zero byte included, with the expected
// marker; a short read counts as a mismatch.
bool ReadMarker(QIODevice& file, const char (&expected)[4]) {
  std::array<char, 4> marker{};
  return ReadSection(file, marker.data(), 4, 0) && std::memcmp(marker.data(), expected, 4) == 0;
}

// The vector must already have its final size: exactly block.size() records are read over its
// bytes in their stored layout.
template <typename T>
bool ReadBlock(QIODevice& file, const char (&marker)[4], std::vector<T>& block, uint8_t key) {
  return ReadMarker(file, marker) &&
         ReadSection(file, block.data(), static_cast<qint64>(block.size() * sizeof(T)), key);
}

// With key 0 the bytes go out as they are; otherwise a scrambled copy is written, so the caller's
// data stays unchanged. Succeeds only when the device takes every byte.
bool WriteBytes(QIODevice& file, const void* bytes, qint64 length, uint8_t key) {
  if (key == 0) return file.write(static_cast<const char*>(bytes), length) == length;
  QByteArray scrambled(static_cast<const char*>(bytes), length);
  for (char& c : scrambled) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
  return file.write(scrambled) == length;
}

// The marker is always written plain and only the block takes the key, matching ReadBlock.
template <typename T>
bool WriteBlock(QIODevice& file, const char (&marker)[4], const std::vector<T>& block,
                uint8_t key) {
  return WriteBytes(file, marker, 4, 0) &&
         WriteBytes(file, block.data(), static_cast<qint64>(block.size() * sizeof(T)), key);
}

// Inclusive at both ends: InRange(5, 0, 5) is true.
bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

// The offsets are single bytes, so body < kCaptionBytes (220) bounds the body's start and body >
// title keeps the title before it. For example, title 10 and body 40 leave bytes 40 to 219 to hold
// the body's zero.
bool CaptionHoldsTogether(const ViewRecord& view) {
  const int title = view.TitleOffset;
  const int body = view.BodyOffset;
  if (title < 2 || body <= title || body >= kCaptionBytes) return false;
  // The body is zero-terminated inside the area; since it starts after the title line, the
  // title string then ends inside the area as well.
  return std::memchr(view.Text + body, 0, static_cast<size_t>(kCaptionBytes - body)) != nullptr;
}

// A photo code names a file on the disc (see Gazetteer::PhotoFileName): letters and digits
// only, so that the name stays inside the photo folders.
bool PhotoCodeIsPlain(const ViewRecord& view) {
  // All four bytes must pass, so the code fills the whole field with no zero byte; "P034" passes,
  // while a code holding a dot or a backslash fails.
  return std::all_of(std::begin(view.PhotoCode), std::end(view.PhotoCode), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

}  // namespace

// A negative length fails before anything is read. On a short read the destination may keep part
// of the bytes, still XORed, since the key is applied only after a full read.
bool ReadSection(QIODevice& file, void* destination, qint64 length, uint8_t key) {
  if (length < 0) return false;
  char* bytes = static_cast<char*>(destination);
  if (file.read(bytes, length) != length) return false;
  if (key != 0) {
    for (qint64 i = 0; i < length; ++i)
      bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ key);
  }
  return true;
}

// The sizes are checked first so that the loops below never index past a vector. Views are checked
// before places, so the NextPlaceView read at the end of the place loop is already known to be -1
// or a later view.
bool CheckTableIndices(const GazetteerTables& t) {
  const int places = t.PlaceCount();
  const int views = t.ViewCount();
  if (static_cast<int>(t.NameIndex.size()) != kNameIndexSize ||
      static_cast<int>(t.RowIndex.size()) != t.MapHeight ||
      static_cast<int>(t.EastWestIndex.size()) != places)
    return false;
  for (int16_t v : t.NameIndex) {
    // Name index entries may be -1; every other value must be a view.
    if (!InRange(v, -1, views - 1)) return false;
  }
  for (int16_t p : t.RowIndex) {
    if (!InRange(p, 0, places - 1)) return false;
  }
  for (const EastWestEntry& entry : t.EastWestIndex) {
    if (!InRange(entry.place, 0, places - 1) || !InRange(entry.x, 0, t.MapWidth - 1) ||
        !InRange(entry.y, 0, t.MapHeight - 1))
      return false;
  }
  for (int v = 0; v < views; ++v) {
    const ViewRecord& view = t.ViewTable[static_cast<size_t>(v)];
    if (!InRange(view.Place, 0, places - 1)) return false;
    // NextPlaceView may only point forward, so following it from any view strictly increases the
    // index and must end.
    if (view.NextPlaceView != -1 && !InRange(view.NextPlaceView, v + 1, views - 1)) return false;
    if (!CaptionHoldsTogether(view) || !PhotoCodeIsPlain(view)) return false;
  }
  for (const PlaceRecord& place : t.PlaceTable) {
    if (!InRange(place.x, 0, t.MapWidth - 1) || !InRange(place.y, 0, t.MapHeight - 1) ||
        !InRange(place.FirstView, 0, views - 1) || !InRange(place.EastWestPosition, 0, places - 1))
      return false;
    // The place's views run from its first view to the next place's first (NextPlaceView is
    // checked above), and each of them needs a tab on the explore screen.
    const int next = t.ViewTable[static_cast<size_t>(place.FirstView)].NextPlaceView;
    // For example, a first view of 30 whose NextPlaceView is 45 gives 15 views; for the last place
    // in that chain (-1) the views run up to the view count.
    if ((next == -1 ? views : next) - place.FirstView > kMaxViewsPerPlace) return false;
  }
  return true;
}

GazetteerError ReadGazetteer(QIODevice& file, GazetteerTables& tables, uint8_t key) {
  // Cleared first so that every early return leaves the caller's tables empty.
  tables = GazetteerTables{};
  const QByteArray head = file.read(kHeaderArea);
  // The header text ends at the first zero byte, and the marker must follow it inside the bytes
  // read: a 20-byte text puts the zero at 20, the marker at 21 to 24 and the counts from 25, which
  // is where the seek below goes.
  const qsizetype textLength = head.indexOf('\0');
  if (textLength < 0 || textLength + 5 > head.size() ||
      std::memcmp(head.constData() + textLength + 1, kHeaderMarker, 4) != 0)
    return GazetteerError::NotUnderstood;

  std::array<int32_t, 4> counts{};
  if (!file.seek(textLength + 5) || !ReadSection(file, counts.data(), sizeof counts, 0))
    return GazetteerError::NotUnderstood;
  // The counts are stored in this order: views, places, map height, map width.
  const auto [viewCount, placeCount, mapHeight, mapWidth] = counts;
  if (!InRange(viewCount, kMinViewCount, kMaxCount) ||
      !InRange(placeCount, kMinPlaceCount, kMaxCount) ||
      !InRange(mapHeight, kMinMapSize, kMaxCount) || !InRange(mapWidth, kMinMapSize, kMaxCount))
    return GazetteerError::NotUnderstood;

  GazetteerTables read;
  read.HeaderText.assign(head.constData(), static_cast<size_t>(textLength));
  read.MapWidth = mapWidth;
  read.MapHeight = mapHeight;
  // Counts up to kMaxCount can still fail to allocate; that case is reported as OutOfMemory rather
  // than NotUnderstood.
  try {
    read.ViewTable.resize(static_cast<size_t>(viewCount));
    read.PlaceTable.resize(static_cast<size_t>(placeCount));
    read.EastWestIndex.resize(static_cast<size_t>(placeCount));
    read.NameIndex.resize(kNameIndexSize);
    read.RowIndex.resize(static_cast<size_t>(mapHeight));
  } catch (const std::bad_alloc&) {
    return GazetteerError::OutOfMemory;
  }

  // The block order is fixed and both plain indices share one marker. If any step fails, the local
  // tables are discarded and the caller's stay empty.
  if (!ReadBlock(file, kIndexMarker, read.NameIndex, 0) ||
      !ReadBlock(file, kIndexMarker, read.RowIndex, 0) ||
      !ReadBlock(file, kEastWestMarker, read.EastWestIndex, key) ||
      !ReadBlock(file, kPlaceMarker, read.PlaceTable, key) ||
      !ReadBlock(file, kViewMarker, read.ViewTable, key) || !ReadMarker(file, kEndMarker) ||
      !CheckTableIndices(read))
    return GazetteerError::NotUnderstood;

  // Handed over only once every block has been read and every index checked.
  tables = std::move(read);
  return GazetteerError::None;
}

bool WriteGazetteer(QIODevice& file, const GazetteerTables& t, uint8_t key) {
  // Header text over kMaxHeaderText (122) would push the zero and the marker out of the 127-byte
  // header area, and an embedded zero would make the reader cut the text short.
  if (t.HeaderText.size() > static_cast<size_t>(kMaxHeaderText) ||
      t.HeaderText.find('\0') != std::string::npos ||
      !InRange(t.ViewCount(), kMinViewCount, kMaxCount) ||
      !InRange(t.PlaceCount(), kMinPlaceCount, kMaxCount) ||
      !InRange(t.MapHeight, kMinMapSize, kMaxCount) ||
      !InRange(t.MapWidth, kMinMapSize, kMaxCount) ||
      static_cast<int>(t.NameIndex.size()) != kNameIndexSize ||
      static_cast<int>(t.RowIndex.size()) != t.MapHeight ||
      static_cast<int>(t.EastWestIndex.size()) != t.PlaceCount())
    return false;

  const std::array<int32_t, 4> counts{t.ViewCount(), t.PlaceCount(), t.MapHeight, t.MapWidth};
  // Works on a copy so that clearing the found mark leaves the caller's tables untouched.
  std::vector<ViewRecord> views = t.ViewTable;
  for (ViewRecord& view : views) view.TopicMaskB &= ~kFoundMark;  // a run-time mark only

  // size() + 1 writes the terminating zero from c_str(), which the reader searches for.
  return WriteBytes(file, t.HeaderText.c_str(), static_cast<qint64>(t.HeaderText.size() + 1), 0) &&
         WriteBytes(file, kHeaderMarker, 4, 0) &&
         WriteBytes(file, counts.data(), sizeof counts, 0) &&
         WriteBlock(file, kIndexMarker, t.NameIndex, 0) &&
         WriteBlock(file, kIndexMarker, t.RowIndex, 0) &&
         WriteBlock(file, kEastWestMarker, t.EastWestIndex, key) &&
         WriteBlock(file, kPlaceMarker, t.PlaceTable, key) &&
         WriteBlock(file, kViewMarker, views, key) && WriteBytes(file, kEndMarker, 4, 0);
}

}  // namespace data
