/*
 * Implements the shared frame: the start-up checks that fill the facts, the message boxes, the
 * data paths, the shared printer and the quit path. CheckEnvironment runs once, from whichever
 * caller reaches it first; it takes the instance lock, then checks screen, colour depth and
 * memory, and last locates the data root. A fatal step shows a box and calls QuitProgram, which
 * sets quitting_ and keeps later checks from running. The constructor installs an application-wide
 * event filter through which tooltips are dropped while hints are off.
 */
#include "frame/app_frame.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPrinter>

#include "data/gazetteer.h"
#include "frame/app_name.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/instance_lock.h"
#include "platform/printing.h"
#include "platform/system_facts.h"
#include "platform/termination_signals.h"

namespace frame {
namespace {

// Below this total memory, LowMemory is true.
constexpr uint64_t kLowMemoryBytes = 60'000'000;
// At or below this total, start-up only warns and carries on.
constexpr uint64_t kTooLittleMemoryBytes = 12'582'912;

}  // namespace

AppFrame::AppFrame(platform::SystemFacts& system, platform::Dialogs& dialogs,
                   platform::SettingsStore& settings, data::Gazetteer& gazetteer)
    : system_(system),
      dialogs_(dialogs),
      state_(settings),
      gazetteer_(gazetteer),
      ownPrinting_(std::make_unique<platform::Printing>()),
      printing_(ownPrinting_.get()) {
  // With no application object yet, no filter is installed and tooltips are never suppressed.
  if (qApp != nullptr) qApp->installEventFilter(this);
}

AppFrame::~AppFrame() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

QPrinter& AppFrame::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void AppFrame::SetPrinting(platform::Printing* printing) {
  // nullptr brings back the frame's own Printing, made in the constructor, so printing_ is never
  // null.
  printing_ = printing != nullptr ? printing : ownPrinting_.get();
}

bool AppFrame::PrintBox() {
  // The flag is true only while the modal dialog runs, so code reached from events during it can
  // see the dialog is up.
  printDialogOpen_ = true;
  const bool print = dialogs_.ExecPrintDialog(Printer());
  printDialogOpen_ = false;
  return print;
}

void AppFrame::PrinterSetupBox() {
  setupDialogOpen_ = true;
  dialogs_.ExecPageSetupDialog(Printer());
  setupDialogOpen_ = false;
}

void AppFrame::ShowPrinterTakesNoBitmapsBox() {
  dialogs_.ShowMessage(platform::Dialogs::Icon::Error, kNationalTitle + QStringLiteral(" Error"),
                       QStringLiteral("Printer does not print bitmaps"));
}

void AppFrame::ShowPrintingStoppedBox(int errorCode) {
  dialogs_.ShowMessage(platform::Dialogs::Icon::Error, kNationalTitle + QStringLiteral(" Error"),
                       QStringLiteral("Printing stopped with error code %1").arg(errorCode));
}

void AppFrame::EnsureEnvironmentChecked() {
  // The screen height stays 0 until the checks reach the screen step; quitting_ keeps a start that
  // has already failed from asking again.
  if (facts_.screenHeight_ == 0 && !quitting_) CheckEnvironment();
}

void AppFrame::CheckEnvironment() {
  // The checks run once, whichever window asks first; a failed check has quit already.
  if (environmentChecked_) return;
  environmentChecked_ = true;
  const uint64_t totalMemory = system_.TotalMemoryBytes();

  instanceLock_ = std::make_unique<platform::InstanceLock>(system_.RuntimeFolder(),
                                                           QStringLiteral("VantiqoPelmoryRunning"));
  // Only kAcquired goes on; the other two results show a box, run QuitProgram and end the process
  // at once with code 0.
  switch (instanceLock_->Acquire()) {
    case platform::InstanceLock::Result::kAcquired:
      break;
    case platform::InstanceLock::Result::kHeldElsewhere:
      ShowErrorBox(QStringLiteral("APPNAME is already running"));
      QuitProgram();
      system_.EndProcess(0);
      return;
    case platform::InstanceLock::Result::kCannotCreate:
      // Not another instance: say what stands in the way instead.
      ShowErrorBox(QStringLiteral("APPNAME cannot start: its lock file %1 cannot be made (%2).")
                       .arg(instanceLock_->FileName(), instanceLock_->ErrorText()));
      QuitProgram();
      system_.EndProcess(0);
      return;
  }

  // The settings key is made in both copies before any option is read; a failure is ignored.
  state_.EnsureStateKeys();

  const platform::SystemFacts::Screen screen = system_.PrimaryScreen();
  facts_.screenHeight_ = screen.height;
  facts_.screenWidth_ = screen.width;
  // Either side too small is fatal, so 1024 x 576 fails on its height; a colour depth under 16,
  // checked next, only warns.
  if (facts_.screenHeight_ < 600 || facts_.screenWidth_ < 800) {
    ShowErrorBox(QStringLiteral("Set screen area to at least 800 x 600 in High or True Colour"));
    QuitProgram();
    return;
  }

  facts_.colourDepth_ = screen.depth;
  if (facts_.colourDepth_ < 16) {
    ShowWarningBox(QStringLiteral(
        "APPNAME is designed for Display Properties Settings of High (16-bit) or True (24-bit) "
        "Colour."));
  }

  // Linux is the supported system; it counts as the NT family, never as old Windows 95.
  const platform::SystemFacts::Version version = system_.KernelVersion();
  // Example: kernel 5.15 gives 5 * 256 + 15 = 1295.
  facts_.osVersion_ = version.major * 256 + version.minor;
  facts_.isNtFamily_ = true;
  facts_.oldWindows95_ = false;

  // Truncated to whole mebibytes: 60'000'000 bytes gives 57.
  facts_.memoryMB_ = static_cast<int>(totalMemory / 1'048'576);
  facts_.lowMemory_ = totalMemory < kLowMemoryBytes;
  if (totalMemory <= kTooLittleMemoryBytes) {
    ShowWarningBox(QStringLiteral(
        "APPNAME is designed for machines with 16MB memory or more. With less it runs slowly "
        "and may fail."));
  }

  LocateDataRoot();
  facts_.photoRoot_ = facts_.dataRoot_;
}

void AppFrame::LocateDataRoot() {
  // The data lies beside the program, as on the disc.
  const QString program = system_.ProgramFilePath();
  // With no slash the folder is empty and the data root becomes just "/".
  const qsizetype slash = program.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash >= 0 ? program.left(slash) : QString();
  facts_.developmentMode_ = false;
  facts_.dataRoot_ = folder + QLatin1Char('/');
}

QString AppFrame::MakeDataPath(const QString& name) const {
  return platform::DataPath(facts_.dataRoot_, name);
}

QString AppFrame::UserMusicPath() const {
  return platform::DataPath(system_.UserDataFolder(), QStringLiteral("000\\UserMusic.mid"));
}

bool AppFrame::FileExists(const QString& path, bool /*quiet*/) {
  QFile file(path);
  // quiet is not used; the file is opened only for a path that IsDataFile accepts, and QFile
  // closes it on leaving scope.
  return platform::IsDataFile(path) && file.open(QIODevice::ReadOnly);
}

void AppFrame::ShowErrorBox(const QString& text) {
  dialogs_.ShowMessage(platform::Dialogs::Icon::Error, BoxTitle(QStringLiteral(" Error")),
                       ExpandAppName(text));
}

void AppFrame::ShowWarningBox(const QString& text) {
  dialogs_.ShowMessage(platform::Dialogs::Icon::Warning, BoxTitle(QStringLiteral(" Warning")),
                       ExpandAppName(text));
}

bool AppFrame::AskRetryOrCancel(const QString& text) {
  return dialogs_.AskRetryOrCancel(BoxTitle(QStringLiteral(" Error")), ExpandAppName(text));
}

void AppFrame::EndProcess(int code) {
  system_.EndProcess(code);
}

void AppFrame::QuitProgram() {
  // Once a call has finished, later calls return here, so closingDown is not emitted again.
  if (quitting_) return;
  SetHintsEnabled(false);
  // Listeners save the options and close the windows before the instance lock is let go.
  emit closingDown();
  if (instanceLock_) instanceLock_->Release();
  // quit() ends only an event loop that is running, so start-up code tests Quitting() to stop its
  // own work.
  QCoreApplication::quit();
  quitting_ = true;
}

void AppFrame::QuitOnTerminationSignals() {
  if (terminationSignals_) return;
  terminationSignals_ = std::make_unique<platform::TerminationSignals>();
  connect(terminationSignals_.get(), &platform::TerminationSignals::received, this,
          &AppFrame::QuitProgram);
}

void AppFrame::ReleaseGlobalData() {
  gazetteer_.Release();
  facts_.dataRoot_.clear();
  facts_.photoRoot_.clear();
}

void AppFrame::QuitForMissingDataFile() {
  // Set before the box, so anything run while the box is open already sees the start sequence as
  // over.
  startSequenceOver_ = true;
  ShowErrorBox(QStringLiteral("Cannot read data file - is APPNAME correctly installed?"));
  QuitProgram();
}

void AppFrame::QuitForMissingDataFiles() {
  startSequenceOver_ = true;
  ShowErrorBox(QStringLiteral("Cannot read data files - is APPNAME correctly installed?"));
  QuitProgram();
}

void AppFrame::LoadGazetteer() {
  const data::GazetteerError error = gazetteer_.Load(MakeDataPath(QStringLiteral("BTab.dat")),
                                                     MakeDataPath(QStringLiteral("ExtraText.txt")),
                                                     MakeDataPath(QStringLiteral("StartHere.txt")));
  // CannotOpen takes the missing-file path; the other two errors set message and fall through to
  // the shared box and quit.
  QString message;
  switch (error) {
    case data::GazetteerError::None:
      return;
    case data::GazetteerError::CannotOpen:
      QuitForMissingDataFile();
      return;
    case data::GazetteerError::NotUnderstood:
      message = QStringLiteral("Data file not understood - is APPNAME correctly installed?");
      break;
    case data::GazetteerError::OutOfMemory:
      message = QStringLiteral(
          "Out of memory - quit other applications or switch screen to 800 x 600 then try again");
      break;
  }
  startSequenceOver_ = true;
  ShowErrorBox(message);
  QuitProgram();
}

bool AppFrame::eventFilter(QObject* watched, QEvent* event) {
  // Returning true swallows the tooltip for every object of the application while hints are off;
  // other events go on as usual.
  if (event->type() == QEvent::ToolTip && !hintsEnabled_) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace frame
