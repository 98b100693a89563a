#pragma once

// The caption search of the Search tab: which words to look for in the photo captions, and how.

#include <QString>
#include <array>
#include <string>

namespace data {

// A caption search: (term 1 OR term 2) AND (term 3 OR term 4), empty terms left out. The
// terms are Latin-1 bytes, as the captions are (SearchTermBytes makes them from typed text).
// Gazetteer::SearchCaptions prepares the terms in place (spaces trimmed, upper-cased unless
// case sensitive).
struct SearchRequest {
  std::array<std::string, 4> terms;
  bool caseSensitive = false;
  bool titlesOnly = false;
  bool withinFoundSet = false;
};

// Typed text as the bytes of a term: Latin-1, so "é" in a box finds "é" in a caption. A
// character that Latin-1 lacks (no caption can hold it) becomes a zero byte, which no
// caption's text contains, so that term finds nothing instead of finding a stand-in such as
// "?".
std::string SearchTermBytes(const QString& text);

}  // namespace data
