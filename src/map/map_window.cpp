#include "map/map_window.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "art/city_pictures.h"
#include "data/city_box.h"
#include "data/gazetteer.h"
#include "data/map_colours.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "frame/window_style.h"
#include "map/canvas_fill.h"
#include "map/map_pointer.h"
#include "map/place_hints.h"
#include "map/tile_check.h"
#include "platform/print_layout.h"
#include "platform/printing.h"

TMapWin::TMapWin(frame::AppFrame& frame, frame::ExploreState& state, PlaceHints& hints)
    : frame_(frame), state_(state), hints_(hints) {
  setObjectName(QStringLiteral("MapWin"));
  frame::StyleToolWindow(*this);
  // The keyboard stays with the screen below; the map passes its keys on anyway.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameShape(QFrame::NoFrame);
  frame::SetWindowColours(*viewport(), theme::kMapBackground, Qt::black);
  // The map is rarely the active window (the explore screen behind it is), yet names its
  // places under the mouse.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setFont(theme::PixelFont(theme::kTextFamily, 13));
  FlashTimer.setInterval(500);
  connect(&FlashTimer, &QTimer::timeout, this, &TMapWin::FlashTimerTimer);
  UpgradeTimer.setSingleShot(true);
  connect(&UpgradeTimer, &QTimer::timeout, this, &TMapWin::UpgradeTimerTimer);

  pointer_ = new MapPointer(*viewport(), hints_,
                            [this](QPoint client) { return ScrollPosition() + client; });
  connect(pointer_, &MapPointer::clicked, this, &TMapWin::MapClick);
  connect(pointer_, &MapPointer::doubleClicked, this, &TMapWin::MapDblClick);
  connect(&state_, &frame::ExploreState::changed, this, &TMapWin::ExploreStateChanged);

  MapPopupMenu = new QMenu(this);
  // Minimise, Copy Map and their separator stay hidden, as designed.
  QAction* minimise = MapPopupMenu->addAction(QStringLiteral("Mi&nimise"));
  minimise->setVisible(false);
  MapPopupMenu->addSeparator()->setVisible(false);
  About = MapPopupMenu->addAction(QStringLiteral("&About..."), this, &TMapWin::aboutRequested);
  Help = MapPopupMenu->addAction(QStringLiteral("&Help..."), this, &TMapWin::helpRequested);
  Help->setShortcut(QKeySequence(Qt::Key_F1));
  MapPopupMenu->addSeparator();
  MCopyMap = MapPopupMenu->addAction(QStringLiteral("&Copy Map"), this, &TMapWin::MCopyMapClick);
  MCopyMap->setVisible(false);
  PrintMap = MapPopupMenu->addAction(QStringLiteral("Print &Map"), this, &TMapWin::PrintMapClick);
  PrintSetup =
      MapPopupMenu->addAction(QStringLiteral("Print Set&up..."), this, &TMapWin::PrintSetupClick);
}

void TMapWin::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

bool TMapWin::LoadTile(int column, int row) {
  // A tile that exists but is not a tile of the map is as bad as a missing one.
  return tiles_.Load(frame_.Facts().DataRoot(), column, row) || TilesUnreadable(frame_);
}

