#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The explore screen: full screen, the photos of the current place with their captions.
class THVExplore final : public QWidget {
  Q_OBJECT

 public:
  explicit THVExplore(app::AppFrame& frame);

  // One-time set-up behind the start screen.
  void SetUpExplore();
  // Frees what the set-up made; run at program end.
  void TearDownExplore();
  bool IsSetUp() const { return setUp_; }

 private:
  app::AppFrame& frame_;
  bool setUp_ = false;
};
