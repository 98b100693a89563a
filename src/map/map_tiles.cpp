/*
 * Tiles live in a flat array indexed column * kRows + row, where a null image means not loaded.
 * Load finds a tile's file, decodes it and stores it. Paint and Compose draw only the loaded tiles
 * inside the rectangle that VisibleTiles works out from the scroll and view. Compose first fills
 * the region no tile covers with the background.
 */
#include "map/map_tiles.h"

#include <QFile>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "pictures/scrambled_bitmap.h"
#include "platform/data_path.h"

QString MapTiles::TileName(int column, int row) {
  // The column is written as a plain number and the row as two digits: column 3, row 7 gives
  // 000\307.bmp.
  return QStringLiteral("000\\%1%2.bmp").arg(column).arg(row, 2, 10, QLatin1Char('0'));
}

QImage MapTiles::Decode(const QByteArray& bytes, const QString& keyName) {
  const QSize tile(kTileWidth, kTileHeight);
  QImage image = pictures::ReadScrambledBitmap(bytes, keyName.toLatin1().constData(), tile);
  // Only a picture of the tile's size is a tile.
  return image.size() == tile ? image : QImage();
}

bool MapTiles::Load(const QString& dataRoot, int column, int row) {
  const QString name = TileName(column, row);
  const QString path = platform::DataPath(dataRoot, name);
  QFile file(path);
  if (!platform::IsDataFile(path) || !file.open(QIODevice::ReadOnly)) return false;
  // section(-1) keeps only the part after the last backslash, here 307.bmp, as the key name.
  QImage tile = Decode(file.readAll(), name.section(QLatin1Char('\\'), -1));
  // A failed decode leaves any tile already held for that slot untouched.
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
  // Integer division turns pixels into tiles, and clamping keeps the result on real tiles. Scroll
  // (600, 300) with a 768 x 512 view gives columns 1 to 2 (600/512, 1367/512) and rows 1 to 3
  // (300/256, 811/256).
  const int c0 = std::clamp(scroll.x() / kTileWidth, 0, kColumns - 1);
  const int c1 = std::clamp((scroll.x() + view.width() - 1) / kTileWidth, 0, kColumns - 1);
  const int r0 = std::clamp(scroll.y() / kTileHeight, 0, kRows - 1);
  const int r1 = std::clamp((scroll.y() + view.height() - 1) / kTileHeight, 0, kRows - 1);
  // A QRect built from two corners includes both, matching the <= loops in Paint and Compose.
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
  // The whole canvas starts bare and every loaded tile's rectangle is cut out. Only what remains
  // is filled with the background, so the background is never painted under a tile.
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
