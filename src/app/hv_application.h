#pragma once

// The application object, which shows an exception that escapes an event handler.

#include <QApplication>

namespace platform {
class Dialogs;
}

namespace app {

// The application object. An exception that escapes an event handler is shown in an error
// box and the program goes on, instead of tearing the process down.
class HvApplication final : public QApplication {
 public:
  HvApplication(int& argc, char** argv);

  void SetDialogs(platform::Dialogs* dialogs) { dialogs_ = dialogs; }
  // Shows an exception that reached the top of the program.
  void ShowException(const char* what);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  platform::Dialogs* dialogs_ = nullptr;
};

}  // namespace app
