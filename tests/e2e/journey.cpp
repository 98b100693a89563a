// The journey of a first-time user through the installed program, on a real X server with a
// window manager: the start screen, the control screen, Go To a place by its name, a view of
// it, a step north, a view there, Home, and Exit through the exit dialog. Each step is judged
// by what is on the screen: the active window's title and geometry, and the pixels of the
// photo area against the photo decoded from the installed disc, and at the end by the exit code
// and the single-instance lock being free.
//
//   journey <installed root> <W>x<H> [<screenshot folder>]
//
// The installed root is a DESTDIR: the program is <root>/usr/bin/vantiqo-pelmory, started as
// the desktop entry says. Exit code 0 when every step looked right, 1 at the first that did
// not (with a screenshot of it), 77 when the machine lacks the X server or its tools.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "control/control_layout.h"
#include "data/gazetteer.h"
#include "explore/explore_layout.h"
#include "pictures/keystream.h"
#include "pictures/photo_decoder.h"
#include "platform/data_path.h"
#include "theme/theme.h"

namespace {

constexpr int kSkipped = 77;
const QString kControlTitle = QStringLiteral("Vantiqo Roduzir Home/Control Screen");
const QString kProgramTitle = QStringLiteral("Vantiqo Pelmory");
const QString kExitTitle = QStringLiteral("Vantiqo Roduzir");
// The place the journey goes to by name; the place north of it is looked up in the disc.
const QString kFirstPlace = QStringLiteral("Fennick");

struct StepFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

QElapsedTimer journeyClock;

void Say(const QString& text) {
  std::printf("[%6.1f s] %s\n", static_cast<double>(journeyClock.elapsed()) / 1000.0,
              text.toLocal8Bit().constData());
  std::fflush(stdout);
}

void Pause(int ms) {
  QThread::msleep(static_cast<unsigned long>(ms));
}

// A helper program's standard output; it must finish within five seconds.
QString Run(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
  QProcess process;
  process.start(program, arguments);
  const bool done = process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
  if (ok != nullptr) *ok = done;
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void Xdotool(const QStringList& arguments) {
  bool ok = false;
  Run(QStringLiteral("xdotool"), arguments, &ok);
  if (!ok)
    throw StepFailed("xdotool " + arguments.join(QLatin1Char(' ')).toStdString() + " failed");
}

struct Window {
  QString title;
  QRect geometry;
};

// The window that has the focus, as the window manager sees it.
std::optional<Window> ActiveWindow() {
  bool ok = false;
  const QString id = Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}, &ok);
  if (!ok || id.isEmpty()) return std::nullopt;
  Window window;
  window.title = Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), id}, &ok);
  if (!ok) return std::nullopt;
  const QString shell =
      Run(QStringLiteral("xdotool"),
          {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}, &ok);
  if (!ok) return std::nullopt;
  auto field = [&](const char* name) {
    const QRegularExpression pattern(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(name)),
                                     QRegularExpression::MultilineOption);
    return pattern.match(shell).captured(1).toInt();
  };
  window.geometry = QRect(field("X"), field("Y"), field("WIDTH"), field("HEIGHT"));
  return window;
}

QString Describe(const std::optional<Window>& window) {
  if (!window) return QStringLiteral("no active window");
  const QRect& g = window->geometry;
  return QStringLiteral("\"%1\" at %2,%3 size %4x%5")
      .arg(window->title)
      .arg(g.x())
      .arg(g.y())
      .arg(g.width())
      .arg(g.height());
}

// Mean difference per colour channel (0..255) between two pictures of the same size.
double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  if (x.size() != y.size() || x.isNull()) return 255;
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
             std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
  }
  return sum / (3.0 * x.width() * x.height());
}

class Journey {
 public:
  Journey(QString root, QSize screen, QString shots)
      : root_(std::move(root)), screen_(screen), shots_(std::move(shots)) {}
  ~Journey() { Stop(); }

  // Starts the X server and the window manager; false (skip) when they are not installed.
  bool StartDisplay();
  void Walk();
  // A screenshot named for the step, kept for whoever reads a failure.
  void Shot(const QString& name);

 private:
  void Stop();
  void StartProgram();
  // The active window once it has this title and geometry; with `required`, a timeout fails
  // the step, otherwise it gives nothing.
  std::optional<Window> WaitForWindow(const QString& step, const QString& title,
                                      const QRect& geometry, int timeoutMs, bool required = true);
  void WaitForPhoto(const QString& step, int view, int timeoutMs);
  QImage DecodedPhoto(int view) const;
  void Click(QPoint point);
  void Key(const QString& keys);

