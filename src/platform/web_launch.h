#pragma once

// Opening a web page in the browser the desktop has registered for its scheme.

#include <QString>
#include <QStringList>

namespace platform {

// A web address split at "://"; without one the scheme is "http" and the rest is the whole
// address.
struct WebTarget {
  QString scheme;
  QString rest;
};
WebTarget SplitWebTarget(const QString& target);

// Where the desktop keeps its choices of default programs and its program entries, in the
// order in which they count.
struct HandlerFolders {
  QStringList mimeappsFolders;      // folders holding mimeapps.list files
  QStringList applicationsFolders;  // folders holding .desktop files
  QStringList desktopNames;         // lower case, for "<desktop>-mimeapps.list"

  // From XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME, XDG_DATA_DIRS and
  // XDG_CURRENT_DESKTOP, with their usual defaults.
  static HandlerFolders FromEnvironment();
};

// The .desktop file of the default program for "x-scheme-handler/<scheme>": the first
// installed entry of the first mimeapps.list that names one. Empty when there is none.
QString DefaultHandlerEntry(const QString& scheme, const HandlerFolders& folders);

// The Exec value of a .desktop file, with the key file's escapes undone; empty when the file
// has none.
QString ReadExecLine(const QString& desktopFile);

// The command that opens `rest` with an Exec line: the program followed by its arguments.
// The line is split as the desktop entry format quotes it; %u and %U count as %1, and the
// first %1 is replaced by `rest`, later ones are left as they are. Without a %1 the address
// is added as one more argument. "%%" is a percent sign; other field codes are dropped.
QStringList HandlerCommand(const QString& execLine, const QString& rest);

// Starts the browser registered for the target's scheme on the target without its scheme,
// detached from this program. True when the browser's process was started; false, with
// nothing done, when no browser is registered or it cannot be started.
bool OpenWebPage(const QString& target);

}  // namespace platform
