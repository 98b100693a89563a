/*
 * Draws the program's icon into transparent squares, scaling the tile to the square's height and
 * centring it across the width, then gathers one picture per size into a QIcon.
 */
#include "app/program_icon.h"

#include <QPainter>
#include <cmath>

#include "art/icon.h"

namespace app {

QImage ProgramIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The tile keeps its 55:70 shape. For example, at size 16 it is lround(12.57) = 13 wide with (16
  // - 13) / 2 = 1 clear pixel on the left.
  const int width = static_cast<int>(std::lround(size * 55.0 / 70.0));
  QPainter painter(&image);
  art::PaintProgramIcon(painter, QRect((size - width) / 2, 0, width, size));
  painter.end();
  return image;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
  return icon;
}

}  // namespace app
