#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/print_layout.h"
#include "platform/printing.h"

namespace {

using platform::PageArea;
using platform::StripPlan;

TEST(PrintLayoutTest, StripsAreAtLeastSixteenAndOfEvenSize) {
  struct Case {
    int length;
    StripPlan plan;
  };
  const Case cases[] = {
      {768, {16, 48, 0}},   // even at once, no overlap
      {760, {16, 48, 8}},   // the first strip starts with 8 white columns
      {752, {18, 42, 4}},   // 47 and 45 are odd
      {983, {16, 62, 9}},   //
      {588, {20, 30, 12}},  // 37, 35, 33, 31 are odd
      {10, {5, 2, 0}},      // too narrow for sixteen strips of an even size
      {9, {5, 2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::PlanStrips(c.length), c.plan) << c.length;
}

TEST(PrintLayoutTest, PictureFillsThePageOneWayAndIsCentredTheOther) {
  struct Case {
    int pw, ph, w, h;
    PageArea area;
  };
  const Case cases[] = {
      {4800, 6600, 768, 512, {0, 1700, 4800, 4900}},  // relatively taller page
      {6600, 4800, 768, 512, {0, 200, 6600, 4600}},   // landscape sheet, still taller
      {8000, 4000, 768, 512, {1000, 0, 7000, 4000}},  // relatively wider page
      {1536, 1024, 768, 512, {0, 0, 1536, 1024}},     // same proportions
      {1000, 1000, 0, 512, {0, 0, 1000, 1000}},       // nothing to fit
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::FitOnPage(c.pw, c.ph, c.w, c.h), c.area) << c.pw << "x" << c.ph;
}

TEST(PrintLayoutTest, StripTargetsTileTheAreaInEqualParts) {
  const PageArea area{100, 50, 1700, 850};
  const StripPlan plan{16, 48, 0};
  EXPECT_EQ(platform::StripTarget(area, plan, 0, true), (PageArea{100, 50, 200, 850}));
  EXPECT_EQ(platform::StripTarget(area, plan, 15, true), (PageArea{1600, 50, 1700, 850}));
  EXPECT_EQ(platform::StripTarget(area, plan, 3, false), (PageArea{100, 200, 1700, 250}));
}

TEST(PrintLayoutTest, CaptionBodySplitsAtSpacesNearOneAndTwoThirds) {
  struct Case {
    const char* body;
    const char* b;
    const char* c;
    const char* d;
  };
  const Case cases[] = {
      {"aaaa bbbb cccc dddd eeee ffff", "aaaa bbbb", "cccc dddd", "eeee ffff"},
      // No space after the first third: the whole body on the first line.
      {"abc defghijklmnop", "abc defghijklmnop", "", ""},
      // No space after the second third: the rest on the second line.
      {"aaaa bbbb ccccccccccccc", "aaaa bbbb", "ccccccccccccc", ""},
      // The first line reaches past two thirds: the second ends at the next space.
      {"a bbbbbbbbbbbbbbbbbbb c d", "a bbbbbbbbbbbbbbbbbbb", "c", "d"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    const platform::CaptionLines lines = platform::SplitCaptionBody(c.body);
    EXPECT_EQ(lines.b, c.b) << c.body;
    EXPECT_EQ(lines.c, c.c) << c.body;
    EXPECT_EQ(lines.d, c.d) << c.body;
  }
}

TEST(PrintLayoutTest, HelpMarginsAreMeasuredFromTheSheetsEdges) {
  struct Case {
    platform::PrinterPage page;
    platform::HelpMargins margins;
  };
  const Case cases[] = {
      // A4 at 600 dpi with a 100-pixel unprintable border all round.
      {{4760, 6816, 201, 288, 4960, 7016, 100, 100}, {184, 184, 184, 136, 4392, 6496}},
      // Side borders wider than 12 mm leave no margin there; no border top and bottom.
      {{4360, 7016, 184, 297, 4960, 7016, 300, 0}, {0, 0, 283, 236, 4360, 6497}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::HelpPageMargins(c.page), c.margins);
}

TEST(PrintLayoutTest, ParagraphsBreakAtSpacesWithinTheWidth) {
  // Ten pixels a character, "i" two.
  const auto measure = [](QStringView text) {
    int width = 0;
    for (const QChar ch : text) width += ch == u'i' ? 2 : 10;
    return width;
  };
  using Lines = std::vector<platform::TextLine>;
  struct Case {
    const char16_t* text;
    int width;
    Lines lines;
  };
  const Case cases[] = {
      {u"short", 100, {{0, 5}}},
      {u"aaaa bbbb cccc", 95, {{0, 9}, {10, 4}}},
      // The estimate falls short on narrow letters: the line grows to the last space that fits.
      {u"iiiiiiiiii mm mm mm", 60, {{0, 13}, {14, 5}}},
      // A word wider than the line is cut.
      {u"abcdefghijkl", 50, {{0, 5}, {5, 5}, {10, 2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::BreakIntoLines(QStringView(c.text), c.width, measure), c.lines)
        << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(PrintLayoutTest, DisplayLinesJoinIntoParagraphs) {
  const std::vector<platform::DisplayLine> lines = {
      {QStringLiteral("Title  "), true, 12, true, false},
      {QString(), false, 7, false, false},
      {QStringLiteral("First part of "), false, 7, false, true},
      {QStringLiteral("a paragraph\t"), false, 9, true, false},
      {QStringLiteral(" "), false, 7, false, false},
      {QString(), false, 7, false, false},
      {QStringLiteral("* item"), false, 7, false, false},
      {QStringLiteral("more"), false, 7, false, false},
      {QStringLiteral("* next"), false, 7, false, false},
      {QString(), false, 7, false, false},
  };
  const std::vector<platform::HelpParagraph> paragraphs = platform::CollectParagraphs(lines);
  ASSERT_EQ(paragraphs.size(), 4U);
  EXPECT_EQ(paragraphs[0].text, QStringLiteral("Title"));
  EXPECT_TRUE(paragraphs[0].centred && paragraphs[0].bold);
  EXPECT_EQ(paragraphs[0].points, 12);
  // A paragraph takes its first line's look.
  EXPECT_EQ(paragraphs[1].text, QStringLiteral("First part of a paragraph"));
  EXPECT_EQ(paragraphs[1].emptyLinesBefore, 1);
  EXPECT_TRUE(paragraphs[1].italic && !paragraphs[1].bold);
  EXPECT_EQ(paragraphs[2].text, QStringLiteral("* item more"));
  EXPECT_EQ(paragraphs[2].emptyLinesBefore, 2);
  EXPECT_EQ(paragraphs[3].text, QStringLiteral("* next"));
  EXPECT_EQ(paragraphs[3].emptyLinesBefore, 0);
}

// Keeps every strip it is sent; fails with `error` on strip `failAt`.
class RecordingPrinting final : public platform::Printing {
 public:
  int SendStrip(QPainter& /*page*/, const QRect& target, const QImage& strip) override {
    targets.push_back(target);
    strips.push_back(strip.copy());
    return static_cast<int>(strips.size()) - 1 == failAt ? error : 0;
  }
  std::vector<QRect> targets;
  std::vector<QImage> strips;
  int failAt = -1;
  int error = 0;
};

// A picture whose every column (or row) has its own colour.
QImage Gradient(int width, int height, bool columns) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(columns ? x % 256 : y, 0, 100));
  return picture;
}

TEST(PrintingTest, StripsCarryThePictureAfterTheFirstStripsWhiteColumns) {
  const QImage picture = Gradient(760, 4, true);
  QImage page(10, 10, QImage::Format_RGB32);
  QPainter painter(&page);
  RecordingPrinting printing;
  EXPECT_EQ(platform::SendInStrips(printing, painter, picture, {0, 0, 1600, 400}, true), 0);
  ASSERT_EQ(printing.strips.size(), 16U);
  EXPECT_EQ(printing.strips[0].size(), QSize(48, 4));
  EXPECT_EQ(printing.strips[0].depth(), 24);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(printing.strips[0].pixel(x, 2), qRgb(255, 255, 255));
  EXPECT_EQ(printing.strips[0].pixel(8, 2), picture.pixel(0, 2));
  EXPECT_EQ(printing.strips[1].pixel(0, 2), picture.pixel(40, 2));
  EXPECT_EQ(printing.strips[15].pixel(47, 2), picture.pixel(759, 2));
  EXPECT_EQ(printing.targets[1], QRect(100, 0, 100, 400));
}

TEST(PrintingTest, HorizontalStripsAndAFailureThatStopsThem) {
  const QImage picture = Gradient(6, 588, false);
  QImage page(10, 10, QImage::Format_RGB32);
  QPainter painter(&page);
  RecordingPrinting printing;
  printing.failAt = 3;
  printing.error = 28;
  EXPECT_EQ(platform::SendInStrips(printing, painter, picture, {0, 0, 60, 2000}, false), 28);
  ASSERT_EQ(printing.strips.size(), 4U);
  EXPECT_EQ(printing.strips[0].size(), QSize(6, 30));
  EXPECT_EQ(printing.strips[0].pixel(3, 11), qRgb(255, 255, 255));
  EXPECT_EQ(printing.strips[0].pixel(3, 12), picture.pixel(3, 0));
  EXPECT_EQ(printing.targets[3], QRect(0, 300, 60, 100));
}

}  // namespace
