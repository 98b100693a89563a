#pragma once

// How the control screen's pages look: white words on the screen's blue, in the program's own
// font, with a bold heading above the page's controls and a bold line under them.

#include <QString>

class QLabel;
class QWidget;

namespace control {

// The pages' controls, in pixels.
inline constexpr int kPageTextPixels = 12;
// Headings and the lines under the controls ("Choose a tour", "Then click map to start it...").
inline constexpr int kPageLabelPixels = 14;
inline constexpr int kPageLabelHeight = 20;
inline constexpr int kPageLabelWidth = 280;

// Gives a page the screen's colours and the pages' font, which its controls take on.
void StylePage(QWidget& page);

// Gives a control that draws its own face (a scroll bar, a spin box, a small tool button) the
// application's standard colours: the style draws their arrows in the text colour, which on
// a page is white, on faces that stay light.
void KeepStandardColours(QWidget& control);

// A bold heading or closing line of a page, kPageLabelWidth x kPageLabelHeight.
QLabel* MakePageLabel(QWidget* parent, const QString& name, const QString& text);

}  // namespace control
