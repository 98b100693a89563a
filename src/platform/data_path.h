#pragma once

// Where a file of the disc lies: the data root joined with a name as the disc's tables write it.

#include <QString>

namespace platform {

// The data root (ending in '/') followed by a relative name such as "BTab.dat", "000\J0.dat"
// or "1\12\P034.JPG". Names are written with backslashes; only the name's own separators
// become '/', so a root whose folders hold a backslash stays as it is.
inline QString DataPath(const QString& root, QString name) {
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return root + name;
}

}  // namespace platform
