/*
 * Keeps named 32-bit values in one INI file per key, under either a user folder or a machine
 * folder. KeyFile turns a backslash key path into a file path, and every other method calls it
 * first and gives up when it returns empty. CreateKey makes the file, while WriteValue writes only
 * into a file that already exists, so a key must be created before its values are written. Values
 * are stored as decimal text and read back through QSettings.
 */
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <cstring>

namespace platform {

SettingsStore::SettingsStore(QString userFolder, QString machineFolder)
    : userFolder_(std::move(userFolder)), machineFolder_(std::move(machineFolder)) {}

SettingsStore SettingsStore::FromEnvironment() {
  QString user = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (user.isEmpty()) user = QDir::homePath() + QStringLiteral("/.config");
  // value(0) gives an empty string when the variable is unset or holds only colons, and that empty
  // result falls back to /etc/xdg.
  QString machine =
      qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts).value(0);
  if (machine.isEmpty()) machine = QStringLiteral("/etc/xdg");
  return SettingsStore(user, machine);
}

QString SettingsStore::KeyFile(Root root, const QString& keyPath) const {
  QStringList parts = keyPath.split(QLatin1Char('\\'));
  // The comparison ignores case, so "software\A\B" and "SOFTWARE\A\B" both leave the parts A and
  // B.
  if (!parts.isEmpty() &&
      parts.front().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0)
    parts.removeFirst();
  // A path that is only "SOFTWARE" leaves no parts and so has no file.
  if (parts.isEmpty()) return {};
  for (const QString& part : parts) {
    // An empty part (from a doubled or trailing backslash), ".", ".." or a slash could place the
    // file outside its root folder, so the whole path is refused.
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") ||
        part.contains(QLatin1Char('/')))
      return {};
  }
  const QString& folder = root == Root::User ? userFolder_ : machineFolder_;
  return folder + QLatin1Char('/') + parts.join(QLatin1Char('/')) + QStringLiteral(".ini");
}

bool SettingsStore::CreateKey(Root root, const QString& keyPath) {
  const QString file = KeyFile(root, keyPath);
  if (file.isEmpty()) return false;
  if (!QFileInfo::exists(file)) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QFile created(file);
    // NewOnly makes the open fail when the file appeared since the exists check, and the method
    // then returns false.
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  }
  const QFileInfo info(file);
  // Both branches end here, so a folder or a read-only file with the key's name counts as a key
  // that cannot be used.
  return info.isFile() && info.isReadable() && info.isWritable();
}

std::optional<uint32_t> SettingsStore::ReadValue(Root root, const QString& keyPath,
                                                 const QString& valueName) const {
  const QString file = KeyFile(root, keyPath);
  if (file.isEmpty() || !QFileInfo(file).isFile()) return std::nullopt;
  QSettings settings(file, QSettings::IniFormat);
  const QVariant value = settings.value(valueName);
  if (settings.status() != QSettings::NoError || !value.isValid()) return std::nullopt;
  bool ok = false;
  // The text is trimmed and parsed in base 10, so " 42 " gives 42 while "0x10" gives nothing.
  const qulonglong number = value.toString().trimmed().toULongLong(&ok, 10);
  // The parse accepts up to 64 bits, so "4294967296" passes it and is refused here.
  if (!ok || number > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<uint32_t>(number);
}

bool SettingsStore::WriteValue(Root root, const QString& keyPath, const QString& valueName,
                               uint32_t value) {
  const QString file = KeyFile(root, keyPath);
  if (file.isEmpty()) return false;
  const QFileInfo info(file);
  // Unlike CreateKey, this method never makes a missing file.
  if (!info.isFile() || !info.isWritable()) return false;
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(valueName, QString::number(value));
  // sync writes the file now, so status can report a failed write.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool SettingsStore::ReadRaw(char* buffer, Root root, const QString& keyPath,
                            const QString& valueName, int bufferSize) const {
  const QString file = KeyFile(root, keyPath);
  if (buffer == nullptr || bufferSize <= 0 || file.isEmpty() || !QFileInfo(file).isFile())
    return false;
  QSettings settings(file, QSettings::IniFormat);
  const QVariant value = settings.value(valueName);
  if (settings.status() != QSettings::NoError || !value.isValid()) return false;
  const QByteArray bytes = value.toString().toUtf8();
  // One byte is kept for the terminator: with bufferSize 6, "hello" (5 bytes) fits and "hello!"
  // does not.
  if (bytes.size() >= bufferSize) return false;
  std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
  buffer[bytes.size()] = '\0';
  return true;
}

}  // namespace platform
