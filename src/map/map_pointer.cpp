/*
 * An event filter on the surface handles hints, presses, releases and double clicks, turning
 * widget points into map points through toMap_. A left press stores where the button went down,
 * and the next release reports that point. A flag set by a double click makes the release that
 * follows it send nothing.
 */
#include "map/map_pointer.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "map/place_hints.h"

MapPointer::MapPointer(QWidget& surface, PlaceHints& hints, std::function<QPoint(QPoint)> toMap)
    : QObject(&surface), surface_(surface), hints_(hints), toMap_(std::move(toMap)) {
  surface_.setMouseTracking(true);
  surface_.installEventFilter(this);
}

bool MapPointer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &surface_) return false;
  switch (event->type()) {
    case QEvent::ToolTip: {
      const auto* help = static_cast<QHelpEvent*>(event);
      const PlaceHints::Hint hint = hints_.HintAt(toMap_(help->pos()));
      if (hint.kind == PlaceHints::Hint::Kind::kShow)
        QToolTip::showText(help->globalPos(), hint.text, &surface_, QRect(),
                           PlaceHints::kShowMilliseconds);
      else if (hint.kind == PlaceHints::Hint::Kind::kHide)
        QToolTip::hideText();
      // Tooltip events are always consumed, so the surface's own tooltip never shows, even for a
      // hint that is neither show nor hide.
      return true;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        downAt_ = toMap_(mouse->position().toPoint());
        // A release lost to a modal box must not swallow the next click.
        afterDoubleClick_ = false;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      if (afterDoubleClick_)
        afterDoubleClick_ = false;
      else if (surface_.rect().contains(mouse->position().toPoint()))
        emit clicked(downAt_);
      return false;
    }
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      afterDoubleClick_ = true;
      emit doubleClicked();
      // Only the double click itself is consumed; presses and releases return false and still
      // reach the surface.
      return true;
    }
    default:
      return false;
  }
}
