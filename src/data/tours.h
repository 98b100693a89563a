#pragma once

// The topic tours: each is a pair of masks over a view's two topic words. A view belongs to
// a tour when TopicMaskA shares a bit with maskA or TopicMaskB shares a bit with maskB.

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

struct Tour {
  int tile;
  std::string_view title;  // the tile's title, its two lines joined by a space
  uint32_t maskA;
  uint32_t maskB;
  bool enabled;  // a disabled tile cannot be chosen
};

constexpr uint32_t Bit(int n) {
  return uint32_t{1} << n;
}

inline constexpr std::array<Tour, 34> kTours = {{
    {0, "Artwork", Bit(2), 0, true},
    {1, "Beautiful Roduzir", 0, Bit(5), true},
    {2, "Big Industry", Bit(4), 0, true},
    {3, "Business Centres", Bit(3), 0, true},
    {4, "Castles", Bit(5), 0, true},
    {5, "Coast", Bit(6), 0, true},
    {6, "Crime and Punishment", Bit(19), 0, true},
    {7, "Distant Views", Bit(7), 0, true},
    {8, "Famous Sights", Bit(16), 0, true},
    {9, "Festivals", Bit(9), 0, true},
    {10, "Film, TV and Press", Bit(21), 0, true},
    {11, "Gardens and Parks", Bit(11), 0, true},
    {12, "Government", Bit(10), 0, false},
    {13, "Great Artists", Bit(0), 0, true},
    {14, "Historic Monuments", Bit(14), 0, true},
    {15, "Historic Towns", Bit(13), 0, true},
    {16, "Hospitals", Bit(12), 0, true},
    {17, "Hotels + Restaurants", Bit(15), 0, true},
    {18, "Landscape Views", Bit(18), 0, true},
    {19, "Mazes", Bit(22), 0, true},
    {20, "Museums + Exhibitions", Bit(20), 0, true},
    {21, "Old Transport", Bit(30), 0, true},
    {22, "Oxford and Cambridge Universities", 0, Bit(1) | Bit(2), false},
    {23, "Police and the Military", Bit(23), 0, true},
    {24, "Record Breakers", Bit(8), 0, true},
    {25, "Royal Connections", Bit(25), 0, true},
    {26, "Shops and Markets", Bit(27), 0, true},
    {27, "Sporting Centres", Bit(28), 0, true},
    {28, "Stately Homes", Bit(26), 0, true},
    {29, "Theatres, Cinemas and Concert Halls", Bit(29), 0, true},
    {30, "Transport", Bit(31), 0, true},
    {31, "Universities and Schools", 0, Bit(0), true},
    {32, "Worship", 0, Bit(3), true},
    {33, "Zoos", 0, Bit(4), true},
}};

// The tours whose topic bits double as show flags.
inline constexpr int kBeautifulTour = 1;  // show 0, "Beautiful Roduzir"
inline constexpr int kCoastTour = 5;      // show 1, "Round-Coast Trip"

}  // namespace data
