#pragma once

// Where printed pictures and text go on the page: strips, page fits, caption lines and the
// help text's margins and line breaks, worked out without a printer.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

namespace platform {

// A picture goes to the printer in strips of `size` columns (or rows), at least 16 of them,
// the count growing until the size comes out even. The strips overshoot the picture by
// `overlap`, which the first strip takes as white before the picture starts.
struct StripPlan {
  int count = 0;
  int size = 0;
  int overlap = 0;
  bool operator==(const StripPlan&) const = default;
};
// A picture of 16 or fewer columns never reaches an even size that way; it goes in strips of
// two.
StripPlan PlanStrips(int length);

// A rectangle on the page by its edges, right and bottom exclusive.
struct PageArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PageArea&) const = default;
};
// The picture scaled to fill the page in one direction, proportions kept, centred in the other.
PageArea FitOnPage(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight);

// Where strip `index` lands: strips side by side across the area (vertical strips) or one
// below the other.
PageArea StripTarget(const PageArea& area, const StripPlan& plan, int index, bool vertical);
// The first source column (or row) strip `index` shows, and the first strip column it fills.
struct StripSource {
  int from = 0;
  int into = 0;
  int length = 0;
};
StripSource SourceOfStrip(const StripPlan& plan, int index);

// A landscape caption's body as three printed lines, split at the first spaces from one and
// from two thirds of its length on. A body without a space after its first third prints
// whole on the first line; one without a space after its second third ends on the second;
// the lines left over stay empty.
struct CaptionLines {
  QByteArray b;
  QByteArray c;
  QByteArray d;
};
CaptionLines SplitCaptionBody(const QByteArray& body);

// A printer's page as the help text's layout sees it: the printable area in pixels and in
// millimetres, and the sheet with the printable area's place on it, in pixels.
struct PrinterPage {
  int width = 0;
  int height = 0;
  int widthMM = 0;
  int heightMM = 0;
  int physicalWidth = 0;
  int physicalHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
};
// The help text's margins on that page, in pixels from the printable area's edges (12 mm from
// the sheet's left, right and top edges and 10 mm from its bottom, as far as the printable
// area allows), and what they leave for text.
struct HelpMargins {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int textWidth = 0;
  int pageLimit = 0;  // the y at which a line no longer fits on the page
  bool operator==(const HelpMargins&) const = default;
};
HelpMargins HelpPageMargins(const PrinterPage& page);

// Where a paragraph's printed lines start and how long each is, for lines of at most `width`
// as `measure` measures text: estimated from the text's width, then moved to spaces. A word
// wider than a line is broken where the estimate falls.
struct TextLine {
  int start = 0;
  int length = 0;
  bool operator==(const TextLine&) const = default;
};
std::vector<TextLine> BreakIntoLines(QStringView text, int width,
                                     const std::function<int(QStringView)>& measure);

// One of the help box's display lines with the look of the character in its middle.
struct DisplayLine {
  QString text;
  bool centred = false;
  int points = 0;
  bool bold = false;
  bool italic = false;
};
// A printed paragraph: display lines joined with single spaces, up to an empty line or one
// that starts a list item ("* "), with the empty lines before it and its first line's look.
struct HelpParagraph {
  QString text;
  int emptyLinesBefore = 0;
  bool centred = false;
  int points = 0;
  bool bold = false;
  bool italic = false;
};
std::vector<HelpParagraph> CollectParagraphs(const std::vector<DisplayLine>& lines);

}  // namespace platform
