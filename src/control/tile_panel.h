#pragma once

// A picture tile of the Tour and Slideshow pages: a bevelled panel in its own grey, with a
// picture in its upper part and its title under it.

#include <QColor>
#include <QFrame>
#include <QSize>
#include <QStringList>

class QLabel;
class QMouseEvent;

namespace control {

// The tile's number is its tag, so a click on the panel, its picture or its title means the
// same tile. A disabled tile cannot be clicked and shows its title in silver.
class TilePanel final : public QFrame {
  Q_OBJECT

 public:
  // `titleRows` is how many title lines the page's tiles leave room for, so that the
  // pictures of one page all have the same size, whether a title takes one line or more.
  TilePanel(QWidget* parent, const QString& name, int tag, QSize size, const QColor& colour,
            const QStringList& titleLines, int titleRows);

  int Tag() const { return tag_; }
  // The tile's own colour; a chosen tile shows it darkened.
  QColor Colour() const { return colour_; }

  // A chosen tile has a lowered bevel and its colour darkened; otherwise it is raised in its
  // own colour.
  void SetChosen(bool chosen);
  bool IsChosen() const { return frameShadow() == QFrame::Sunken; }

  QLabel* Picture = nullptr;
  QLabel* Title = nullptr;

 signals:
  void clicked(int tag);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Paint(const QColor& background);

  int tag_;
  QColor colour_;
};

// The colour of a chosen tile: its own with 36 less red and green.
QColor ChosenTileColour(const QColor& colour);

}  // namespace control
