/*
 * Validates an author's edition and lays it out as gazetteer tables. Places sorted north to south
 * form the place table, and their views, grouped by place in name order, form the view table with
 * packed captions. The name, row and east-west indices and each record's cross-links are then
 * derived from those two tables.
 */
#include "data/edition_tables.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace data {
namespace {

// Folds only a..z; every other byte, Latin-1 letters included, compares as it is.
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares the upper-cased name with a two-letter prefix over at most two characters.
bool NameBeforePrefix(const std::string& name, char first, char second) {
  // Example with prefix BA: "abbey" is before it and "Bark" is not. "B" is also before it, since a
  // name that ends inside the prefix sorts first.
  const char prefix[2] = {first, second};
  for (size_t i = 0; i < 2; ++i) {
    if (i >= name.size()) return true;
    const auto a = static_cast<unsigned char>(Upper(name[i]));
    const auto b = static_cast<unsigned char>(prefix[i]);
    if (a != b) return a < b;
  }
  return false;
}

// For name "Bray" and title "Harbour": "Bray: Harbour" fills 0..12, with a zero at 13 and a spare
// zero at 14, and the body starts at 15. So TitleOffset is 6 and BodyOffset is 15; the memset
// supplies those zeros and the body's terminator.
void WriteCaption(ViewRecord& record, const std::string& name, const ViewSource& view) {
  std::memset(record.Text, 0, sizeof record.Text);
  const size_t title = name.size() + 2;
  const size_t body = title + view.title.size() + 2;
  std::memcpy(record.Text, name.data(), name.size());
  record.Text[name.size()] = ':';
  record.Text[name.size() + 1] = ' ';
  std::memcpy(record.Text + title, view.title.data(), view.title.size());
  std::memcpy(record.Text + body, view.body.data(), view.body.size());
  record.TitleOffset = static_cast<uint8_t>(title);
  record.BodyOffset = static_cast<uint8_t>(body);
}

}  // namespace

bool CaptionFits(const std::string& name, const ViewSource& view) {
  // name, ": ", title, zero, spare byte, body, zero
  return name.size() + 2 + view.title.size() + 2 + view.body.size() + 1 <=
         static_cast<size_t>(kCaptionBytes);
}

bool NameBefore(const std::string& a, const std::string& b) {
  // A prefix sorts before the longer name, and names differing only in a..z case compare equal, so
  // the stable sort keeps their source order.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(Upper(x)) < static_cast<unsigned char>(Upper(y));
  });
}

