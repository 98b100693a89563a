#include "control/tour_tab.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>

#include "control/page_style.h"
#include "control/tab_layouts.h"
#include "control/tile_panel.h"
#include "data/tours.h"
#include "frame/window_style.h"
#include "theme/theme.h"

namespace control {
namespace {

constexpr int kColumns = 5;
constexpr QSize kTileSize(150, 150);
constexpr int kTilePitch = 152;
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
  return {title.left(firstLine), title.mid(firstLine + 1)};
}

}  // namespace

TourTab::TourTab(QWidget* parent) : QWidget(parent) {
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
    tile->move(kTilePitch * (n % kColumns), kTilePitch * (n / kColumns));
    tile->setEnabled(tour.enabled);
    tiles_[static_cast<size_t>(n)] = tile;
  }
  TourBox->setWidget(grid);

  TabToDummy = new QLineEdit(this);
  TabToDummy->setObjectName(QStringLiteral("TabToDummy"));
  TabToDummy->setReadOnly(true);
  TabToDummy->setFrame(false);
  // No size: it is there to hold the focus, not to be seen; hidden, it could not.
  TabToDummy->setGeometry(0, 0, 0, 0);
}

void TourTab::LayOut(QSize sheet, int w, int h) {
  const TourPageLayout l = LayOutTourPage(sheet, w, h, Label6->height(), Label7->height());
  Label6->move(l.label6);
  Label7->move(l.label7);
  TourBox->setGeometry(l.tourBox);
}

}  // namespace control
