#include "map/map_tiles.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>

#include "pictures/keystream.h"
#include "platform/data_path.h"

QString MapTiles::TileName(int column, int row) {
  return QStringLiteral("000\\%1%2.bmp").arg(column).arg(row, 2, 10, QLatin1Char('0'));
}

QImage MapTiles::Decode(const QByteArray& bytes, const QString& keyName) {
  // Tiles are stored uncompressed, so the file must hold every row. The BMP reader would fill
  // a short file's missing rows silently.
  const auto le32 = [&bytes](int at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
  };
  if (bytes.size() < 54 || le32(30) != 0 ||
      static_cast<uint64_t>(le32(10)) + uint64_t{kTileWidth} * kTileHeight >
          static_cast<uint64_t>(bytes.size()))
    return {};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  // Only an 8-bit picture of the tile's size is a tile; anything else is never read further.
  if (!reader.canRead() || reader.size() != QSize(kTileWidth, kTileHeight)) return {};
  QImage image = reader.read();
  if (image.isNull() || image.format() != QImage::Format_Indexed8 ||
      image.size() != QSize(kTileWidth, kTileHeight))
    return {};
  // Scrambled pixels may hold any byte: every index must name a colour.
  QList<QRgb> palette = image.colorTable();
  if (palette.isEmpty()) return {};
  while (palette.size() < 256) palette.append(qRgb(0, 0, 0));
  image.setColorTable(palette);
  pictures::DescrambleBitmap(image, keyName.toLatin1().constData());
  return image.convertToFormat(QImage::Format_RGB32);
}

bool MapTiles::Load(const QString& dataRoot, int column, int row) {
  const QString name = TileName(column, row);
  const QString path = platform::DataPath(dataRoot, name);
  QFile file(path);
  if (!platform::IsDataFile(path) || !file.open(QIODevice::ReadOnly)) return false;
  QImage tile = Decode(file.readAll(), name.section(QLatin1Char('\\'), -1));
  if (tile.isNull()) return false;
  Tile(column, row) = std::move(tile);
  return true;
}

void MapTiles::FreeAll() {
  // Columns from the last to the first, rows from the last to the first.
  for (int column = kColumns - 1; column >= 0; --column) {
    for (int row = kRows - 1; row >= 0; --row) Free(column, row);
  }
}

int MapTiles::LoadedCount() const {
  int count = 0;
  for (const QImage& tile : tiles_) count += tile.isNull() ? 0 : 1;
  return count;
}

QRect MapTiles::VisibleTiles(QPoint scroll, QSize view) {
  const int c0 = std::clamp(scroll.x() / kTileWidth, 0, kColumns - 1);
  const int c1 = std::clamp((scroll.x() + view.width() - 1) / kTileWidth, 0, kColumns - 1);
  const int r0 = std::clamp(scroll.y() / kTileHeight, 0, kRows - 1);
  const int r1 = std::clamp((scroll.y() + view.height() - 1) / kTileHeight, 0, kRows - 1);
  return QRect(QPoint(c0, r0), QPoint(c1, r1));
}

void MapTiles::Paint(QPainter& painter, QPoint scroll, QRect visible) const {
  for (int column = visible.left(); column <= visible.right(); ++column) {
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
      if (Loaded(column, row))
        painter.drawImage(column * kTileWidth - scroll.x(), row * kTileHeight - scroll.y(),
                          tiles_[static_cast<size_t>(column * kRows + row)]);
    }
  }
}

void MapTiles::Compose(QImage& canvas, QPoint scroll, const QColor& background) const {
  const QSize view = canvas.size();
  const QRect visible = VisibleTiles(scroll, view);
  QRegion bare(QRect(QPoint(0, 0), view));
  for (int column = visible.left(); column <= visible.right(); ++column) {
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
      if (Loaded(column, row))
        bare -= QRect(column * kTileWidth - scroll.x(), row * kTileHeight - scroll.y(), kTileWidth,
                      kTileHeight);
    }
  }
  QPainter painter(&canvas);
  for (const QRect& rect : bare) painter.fillRect(rect, background);
  Paint(painter, scroll, visible);
}
