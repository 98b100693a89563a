#include "screens/upgrade.h"

#include "app/app_frame.h"
#include "app/window_style.h"

TUpgradeBox::TUpgradeBox(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("UpgradeBox"));
  app::StyleToolWindow(*this);
  frame_.EnsureEnvironmentChecked();
}
