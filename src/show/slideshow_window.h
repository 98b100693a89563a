#pragma once

// The slideshow window: the full-screen, unattended show of the show list.

#include <QWidget>

class QKeyEvent;

namespace frame {
class AppFrame;
}

class THVShowWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVShowWin(frame::AppFrame& frame);

  void FormCreate();
  // One-time set-up behind the start screen.
  void SetUpShowWindow();
  // Keys, also those that the map and its boxes pass on while the show is visible.
  void FormKeyDown(QKeyEvent* event);

 private:
  frame::AppFrame& frame_;
};
