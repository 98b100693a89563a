#pragma once

#include <QWidget>

namespace app {
class AppFrame;
}

// The map key: scale bar and the "Now at" line beside the detailed map.
class TMapKey final : public QWidget {
  Q_OBJECT

 public:
  explicit TMapKey(app::AppFrame& frame);

  void SetUpMapKey();

 private:
  app::AppFrame& frame_;
};
