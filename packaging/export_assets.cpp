// Writes the files an installed Vantiqo Pelmory needs beside its programs, from the code that
// draws or describes them: the program's icon at each size of the hicolor theme and the manual
// page of atlas-make.
//
//   packaging-assets <output folder> <icon name> <version> <date>

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "app/program_icon.h"
#include "atlas-make/usage.h"

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool WriteFile(const QString& path, const std::string& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(text.data(), static_cast<qint64>(text.size())) ==
             static_cast<qint64>(text.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: packaging-assets <output folder> <icon name> <version> <date>\n");
    return 2;
  }
  // The icon is paths only: no fonts, so no application object and no display.
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString iconName = QString::fromLocal8Bit(argv[2]);
  for (const int size : kIconSizes) {
    const QString folder = QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(out).arg(size);
    if (!QDir().mkpath(folder) ||
        !app::ProgramIconImage(size).save(folder + QLatin1Char('/') + iconName +
                                          QStringLiteral(".png"))) {
      std::fprintf(stderr, "packaging-assets: cannot write the %d-pixel icon\n", size);
      return 1;
    }
  }
  if (!QDir().mkpath(out + QStringLiteral("/man")) ||
      !WriteFile(out + QStringLiteral("/man/atlas-make.1"),
                 builder::ManualPage(argv[4], argv[3]))) {
    std::fprintf(stderr, "packaging-assets: cannot write the manual page\n");
    return 1;
  }
  return 0;
}
