/*
 * Turns a laid-out QTextDocument into printable lines. Each block is laid out through the document
 * layout, then each visual line of its QTextLayout becomes one DisplayLine with the block's
 * alignment and the font of that line's middle character. A block with no lines or no text yields
 * a single line that uses the format at offset 0.
 */
#include "frame/text_box_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace frame {
namespace {

// The look of the block's character at `offset`.
QTextCharFormat FormatAt(const QTextBlock& block, int offset) {
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const int start = fragment.position() - block.position();
    if (offset >= start && offset < start + fragment.length()) return fragment.charFormat();
  }
  // An offset past every fragment, as in an empty block, falls back to the block's character
  // format.
  return block.charFormat();
}

platform::DisplayLine Line(const QTextDocument& document, const QTextBlock& block,
                           const QString& text, int middle) {
  const QFont font = FormatAt(block, middle).font().resolve(document.defaultFont());
  // Whole points, as the box states sizes, then scaled for the printer's text.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96;
  platform::DisplayLine line;
  line.text = text;
  line.centred = (block.blockFormat().alignment() & Qt::AlignHCenter) != 0;
  // Truncated to whole points, then times 72/100 in integers: 12 points gives 864 / 100 = 8.
  line.points = static_cast<int>(points) * 72 / 100;
  line.bold = font.bold();
  line.italic = font.italic();
  return line;
}

}  // namespace

std::vector<platform::DisplayLine> DisplayLines(QTextDocument& document) {
  std::vector<platform::DisplayLine> lines;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    layout->blockBoundingRect(block);  // lays the block out if it is not yet
    const QString text = block.text();
    const QTextLayout* shown = block.layout();
    if (shown == nullptr || shown->lineCount() == 0 || text.isEmpty()) {
      lines.push_back(Line(document, block, text, 0));
      continue;
    }
    for (int i = 0; i < shown->lineCount(); ++i) {
      const QTextLine line = shown->lineAt(i);
      lines.push_back(Line(document, block, text.mid(line.textStart(), line.textLength()),
                           line.textStart() + line.textLength() / 2));
    }
  }
  return lines;
}

}  // namespace frame
