#pragma once

// Where a file of the disc lies, and whether what lies there can be read as a data file.

#include <QFileInfo>
#include <QString>

namespace platform {

// The data root (ending in '/') followed by a relative name such as "BTab.dat", "000\J0.dat"
// or "1\12\P034.JPG". Names are written with backslashes; only the name's own separators
// become '/', so a root whose folders hold a backslash stays as it is.
inline QString DataPath(const QString& root, QString name) {
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return root + name;
}

// Whether a data file can be read as one: it exists and is a regular file (after following
// links). A pipe, a device or a folder in its place is refused like a missing file, since
// reading one could wait for ever.
inline bool IsDataFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile();
}

}  // namespace platform
