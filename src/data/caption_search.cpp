#include "data/caption_search.h"

#include <array>
#include <cstring>
#include <string_view>

namespace data {
namespace {

// Byte to upper case, a..z only: the folding of a search without case.
constexpr std::array<unsigned char, 256> kUpper = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<size_t>(c)] =
        static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return table;
}();

unsigned char Fold(char c) {
  return kUpper[static_cast<unsigned char>(c)];
}

}  // namespace

bool TextContains(const char* text, int limit, const std::string& term, bool caseSensitive) {
  const size_t length = strnlen(text, static_cast<size_t>(limit));
  const size_t size = term.size();
  if (size == 0) return true;
  if (size > length) return false;
  const std::string_view haystack(text, length);
  if (caseSensitive) return haystack.find(term) != std::string_view::npos;

  const auto first = static_cast<unsigned char>(term[0]);
  for (size_t start = 0; start + size <= length; ++start) {
    if (Fold(haystack[start]) != first) continue;
    size_t i = 1;
    while (i < size && Fold(haystack[start + i]) == static_cast<unsigned char>(term[i])) ++i;
    if (i == size) return true;
  }
  return false;
}

}  // namespace data
