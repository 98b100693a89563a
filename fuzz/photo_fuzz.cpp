// Fuzz target for the photo decoder. The input is a key name (its first four bytes; a zero byte
// ends it early), one byte that chooses the slot's geometry, then a plain JPEG file. The harness
// scrambles the JPEG for that key name as the builder does, so that mutations reach the JPEG
// structure rather than keystream noise while the key name takes the descrambler through its
// key changes, and decodes it through the program's own descrambling data source into a slot,
// as the picture worker does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QByteArray>

#include "pictures/keystream.h"
#include "pictures/photo_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  constexpr size_t kKey = 4;
  if (size < kKey + 1) return 0;
  char key[kKey + 1] = {};
  std::memcpy(key, bytes, kKey);
  const bool portrait = bytes[kKey] & 1;
  const int width = portrait ? 400 : 768, height = portrait ? 600 : 512;
  QByteArray file(reinterpret_cast<const char*>(bytes + kKey + 1),
                  static_cast<qsizetype>(size - kKey - 1));
  pictures::ScramblePhoto(file, key);
  std::FILE* stream = fmemopen(file.data(), static_cast<size_t>(file.size()), "rb");
  if (stream == nullptr) return 0;  // fmemopen refuses an empty buffer
  std::vector<uint8_t> slot(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  pictures::Keystream generator;
  generator.ScrambleSeed(key);
  pictures::PhotoDecoder decoder;
  bool ok = decoder.JpegBegin(stream, generator, width, height);
  for (int row = 0; ok && row < height; ++row)
    ok = decoder.JpegReadRow(slot.data() + static_cast<size_t>(row) * width * 4);
  decoder.JpegEnd(ok);
  std::fclose(stream);
  return 0;
}
