// Vantiqo Pelmory: a photographic atlas of one region of Roduzir.

#include <exception>

#include "app/hv_application.h"
#include "app/window_set.h"
#include "data/gazetteer.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "platform/message_dialogs.h"
#include "platform/settings_store.h"
#include "platform/system_facts.h"
#include "screens/start_window.h"

// The objects are destroyed in reverse order of declaration, so the window set and its windows go
// before the frame, the gazetteer and the application they refer to.
int main(int argc, char** argv) {
  app::HvApplication application(argc, argv);
  platform::MessageDialogs dialogs;
  // An exception that escapes an event handler, or the start-up below, is shown through these
  // message boxes.
  application.SetDialogs(&dialogs);
  platform::LinuxSystemFacts system;
  platform::SettingsStore settings = platform::SettingsStore::FromEnvironment();
  data::Gazetteer gazetteer;
  frame::AppFrame frame(system, dialogs, settings, gazetteer);
  frame::ExploreState explore;
  // The window set's constructor connects to the frame and hands it the slideshow query, so the
  // frame must already exist.
  app::WindowSet windows(frame, explore);
  frame.QuitOnTerminationSignals();
  try {
    windows.CreateWindows();
    // A window's creation can set the frame quitting. In that case the start window is never shown
    // and the message loop never runs.
    if (!frame.Quitting()) {
      windows.HVStartWin->show();
      app::HvApplication::exec();
    }
  } catch (const std::exception& error) {
    application.ShowException(error.what());
  } catch (...) {
    application.ShowException("Unexpected error");
  }
  // The result of exec is not used, so the program returns 0 both after a normal end and after a
  // caught exception.
  return 0;
}
