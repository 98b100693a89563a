/*
 * A read-only, frameless text box that shows a caption as bold title lines over a plain body,
 * every paragraph aligned as the constructor was told, and that emits entered() when it takes
 * focus. SetCaption rebuilds the whole document on each call and leaves the cursor at the start.
 * CollapseSelection drops a mouse selection but leaves the cursor where it is.
 */
#include "explore/caption_box.h"

#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "explore/caption_text.h"
#include "frame/window_style.h"

namespace explore {

CaptionBox::CaptionBox(QWidget* parent, Qt::Alignment alignment)
    : QTextEdit(parent), alignment_(alignment) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  frame::SetTextBoxColours(*this);
  viewport()->setAutoFillBackground(false);
}

void CaptionBox::SetCaption(const CaptionText& caption) {
  // Signals stay blocked while the document is cleared and rebuilt, so listeners see no change
  // signals from the rebuild.
  const QSignalBlocker quiet(this);
  clear();
  QTextCursor cursor(document());
  QTextBlockFormat paragraph;
  paragraph.setAlignment(alignment_);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCharFormat plain;
  plain.setFontWeight(QFont::Normal);

  // The first title uses the empty block that clear() leaves, so the caption does not open with a
  // blank line. With no titles that empty block stays above the body.
  bool first = true;
  for (const QString& title : caption.titles) {
    if (first)
      cursor.setBlockFormat(paragraph);
    else
      cursor.insertBlock(paragraph);
    cursor.insertText(title, bold);
    first = false;
  }
  cursor.insertBlock(paragraph, plain);
  cursor.insertText(caption.body, plain);

  // Moving the cursor to the start shows the top of the caption rather than its end.
  cursor.movePosition(QTextCursor::Start);
  setTextCursor(cursor);
}

void CaptionBox::CollapseSelection() {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  cursor.clearSelection();
  setTextCursor(cursor);
}

void CaptionBox::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  // Emitted after the base class has handled the focus change.
  emit entered();
}

}  // namespace explore
