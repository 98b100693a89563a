#pragma once

// The intro: full screen, it takes over from the start window while the tune plays.

#include <QWidget>

namespace frame {
class AppFrame;
}

class THVAnimWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVAnimWin(frame::AppFrame& frame);

  // The creation handler: full screen, on top.
  void FormCreate();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  frame::AppFrame& frame_;
};
