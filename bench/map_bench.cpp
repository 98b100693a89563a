// The map window's hot paths beside the plain way of doing the same job: composing a view's
// worth of tiles per paint against one drawImage of a ready-made picture of the same size;
// loading and descrambling every tile at start-up against QImage loading the same tiles
// unscrambled; and one flash tick's recolouring of the dot.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "atlas-make/disc_builder.h"
#include "data/map_colours.h"
#include "map/canvas_fill.h"
#include "map/map_tiles.h"
#include "theme/theme.h"

namespace {

constexpr int kMapWidth = MapTiles::kColumns * MapTiles::kTileWidth;
constexpr int kMapHeight = MapTiles::kRows * MapTiles::kTileHeight;

// The whole map as an 8-bit picture: land, sea, roads and dots in a few dozen colours.
QImage MapPicture() {
  QImage map(kMapWidth, kMapHeight, QImage::Format_Indexed8);
  QList<QRgb> palette;
  for (int i = 0; i < 256; ++i) palette.append(qRgb(90 + i % 60, 140 + i % 90, 80 + i % 50));
  palette[1] = data::kPlaceDotYellow;
  map.setColorTable(palette);
  for (int y = 0; y < kMapHeight; ++y) {
    uchar* row = map.scanLine(y);
    for (int x = 0; x < kMapWidth; ++x)
      row[x] = static_cast<uchar>(2 + ((x / 37) * 7 + (y / 23) * 13 + (x * y) % 11) % 250);
  }
  return map;
}

// A disc folder with the 114 tiles scrambled as on a disc, and one with them unscrambled.
struct TileFolders {
  QTemporaryDir scrambled, plain;
  TileFolders() {
    for (const auto& [name, tile] : builder::CutMap(MapPicture(), kMapWidth, kMapHeight)) {
      if (!name.startsWith(QLatin1String("000/"))) continue;
      const QString file = name.section(QLatin1Char('/'), -1);
      tile.save(plain.path() + QLatin1Char('/') + file, "BMP");
      QString error;
      builder::WriteBitmap(scrambled.path() + QLatin1Char('/') + name, tile,
                           file.toLatin1().constData(), error);
    }
  }
};

TileFolders& Folders() {
  static TileFolders folders;
  return folders;
}

MapTiles& LoadedTiles() {
  static MapTiles tiles = [] {
    MapTiles all;
    for (int c = 0; c < MapTiles::kColumns; ++c) {
      for (int r = 0; r < MapTiles::kRows; ++r)
        all.Load(Folders().scrambled.path() + QLatin1Char('/'), c, r);
    }
    return all;
  }();
  return tiles;
}

// Views at scroll positions that straddle tile edges, as most do.
QPoint ScrollAt(int i, QSize view) {
  return {(i * 208) % (kMapWidth - view.width()), (i * 328) % (kMapHeight - view.height())};
}

void BM_ComposeView(benchmark::State& state) {
  const QSize view(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MapTiles& tiles = LoadedTiles();
  QImage canvas(view, QImage::Format_RGB32);
  int i = 0;
  for (auto _ : state) {
    const QPoint scroll = ScrollAt(i++, view);
    tiles.Compose(canvas, scroll, theme::kMapBackground);
    benchmark::DoNotOptimize(canvas.constBits());
  }
}

// The floor: one ready-made picture of the view's size drawn in one go.
void BM_ComposeView_Floor(benchmark::State& state) {
  const QSize view(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const QImage ready = LoadedTiles().Tile(0, 0).copy().scaled(view);
  QImage canvas(view, QImage::Format_RGB32);
  for (auto _ : state) {
    canvas.fill(theme::kMapBackground);
    QPainter painter(&canvas);
    painter.drawImage(0, 0, ready);
    painter.end();
    benchmark::DoNotOptimize(canvas.constBits());
  }
}

void BM_LoadAllTiles(benchmark::State& state) {
  const QString root = Folders().scrambled.path() + QLatin1Char('/');
  for (auto _ : state) {
    MapTiles tiles;
    for (int c = 0; c < MapTiles::kColumns; ++c) {
      for (int r = 0; r < MapTiles::kRows; ++r) {
        if (!tiles.Load(root, c, r)) state.SkipWithError("tile not read");
      }
    }
    benchmark::DoNotOptimize(tiles.Tile(5, 18).constBits());
  }
}

// QImage alone: the same tiles unscrambled, into the same 32-bit form.
void BM_LoadAllTiles_Plain(benchmark::State& state) {
  const QString root = Folders().plain.path() + QLatin1Char('/');
  for (auto _ : state) {
    std::vector<QImage> tiles;
    for (int c = 0; c < MapTiles::kColumns; ++c) {
      for (int r = 0; r < MapTiles::kRows; ++r) {
        const QString name = MapTiles::TileName(c, r).section(QLatin1Char('\\'), -1);
        tiles.push_back(QImage(root + name, "BMP").convertToFormat(QImage::Format_RGB32));
        if (tiles.back().isNull()) state.SkipWithError("tile not read");
      }
    }
    benchmark::DoNotOptimize(tiles.back().constBits());
  }
}

// One flash tick: the dot recoloured on a full 1920 x 1080 window's canvas and back.
void BM_FlashTick(benchmark::State& state) {
  QImage canvas(1843, 921, QImage::Format_RGB32);
  canvas.fill(QColor(120, 180, 100));
  QPainter painter(&canvas);
  painter.setPen(QColor(70, 45, 25));
  painter.setBrush(QColor(data::kPlaceDotYellow));
  painter.drawEllipse(QPoint(900, 460), 4, 4);
  painter.end();
  bool phase = false;
  for (auto _ : state) {
    if (phase)
      RecolourDot(canvas, QPoint(900, 460), data::kFlashColour, data::kPlaceDotYellow);
    else
      RecolourDot(canvas, QPoint(900, 460), data::kPlaceDotYellow, data::kFlashColour);
    phase = !phase;
    benchmark::DoNotOptimize(canvas.constBits());
  }
}

BENCHMARK(BM_ComposeView)->Args({768, 512})->Args({1843, 921})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeView_Floor)->Args({768, 512})->Args({1843, 921})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllTiles_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlashTick)->Unit(benchmark::kMicrosecond);

}  // namespace
