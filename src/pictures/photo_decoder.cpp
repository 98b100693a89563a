#include "pictures/photo_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <jerror.h>

namespace pictures {
namespace {

constexpr size_t kBufferSize = 4096;

struct PhotoSource {
  jpeg_source_mgr pub;
  std::FILE* file;
  JOCTET* buffer;
  bool startOfFile;
  Keystream* generator;
  int8_t key;
  int32_t run;
};

// Raises a fatal libjpeg error, which jumps back to the running PhotoDecoder call.
[[noreturn]] void Fail(j_decompress_ptr info, int code) {
  info->err->msg_code = code;
  (*info->err->error_exit)(reinterpret_cast<j_common_ptr>(info));
  std::abort();  // error_exit never returns
}

void InitSource(j_decompress_ptr info) {
  reinterpret_cast<PhotoSource*>(info->src)->startOfFile = true;
}

boolean FillInputBuffer(j_decompress_ptr info) {
  auto* source = reinterpret_cast<PhotoSource*>(info->src);
  size_t count = std::fread(source->buffer, 1, kBufferSize, source->file);
  if (count == 0) {
    if (source->startOfFile) Fail(info, JERR_INPUT_EMPTY);
    info->err->msg_code = JWRN_JPEG_EOF;
    (*info->err->emit_message)(reinterpret_cast<j_common_ptr>(info), -1);
    // A fake end of image, as the library's own source does.
    source->buffer[0] = 0xFF;
    source->buffer[1] = JPEG_EOI;
    count = 2;
  } else {
    // XOR in runs of one key: up to where the run ends, or to the end of the buffer when the
    // run started at 0 or below (it never comes back to 0, so the key stays).
    size_t i = 0;
    while (i < count) {
      const size_t stretch =
          source->run > 0 ? std::min(count - i, static_cast<size_t>(source->run)) : count - i;
      const auto key = static_cast<JOCTET>(source->key);
      for (size_t k = i; k < i + stretch; ++k) source->buffer[k] ^= key;
      i += stretch;
      if (source->run > 0) {
        source->run -= static_cast<int32_t>(stretch);
        if (source->run == 0) {
          source->key = source->generator->ScrambleNext();
          source->run = 2 * source->generator->ScrambleNext();
        }
      }
    }
  }
  source->pub.next_input_byte = source->buffer;
  source->pub.bytes_in_buffer = count;
  source->startOfFile = false;
  return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
  jpeg_source_mgr* source = info->src;
  if (count <= 0) return;
  while (count > static_cast<long>(source->bytes_in_buffer)) {
    count -= static_cast<long>(source->bytes_in_buffer);
    source->fill_input_buffer(info);
  }
  source->next_input_byte += count;
  source->bytes_in_buffer -= static_cast<size_t>(count);
}

void TermSource(j_decompress_ptr) {}

// A fatal error returns to the PhotoDecoder call that was running (its jump buffer is the
// decoder's client data).
[[noreturn]] void JumpBack(j_common_ptr common) {
  std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1);
}

// Warnings (such as a premature end) are not errors; nothing is printed.
void Quiet(j_common_ptr, int) {}

void LimitScans(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > PhotoDecoder::kMaxScans) Fail(info, JERR_UNKNOWN_MARKER);
}

}  // namespace

std::FILE* OpenPhotoFile(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file != nullptr) std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
  return file;
}

void AttachPhotoSource(j_decompress_ptr info, std::FILE* file, Keystream& generator) {
  if (info->src == nullptr) {
    info->src = static_cast<jpeg_source_mgr*>((*info->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, sizeof(PhotoSource)));
    auto* source = reinterpret_cast<PhotoSource*>(info->src);
    source->buffer = static_cast<JOCTET*>((*info->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(info), JPOOL_PERMANENT, kBufferSize));
  }
  auto* source = reinterpret_cast<PhotoSource*>(info->src);
  source->pub.init_source = InitSource;
  source->pub.fill_input_buffer = FillInputBuffer;
  source->pub.skip_input_data = SkipInputData;
  source->pub.resync_to_restart = jpeg_resync_to_restart;
  source->pub.term_source = TermSource;
  source->pub.bytes_in_buffer = 0;
  source->pub.next_input_byte = nullptr;
  source->file = file;
  source->startOfFile = true;
  source->generator = &generator;
  source->key = generator.ScrambleNext();
  source->run = 2 * generator.ScrambleNext();
}

bool PhotoDecoder::JpegBegin(std::FILE* file, Keystream& generator, int width, int height) {
  info_ = jpeg_decompress_struct{};
  info_.err = jpeg_std_error(&errors_);
  errors_.error_exit = JumpBack;
  errors_.emit_message = Quiet;
  info_.client_data = &jump_;
  // Nothing with a destructor lives between here and the jump back.
  if (setjmp(jump_) != 0) {
    jpeg_destroy_decompress(&info_);
    created_ = false;
    return false;
  }
  jpeg_create_decompress(&info_);
  created_ = true;
  progress_.progress_monitor = LimitScans;
  info_.progress = &progress_;
  AttachPhotoSource(&info_, file, generator);
  jpeg_read_header(&info_, TRUE);
  if (info_.num_components != 3 || static_cast<int>(info_.image_width) != width ||
      static_cast<int>(info_.image_height) != height) {
    jpeg_destroy_decompress(&info_);
    created_ = false;
    return false;
  }
  info_.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info_);
  if (static_cast<int>(info_.output_width) != width || info_.output_components != 4) {
    jpeg_destroy_decompress(&info_);
    created_ = false;
    return false;
  }
  return true;
}

bool PhotoDecoder::JpegReadRow(uint8_t* row) {
  if (!created_) return false;
  if (setjmp(jump_) != 0) return false;
  JSAMPROW rows[1] = {row};
  // Reading past the last row gives nothing; the caller decodes exactly the slot's rows.
  if (info_.output_scanline < info_.output_height) jpeg_read_scanlines(&info_, rows, 1);
  return true;
}

bool PhotoDecoder::JpegEnd(bool ok) {
  if (!created_) return false;
  volatile bool result = ok;
  if (setjmp(jump_) != 0) {
    result = false;
  } else if (result) {
    jpeg_finish_decompress(&info_);
  }
  jpeg_destroy_decompress(&info_);
  created_ = false;
  return result;
}

}  // namespace pictures
