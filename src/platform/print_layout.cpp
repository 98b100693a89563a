/*
 * Works out printed layout as plain arithmetic: a picture's columns or rows cut into strips, the
 * page area a picture fills, a caption body split into three lines, the help text's margins, line
 * breaks and paragraphs. A StripPlan from PlanStrips is read by both SourceOfStrip and
 * StripTarget, so strip i must use the same plan in both to line up. Text widths come only from
 * the caller's measure function. No state is kept between calls.
 */
#include "platform/print_layout.h"

#include <algorithm>
#include <cstdint>

namespace platform {

StripPlan PlanStrips(int length) {
  // Length 5 gives three strips of two overshooting by one; a length of zero or less still gives
  // one strip, overlapping by two.
  if (length <= 16) {
    const int count = std::max(1, (length + 1) / 2);
    return {count, 2, count * 2 - std::max(0, length)};
  }
  // The count starts above 16 before the first test. Length 100: 16 strips would be 7 wide, 17 are
  // 6 wide, so 17 strips of 6 overshoot by 2.
  int count = 15, size = 1;
  do {
    ++count;
    size = (length + count - 1) / count;
  } while (size % 2 != 0);
  return {count, size, size * count - length};
}

PageArea FitOnPage(int pageWidth, int pageHeight, int pictureWidth, int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, pageWidth, pageHeight};
  // 64 bits keep the cross products of page and picture sizes from overflowing int.
  const int64_t pw = pageWidth, ph = pageHeight, w = pictureWidth, h = pictureHeight;
  // Compares the proportions without dividing. Page 100x200, picture 50x50: 10000 >= 5000, so the
  // picture is 100 high, from top 50 to bottom 150.
  if (ph * w >= pw * h) {
    // The page is relatively taller: full width, centred from top to bottom.
    const int top = static_cast<int>((ph - pw * h / w) / 2);
    return {0, top, pageWidth, pageHeight - top};
  }
  const int left = static_cast<int>((pw - ph * w / h) / 2);
  return {left, 0, pageWidth - left, pageHeight};
}

PageArea StripTarget(const PageArea& area, const StripPlan& plan, int index, bool vertical) {
  if (vertical) {
    // Integer division: an area 100 wide in 17 strips gives strips 5 wide, and the last 15 pixels
    // stay outside them.
    const int d = area.Width() / plan.count;
    return {area.left + index * d, area.top, area.left + (index + 1) * d, area.bottom};
  }
  const int d = area.Height() / plan.count;
  return {area.left, area.top + index * d, area.right, area.top + (index + 1) * d};
}

StripSource SourceOfStrip(const StripPlan& plan, int index) {
  // Later strips start overlap columns back, so the last ends exactly at the picture's length.
  // Size 6, overlap 2: strip 0 shows columns 0 to 4, strip 1 shows 4 to 10.
  if (index == 0) return {0, plan.overlap, plan.size - plan.overlap};
  return {index * plan.size - plan.overlap, 0, plan.size};
}

namespace {

// The first space at or after `from`, or the end.
qsizetype NextSpace(const QByteArray& text, qsizetype from) {
  while (from < text.size() && text[from] != ' ') ++from;
  return from;
}

}  // namespace

CaptionLines SplitCaptionBody(const QByteArray& body) {
  CaptionLines lines;
  const qsizetype length = body.size();
  // "aa bb cc dd" (length 11): from 3 the first space is at 5, so b is "aa bb", and from 7 the
  // next gives "cc" and "dd".
  const qsizetype j = NextSpace(body, length / 3);
  lines.b = body.left(j);
  if (j >= length) return lines;
  const QByteArray rest = body.mid(j + 1);
  // The body's two-thirds point, counted in rest's positions.
  const qsizetype j2 = NextSpace(rest, std::max<qsizetype>(0, 2 * length / 3 - j - 1));
  lines.c = rest.left(j2);
  if (j2 < rest.size()) lines.d = rest.mid(j2 + 1);
  return lines;
}

