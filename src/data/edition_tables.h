#pragma once

// An edition as its author describes it, and how it is laid out into the gazetteer's tables.

#include <cstdint>
#include <string>
#include <vector>

#include "data/gazetteer_file.h"

namespace data {

// An edition's places and views as an author describes them, in any order.
struct ViewSource {
  std::string title;
  std::string body;
  int16_t year = kNoDate;
  uint32_t topicMaskA = 0;
  uint32_t topicMaskB = 0;  // the portrait bit is set from `portrait`
  bool portrait = false;
  std::string photoCode = "0000";  // four characters
};

struct PlaceSource {
  std::string name;
  int x = 0;
  int y = 0;
  uint8_t showFlags = 0;
  uint8_t stepFlags = 0;
  std::vector<ViewSource> views;  // at least one
};

struct EditionSource {
  std::string headerText;
  int mapWidth = 0;
  int mapHeight = 0;
  std::vector<PlaceSource> places;
};

// True when "name: title", its zero, a spare byte and the zero-terminated body fit the
// caption area of a view record.
bool CaptionFits(const std::string& name, const ViewSource& view);

// Case-insensitive (A..Z only) byte order of place names, the order of the view table.
bool NameBefore(const std::string& a, const std::string& b);

// Lays the places and views out in the file's orders (places north to south, views grouped
// by place in name order) and derives every index: the name, row and east-west indices,
// each place's first view and east-west position, each view's place, NextPlaceView and the
// caption offsets. Throws std::invalid_argument for a place without views, a position
// outside the map or a caption that does not fit.
GazetteerTables AssembleTables(const EditionSource& source);

}  // namespace data
