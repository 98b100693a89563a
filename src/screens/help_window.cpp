#include "screens/help_window.h"

#include "frame/app_frame.h"
#include "frame/window_style.h"

THVHelpWin::THVHelpWin(frame::AppFrame& frame) : frame_(frame) {
  setObjectName(QStringLiteral("HVHelpWin"));
  frame::StyleToolWindow(*this);
}

void THVHelpWin::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}
