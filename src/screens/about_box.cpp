#include "screens/about_box.h"

#include "frame/app_frame.h"
#include "frame/window_style.h"

THVAboutBox::THVAboutBox(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("HVAboutBox"));
  frame::StyleToolWindow(*this);
}

void THVAboutBox::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}
