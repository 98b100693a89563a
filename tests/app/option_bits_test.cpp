/*
 * Tests OptionBits on a SettingsStore that keeps its user and machine copies in two folders inside
 * a temporary directory. The tests cover which copy a read trusts, how SetStateBit changes one bit
 * in one or both copies and what it returns, which stored texts count as a value, and how a key
 * path becomes a file under each root. The fixture shares one store between its helpers and
 * state_, while the first test builds a fresh store for each case.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "frame/option_bits.h"
#include "platform/settings_store.h"

using frame::OptionBits;
using Root = platform::SettingsStore::Root;

namespace {

class OptionBitsTest : public testing::Test {
 protected:
  // The initialisers follow declaration order: dir_ must exist before store_ uses its path, and
  // store_ must exist before state_ is built on it.
  OptionBitsTest() : store_(dir_.path() + "/user", dir_.path() + "/machine"), state_(store_) {}

  // Stores a value in one copy; nothing when the copy is to have no value.
  void Put(Root root, std::optional<uint32_t> value) {
    // The key is created even when no value is wanted, so the case of a key that exists with a
    // missing value can be set up.
    ASSERT_TRUE(store_.CreateKey(root, OptionBits::kKeyPath));
    if (value) {
      ASSERT_TRUE(store_.WriteValue(root, OptionBits::kKeyPath, OptionBits::kValueName, *value));
    }
  }
  std::optional<uint32_t> Stored(Root root) const {
    return store_.ReadValue(root, OptionBits::kKeyPath, OptionBits::kValueName);
  }

  QTemporaryDir dir_;
  platform::SettingsStore store_;
  OptionBits state_;
};

TEST_F(OptionBitsTest, UserCopyThatExistsDecidesAlone) {
  struct Case {
    const char* name;
    std::optional<uint32_t> user, machine;
    bool musicOff;
  };
  // Reading rule: a user value, when present, decides alone, even if it is 0; without one the
  // machine value is used; with neither the bit reads false.
  const Case cases[] = {
      {"first run", std::nullopt, std::nullopt, false},
      {"machine copy only", std::nullopt, OptionBits::kMusicOff, true},
      {"user copy 0 over machine bit", 0u, OptionBits::kMusicOff, false},
      {"user copy bit over machine 0", OptionBits::kMusicOff, 0u, true},
      {"user copy with other bits", OptionBits::kCaptions | OptionBits::kNoHelpAtStart,
       OptionBits::kMusicOff, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own directory, so values from earlier cases are not seen.
    QTemporaryDir dir;
    platform::SettingsStore store(dir.path() + "/user", dir.path() + "/machine");
    for (const auto& [root, value] :
         {std::pair{Root::User, c.user}, std::pair{Root::Machine, c.machine}}) {
      // Here a missing value means no key at all, unlike Put.
      if (value) {
        ASSERT_TRUE(store.CreateKey(root, OptionBits::kKeyPath));
        ASSERT_TRUE(store.WriteValue(root, OptionBits::kKeyPath, OptionBits::kValueName, *value));
      }
    }
    // A new OptionBits for each store reads that case's copies.
    EXPECT_EQ(OptionBits(store).GetStateBit(OptionBits::kMusicOff), c.musicOff);
  }
}

TEST_F(OptionBitsTest, SetStateBitUpdatesBothCopiesAndKeepsOtherBits) {
  ASSERT_TRUE(state_.EnsureStateKeys());
  Put(Root::Machine, OptionBits::kNoHelpAtStart | OptionBits::kScrollingTitles);
  // Trace: the machine copy goes from kNoHelpAtStart | kScrollingTitles to that plus kMusicOff,
  // then loses kScrollingTitles; the user copy starts missing, so 0, and becomes kMusicOff.
  EXPECT_TRUE(state_.SetStateBit(OptionBits::kMusicOff, true, true));
  EXPECT_TRUE(state_.SetStateBit(OptionBits::kScrollingTitles, false, true));
  EXPECT_EQ(Stored(Root::Machine), OptionBits::kNoHelpAtStart | OptionBits::kMusicOff);
  EXPECT_EQ(Stored(Root::User), OptionBits::kMusicOff);  // a missing value counts as 0

  // With the last argument false only the machine copy changes, as the next checks show.
  EXPECT_TRUE(state_.SetStateBit(OptionBits::kCaptions, true, false));
  EXPECT_EQ(Stored(Root::Machine),
            OptionBits::kNoHelpAtStart | OptionBits::kMusicOff | OptionBits::kCaptions);
  EXPECT_EQ(Stored(Root::User), OptionBits::kMusicOff);
}

TEST_F(OptionBitsTest, WritesNeedAnExistingKeyAndFailSilently) {
  // With no keys, nothing is written and nothing is created.
  EXPECT_FALSE(state_.SetStateBit(OptionBits::kMusicOff, true, true));
  EXPECT_EQ(Stored(Root::User), std::nullopt);
  EXPECT_EQ(Stored(Root::Machine), std::nullopt);

  // Only the user key exists: the machine write fails, the user write (the last) succeeds.
  Put(Root::User, std::nullopt);
  // The result reflects only the last write, the user one, so it is true although the machine
  // write failed.
  EXPECT_TRUE(state_.SetStateBit(OptionBits::kMusicOff, true, true));
  EXPECT_EQ(Stored(Root::User), OptionBits::kMusicOff);
  EXPECT_EQ(Stored(Root::Machine), std::nullopt);
  // Without the user copy the machine write is the last one, and it fails.
  EXPECT_FALSE(state_.SetStateBit(OptionBits::kMusicOff, true, false));
}

TEST_F(OptionBitsTest, ValuesThatAreNotThirtyTwoBitsAreNotPresent) {
  Put(Root::User, std::nullopt);
  const QString file = store_.KeyFile(Root::User, OptionBits::kKeyPath);
  // The key's file is written directly, to put text into it that a normal write never would.
  const auto store = [&](const QByteArray& line) {
    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[General]\n" + line + "\n");
  };
  // In turn: a value one past the 32-bit range, text, an empty value, and a different name; none
  // of them counts as a value.
  for (const char* line : {"StateBits=4294967296", "StateBits=music", "StateBits=", "Other=1"}) {
    SCOPED_TRACE(line);
    store(line);
    EXPECT_EQ(Stored(Root::User), std::nullopt);
  }
  store("StateBits=4294967295");
  EXPECT_EQ(Stored(Root::User), 4294967295u);
  // Values are decimal, also when edited by hand with a leading zero.
  store("StateBits=010");
  EXPECT_EQ(Stored(Root::User), 10u);
  store("StateBits=0x10");
  EXPECT_EQ(Stored(Root::User), std::nullopt);

  // The raw read takes any value as text, when it fits the buffer with its zero.
  store("StateBits=music");
  char buffer[8] = {};
  // "music" is five characters and needs a sixth byte for its terminating zero, so a size of 6
  // fits and a size of 5 fails.
  EXPECT_TRUE(store_.ReadRaw(buffer, Root::User, OptionBits::kKeyPath, OptionBits::kValueName, 6));
  EXPECT_STREQ(buffer, "music");
  EXPECT_FALSE(store_.ReadRaw(buffer, Root::User, OptionBits::kKeyPath, OptionBits::kValueName, 5));
}

// The path maps under each root's folder; a ".." component or a "/" inside a component gives an
// empty file name.
TEST_F(OptionBitsTest, KeyPathMapsToOneFilePerRoot) {
  EXPECT_EQ(store_.KeyFile(Root::User, OptionBits::kKeyPath),
            dir_.path() + "/user/Vantiqo Software Ltd/Vantiqo Pelmory/1.3.ini");
  EXPECT_EQ(store_.KeyFile(Root::Machine, OptionBits::kKeyPath),
            dir_.path() + "/machine/Vantiqo Software Ltd/Vantiqo Pelmory/1.3.ini");
  EXPECT_TRUE(store_.KeyFile(Root::User, "SOFTWARE\\..\\escape").isEmpty());
  EXPECT_TRUE(store_.KeyFile(Root::User, "SOFTWARE\\a/b").isEmpty());
}

}  // namespace
