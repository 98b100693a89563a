/*
 * Compresses a QImage into an in-memory baseline JPEG with libjpeg. The image is converted to
 * packed RGB and fed to libjpeg one scanline at a time. libjpeg's fatal errors become a longjmp
 * back into EncodeJpeg, which frees its buffer and throws std::runtime_error.
 */
#include "atlas-make/jpeg_writer.h"

#include <jpeglib.h>
#include <QImage>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace builder {
namespace {

// The libjpeg manager must stay the first member: libjpeg hands back a pointer to it, and JumpBack
// casts that pointer to the whole struct to reach the jump buffer.
struct ErrorManager {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr common) {
  std::longjmp(reinterpret_cast<ErrorManager*>(common->err)->jump, 1);
}

}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpBack;
  // Volatile so that the pointer jpeg_mem_dest sets is still seen after a longjmp lands in the
  // error branch.
  unsigned char* volatile buffer = nullptr;
  unsigned long size = 0;
  // Nothing with a destructor is made between here and the last libjpeg call.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    throw std::runtime_error("JPEG encoding failed");
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, const_cast<unsigned char**>(&buffer), &size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

}  // namespace builder
