#pragma once

#include <array>
#include <string>

namespace data {

// A caption search: (term 1 OR term 2) AND (term 3 OR term 4), empty terms left out.
// SearchCaptions prepares the terms in place (spaces trimmed, upper-cased unless case
// sensitive).
struct SearchRequest {
  std::array<std::string, 4> terms;
  bool caseSensitive = false;
  bool titlesOnly = false;
  bool withinFoundSet = false;
};

// Whether the zero-terminated text of at most `limit` bytes contains the term. Without
// case, the text's letters a..z are upper-cased before comparing with the (upper-case) term.
bool TextContains(const char* text, int limit, const std::string& term, bool caseSensitive);

}  // namespace data
