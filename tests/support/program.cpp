/*
 * Sets up a whole program run for widget tests inside one temporary folder. Create builds the
 * frame, explore state and window set in order, and Destroy tears them down in reverse.
 */
#include "support/program.h"

#include <gtest/gtest.h>

namespace fixtures {

Program::Program()
    : store(dir_.path() + QStringLiteral("/user"), dir_.path() + QStringLiteral("/machine")) {
  system.runtimeFolder = dir_.path();
  system.userDataFolder = dir_.path() + QStringLiteral("/userdata/");
  system.programFile = Disc() + QStringLiteral("/vantiqo-pelmory");
}

Program::~Program() {
  Destroy();
}

void Program::Create() {
  Destroy();
  // Destroy runs first, so only one frame exists at a time. The window set is built from the frame
  // and explore state, so those are made before it.
  frame = std::make_unique<frame::AppFrame>(system, dialogs, store, gazetteer);
  explore = std::make_unique<frame::ExploreState>();
  windows = std::make_unique<app::WindowSet>(*frame, *explore);
  windows->CreateWindows();
}

testing::AssertionResult Program::Start() {
  Create();
  // Either step can make the program quit, so the next one runs only if it has not.
  if (!frame->Quitting()) windows->InitOtherWindows();
  if (!frame->Quitting()) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure() << "the program quit";
  for (const FakeDialogs::Message& message : dialogs.messages)
    failure << ": " << message.text.toStdString();
  return failure;
}

void Program::Destroy() {
  // Windows go first, then state, then frame: the reverse of Create.
  windows.reset();
  explore.reset();
  frame.reset();
}

int Program::Place(const std::string& name) const {
  for (int p = 0; p < gazetteer.PlaceCount(); ++p) {
    if (gazetteer.PlaceName(p) == QString::fromStdString(name)) return p;
  }
  return -1;
}

}  // namespace fixtures
