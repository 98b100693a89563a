/*
 * Holds the program's windows and its lifetime from start to exit. CreateWindows builds every
 * window around this frame and installs the frame as an event filter for the whole application.
 * EnsureEnvironmentChecked runs the start-up checks once: the single-instance lock, screen size,
 * colour depth, memory and the data folder. InitOtherWindows then sets up the remaining windows.
 * RequestExit asks through the modal exit dialog, and QuitProgram saves the options, hides and
 * frees everything, and stops the event loop. The quitting_ flag is shared by most methods: once
 * it is set, later setup, exit and quit requests do nothing.
 */
#include "app/app_frame.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "app/app_name.h"
#include "control/control_window.h"
#include "data/gazetteer.h"
#include "explore/explore_window.h"
#include "map/city_inset_window.h"
#include "map/map_key.h"
#include "map/map_window.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/instance_lock.h"
#include "platform/system_facts.h"
#include "screens/about_box.h"
#include "screens/exit_dialog.h"
#include "screens/help_window.h"
#include "screens/intro_window.h"
#include "screens/start_window.h"
#include "screens/upgrade_box.h"
#include "show/slideshow_window.h"

namespace app {
namespace {

// Total memory below 60,000,000 bytes sets lowMemory_. At or below 12,582,912 bytes (12 ×
// 1,048,576) a warning is shown, but the program still runs.
constexpr uint64_t kLowMemoryBytes = 60'000'000;
constexpr uint64_t kTooLittleMemoryBytes = 12'582'912;

// These helpers accept null, so callers need no check for a window that was never made or has
// already been cleared.
void HideAndDisable(QWidget* window) {
  if (window == nullptr) return;
  window->hide();
  window->setEnabled(false);
}

void SetEnabled(QWidget* window, bool on) {
  if (window != nullptr) window->setEnabled(on);
}

void Hide(QWidget* window) {
  if (window != nullptr) window->hide();
}

}  // namespace

AppFrame::AppFrame(platform::SystemFacts& facts, platform::Dialogs& dialogs,
                   platform::SettingsStore& settings, data::Gazetteer& gazetteer)
    : facts_(facts), dialogs_(dialogs), state_(settings), gazetteer_(gazetteer) {}

AppFrame::~AppFrame() {
  // The filter is removed before any window goes, so eventFilter is not called while teardown is
  // under way. qApp may already be gone at this point.
  if (qApp != nullptr) qApp->removeEventFilter(this);
  // Windows go in the reverse order of their creation; each pointer is cleared first so
  // that nothing reaches a window that is being destroyed.
  HVStartWin = nullptr;
  HVHomeWin = nullptr;
  HVExplore = nullptr;
  MapWin = nullptr;
  MapKey = nullptr;
  HVLondon = nullptr;
  HVShowWin = nullptr;
  ExitInfoDlg = nullptr;
  HVAnimWin = nullptr;
  HVHelpWin = nullptr;
  HVAboutBox = nullptr;
  UpgradeBox = nullptr;
  while (!windows_.empty()) windows_.pop_back();
}

// The filter is installed before the windows exist, so their events pass through eventFilter from
// the start. This creation order is the order in which the destructor removes them, reversed.
void AppFrame::CreateWindows() {
  if (qApp != nullptr) qApp->installEventFilter(this);
  windows_.emplace_back(new THVStartWin(*this));
  windows_.emplace_back(new THVHomeWin(*this));
  windows_.emplace_back(new THVExplore(*this));
  windows_.emplace_back(new TMapWin(*this));
  windows_.emplace_back(new TMapKey(*this));
  windows_.emplace_back(new THVLondon(*this));
  windows_.emplace_back(new THVShowWin(*this));
  windows_.emplace_back(new TExitInfoDlg(*this));
  windows_.emplace_back(new THVAnimWin(*this));
  windows_.emplace_back(new THVHelpWin(*this));
  windows_.emplace_back(new THVAboutBox(*this));
  windows_.emplace_back(new TUpgradeBox(*this));
}

// screenHeight_ stays 0 until the screen step of CheckEnvironment runs. After a failed lock,
// quitting_ is already set by QuitProgram, so the checks never run a second time.
void AppFrame::EnsureEnvironmentChecked() {
  if (screenHeight_ == 0 && !quitting_) CheckEnvironment();
}

void AppFrame::CheckEnvironment() {
  const uint64_t totalMemory = facts_.TotalMemoryBytes();

  instanceLock_ = std::make_unique<platform::InstanceLock>(facts_.RuntimeFolder(),
                                                           QStringLiteral("VantiqoPelmoryRunning"));
  // A second instance stops here, before it touches the stored state. EndProcess(0) ends it with
  // status 0 after the quit.
  if (!instanceLock_->Acquire()) {
    ShowErrorBox(QStringLiteral("APPNAME is already running"));
    QuitProgram();
    facts_.EndProcess(0);
    return;
  }

  state_.EnsureStateKeys();

  const platform::SystemFacts::Screen screen = facts_.PrimaryScreen();
  screenHeight_ = screen.height;
  screenWidth_ = screen.width;
  // Both sides must meet the minimum. For example, 1024 x 576 fails on its height.
  if (screenHeight_ < 600 || screenWidth_ < 800) {
    ShowErrorBox(QStringLiteral("Set screen area to at least 800 x 600 in High or True Colour"));
    QuitProgram();
    return;
  }

  colourDepth_ = screen.depth;
  // A low colour depth only warns; start-up goes on.
  if (colourDepth_ < 16) {
    ShowWarningBox(QStringLiteral(
        "APPNAME is designed for Display Properties Settings of High (16-bit) or True (24-bit) "
        "Colour."));
  }

  // Linux is the supported system; it counts as the NT family, never as old Windows 95.
  const platform::SystemFacts::Version version = facts_.KernelVersion();
  // The major version goes in the high byte. For example, kernel 6.8 gives 6 * 256 + 8 = 1544.
  osVersion_ = version.major * 256 + version.minor;
  isNtFamily_ = true;
  oldWindows95_ = false;

  // Integer division rounds down, so 16,000,000 bytes gives 15.
  memoryMB_ = static_cast<int>(totalMemory / 1'048'576);
  lowMemory_ = totalMemory < kLowMemoryBytes;
  if (totalMemory <= kTooLittleMemoryBytes) {
    ShowWarningBox(QStringLiteral(
        "APPNAME is designed for machines with 16MB memory or more. With less it runs slowly "
        "and may fail."));
  }

  LocateDataRoot();
  // Photos are looked for under the same folder as the data.
  photoRoot_ = dataRoot_;
}

// dataRoot_ is the program's folder with a trailing slash. For example, /opt/a/bin/prog gives
// /opt/a/bin/. A path with no slash gives "/".
void AppFrame::LocateDataRoot() {
  // The data lies beside the program, as on the disc.
  const QString program = facts_.ProgramFilePath();
  const qsizetype slash = program.lastIndexOf(QLatin1Char('/'));
  const QString folder = slash >= 0 ? program.left(slash) : QString();
  developmentMode_ = false;
  dataRoot_ = folder + QLatin1Char('/');
}

QString AppFrame::MakeDataPath(const QString& name) const {
  return platform::DataPath(dataRoot_, name);
}

// quiet is ignored. Existence is tested by opening the file for reading, so an unreadable file
// counts as absent.
bool AppFrame::FileExists(const QString& path, bool /*quiet*/) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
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

// The start, animation, about, upgrade and exit windows are left alone. This keeps the exit dialog
// usable while RequestExit has the others disabled.
void AppFrame::EnableMainWindows(bool on) {
  SetEnabled(HVHelpWin, on);
  SetEnabled(HVShowWin, on);
  SetEnabled(MapKey, on);
  SetEnabled(MapWin, on);
  SetEnabled(HVExplore, on);
  SetEnabled(HVHomeWin, on);
}

// The map is hidden through HideMap rather than hide().
void AppFrame::HideMainWindows() {
  Hide(HVHelpWin);
  Hide(HVAnimWin);
  Hide(HVStartWin);
  Hide(HVShowWin);
  Hide(MapKey);
  if (MapWin != nullptr) MapWin->HideMap();
  Hide(HVExplore);
  Hide(HVHomeWin);
}

// The setup runs on the first call only. quitting_ is checked after each step: once it is set, no
// further window is set up and firstTimeInit_ stays true. Window-restore handling in eventFilter
// starts only after every step has finished.
void AppFrame::InitOtherWindows() {
  if (!firstTimeInit_ || quitting_) return;
  if (HVExplore != nullptr) HVExplore->SetUpExplore();
  if (quitting_) return;
  if (MapWin != nullptr) MapWin->SetUpMapWindow();
  if (quitting_) return;
  if (MapKey != nullptr) MapKey->SetUpMapKey();
  if (quitting_) return;
  if (HVLondon != nullptr) HVLondon->SetUpCityInset();
  if (quitting_) return;
  if (HVShowWin != nullptr) HVShowWin->SetUpShowWindow();
  if (quitting_) return;
  if (ExitInfoDlg != nullptr) ExitInfoDlg->SetUpExitDialog();
  if (quitting_) return;
  restoreHandlerInstalled_ = true;
  firstTimeInit_ = false;
}

// With no window remembered, the home window is the one shown again on cancel. Any result other
// than Rejected quits. Cancel re-enables the main windows, shows the remembered explore, show or
// home window, and forgets it.
void AppFrame::RequestExit() {
  if (ExitInfoDlg == nullptr || quitting_) return;
  EnableMainWindows(false);
  if (HVHomeWin != nullptr) HVHomeWin->ClearActiveControl();
  if (returnWindow_ == kReturnNone) returnWindow_ = kReturnControl;

  const int result = dialogs_.ExecModal(*ExitInfoDlg);
  if (result != QDialog::Rejected) {
    QuitProgram();
    return;
  }
  EnableMainWindows(true);
  QWidget* back = returnWindow_ == kReturnExplore ? static_cast<QWidget*>(HVExplore)
                  : returnWindow_ == kReturnShow  ? static_cast<QWidget*>(HVShowWin)
                                                  : static_cast<QWidget*>(HVHomeWin);
  if (back != nullptr) back->show();
  returnWindow_ = kReturnNone;
}

// The home window's options are read into the state bits before that window is hidden and its data
// released. The start window is only disabled, not hidden. QCoreApplication::quit only asks the
// event loop to end, so the flag is set straight after it.
void AppFrame::QuitProgram() {
  if (quitting_) return;
  SetHintsEnabled(false);

  if (HVHomeWin != nullptr) {
    const THVHomeWin::Options options = HVHomeWin->CurrentOptions();
    state_.SetStateBit(OptionBits::kMusicOff, !options.musicOn, true);
    state_.SetStateBit(OptionBits::kScrollingTitles, options.scrollingTitles, true);
    state_.SetStateBit(OptionBits::kCaptions, options.captions, true);
    state_.SetStateBit(OptionBits::kUserMusic, options.userMusic, true);
  }

  HideAndDisable(HVHelpWin);
  HideAndDisable(HVAnimWin);
  HideAndDisable(HVShowWin);
  HideAndDisable(MapKey);
  if (MapWin != nullptr) {
    MapWin->HideMap();
    MapWin->setEnabled(false);
  }
  HideAndDisable(HVExplore);
  HideAndDisable(HVHomeWin);
  SetEnabled(HVStartWin, false);

  if (MapWin != nullptr) MapWin->FreeMapTiles();
  if (HVExplore != nullptr) HVExplore->TearDownExplore();
  if (HVHomeWin != nullptr) ReleaseGlobalData();

  if (instanceLock_) instanceLock_->Release();
  QCoreApplication::quit();
  quitting_ = true;
}

// Both roots are emptied, so a later MakeDataPath builds from an empty root.
void AppFrame::ReleaseGlobalData() {
  gazetteer_.Release();
  if (HVHomeWin != nullptr) HVHomeWin->ReleaseMiniMapPicture();
  dataRoot_.clear();
  photoRoot_.clear();
}

// The three files are looked for in the data folder. Any error ends the start sequence, shows the
// matching message and quits. Success returns without changing anything.
void AppFrame::LoadGazetteer() {
  const data::GazetteerError error = gazetteer_.Load(MakeDataPath(QStringLiteral("BTab.dat")),
                                                     MakeDataPath(QStringLiteral("ExtraText.txt")),
                                                     MakeDataPath(QStringLiteral("StartHere.txt")));
  QString message;
  switch (error) {
    case data::GazetteerError::None:
      return;
    case data::GazetteerError::CannotOpen:
      message = QStringLiteral("Cannot read data file - is APPNAME correctly installed?");
      break;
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

// Each raise puts its window on top. When several are visible, the one latest in this list ends up
// uppermost.
void AppFrame::BringUtilityWindowsToFront() {
  QWidget* windows[] = {ExitInfoDlg, MapWin, MapKey, HVLondon, HVHelpWin, HVAboutBox, UpgradeBox};
  for (QWidget* window : windows) {
    if (window != nullptr && window->isVisible()) window->raise();
  }
}

// Returning true swallows tooltips while hints are off. A top-level window leaving the minimized
// state brings the visible utility windows forward. That event is still passed on, not consumed.
bool AppFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip && !hintsEnabled_) return true;
  if (event->type() == QEvent::WindowStateChange && restoreHandlerInstalled_ &&
      watched->isWidgetType()) {
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && (change->oldState() & Qt::WindowMinimized) &&
        !(widget->windowState() & Qt::WindowMinimized))
      BringUtilityWindowsToFront();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace app
