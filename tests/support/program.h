#pragma once

// A whole program for widget tests: a disc the test writes, the frame and the twelve windows.

#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>

#include "app/window_set.h"
#include "data/gazetteer.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "platform/settings_store.h"
#include "support/fake_dialogs.h"
#include "support/fake_system.h"
#include "support/fixtures.h"

namespace fixtures {

// Everything a run of the program owns, on a machine the test describes (by default an
// 800 x 600 screen and 1 GiB), with the disc folder, the settings copies and the runtime
// folder inside one temporary folder of its own.
class Program {
 public:
  Program();
  ~Program();

  // The disc folder, where the program file "lies".
  QString Disc() const { return dir_.path() + QStringLiteral("/cd"); }
  QString Folder() const { return dir_.path(); }

  // A frame, explore state and window set, fresh; the windows created as at program start.
  void Create();
  // Create, then the set-up behind the start screen; false (with the messages) when the
  // program quit on the way.
  testing::AssertionResult Start();
  // Ends this run's windows, state and frame; Create may follow.
  void Destroy();

  // The place of that name, or -1.
  int Place(const std::string& name) const;

  // First, so that the folders exist before anything that names them.
 private:
  QTemporaryDir dir_;

 public:
  fixtures::FakeSystem system;
  fixtures::FakeDialogs dialogs;
  platform::SettingsStore store;
  data::Gazetteer gazetteer;
  std::unique_ptr<frame::AppFrame> frame;
  std::unique_ptr<frame::ExploreState> explore;
  std::unique_ptr<app::WindowSet> windows;
};

}  // namespace fixtures
