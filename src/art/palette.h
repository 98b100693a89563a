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
// Building stone, grey and the warm honey of the grander houses; slate roofs; brick.
inline constexpr QColor kStone(184, 178, 166);
inline constexpr QColor kSandstone(226, 206, 160);
inline constexpr QColor kSlate(92, 102, 120);
inline constexpr QColor kBrick(168, 82, 58);
// The dark green of trees and hedges, against the lighter green of the land.
inline constexpr QColor kLeaf(58, 118, 62);
// The glass of modern towers.
inline constexpr QColor kGlass(120, 178, 218);
// Gold: crowns, trophies, finials.
inline constexpr QColor kGold(232, 180, 44);
// Smoke and steam, drawn over the sky.
inline constexpr QColor kSmoke(150, 150, 156, 200);

}  // namespace art
