#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The help window: how to use the program, kept on top of the screens.
class THVHelpWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVHelpWin(app::AppFrame& frame);

 private:
  app::AppFrame& frame_;
};
