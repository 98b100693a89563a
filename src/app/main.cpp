// Vantiqo Pelmory: a photographic atlas of one region of Roduzir.

#include <exception>

#include "app/app_frame.h"
#include "app/hv_application.h"
#include "data/gazetteer.h"
#include "platform/message_dialogs.h"
#include "platform/settings_store.h"
#include "platform/system_facts.h"
#include "screens/start_window.h"

int main(int argc, char** argv) {
  app::HvApplication application(argc, argv);
  platform::MessageDialogs dialogs;
  application.SetDialogs(&dialogs);
  platform::LinuxSystemFacts facts;
  platform::SettingsStore settings = platform::SettingsStore::FromEnvironment();
  data::Gazetteer gazetteer;
  app::AppFrame frame(facts, dialogs, settings, gazetteer);
  try {
    frame.CreateWindows();
    if (!frame.Quitting()) {
      frame.HVStartWin->show();
      app::HvApplication::exec();
    }
  } catch (const std::exception& error) {
    application.ShowException(error.what());
  }
  return 0;
}