  QString root_;
  QSize screen_;
  QString shots_;
  QString disc_;
  QProcess server_, windowManager_, program_;
  QTemporaryDir home_;
  data::Gazetteer gazetteer_;
  int shotCount_ = 0;
};

bool Journey::StartDisplay() {
  for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"}) {
    if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
      std::printf("SKIPPED: %s is not installed (scripts/install-deps installs it)\n", tool);
      return false;
    }
  }
  // Xvfb picks a free display itself and writes its number to our pipe.
  server_.start(
      QStringLiteral("Xvfb"),
      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
       QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen_.width()).arg(screen_.height()),
       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  QString display;
  const QDeadlineTimer deadline(10000);
  while (display.isEmpty() && !deadline.hasExpired() && server_.state() != QProcess::NotRunning) {
    server_.waitForReadyRead(200);
    display = QString::fromLatin1(server_.readAllStandardOutput()).trimmed();
  }
  if (display.isEmpty()) throw StepFailed("Xvfb did not start");
  qputenv("DISPLAY", (QStringLiteral(":") + display).toLatin1());
  Say(QStringLiteral("X server :%1 at %2x%3")
          .arg(display)
          .arg(screen_.width())
          .arg(screen_.height()));

  windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  const QDeadlineTimer managed(10000);
  while (!Run(QStringLiteral("xprop"),
              {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
              .contains(QLatin1String("window id"))) {
    if (managed.hasExpired()) throw StepFailed("the window manager did not start");
    Pause(100);
  }
  return true;
}

void Journey::Stop() {
  for (QProcess* process : {&program_, &windowManager_, &server_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(3000)) {
      process->kill();
      process->waitForFinished(3000);
    }
  }
}

void Journey::Shot(const QString& name) {
  if (shots_.isEmpty() || QGuiApplication::primaryScreen() == nullptr) return;
  QDir().mkpath(shots_);
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      QStringLiteral("%1/%2-%3.png")
          .arg(shots_)
          .arg(++shotCount_, 2, 10, QLatin1Char('0'))
          .arg(name));
}

void Journey::Click(QPoint point) {
  Xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
           QStringLiteral("click"), QStringLiteral("1")});
}

void Journey::Key(const QString& keys) {
  Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"), keys});
}

std::optional<Window> Journey::WaitForWindow(const QString& step, const QString& title,
                                             const QRect& geometry, int timeoutMs, bool required) {
  const QDeadlineTimer deadline(timeoutMs);
  std::optional<Window> window;
  for (;;) {
    if (program_.state() == QProcess::NotRunning)
      throw StepFailed(step.toStdString() + ": the program ended (exit code " +
                       std::to_string(program_.exitCode()) + ")");
    window = ActiveWindow();
    if (window && window->title == title && window->geometry == geometry) break;
    if (deadline.hasExpired()) {
      if (!required) return std::nullopt;
      Shot(QStringLiteral("failed"));
      throw StepFailed(QStringLiteral("%1: expected \"%2\" at %3,%4 size %5x%6, found %7")
                           .arg(step, title)
                           .arg(geometry.x())
                           .arg(geometry.y())
                           .arg(geometry.width())
                           .arg(geometry.height())
                           .arg(Describe(window))
                           .toStdString());
    }
    Pause(100);
  }
  Say(step + QStringLiteral(": ") + Describe(window));
  return window;
}

QImage Journey::DecodedPhoto(int view) const {
  const bool portrait = gazetteer_.IsPortrait(view);
  QImage image(portrait ? QSize(400, 600) : QSize(768, 512), QImage::Format_RGB32);
  const QString path = platform::DataPath(disc_, gazetteer_.PhotoFileName(view));
  std::FILE* file = pictures::OpenPhotoFile(QFile::encodeName(path).constData());
  if (file == nullptr) throw StepFailed("cannot open " + path.toStdString());
  pictures::Keystream generator;
  generator.ScrambleSeed(path.section(QLatin1Char('/'), -1).toLatin1().constData());
  pictures::PhotoDecoder decoder;
  bool ok = decoder.JpegBegin(file, generator, image.width(), image.height());
  if (ok) {
    for (int row = 0; ok && row < image.height(); ++row)
      ok = decoder.JpegReadRow(image.scanLine(row));
    ok = decoder.JpegEnd(ok);
  }
  std::fclose(file);
  if (!ok) throw StepFailed("cannot decode " + path.toStdString());
  return image;
}

