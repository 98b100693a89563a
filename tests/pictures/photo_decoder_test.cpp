#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "atlas-make/jpeg_writer.h"
#include "pictures/keystream.h"
#include "pictures/photo_decoder.h"

using pictures::Keystream;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 512;
// What the descrambling source reads at a time.
constexpr int64_t kReadBuffer = 4096;

// The byte offsets at which the photo stream of a key name takes a new key, worked out from
// the generator alone: the first key and run, then a new key and run each time a positive run
// is used up. A run at or below zero keeps its key to the end.
std::vector<int64_t> KeyChanges(const std::string& name) {
  Keystream generator;
  generator.ScrambleSeed(name.c_str());
  generator.ScrambleNext();  // the first key
  std::vector<int64_t> changes;
  int64_t at = 0;
  for (int run = 2 * generator.ScrambleNext(); run > 0; run = 2 * generator.ScrambleNext()) {
    at += run;
    changes.push_back(at);
    generator.ScrambleNext();  // the next key
  }
  return changes;
}

// The first photo key name "P0xy" whose stream is as asked.
std::string PhotoKey(const std::function<bool(const std::vector<int64_t>&)>& wanted) {
  for (char x = '0'; x <= 'Z'; ++x) {
    for (char y = '0'; y <= 'Z'; ++y) {
      const std::string name = std::string("P0") + x + y;
      if (wanted(KeyChanges(name))) return name;
    }
  }
  return {};
}

// A photo with detail everywhere, so that a wrong byte anywhere shows in the pixels.
QByteArray PlainPhoto() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x)
      picture.setPixel(x, y, qRgb((x * 7) ^ (y * 3), (x + y) & 0xFF, (x * y) >> 5 & 0xFF));
  }
  return builder::EncodeJpeg(picture);
}

// libjpeg alone, from the plain bytes in memory, into the decoder's pixel format.
std::vector<uint8_t> PlainDecode(const QByteArray& jpeg) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + static_cast<size_t>(info.output_scanline) * kWidth * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return pixels;
}

// The photo as the program reads it: scrambled on disc under the key name, decoded through
// the descrambling source. Empty when the decoder refused it.
std::vector<uint8_t> DecodeFromDisc(const QByteArray& jpeg, const std::string& name) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/photo.jpg");
  QByteArray scrambled = jpeg;
  pictures::ScramblePhoto(scrambled, name.c_str());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(scrambled) != scrambled.size()) return {};
  file.close();

  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  std::FILE* stream = pictures::OpenPhotoFile(QFile::encodeName(path).constData());
  if (stream == nullptr) return {};
  Keystream generator;
  generator.ScrambleSeed(name.c_str());
  pictures::PhotoDecoder decoder;
  bool ok = decoder.JpegBegin(stream, generator, kWidth, kHeight);
  for (int row = 0; ok && row < kHeight; ++row)
    ok = decoder.JpegReadRow(pixels.data() + static_cast<size_t>(row) * kWidth * 4);
  ok = decoder.JpegEnd(ok);
  std::fclose(stream);
  return ok ? pixels : std::vector<uint8_t>();
}

// Key names that take each way through the descrambling source, each decoded against libjpeg
// decoding the plain file. A key that is still changing at a read-buffer boundary is out of
// reach: among printable four-character names the longest string of positive runs ends at
// byte 3532, so every photo keeps the first buffer's last key in all the buffers after it.
TEST(PhotoDecoder, EveryKeyNameDecodesAsThePlainFile) {
  struct Case {
    const char* what;
    std::string name;
    std::function<bool(const std::vector<int64_t>&)> holds;
  };
  const Case cases[] = {
      {"first run at or below zero: one key for the whole file",
       PhotoKey([](const std::vector<int64_t>& changes) { return changes.empty(); }),
       [](const std::vector<int64_t>& changes) { return changes.empty(); }},
      {"small positive first run: the key changes within a few bytes, several times",
       PhotoKey([](const std::vector<int64_t>& changes) {
         return changes.size() >= 3 && changes.front() <= 8;
       }),
       [](const std::vector<int64_t>& changes) {
         return changes.size() >= 3 && changes.front() <= 8;
       }},
      {"the key keeps changing deep into the first buffer", "p-BY",
       [](const std::vector<int64_t>& changes) {
         return changes.size() >= 20 && changes.back() > 3400 && changes.back() < kReadBuffer;
       }},
  };
  const QByteArray jpeg = PlainPhoto();
  ASSERT_GT(jpeg.size(), 4 * kReadBuffer);  // later buffers keep the last key
  const std::vector<uint8_t> want = PlainDecode(jpeg);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.name.empty());
    ASSERT_TRUE(c.holds(KeyChanges(c.name))) << c.name;
    const std::vector<uint8_t> got = DecodeFromDisc(jpeg, c.name);
    ASSERT_EQ(got.size(), want.size()) << c.name << " was refused";
    EXPECT_TRUE(got == want) << c.name;
  }
}

}  // namespace
