/*
 * Chooses the hint for a mouse rest on a map point.
 */
#include "map/place_hints.h"

#include "data/gazetteer.h"

PlaceHints::Hint PlaceHints::HintAt(QPoint mapPoint) {
  const int p = gazetteer_.NearestPlace(mapPoint.x(), mapPoint.y(), kNameRadius);
  if (p != -1 && p == hintPlace_) return {Hint::Kind::kKeep, {}};
  // Set to -1 away from every place, so returning later to the same place shows its name again.
  hintPlace_ = p;
  if (p != -1) return {Hint::Kind::kShow, gazetteer_.PlaceName(p)};
  if (gazetteer_.NearestPlace(mapPoint.x(), mapPoint.y(), kClickRadius) != -1)
    return {Hint::Kind::kHide, {}};
  return {Hint::Kind::kShow, QStringLiteral("Click for upgrade details")};
}
