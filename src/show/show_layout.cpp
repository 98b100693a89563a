/*
 * Scales the slideshow's photos, panels, text strip, caption space and fonts from an 800 by 600
 * design to the given screen size, each one by multiplying and then dividing in integers. The
 * buttons, the title panel's width, the logo and the side title keep fixed pixel sizes.
 */
#include "show/show_layout.h"

#include <algorithm>

namespace show {
namespace {

constexpr int kButtonSide = 32;
constexpr int kTitlePanelWidth = 32;
constexpr QRect kExitButton(5, 5, 22, 22);
constexpr int kLogoLeft = 2, kLogoWidth = 28, kLogoHeight = 58, kLogoFromBottom = 65;
constexpr int kSideTitleLeft = 3, kSideTitleWidth = 28, kSideTitleHeight = 220,
              kSideTitleAboveLogo = 229;

}  // namespace

ShowLayout LayOutShow(int w, int h) {
  ShowLayout l;
  l.lanPicture = QRect(0, 0, w * 768 / 800, h * 512 / 600);
  l.portPicture = QRect(w * 152 / 800, 0, w * 360 / 800, h * 540 / 600);
  l.placenamePanel = QRect(0, h * 512 / 600, l.lanPicture.width(), h * 25 / 600);
  l.placenameMemo = QRect(w * 520 / 800, h * 448 / 600, w * 218 / 800, h * 65 / 600);
  l.placenameFontPixels = w * 13 / 800;

  // The buttons and the title panel stand in the column right of the landscape photo.
  const int g = (w - l.lanPicture.width() - kButtonSide) / 2;
  const int left = l.lanPicture.width() + g;
  const int gap = h * 4 / 600;
  l.stopButton = QRect(left, l.lanPicture.height() - kButtonSide, kButtonSide, kButtonSide);
  l.goBackButton = l.stopButton.translated(0, -(kButtonSide + gap));
  l.musicButton = l.goBackButton.translated(0, -(kButtonSide + gap));
  // The panel runs from the window's top down to the music button, less the margin g, but never
  // less than 10 pixels.
  l.titlePanel = QRect(left, 0, kTitlePanelWidth, l.musicButton.top() - std::max(g, 10));
  l.exitButton = kExitButton;
  // The logo and side title are placed from the panel's bottom upward, in the panel's own
  // coordinates.
  l.logoImage = QRect(kLogoLeft, l.titlePanel.height() - kLogoFromBottom, kLogoWidth, kLogoHeight);
  l.sideTitle = QRect(kSideTitleLeft, l.logoImage.top() - kSideTitleAboveLogo, kSideTitleWidth,
                      kSideTitleHeight);

  l.textStrip = QRect(0, l.portPicture.height() + gap, w, w * 33 / 800);
  // The negative value puts the strip's text above the strip's top.
  l.textTop = -(w * 7 / 800);
  const int capHeight = h * 60 / 600;
  l.capSpace = QRect(0, h - capHeight, w, capHeight);
  // This is halfway between the landscape photo's bottom and the caption space's bottom position.
  l.capMiddleTop = (l.lanPicture.height() + l.capSpace.top()) / 2;
  l.captionFontPixels = w * 17 / 800;
  return l;
}

}  // namespace show
