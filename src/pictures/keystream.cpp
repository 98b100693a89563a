/*
 * XOR keystreams from one shift register, applied the same way to scramble and unscramble: photos
 * draw each key and run after nine steps, bitmaps after eight, and a new key comes when the run
 * counts down to zero.
 */
#include "pictures/keystream.h"

#include <QImage>

#include "pictures/scramble_keys.h"

namespace pictures {
namespace {

int8_t TopByte(int32_t state) {
  return static_cast<int8_t>(state >> 24);
}

}  // namespace

int32_t Keystream::Step(int32_t state) {
  // Shifts are done on the unsigned pattern; the result wraps at 32 bits.
  const auto bits = static_cast<uint32_t>(state);
  // A negative state has its top bit set: the pattern is XORed with the feedback, shifted, and
  // gets its low bit set; otherwise it is a plain shift.
  const uint32_t next = state < 0 ? ((bits ^ kFeedback) << 1) + 1u : bits << 1;
  return static_cast<int32_t>(next);
}

int32_t Keystream::Steps(int32_t state, int count) {
  for (int i = 0; i < count; ++i) state = Step(state);
  return state;
}

int32_t Keystream::Seed(const char* name) {
  uint32_t state = 0;
  bool ended = false;
  for (int i = 0; i < 4; ++i) {
    const char c = ended ? '\0' : name[i];
    if (c == '\0') ended = true;
    // Bytes enter sign-extended, so a byte of 0x80 or more borrows from the bytes before it; after
    // the first NUL, all later bytes are zero.
    state = state * 256u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)));
  }
  return Steps(static_cast<int32_t>(state), 16);
}

int8_t Keystream::ScrambleNext() {
  state_ = Steps(state_, 9);
  return TopByte(state_);
}

PhotoStream::PhotoStream(Keystream& generator)
    : generator_(generator), key_(generator.ScrambleNext()), run_(2 * generator.ScrambleNext()) {}

void PhotoStream::Apply(char* bytes, int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ static_cast<uint8_t>(key_));
    if (--run_ == 0) {
      key_ = generator_.ScrambleNext();
      run_ = 2 * generator_.ScrambleNext();
    }
  }
}

void ScramblePhoto(QByteArray& bytes, const char* keyName) {
  Keystream generator;
  generator.ScrambleSeed(keyName);
  PhotoStream stream(generator);
  stream.Apply(bytes.data(), bytes.size());
}

void DescrambleBitmap(QImage& bitmap, const char* name) {
  int32_t state = Keystream::Seed(name);
  int8_t key = TopByte(state);
  state = Keystream::Steps(state, 8);
  // The top 16 bits give a count from 0 to 65535; a run of 0 goes negative on its first decrement
  // and keeps its key to the end.
  int32_t run = (state >> 16) & 0xFFFF;
  const int width = bitmap.width();
  for (int y = 0; y < bitmap.height(); ++y) {
    uchar* row = bitmap.scanLine(y);
    for (int x = 0; x < width; ++x) {
      row[x] ^= static_cast<uint8_t>(key);
      if (--run == 0) {
        state = Keystream::Steps(state, 8);
        key = TopByte(state);
        state = Keystream::Steps(state, 8);
        run = (state >> 16) & 0xFFFF;
      }
    }
  }
}

}  // namespace pictures
