#pragma once

// The caption of the photo on display: bold titles over the plain body, place names clickable.

#include <QTextEdit>

namespace explore {

struct CaptionText;

// A read-only caption in white on the screen's blue. A word can be selected (a double click
// selects one), which is how a place named in the caption is chosen.
class CaptionBox final : public QTextEdit {
  Q_OBJECT

 public:
  CaptionBox(QWidget* parent, Qt::Alignment alignment);

  // Replaces the text: the titles bold, then the body, with the caret at the start and
  // nothing selected. No selection change is reported for it.
  void SetCaption(const CaptionText& caption);
  // Drops the selection, keeping the caret where it is.
  void CollapseSelection();

 signals:
  // The box took the keyboard focus.
  void entered();

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  Qt::Alignment alignment_;
};

}  // namespace explore
