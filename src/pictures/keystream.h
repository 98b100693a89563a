#pragma once

// The keystreams that scramble the disc's photos and map pictures, and undo the scrambling.

#include <QByteArray>
#include <cstdint>

class QImage;

namespace pictures {

// The keystream generator that scrambles the photos and map bitmaps on the disc: a 32-bit
// shift register with feedback, seeded from the first four bytes of a key name.
class Keystream {
 public:
  // The state for a key name (its first four bytes, zeros for missing ones), after the
  // sixteen warm-up steps.
  static int32_t Seed(const char* name);
  // One shift of the register.
  static int32_t Step(int32_t state);
  static int32_t Steps(int32_t state, int count);

  void ScrambleSeed(const char* name) { state_ = Seed(name); }
  // Nine steps, then the top byte of the state as a signed value.
  int8_t ScrambleNext();
  int32_t State() const { return state_; }

 private:
  int32_t state_ = 0;
};

// The photo stream, as the program's JPEG data source undoes it: the key and a run of twice
// the next signed byte; each byte is XORed with the key, and when the run comes down to 0
// a new key and run are taken. A run that starts at 0 or below keeps its key to the end.
class PhotoStream {
 public:
  // Takes the first key and run from a seeded generator (the generator is advanced).
  explicit PhotoStream(Keystream& generator);
  // XORs the bytes in place with the stream, continuing where the last call stopped.
  void Apply(char* bytes, int64_t count);

 private:
  Keystream& generator_;
  int8_t key_;
  int32_t run_;
};

// Scrambles (or, the same operation, unscrambles) a whole photo file's bytes for a key name,
// the photo file's name without its folder ("P034.JPG").
void ScramblePhoto(QByteArray& bytes, const char* keyName);

// The bitmap stream over the first width bytes of every pixel row, from the top row down,
// keyed by a name (a tile's file name such as "012.bmp", or a mini-map label). The same call
// scrambles and unscrambles. The image must hold one byte per pixel (Format_Indexed8).
void DescrambleBitmap(QImage& bitmap, const char* name);

}  // namespace pictures
