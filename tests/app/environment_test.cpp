/*
 * Runs AppFrame's environment checks against a fake system, fake dialogs and settings in a
 * temporary folder: screen and memory limits, the single-instance marker, checks that run only
 * once, and paths into the data.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "data/gazetteer.h"
#include "frame/app_frame.h"
#include "platform/settings_store.h"
#include "support/fake_dialogs.h"
#include "support/fake_system.h"

namespace {

using Icon = platform::Dialogs::Icon;

// One program instance on a machine that the test describes.
struct Instance {
  // Two Instances built on one folder share its settings and runtime folder, which is how the
  // second-instance test meets the first's marker.
  explicit Instance(const QString& folder)
      : store(folder + "/user", folder + "/machine"), frame(system, dialogs, store, gazetteer) {
    system.runtimeFolder = folder;
  }
  fixtures::FakeSystem system;
  fixtures::FakeDialogs dialogs;
  platform::SettingsStore store;
  data::Gazetteer gazetteer;
  // Declared last so the members it takes by reference are constructed before it, members being
  // built in declaration order.
  frame::AppFrame frame;
};

TEST(CheckEnvironment, ScreenDepthAndMemory) {
  struct Case {
    const char* name;
    int width, height, depth;
    uint64_t memory;
    bool quits;
    const char* message;  // expanded text, or nullptr for no message
    bool lowMemory;
  };
  // Below 800 x 600 in either direction quits with an error; 15-bit colour warns and runs on.
  // Under 60,000,000 bytes counts as low memory; 12 MiB itself brings a warning, one byte more
  // does not, yet both are low.
  const Case cases[] = {
      {"exactly 800 x 600", 800, 600, 24, 1ull << 30, false, nullptr, false},
      {"799 wide", 799, 600, 24, 1ull << 30, true,
       "Set screen area to at least 800 x 600 in High or True Colour", false},
      {"599 high", 1024, 599, 24, 1ull << 30, true,
       "Set screen area to at least 800 x 600 in High or True Colour", false},
      {"15-bit colour", 800, 600, 15, 1ull << 30, false,
       "Vantiqo Pelmory is designed for Display Properties Settings of High (16-bit) or True "
       "(24-bit) Colour.",
       false},
      {"just under 60,000,000 bytes", 800, 600, 16, 59'999'999, false, nullptr, true},
      {"60,000,000 bytes", 800, 600, 16, 60'000'000, false, nullptr, false},
      {"12 MiB", 800, 600, 16, 12'582'912, false,
       "Vantiqo Pelmory is designed for machines with 16MB memory or more. With less it runs "
       "slowly and may fail.",
       true},
      {"one byte over 12 MiB", 800, 600, 16, 12'582'913, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder per case keeps an earlier case's marker from refusing the next.
    QTemporaryDir dir;
    Instance run(dir.path());
    run.system.screen = {c.width, c.height, c.depth};
    run.system.memory = c.memory;
    run.frame.CheckEnvironment();

    EXPECT_EQ(run.frame.Quitting(), c.quits);
    EXPECT_EQ(run.frame.Facts().ScreenWidth(), c.width);
    EXPECT_EQ(run.frame.Facts().ScreenHeight(), c.height);
    if (c.message == nullptr) {
      EXPECT_TRUE(run.dialogs.messages.empty());
    } else {
      ASSERT_EQ(run.dialogs.messages.size(), 1u);
      // The expected message is the text after the name is expanded.
      EXPECT_EQ(run.dialogs.messages[0].text, QString::fromUtf8(c.message));
      // A check that quits titles its box Error; one that runs on, Warning.
      EXPECT_EQ(run.dialogs.messages[0].title,
                c.quits ? QString("Vantiqo Pelmory Error") : QString("Vantiqo Pelmory Warning"));
    }
    // The remaining facts are checked only when the program goes on.
    if (!c.quits) {
      EXPECT_EQ(run.frame.Facts().LowMemory(), c.lowMemory);
      // Memory is counted in whole MiB, truncated: 59,999,999 bytes gives 57.
      EXPECT_EQ(run.frame.Facts().MemoryMB(), static_cast<int>(c.memory / 1048576));
      EXPECT_TRUE(run.frame.Facts().IsNtFamily());
      EXPECT_FALSE(run.frame.Facts().OldWindows95());
      // The version packs major 6 and minor 1 as 6 * 256 + 1 = 1537.
      EXPECT_EQ(run.frame.Facts().OsVersion(), 6 * 256 + 1);
    }
  }
}

TEST(CheckEnvironment, SecondInstanceReportsAndEnds) {
  QTemporaryDir dir;
  Instance first(dir.path());
  first.frame.CheckEnvironment();
  ASSERT_FALSE(first.frame.Quitting());

  // Started on the first's folder, the second finds the marker, reports an error and ends with
  // code 0.
  Instance second(dir.path());
  second.frame.CheckEnvironment();
  ASSERT_EQ(second.dialogs.messages.size(), 1u);
  EXPECT_EQ(second.dialogs.messages[0].icon, Icon::Error);
  EXPECT_EQ(second.dialogs.messages[0].title, "Vantiqo Pelmory Error");
  EXPECT_EQ(second.dialogs.messages[0].text, "Vantiqo Pelmory is already running");
  EXPECT_EQ(second.system.endedWith, 0);
  EXPECT_TRUE(second.frame.Quitting());

  // The first runs on and keeps the marker: a third start is refused too.
  EXPECT_FALSE(first.frame.Quitting());
  // The first has not quit, so its marker still refuses a third start.
  Instance third(dir.path());
  third.frame.CheckEnvironment();
  EXPECT_EQ(third.system.endedWith, 0);
}

TEST(CheckEnvironment, RunsOnceAndFindsTheDataBesideTheProgram) {
  QTemporaryDir dir;
  Instance run(dir.path());
  // A folder name may hold a backslash: only the relative name's separators are converted.
  run.system.programFile = "/media/cd\\rom/vantiqo-pelmory";
  run.frame.EnsureEnvironmentChecked();
  // Both roots are the program file's folder with its trailing separator, the backslash left as it
  // stands.
  EXPECT_EQ(run.frame.Facts().DataRoot(), "/media/cd\\rom/");
  EXPECT_EQ(run.frame.Facts().PhotoRoot(), "/media/cd\\rom/");
  EXPECT_FALSE(run.frame.Facts().DevelopmentMode());
  // Backslashes in the relative name become slashes; the root is left unchanged.
  EXPECT_EQ(run.frame.MakeDataPath("000\\J0.dat"), "/media/cd\\rom/000/J0.dat");
  EXPECT_EQ(run.frame.MakeDataPath("BTab.dat"), "/media/cd\\rom/BTab.dat");

  // Later windows find the checks done and do not run them again, and neither does the
  // start window, which asks for them outright.
  run.system.screen = {640, 480, 8};
  run.frame.EnsureEnvironmentChecked();
  run.frame.CheckEnvironment();
  EXPECT_EQ(run.frame.Facts().ScreenWidth(), 800);
  EXPECT_TRUE(run.dialogs.messages.empty());
  EXPECT_FALSE(run.frame.Quitting());
  // The settings key now exists in both copies.
  EXPECT_TRUE(QFile::exists(
      run.store.KeyFile(platform::SettingsStore::Root::User, frame::OptionBits::kKeyPath)));
  EXPECT_TRUE(QFile::exists(
      run.store.KeyFile(platform::SettingsStore::Root::Machine, frame::OptionBits::kKeyPath)));
}

}  // namespace
