// atlas-make: makes an edition's disc from its source, and reports on a disc.
//
//   atlas-make build <source folder> <disc folder>
//   atlas-make report <disc folder>
//   atlas-make contact-sheet <source folder> <picture file>
//   atlas-make --help
// usage.cpp holds the description that --help prints and the manual page is made from.

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <cstdio>
#include <string_view>

#include "atlas-make/disc_builder.h"
#include "atlas-make/disc_report.h"
#include "atlas-make/edition.h"
#include "atlas-make/usage.h"
#include "theme/theme.h"

namespace {

int Usage() {
  std::fputs(builder::UsageLines().c_str(), stderr);
  return 2;
}

int Build(const QString& sourceFolder, const QString& discFolder) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  QElapsedTimer clock;
  clock.start();

  std::vector<std::string> problems;
  const builder::Edition edition = builder::ReadEdition(sourceFolder, problems);
  if (problems.empty()) builder::ValidateEdition(edition, problems);
  if (!problems.empty()) {
    for (const std::string& problem : problems) err << QString::fromStdString(problem) << "\n";
    err << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " in "
        << sourceFolder << "; nothing was written\n";
    return 1;
  }

  const bool terminal = isatty(STDOUT_FILENO) != 0;
  builder::DiscBuilder disc([&](const QString& step, int done, int total) {
    if (!terminal) return;
    out << "\r  " << step << " " << done << "/" << total << "   ";
    if (done == total) out << "\n";
    out.flush();
  });
  QString error;
  QStringList written;
  const bool built = disc.Build(edition, discFolder, error, written);
  for (const QString& warning : disc.Warnings()) err << "atlas-make: " << warning << "\n";
  if (!built) {
    err << "atlas-make: " << error << "; the disc was left as it was\n";
    return 1;
  }
  out << "wrote " << discFolder << ":\n";
  for (const QString& line : written) out << "  " << line << "\n";
  out << QStringLiteral("in %1 s\n").arg(static_cast<double>(clock.elapsed()) / 1000.0, 0, 'f', 1);
  return 0;
}

}  // namespace

namespace {

// A contact sheet of every photo of an edition, with its caption, for the author to look at.
int ContactSheet(const QString& sourceFolder, const QString& output) {
  std::vector<std::string> problems;
  const builder::Edition edition = builder::ReadEdition(sourceFolder, problems);
  if (problems.empty()) builder::ValidateEdition(edition, problems);
  if (!problems.empty()) {
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  const builder::DerivedEdition derived = builder::DeriveEdition(edition);
  const int columns = 8, cellW = 240, cellH = 200;
  const int rows = static_cast<int>((derived.photos.size() + columns - 1) / columns);
  QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 44));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setFont(theme::PixelFont(theme::kTextFamily, 11));
  painter.setPen(Qt::white);
  for (size_t i = 0; i < derived.photos.size(); ++i) {
    const QImage photo = builder::PhotoPicture(derived.photos[i]);
    const QRect cell(static_cast<int>(i % columns) * cellW, static_cast<int>(i / columns) * cellH,
                     cellW, cellH);
    const QSize fit = photo.size().scaled(cellW - 10, cellH - 34, Qt::KeepAspectRatio);
    painter.drawImage(
        QRect(cell.left() + (cellW - fit.width()) / 2, cell.top() + 5, fit.width(), fit.height()),
        photo);
    painter.drawText(cell.adjusted(4, cellH - 28, -4, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(derived.photos[i].caption));
  }
  painter.end();
  return sheet.save(output) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(builder::HelpText().c_str(), stdout);
    return 0;
  }
  // Painting and image scaling need the GUI library but no display, and a private runtime
  // folder when the session has none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QByteArray runtime =
        QDir::tempPath().toLocal8Bit() + "/atlas-make-" + QByteArray::number(getuid());
    QDir().mkpath(QString::fromLocal8Bit(runtime));
    QFile::setPermissions(QString::fromLocal8Bit(runtime),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime);
  }
  QGuiApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 4 && arguments[1] == QLatin1String("build"))
    return Build(arguments[2], arguments[3]);
  if (arguments.size() == 4 && arguments[1] == QLatin1String("contact-sheet"))
    return ContactSheet(arguments[2], arguments[3]);
  if (arguments.size() == 3 && arguments[1] == QLatin1String("report")) {
    QTextStream out(stdout);
    return builder::ReportDisc(arguments[2], out) ? 0 : 1;
  }
  return Usage();
}
