#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The intro: full screen, it takes over from the start window while the tune plays.
class THVAnimWin final : public QWidget {
  Q_OBJECT

 public:
  explicit THVAnimWin(app::AppFrame& frame);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  app::AppFrame& frame_;
};
