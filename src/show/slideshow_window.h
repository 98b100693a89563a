#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The slideshow window: full screen, unattended.
class THVShowWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVShowWin(app::AppFrame& frame);

  void SetUpShowWindow();

 private:
  app::AppFrame& frame_;
};
