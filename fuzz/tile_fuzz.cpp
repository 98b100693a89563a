// Fuzz target for the reader of the disc's scrambled bitmaps: the map tiles and the mini-map
// pictures. The input is such a file as it lies on the disc: an uncompressed 8-bit bitmap
// whose pixel indices are scrambled. The reader checks the file's size and shape before it
// lets the bitmap decoder at it, then descrambles the pixels.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "map/map_tiles.h"
#include "pictures/scramble_keys.h"
#include "pictures/scrambled_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const QByteArray file =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  const QImage tile = MapTiles::Decode(file, QStringLiteral("312.bmp"));
  // A tile that is read at all is a whole tile.
  if (!tile.isNull() && (tile.size() != QSize(MapTiles::kTileWidth, MapTiles::kTileHeight) ||
                         tile.format() != QImage::Format_RGB32))
    __builtin_trap();
  // A mini-map picture may have any size up to the largest the program reads.
  const QSize largest(pictures::kLargestMiniMapSide, pictures::kLargestMiniMapSide);
  const QImage miniMap = pictures::ReadScrambledBitmap(file, pictures::kLargeMiniMapLabel, largest);
  if (!miniMap.isNull() &&
      (miniMap.width() > largest.width() || miniMap.height() > largest.height() ||
       miniMap.format() != QImage::Format_RGB32))
    __builtin_trap();
  return 0;
}
