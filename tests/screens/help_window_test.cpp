/*
 * Tests for the help window, which shows the program's help text and prints it. Each test starts
 * the program on a small edition's disc and photos, then checks four things. The text is formatted
 * with a bold centred title and bold headings. Keys reach the explore screen, and F1 hides the
 * window. The start-up checkbox is stored in the frame's option bits. Printing respects the page
 * margins computed by HelpPageMargins. Helpers rebuild the text area the printer should use and
 * measure the dark pixels of pages rendered from the printed PDF.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/window_set.h"
#include "control/control_window.h"
#include "explore/explore_window.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "platform/print_layout.h"
#include "screens/help_window.h"
#include "screens/start_window.h"
#include "support/fixtures.h"
#include "support/pdf_pages.h"
#include "support/program.h"

namespace {

class HelpWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    fixtures::WritePhotos(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    ASSERT_TRUE(run_.Start());
  }
  THVHelpWin& help() { return *run_.windows->HVHelpWin; }
  // Sends only the key press, with no release, since that is all the checked behaviour needs.
  static void Key(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
  }

  fixtures::Program run_;
};

TEST_F(HelpWindowTest, TheTextIsFormattedOnceWithItsTitleAndHeadings) {
  QTextDocument* text = help().HelpText->document();
  const QTextBlock title = text->firstBlock();
  EXPECT_EQ(title.text(), "Using Vantiqo Pelmory");
  EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // The body font is read from the third block, skipping the one after the title.
  const QFont body = QTextCursor(title.next().next()).charFormat().font();
  const QFont titleFont = QTextCursor(title).charFormat().font();
  EXPECT_TRUE(titleFont.bold());
  EXPECT_GT(titleFont.pixelSize(), body.pixelSize());
  EXPECT_FALSE(body.bold());
  for (const QString& heading : THVHelpWin::kHeadings) {
    SCOPED_TRACE(heading.toStdString());
    const QTextCursor found = text->find("        " + heading);
    ASSERT_FALSE(found.isNull());
    QTextCursor inside(text);
    // A cursor's character format is that of the character before its position, so stepping back
    // one from the selection's end reads the heading's last letter.
    inside.setPosition(found.selectionEnd() - 1);
    EXPECT_TRUE(inside.charFormat().font().bold());
  }
  // The copying section is gone: the text ends with the printing section (and the empty line
  // that stood before the copying section's heading).
  EXPECT_FALSE(text->toPlainText().contains("Copying To Other Applications"));
  EXPECT_TRUE(text->toPlainText().trimmed().endsWith("the part of the map you see."));
}

TEST_F(HelpWindowTest, F1ShowsAndHidesItAndOtherKeysReachTheScreenBelow) {
  THVExplore& explore = *run_.windows->HVExplore;
  run_.explore->SetCurrentPlace(0);
  run_.windows->HVHomeWin->hide();
  explore.show();
  // The help window must already be up before the Space key is sent to it below.
  explore.EHelp->trigger();  // F1's entry in the screen's menu
  ASSERT_TRUE(help().isVisible());
  // A key in the help window goes on to the explore screen: Space shows the next view.
  const int tab = run_.explore->CurrentTab();
  Key(help(), Qt::Key_Space);
  EXPECT_EQ(run_.explore->CurrentTab(), tab + 1);
  Key(*help().HelpText, Qt::Key_F1);
  EXPECT_FALSE(help().isVisible());
}

// Each box state is checked after hiding, in both directions, so a bit that never changes cannot
// pass.
TEST_F(HelpWindowTest, TheStartUpChoiceIsKeptWhenTheWindowCloses) {
  help().show();
  help().NoHelpBox->setChecked(true);
  help().hide();
  EXPECT_TRUE(run_.frame->StateBits().GetStateBit(frame::OptionBits::kNoHelpAtStart));
  help().show();
  help().NoHelpBox->setChecked(false);
  help().hide();
  EXPECT_FALSE(run_.frame->StateBits().GetStateBit(frame::OptionBits::kNoHelpAtStart));
}

// Where the help text may print on a page of the printer rendered at `dpi`.
QRect TextAreaOnPage(QPrinter& printer, int dpi) {
  const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
  // Each border is the distance from the paper's edge to the printable area's edge, in device
  // pixels, as HelpPageMargins expects.
  const platform::HelpMargins margins = platform::HelpPageMargins(
      {printer.width(), printer.height(), printer.widthMM(), printer.heightMM(), paper.width(),
       paper.height(), printable.left() - paper.left(), printable.top() - paper.top()});
  // The text area runs from the top margin down to pageLimit, so its height is pageLimit minus
  // top; OnRenderedPage scales it to the rendered page at dpi.
  return fixtures::OnRenderedPage(
      printer, QRect(margins.left, margins.top, margins.textWidth, margins.pageLimit - margins.top),
      dpi);
}

// The extent of the dark pixels on a rendered page, and of its first line of text.
QRect InkOf(const QImage& page, QRect* firstLine) {
  QRect ink, first;
  bool inFirst = false, firstDone = false;
  for (int y = 0; y < page.height(); ++y) {
    int left = -1, right = -1;
    for (int x = 0; x < page.width(); ++x) {
      // A pixel with gray value 160 or less counts as ink.
      if (qGray(page.pixel(x, y)) > 160) continue;
      if (left < 0) left = x;
      right = x;
    }
    if (left < 0) {
      // A blank row closes the first line only once ink has been seen. With ink on rows 10 to 20
      // and row 21 blank, the first line covers rows 10 to 20, and later rows add only to the
      // whole extent.
      firstDone = inFirst;
      continue;
    }
    const QRect row(left, y, right - left + 1, 1);
    ink = ink.united(row);
    if (!firstDone) {
      inFirst = true;
      first = first.united(row);
    }
  }
  if (firstLine != nullptr) *firstLine = first;
  return ink;
}

// A press of the Print button, with the given mouse button.
void PressPrint(THVHelpWin& help, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(help.PrintBtn, &press);
}

// The help text on A4: its title on the document, the title line centred between the margins,
// nothing printed in the margins, every heading there and the removed section not.
TEST_F(HelpWindowTest, PrintsTheTextWithinItsMarginsAndTheTitleCentred) {
  // The PDF checks need external tools to read and render the file.
  if (!fixtures::HavePdfTools()) GTEST_SKIP() << "poppler-utils is not installed";
  help().show();
  const QString pdf = run_.Folder() + QStringLiteral("/help.pdf");
  // A right press must not open the print dialog. The default dialog hook declines, so the left
  // press opens one dialog and prints nothing.
  PressPrint(help(), Qt::RightButton);
  EXPECT_EQ(run_.dialogs.printDialogs, 0);
  PressPrint(help(), Qt::LeftButton);  // cancelled
  EXPECT_EQ(run_.dialogs.printDialogs, 1);
  run_.dialogs.printDialog = [&](QPrinter& printer) {
    fixtures::PrintToPdf(printer, pdf, QPageSize::A4, QPageLayout::Portrait);
    return true;
  };
  // The middle press also prints, now through the hook that writes the PDF.
  PressPrint(help(), Qt::MiddleButton);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(fixtures::PdfInfo(pdf, QStringLiteral("Title")),
            QStringLiteral("Help: Using Vantiqo Pelmory"));
  const QString text = fixtures::PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Using Vantiqo Pelmory")));
  for (const QString& heading : THVHelpWin::kHeadings)
    EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Copying To Other Applications")));

  constexpr int kDpi = 100;
  const QImage page = fixtures::RenderPdfPage(pdf, 1, kDpi);
  ASSERT_FALSE(page.isNull());
  const QRect textArea = TextAreaOnPage(run_.frame->Printer(), kDpi);
  QRect title;
  const QRect ink = InkOf(page, &title);
  ASSERT_FALSE(ink.isEmpty());
  // The area is grown by one pixel each side to allow for rounding when scaling to 100 dpi.
  EXPECT_TRUE(textArea.adjusted(-1, -1, 1, 1).contains(ink));
  // The title must be centred within 3 pixels of the text area's centre.
  EXPECT_NEAR(title.center().x(), textArea.center().x(), 3);
  EXPECT_EQ(fixtures::PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));

  // On small paper the text runs on over several pages, each within the margins.
  const QString small = run_.Folder() + QStringLiteral("/help-a6.pdf");
  run_.dialogs.printDialog = [&](QPrinter& printer) {
    fixtures::PrintToPdf(printer, small, QPageSize::A6, QPageLayout::Portrait);
    return true;
  };
  PressPrint(help(), Qt::LeftButton);
  const int pages = fixtures::PdfInfo(small, QStringLiteral("Pages")).toInt();
  EXPECT_GE(pages, 3);
  const QRect smallArea = TextAreaOnPage(run_.frame->Printer(), kDpi);
  for (int n = 1; n <= pages; ++n) {
    const QRect smallInk = InkOf(fixtures::RenderPdfPage(small, n, kDpi), nullptr);
    // Every page of the A6 printout must keep its ink inside the text area.
    EXPECT_TRUE(smallArea.adjusted(-1, -1, 1, 1).contains(smallInk)) << n;
  }
  const QString smallText = fixtures::PdfText(small);
  for (const QString& heading : THVHelpWin::kHeadings)
    EXPECT_TRUE(smallText.contains(heading)) << heading.toStdString();
}

// Create builds the windows without running the start-up sequence, so the option bit can be set
// before the start window is shown. The help window must then be visible after the home screen
// appears exactly when the bit is off.
TEST(HelpAtStartTest, TheSequenceEndsWithTheHelpUnlessItWasTurnedOff) {
  for (const bool off : {false, true}) {
    SCOPED_TRACE(off);
    fixtures::Program run;
    fixtures::WriteDisc(run.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    run.Create();
    run.frame->StateBits().SetStateBit(frame::OptionBits::kNoHelpAtStart, off, true);
    run.windows->HVStartWin->show();
    ASSERT_TRUE(fixtures::WaitFor([&] { return run.windows->HVHomeWin->isVisible(); }));
    EXPECT_EQ(run.windows->HVHelpWin->isVisible(), !off);
  }
}

}  // namespace
