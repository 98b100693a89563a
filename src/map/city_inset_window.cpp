/*
 * Keeps a 32-bit copy of the picture the map painted, draws it on each paint, and edits it in
 * place. The ring is drawn in exclusive-or, so a second drawing removes it, and district colours
 * are swapped by flood fills. Mouse input goes through a MapPointer that turns inset points into
 * map points. Keys, closing and the context menu are passed on as signals.
 */
#include "map/city_inset_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QPainter>

#include "data/city_box.h"
#include "data/gazetteer.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "map/canvas_fill.h"
#include "map/map_pointer.h"

THVLondon::THVLondon(frame::AppFrame& frame, frame::ExploreState& state, PlaceHints& hints)
    : frame_(frame), state_(state) {
  setObjectName(QStringLiteral("HVLondon"));
  setWindowTitle(QStringLiteral("Central London"));
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The keyboard stays with the screen below; the inset passes its keys on anyway.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(data::CityBox::kInsetSize);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  // MapPointer takes the surface as its QObject parent, so pointer_ is deleted with this window.
  pointer_ = new MapPointer(*this, hints, &data::CityBox::ToMap);
  connect(pointer_, &MapPointer::clicked, this, &THVLondon::clicked);
  connect(pointer_, &MapPointer::doubleClicked, this, &THVLondon::doubleClicked);
}

void THVLondon::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

void THVLondon::SetUpCityInset(const QImage& picture) {
  if (frame_.Quitting()) return;
  move(0, 0);
  // FloodFillSurface and the exclusive-or ring both work on this image, and the fill requires
  // 32-bit pixels.
  lonImage_ = picture.convertToFormat(QImage::Format_RGB32);
}

void THVLondon::ToggleInsetRing(int place) {
  const data::Gazetteer& g = frame_.Gazetteer();
  // Unknown places, places without the inset flag, and any call before SetUpCityInset has supplied
  // a picture leave the image untouched.
  if (!g.HasPlace(place) || !(g.Place(place).StepFlags & data::kInsetPlace) || lonImage_.isNull())
    return;
  const QPoint c = data::CityBox::ToInset(QPoint(g.Place(place).x, g.Place(place).y));
  QPainter painter(&lonImage_);
  // Exclusive-or makes the ring its own undo: drawing the same ellipse at the same centre again
  // restores the pixels, so toggles for a place must come in pairs to end with no ring.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(QColor(kRingColour), 10));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRect(c - QPoint(5, 5), c + QPoint(5, 5)));
  painter.end();
  update();
}

void THVLondon::RebuildInsetMarks() {
  if (lonImage_.isNull()) return;
  const data::Gazetteer& g = frame_.Gazetteer();
  const bool within = state_.ExploreWithinSet();
  // Within the set, found districts go from silver to yellow and the others from yellow to silver.
  // Outside the set c1 is silver and every place takes the else branch, so all districts return to
  // yellow. Because only the exact surface colour is filled, repeating the call changes nothing.
  const QRgb c1 = within ? kSelectable : kNotInSet;
  const QRgb c2 = within ? kNotInSet : kSelectable;
  for (const int16_t place : g.InsetPlaces()) {
    const QPoint c = data::CityBox::ToInset(QPoint(g.Place(place).x, g.Place(place).y));
    // The extra starting points reach the parts of a district that its name cuts off.
    const QPoint seeds[] = {c, c - QPoint(8, 0), c + QPoint(8, 0), c - QPoint(0, 10),
                            c + QPoint(0, 10)};
    if (within && g.IsFoundPlace(place)) {
      for (const QPoint seed : seeds) FloodFillSurface(lonImage_, seed, c2, c1);
    } else {
      for (const QPoint seed : seeds) FloodFillSurface(lonImage_, seed, c1, c2);
    }
  }
  update();
}

void THVLondon::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, lonImage_);
}

void THVLondon::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event);
}

void THVLondon::keyReleaseEvent(QKeyEvent* event) {
  emit keyReleased(event);
}

void THVLondon::closeEvent(QCloseEvent* event) {
  emit closed();
  // The window closes only after the closed() listeners have run.
  event->accept();
}

void THVLondon::contextMenuEvent(QContextMenuEvent* event) {
  emit menuRequested(event->globalPos());
}
