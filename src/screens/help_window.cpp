/*
 * Implements the help window: a toolbar with a Print button and a startup check box above a
 * read-only text box holding the help text. FormCreate sizes and places the window, loads the
 * check box from the saved state bits and formats the text; hiding writes the check box back. Keys
 * reaching the text box are caught by the window's filter: F1 hides it, and other keys go out
 * through signals to the screen beneath.
 */
#include "screens/help_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "frame/app_frame.h"
#include "frame/app_name.h"
#include "frame/option_bits.h"
#include "frame/text_box_lines.h"
#include "frame/window_style.h"
#include "platform/print_layout.h"
#include "screens/help_text.h"
#include "theme/theme.h"

namespace {

constexpr QSize kClientSize(592, 400);
constexpr QPoint kPlace(50, 50);
constexpr int kToolBarHeight = 32;
constexpr int kTextPixels = 13;
// The title and the headings are this much larger than the text, in points (4/3 pixel each).
constexpr int kTitleGrowPoints = 8;
constexpr int kHeadingGrowPoints = 4;
// Must equal the copying heading in the help text, its eight spaces included; if the search
// misses, nothing is removed.
const QString kRemovedSection = QStringLiteral("        Copying To Other Applications");

// Makes the selection bold and larger by `points`.
void Emphasise(QTextCursor& cursor, int points) {
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  // Points become pixels at 4/3 with integer division: the title gets 13 + 32 / 3 = 23 pixels and
  // a heading 13 + 16 / 3 = 18.
  QFont font = theme::PixelFont(theme::kTextFamily, kTextPixels + points * 4 / 3, true);
  // Only the properties set on the font are merged, so the rest of the selection's format stays.
  format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
  cursor.mergeCharFormat(format);
}

}  // namespace

// Each is looked for with three spaces in front; a heading not found is skipped. The copying
// heading is absent because its section is removed.
const QStringList THVHelpWin::kHeadings = {
    QStringLiteral("Coverage"),
    QStringLiteral("Help Hints"),
    QStringLiteral("Adjusting Your Computer"),
    QStringLiteral("Getting Started"),
    QStringLiteral("Exploring Tips"),
    QStringLiteral("Searching and Travelling Through Time"),
    QStringLiteral("Show Business"),
    QStringLiteral("Printing"),
};

THVHelpWin::THVHelpWin(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("HVHelpWin"));
  setWindowTitle(QStringLiteral("Help: Using ") + frame::kProductTitle);
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
  frame::SetWindowColours(*this, theme::kWindowBlue);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* toolBar = new QWidget(this);
  toolBar->setObjectName(QStringLiteral("ToolBar"));
  toolBar->setFixedHeight(kToolBarHeight);
  PrintBtn = new QPushButton(QStringLiteral("Print"), toolBar);
  PrintBtn->setObjectName(QStringLiteral("PrintBtn"));
  PrintBtn->setToolTip(QStringLiteral("Print help text"));
  PrintBtn->setGeometry(5, 3, 75, 25);
  PrintBtn->setFocusPolicy(Qt::NoFocus);
  // Printing starts as the button goes down, with the left or the middle button.
  PrintBtn->installEventFilter(this);
  NoHelpBox = new QCheckBox(QStringLiteral("Don't show this window at startup"), toolBar);
  NoHelpBox->setObjectName(QStringLiteral("NoHelpBox"));
  NoHelpBox->setGeometry(112, 8, 217, 17);
  NoHelpBox->setFocusPolicy(Qt::NoFocus);
  NoHelpBox->adjustSize();
  HelpText = new QTextEdit(this);
  HelpText->setObjectName(QStringLiteral("HelpText"));
  HelpText->setReadOnly(true);
  HelpText->setFrameShape(QFrame::NoFrame);
  HelpText->setFocusPolicy(Qt::NoFocus);
  HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  HelpText->setFont(theme::PixelFont(theme::kTextFamily, kTextPixels));
  frame::SetTextBoxColours(*HelpText);
  HelpText->setPlainText(screens::HelpText());
  column->addWidget(toolBar);
  column->addWidget(HelpText, 1);
  // The window sees every key first, so F1 always reaches it.
  HelpText->installEventFilter(this);
  // Mouse events go to the viewport and keys to the text box itself, so both are filtered.
  HelpText->viewport()->installEventFilter(this);
}

void THVHelpWin::FormCreate() {
  frame_.EnsureEnvironmentChecked();
  resize(kClientSize);
  move(kPlace);
  NoHelpBox->setChecked(frame_.StateBits().GetStateBit(frame::OptionBits::kNoHelpAtStart));
  FormatText();
}

