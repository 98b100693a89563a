#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace fixtures {

// A desktop of the test's own: while it lives, the XDG folders point into a temporary
// folder, where Register makes a small shell script the default program for a scheme. The
// script writes the arguments it was started with to a file, one a line.
class BrowserStandIn {
 public:
  BrowserStandIn() {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      if (value != nullptr) saved_[name] = value;
    }
    const QByteArray root = dir_.path().toLocal8Bit();
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_CONFIG_DIRS", (root + "/xdg").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_DATA_DIRS", (root + "/shared").constData(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    // A folder with a blank in its name, which the Exec line must quote.
    QDir(dir_.path()).mkpath(QStringLiteral("my programs"));
    QDir(dir_.path()).mkpath(QStringLiteral("config"));
    QDir(dir_.path()).mkpath(QStringLiteral("data/applications"));
    const QString script = Script();
    Write(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + Arguments().toLocal8Bit() +
                      ".part\" && mv \"" + Arguments().toLocal8Bit() + ".part\" \"" +
                      Arguments().toLocal8Bit() + "\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ~BrowserStandIn() {
    for (const char* name : kVariables) {
      const auto saved = saved_.find(name);
      if (saved != saved_.end())
        setenv(name, saved->second.c_str(), 1);
      else
        unsetenv(name);
    }
  }
  BrowserStandIn(const BrowserStandIn&) = delete;
  BrowserStandIn& operator=(const BrowserStandIn&) = delete;

  // The recording script as the Exec line names it, quoted.
  QString QuotedScript() const { return QLatin1Char('"') + Script() + QLatin1Char('"'); }

  // Makes "recorder.desktop", with that Exec line, the user's default for the scheme.
  void Register(const QString& scheme, const QString& execLine) {
    Write(dir_.path() + QStringLiteral("/data/applications/recorder.desktop"),
          "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" + execLine.toUtf8() + "\n");
    Write(dir_.path() + QStringLiteral("/config/mimeapps.list"),
          "[Default Applications]\nx-scheme-handler/" + scheme.toUtf8() + "=recorder.desktop;\n");
  }

  // The arguments the script was started with, once it has written them (it runs detached);
  // nothing when it has not run within five seconds.
  std::optional<QStringList> RecordedArguments() const {
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(Arguments())) {
      if (deadline.hasExpired()) return std::nullopt;
      QThread::msleep(10);
    }
    QFile file(Arguments());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  bool Ran() const { return QFile::exists(Arguments()); }

  QString Folder() const { return dir_.path(); }

 private:
  static constexpr const char* kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                               "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                               "XDG_CURRENT_DESKTOP"};

  QString Script() const { return dir_.path() + QStringLiteral("/my programs/record"); }
  QString Arguments() const { return dir_.path() + QStringLiteral("/arguments"); }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  QTemporaryDir dir_;
  std::map<std::string, std::string> saved_;
};

}  // namespace fixtures
