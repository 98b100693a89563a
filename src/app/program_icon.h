#pragma once

// The program's icon as the desktop shows it: square pictures at the theme's sizes.

#include <QIcon>
#include <QImage>
#include <QString>

namespace app {

// The name the desktop entry, the icon theme and the metainfo know the program by.
inline const QString kDesktopId = QStringLiteral("example.vantiqo.Pelmory");

// The icon at size x size pixels: the upright tile (55 by 70) standing in the middle of a
// square, with clear sides.
QImage ProgramIconImage(int size);

// The icon at the usual sizes, for the windows' title bars and task bars.
QIcon ProgramIcon();

}  // namespace app
