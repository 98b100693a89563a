/*
 * Works out the rectangle of every explore-screen control from the screen size, in integer
 * arithmetic, mostly as fractions of 800 and 600. LayOutExplore first sets the shared sizes. It
 * then places the buttons below the picture, the tab column beside it, the step panel through
 * LayOutSteps, and the captions, and each step uses only values found before it.
 */
#include "explore/explore_layout.h"

#include <algorithm>

namespace explore {
namespace {

// A screen 768 high gets 18-pixel tabs. Above 800 high a tab grows by one pixel for each whole 100
// rows over 600, so 1080 gives 480 / 100 + 16 = 20. Any other height gets 16.
int TabHeightFor(int h) {
  if (h == 768) return 18;
  if (h > 800) return (h - 600) / 100 + 16;
  return 16;
}

// Lays out the step panel in units of s, most parts in 25ths of it. At 800 x 600, s is 25, which
// gives t3 = 3, t6 = 6, Back 75 x 25, east and west 41 x 25, north and south 25 x 39, and a panel
// 240 x 85.
StepPanelLayout LayOutSteps(int w, int h, int s, int margin, const QRect& portPicture, int lh,
                            int withinSetHeight) {
  StepPanelLayout steps;
  const int t3 = s * 3 / 25, t6 = s * 6 / 25;
  const QSize back(s * 75 / 25, s), sideways(s * 41 / 25, s), upDown(s, s * 39 / 25);

  const int width = 3 * s + back.width() + 2 * sideways.width() + t6 + 2;
  const int height = 2 * upDown.height() + 2 * t3 + 1;
  // At 600 high the panel stands one pixel off the bottom; at other heights it stands margin + 1
  // off. At 800 x 600 this gives a top of 600 - 85 - 1 = 514.
  const int top = h - height - (h == 600 ? 1 : margin + 1);
  // The vertical gap between the picture and the panel is repeated horizontally to the right of
  // the portrait picture: 104 + 400 + (514 - 512) = 506.
  const int left = portPicture.left() + portPicture.width() + (top - lh);
  steps.panel = QRect(left, top, width, height);

  steps.withinSet = QPoint(t6, height - t6 - withinSetHeight);
  steps.back = QRect(QPoint(s, s * 20 / 25), back);
  const int eastLeft = width - t6 - sideways.width();
  const int northLeft = eastLeft - upDown.width() - 1;
  const int westLeft = northLeft - sideways.width() - 1;
  steps.north = QRect(QPoint(northLeft, t3), upDown);
  const int southTop = t3 + upDown.height() + 1;
  steps.south = QRect(QPoint(northLeft, southTop), upDown);
  // East and west straddle the line between north and south. With s = 25, south starts at 43, and
  // the side buttons run from 30 to 54.
  const int sidewaysTop = southTop - (s + 1) / 2;
  steps.east = QRect(QPoint(eastLeft, sidewaysTop), sideways);
  steps.west = QRect(QPoint(westLeft, sidewaysTop), sideways);

  const QSize coast(kPictureButtonSize, kPictureButtonSize);
  // The bottoms of the coast buttons line up with those of the side buttons: 30 + 25 - 36 = 19. At
  // 800 wide p is 2, so clockwise starts 2 pixels right of east's left edge and anticlockwise ends
  // 2 pixels left of it.
  const int coastTop = sidewaysTop + s - kPictureButtonSize;
  const int p = w * 2 / 800;
  steps.clockwise = QRect(QPoint(eastLeft + p, coastTop), coast);
  steps.anticlockwise = QRect(QPoint(eastLeft + p - 2 * p - kPictureButtonSize, coastTop), coast);
  return steps;
}

}  // namespace

// For 800 x 600 the picture is 768 x 512, the margin is 3, the tab column is 28 wide and the step
// unit is 25.
ExploreLayout LayOutExplore(int w, int h, int iconLeft, int withinSetHeight) {
  ExploreLayout l;
  l.form = QRect(0, 0, w, h);
  l.lw = w * 768 / 800;
  l.lh = h * 512 / 600;
  l.margin = w * 3 / 800;
  l.tabWidth = w - l.lw - l.margin - 1;
  l.stepUnit = h * 11 / 600 + 14;
  l.captionFontHeight = w * 13 / 800;
  l.titleFontHeight = w * 12 / 800;

  l.lanPicture = QRect(0, 0, l.lw, l.lh);
  l.portPicture = QRect(w * 104 / 800, 0, w / 2, h);
  l.titlePanel = QRect(0, l.lh, w * 104 / 800, h * 25 / 600);
  l.closeButton = QRect(l.lw, 0, w - l.lw, kCloseButtonHeight);

  // Next view and the local slideshow are as wide as the tab column once that is wide enough.
  const int buttonWidth = l.tabWidth >= 36 ? l.tabWidth + 1 : kPictureButtonSize;
  const int buttonLeft = w - buttonWidth - l.margin;
  // At 800 x 600 the slideshow button's top is 560, so the gap is (560 - 512 - 36) / 3 = 4.
  const int slideshowTop = h - kPictureButtonSize - l.margin - 1;
  l.gap = (slideshowTop - l.lh - kPictureButtonSize) / 3;
  l.slideshowButton = QRect(buttonLeft, slideshowTop, buttonWidth, kPictureButtonSize);
  l.nextButton =
      QRect(buttonLeft, slideshowTop - kPictureButtonSize - l.gap, buttonWidth, kPictureButtonSize);

  // d keeps the icon as far above the bottom as the room below the picture and title panel allows,
  // but never more than 12. At 600 high, (601 - 36 - 512 - 25) / 2 = 14, so d is 12.
  const int d = std::min(12, (h + 1 - kIconImageHeight - l.lh - l.titlePanel.height()) / 2);
  l.iconImage = QRect(iconLeft, h - d - kIconImageHeight, kIconImageWidth, kIconImageHeight);

  l.tabHeight = TabHeightFor(h);
  // A screen too small for a single row still gets one.
  l.visibleTabs = std::max(
      1, (l.lh - kCloseButtonHeight - kMapButtonHeight - 2 * kEyeButtonHeight - 2 * l.gap) /
                 l.tabHeight -
             1);
  // The column holds one row more than is visible, leaving half a row above the first tab and
  // below the last. At 800 x 600, (512 - 29 - 33 - 40 - 8) / 16 - 1 = 24 rows, the column is 400
  // high, and the first tab top is 28.
  l.tabColumnHeight = (l.visibleTabs + 1) * l.tabHeight;
  l.firstTabTop = kEyeButtonHeight + l.tabHeight / 2;

  const int columnHeight = kEyeButtonHeight + l.tabColumnHeight + kEyeButtonHeight;
  // The column, eye buttons included, ends at the picture's bottom (512 - 440 = 72). It is two
  // pixels wider than a tab, which leaves room for the widened tab on display.
  l.tabColumn = QRect(l.lw, l.lh - columnHeight, l.tabWidth + 2, columnHeight);
  l.mapButton =
      QRect(l.lw, l.tabColumn.top() - l.gap - kMapButtonHeight, l.tabWidth + 1, kMapButtonHeight);
  // Centres the 27-pixel glyph in the tab width; a 28-pixel column gives a margin of 0.
  l.mapGlyphMargin = (l.tabWidth - 27) / 2;
  l.eyeUpButton = QRect(0, 0, l.tabWidth + 1, kEyeButtonHeight);
  // The stripe runs down the column's picture side; the tab on display crosses it.
  l.stripe = QRect(0, kEyeButtonHeight - 1, kStripeWidth, l.tabColumnHeight + 2);
  l.eyeDownButton =
      QRect(0, kEyeButtonHeight + l.tabColumnHeight, l.tabWidth + 1, kEyeButtonHeight);

  l.steps = LayOutSteps(w, h, l.stepUnit, l.margin, l.portPicture, l.lh, withinSetHeight);

  const int t6 = l.stepUnit * 6 / 25;
  // The landscape caption starts where the portrait picture starts, just right of the title panel,
  // and fills the height below the picture.
  l.lanCaption = QRect(l.portPicture.left() + 2, l.lh, l.portPicture.width() - 2, h - l.lh);
  l.portCaption = QRect(l.portPicture.left() + l.portPicture.width() + t6, l.tabColumn.top(),
                        w * 235 / 800, h * 320 / 600);
  return l;
}

}  // namespace explore
