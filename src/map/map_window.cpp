#include "map/map_window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "app/app_frame.h"
#include "app/window_style.h"
#include "art/city_pictures.h"
#include "data/city_box.h"
#include "data/gazetteer.h"
#include "map/canvas_fill.h"
#include "map/city_inset_window.h"
#include "map/explore_link.h"
#include "map/map_key.h"
#include "platform/dialogs.h"
#include "screens/about_box.h"
#include "screens/help_window.h"
#include "screens/upgrade_box.h"

TMapWin::TMapWin(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("MapWin"));
  app::StyleToolWindow(*this);
  setFrameShape(QFrame::NoFrame);
  app::SetWindowColours(*viewport(), QColor(175, 216, 206), Qt::black);
  viewport()->setMouseTracking(true);
  // The map is rarely the active window (the explore screen behind it is), yet names its
  // places under the mouse.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  setFont(font);
  FlashTimer.setInterval(500);
  connect(&FlashTimer, &QTimer::timeout, this, &TMapWin::FlashTimerTimer);

  MapPopupMenu = new QMenu(this);
  // Minimise, Copy Map and their separator stay hidden, as designed.
  QAction* minimise = MapPopupMenu->addAction(QStringLiteral("Mi&nimise"));
  minimise->setVisible(false);
  MapPopupMenu->addSeparator()->setVisible(false);
  About = MapPopupMenu->addAction(QStringLiteral("&About..."));
  Help = MapPopupMenu->addAction(QStringLiteral("&Help..."));
  Help->setShortcut(QKeySequence(Qt::Key_F1));
  MapPopupMenu->addSeparator();
  QAction* copy = MapPopupMenu->addAction(QStringLiteral("&Copy Map"));
  copy->setVisible(false);
  PrintMap = MapPopupMenu->addAction(QStringLiteral("Print &Map"));
  PrintSetup = MapPopupMenu->addAction(QStringLiteral("Print Set&up..."));
  // The about box, help and printing arrive with their own screens; until then the entries
  // are shown but cannot be chosen.
  for (QAction* entry : {About, Help, PrintMap, PrintSetup}) entry->setEnabled(false);

  frame_.EnsureEnvironmentChecked();
}

namespace {

// A tile that cannot be read ends the program.
bool TilesUnreadable(app::AppFrame& frame) {
  frame.SetStartSequenceOver();
  frame.ShowErrorBox(QStringLiteral("Cannot read data files - is APPNAME correctly installed?"));
  frame.QuitProgram();
  return false;
}

}  // namespace

bool TMapWin::TileExists(app::AppFrame& frame, int column, int row) {
  return app::AppFrame::FileExists(frame.MakeDataPath(MapTiles::TileName(column, row)), false) ||
         TilesUnreadable(frame);
}

bool TMapWin::CheckMapTiles(app::AppFrame& frame) {
  for (int i = 0; i <= 5; ++i) {
    if (!TileExists(frame, i, i)) return false;
  }
  return true;
}

bool TMapWin::LoadTile(int column, int row) {
  // A tile that exists but is not a tile of the map is as bad as a missing one.
  return tiles_.Load(frame_.DataRoot(), column, row) || TilesUnreadable(frame_);
}

void TMapWin::SetUpMapWindow() {
  if (frame_.Quitting()) return;
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  mapInitialised_ = true;
  const int w = frame_.ScreenWidth() * 768 / 800, h = frame_.ScreenHeight() * 512 / 600;
  setGeometry(0, 0, w, h);
  horizontalScrollBar()->setSingleStep(frame_.ScreenWidth() * 8 / 800);
  verticalScrollBar()->setSingleStep(frame_.ScreenHeight() * 8 / 600);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Dragging a thumb redraws the map, except on small machines.
  const bool track = !frame_.LowMemory() && !frame_.OldWindows95();
  horizontalScrollBar()->setTracking(track);
  verticalScrollBar()->setTracking(track);
  UpdateScrollRanges();
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  loadedTiles_ = QRect(QPoint(0, 0), QPoint(w / MapTiles::kTileWidth, h / MapTiles::kTileHeight));

  for (int column = 0; column < MapTiles::kColumns; ++column) {
    for (int row = 0; row < MapTiles::kRows; ++row) {
      if (!TileExists(frame_, column, row)) return;
      if (frame_.LowMemory() && !loadedTiles_.contains(column, row)) continue;
      if (!LoadTile(column, row)) return;
    }
  }

  // The city's miniature, and its working copy that found-set exploring recolours; the
  // inset's picture comes from the same districts and is kept for the inset.
  std::vector<art::CityPlace> districts;
  const data::Gazetteer& g = frame_.Gazetteer();
  for (const int16_t p : g.InsetPlaces())
    districts.push_back({g.PlaceName(p), g.Place(p).x, g.Place(p).y});
  art::CityPictures city = art::PaintCityPictures(districts);
  MiniLonImage1 = std::move(city.miniature);
  cityInset_ = std::move(city.inset);
  MiniLonImage2 = MiniLonImage1.copy();
  canvasValid_ = false;
}

