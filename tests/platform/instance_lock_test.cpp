#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include "platform/instance_lock.h"

namespace {

// The id of a process that has ended.
qint64 EndedProcessId() {
  QProcess process;
  process.start(QStringLiteral("true"), {});
  if (!process.waitForStarted()) return -1;
  const qint64 pid = process.processId();
  process.waitForFinished();
  return pid;
}

TEST(InstanceLock, ALockOfAnEndedRunIsTakenOverALiveOneRefused) {
  QTemporaryDir dir;
  const QString name = QStringLiteral("VantiqoPelmoryRunning");
  const QString file = dir.path() + QStringLiteral("/VantiqoPelmoryRunning.lock");

  // A run that crashed left its lock behind.
  const qint64 ended = EndedProcessId();
  ASSERT_GT(ended, 0);
  QFile stale(file);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write(QByteArray::number(ended) + "\nvantiqo-pelmory\n" +
              QSysInfo::machineHostName().toUtf8() + "\n");
  stale.close();
  platform::InstanceLock first(dir.path(), name);
  EXPECT_TRUE(first.Acquire());

  // While it is held, another instance is refused; once released, the next one gets it.
  platform::InstanceLock second(dir.path(), name);
  EXPECT_FALSE(second.Acquire());
  first.Release();
  EXPECT_TRUE(second.Acquire());
}

}  // namespace
