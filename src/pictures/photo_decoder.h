#pragma once

// The photo decoder: JPEG through libjpeg, reading the scrambled file as it undoes it.

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

#include "pictures/keystream.h"

namespace pictures {

// The JPEG decoder of the photos: one decompression object at a time, reading through the
// program's own data source, which undoes the photo stream while it reads. Fatal libjpeg
// errors jump back to the call that was running and become a false result.
class PhotoDecoder {
 public:
  // A progressive file with more scans than this is refused as unreadable, instead of
  // letting a crafted file keep the worker busy.
  static constexpr int kMaxScans = 100;

  // Starts decoding the open file with the generator seeded for its key name. The picture
  // must be a colour (three-component) JPEG of exactly width x height; anything else is
  // refused, so that no row is ever written outside the slot.
  bool JpegBegin(std::FILE* file, Keystream& generator, int width, int height);
  // Decodes the next row into `row` as 32-bit pixels (blue, green, red, opaque).
  bool JpegReadRow(uint8_t* row);
  // Finishes when `ok`, always frees the decoder; the result is false when anything failed.
  bool JpegEnd(bool ok);

 private:
  jpeg_decompress_struct info_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf jump_{};
  bool created_ = false;
};

// Opens a photo file for binary reading, with a stdio buffer large enough that a whole photo
// comes in a few reads; null when it cannot be opened.
std::FILE* OpenPhotoFile(const char* path);

// The program's data source for libjpeg: reads the file 4096 bytes at a time into a buffer in
// the decoder's permanent pool and XORs each byte with the photo stream. An empty file is an
// error; a file that ends too soon gets an end-of-image marker (which is not scrambled).
void AttachPhotoSource(j_decompress_ptr info, std::FILE* file, Keystream& generator);

}  // namespace pictures