void TMapWin::UpdateScrollRanges() {
  const data::Gazetteer& g = frame_.Gazetteer();
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, g.MapWidth() - view.width()));
  verticalScrollBar()->setRange(0, std::max(0, g.MapHeight() - view.height()));
  horizontalScrollBar()->setPageStep(view.width());
  verticalScrollBar()->setPageStep(view.height());
}

QPoint TMapWin::ScrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TMapWin::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (mapInitialised_) UpdateScrollRanges();
  canvasValid_ = false;
}

void TMapWin::scrollContentsBy(int /*dx*/, int /*dy*/) {
  canvasValid_ = false;
  viewport()->update();
}

void TMapWin::Compose() {
  const QSize view = viewport()->size();
  if (canvas_.size() != view) canvas_ = QImage(view, QImage::Format_RGB32);
  canvas_.fill(QColor(175, 216, 206));
  if (!mapInitialised_ || view.isEmpty()) return;
  const QPoint s = ScrollPosition();
  const int x0 = s.x(), x1 = s.x() + view.width() - 1, y0 = s.y(), y1 = s.y() + view.height() - 1;
  const QRect visible = MapTiles::VisibleTiles(s, view);

  if (frame_.LowMemory()) {
    // Keep only the tiles in view.
    for (int column = loadedTiles_.left(); column <= loadedTiles_.right(); ++column) {
      for (int row = loadedTiles_.top(); row <= loadedTiles_.bottom(); ++row) {
        if (!visible.contains(column, row)) tiles_.Free(column, row);
      }
    }
    for (int column = visible.left(); column <= visible.right(); ++column) {
      for (int row = visible.top(); row <= visible.bottom(); ++row) {
        if (!tiles_.Loaded(column, row) && !LoadTile(column, row)) return;
      }
    }
    loadedTiles_ = visible;
  }

  QPainter painter(&canvas_);
  tiles_.Paint(painter, s, visible);
  if (link_ == nullptr || !link_->ExploreWithinSet()) return;

  const QRect box = data::CityBox::kRect;
  if (QRect(s, view).intersects(box)) {
    painter.drawImage(box.topLeft() - s, MiniLonImage2);
    if (insetActive_ && flashPhase_) {
      painter.end();
      Recolour(flashPhase_);
      painter.begin(&canvas_);
    }
  }
  // Cover the dots of the places outside the found set, visiting only the rows in view.
  const data::Gazetteer& g = frame_.Gazetteer();
  int p =
      g.Tables().RowIndex[static_cast<size_t>(y0 <= 4 ? 0 : std::min(y0 - 4, g.MapHeight() - 1))];
  while (p > 0 && g.Place(p - 1).y >= y0 - 3) --p;
  while (p < g.PlaceCount() - 1 && g.Place(p).y < y0 - 3) ++p;
  painter.setPen(QPen(QColor(kCoverColour), 2));
  painter.setBrush(QColor(kCoverColour));
  for (; p < g.PlaceCount() && g.Place(p).y <= y1 + 5; ++p) {
    const data::PlaceRecord& place = g.Place(p);
    if (place.x <= x0 - 5 || place.x >= x1 + 5 || g.IsFoundPlace(p) ||
        (place.StepFlags & data::kInsetPlace))
      continue;
    painter.drawEllipse(QRect(QPoint(place.x - 4 - s.x(), place.y - 4 - s.y()),
                              QPoint(place.x + 4 - s.x(), place.y + 4 - s.y())));
  }
}

