#include "app/hv_application.h"

#include <exception>

#include "app/program_icon.h"
#include "frame/app_name.h"
#include "platform/dialogs.h"

namespace app {

HvApplication::HvApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(frame::kProductTitle);
  setOrganizationName(QStringLiteral("Vantiqo Software Ltd"));
  // The installed desktop entry, so that a desktop pairs the windows with its name and icon;
  // the same icon on every window.
  setDesktopFileName(kDesktopId);
  setWindowIcon(ProgramIcon());
}

void HvApplication::ShowException(const char* what) {
  if (dialogs_ != nullptr)
    dialogs_->ShowMessage(platform::Dialogs::Icon::Error, frame::kProductTitle,
                          QString::fromLocal8Bit(what));
}

bool HvApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    ShowException("Unexpected error");
  }
  return false;
}

}  // namespace app
