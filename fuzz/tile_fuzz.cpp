// Fuzz target for the map tile reader. The input is a tile file as it lies on the disc: an
// uncompressed 8-bit bitmap whose pixel indices are scrambled. The reader checks the file's
// size and shape before it lets the bitmap decoder at it, then descrambles the pixels.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "map/map_tiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const QByteArray file =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  const QImage tile = MapTiles::Decode(file, QStringLiteral("312.bmp"));
  // A tile that is read at all is a whole tile.
  if (!tile.isNull() && (tile.size() != QSize(MapTiles::kTileWidth, MapTiles::kTileHeight) ||
                         tile.format() != QImage::Format_RGB32))
    __builtin_trap();
  return 0;
}
