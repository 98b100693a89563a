#pragma once

// The five user options kept between runs, as bits of the stored value "StateBits".

#include <QString>
#include <cstdint>

#include "platform/settings_store.h"

namespace frame {

// The five user options kept between runs as bits of the value "StateBits", in a user copy
// and a machine copy of the program's settings key.
class OptionBits {
 public:
  static constexpr uint32_t kNoHelpAtStart = 1;  // help window not shown at start
  static constexpr uint32_t kMusicOff = 2;
  static constexpr uint32_t kUserMusic = 4;  // play the user's own music
  static constexpr uint32_t kScrollingTitles = 8;
  static constexpr uint32_t kCaptions = 16;

  static const QString kKeyPath;    // "SOFTWARE\Vantiqo Software Ltd\Vantiqo Pelmory\1.3"
  static const QString kValueName;  // "StateBits"

  explicit OptionBits(platform::SettingsStore& store) : store_(store) {}

  // Creates or opens the key in both copies; failures are not reported.
  bool EnsureStateKeys();
  // The user copy decides when it holds the value, even with the bit clear; otherwise the
  // machine copy; false when neither holds it.
  bool GetStateBit(uint32_t mask) const;
  // Read-modify-write of the machine copy and, with forUser, of the user copy (a missing
  // value counts as 0). The result is the success of the last write.
  bool SetStateBit(uint32_t mask, bool on, bool forUser);

  platform::SettingsStore& Store() { return store_; }

 private:
  bool UpdateCopy(platform::SettingsStore::Root root, uint32_t mask, bool on);

  platform::SettingsStore& store_;
};

}  // namespace frame
