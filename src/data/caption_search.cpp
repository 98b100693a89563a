#include "data/caption_search.h"

namespace data {
namespace {

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool TextContains(const char* text, int limit, const std::string& term, bool caseSensitive) {
  const int length = static_cast<int>(term.size());
  for (int start = 0; start + length <= limit && text[start] != '\0'; ++start) {
    int i = 0;
    while (i < length) {
      const char c = text[start + i];
      if (c == '\0' || (caseSensitive ? c : Upper(c)) != term[static_cast<size_t>(i)]) break;
      ++i;
    }
    if (i == length) return true;
  }
  return false;
}

}  // namespace data
