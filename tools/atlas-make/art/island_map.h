#pragma once

// The island map the builder paints from a map description, cut later into the disc's tiles.

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace art {

// The dark rim round each edition place's dot (data::kPlaceDotYellow).
inline constexpr QRgb kDotRim = 0xFF462D19;

struct MapPlace {
  QString name;
  int x = 0;
  int y = 0;
  bool inset = false;  // a city district: drawn by the city picture, not as a dot
};

struct MapLabel {
  QString name;
  int x = 0;
  int y = 0;
};

// What the map shows besides the edition's places (the source's map description).
struct MapDescription {
  std::vector<QPointF> coast;                 // the island, clockwise
  std::vector<std::vector<QPointF>> islands;  // small islands
  std::vector<std::vector<QPointF>> rivers;   // from source to mouth
  std::vector<std::vector<QPointF>> borders;  // county borders
  std::vector<MapLabel> counties;
  MapLabel capital;
  int capitalRadius = 70;
  std::vector<MapPlace> places;  // the island's other places, drawn grey
};

// Paints the whole map of the island at `width` x `height` in 8 bits with one palette: sea with
// a depth tint, relief, woods, rivers, roads, borders and names, a pale yellow dot with a dark
// rim at every edition place and a grey one at every other place, and the city box as the
// city's miniature. No colour other than the dots' lies within 15 per component of
// data::kPlaceDotYellow or data::kFlashColour.
QImage PaintIslandMap(const MapDescription& map, const std::vector<MapPlace>& edition, int width,
                      int height);

// The painted map's land, one byte a pixel row by row (1 land, 0 sea): the coast and the small
// islands with the detail added clear of the edition's places, as PaintIslandMap paints them.
std::vector<uint8_t> LandMask(const MapDescription& map, const std::vector<MapPlace>& edition,
                              int width, int height);

// The coastline with its detail added: every control segment broken into wandering steps, but
// never closer than `clearance` pixels to a point in `keepClear`.
std::vector<QPointF> DetailedCoast(const std::vector<QPointF>& control,
                                   const std::vector<QPointF>& keepClear, double clearance,
                                   uint32_t seed);

}  // namespace art
