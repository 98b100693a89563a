#include "data/caption_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "data/gazetteer.h"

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

// Whether the zero-terminated text of at most `limit` bytes contains the term. Without
// case, the text's letters a..z are upper-cased before comparing with the (upper-case) term.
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

}  // namespace

std::string SearchTermBytes(const QString& text) {
  // An accent typed as a letter and a combining mark is joined to the one letter first.
  const QString composed = text.normalized(QString::NormalizationForm_C);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(composed.size()));
  for (const QChar c : composed)
    bytes.push_back(c.unicode() < 256 ? static_cast<char>(c.unicode()) : '\0');
  return bytes;
}

int Gazetteer::SearchCaptions(SearchRequest& request) {
  if (!Loaded()) return -1;
  if (request.withinFoundSet && foundTail_ == -1) return -1;

  // Terms: spaces trimmed, upper-cased unless the search is case sensitive.
  std::array<const std::string*, 2> group1{};
  std::array<const std::string*, 2> group2{};
  int size1 = 0, size2 = 0;
  const std::string* longest = nullptr;
  bool longestInGroup2 = false;
  for (size_t t = 0; t < request.terms.size(); ++t) {
    std::string& term = request.terms[t];
    term.erase(0, std::min(term.find_first_not_of(' '), term.size()));
    while (!term.empty() && term.back() == ' ') term.pop_back();
    if (term.empty()) continue;
    if (!request.caseSensitive) {
      for (char& c : term) c = static_cast<char>(Fold(c));
    }
    if (t < 2)
      group1[static_cast<size_t>(size1++)] = &term;
    else
      group2[static_cast<size_t>(size2++)] = &term;
    if (longest == nullptr || term.size() > longest->size()) {
      longest = &term;
      longestInGroup2 = t >= 2;
    }
  }
  if (size1 == 0 && size2 == 0) return -1;

  // Test the group more likely to fail first; the result is the same either way.
  if (size1 == 0 || (size1 == 2 && size2 == 1) || (size1 == size2 && longestInGroup2)) {
    std::swap(group1, group2);
    std::swap(size1, size2);
  }

  const auto groupPasses = [&](const ViewRecord& view,
                               const std::array<const std::string*, 2>& group, int size) {
    for (int t = 0; t < size; ++t) {
      const std::string& term = *group[static_cast<size_t>(t)];
      if (TextContains(view.Text, kCaptionBytes, term, request.caseSensitive)) return true;
      if (!request.titlesOnly &&
          TextContains(view.Text + view.BodyOffset, kCaptionBytes - view.BodyOffset, term,
                       request.caseSensitive))
        return true;
    }
    return false;
  };
  const auto test = [&](int v) {
    const ViewRecord& view = View(v);
    SetFoundMark(
        v, groupPasses(view, group1, size1) && (size2 == 0 || groupPasses(view, group2, size2)));
  };

  if (request.withinFoundSet) {
    int steps = 0;
    for (int16_t p = foundHead_; p != -1 && steps < PlaceCount(); ++steps) {
      const int16_t next = FoundNext(p);
      for (int v = FirstViewOf(p); v < EndViewOf(p); ++v) {
        if (FoundMark(v)) test(v);
      }
      p = next;
    }
  } else {
    for (int v = 0; v < ViewCount(); ++v) test(v);
  }
  return BuildFoundChains();
}

}  // namespace data
