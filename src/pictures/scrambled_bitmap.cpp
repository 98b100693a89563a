#include "pictures/scrambled_bitmap.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>

#include "pictures/keystream.h"

namespace pictures {
namespace {

// Offsets in the bitmap file and info headers.
constexpr int kHeaderBytes = 54;
constexpr int kPixelOffsetAt = 10;
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kBitsAt = 28;
constexpr int kCompressionAt = 30;

uint32_t Le32(const QByteArray& bytes, int at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

}  // namespace

QImage ReadScrambledBitmap(const QByteArray& bytes, const char* keyName, QSize largest) {
  if (bytes.size() < kHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') return {};
  const auto width = static_cast<int32_t>(Le32(bytes, kWidthAt));
  const auto height = static_cast<int32_t>(Le32(bytes, kHeightAt));
  const uint32_t bits = Le32(bytes, kBitsAt) & 0xFFFF;
  if (bits != 8 || Le32(bytes, kCompressionAt) != 0) return {};
  // A negative height stores the rows from the top down; either way the rows must fit.
  const int64_t rows = std::llabs(static_cast<int64_t>(height));
  if (width <= 0 || rows == 0 || width > largest.width() || rows > largest.height()) return {};
  // Pictures are stored uncompressed, so the file must hold every row: the bitmap reader would
  // fill a short file's missing rows silently.
  const int64_t stride = (static_cast<int64_t>(width) + 3) / 4 * 4;
  if (static_cast<int64_t>(Le32(bytes, kPixelOffsetAt)) + stride * rows > bytes.size()) return {};

  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  const QSize size(width, static_cast<int>(rows));
  if (!reader.canRead() || reader.size() != size) return {};
  QImage image = reader.read();
  if (image.isNull() || image.format() != QImage::Format_Indexed8 || image.size() != size)
    return {};
  // Scrambled pixels may hold any byte: every index must name a colour.
  QList<QRgb> palette = image.colorTable();
  if (palette.isEmpty()) return {};
  while (palette.size() < 256) palette.append(qRgb(0, 0, 0));
  image.setColorTable(palette);
  DescrambleBitmap(image, keyName);
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace pictures
