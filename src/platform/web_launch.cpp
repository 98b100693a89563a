#include "platform/web_launch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <cstdlib>

namespace platform {
namespace {

// An environment variable naming a folder or a list of folders; unset or empty gives the
// fallback.
QString Variable(const char* name, const QString& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? QString::fromLocal8Bit(value) : fallback;
}

QStringList FolderList(const char* name, const QString& fallback) {
  return Variable(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The key file's own escapes: \s, \n, \t, \r and \\. Any other backslash is kept for the
// Exec line's quoting, which comes after.
QString Unescaped(const QString& value) {
  QString out;
  out.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[i + 1].unicode()) {
      case 's':
        out += QLatin1Char(' ');
        break;
      case 'n':
        out += QLatin1Char('\n');
        break;
      case 't':
        out += QLatin1Char('\t');
        break;
      case 'r':
        out += QLatin1Char('\r');
        break;
      case '\\':
        out += QLatin1Char('\\');
        break;
      default:
        out += value[i];
        continue;  // not an escape: the next character stays too
    }
    ++i;
  }
  return out;
}

// The value of `key` in `group` of a key file (mimeapps.list, a .desktop file), unescaped;
// empty when the file, the group or the key is missing.
QString ReadKey(const QString& path, const QString& group, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  bool inGroup = false;
  QString line;
  while (in.readLineInto(&line)) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      inGroup = line.mid(1, line.size() - 2) == group;
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
      return Unescaped(line.mid(equals + 1).trimmed());
  }
  return {};
}

// A desktop id names its file relative to an applications folder with '/' written as '-'
// ("vendor-browser.desktop" may be "vendor/browser.desktop").
QString FindDesktopFile(const QString& id, const HandlerFolders& folders) {
  QStringList names{id};
  QString nested = id;
  for (qsizetype dash = nested.indexOf(QLatin1Char('-')); dash > 0;
       dash = nested.indexOf(QLatin1Char('-'), dash + 1)) {
    nested[dash] = QLatin1Char('/');
    names << nested;
  }
  for (const QString& folder : folders.applicationsFolders) {
    for (const QString& name : names) {
      const QString path = folder + QLatin1Char('/') + name;
      if (QFileInfo(path).isFile()) return path;
    }
  }
  return {};
}

// The Exec line's arguments: separated by blanks, double quotes around an argument that
// holds blanks, and inside quotes a backslash before ", `, $ or itself.
QStringList SplitExecLine(const QString& line) {
  QStringList arguments;
  QString current;
  bool started = false, quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        quoted = false;
      } else if (c == QLatin1Char('\\') && i + 1 < line.size() &&
                 QStringLiteral("\"`$\\").contains(line[i + 1])) {
        current += line[++i];
      } else {
        current += c;
      }
    } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
      if (started) arguments << current;
      current.clear();
      started = false;
    } else if (c == QLatin1Char('"')) {
      quoted = started = true;
    } else {
      current += c;
      started = true;
    }
  }
  if (started) arguments << current;
  return arguments;
}

}  // namespace

WebTarget SplitWebTarget(const QString& target) {
  const qsizetype separator = target.indexOf(QStringLiteral("://"));
  if (separator < 0) return {QStringLiteral("http"), target};
  return {target.left(separator), target.mid(separator + 3)};
}

HandlerFolders HandlerFolders::FromEnvironment() {
  const QString home = QDir::homePath();
  const QString configHome = Variable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
  const QString dataHome = Variable("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
  HandlerFolders folders;
  folders.mimeappsFolders << configHome
                          << FolderList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
  folders.applicationsFolders << dataHome + QStringLiteral("/applications");
  for (const QString& data :
       FolderList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
    folders.applicationsFolders << data + QStringLiteral("/applications");
  folders.mimeappsFolders << folders.applicationsFolders;
  for (const QString& desktop : FolderList("XDG_CURRENT_DESKTOP", QString()))
    folders.desktopNames << desktop.toLower();
  return folders;
}

QString DefaultHandlerEntry(const QString& scheme, const HandlerFolders& folders) {
  const QString key = QStringLiteral("x-scheme-handler/") + scheme.toLower();
  QStringList lists;
  for (const QString& desktop : folders.desktopNames)
    lists << desktop + QStringLiteral("-mimeapps.list");
  lists << QStringLiteral("mimeapps.list");
  for (const QString& folder : folders.mimeappsFolders) {
    for (const QString& list : lists) {
      const QString ids =
          ReadKey(folder + QLatin1Char('/') + list, QStringLiteral("Default Applications"), key);
      for (const QString& id : ids.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString entry = FindDesktopFile(id.trimmed(), folders);
        if (!entry.isEmpty()) return entry;
      }
    }
  }
  return {};
}

QString ReadExecLine(const QString& desktopFile) {
  return ReadKey(desktopFile, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
}

QStringList HandlerCommand(const QString& execLine, const QString& rest) {
  QStringList command;
  bool placed = false;
  for (const QString& argument : SplitExecLine(execLine)) {
    QString out;
    bool dropped = false;
    for (qsizetype i = 0; i < argument.size(); ++i) {
      if (argument[i] != QLatin1Char('%') || i + 1 == argument.size()) {
        out += argument[i];
        continue;
      }
      const QChar code = argument[++i];
      if (code == QLatin1Char('%')) {
        out += code;
      } else if (code == QLatin1Char('1') || code == QLatin1Char('u') || code == QLatin1Char('U')) {
        out += placed ? QLatin1Char('%') + code : rest;
        placed = true;
      } else {
        dropped = true;  // a file, icon, name or other code that a web address does not fill
      }
    }
    // An argument that was nothing but a dropped code goes altogether.
    if (!(dropped && out.isEmpty())) command << out;
  }
  if (!command.isEmpty() && !placed) command << rest;
  return command;
}

bool OpenWebPage(const QString& target) {
  const WebTarget split = SplitWebTarget(target);
  const QString entry = DefaultHandlerEntry(split.scheme, HandlerFolders::FromEnvironment());
  if (entry.isEmpty()) return false;
  const QStringList command = HandlerCommand(ReadExecLine(entry), split.rest);
  if (command.isEmpty()) return false;
  return QProcess::startDetached(command.first(), command.mid(1));
}

}  // namespace platform
