#pragma once

// The program's twelve windows: created in their fixed order and connected to one another.

#include <QObject>
#include <memory>
#include <vector>

#include "map/place_hints.h"
#include "show/show_stage.h"

class QKeyEvent;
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

namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame

namespace app {

// The one place that knows every window: it creates them in their fixed order, connects
// their signals to one another, shows, hides and enables them in the orders the program
// keeps, and does the windows' part of quitting. Windows know no other window.
class WindowSet final : public QObject, public show::ShowStage {
  Q_OBJECT

 public:
  WindowSet(frame::AppFrame& frame, frame::ExploreState& state);
  ~WindowSet() override;

  // Creates the twelve windows in their fixed order; each one's creation runs its part of
  // the start-up. Afterwards the caller shows the start window unless the frame is quitting.
  void CreateWindows();
  // One-time set-up of the windows behind the start screen, run once it is up.
  void InitOtherWindows();
  void EnableMainWindows(bool on);
  void HideMainWindows();
  // Every way out of the program: the exit dialog, then the quit unless cancelled.
  void RequestExit();
  // The city inset and the map's miniature of it show the found set afresh.
  void RebuildInsetMarks();
  // The program's full-screen windows go to the task bar.
  void MinimiseApplication();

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

  // What the slideshow asks of the other windows.
  int ShowInterval() const override;
  Options ShowOptions() const override;
  pictures::PictureCache* Pictures() override;
  QPoint MapScroll() const override;
  bool MapVisible() const override;
  void DrawOverMap(const std::function<void(QPainter&)>& draw) override;

 protected:
  // The restore handler: the boxes come back in front when the program is restored.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes one window and counts it as created, so that quitting during its own creation
  // closes it down too.
  template <typename Window, typename... Args>
  Window& Create(Window*& slot, Args&... args);
  void ConnectWindows();
  void ConnectSlideshow();
  // The windows' part of quitting: save the options, hide and disable, free.
  void CloseDown();
  // Keys from the map, its key and the inset go to the screen below.
  void KeyDown(QKeyEvent* event);
  void KeyUp(QKeyEvent* event);
  bool SlideshowVisible() const;
  void ShowAboutBox();
  void ShowUpgradeBox();
  void BringUtilityWindowsToFront();

  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  PlaceHints hints_;
  std::vector<std::unique_ptr<QWidget>> windows_;  // in creation order
  bool restoreHandlerInstalled_ = false;
};

}  // namespace app
