#include "map/city_inset_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <vector>

#include "app/app_frame.h"
#include "art/city_pictures.h"
#include "data/city_box.h"
#include "data/gazetteer.h"
#include "map/explore_link.h"
#include "map/map_window.h"

void FloodFillSurface(QImage& image, QPoint seed, QRgb surface, QRgb fill) {
  if (surface == fill || !image.rect().contains(seed)) return;
  std::vector<QPoint> todo{seed};
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (!image.rect().contains(p) || image.pixel(p) != surface) continue;
    image.setPixel(p, fill);
    todo.push_back(p + QPoint(1, 0));
    todo.push_back(p - QPoint(1, 0));
    todo.push_back(p + QPoint(0, 1));
    todo.push_back(p - QPoint(0, 1));
  }
}

THVLondon::THVLondon(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVLondon"));
  setWindowTitle(QStringLiteral("Central London"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(data::CityBox::kInsetSize);
  setMouseTracking(true);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  frame_.EnsureEnvironmentChecked();
}

void THVLondon::SetUpCityInset() {
  if (frame_.Quitting()) return;
  move(0, 0);
  // The map window painted it with its miniature, which it sets up first.
  if (frame_.MapWin != nullptr)
    lonImage_ = frame_.MapWin->TakeCityInsetPicture().convertToFormat(QImage::Format_RGB32);
}

void THVLondon::ToggleInsetRing(int place) {
  const data::Gazetteer& g = frame_.Gazetteer();
  if (place < 0 || place >= g.PlaceCount() || !(g.Place(place).StepFlags & data::kInsetPlace) ||
      lonImage_.isNull())
    return;
  const QPoint c = data::CityBox::ToInset(QPoint(g.Place(place).x, g.Place(place).y));
  QPainter painter(&lonImage_);
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(QColor(kRingColour), 10));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRect(c - QPoint(5, 5), c + QPoint(5, 5)));
  painter.end();
  update();
}

void THVLondon::RemoveInsetRing(int place) {
  if (frame_.MapWin != nullptr && frame_.MapWin->FlashPhase()) ToggleInsetRing(place);
}

void THVLondon::RebuildInsetMarks() {
  if (lonImage_.isNull() || frame_.MapWin == nullptr) return;
  TMapWin& map = *frame_.MapWin;
  const data::Gazetteer& g = frame_.Gazetteer();
  const bool within = map.Link() != nullptr && map.Link()->ExploreWithinSet();
  const QRgb c1 = within ? kSelectable : kNotInSet;
  const QRgb c2 = within ? kNotInSet : kSelectable;
  map.MiniLonImage2 = map.MiniLonImage1.copy();
  for (const int16_t place : g.InsetPlaces()) {
    const QPoint at(g.Place(place).x, g.Place(place).y);
    const QPoint c = data::CityBox::ToInset(at);
    // The extra starting points reach the parts of a district that its name cuts off.
    const QPoint seeds[] = {c, c - QPoint(8, 0), c + QPoint(8, 0), c - QPoint(0, 10),
                            c + QPoint(0, 10)};
    if (within && g.IsFoundPlace(place)) {
      for (const QPoint seed : seeds) FloodFillSurface(lonImage_, seed, c2, c1);
    } else {
      for (const QPoint seed : seeds) FloodFillSurface(lonImage_, seed, c1, c2);
      if (within)
        FloodFillSurface(map.MiniLonImage2, data::CityBox::ToMiniature(at), art::kMiniDistrict,
                         TMapWin::kCoverColour);
    }
  }
  update();
  map.Invalidate();
}

void THVLondon::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, lonImage_);
}

void THVLondon::mousePressEvent(QMouseEvent* event) {
  mouseDown_ = event->position().toPoint();
  QWidget::mousePressEvent(event);
}

void THVLondon::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || frame_.MapWin == nullptr) return;
  if (afterDoubleClick_) {
    afterDoubleClick_ = false;
    return;
  }
  // The map's click handler works on the map point under the mouse.
  TMapWin& map = *frame_.MapWin;
  map.MapClick(data::CityBox::ToMap(mouseDown_) - map.ScrollPosition());
}

void THVLondon::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || frame_.MapWin == nullptr) return;
  afterDoubleClick_ = true;
  frame_.MapWin->MapDblClick();
}

void THVLondon::keyPressEvent(QKeyEvent* event) {
  if (frame_.MapWin != nullptr) QCoreApplication::sendEvent(frame_.MapWin, event);
}

void THVLondon::keyReleaseEvent(QKeyEvent* event) {
  if (frame_.MapWin != nullptr) QCoreApplication::sendEvent(frame_.MapWin, event);
}

void THVLondon::closeEvent(QCloseEvent* event) {
  if (frame_.MapWin != nullptr) {
    frame_.MapWin->SetInsetActive(false);
    RemoveInsetRing(frame_.MapWin->FlashPlace());
  }
  event->accept();
}

bool THVLondon::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && frame_.MapWin != nullptr) {
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<QString> hint = frame_.MapWin->HintAt(data::CityBox::ToMap(help->pos()));
    if (hint)
      QToolTip::showText(help->globalPos(), *hint, this, QRect(), 2000);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

void THVLondon::contextMenuEvent(QContextMenuEvent* event) {
  if (frame_.MapWin != nullptr) frame_.MapWin->MapPopupMenu->popup(event->globalPos());
}
