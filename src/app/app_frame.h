#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "app/option_bits.h"

class QWidget;
class THVStartWin;
class THVHomeWin;
class THVExplore;
class TMapWin;
class TMapKey;
class THVLondon;
class THVShowWin;
class TExitInfoDlg;
class THVAnimWin;
class THVHelpWin;
class THVAboutBox;
class TUpgradeBox;

namespace data {
class Gazetteer;
}
namespace platform {
class Dialogs;
class InstanceLock;
class SystemFacts;
}  // namespace platform

namespace app {

// The program's frame: the start-up checks and values every screen reads, the windows in
// their creation order, the message boxes, the data paths and the one way out.
class AppFrame final : public QObject {
  Q_OBJECT

 public:
  // Values of ReturnWindow: the window to show again when the exit dialog is cancelled.
  static constexpr int kReturnNone = -1;
  static constexpr int kReturnControl = 0;
  static constexpr int kReturnExplore = 1;
  static constexpr int kReturnShow = 2;

  AppFrame(platform::SystemFacts& facts, platform::Dialogs& dialogs,
           platform::SettingsStore& settings, data::Gazetteer& gazetteer);
  ~AppFrame() override;

  // Creates the twelve windows in their fixed order; each one's creation runs its part of
  // the start-up. Afterwards the caller shows the start window unless Quitting() is set.
  void CreateWindows();

  // Start-up checks: single instance, settings key, screen, colour depth, system, memory,
  // data root. Runs once; later calls do nothing.
  void CheckEnvironment();
  // What each window's creation does: the checks, unless some window ran them already.
  void EnsureEnvironmentChecked();
  void LocateDataRoot();
  // The data root followed by a relative name such as "BTab.dat" or "000\J0.dat".
  QString MakeDataPath(const QString& name) const;
  // Whether the file can be opened for reading. quiet is kept for callers that probe a
  // medium that may be missing; Linux shows no system box either way.
  static bool FileExists(const QString& path, bool quiet = false);

  void ShowErrorBox(const QString& text);
  void ShowWarningBox(const QString& text);
  // Retry and Cancel; true when the user chose Cancel.
  bool AskRetryOrCancel(const QString& text);

  void EnableMainWindows(bool on);
  void HideMainWindows();
  // One-time set-up of the windows behind the start screen, run once it is up.
  void InitOtherWindows();
  // Every way out of the program: the exit dialog, then QuitProgram unless cancelled.
  void RequestExit();
  // Orderly shutdown: saves the options, hides and disables the windows, frees the data and
  // ends the message loop. Safe to call during start-up and more than once.
  void QuitProgram();
  void ReleaseGlobalData();
  // Loads the gazetteer and side texts; on failure reports it and quits.
  void LoadGazetteer();

  // Application hints (tooltips): QuitProgram switches them off.
  void SetHintsEnabled(bool on) { hintsEnabled_ = on; }
  bool HintsEnabled() const { return hintsEnabled_; }

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  int ColourDepth() const { return colourDepth_; }
  int OsVersion() const { return osVersion_; }
  bool IsNtFamily() const { return isNtFamily_; }
  int MemoryMB() const { return memoryMB_; }
  bool LowMemory() const { return lowMemory_; }
  bool OldWindows95() const { return oldWindows95_; }
  const QString& DataRoot() const { return dataRoot_; }
  const QString& PhotoRoot() const { return photoRoot_; }
  bool DevelopmentMode() const { return developmentMode_; }
  bool Quitting() const { return quitting_; }
  bool FirstTimeInit() const { return firstTimeInit_; }
  int ReturnWindow() const { return returnWindow_; }
  void SetReturnWindow(int window) { returnWindow_ = window; }
  // The start sequence is over, or a fatal start-up error is being reported.
  bool StartSequenceOver() const { return startSequenceOver_; }
  void SetStartSequenceOver() { startSequenceOver_ = true; }

  OptionBits& StateBits() { return state_; }
  platform::Dialogs& Dialogs() { return dialogs_; }
  data::Gazetteer& Gazetteer() { return gazetteer_; }

  // Each window registers itself first thing in its constructor, so that it counts as
  // created while its own creation runs.
  void Register(THVStartWin* w) { HVStartWin = w; }
  void Register(THVHomeWin* w) { HVHomeWin = w; }
  void Register(THVExplore* w) { HVExplore = w; }
  void Register(TMapWin* w) { MapWin = w; }
  void Register(TMapKey* w) { MapKey = w; }
  void Register(THVLondon* w) { HVLondon = w; }
  void Register(THVShowWin* w) { HVShowWin = w; }
  void Register(TExitInfoDlg* w) { ExitInfoDlg = w; }
  void Register(THVAnimWin* w) { HVAnimWin = w; }
  void Register(THVHelpWin* w) { HVHelpWin = w; }
  void Register(THVAboutBox* w) { HVAboutBox = w; }
  void Register(TUpgradeBox* w) { UpgradeBox = w; }

  // The windows; null until created.
  THVStartWin* HVStartWin = nullptr;
  THVHomeWin* HVHomeWin = nullptr;
  THVExplore* HVExplore = nullptr;
  TMapWin* MapWin = nullptr;
  TMapKey* MapKey = nullptr;
  THVLondon* HVLondon = nullptr;
  THVShowWin* HVShowWin = nullptr;
  TExitInfoDlg* ExitInfoDlg = nullptr;
  THVAnimWin* HVAnimWin = nullptr;
  THVHelpWin* HVHelpWin = nullptr;
  THVAboutBox* HVAboutBox = nullptr;
  TUpgradeBox* UpgradeBox = nullptr;

 protected:
  // Hint gate and restore handler.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BringUtilityWindowsToFront();

  platform::SystemFacts& facts_;
  platform::Dialogs& dialogs_;
  OptionBits state_;
  data::Gazetteer& gazetteer_;
  std::unique_ptr<platform::InstanceLock> instanceLock_;
  std::vector<std::unique_ptr<QWidget>> windows_;  // in creation order

  int screenWidth_ = 0;
  int screenHeight_ = 0;  // 0 until the checks have run
  int colourDepth_ = 0;
  int osVersion_ = 0;
  bool isNtFamily_ = false;
  int memoryMB_ = 0;
  bool lowMemory_ = false;
  bool oldWindows95_ = false;
  QString dataRoot_;
  QString photoRoot_;
  bool developmentMode_ = false;
  bool quitting_ = false;
  bool firstTimeInit_ = true;
  int returnWindow_ = kReturnNone;
  bool startSequenceOver_ = false;
  bool hintsEnabled_ = true;
  bool restoreHandlerInstalled_ = false;
};

}  // namespace app