void TMapWin::paintEvent(QPaintEvent* /*event*/) {
  // The inset shows while the whole city box is in view; the boxes kept in front of the map.
  const QPoint s = ScrollPosition();
  const QSize view = viewport()->size();
  if (insetActive_ && frame_.HVLondon != nullptr) {
    const bool whole = QRect(s, view).contains(data::CityBox::kRect);
    if (whole && !frame_.HVLondon->isVisible()) frame_.HVLondon->show();
    if (!whole && frame_.HVLondon->isVisible()) frame_.HVLondon->hide();
  }
  for (QWidget* box :
       {static_cast<QWidget*>(frame_.HVHelpWin), static_cast<QWidget*>(frame_.HVAboutBox),
        static_cast<QWidget*>(frame_.UpgradeBox)}) {
    if (box != nullptr && box->isVisible()) box->raise();
  }
  if (!canvasValid_ || canvas_.size() != view) {
    Compose();
    canvasValid_ = true;
  }
  QPainter painter(viewport());
  painter.drawImage(0, 0, canvas_);
}

void TMapWin::ShowMap() {
  show();
  if (frame_.MapKey != nullptr && (link_ == nullptr || !link_->SlideshowVisible()))
    frame_.MapKey->show();
  if (frame_.HVLondon != nullptr) frame_.HVLondon->setVisible(insetActive_);
  StartFlashing();
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  for (QWidget* w :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(frame_.MapKey),
        static_cast<QWidget*>(frame_.HVLondon), static_cast<QWidget*>(frame_.HVHelpWin),
        static_cast<QWidget*>(frame_.HVAboutBox)}) {
    if (w != nullptr && w->isVisible()) w->raise();
  }
}

void TMapWin::HideMap() {
  StopFlashing();
  if (frame_.HVLondon != nullptr) frame_.HVLondon->hide();
  hide();
  if (frame_.MapKey != nullptr) frame_.MapKey->hide();
}

void TMapWin::StartFlashing() {
  flashPhase_ = false;
  FlashTimer.setInterval(50);
  FlashTimer.start();
}

void TMapWin::StopFlashing() {
  FlashTimer.stop();
  if (flashPhase_) FlashTimerTimer();
}

void TMapWin::Recolour(bool phase) {
  if (flashPlace_ < 0 || flashPlace_ >= frame_.Gazetteer().PlaceCount()) return;
  const data::PlaceRecord& place = frame_.Gazetteer().Place(flashPlace_);
  const QPoint at = QPoint(place.x, place.y) - ScrollPosition();
  if (phase)
    RecolourDot(canvas_, at, kFlashColour, kDotYellow);
  else
    RecolourDot(canvas_, at, kDotYellow, kFlashColour);
  viewport()->update(QRect(at - QPoint(12, 12), QSize(25, 25)));
}

void TMapWin::FlashTimerTimer() {
  if (!canvasValid_ || canvas_.size() != viewport()->size()) {
    Compose();
    canvasValid_ = true;
  }
  Recolour(flashPhase_);
  if (insetActive_ && frame_.HVLondon != nullptr) frame_.HVLondon->ToggleInsetRing(flashPlace_);
  flashPhase_ = !flashPhase_;
  FlashTimer.setInterval(700);
}

std::optional<QPoint> TMapWin::ScrollFor(QPoint point, QPoint scroll, QSize view, QSize map) {
  enum class Move { None, Left, Right, Up, Down, Recentre };
  const int w = view.width(), h = view.height(), m = h / 8;
  const int px = point.x(), py = point.y(), sx = scroll.x(), sy = scroll.y();
  Move move = Move::None;
  if (px < sx + m) move = w / 4 < sx + m - px ? Move::Recentre : Move::Left;
  if (px >= sx + w - m) move = w / 4 < px - (sx + w - m) + 1 ? Move::Recentre : Move::Right;
  if (py < sy + m) move = (move != Move::None || h / 4 < sy + m - py) ? Move::Recentre : Move::Up;
  if (py >= sy + h - m)
    move = (move != Move::None || h / 4 < py - (sy + h - m) + 1) ? Move::Recentre : Move::Down;
  if (move == Move::None) return std::nullopt;
  int x = sx, y = sy;
  switch (move) {
    case Move::Up:
      y -= h / 4;
      break;
    case Move::Down:
      y += h / 4;
      break;
    case Move::Left:
      x -= w / 4;
      break;
    case Move::Right:
      x += w / 4;
      break;
    case Move::Recentre:
      x = px - w / 2;
      y = py - h / 2;
      break;
    case Move::None:
      break;
  }
  // Snap to a multiple of 16, then keep the view on the map.
  x = std::max(0, (x + 8) & ~15);
  y = std::max(0, (y + 8) & ~15);
  if (x + w > map.width()) x = map.width() - w;
  if (y + h > map.height()) y = map.height() - h;
  return QPoint(x, y);
}

