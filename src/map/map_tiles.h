#pragma once

// The map's tiles: read from the disc, unscrambled, and drawn into a view of the map.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QPainter;

// The map's tiles: 6 columns by 19 rows of 512 x 256 pixels, each a scrambled 8-bit bitmap
// "000\CRR.bmp" on the disc, held unscrambled in a fast-painting 32-bit form.
class MapTiles {
 public:
  static constexpr int kColumns = 6;
  static constexpr int kRows = 19;
  static constexpr int kTileWidth = 512;
  static constexpr int kTileHeight = 256;

  // The relative name of a tile, "000\CRR.bmp".
  static QString TileName(int column, int row);
  // A tile from its file's bytes: an 8-bit 512 x 256 bitmap, unscrambled with its key name
  // and turned into 32 bits; a null image for anything else, so that nothing is descrambled
  // outside the pixels that are there.
  static QImage Decode(const QByteArray& bytes, const QString& keyName);

  QImage& Tile(int column, int row) { return tiles_[static_cast<size_t>(column * kRows + row)]; }
  bool Loaded(int column, int row) const {
    return !tiles_[static_cast<size_t>(column * kRows + row)].isNull();
  }
  // Reads and decodes the tile from the data root; false when it cannot be read.
  bool Load(const QString& dataRoot, int column, int row);
  void Free(int column, int row) { Tile(column, row) = QImage(); }
  void FreeAll();
  int LoadedCount() const;

  // The columns and rows of the tiles that a view of the map at `scroll` shows.
  static QRect VisibleTiles(QPoint scroll, QSize view);
  // Draws the loaded tiles among `visible` into a view of the map at `scroll`.
  void Paint(QPainter& painter, QPoint scroll, QRect visible) const;
  // Composes the view of the map at `scroll` into the whole canvas: the loaded tiles in view,
  // and the background only where no tile lies (beyond the map, or a tile not loaded).
  void Compose(QImage& canvas, QPoint scroll, const QColor& background) const;

 private:
  std::array<QImage, kColumns * kRows> tiles_;
};
