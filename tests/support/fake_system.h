#pragma once

#include <QString>
#include <optional>

#include "platform/system_facts.h"

namespace fixtures {

// A machine described by the test: by default an 800 x 600 true-colour screen and 1 GiB.
class FakeSystem final : public platform::SystemFacts {
 public:
  uint64_t TotalMemoryBytes() override { return memory; }
  Version KernelVersion() override { return version; }
  QString ProgramFilePath() override { return programFile; }
  Screen PrimaryScreen() override { return screen; }
  QString RuntimeFolder() override { return runtimeFolder; }
  QString UserDataFolder() override { return userDataFolder; }
  void EndProcess(int code) override { endedWith = code; }

  uint64_t memory = 1ull << 30;
  Version version{6, 1};
  QString programFile = QStringLiteral("/nonexistent/cd/vantiqo-pelmory");
  Screen screen{800, 600, 24};
  QString runtimeFolder;   // set by the test
  QString userDataFolder;  // set by the test, ending in '/'
  std::optional<int> endedWith;
};

}  // namespace fixtures
