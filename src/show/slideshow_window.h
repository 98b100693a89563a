#pragma once

// The slideshow window: the full-screen, unattended show of the show list, from place to
// place on the map, each place's photos growing out of its dot, with captions and music.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>

#include "platform/midi_player.h"
#include "show/explode_steps.h"
#include "show/show_layout.h"
#include "show/show_stage.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QTextEdit;
class QToolButton;

namespace explore {
class PhotoView;
}
namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame
namespace show {
class TextStrip;
}

// Shown for each show and hidden at its end. Every step runs from a one-shot timer that checks
// `stopping` before it starts the next, so a way out ends the chain at its next step. Commands
// to the map, the inset and the other screens go out as signals; what the show must ask of
// them comes through its stage.
class THVShowWin final : public QWidget {
  Q_OBJECT

 public:
  THVShowWin(frame::AppFrame& frame, frame::ExploreState& state, show::ShowStage& stage);

  void FormCreate();
  // One-time set-up behind the start screen: the standard music must be there; the layout.
  void SetUpShowWindow();
  // Keys, also those that the map and its boxes pass on while the show is visible.
  void FormKeyDown(QKeyEvent* event);

  // Where the next show starts (a mini-map click on the Slideshow page sets it).
  void SetShowPlace(int place) { showPlace_ = place; }
  // The seconds per image changed: the next title scroll is timed by the clock and counted
  // anew.
  void ResetMeasuredTicks() { measuredTicks_ = -1; }

  // --- The steps of a show, each from its timer.
  void FirstPicTimerTimer();
  void NextPicTimerTimer();
  void BackToMapTimerTimer();
  void NewMapPlaceTimerTimer();
  void ExplodeTimerTimer();
  void MusicRepTimerTimer();

  // --- The ways out and the music.
  // "Stop to explore here (Esc key)": the explore screen at the place on the map.
  void StopButtonClick();
  // "Back to control screen (Home key)".
  void GoBackButtonClick();
  // "Exit application": the exit dialog; cancelled, the show starts afresh.
  void SpeedButton1Click();
  // "Music on/off"; the Slideshow page's "Music" follows.
  void MusicButtonClick();
  void StartMusic();
  void StopMusic();

  // --- What the show stands on, for tests and measurements.
  int ShowPlace() const { return showPlace_; }
  int NextView() const { return nextView_; }
  int CurrentView() const { return currentView_; }
  int MapPlace() const { return mapPlace_; }
  bool Stopping() const { return stopping_; }
  bool MusicOn() const { return musicOn_; }
  // The file the music last started from.
  const QString& MusicFile() const { return musicFile_; }
  int MeasuredTicks() const { return measuredTicks_; }
  // The explode's next step, 0 when none runs.
  int ExplodeStep() const { return explodeStep_; }
  const show::ShowLayout& Layout() const { return layout_; }
  // How often a photo was not ready when its timer fired, since the show started.
  int PhotoWaits() const { return photoWaits_; }

  explore::PhotoView* LanPicture = nullptr;
  explore::PhotoView* PortPicture = nullptr;
  QLabel* PlacenamePanel = nullptr;
  QLabel* PlacenameMemo = nullptr;
  QToolButton* StopButton = nullptr;
  QToolButton* GoBackButton = nullptr;
  QToolButton* MusicButton = nullptr;
  QFrame* TitlePanel = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* LogoImage = nullptr;
  QLabel* SideTitle = nullptr;
  show::TextStrip* TextScrollBox = nullptr;
  QTextEdit* CapSpace = nullptr;
  platform::MidiPlayer ShowMusic;

  QTimer FirstPicTimer;
  QTimer NextPicTimer;
  QTimer BackToMapTimer;
  QTimer NewMapPlaceTimer;
  QTimer ExplodeTimer;
  QTimer MusicRepTimer;

 signals:
  // The map: scroll to the place and flash it; come up over the picture area (with the inset
  // when the place is one of the city's); go; stop flashing for the explode.
  void showPlaceOnMapRequested(int place);
  void showMapRequested();
  void hideMapRequested();
  void mapFlashingStopRequested();
  // The map and the city inset take no input while a show runs.
  void mapInputEnabled(bool on);
  // The city inset goes to the screen's top-left corner with its marks made afresh.
  void insetToCornerRequested();
  // The ways out.
  void exploreHereRequested(int place);
  void controlScreenRequested();
  void exitRequested();
  // The show's music was switched on or off by its button.
  void musicSwitched(bool on);
  void helpRequested();
  void menuRequested(QPoint globalPos);
  // The window went: the map and the inset take input again and show what the explorer left.
  void showEnded();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateControls();
  // The buttons' glyphs, the logo and the title, drawn for the screen's pixel ratio.
  void DrawPictures();
  // The music button shows whether the music is on.
  void ShowMusicState();
  void StartShow();
  // The view's photo is still being decoded.
  bool StillDecoding(int view) const;
  void SchedulePicture(int view);
  void StartExplode();
  void DrawExplodeStep(int step);
  // Puts the next view's photo and caption on screen and times what follows; after the
  // explode, the map goes first.
  void ShowNextView(bool afterExplode);
  void ShowPlaceName();
  void ShowViewCaption(int view, bool upright);
  // Scrolls a text through the strip: a product text at a fixed speed, or a title over one
  // image time.
  void ScrollText(const QString& text, bool timed);
  void TextTick();
  void RollProductText();
  bool IsCityPlace(int place) const;
  void StopShowTimers();

  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  show::ShowStage& stage_;
  show::ShowLayout layout_;

  int showPlace_ = -1;
  int nextView_ = -1;
  int currentView_ = -1;
  int mapPlace_ = -1;
  bool captionsMode_ = false;
  bool titlesMode_ = false;
  bool stopping_ = true;
  int measuredTicks_ = -1;
  bool musicOn_ = false;
  QString musicFile_;
  int scrollStep_ = 1;
  int productTextCounter_ = 0;
  int explodeStep_ = 0;
  std::array<QRect, show::kExplodeRects> explodeRects_{};
  int photoWaits_ = 0;

  // The text scrolling through the strip.
  bool timedScroll_ = false;
  int scrolled_ = 0;
  int scrollRange_ = 0;
  int scrollTicks_ = 0;
  int scrollDurationMs_ = 0;
  QElapsedTimer scrollClock_;
  // Times a step when the show's timings are logged.
  QElapsedTimer stepClock_;
};
