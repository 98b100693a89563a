#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace platform {

// The single-instance marker: a lock file named after the marker in the runtime folder.
// A lock left behind by a run that crashed is taken over.
class InstanceLock {
 public:
  InstanceLock(const QString& folder, const QString& name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // The runtime folder of the environment ($XDG_RUNTIME_DIR, else the temporary folder).
  static QString RuntimeFolder();

  // True when this instance now holds the marker; false when another instance does or
  // the lock file cannot be made.
  bool Acquire();
  void Release();
  bool Held() const { return held_; }
  QString FileName() const { return fileName_; }

 private:
  QString fileName_;
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

}  // namespace platform
