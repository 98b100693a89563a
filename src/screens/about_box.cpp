#include "screens/about_box.h"

#include "app/app_frame.h"
#include "app/window_style.h"

THVAboutBox::THVAboutBox(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVAboutBox"));
  app::StyleToolWindow(*this);
  frame_.EnsureEnvironmentChecked();
}