HelpMargins HelpPageMargins(const PrinterPage& page) {
  const auto horizontal = [&](int mm) {
    // Millimetres times pixels per millimetre; the factors of ten cancel. With 2000 pixels over
    // 200 mm, 12 mm is 120 pixels.
    return page.widthMM > 0 ? static_cast<int>(int64_t{mm} * page.width * 10 / (page.widthMM * 10))
                            : 0;
  };
  const auto vertical = [&](int mm) {
    return page.heightMM > 0
               ? static_cast<int>(int64_t{mm} * page.height * 10 / (page.heightMM * 10))
               : 0;
  };
  HelpMargins m;
  // The unprintable strip already at the sheet's edge is taken off: an offset of 50 leaves 70, and
  // an offset past the margin gives 0.
  m.left = std::max(0, horizontal(12) - page.offsetX);
  m.right = std::max(0, horizontal(12) - (page.physicalWidth - page.offsetX - page.width));
  m.top = std::max(0, vertical(12) - page.offsetY);
  m.bottom = std::max(0, vertical(10) - (page.physicalHeight - page.offsetY - page.height));
  m.textWidth = page.width - m.left - m.right;
  m.pageLimit = page.height - m.top - m.bottom;
  return m;
}

std::vector<TextLine> BreakIntoLines(QStringView text, int width,
                                     const std::function<int(QStringView)>& measure) {
  std::vector<TextLine> lines;
  const qsizetype end = text.size();
  const auto span = [&](qsizetype from, qsizetype to) {
    return measure(text.mid(from, to - from));
  };
  const auto isSpace = [&](qsizetype i) { return text[i] == u' '; };
  qsizetype start = 0;
  while (start < end && span(start, end) > width) {
    const int restWidth = std::max(1, span(start, end));
    // Proportional to width over the rest's width; it stays below end because the rest is wider
    // than width.
    const qsizetype estimate =
        std::min(end, start + (end - start) * std::max(0, width) / restWidth);
    qsizetype stop = estimate;
    while (stop > start && !isSpace(stop)) --stop;
    if (stop > start) {
      // Longer while it fits, to the next space or the end; then shorter while it does not.
      while (stop < end && span(start, stop) < width) {
        qsizetype next = stop + 1;
        while (next < end && !isSpace(next)) ++next;
        stop = next;
      }
      // Shrinking reaches start when even the first word is too wide, which sends the line to the
      // cut below.
      while (stop > start && span(start, stop) > width) {
        qsizetype previous = stop - 1;
        while (previous > start && !isSpace(previous)) --previous;
        stop = previous;
      }
    }
    if (stop <= start) {
      // No space to break at: the word is cut where the estimate falls.
      stop = std::max(start + 1, estimate);
      lines.push_back({static_cast<int>(start), static_cast<int>(stop - start)});
      start = stop;
      continue;
    }
    lines.push_back({static_cast<int>(start), static_cast<int>(stop - start)});
    // The space broken at belongs to neither line.
    start = stop < end ? stop + 1 : stop;
  }
  // Empty text still yields one line of length 0.
  if (start < end || lines.empty())
    lines.push_back({static_cast<int>(start), static_cast<int>(end - start)});
  return lines;
}

std::vector<HelpParagraph> CollectParagraphs(const std::vector<DisplayLine>& lines) {
  std::vector<HelpParagraph> paragraphs;
  int emptyBefore = 0;
  size_t i = 0;
  const auto stripped = [](const QString& line) {
    qsizetype n = line.size();
    while (n > 0 && line[n - 1] < u'!') --n;
    return line.left(n);
  };
  while (i < lines.size()) {
    const QString first = stripped(lines[i].text);
    if (first.isEmpty()) {
      ++emptyBefore;
      ++i;
      continue;
    }
    HelpParagraph paragraph{first,           emptyBefore,   lines[i].centred,
                            lines[i].points, lines[i].bold, lines[i].italic};
    emptyBefore = 0;
    for (++i; i < lines.size(); ++i) {
      const QString next = stripped(lines[i].text);
      // A list item ends this paragraph but heads the next, since the outer loop starts there;
      // empty lines after the last paragraph are counted but never used.
      if (next.isEmpty() || next.startsWith(QStringLiteral("* "))) break;
      paragraph.text += QLatin1Char(' ');
      paragraph.text += next;
    }
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

}  // namespace platform
