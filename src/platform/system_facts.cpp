/*
 * Answers the start-up questions from the running Linux machine. Memory comes from sysinfo and the
 * kernel version from uname; Qt supplies the program path, the primary screen and the data folder;
 * the runtime folder comes from the instance lock. Each query stands alone, and when a call or the
 * screen is missing its fields stay zero.
 */
#include "platform/system_facts.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "platform/instance_lock.h"

namespace platform {

uint64_t LinuxSystemFacts::TotalMemoryBytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram is counted in units of mem_unit bytes; widening it before multiplying keeps the
  // product from overflowing.
  return static_cast<uint64_t>(info.totalram) * info.mem_unit;
}

SystemFacts::Version LinuxSystemFacts::KernelVersion() {
  struct utsname name {};
  Version version;
  // A release such as "6.1.0-generic" gives major 6 and minor 1; any field that sscanf cannot read
  // stays 0.
  if (uname(&name) == 0) std::sscanf(name.release, "%d.%d", &version.major, &version.minor);
  return version;
}

QString LinuxSystemFacts::ProgramFilePath() {
  return QCoreApplication::applicationFilePath();
}

SystemFacts::Screen LinuxSystemFacts::PrimaryScreen() {
  Screen result;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    result.width = screen->size().width();
    result.height = screen->size().height();
    result.depth = screen->depth();
  }
  return result;
}

QString LinuxSystemFacts::UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Vantiqo Software Ltd/Vantiqo Pelmory/");
}

QString LinuxSystemFacts::RuntimeFolder() {
  return InstanceLock::RuntimeFolder();
}

void LinuxSystemFacts::EndProcess(int code) {
  // _Exit skips atexit handlers and stdio flushing, so all C output streams are flushed here
  // first.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace platform
