#pragma once

// The caption search of the Search tab: which words to look for in the photo captions, and how.

#include <array>
#include <string>

namespace data {

// A caption search: (term 1 OR term 2) AND (term 3 OR term 4), empty terms left out. The
// terms are Latin-1 bytes, as the captions are: text from a widget is converted with
// QString::toLatin1. Gazetteer::SearchCaptions prepares the terms in place (spaces trimmed,
// upper-cased unless case sensitive).
struct SearchRequest {
  std::array<std::string, 4> terms;
  bool caseSensitive = false;
  bool titlesOnly = false;
  bool withinFoundSet = false;
};

}  // namespace data
