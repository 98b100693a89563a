/*
 * Combines a line edit with a list of place names that is always shown beneath it. Typing selects
 * the first name starting with the typed text, and choosing a name from the list copies it into
 * the edit line. An event filter on both children sends Up and Down from the edit line to the
 * list, and turns Enter in the list into a go request. The application's focus-change signal is
 * turned into entered and left, which fire only when focus crosses the box's own boundary.
 */
#include "control/place_name_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "control/page_style.h"
#include "frame/window_style.h"

namespace control {

PlaceNameBox::PlaceNameBox(QWidget* parent) : QWidget(parent) {
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("GoToComboEdit"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("GoToComboList"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(edit_);
  column->addWidget(list_, 1);
  // Giving the box the focus gives it to the edit line.
  setFocusProxy(edit_);
  frame::SetTextBoxColours(*edit_);
  frame::SetTextBoxColours(*list_);
  // Keeps the scroll bar's arrows visible against the page's white text colour.
  KeepStandardColours(*list_->verticalScrollBar());

  // textEdited fires only for the user's typing, not for setText, so names copied in from the list
  // do not re-search and move the selection.
  connect(edit_, &QLineEdit::textEdited, this, &PlaceNameBox::ShowFirstMatch);
  // textChanged fires for typing and for setText alike.
  connect(edit_, &QLineEdit::textChanged, this, &PlaceNameBox::textChanged);
  connect(edit_, &QLineEdit::returnPressed, this, &PlaceNameBox::goRequested);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { edit_->setText(item->text()); });
  // Keys that move through the list while it has the focus (arrows, typed letters) take the
  // name they reach into the edit line, as a click does.
  connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // The focus check stops selection moves made by ShowFirstMatch or by arrows in the edit line
    // from overwriting what the user typed.
    if (item != nullptr && list_->hasFocus()) edit_->setText(item->text());
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    edit_->setText(item->text());
    emit goRequested();
  });
  edit_->installEventFilter(this);
  list_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, &PlaceNameBox::FocusMoved);
}

void PlaceNameBox::SetNames(const QStringList& names) {
  list_->clear();
  list_->addItems(names);
}

QString PlaceNameBox::Text() const {
  return edit_->text();
}

void PlaceNameBox::SetText(const QString& text) {
  edit_->setText(text);
  // setText does not emit textEdited, so the match is shown here directly.
  ShowFirstMatch(text);
}

void PlaceNameBox::SetItemHeight(int pixels) {
  // The style sheet replaces whatever sheet the list had before.
  list_->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(pixels));
}

void PlaceNameBox::ShowFirstMatch(const QString& text) {
  if (text.isEmpty()) {
    list_->clearSelection();
    return;
  }
  // findItems with MatchStartsWith and no case flag ignores case, so typing "ba" finds a name
  // beginning "Ba".
  const QList<QListWidgetItem*> found = list_->findItems(text, Qt::MatchStartsWith);
  if (found.isEmpty()) {
    list_->clearSelection();
    return;
  }
  // Matches come in row order, and the list is alphabetical: the first is the first name.
  QListWidgetItem* first = found.front();
  list_->setCurrentItem(first);
  list_->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

bool PlaceNameBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && list_->count() > 0) {
      // With no current row, Up or Down selects row 0. Otherwise the row steps by one and is
      // clamped, so Up on row 0 and Down on the last row stay put.
      const int row = list_->currentRow() < 0
                          ? 0
                          : std::clamp(list_->currentRow() + (key == Qt::Key_Up ? -1 : 1), 0,
                                       list_->count() - 1);
      list_->setCurrentRow(row);
      edit_->setText(list_->item(row)->text());
      // Returning true consumes the key so the line edit never handles it.
      return true;
    }
  }
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter in the list asks to go only when a name is current; otherwise the list handles the key
    // as usual.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentItem() != nullptr) {
      edit_->setText(list_->currentItem()->text());
      emit goRequested();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool PlaceNameBox::Holds(const QWidget* widget) const {
  // isAncestorOf covers the edit line, the list and the list's scroll bars.
  return widget != nullptr && (widget == this || isAncestorOf(widget));
}

void PlaceNameBox::FocusMoved(QWidget* from, QWidget* to) {
  const bool wasIn = Holds(from);
  const bool isIn = Holds(to);
  // Moving focus between the edit line and the list changes neither flag, so nothing is emitted.
  if (!wasIn && isIn) emit entered();
  if (wasIn && !isIn) emit left();
}

}  // namespace control
