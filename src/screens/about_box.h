#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The about box: the product, its maker and the system it runs on.
class THVAboutBox final : public QWidget {
  Q_OBJECT

 public:
  explicit THVAboutBox(app::AppFrame& frame);

 private:
  app::AppFrame& frame_;
};
