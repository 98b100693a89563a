#pragma once

// Where the slideshow window's controls go for the screen size. Widget-free.

#include <QPoint>
#include <QRect>

namespace show {

// Every rectangle in the window's client coordinates (the screen's), but those inside the
// silver title panel, which are in the panel's.
struct ShowLayout {
  QRect lanPicture;   // the landscape photo, where the map window lies too
  QRect portPicture;  // the upright photo
  QRect placenamePanel;
  QRect placenameMemo;  // beside upright photos
  int placenameFontPixels = 0;
  QRect stopButton, goBackButton, musicButton;
  QRect titlePanel;
  QRect exitButton, logoImage, sideTitle;  // inside the title panel
  QRect textStrip;
  int textTop = 0;  // where the strip's text is drawn, above the strip's top
  QRect capSpace;   // at its bottom position
  int capMiddleTop = 0;
  int captionFontPixels = 0;
};

ShowLayout LayOutShow(int screenWidth, int screenHeight);

}  // namespace show
