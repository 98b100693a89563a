#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "platform/instance_lock.h"

namespace {

using Result = platform::InstanceLock::Result;

const QString kName = QStringLiteral("VantiqoPelmoryRunning");

// The id of a process that has ended.
qint64 EndedProcessId() {
  QProcess process;
  process.start(QStringLiteral("true"), {});
  if (!process.waitForStarted()) return -1;
  const qint64 pid = process.processId();
  process.waitForFinished();
  return pid;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Whatever a crash, a kill or a hand left in the runtime folder, only a running instance
// keeps another out; anything else in the way is said as it is.
TEST(InstanceLock, OnlyARunningInstanceKeepsAnotherOut) {
  struct Case {
    const char* what;
    std::function<void(const QString& folder, const QString& file)> prepare;
    Result expected;
  };
  const Case cases[] = {
      {"nothing there", [](const QString&, const QString&) {}, Result::kAcquired},
      {"an empty file (killed as it started)",
       [](const QString&, const QString& file) { Write(file, ""); }, Result::kAcquired},
      {"garbage", [](const QString&, const QString& file) { Write(file, "\xff\x01zz\n\n"); },
       Result::kAcquired},
      {"the id of a process that ended",
       [](const QString&, const QString& file) {
         Write(file, QByteArray::number(EndedProcessId()) + "\nvantiqo-pelmory\nhost\n");
       },
       Result::kAcquired},
      {"the id of this very process, not locked",
       [](const QString&, const QString& file) {
         Write(file, QByteArray::number(static_cast<qlonglong>(::getpid())) + "\n");
       },
       Result::kAcquired},
      {"a folder in the way",
       [](const QString&, const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); },
       Result::kCannotCreate},
      {"a runtime folder that is not there",
       [](const QString& folder, const QString&) { ASSERT_TRUE(QDir(folder).removeRecursively()); },
       Result::kCannotCreate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/runtime");
    ASSERT_TRUE(QDir().mkpath(folder));
    platform::InstanceLock lock(folder, kName);
    c.prepare(folder, lock.FileName());
    EXPECT_EQ(lock.Acquire(), c.expected);
    if (c.expected == Result::kCannotCreate) {
      EXPECT_FALSE(lock.ErrorText().isEmpty());
      EXPECT_FALSE(lock.Held());
    }
  }
}

TEST(InstanceLock, AnotherProcessHoldingItKeepsThisOneOutUntilItEnds) {
  QTemporaryDir dir;
  platform::InstanceLock lock(dir.path(), kName);
  QProcess holder;
  // -o: the lock stays with flock itself, not with the sleep that it starts.
  holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), lock.FileName(),
                                         QStringLiteral("sleep"), QStringLiteral("30")});
  ASSERT_TRUE(holder.waitForStarted());
  QDeadlineTimer deadline(5000);
  Result result = Result::kAcquired;
  while (!deadline.hasExpired()) {
    result = lock.Acquire();
    if (result != Result::kAcquired) break;
    lock.Release();  // the holder had not locked it yet
    QThread::msleep(10);
  }
  EXPECT_EQ(result, Result::kHeldElsewhere);
  holder.kill();
  holder.waitForFinished();
  // The lock goes with the last copy of the holder's descriptor: killed just after it forked,
  // flock's child may still have it open for a moment before it closes it to start sleep.
  QDeadlineTimer released(5000);
  result = lock.Acquire();
  while (result != Result::kAcquired && !released.hasExpired()) {
    QThread::msleep(10);
    result = lock.Acquire();
  }
  EXPECT_EQ(result, Result::kAcquired);
}

TEST(InstanceLock, HeldInThisProcessRefusesASecondUntilReleased) {
  QTemporaryDir dir;
  platform::InstanceLock first(dir.path(), kName);
  platform::InstanceLock second(dir.path(), kName);
  EXPECT_EQ(first.Acquire(), Result::kAcquired);
  EXPECT_EQ(second.Acquire(), Result::kHeldElsewhere);
  first.Release();
  EXPECT_EQ(second.Acquire(), Result::kAcquired);
}

TEST(InstanceLock, AnUnwritableRuntimeFolderIsSaidAsSuch) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes anywhere";
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  platform::InstanceLock lock(dir.path(), kName);
  EXPECT_EQ(lock.Acquire(), Result::kCannotCreate);
  EXPECT_FALSE(lock.ErrorText().isEmpty());
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
