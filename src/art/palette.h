#pragma once

// The colours that the glyphs, pictures and bars drawn at run time share with each other.

#include <QColor>

namespace art {

// Outlines are drawn in the windows' own dark blue (theme::kWindowBlue), so that every glyph
// keeps its shape when its button greys it out.

// Photo frames, paper and the white of the eye.
inline constexpr QColor kPaper(252, 252, 246);
// The sky and the sun in the little photographs.
inline constexpr QColor kSkyHigh(104, 166, 214);
inline constexpr QColor kSkyLow(200, 228, 242);
inline constexpr QColor kSun(250, 200, 64);
// The map's own shallow and deep sea, and the island's green and sandy shore as the program
// icon and the logo draw them.
inline constexpr QColor kMapSea(172, 212, 232);
inline constexpr QColor kMapSeaDeep(82, 134, 184);
inline constexpr QColor kLand(110, 160, 90);
inline constexpr QColor kShore(236, 222, 170);
// The deep sea of the program icon's tile, top and bottom.
inline constexpr QColor kTileSeaTop(30, 90, 140);
inline constexpr QColor kTileSeaBottom(8, 44, 72);
// The compass rose's points and ring, as on the program icon.
inline constexpr QColor kRosePoint(236, 240, 244);
inline constexpr QColor kRoseRing(255, 255, 255, 170);
// Arrows and direction marks.
inline constexpr QColor kArrowBlue(24, 84, 140);
// The slideshow badges' go and stop; the stop red is also the close cross.
inline constexpr QColor kGoGreen(36, 150, 64);
inline constexpr QColor kStopRed(204, 40, 36);
// The roof of the control screen's house, also the Exit door.
inline constexpr QColor kRoof(196, 78, 54);
// Weathered timber: the signpost, the magnifying glass's handle.
inline constexpr QColor kTimber(156, 110, 66);

}  // namespace art
