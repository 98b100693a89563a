#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace platform {

InstanceLock::InstanceLock(const QString& folder, const QString& name)
    : fileName_(folder + QLatin1Char('/') + name + QStringLiteral(".lock")) {}

InstanceLock::~InstanceLock() {
  Release();
}

QString InstanceLock::RuntimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
  // No runtime folder: one of the user's own, readable by nobody else.
  const QString folder = QDir::tempPath() + QStringLiteral("/vantiqo-pelmory-") +
                         QString::number(static_cast<qulonglong>(::getuid()));
  const QByteArray path = QFile::encodeName(folder);
  ::mkdir(path.constData(), 0700);
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
    return QDir::tempPath();
  return folder;
}

InstanceLock::Result InstanceLock::Acquire() {
  if (fd_ >= 0) return Result::kAcquired;
  errorText_.clear();
  const QByteArray path = QFile::encodeName(fileName_);
  // No O_TRUNC: the file of a running instance keeps its process id.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    errorText_ = QString::fromLocal8Bit(std::strerror(errno));
    return Result::kCannotCreate;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    errorText_ = QStringLiteral("not a regular file");
    ::close(fd);
    return Result::kCannotCreate;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Result::kHeldElsewhere;
    errorText_ = QString::fromLocal8Bit(std::strerror(error));
    return Result::kCannotCreate;
  }
  // The process id, for whoever looks at the file; the lock itself is the kernel's.
  const QByteArray pid = QByteArray::number(static_cast<qlonglong>(::getpid())) + '\n';
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), pid.size());
  }
  fd_ = fd;
  return Result::kAcquired;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  // The file stays: removing it could let one instance lock a file that is going while the
  // next makes a new one. An unlocked file keeps nobody out.
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
