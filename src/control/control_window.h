#pragma once

// The control screen: the program's hub, where the user chooses where and how to explore.

#include <QImage>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

class QToolButton;

namespace control {
class ShowTab;
}
namespace frame {
class AppFrame;
class ExploreState;
}  // namespace frame

// Full screen. Its creation lays it out for the screen, applies the stored options and
// loads the gazetteer.
class THVHomeWin final : public QWidget {
  Q_OBJECT

 public:
  // The options that the program saves when it quits.
  struct Options {
    bool musicOn = true;
    bool userMusic = false;
    bool scrollingTitles = false;
    bool captions = false;
  };

  THVHomeWin(frame::AppFrame& frame, frame::ExploreState& state);

  // The creation handler: the one-time set-up, when the program starts.
  void FormCreate();

  Options CurrentOptions() const;
  // Takes the keyboard focus off whichever control holds it.
  void ClearActiveControl();
  void ReleaseMiniMapPicture() { miniMapPicture_ = QImage(); }

  // Home (the icon button and the Home key): on to the explore screen, at the place where
  // exploring starts when nothing has been explored yet.
  void IconImageClick();

  int LeftColumnWidth() const { return leftColumnWidth_; }
  int MiniMapWidth() const { return miniMapWidth_; }

  QLabel* ProdTitle = nullptr;
  QPushButton* CloseBtn = nullptr;
  QToolButton* IconImage = nullptr;
  // Show and music options.
  QCheckBox* MusicOn = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Product text"
  QRadioButton* RadioButton2 = nullptr;  // "Scrolling titles"
  QRadioButton* RadioButton3 = nullptr;  // "Captions"
  QMenu* MusicMenu = nullptr;
  QAction* StandardMusic = nullptr;
  QAction* MusicIHaveLoaded = nullptr;

 signals:
  // "Exit": the way out through the exit dialog.
  void exitRequested();
  // The explorer goes to the explore screen; this screen gives way to it.
  void exploreRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void SetUp();
  void ApplyStoredOptions();

  frame::AppFrame& frame_;
  frame::ExploreState& state_;
  control::ShowTab* showSheet_ = nullptr;
  QImage miniMapPicture_;
  int leftColumnWidth_ = 0;
  int miniMapWidth_ = 0;
};
