#pragma once

// The map's 8-bit palette: named colours kept exact, no stray colour near a dot's.

#include <QImage>
#include <QList>
#include <cstdint>
#include <vector>

namespace art {

// Turns a 32-bit picture into an 8-bit one with a palette of 256 entries: the named colours
// first and exactly, then colours chosen by median cut for everything else. A pixel takes a
// named colour only when it has exactly that colour; no other entry lies within 15 per
// component of a reserved colour (the colours the program looks for on the map).
class Quantizer {
 public:
  Quantizer(std::vector<QRgb> named, std::vector<QRgb> reserved);

  // Chooses the palette for one or more pictures that are to share it.
  void Learn(const QImage& picture);
  QList<QRgb> Palette();
  // The picture in 8 bits with the palette (after Learn).
  QImage Apply(const QImage& picture);

 private:
  void Build();
  int Nearest(int cell);

  std::vector<QRgb> named_;
  std::vector<QRgb> reserved_;
  std::vector<uint32_t> histogram_;  // 6 bits per component
  QList<QRgb> palette_;
  std::vector<int16_t> lookup_;  // nearest entry for each cell, -1 until needed
};

// True when each component of a and b differs by at most `tolerance`.
bool Close(QRgb a, QRgb b, int tolerance = 15);

}  // namespace art