void TMapWin::SetUpMapWindow() {
  if (frame_.Quitting()) return;
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;
  const frame::StartupFacts& facts = frame_.Facts();
  mapInitialised_ = true;
  const int w = facts.ScaleX(768), h = facts.ScaleY(512);
  setGeometry(0, 0, w, h);
  horizontalScrollBar()->setSingleStep(facts.ScaleX(8));
  verticalScrollBar()->setSingleStep(facts.ScaleY(8));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A hidden window is laid out only when it is first shown; the first arrival scrolls before
  // that, so lay the scroll bars and the client area out now.
  QResizeEvent laidOut(size(), size());
  QCoreApplication::sendEvent(this, &laidOut);
  // Dragging a thumb redraws the map, except on small machines.
  const bool track = !facts.LowMemory() && !facts.OldWindows95();
  horizontalScrollBar()->setTracking(track);
  verticalScrollBar()->setTracking(track);
  UpdateScrollRanges();
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  loadedTiles_ = QRect(QPoint(0, 0), QPoint(w / MapTiles::kTileWidth, h / MapTiles::kTileHeight));

  for (int column = 0; column < MapTiles::kColumns; ++column) {
    for (int row = 0; row < MapTiles::kRows; ++row) {
      if (!TileExists(frame_, column, row)) return;
      if (facts.LowMemory() && !loadedTiles_.contains(column, row)) continue;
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

void TMapWin::ExploreStateChanged() {
  // The dots outside the found set are covered only while exploring within it.
  if (state_.ExploreWithinSet() != composedWithinSet_) Invalidate();
}

void TMapWin::Compose() {
  const QSize view = viewport()->size();
  if (canvas_.size() != view) canvas_ = QImage(view, QImage::Format_RGB32);
  composedWithinSet_ = state_.ExploreWithinSet();
  if (!mapInitialised_ || view.isEmpty()) {
    canvas_.fill(theme::kMapBackground);
    return;
  }
  const QPoint s = ScrollPosition();
  const int x0 = s.x(), x1 = s.x() + view.width() - 1, y0 = s.y(), y1 = s.y() + view.height() - 1;

  if (frame_.Facts().LowMemory()) {
    // Keep only the tiles in view.
    const QRect visible = MapTiles::VisibleTiles(s, view);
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

  tiles_.Compose(canvas_, s, theme::kMapBackground);
  if (!composedWithinSet_) return;

  QPainter painter(&canvas_);
  const QRect box = data::CityBox::kRect;
  if (QRect(s, view).intersects(box)) {
    painter.drawImage(box.topLeft() - s, MiniLonImage2);
    if (state_.InsetActive() && flashPhase_) {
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

void TMapWin::EnsureComposed() {
  if (canvasValid_ && canvas_.size() == viewport()->size()) return;
  Compose();
  canvasValid_ = true;
}

void TMapWin::paintEvent(QPaintEvent* /*event*/) {
  // The inset shows while the whole city box is in view; the boxes kept in front of the map.
  const QSize view = viewport()->size();
  if (state_.InsetActive())
    emit cityBoxInView(QRect(ScrollPosition(), view).contains(data::CityBox::kRect));
  emit boxesToFrontRequested(!frame_.PrintDialogOpen() && !frame_.SetupDialogOpen());
  EnsureComposed();
  QPainter painter(viewport());
  painter.drawImage(0, 0, canvas_);
}

void TMapWin::DrawOverView(const std::function<void(QPainter&)>& draw) {
  EnsureComposed();
  if (canvas_.isNull()) return;
  {
    QPainter painter(&canvas_);
    draw(painter);
  }
  viewport()->repaint();
}

QImage TMapWin::ClientAreaImage() {
  EnsureComposed();
  QImage image = canvas_.copy();
  // The flash is the dot recoloured on the canvas between paints; the picture shows the dot.
  if (flashPhase_ && frame_.Gazetteer().HasPlace(flashPlace_)) {
    const data::PlaceRecord& place = frame_.Gazetteer().Place(flashPlace_);
    RecolourDot(image, QPoint(place.x, place.y) - ScrollPosition(), data::kFlashColour,
                data::kPlaceDotYellow);
  }
  return image;
}

void TMapWin::PrintMapClick() {
  if (!frame_.PrintBox()) return;
  platform::Printing& printing = frame_.Printing();
  if (!printing.TakesBitmaps()) {
    frame_.ShowPrinterTakesNoBitmapsBox();
    return;
  }
  const QImage source = ClientAreaImage();
  QPrinter& printer = frame_.Printer();
  const platform::PageArea area =
      platform::FitOnPage(printer.width(), printer.height(), source.width(), source.height());
  printer.setDocName(QStringLiteral("Vantiqo: Map"));
  int error = 0;
  QPainter page;
  if (page.begin(&printer)) {
    const bool vertical = printer.pageLayout().orientation() == QPageLayout::Landscape;
    error = platform::SendInStrips(printing, page, source, area, vertical);
    // The document ends with what was printed, also after a failed strip.
    page.end();
  } else {
    error = EIO;
  }
  if (error != 0) frame_.ShowPrintingStoppedBox(error);
  emit floatingWindowsToFrontRequested();
}

void TMapWin::PrintSetupClick() {
  frame_.PrinterSetupBox();
}

void TMapWin::MCopyMapClick() {
  QGuiApplication::clipboard()->setImage(ClientAreaImage());
}

void TMapWin::ShowMap() {
  show();
  emit mapShown();
  StartFlashing();
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  emit frontRequested();
}

void TMapWin::HideMap() {
  StopFlashing();
  emit mapHidden();
  hide();
  // Compose afresh when the map comes back, whatever happened to the canvas meanwhile.
  canvasValid_ = false;
}

void TMapWin::StartFlashing() {
  // The dot shows its own colour again before the phases start over.
  if (flashPhase_) FlashTimerTimer();
  flashPhase_ = false;
  FlashTimer.setInterval(50);
  FlashTimer.start();
}

void TMapWin::StopFlashing() {
  FlashTimer.stop();
  if (flashPhase_) FlashTimerTimer();
}

void TMapWin::Recolour(bool phase) {
  if (!frame_.Gazetteer().HasPlace(flashPlace_)) return;
  const data::PlaceRecord& place = frame_.Gazetteer().Place(flashPlace_);
  const QPoint at = QPoint(place.x, place.y) - ScrollPosition();
  if (phase)
    RecolourDot(canvas_, at, data::kFlashColour, data::kPlaceDotYellow);
  else
    RecolourDot(canvas_, at, data::kPlaceDotYellow, data::kFlashColour);
  viewport()->update(QRect(at - QPoint(12, 12), QSize(25, 25)));
}

void TMapWin::FlashTimerTimer() {
  EnsureComposed();
  Recolour(flashPhase_);
  if (state_.InsetActive()) emit insetRingToggled(flashPlace_);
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
  if (!g.HasPlace(place)) return;
  const bool inset = (g.Place(place).StepFlags & data::kInsetPlace) != 0;
  if (inset) {
    if (!state_.LeftInsetPlace()) state_.SetInsetActive(true);
  } else {
    if (state_.InsetActive() && flashPhase_) emit insetRingToggled(flashPlace_);
    state_.SetInsetActive(false);
  }
  if (FlashTimer.isActive()) StopFlashing();
  flashPlace_ = place;
  StartFlashing();
  emit nowAt(g.PlaceName(place));
  const std::optional<QPoint> scroll =
      ScrollFor(QPoint(g.Place(place).x, g.Place(place).y), ScrollPosition(), viewport()->size(),
                QSize(g.MapWidth(), g.MapHeight()));
  if (!scroll) return;
  horizontalScrollBar()->setValue(scroll->x());
  verticalScrollBar()->setValue(scroll->y());
  canvasValid_ = false;
  viewport()->repaint();
}

void TMapWin::MapClick(QPoint mapPoint) {
  UpgradeTimer.stop();
  clickPending_ = true;
  const data::Gazetteer& g = frame_.Gazetteer();
  const int p = state_.ExploreWithinSet() ? g.NearestFoundPlace(mapPoint.x(), mapPoint.y(), 150)
                                          : g.NearestPlace(mapPoint.x(), mapPoint.y(), 150);
  if (p == -1) {
    // The upgrade box is modal and would swallow the second press of a double click, so it
    // opens once a double click can no longer come; a double click meanwhile waits for it
    // (ClickPending stays set until the box has closed) and then runs Next view.
    UpgradeTimer.start(QApplication::doubleClickInterval());
    return;
  }
  emit placeChosen(static_cast<int16_t>(p));
  clickPending_ = false;
}

void TMapWin::UpgradeTimerTimer() {
  UpgradeTimer.stop();
  emit upgradeRequested();
  clickPending_ = false;
}

void TMapWin::MapDblClick() {
  while (clickPending_)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  emit nextViewRequested();
}

void TMapWin::InsetClosed() {
  state_.SetInsetActive(false);
  if (flashPhase_) emit insetRingToggled(flashPlace_);
}

void TMapWin::RebuildMiniatureMarks() {
  MiniLonImage2 = MiniLonImage1.copy();
  if (state_.ExploreWithinSet()) {
    const data::Gazetteer& g = frame_.Gazetteer();
    for (const int16_t place : g.InsetPlaces()) {
      if (g.IsFoundPlace(place)) continue;
      const QPoint at = data::CityBox::ToMiniature(QPoint(g.Place(place).x, g.Place(place).y));
      FloodFillSurface(MiniLonImage2, at, art::kMiniDistrict, kCoverColour);
    }
  }
  Invalidate();
}

void TMapWin::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event);
}

void TMapWin::keyReleaseEvent(QKeyEvent* event) {
  emit keyReleased(event);
}

void TMapWin::contextMenuEvent(QContextMenuEvent* event) {
  MapPopupMenu->popup(event->globalPos());
}

void TMapWin::FreeMapTiles() {
  if (!mapInitialised_) return;
  tiles_.FreeAll();
  canvasValid_ = false;
}
