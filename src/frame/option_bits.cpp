/*
 * Stores the option bits as one integer value under the program's key, in a machine root and a
 * user root of the settings store. Reads prefer the user copy and fall back to the machine copy;
 * writes update each copy by reading it, changing the masked bits and writing it back.
 */
#include "frame/option_bits.h"

namespace frame {

using Root = platform::SettingsStore::Root;

const QString OptionBits::kKeyPath =
    QStringLiteral("SOFTWARE\\Vantiqo Software Ltd\\Vantiqo Pelmory\\1.3");
const QString OptionBits::kValueName = QStringLiteral("StateBits");

bool OptionBits::EnsureStateKeys() {
  const bool machine = store_.CreateKey(Root::Machine, kKeyPath);
  const bool user = store_.CreateKey(Root::User, kKeyPath);
  return machine && user;
}

bool OptionBits::GetStateBit(uint32_t mask) const {
  auto value = store_.ReadValue(Root::User, kKeyPath, kValueName);
  if (!value) value = store_.ReadValue(Root::Machine, kKeyPath, kValueName);
  return value && (*value & mask) != 0;
}

bool OptionBits::UpdateCopy(Root root, uint32_t mask, bool on) {
  uint32_t value = store_.ReadValue(root, kKeyPath, kValueName).value_or(0);
  // Example: value 5 with mask 4 switched off gives 1.
  value = on ? (value | mask) : (value & ~mask);
  return store_.WriteValue(root, kKeyPath, kValueName, value);
}

bool OptionBits::SetStateBit(uint32_t mask, bool on, bool forUser) {
  bool written = UpdateCopy(Root::Machine, mask, on);
  if (forUser) written = UpdateCopy(Root::User, mask, on);
  return written;
}

}  // namespace frame
