#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The upgrade box: the full national product, offered when the user reaches beyond this edition.
class TUpgradeBox final : public QWidget {
  Q_OBJECT

 public:
  explicit TUpgradeBox(app::AppFrame& frame);

 private:
  app::AppFrame& frame_;
};
