#pragma once

// Where the option bits are kept: a user copy and a machine copy of the settings key.

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// A small registry: named 32-bit values under key paths, kept in two copies, one for the
// user and one for the machine. Each key path is one INI file below its root's folder, so
// "SOFTWARE\Maker\Product\1.3" becomes "<folder>/Maker/Product/1.3.ini" (the leading
// "SOFTWARE" is the configuration folder itself). A key exists when its file exists; values
// are written only into an existing key, as with the registry.
class SettingsStore {
 public:
  enum class Root { User, Machine };

  SettingsStore(QString userFolder, QString machineFolder);

  // The user folder is $XDG_CONFIG_HOME (default ~/.config), the machine folder the first
  // entry of $XDG_CONFIG_DIRS (default /etc/xdg).
  static SettingsStore FromEnvironment();

  // The file that holds a key; empty for a key path that is not a plain relative path.
  QString KeyFile(Root root, const QString& keyPath) const;

  // Creates the key when missing, or opens it; true when it exists and can be written.
  bool CreateKey(Root root, const QString& keyPath);

  // A 32-bit value, written in decimal; nothing when the key or value is missing or does not
  // hold one.
  std::optional<uint32_t> ReadValue(Root root, const QString& keyPath,
                                    const QString& valueName) const;

  // Writes into an existing key; false when the key is missing or cannot be written.
  bool WriteValue(Root root, const QString& keyPath, const QString& valueName, uint32_t value);

  // Reads a value of any type as its text, zero-terminated, into a buffer of bufferSize
  // bytes; false when it is missing or does not fit.
  bool ReadRaw(char* buffer, Root root, const QString& keyPath, const QString& valueName,
               int bufferSize) const;

 private:
  QString userFolder_;
  QString machineFolder_;
};

}  // namespace platform
