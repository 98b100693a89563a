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

// Sanitizer settings for every test program (read by the sanitizer runtimes before main).
extern "C" const char* __asan_default_options();
extern "C" const char* __ubsan_default_options();
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __tsan_default_options();
extern "C" const char* __tsan_default_suppressions();

extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:abort_on_error=1:strict_string_checks=1";
}
extern "C" const char* __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}
// Allocations that libraries below Qt keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\n";
}
extern "C" const char* __tsan_default_options() {
  return "halt_on_error=1:second_deadlock_stack=1";
}
// Qt's libraries are not built with ThreadSanitizer, so their inner synchronisation (the
// image-conversion thread pool, QThread's start and finish, queued calls) is invisible to it.
// The same holds for GLib, whose allocator Qt's threads use for their event dispatchers, and
// for the OpenMP runtime the MIDI synthesiser renders with. Reports that pass through them are
// left out; races between our own frames are still reported.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libQt6Core.so.6\nrace:libQt6Gui.so.6\nrace:libglib-2.0.so.0\n"
         "called_from_lib:libQt6Core.so.6\ncalled_from_lib:libQt6Gui.so.6\n"
         "race:libgomp.so.1\ncalled_from_lib:libgomp.so.1\n";
}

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
