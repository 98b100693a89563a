#include "platform/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : fileName_(folder + QLatin1Char('/') + name + QStringLiteral(".lock")) {}

InstanceLock::~InstanceLock() {
  Release();
}

QString InstanceLock::RuntimeFolder() {
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::tempPath();
  return folder;
}

bool InstanceLock::Acquire() {
  if (held_) return true;
  lock_ = std::make_unique<QLockFile>(fileName_);
  // Age alone never makes the lock stale: only a lock whose owner process is gone is.
  lock_->setStaleLockTime(0);
  held_ = lock_->tryLock(0);
  if (!held_) lock_.reset();
  return held_;
}

void InstanceLock::Release() {
  if (lock_) lock_->unlock();
  lock_.reset();
  held_ = false;
}

}  // namespace platform
