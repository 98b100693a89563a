#pragma once

// The program's icon, drawn by code at any size.

class QPainter;
class QRect;

namespace art {

// The program's icon: a compass rose over a stylised coast on a deep blue tile.
void PaintProgramIcon(QPainter& painter, const QRect& rect);

}  // namespace art