GazetteerTables AssembleTables(const EditionSource& source) {
  const std::vector<PlaceSource>& places = source.places;
  for (const PlaceSource& place : places) {
    if (place.views.empty()) throw std::invalid_argument("place without views: " + place.name);
    if (place.x < 0 || place.x >= source.mapWidth || place.y < 0 || place.y >= source.mapHeight)
      throw std::invalid_argument("place outside the map: " + place.name);
    for (const ViewSource& view : place.views) {
      if (!CaptionFits(place.name, view))
        throw std::invalid_argument("caption does not fit: " + place.name + ": " + view.title);
    }
  }

  // Table order: north to south; places on one row keep the author's order.
  std::vector<size_t> byY(places.size());
  std::iota(byY.begin(), byY.end(), size_t{0});
  std::stable_sort(byY.begin(), byY.end(),
                   [&](size_t a, size_t b) { return places[a].y < places[b].y; });
  // placeAt maps a table position to its source place; byName and byX below hold table positions,
  // so record.Place and PlaceTable[p] agree with them.
  const auto& placeAt = [&](size_t p) -> const PlaceSource& { return places[byY[p]]; };

  GazetteerTables t;
  t.HeaderText = source.headerText;
  t.MapWidth = source.mapWidth;
  t.MapHeight = source.mapHeight;
  t.PlaceTable.resize(places.size());
  for (size_t p = 0; p < places.size(); ++p) {
    PlaceRecord& record = t.PlaceTable[p];
    std::memset(&record, 0, sizeof record);
    record.x = static_cast<int16_t>(placeAt(p).x);
    record.y = static_cast<int16_t>(placeAt(p).y);
    record.ShowFlags = placeAt(p).showFlags;
    record.StepFlags = placeAt(p).stepFlags;
  }

  // View order: places by name, each place's views as the author gave them.
  std::vector<size_t> byName(places.size());
  std::iota(byName.begin(), byName.end(), size_t{0});
  std::stable_sort(byName.begin(), byName.end(), [&](size_t a, size_t b) {
    return NameBefore(placeAt(a).name, placeAt(b).name);
  });
  for (size_t n = 0; n < byName.size(); ++n) {
    const size_t p = byName[n];
    const PlaceSource& place = placeAt(p);
    const auto first = static_cast<int16_t>(t.ViewTable.size());
    t.PlaceTable[p].FirstView = first;
    for (const ViewSource& view : place.views) {
      ViewRecord record;
      std::memset(&record, 0, sizeof record);
      WriteCaption(record, place.name, view);
      // Short codes are padded with '0' and long ones cut: "12" gives "1200", "ABCDE" gives
      // "ABCD".
      const std::string code = (view.photoCode + "0000").substr(0, 4);
      std::memcpy(record.PhotoCode, code.data(), 4);
      record.TopicMaskA = view.topicMaskA;
      // The found-mark bit is always cleared here, and the portrait bit comes only from
      // view.portrait, whatever the author's mask held.
      record.TopicMaskB =
          (view.topicMaskB & ~(kPortrait | kFoundMark)) | (view.portrait ? kPortrait : 0);
      record.Place = static_cast<int16_t>(p);
      record.Year = view.year;
      t.ViewTable.push_back(record);
    }
    // Every view of the group points at the next group, so each one ends the name chain.
    const auto next =
        n + 1 < byName.size() ? static_cast<int16_t>(t.ViewTable.size()) : int16_t{-1};
    for (size_t v = static_cast<size_t>(first); v < t.ViewTable.size(); ++v)
      t.ViewTable[v].NextPlaceView = next;
  }

  // One entry per two-letter prefix AA..ZZ, at (first - 'A') * 26 + (second - 'A'); an entry stays
  // -1 where every name sorts before the prefix.
  t.NameIndex.assign(kNameIndexSize, -1);
  for (char first = 'A'; first <= 'Z'; ++first) {
    for (char second = 'A'; second <= 'Z'; ++second) {
      // byName follows NameBefore, which orders names the same way as their first two letters, so
      // the first name not before the prefix is where a lookup for it begins.
      const auto found = std::find_if(byName.begin(), byName.end(), [&](size_t p) {
        return !NameBeforePrefix(placeAt(p).name, first, second);
      });
      if (found != byName.end())
        t.NameIndex[static_cast<size_t>((first - 'A') * 26 + (second - 'A'))] =
            t.PlaceTable[*found].FirstView;
    }
  }

  // For each map row a place whose y is nearest (the northern row of places on a tie).
  t.RowIndex.resize(static_cast<size_t>(t.MapHeight));
  size_t near = 0;
  for (int y = 0; y < t.MapHeight; ++y) {
    // Example with place rows 10, 10, 20: for y = 0 the walk passes the equal row to the second
    // place at 10 and stops, since 20 is farther. At y = 15 the tie keeps row 10, and from y = 16
    // on it moves to row 20.
    while (near + 1 < t.PlaceTable.size() &&
           (t.PlaceTable[near + 1].y == t.PlaceTable[near].y ||
            std::abs(t.PlaceTable[near + 1].y - y) < std::abs(t.PlaceTable[near].y - y)))
      ++near;
    t.RowIndex[static_cast<size_t>(y)] = static_cast<int16_t>(near);
  }

  std::vector<size_t> byX(places.size());
  std::iota(byX.begin(), byX.end(), size_t{0});
  std::stable_sort(byX.begin(), byX.end(),
                   [&](size_t a, size_t b) { return t.PlaceTable[a].x < t.PlaceTable[b].x; });
  for (size_t e = 0; e < byX.size(); ++e) {
    const PlaceRecord& record = t.PlaceTable[byX[e]];
    t.EastWestIndex.push_back({record.x, record.y, static_cast<int16_t>(byX[e])});
    t.PlaceTable[byX[e]].EastWestPosition = static_cast<int16_t>(e);
  }
  return t;
}

}  // namespace data
