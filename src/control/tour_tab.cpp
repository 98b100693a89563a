/*
 * Builds the Tour page, a scroll box holding a grid of tiles, one for each entry of the tours
 * table, placed by tile number in five columns. A click on a tile, or a key on the invisible line
 * edit, leads to ChooseTour. ChooseTour highlights the tile, scrolls it into view, makes the
 * gazetteer's found set from the tour's two topic masks and signals the mini-map. The choice is
 * kept in selected_, so showing the page again runs the same tour.
 */
#include "control/tour_tab.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include "art/tour_pictures.h"
#include "control/page_style.h"
#include "control/tab_layouts.h"
#include "control/tile_panel.h"
#include "data/gazetteer.h"
#include "data/tours.h"
#include "frame/window_style.h"
#include "theme/theme.h"

namespace control {
namespace {

constexpr int kColumns = 5;
constexpr QSize kTileSize(150, 150);
// Two pixels wider than a tile, which leaves a 2-pixel gap between tiles; the grid size takes off
// the gap after the last column and row, so five columns come to 758 pixels.
constexpr int kTilePitch = 152;
// TitleLines gives at most two lines, so two rows always hold a title.
constexpr int kTitleRows = 2;
// The grid: 5 columns and 7 rows of tiles, the last row holding four.
constexpr QSize kGridSize(kColumns* kTilePitch - 2, 7 * kTilePitch - 2);
// The viewport at design size.
constexpr QRect kTourBoxRect(2, 32, 323, 361);

// A tile's title in its lines. The tours table joins a two-line title with a space; these
// are where the first line ends.
QStringList TitleLines(const data::Tour& tour) {
  const QString title =
      QString::fromLatin1(tour.title.data(), static_cast<qsizetype>(tour.title.size()));
  qsizetype firstLine = -1;
  switch (tour.tile) {
    case 22:  // "Oxford and Cambridge" / "Universities"
      firstLine = 20;
      break;
    case 23:  // "Police and the" / "Military"
      firstLine = 14;
      break;
    case 29:  // "Theatres, Cinemas" / "and Concert Halls"
      firstLine = 17;
      break;
    case 31:  // "Universities and" / "Schools"
      firstLine = 16;
      break;
    default:
      return {title};
  }
  // firstLine is the index of the joining space: left takes the text before it and mid(firstLine +
  // 1) skips it, so "Police and the Military" splits at 14 into "Police and the" and "Military".
  return {title.left(firstLine), title.mid(firstLine + 1)};
}

}  // namespace

// With kLast at 33: from tile 7 (column 2), Up gives 2 and Down gives 12; from tile 31, Down would
// be 36, past kLast, so it gives -1.
int TourTileForKey(int selected, int key) {
  constexpr int kLast = TourTab::kTourCount - 1;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return selected;
  const bool arrow =
      key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (!arrow) return -1;
  // Any arrow with no selection, or an out-of-range one, starts at tile 0.
  if (selected < 0 || selected > kLast) return 0;
  const int column = selected % kColumns;
  switch (key) {
    case Qt::Key_Left:
      return column > 0 ? selected - 1 : -1;
    case Qt::Key_Right:
      // The check against kLast stops Right at tile 33, which sits in column 3 of the short last
      // row.
      return column < kColumns - 1 && selected < kLast ? selected + 1 : -1;
    case Qt::Key_Up:
      return selected >= kColumns ? selected - kColumns : -1;
    default:  // Down
      return selected + kColumns <= kLast ? selected + kColumns : -1;
  }
}

TourTab::TourTab(QWidget* parent, data::Gazetteer& gazetteer, platform::Dialogs& dialogs)
    : QWidget(parent), gazetteer_(gazetteer), dialogs_(dialogs) {
  setObjectName(QStringLiteral("TourSheet"));
  StylePage(*this);

  Label6 = MakePageLabel(this, QStringLiteral("Label6"), QStringLiteral("Choose a tour"));
  Label7 = MakePageLabel(this, QStringLiteral("Label7"),
                         QStringLiteral("Then click map to start it..."));

  TourBox = new QScrollArea(this);
  TourBox->setObjectName(QStringLiteral("TourBox"));
  TourBox->setToolTip(QStringLiteral("Click a topic to choose a tour"));
  TourBox->setFrameShape(QFrame::NoFrame);
  TourBox->setGeometry(kTourBoxRect);
  KeepStandardColours(*TourBox->horizontalScrollBar());
  KeepStandardColours(*TourBox->verticalScrollBar());
  auto* grid = new QWidget;
  grid->setObjectName(QStringLiteral("TourGrid"));
  frame::SetWindowColours(*grid, theme::kWindowBlue);
  grid->resize(kGridSize);
  for (const data::Tour& tour : data::kTours) {
    const int n = tour.tile;
    auto* tile = new TilePanel(grid, QStringLiteral("TP%1").arg(n), n, kTileSize,
                               n % 2 == 0 ? theme::kTileLight : theme::kTileMid, TitleLines(tour),
                               kTitleRows);
    // Tile 12 goes to column 2, row 2, that is (304, 304).
    tile->move(kTilePitch * (n % kColumns), kTilePitch * (n / kColumns));
    tile->setEnabled(tour.enabled);
    connect(tile, &TilePanel::clicked, this, &TourTab::ChooseTour);
    tiles_[static_cast<size_t>(n)] = tile;
  }
  TourBox->setWidget(grid);

  TabToDummy = new QLineEdit(this);
  TabToDummy->setObjectName(QStringLiteral("TabToDummy"));
  TabToDummy->setReadOnly(true);
  TabToDummy->setFrame(false);
  // No size: it is there to hold the focus, not to be seen; hidden, it could not.
  TabToDummy->setGeometry(0, 0, 0, 0);
  TabToDummy->installEventFilter(this);
}

void TourTab::LayOut(QSize sheet, int w, int h) {
  const TourPageLayout l = LayOutTourPage(sheet, w, h, Label6->height(), Label7->height());
  Label6->move(l.label6);
  Label7->move(l.label7);
  TourBox->setGeometry(l.tourBox);
}

void TourTab::DrawPictures(qreal ratio) {
  for (TilePanel* tile : tiles_) {
    QLabel* picture = tile->Picture;
    picture->setPixmap(
        QPixmap::fromImage(art::DrawTourPicture(tile->Tag(), picture->size(), ratio)));
  }
}

void TourTab::ChooseTour(int n) {
  if (n < 0 || n >= kTourCount) return;
  TilePanel* tile = tiles_[static_cast<size_t>(n)];
  // isEnabledTo checks the tile and its parents up to the grid, so a disabled tile is refused even
  // while the page itself is hidden.
  if (!tile->isEnabledTo(TourBox->widget())) return;
  // Choosing the selected tile again skips the highlight and the scroll but still runs its query
  // below.
  if (n != selected_) {
    if (selected_ != -1) tiles_[static_cast<size_t>(selected_)]->SetChosen(false);
    tile->SetChosen(true);
    selected_ = n;
    // OtherFocusReason keeps the FocusIn branch of eventFilter, which reacts only to the Tab keys,
    // from choosing again.
    TabToDummy->setFocus(Qt::OtherFocusReason);
    TourBox->ensureWidgetVisible(tile, 0, 0);
  }

  const data::Tour& tour = data::kTours[static_cast<size_t>(n)];
  const int found = gazetteer_.SelectByTopics(tour.maskA, tour.maskB);
  // The coast tour goes on to put its found set in route order, which may need the dialogs.
  if (n == data::kCoastTour) gazetteer_.ApplyCoastRoute(dialogs_);
  emit tourChosen(gazetteer_.FoundSetGeneration());
  emit miniMapClearRequested();
  if (found > 0) emit foundSetFlashRequested();
}

void TourTab::TourSheetShow() {
  if (selected_ != -1) ChooseTour(selected_);
}

void TourTab::TourSheetHide() {
  emit miniMapClearRequested();
}

bool TourTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TabToDummy) {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      const bool ours = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Left ||
                        key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
      if (ours) {
        // A -1 from TourTileForKey is dropped by ChooseTour's range check, but the key is still
        // consumed so the line edit does not act on it.
        ChooseTour(TourTileForKey(selected_, key));
        return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      // The Tab key bringing the focus here chooses the tour again, or the first; the focus
      // that choosing itself or a page change puts here does not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // With nothing yet selected, Tab onto the grid chooses tile 0.
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        ChooseTour(selected_ != -1 ? selected_ : 0);
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace control
