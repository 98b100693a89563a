/*
 * Pins the keystream generator and the scrambling built on it: fixed seeds, outputs and a tile
 * hash must not change, scrambling twice must give the data back, and row padding must stay
 * untouched. PhotoName and BitmapName search name spaces for a seed whose first run meets a test.
 * Constant then shows whether scrambled zeros kept one key throughout or took a new one.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <functional>
#include <random>
#include <string>

#include "pictures/keystream.h"

using pictures::Keystream;

namespace {

// Every byte of the image, padding included.
QByteArray Bytes(const QImage& image) {
  // Copies sizeInBytes bytes from constBits, so row padding is compared as well as pixels.
  return QByteArray(reinterpret_cast<const char*>(image.constBits()),
                    static_cast<qsizetype>(image.sizeInBytes()));
}

// Pins the generator: a change here makes every existing disc unreadable.
TEST(Keystream, FixedVectors) {
  EXPECT_EQ(Keystream::Seed("P034"), 1357708199);
  // Names that agree in their first four bytes share a seed, and a shorter name counts as padded
  // with zero bytes.
  EXPECT_EQ(Keystream::Seed("P034.JPG"), Keystream::Seed("P034"));  // only four bytes count
  EXPECT_EQ(Keystream::Seed("AB"), Keystream::Seed(std::string("AB\0\0", 4).c_str()));
  Keystream generator;
  generator.ScrambleSeed("P034");
  const int expected[] = {66, -80, 94, -74, -116, -73, -83, -116};
  for (const int value : expected) EXPECT_EQ(generator.ScrambleNext(), value);

  // An all-zero tile descrambles into the keystream itself, so hashing every pixel row by row pins
  // the whole bitmap stream at once.
  QImage tile(512, 256, QImage::Format_Indexed8);
  tile.fill(0);
  pictures::DescrambleBitmap(tile, "012.bmp");
  uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x)
      hash = (hash ^ tile.constScanLine(y)[x]) * 1099511628211ull;
  }
  EXPECT_EQ(hash, 3320353252815303335ull);
}

TEST(Keystream, ScramblingTwiceGivesBackTheBytes) {
  // A fixed seed makes the random photo the same on every run.
  std::mt19937 random(3);
  QByteArray photo(5000, '\0');
  for (char& c : photo) c = static_cast<char>(random());
  for (const char* name : {"P034.JPG", "P0ZZ.JPG", "P000.JPG"}) {
    QByteArray copy = photo;
    pictures::ScramblePhoto(copy, name);
    // Checking inequality first shows that each name really changes the data, so getting the bytes
    // back after the second call is meaningful.
    EXPECT_NE(copy, photo) << name;
    pictures::ScramblePhoto(copy, name);
    EXPECT_EQ(copy, photo) << name;
  }

  // A row of 5 pixels is stored in 8 bytes: only the pixels take part.
  QImage bitmap(5, 3, QImage::Format_Indexed8);
  // Rows are stored 32-bit aligned, so 5 pixels take 8 bytes; bytes 5 to 7 get random values and
  // must come through unchanged.
  for (int y = 0; y < bitmap.height(); ++y) {
    uchar* row = bitmap.scanLine(y);
    for (int x = 0; x < bitmap.bytesPerLine(); ++x) row[x] = static_cast<uchar>(random());
  }
  const QByteArray original = Bytes(bitmap);
  pictures::DescrambleBitmap(bitmap, "mimi");
  EXPECT_NE(Bytes(bitmap), original);
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 5; x < bitmap.bytesPerLine(); ++x)
      EXPECT_EQ(bitmap.constScanLine(y)[x],
                static_cast<uchar>(original[y * bitmap.bytesPerLine() + x]));
  }
  pictures::DescrambleBitmap(bitmap, "mimi");
  EXPECT_EQ(Bytes(bitmap), original);
}

// The first key name "P0xy.JPG" whose stream starts as asked.
std::string PhotoName(const std::function<bool(int run)>& wanted) {
  for (char x = '0'; x <= 'Z'; ++x) {
    for (char y = '0'; y <= 'Z'; ++y) {
      const std::string name = std::string("P0") + x + y + ".JPG";
      Keystream generator;
      generator.ScrambleSeed(name.c_str());
      // The first value after seeding is the key; the second, doubled, is the run length, so a
      // value of 3 gives a run of 6.
      generator.ScrambleNext();  // the key
      if (wanted(2 * generator.ScrambleNext())) return name;
    }
  }
  // Empty when no name in the range qualifies; callers assert that a name was found.
  return {};
}

// The first four-letter name whose bitmap stream starts with this run.
std::string BitmapName(int run) {
  // The 26^4 names read n as base-26 digits with the first letter changing fastest, so n = 27
  // gives "bbaa".
  for (int n = 0; n < 26 * 26 * 26 * 26; ++n) {
    const std::string name = {static_cast<char>('a' + n % 26), static_cast<char>('a' + n / 26 % 26),
                              static_cast<char>('a' + n / 676 % 26),
                              static_cast<char>('a' + n / 17576)};
    // The bitmap run is read from bits 16 to 31 of the generator eight steps after the seed.
    if (((Keystream::Steps(Keystream::Seed(name.c_str()), 8) >> 16) & 0xFFFF) == run) return name;
  }
  return {};
}

bool Constant(const uchar* bytes, int count) {
  // Compares each byte with byte 0, so zero or one byte counts as constant.
  for (int i = 1; i < count; ++i) {
    if (bytes[i] != bytes[0]) return false;
  }
  return true;
}

TEST(Keystream, RunsAtZeroOrBelowKeepTheirKey) {
  for (const auto& wanted : {std::function<bool(int)>([](int run) { return run == 0; }),
                             std::function<bool(int)>([](int run) { return run < 0; })}) {
    const std::string name = PhotoName(wanted);
    ASSERT_FALSE(name.empty());
    // Scrambling zeros exposes the keystream: a constant result means the first key lasted all
    // 20000 bytes.
    QByteArray zeros(20000, '\0');
    pictures::ScramblePhoto(zeros, name.c_str());
    EXPECT_TRUE(Constant(reinterpret_cast<const uchar*>(zeros.constData()), zeros.size())) << name;
  }
  const std::string changing = PhotoName([](int run) { return run > 0 && run < 100; });
  QByteArray zeros(20000, '\0');
  pictures::ScramblePhoto(zeros, changing.c_str());
  EXPECT_FALSE(Constant(reinterpret_cast<const uchar*>(zeros.constData()), zeros.size()))
      << changing;

  // Bitmap stream: a run of 0 keeps the first key; a run of 1 takes a new key after byte 0.
  const std::string still = BitmapName(0);
  const std::string quick = BitmapName(1);
  ASSERT_FALSE(still.empty());
  ASSERT_FALSE(quick.empty());
  // At 4096 pixels wide the rows have no padding, so every byte checked is a pixel.
  QImage a(4096, 4, QImage::Format_Indexed8);
  a.fill(0);
  QImage b = a.copy();
  pictures::DescrambleBitmap(a, still.c_str());
  pictures::DescrambleBitmap(b, quick.c_str());
  // The seed's top byte is the first key; with a run of 1 it covers only byte 0 of row 0.
  const uchar firstKey = static_cast<uchar>(Keystream::Seed(quick.c_str()) >> 24);
  EXPECT_TRUE(Constant(a.constBits(), static_cast<int>(a.sizeInBytes())));
  EXPECT_EQ(b.constScanLine(0)[0], firstKey);
  EXPECT_FALSE(Constant(b.constBits(), static_cast<int>(b.sizeInBytes())));
}

}  // namespace