void TMapWin::ShowPlaceOnMap(int place) {
  const data::Gazetteer& g = frame_.Gazetteer();
  if (place < 0 || place >= g.PlaceCount()) return;
  const bool inset = (g.Place(place).StepFlags & data::kInsetPlace) != 0;
  if (inset) {
    if (link_ == nullptr || !link_->LeftInsetPlace()) insetActive_ = true;
  } else {
    if (insetActive_ && flashPhase_ && frame_.HVLondon != nullptr)
      frame_.HVLondon->RemoveInsetRing(flashPlace_);
    insetActive_ = false;
  }
  if (FlashTimer.isActive()) StopFlashing();
  flashPlace_ = place;
  StartFlashing();
  if (frame_.MapKey != nullptr && (link_ == nullptr || !link_->SlideshowVisible()))
    frame_.MapKey->SetNowAt(g.PlaceName(place));
  const std::optional<QPoint> scroll =
      ScrollFor(QPoint(g.Place(place).x, g.Place(place).y), ScrollPosition(), viewport()->size(),
                QSize(g.MapWidth(), g.MapHeight()));
  if (!scroll) return;
  horizontalScrollBar()->setValue(scroll->x());
  verticalScrollBar()->setValue(scroll->y());
  canvasValid_ = false;
  viewport()->repaint();
}

std::optional<QString> TMapWin::HintAt(QPoint mapPoint) {
  const data::Gazetteer& g = frame_.Gazetteer();
  const int p = g.NearestPlace(mapPoint.x(), mapPoint.y(), 8);
  if (p == -1 || p == hintPlace_) {
    hintPlace_ = p;
    if (g.NearestPlace(mapPoint.x(), mapPoint.y(), 150) != -1) return std::nullopt;
    return QStringLiteral("Click for upgrade details");
  }
  hintPlace_ = p;
  return g.PlaceName(p);
}

bool TMapWin::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<QString> hint = HintAt(ScrollPosition() + help->pos());
    if (hint)
      QToolTip::showText(help->globalPos(), *hint, viewport(), QRect(), 2000);
    else
      QToolTip::hideText();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void TMapWin::MapClick(QPoint point) {
  clickPending_ = true;
  const data::Gazetteer& g = frame_.Gazetteer();
  const QPoint at = ScrollPosition() + point;
  const bool within = link_ != nullptr && link_->ExploreWithinSet();
  const int p =
      within ? g.NearestFoundPlace(at.x(), at.y(), 150) : g.NearestPlace(at.x(), at.y(), 150);
  if (p == -1) {
    if (frame_.UpgradeBox != nullptr) frame_.Dialogs().ExecModal(*frame_.UpgradeBox);
  } else if (link_ != nullptr) {
    link_->LeavePlace(true, static_cast<int16_t>(p));
    link_->SetCurrentPlace(static_cast<int16_t>(p));
    link_->ArriveAtPlace(static_cast<int16_t>(p));
  }
  clickPending_ = false;
}

void TMapWin::MapDblClick() {
  while (clickPending_) QApplication::processEvents(QEventLoop::AllEvents, 10);
  if (link_ != nullptr) link_->NextPButtonClick();
}

void TMapWin::mousePressEvent(QMouseEvent* event) {
  mouseDownPoint_ = event->position().toPoint();
  QAbstractScrollArea::mousePressEvent(event);
}

void TMapWin::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    if (afterDoubleClick_)
      afterDoubleClick_ = false;  // the release that ends a double click is not a new click
    else if (viewport()->rect().contains(event->position().toPoint()))
      MapClick(mouseDownPoint_);
  }
  QAbstractScrollArea::mouseReleaseEvent(event);
}

void TMapWin::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    afterDoubleClick_ = true;
    MapDblClick();
  }
}

void TMapWin::keyPressEvent(QKeyEvent* event) {
  if (link_ == nullptr) return QAbstractScrollArea::keyPressEvent(event);
  if (link_->SlideshowVisible())
    link_->SlideshowKeyDown(event);
  else
    link_->ExploreKeyDown(event);
}

void TMapWin::keyReleaseEvent(QKeyEvent* event) {
  if (link_ != nullptr && !link_->SlideshowVisible()) link_->ExploreKeyUp(event);
}

void TMapWin::contextMenuEvent(QContextMenuEvent* event) {
  MapPopupMenu->popup(event->globalPos());
}

void TMapWin::FreeMapTiles() {
  if (!mapInitialised_) return;
  tiles_.FreeAll();
  canvasValid_ = false;
}
