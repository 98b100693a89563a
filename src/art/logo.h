#pragma once

// The start window's logo: the product's name over a compass and a stretch of coast.

class QPainter;
class QRect;

namespace art {

// The program's logo, 362 x 201 at design size, drawn to fill the rectangle: an evening sea
// with the island's south-east coast, a compass rose, the product name and its strapline.
void PaintLogo(QPainter& painter, const QRect& rect);

}  // namespace art
