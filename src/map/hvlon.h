#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The city inset: the capital's crowded districts, magnified.
class THVLondon final : public QWidget {
  Q_OBJECT

 public:
  explicit THVLondon(app::AppFrame& frame);

  void SetUpCityInset();

 private:
  app::AppFrame& frame_;
};
