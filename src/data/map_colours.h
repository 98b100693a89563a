#pragma once

// The colours of the map's dots, which the disc's tiles and the program's flashing share.

#include <QColor>

namespace data {

// An edition place's dot on the map tiles is exactly this pale yellow, RGB(255, 255, 128);
// nothing else on the map may come within 15 of it in every component.
inline constexpr QRgb kPlaceDotYellow = 0xFFFFFF80;
// The flashing dot's other colour, RGB(0, 0, 16), which the map must keep clear of too.
inline constexpr QRgb kFlashColour = 0xFF000010;

}  // namespace data
