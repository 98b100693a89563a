#pragma once

// The single-instance marker: one lock per user that only a running program holds.

#include <QString>

namespace platform {

// A lock file named after the marker in the runtime folder, held with the kernel's advisory
// lock (flock) for as long as the program runs. The kernel lets go of it when the process
// ends in any way, so a run that crashed or was killed never keeps the next one out, whatever
// the file holds.
class InstanceLock {
 public:
  enum class Result {
    kAcquired,
    kHeldElsewhere,  // another running instance holds it
    kCannotCreate,   // the lock file cannot be made or opened (see ErrorText)
  };

  InstanceLock(const QString& folder, const QString& name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // The runtime folder of the environment: $XDG_RUNTIME_DIR, else a folder of the user's
  // own under the temporary folder, so that one user never keeps out another.
  static QString RuntimeFolder();

  Result Acquire();
  void Release();
  bool Held() const { return fd_ >= 0; }
  QString FileName() const { return fileName_; }
  // Why the lock file could not be made, in the system's words.
  QString ErrorText() const { return errorText_; }

 private:
  QString fileName_;
  int fd_ = -1;
  QString errorText_;
};

}  // namespace platform
