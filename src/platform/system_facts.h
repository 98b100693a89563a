#pragma once

// What the machine tells the program at start-up: screen, memory, system, program path.

#include <QString>
#include <cstdint>

namespace platform {

// What the program asks of the machine at start-up. The program uses the real machine;
// tests describe one.
class SystemFacts {
 public:
  struct Screen {
    int width = 0;
    int height = 0;
    int depth = 0;  // bits per pixel
  };
  struct Version {
    int major = 0;
    int minor = 0;
  };

  virtual ~SystemFacts() = default;

  virtual uint64_t TotalMemoryBytes() = 0;
  virtual Version KernelVersion() = 0;
  // Full path of the running program file.
  virtual QString ProgramFilePath() = 0;
  virtual Screen PrimaryScreen() = 0;
  // Folder for the single-instance lock file.
  virtual QString RuntimeFolder() = 0;
  // The user's own folder for files the program writes beside its read-only disc data (the
  // user's slideshow music), ending in '/'; it need not exist yet.
  virtual QString UserDataFolder() = 0;
  // Ends the process at once with the code (used when another instance is running).
  virtual void EndProcess(int code) = 0;
};

// The facts of the Linux machine the program runs on.
class LinuxSystemFacts final : public SystemFacts {
 public:
  uint64_t TotalMemoryBytes() override;
  Version KernelVersion() override;
  QString ProgramFilePath() override;
  Screen PrimaryScreen() override;
  QString RuntimeFolder() override;
  // $XDG_DATA_HOME (or ~/.local/share) / "Vantiqo Software Ltd/Vantiqo Pelmory/".
  QString UserDataFolder() override;
  [[noreturn]] void EndProcess(int code) override;
};

}  // namespace platform
