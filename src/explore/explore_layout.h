#pragma once

// Where every control of the explore screen goes, worked out from the screen size.

#include <QPoint>
#include <QRect>

namespace explore {

// The step buttons inside their panel; positions are relative to the panel.
struct StepPanelLayout {
  QRect panel;  // on the screen
  QRect back, north, south, east, west, clockwise, anticlockwise;
  // The "Explore in found set" box's top left; its size is its own.
  QPoint withinSet;
};

// The explore screen laid out for a screen of W x H pixels, in integer arithmetic in the order
// the values depend on one another. Rectangles are in screen pixels, except those inside the
// tab column, which are relative to it.
struct ExploreLayout {
  int lw = 0;  // picture width
  int lh = 0;  // picture height
  int margin = 0;
  int tabWidth = 0;
  int tabHeight = 0;
  int gap = 0;  // between the picture and the Next view button, and around the map button
  int visibleTabs = 0;
  int tabColumnHeight = 0;
  int firstTabTop = 0;
  int stepUnit = 0;
  int captionFontHeight = 0;
  int titleFontHeight = 0;

  QRect form, lanPicture, portPicture, titlePanel, closeButton, slideshowButton, nextButton,
      iconImage, tabColumn, mapButton;
  int mapGlyphMargin = 0;
  // Inside the tab column.
  QRect eyeUpButton, stripe, eyeDownButton;
  StepPanelLayout steps;
  QRect lanCaption, portCaption;

  // The top of the tab button shown in visible row `row` (0 is the top row).
  int RowTop(int row) const { return row * tabHeight + firstTabTop; }
};

// Heights of the fixed-size controls that the layout leaves room for.
inline constexpr int kCloseButtonHeight = 29;
inline constexpr int kMapButtonHeight = 33;
inline constexpr int kEyeButtonHeight = 20;
inline constexpr int kPictureButtonSize = 36;  // Next view, the local slideshow, the coast steps
inline constexpr int kIconImageWidth = 68;
inline constexpr int kIconImageHeight = 36;
inline constexpr int kStripeWidth = 3;

// The layout for a W x H screen (at least 800 x 600). `iconLeft` is where the control
// screen's own icon button stands, so that the two line up; `withinSetHeight` is the height
// of the "Explore in found set" box in the screen's font.
ExploreLayout LayOutExplore(int screenWidth, int screenHeight, int iconLeft, int withinSetHeight);

}  // namespace explore