void Journey::WaitForPhoto(const QString& step, int view, int timeoutMs) {
  const explore::ExploreLayout layout = explore::LayOutExplore(
      screen_.width(), screen_.height(), control::IconImageLeft(screen_.width()), 0);
  const QRect area = gazetteer_.IsPortrait(view) ? layout.portPicture : layout.lanPicture;
  // The program shows the photo stretched smoothly over the area, as Qt scales it.
  const QImage expected =
      DecodedPhoto(view).scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QDeadlineTimer deadline(timeoutMs);
  double difference = 255;
  for (;;) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    difference = MeanDifference(screen.copy(area), expected);
    if (difference < 2.0) break;
    if (deadline.hasExpired()) {
      Shot(QStringLiteral("failed"));
      throw StepFailed(QStringLiteral("%1: the photo area does not show \"%2\" (mean difference "
                                      "%3 of 255)")
                           .arg(step, gazetteer_.ViewTitle(view))
                           .arg(difference, 0, 'f', 1)
                           .toStdString());
    }
    Pause(200);
  }
  Say(QStringLiteral("%1: the photo area shows \"%2\" (mean difference %3 of 255)")
          .arg(step, gazetteer_.ViewTitle(view))
          .arg(difference, 0, 'f', 2));
}

void Journey::StartProgram() {
  // Started as the desktop entry says, with the installed bin folder on the PATH.
  const QString usr = root_ + QStringLiteral("/usr");
  QSettings entry(usr + QStringLiteral("/share/applications/example.vantiqo.Pelmory.desktop"),
                  QSettings::IniFormat);
  const QString exec = entry.value(QStringLiteral("Desktop Entry/Exec")).toString();
  const QString program =
      QStandardPaths::findExecutable(exec.section(QLatin1Char(' '), 0, 0), {usr + "/bin"});
  if (program.isEmpty())
    throw StepFailed("the desktop entry's Exec \"" + exec.toStdString() +
                     "\" names no installed program");

  // A home of its own: the user's options say no help window at start (option bit 1).
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString home = home_.path();
  for (const char* folder : {"config", "xdg", "runtime", "data"}) QDir(home).mkdir(folder);
  QFile::setPermissions(home + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QDir().mkpath(home + "/config/Vantiqo Software Ltd/Vantiqo Pelmory");
  QFile options(home + "/config/Vantiqo Software Ltd/Vantiqo Pelmory/1.3.ini");
  if (!options.open(QIODevice::WriteOnly) || options.write("[General]\nStateBits=1\n") < 0)
    throw StepFailed("cannot write the options");
  options.close();
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/config");
  environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home + "/xdg");
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + "/runtime");
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + "/data");
  environment.insert(QStringLiteral("PATH"), usr + "/bin:" + environment.value("PATH"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  // A sanitizer build of the program reports leaks at exit; the libraries below Qt keep a few
  // allocations for the life of the process, as in the unit tests.
  QFile suppressions(home + "/lsan.supp");
  if (!suppressions.open(QIODevice::WriteOnly) ||
      suppressions.write("leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\n") < 0)
    throw StepFailed("cannot write the leak suppressions");
  suppressions.close();
  environment.insert(QStringLiteral("LSAN_OPTIONS"), "suppressions=" + home + "/lsan.supp");
  program_.setProcessEnvironment(environment);
  program_.setProcessChannelMode(QProcess::ForwardedChannels);
  program_.start(program, {});
  if (!program_.waitForStarted(5000)) throw StepFailed("cannot start " + program.toStdString());
  Say(QStringLiteral("started %1 (the desktop entry's Exec=%2)").arg(program, exec));
}

void Journey::Walk() {
  const int w = screen_.width(), h = screen_.height();
  disc_ = root_ + QStringLiteral("/usr/lib/vantiqo-pelmory/");
  if (gazetteer_.Load(disc_ + "BTab.dat", disc_ + "ExtraText.txt", disc_ + "StartHere.txt") !=
      data::GazetteerError::None)
    throw StepFailed("cannot read the installed disc in " + disc_.toStdString());
  const int first = gazetteer_.FindPlaceByName(kFirstPlace);
  const int north = gazetteer_.StepNorth(first, false);
  if (first < 0 || north < 0 || gazetteer_.EndViewOf(north) - gazetteer_.FirstViewOf(north) < 2)
    throw StepFailed("the disc has no " + kFirstPlace.toStdString() +
                     " with a place of two views north of it");

  StartProgram();

  // The start screen: the logo centred a little above the middle.
  const QRect logo((w - theme::ScaleX(w, 362)) / 2, h * 2 / 5 - theme::ScaleY(h, 201) / 2,
                   theme::ScaleX(w, 362), theme::ScaleY(h, 201));
  WaitForWindow(QStringLiteral("start screen"), kProgramTitle, logo, 30000);
  Shot(QStringLiteral("start"));
  // A click on the logo ends the start sequence once the other windows are made; without one
  // the tune plays on for 27 seconds. A click that came before they were ready (a slow
  // machine) is given again, all within 19 seconds, so the tune's end cannot stand in for it.
  Pause(5000);
  for (int click = 1;; ++click) {
    Click(logo.center());
    if (WaitForWindow(QStringLiteral("control screen"), kControlTitle, QRect(0, 0, w, h),
                      click < 3 ? 3000 : 8000, click == 3))
      break;
    Say(QStringLiteral("the click on the logo did not end the start sequence yet"));
  }
  Shot(QStringLiteral("control"));

  // Go To by name: the name box is second in the page's tab order, after the check box.
  Key(QStringLiteral("Tab"));
  Key(QStringLiteral("Tab"));
  Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), kFirstPlace});
  Key(QStringLiteral("Return"));
  WaitForWindow(QStringLiteral("explore ") + gazetteer_.PlaceName(first), kProgramTitle,
                QRect(0, 0, w, h), 15000);
  Shot(QStringLiteral("explore"));

  Key(QStringLiteral("1"));
  WaitForPhoto(QStringLiteral("view 1"), gazetteer_.FirstViewOf(first), 10000);
  Shot(QStringLiteral("view"));

  Key(QStringLiteral("Up"));
  Pause(1000);
  Key(QStringLiteral("2"));
  WaitForPhoto(
      QStringLiteral("north to ") + gazetteer_.PlaceName(north) + QStringLiteral(", view 2"),
      gazetteer_.FirstViewOf(north) + 1, 10000);
  Shot(QStringLiteral("north"));

  Key(QStringLiteral("Home"));
  WaitForWindow(QStringLiteral("Home"), kControlTitle, QRect(0, 0, w, h), 10000);
  Shot(QStringLiteral("home"));

  // Exit: the control screen's Exit button, then the dialog's own Exit button.
  Click(control::LayOutControl(w, h).closeButton.center());
  const std::optional<Window> dialog =
      WaitForWindow(QStringLiteral("exit dialog"), kExitTitle,
                    QRect((w - 800) / 2, (h - 600) / 2, 800, 600), 10000);
  Shot(QStringLiteral("exit"));
  Click(dialog->geometry.topLeft() + QPoint(304 + 46, 559 + 16));

  if (!program_.waitForFinished(20000)) {
    Shot(QStringLiteral("failed"));
    throw StepFailed("the program did not end after Exit");
  }
  if (program_.exitStatus() != QProcess::NormalExit || program_.exitCode() != 0)
    throw StepFailed("the program ended with exit code " + std::to_string(program_.exitCode()));
  // The single-instance marker is the kernel's lock on the file; the unlocked file may stay.
  const QByteArray marker = QFile::encodeName(home_.path() + "/runtime/VantiqoPelmoryRunning.lock");
  const int fd = ::open(marker.constData(), O_RDWR | O_CLOEXEC);
  if (fd >= 0) {
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    if (!free) throw StepFailed("the program's lock is still held after it ended");
  }
  Say(QStringLiteral("the program ended with exit code 0 and holds no lock"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: journey <installed root> <W>x<H> [<screenshot folder>]\n");
    return 2;
  }
  journeyClock.start();
  const QString root = QString::fromLocal8Bit(argv[1]);
  const QStringList size = QString::fromLatin1(argv[2]).split(QLatin1Char('x'));
  const QString shots = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
  if (!shots.isEmpty()) QDir(shots).removeRecursively();
  if (size.size() != 2) return 2;
  Journey journey(root, QSize(size[0].toInt(), size[1].toInt()), shots);
  try {
    if (!journey.StartDisplay()) return kSkipped;
    // Our own connection to the same display, for its screenshots.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QGuiApplication application(argc, argv);
    journey.Walk();
  } catch (const StepFailed& failure) {
    std::printf("FAILED: %s\n", failure.what());
    return 1;
  }
  Say(QStringLiteral("journey done"));
  return 0;
}
