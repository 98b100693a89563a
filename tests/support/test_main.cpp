// Test entry: every test runs with its own configuration, runtime and data folders, so no
// test can touch the real home folder or /etc. Widget tests get a Qt application on the
// offscreen platform with a fixed 800 x 600 screen.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#ifdef HV_WIDGET_TESTS
#include <QApplication>
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);

  QTemporaryDir sandbox;
  if (!sandbox.isValid()) return 2;
  const QByteArray root = sandbox.path().toLocal8Bit();
  for (const char* folder : {"config", "xdg", "runtime", "home"})
    QDir(sandbox.path()).mkdir(QString::fromLatin1(folder));
  QFile::setPermissions(sandbox.path() + QStringLiteral("/runtime"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
  setenv("XDG_CONFIG_DIRS", (root + "/xdg").constData(), 1);
  setenv("XDG_RUNTIME_DIR", (root + "/runtime").constData(), 1);
  setenv("HOME", (root + "/home").constData(), 1);

#ifdef HV_WIDGET_TESTS
  const QString screens = sandbox.path() + QStringLiteral("/screens.json");
  QFile config(screens);
  if (!config.open(QIODevice::WriteOnly)) return 2;
  config.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 800, "height": 600,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  config.close();
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.toLocal8Bit()).constData(), 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
#else
  return RUN_ALL_TESTS();
#endif
}
