#pragma once

// The pictures of the city: the inset's enlarged districts and the map's miniature of them.

#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

#include "data/city_box.h"
#include "data/map_colours.h"

namespace art {

// Colours of the city pictures.
// Districts take the pale yellow of the places' dots, which the city inset's fills look for.
inline constexpr QRgb kDistrictYellow = data::kPlaceDotYellow;
inline constexpr QRgb kDistrictBorder = 0xFF008000;  // green borders on the inset
inline constexpr QRgb kMiniDistrict = 0xFFE7E7E7;    // RGB(231, 231, 231)
inline constexpr QRgb kMiniBorder = 0xFFA0A0A0;

// The river through the city, in map pixels, from west to east.
std::vector<QPointF> CityRiver();

struct CityPlace {
  QString name;
  int x = 0;  // map pixels, inside the city box
  int y = 0;
};

struct CityPictures {
  QImage inset;      // 384 x 276: districts pale yellow, black names, green borders, river black
  QImage miniature;  // 64 x 46: districts light grey, grey borders, river black
};

// Draws the districts of the city around its places: each map point of the box belongs to the
// nearest place on its side of the river, so every district is one piece and lies under its
// place. Names are drawn without smoothing and never over a place's own position, so that a
// flood fill from there reaches the whole district.
CityPictures PaintCityPictures(const std::vector<CityPlace>& places);

// The name shown for a district on the inset: the place name without a leading "London ".
QString DistrictLabel(const QString& name);

}  // namespace art
