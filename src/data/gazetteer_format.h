#pragma once

// The layout of the gazetteer file "BTab.dat" and its records, for the program and the builder.

// All integers are little-endian; the records are read into memory as they are stored.

#include <bit>
#include <cstdint>

namespace data {

static_assert(std::endian::native == std::endian::little,
              "gazetteer records are read in place and are little-endian");

// Every byte of the east-west index, the place table and the view table is stored XORed
// with this key. Changing it makes every existing disc unreadable.
inline constexpr uint8_t kGazetteerKey = 0xB5;

// The header text, its zero byte and the "$$H" marker lie within the first 127 bytes.
inline constexpr int kHeaderArea = 127;
inline constexpr int kMaxHeaderText = kHeaderArea - 5;

inline constexpr int kMinViewCount = 100;
inline constexpr int kMinPlaceCount = 50;
inline constexpr int kMinMapSize = 1000;
inline constexpr int kMaxCount = 32000;  // upper bound of every count and map size

inline constexpr int kNameIndexSize = 26 * 26;
inline constexpr int kCaptionBytes = 220;
inline constexpr int kMaxInsetPlaces = 20;
// The explore screen has one tab for each view of a place.
inline constexpr int kMaxViewsPerPlace = 110;
inline constexpr int16_t kNoDate = 3000;

// Block markers: three characters and a zero byte.
inline constexpr char kHeaderMarker[4] = {'$', '$', 'H', '\0'};
inline constexpr char kIndexMarker[4] = {'$', '$', 'L', '\0'};  // before name and row index
inline constexpr char kEastWestMarker[4] = {'$', '$', 'E', '\0'};
inline constexpr char kPlaceMarker[4] = {'$', '$', 'N', '\0'};
inline constexpr char kViewMarker[4] = {'$', '$', 'C', '\0'};
inline constexpr char kEndMarker[4] = {'$', '$', '$', '\0'};

// ShowFlags
inline constexpr uint8_t kShowBeautiful = 0x20;  // place of the "beautiful scenes" show
// StepFlags
inline constexpr uint8_t kStepNorth = 0x01;
inline constexpr uint8_t kStepSouth = 0x02;
inline constexpr uint8_t kStepEast = 0x04;
inline constexpr uint8_t kStepWest = 0x08;
inline constexpr uint8_t kInsetPlace = 0x10;  // handled by the city inset
// Lowest byte of TopicMaskA
inline constexpr uint32_t kTopicRoundCoast = 0x40;  // view of the round-coast show
// Lowest byte of TopicMaskB
inline constexpr uint32_t kTopicBeautiful = 0x20;  // view of the beautiful-scenes show
inline constexpr uint32_t kPortrait = 0x40;        // upright photo, 400 x 600
inline constexpr uint32_t kFoundMark = 0x80;       // run-time mark, stored as 0

struct PlaceRecord {
  int16_t x;
  int16_t y;
  uint8_t reserved4[4];
  uint8_t ShowFlags;
  uint8_t StepFlags;
  uint8_t reserved10[2];
  int16_t FirstView;
  uint8_t reserved14[2];
  int16_t EastWestPosition;  // index of the place's entry in the east-west index
  uint8_t reserved18[6];
};
static_assert(sizeof(PlaceRecord) == 24);

struct ViewRecord {
  // Place name, two separators, title line, zero, one spare byte, then the zero-terminated
  // body starting at BodyOffset.
  char Text[kCaptionBytes];
  char PhotoCode[4];
  uint32_t TopicMaskA;
  uint32_t TopicMaskB;
  int16_t Place;
  uint8_t TitleOffset;
  uint8_t BodyOffset;
  int16_t Year;
  int16_t NextPlaceView;  // on a place's first view: first view of the next place by name
};
static_assert(sizeof(ViewRecord) == 240);

struct EastWestEntry {
  int16_t x;
  int16_t y;
  int16_t place;
};
static_assert(sizeof(EastWestEntry) == 6);

}  // namespace data
