#pragma once

// The help window: how to use the program, kept on top of the screens.

#include <QWidget>

namespace frame {
class AppFrame;
}

class THVHelpWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVHelpWin(frame::AppFrame& frame);

  void FormCreate();

 private:
  frame::AppFrame& frame_;
};
