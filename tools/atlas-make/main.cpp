// atlas-make: makes an edition's disc from its source, and reports on a disc.
//
//   atlas-make build <source folder> <disc folder>
//   atlas-make report <disc folder>
//   atlas-make contact-sheet [--before <photo folder>] <source folder> <picture file>
//   atlas-make photos <source folder> <photo folder>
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
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "atlas-make/disc_builder.h"
#include "atlas-make/disc_report.h"
#include "atlas-make/edition.h"
#include "atlas-make/jpeg_writer.h"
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

// Reads and checks an edition's source, reporting its problems; nullopt when there are any.
std::optional<builder::DerivedEdition> ReadForPictures(const QString& sourceFolder) {
  std::vector<std::string> problems;
  const builder::Edition edition = builder::ReadEdition(sourceFolder, problems);
  if (problems.empty()) builder::ValidateEdition(edition, problems);
  if (!problems.empty()) {
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return std::nullopt;
  }
  return builder::DeriveEdition(edition);
}

// Every photo of the edition, painted on all cores.
std::vector<QImage> AllPictures(const std::vector<builder::PhotoJob>& photos) {
  std::vector<QImage> pictures(photos.size());
  builder::OnAllCores(photos.size(),
                      [&](size_t i) { pictures[i] = builder::PhotoPicture(photos[i]); });
  return pictures;
}

QString SavedPhotoFile(const QString& folder, const std::string& code) {
  return folder + QLatin1Char('/') + QString::fromStdString(code) + QStringLiteral(".jpg");
}

// Saves every photo as the disc would hold it before scrambling, named by its photo code.
int SavePhotos(const QString& sourceFolder, const QString& folder) {
  const auto derived = ReadForPictures(sourceFolder);
  if (!derived) return 1;
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "atlas-make: cannot make %s\n", qPrintable(folder));
    return 1;
  }
  std::vector<bool> saved(derived->photos.size());
  builder::OnAllCores(derived->photos.size(), [&](size_t i) {
    QFile file(SavedPhotoFile(folder, derived->photos[i].code));
    const QImage picture = builder::PhotoPicture(derived->photos[i]);
    saved[i] = !picture.isNull() && file.open(QIODevice::WriteOnly) &&
               file.write(builder::EncodeJpeg(picture)) >= 0;
  });
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i]) continue;
    std::fprintf(stderr, "atlas-make: cannot save the photo %s\n", derived->photos[i].code.c_str());
    return 1;
  }
  std::printf("saved %zu photos in %s\n", saved.size(), qPrintable(folder));
  return 0;
}

// The sheet's cells: a picture fitted into the top of the cell, its caption below.
void DrawCell(QPainter& painter, const QRect& cell, const QImage& picture, const QString& caption) {
  const QSize fit =
      picture.size().scaled(cell.width() - 10, cell.height() - 34, Qt::KeepAspectRatio);
  painter.drawImage(QRect(cell.left() + (cell.width() - fit.width()) / 2, cell.top() + 5,
                          fit.width(), fit.height()),
                    picture);
  painter.drawText(cell.adjusted(4, cell.height() - 28, -4, -2), Qt::AlignCenter | Qt::TextWordWrap,
                   caption);
}

QImage SheetCanvas(int columns, int rows, int cellW, int cellH) {
  QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 44));
  return sheet;
}

void SheetPen(QPainter& painter) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setFont(theme::PixelFont(theme::kTextFamily, 11));
  painter.setPen(Qt::white);
}

// A contact sheet of every photo of an edition, with its caption, for the author to look at.
int ContactSheet(const QString& sourceFolder, const QString& output) {
  const auto derived = ReadForPictures(sourceFolder);
  if (!derived) return 1;
  const std::vector<QImage> pictures = AllPictures(derived->photos);
  const int columns = 8, cellW = 240, cellH = 200;
  const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
  QImage sheet = SheetCanvas(columns, rows, cellW, cellH);
  QPainter painter(&sheet);
  SheetPen(painter);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const QRect cell(static_cast<int>(i % columns) * cellW, static_cast<int>(i / columns) * cellH,
                     cellW, cellH);
    DrawCell(painter, cell, pictures[i], QString::fromStdString(derived->photos[i].caption));
  }
  painter.end();
  return sheet.save(output) ? 0 : 1;
}

// The dozen views a before-and-after sheet shows: walking the edition in even steps, the first
// view of each subject not yet taken, so that the twelve differ in subject and spread over the
// whole edition (and so over its times of day and seasons).
std::vector<size_t> ReviewViews(const std::vector<builder::PhotoJob>& photos) {
  constexpr size_t kWanted = 12;
  std::vector<size_t> chosen;
  std::vector<art::Subject> subjects;
  for (size_t step = 0; step < photos.size() && chosen.size() < kWanted; ++step) {
    // Steps of 19 views: prime to most edition sizes, so every view comes once; where it is not,
    // a view comes again and is passed over with its subject already taken.
    const size_t i = (step * 19) % photos.size();
    if (!photos[i].imageFile.isEmpty()) continue;
    const art::Subject subject = art::ChooseSubject(builder::PhotoScene(photos[i]));
    if (std::find(subjects.begin(), subjects.end(), subject) != subjects.end()) continue;
    subjects.push_back(subject);
    chosen.push_back(i);
  }
  return chosen;
}

// Twelve views, each as the folder holds it (a set saved earlier by `atlas-make photos`) on the
// left and as painted today on the right, to review a change of the painter.
int BeforeAndAfter(const QString& beforeFolder, const QString& sourceFolder,
                   const QString& output) {
  const auto derived = ReadForPictures(sourceFolder);
  if (!derived) return 1;
  const std::vector<size_t> chosen = ReviewViews(derived->photos);
  std::vector<QImage> after(chosen.size());
  builder::OnAllCores(chosen.size(), [&](size_t k) {
    after[k] = builder::PhotoPicture(derived->photos[chosen[k]]);
  });
  // Two pairs a row: before, after, before, after.
  const int columns = 4, cellW = 330, cellH = 260;
  const int rows = static_cast<int>((chosen.size() + 1) / 2);
  QImage sheet = SheetCanvas(columns, rows, cellW, cellH);
  QPainter painter(&sheet);
  SheetPen(painter);
  for (size_t k = 0; k < chosen.size(); ++k) {
    const builder::PhotoJob& job = derived->photos[chosen[k]];
    const QString caption = QString::fromStdString(job.caption);
    QImage before(SavedPhotoFile(beforeFolder, job.code));
    if (before.isNull()) {
      before = QImage(after[k].size(), QImage::Format_RGB32);
      before.fill(QColor(80, 80, 86));
    }
    const int row = static_cast<int>(k / 2), pair = static_cast<int>(k % 2);
    DrawCell(painter, QRect(pair * 2 * cellW, row * cellH, cellW, cellH), before,
             QStringLiteral("before: ") + caption);
    DrawCell(painter, QRect((pair * 2 + 1) * cellW, row * cellH, cellW, cellH), after[k],
             QStringLiteral("after: ") + caption);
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
  if (arguments.size() == 6 && arguments[1] == QLatin1String("contact-sheet") &&
      arguments[2] == QLatin1String("--before"))
    return BeforeAndAfter(arguments[3], arguments[4], arguments[5]);
  if (arguments.size() == 4 && arguments[1] == QLatin1String("photos"))
    return SavePhotos(arguments[2], arguments[3]);
  if (arguments.size() == 3 && arguments[1] == QLatin1String("report")) {
    QTextStream out(stdout);
    return builder::ReportDisc(arguments[2], out) ? 0 : 1;
  }
  return Usage();
}
