// Fuzz target for the photo decoder. The input is a plain JPEG file (the first byte chooses
// the slot's geometry); the harness scrambles it as the builder does, so that mutations reach
// the JPEG structure rather than keystream noise, and decodes it through the program's own
// descrambling data source into a slot, as the picture worker does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <QByteArray>

#include "pictures/keystream.h"
#include "pictures/photo_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  const bool portrait = bytes[0] & 1;
  const int width = portrait ? 400 : 768, height = portrait ? 600 : 512;
  QByteArray file(reinterpret_cast<const char*>(bytes + 1), static_cast<qsizetype>(size - 1));
  pictures::ScramblePhoto(file, "P034.JPG");
  std::FILE* stream = fmemopen(file.data(), static_cast<size_t>(file.size()), "rb");
  if (stream == nullptr) return 0;  // fmemopen refuses an empty buffer
  std::vector<uint8_t> slot(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  pictures::Keystream generator;
  generator.ScrambleSeed("P034.JPG");
  pictures::PhotoDecoder decoder;
  bool ok = decoder.JpegBegin(stream, generator, width, height);
  for (int row = 0; ok && row < height; ++row)
    ok = decoder.JpegReadRow(slot.data() + static_cast<size_t>(row) * width * 4);
  decoder.JpegEnd(ok);
  std::fclose(stream);
  return 0;
}
