#pragma once

// The program's frame: start-up checks, message boxes, data paths and the one way out.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "frame/option_bits.h"
#include "frame/startup_facts.h"
#include "pictures/picture_cache.h"
#include "platform/animation_clock.h"

class QPrinter;

namespace data {
class Gazetteer;
}
namespace platform {
class Dialogs;
class InstanceLock;
class Printing;
class SystemFacts;
class TerminationSignals;
}  // namespace platform

namespace frame {

// What every window relies on: the facts the start-up checks found, the program-wide flags of
// the start and the end, the three message boxes, the data paths, the option bits, the
// gazetteer and the quit path. It knows no window; the windows' part of quitting is done by
// whoever listens to `closingDown`. It is also what the photo cache reports to.
class AppFrame final : public QObject, public pictures::PictureHost {
  Q_OBJECT

 public:
  // Values of ReturnWindow: the window to show again when the exit dialog is cancelled.
  static constexpr int kReturnNone = -1;
  static constexpr int kReturnControl = 0;
  static constexpr int kReturnExplore = 1;
  static constexpr int kReturnShow = 2;

  AppFrame(platform::SystemFacts& system, platform::Dialogs& dialogs,
           platform::SettingsStore& settings, data::Gazetteer& gazetteer);
  ~AppFrame() override;

  // Start-up checks: single instance, settings key, screen, colour depth, system, memory,
  // data root. Runs once; later calls do nothing.
  void CheckEnvironment();
  // What each window's creation does: the checks, unless some window ran them already.
  void EnsureEnvironmentChecked();
  // The data root followed by a relative name such as "BTab.dat" or "000\J0.dat".
  QString MakeDataPath(const QString& name) const;
  // The signature tune, which the start window and the exit dialog play.
  QString SignatureTunePath() const { return MakeDataPath(QStringLiteral("000\\J0.dat")); }
  // The slideshows' standard music on the disc.
  QString StandardShowMusicPath() const { return MakeDataPath(QStringLiteral("000\\J1.dat")); }
  // The user's own slideshow music: "000\UserMusic.mid" under the user's data folder, since the
  // disc folder is read-only once installed and shared by everyone on the machine.
  QString UserMusicPath() const;
  // Whether the file can be opened for reading. quiet is kept for callers that probe a
  // medium that may be missing; Linux shows no system box either way.
  static bool FileExists(const QString& path, bool quiet = false);

  void ShowErrorBox(const QString& text);
  // A data file the program cannot do without is missing or unreadable: the message, then the
  // quit, with the start sequence marked over.
  void QuitForMissingDataFile();
  // The same for the files that come in numbers (map tiles) or with the program (the tune):
  // "data files".
  void QuitForMissingDataFiles();
  void ShowWarningBox(const QString& text);
  // Retry and Cancel; true when the user chose Cancel.
  bool AskRetryOrCancel(const QString& text) override;

  // Orderly shutdown: switches the hints off, lets the windows close down (`closingDown`),
  // releases the instance marker and ends the message loop. Safe to call during start-up
  // and more than once.
  void QuitProgram() override;
  // From now on a logout's SIGTERM or a terminal's Ctrl+C leaves through QuitProgram, so
  // that the options are saved and the instance marker let go.
  void QuitOnTerminationSignals();
  // Frees the gazetteer and the data paths; part of closing down once the control screen
  // exists.
  void ReleaseGlobalData();
  // Loads the gazetteer and side texts; on failure reports it and quits.
  void LoadGazetteer();

  // Application hints (tooltips): QuitProgram switches them off.
  void SetHintsEnabled(bool on) { hintsEnabled_ = on; }
  bool HintsEnabled() const { return hintsEnabled_; }

  const StartupFacts& Facts() const { return facts_; }
  bool Quitting() const override { return quitting_; }
  // Whether the slideshow is on screen, as the window set tells; the photo worker runs at
  // the lowest priority then.
  bool SlideshowVisible() const override { return slideshowVisible_ && slideshowVisible_(); }
  void SetSlideshowVisibleQuery(std::function<bool()> query) {
    slideshowVisible_ = std::move(query);
  }
  // Ends the process at once (a photo that will never come while quitting).
  void EndProcess(int code) override;
  bool FirstTimeInit() const { return firstTimeInit_; }
  // The windows behind the start screen have been set up.
  void SetFirstTimeInitDone() { firstTimeInit_ = false; }
  int ReturnWindow() const { return returnWindow_; }
  void SetReturnWindow(int window) { returnWindow_ = window; }
  // The start sequence is over, or a fatal start-up error is being reported.
  bool StartSequenceOver() const { return startSequenceOver_; }
  void SetStartSequenceOver() { startSequenceOver_ = true; }

  OptionBits& StateBits() { return state_; }
  platform::Dialogs& Dialogs() { return dialogs_; }
  data::Gazetteer& Gazetteer() { return gazetteer_; }
  // The printer that every print job and the printer set-up share, made when first needed:
  // a choice made in one dialog holds for the next print.
  QPrinter& Printer();
  // How pictures reach that printer; a test puts its own in place (nullptr: the usual one).
  platform::Printing& Printing() { return *printing_; }
  void SetPrinting(platform::Printing* printing);
  // The print dialog (PrintBox) on the shared printer: true when the user chose to print.
  // PrintDialogOpen is set while it shows.
  bool PrintBox();
  // The printer set-up dialog (PrinterSetupBox); SetupDialogOpen is set while it shows.
  void PrinterSetupBox();
  bool PrintDialogOpen() const { return printDialogOpen_; }
  bool SetupDialogOpen() const { return setupDialogOpen_; }
  // The two boxes printing ends with: the printer takes no pictures, or a strip failed.
  void ShowPrinterTakesNoBitmapsBox();
  void ShowPrintingStoppedBox(int errorCode);

  // The program's one animation clock, for the intro and the slideshow's moving texts.
  platform::AnimationClock& Clock() { return clock_; }

 signals:
  // QuitProgram is under way: save the options, hide and disable the windows and free what
  // they hold.
  void closingDown();

 protected:
  // The hint switch.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LocateDataRoot();

  platform::SystemFacts& system_;
  platform::Dialogs& dialogs_;
  OptionBits state_;
  data::Gazetteer& gazetteer_;
  std::unique_ptr<platform::InstanceLock> instanceLock_;
  std::unique_ptr<platform::TerminationSignals> terminationSignals_;
  StartupFacts facts_;
  platform::AnimationClock clock_;

  bool environmentChecked_ = false;
  bool quitting_ = false;
  bool firstTimeInit_ = true;
  int returnWindow_ = kReturnNone;
  bool startSequenceOver_ = false;
  bool hintsEnabled_ = true;
  std::function<bool()> slideshowVisible_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<platform::Printing> ownPrinting_;
  platform::Printing* printing_ = nullptr;
  bool printDialogOpen_ = false;
  bool setupDialogOpen_ = false;
};

}  // namespace frame
