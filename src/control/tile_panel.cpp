/*
 * Builds a clickable picture tile: a bevelled frame filled with its own colour, holding a picture
 * label above a centred title label. The constructor paints the tile and places both labels once,
 * sized from the tile and its title rows. SetChosen swaps the bevel between raised and sunken and
 * repaints with the darkened colour. A left press anywhere on the tile becomes clicked(tag).
 */
#include "control/tile_panel.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "theme/theme.h"

namespace control {
namespace {

constexpr int kBevel = 4;
// From the tile's edge to its picture.
constexpr int kInset = 8;
constexpr int kTitleMargin = 6;
constexpr int kTitlePixels = 11;
constexpr int kTitleLineHeight = 14;
constexpr int kChosenDarkening = 36;

}  // namespace

TilePanel::TilePanel(QWidget* parent, const QString& name, int tag, QSize size,
                     const QColor& colour, const QStringList& titleLines, int titleRows)
    : QFrame(parent), tag_(tag), colour_(colour) {
  setObjectName(name);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(kBevel);
  resize(size);
  setAutoFillBackground(true);
  Paint(colour_);

  const int titleHeight = titleRows * kTitleLineHeight;
  Picture = new QLabel(this);
  Picture->setObjectName(name + QStringLiteral("Picture"));
  Picture->setAlignment(Qt::AlignCenter);
  // The picture takes what the insets and title leave, less 2 more pixels: a 150 by 140 tile with
  // 3 title rows has a picture 134 wide and 140 - 16 - 42 - 2 = 80 high.
  Picture->setGeometry(kInset, kInset, size.width() - 2 * kInset,
                       size.height() - 2 * kInset - titleHeight - 2);

  Title = new QLabel(titleLines.join(QLatin1Char('\n')), this);
  Title->setObjectName(name + QStringLiteral("Title"));
  Title->setFont(theme::PixelFont(theme::kTextFamily, kTitlePixels));
  Title->setAlignment(Qt::AlignCenter);
  Title->setGeometry(kTitleMargin, size.height() - kInset - titleHeight,
                     size.width() - 2 * kTitleMargin, titleHeight);
}

void TilePanel::SetChosen(bool chosen) {
  setFrameShadow(chosen ? QFrame::Sunken : QFrame::Raised);
  Paint(chosen ? ChosenTileColour(colour_) : colour_);
}

void TilePanel::Paint(const QColor& background) {
  QPalette look = palette();
  look.setColor(QPalette::Window, background);
  look.setColor(QPalette::WindowText, Qt::black);
  // Every repaint sets the disabled title colour along with the background, so choosing a tile
  // never loses it.
  look.setColor(QPalette::Disabled, QPalette::WindowText, theme::kGreyedTitle);
  setPalette(look);
}

void TilePanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit clicked(tag_);
    event->accept();
    return;
  }
  QFrame::mousePressEvent(event);
}

// Blue is kept while red and green each drop, stopping at 0: (200, 200, 200) becomes (164, 164,
// 200).
QColor ChosenTileColour(const QColor& colour) {
  return QColor(std::max(0, colour.red() - kChosenDarkening),
                std::max(0, colour.green() - kChosenDarkening), colour.blue());
}

}  // namespace control
