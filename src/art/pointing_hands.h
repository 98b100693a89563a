#pragma once

// The hands that point down at the timeline's two date panels.

#include <QImage>
#include <QSize>

namespace art {

enum class Hand { kLeft, kRight };

// A hand with its index finger pointing down at the date panel below it (24 x 22 at design
// size): the left hand over the start date, the right hand (its mirror image) over the end
// date. Transparent background. An empty size, or one too large for an image, gives a null
// image; a ratio that is not positive counts as 1.
QImage DrawPointingHand(Hand hand, QSize size, qreal devicePixelRatio = 1.0);

}  // namespace art
