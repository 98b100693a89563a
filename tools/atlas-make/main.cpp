// atlas-make: makes an edition's disc from its source, and reports on a disc.
//
//   atlas-make build <source folder> <disc folder>
//   atlas-make report <disc folder>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "disc_builder.h"
#include "disc_report.h"
#include "edition.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: atlas-make build <source folder> <disc folder>\n"
               "       atlas-make report <disc folder>\n");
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
  if (!disc.Build(edition, discFolder, error, written)) {
    err << "atlas-make: " << error << "; the disc was left as it was\n";
    return 1;
  }
  out << "wrote " << discFolder << ":\n";
  for (const QString& line : written) out << "  " << line << "\n";
  out << QStringLiteral("in %1 s\n").arg(static_cast<double>(clock.elapsed()) / 1000.0, 0, 'f', 1);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
  if (arguments.size() == 3 && arguments[1] == QLatin1String("report")) {
    QTextStream out(stdout);
    return builder::ReportDisc(arguments[2], out) ? 0 : 1;
  }
  return Usage();
}
