#pragma once

// The about box: the product, its maker and the system it runs on.

#include <QWidget>

namespace frame {
class AppFrame;
}

class THVAboutBox final : public QWidget {
  Q_OBJECT

 public:
  explicit THVAboutBox(frame::AppFrame& frame);

  void FormCreate();

 private:
  frame::AppFrame& frame_;
};
