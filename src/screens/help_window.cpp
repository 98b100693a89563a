#include "screens/help_window.h"

#include "app/app_frame.h"
#include "app/window_style.h"

THVHelpWin::THVHelpWin(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVHelpWin"));
  app::StyleToolWindow(*this);
  frame_.EnsureEnvironmentChecked();
}