void THVHelpWin::FormatText() {
  QTextDocument* text = HelpText->document();
  HelpText->setLineWrapMode(QTextEdit::WidgetWidth);
  // The title: bold, larger and centred.
  QTextCursor title(text->firstBlock());
  title.select(QTextCursor::BlockUnderCursor);
  Emphasise(title, kTitleGrowPoints);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  title.mergeBlockFormat(centred);
  // The headings: bold and a little larger; their leading spaces stay.
  for (const QString& heading : kHeadings) {
    // Only the first match is formatted; the three spaces match the end of the eight-space indent,
    // so five spaces stay plain.
    QTextCursor found = text->find(QStringLiteral("   ") + heading);
    if (found.isNull()) continue;
    Emphasise(found, kHeadingGrowPoints);
  }
  // The section on copying goes: the text ends with the section on printing.
  QTextCursor removed = text->find(kRemovedSection);
  if (!removed.isNull()) {
    // Starting one character before the heading also takes the second of the two line breaks above
    // it, so the text then ends with the printing paragraph and one line break.
    removed.setPosition(removed.selectionStart() - 1);
    removed.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    removed.removeSelectedText();
  }
  QTextCursor start(text);
  HelpText->setTextCursor(start);
}

void THVHelpWin::Toggle() {
  setVisible(!isVisible());
  if (isVisible()) raise();
}

// Prints only when the frame's print box returns true, with at least one copy; the focus is
// cleared and the floating windows are sent forward either way.
void THVHelpWin::PrintBtnMouseDown() {
  if (frame_.PrintBox()) {
    QPrinter& printer = frame_.Printer();
    PrintRichText(printer, windowTitle(), std::max(1, printer.copyCount()));
  }
  PrintBtn->clearFocus();
  emit floatingWindowsToFrontRequested();
}

void THVHelpWin::PrintRichText(QPrinter& printer, const QString& title, int copies) {
  const std::vector<platform::HelpParagraph> paragraphs =
      platform::CollectParagraphs(frame::DisplayLines(*HelpText->document()));
  const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
  const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
  // Built from the page size in device pixels and millimetres, the paper size and the printable
  // area's offset on the paper.
  const platform::HelpMargins margins = platform::HelpPageMargins(
      {printer.width(), printer.height(), printer.widthMM(), printer.heightMM(), paper.width(),
       paper.height(), printable.left() - paper.left(), printable.top() - paper.top()});
  printer.setCopyCount(copies);
  printer.setDocName(title);
  QPainter page;
  if (!page.begin(&printer)) return;
  page.setPen(Qt::black);
  int y = margins.top;
  for (const platform::HelpParagraph& paragraph : paragraphs) {
    QFont font = HelpText->font();
    font.setBold(paragraph.bold);
    font.setItalic(paragraph.italic);
    // The text box's family with the paragraph's own style; a point size below 1 is raised to 1.
    font.setPointSize(std::max(1, paragraph.points));
    page.setFont(font);
    const QFontMetrics metrics = page.fontMetrics();
    const int h = metrics.height();
    const int before = y + paragraph.emptyLinesBefore * h;
    // Empty lines that would reach the page limit start a new page instead and are not carried
    // onto it.
    if (before >= margins.pageLimit) {
      printer.newPage();
      y = margins.top;
    } else {
      y = before;
    }
    const auto measure = [&](QStringView text) {
      return metrics.horizontalAdvance(text.toString());
    };
    for (const platform::TextLine& line :
         platform::BreakIntoLines(paragraph.text, margins.textWidth, measure)) {
      // A line whose bottom would reach the limit goes onto a new page.
      if (y + h >= margins.pageLimit) {
        printer.newPage();
        y = margins.top;
      }
      const QString text = paragraph.text.mid(line.start, line.length);
      int x = margins.left;
      // A centred line takes half the spare width: a 400-pixel line in a 1000-pixel text width
      // starts 300 pixels in.
      if (paragraph.centred) x += (margins.textWidth - metrics.horizontalAdvance(text)) / 2;
      page.drawText(x, y + metrics.ascent(), text);
      y += h;
    }
  }
  page.end();
}

bool THVHelpWin::eventFilter(QObject* watched, QEvent* event) {
  // Any press but the right button prints, and every press is swallowed, so the button never looks
  // pressed or emits clicked.
  if (watched == PrintBtn) {
    if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) PrintBtnMouseDown();
    return true;
  }
  // Keys are consumed here, so the text box never scrolls or selects by keyboard, and they go to
  // the window's own handlers.
  if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  if (event->type() == QEvent::KeyRelease) {
    keyReleaseEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void THVHelpWin::keyPressEvent(QKeyEvent* event) {
  // F1 only hides here; showing again goes through Toggle.
  if (event->key() == Qt::Key_F1) {
    hide();
    return;
  }
  emit keyPressed(event);
}

void THVHelpWin::keyReleaseEvent(QKeyEvent* event) {
  emit keyReleased(event);
}

void THVHelpWin::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The choice to see this window at the next start is kept at once.
  frame_.StateBits().SetStateBit(frame::OptionBits::kNoHelpAtStart, NoHelpBox->isChecked(), true);
}
