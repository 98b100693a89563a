#pragma once

// The program's look: its colours, its fonts by role and the scaling of the 800 x 600 design.

#include <QColor>
#include <QFont>
#include <QString>

namespace theme {

// --- Colours.
// The full-screen windows and the map key, with white text on them.
inline constexpr QColor kWindowBlue(0, 40, 64);
inline constexpr QColor kWindowText(255, 255, 255);
// The map where no tile is drawn.
inline constexpr QColor kMapBackground(175, 216, 206);
// Raised silver bars and panels.
inline constexpr QColor kPanelSilver(192, 192, 192);
// The start window behind the logo.
inline constexpr QColor kStartGrey(208, 208, 208);
// Web addresses that open the maker's site.
inline constexpr QColor kLinkYellow(236, 215, 19);
// The pale yellow of the edition's places, also the logo's and the icon's highlight.
inline constexpr QColor kPaleYellow(255, 255, 128);
// The mini-map's green marks: the Go To marker's ring and the flashing's second colour.
inline constexpr QColor kMarkGreen(0, 128, 0);
// The picture tiles of the control screen's pages and the periods of its timeline strip, in
// turn light and mid grey; the titles of a tile that cannot be chosen are silver.
inline constexpr QColor kTileLight(236, 236, 236);
inline constexpr QColor kTileMid(206, 206, 206);
inline constexpr QColor kGreyedTitle = kPanelSilver;

// --- Fonts, by the role they play. The design's fonts are stood in for by the free families
// that the Debian packages of the program's dependencies install.
// The program's own text ("MS Sans Serif").
inline const QString kTextFamily = QStringLiteral("DejaVu Sans");
// Names on the map ("Arial").
inline const QString kMapLabelFamily = QStringLiteral("Liberation Sans");
// The playful titles of the intro and the slideshow ("Comic Sans MS").
inline const QString kPlayfulFamily = QStringLiteral("Comic Neue");

// A font of the family at a size in pixels, as the design gives every size.
inline QFont PixelFont(const QString& family, int pixels, bool bold = false) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// --- Screen scaling. The full-screen windows are designed for 800 x 600 and scaled to the
// screen in integer arithmetic: a design width w becomes screenWidth * w / 800.
inline constexpr int kDesignWidth = 800;
inline constexpr int kDesignHeight = 600;
constexpr int ScaleX(int screenWidth, int designPixels) {
  return screenWidth * designPixels / kDesignWidth;
}
constexpr int ScaleY(int screenHeight, int designPixels) {
  return screenHeight * designPixels / kDesignHeight;
}

}  // namespace theme
