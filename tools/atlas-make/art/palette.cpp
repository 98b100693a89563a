/*
 * Reduces 32-bit pictures to one shared 256-entry palette. Learn counts each picture's pixels into
 * 6-bit-per-channel cells, leaving out pixels that exactly equal a named colour. Build runs lazily
 * from Palette or Apply whenever the palette is empty. It splits the occupied cells by weighted
 * median cut and lays out the named colours, then the box means, then black padding. Apply gives
 * each pixel its named index or, through Nearest, the closest other entry, cached per cell in
 * lookup_.
 */
#include "atlas-make/art/palette.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace art {
namespace {

// Keeps the top 6 bits of each channel, red in bits 12–17, green 6–11, blue 0–5: qRgb(200, 100,
// 50) gives 50·4096 + 25·64 + 12 = 206412.
int Cell(QRgb c) {
  return ((qRed(c) >> 2) << 12) | ((qGreen(c) >> 2) << 6) | (qBlue(c) >> 2);
}
// The centre of the cell's 4-wide range per channel: red bits 50 give 50·4 + 2 = 202.
QRgb CellColour(int cell) {
  return qRgb(((cell >> 12) & 63) * 4 + 2, ((cell >> 6) & 63) * 4 + 2, (cell & 63) * 4 + 2);
}

struct Box {
  std::vector<int> cells;
  uint64_t weight = 0;
};

}  // namespace

bool Close(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

Quantizer::Quantizer(std::vector<QRgb> named, std::vector<QRgb> reserved)
    : named_(std::move(named)), reserved_(std::move(reserved)), histogram_(64 * 64 * 64, 0) {}

void Quantizer::Learn(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      // Alpha is forced opaque before the exact comparison with the named colours, which are left
      // out of the counts because they keep their own entries.
      const QRgb c = row[x] | 0xFF000000u;
      if (std::find(named_.begin(), named_.end(), c) == named_.end())
        ++histogram_[static_cast<size_t>(Cell(c))];
    }
  }
  // The histogram keeps accumulating; emptying the palette makes the next Palette or Apply rebuild
  // from every picture learned so far.
  palette_.clear();
}

void Quantizer::Build() {
  const auto reservedNear = [&](QRgb c) {
    return std::any_of(reserved_.begin(), reserved_.end(), [&](QRgb r) { return Close(c, r); });
  };
  // Median cut over the occupied cells, weighted by their counts.
  std::vector<Box> boxes(1);
  for (int cell = 0; cell < 64 * 64 * 64; ++cell) {
    if (histogram_[static_cast<size_t>(cell)] == 0) continue;
    boxes[0].cells.push_back(cell);
    boxes[0].weight += histogram_[static_cast<size_t>(cell)];
  }
  const size_t wanted = 256 - named_.size();
  while (boxes.size() < wanted) {
    // Split the heaviest box that has more than one cell along its widest component.
    size_t pick = boxes.size();
    for (size_t b = 0; b < boxes.size(); ++b) {
      // Only strictly heavier boxes replace the pick, so among equal weights the earliest box is
      // split; one-cell boxes cannot be split.
      if (boxes[b].cells.size() > 1 &&
          (pick == boxes.size() || boxes[b].weight > boxes[pick].weight))
        pick = b;
    }
    // No box can be split, so every box is a single cell and the palette is padded instead.
    if (pick == boxes.size()) break;
    Box& box = boxes[pick];
    std::array<int, 3> low{63, 63, 63}, high{0, 0, 0};
    for (int cell : box.cells) {
      const int c[3] = {(cell >> 12) & 63, (cell >> 6) & 63, cell & 63};
      for (size_t k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], c[k]);
        high[k] = std::max(high[k], c[k]);
      }
    }
    int axis = 0;
    for (size_t k = 1; k < 3; ++k) {
      if (high[k] - low[k] > high[static_cast<size_t>(axis)] - low[static_cast<size_t>(axis)])
        axis = static_cast<int>(k);
    }
    // Bit offset of the chosen channel in a cell: 12 for red, 6 for green, 0 for blue.
    const int shift = 12 - 6 * axis;
    std::sort(box.cells.begin(), box.cells.end(),
              [&](int a, int b) { return ((a >> shift) & 63) < ((b >> shift) & 63); });
    uint64_t half = 0;
    size_t split = 0;
    // Cells join the first half while its count stays within half the weight, and one cell is
    // always left for the second: weights 5, 3, 2 (half 5) split as {5} and {3, 2}.
    while (split + 1 < box.cells.size() &&
           half + histogram_[static_cast<size_t>(box.cells[split])] <= box.weight / 2)
      half += histogram_[static_cast<size_t>(box.cells[split++])];
    // When the first cell alone outweighs half, it becomes a box by itself.
    if (split == 0) split = 1;
    Box second;
    second.cells.assign(box.cells.begin() + static_cast<std::ptrdiff_t>(split), box.cells.end());
    box.cells.resize(split);
    box.weight = 0;
    for (int cell : box.cells) box.weight += histogram_[static_cast<size_t>(cell)];
    for (int cell : second.cells) second.weight += histogram_[static_cast<size_t>(cell)];
    boxes.push_back(std::move(second));
  }

  palette_.clear();
  for (QRgb c : named_) palette_.append(c);
  for (const Box& box : boxes) {
    // Only the first box can be empty, when nothing was learned.
    if (box.weight == 0) continue;
    double r = 0, g = 0, b = 0;
    for (int cell : box.cells) {
      const QRgb c = CellColour(cell);
      const double w = histogram_[static_cast<size_t>(cell)];
      r += qRed(c) * w;
      g += qGreen(c) * w;
      b += qBlue(c) * w;
    }
    const QRgb mean = qRgb(static_cast<int>(r / box.weight), static_cast<int>(g / box.weight),
                           static_cast<int>(b / box.weight));
    // A mean within 15 per channel of a reserved colour is dropped, not moved, leaving its slot to
    // the black padding.
    if (!reservedNear(mean)) palette_.append(mean);
  }
  while (palette_.size() < 256) palette_.append(qRgb(0, 0, 0));

  // Cached answers belong to the old palette, so every cell is forgotten.
  lookup_.assign(64 * 64 * 64, -1);
}

int Quantizer::Nearest(int cell) {
  int16_t& known = lookup_[static_cast<size_t>(cell)];
  if (known >= 0) return known;
  // The nearest entry, never a named one: named colours are matched exactly.
  const QRgb c = CellColour(cell);
  // The search starts after the named entries, so an unnamed pixel never gets a named index,
  // however close its colour.
  int best = static_cast<int>(named_.size());
  int bestD = std::numeric_limits<int>::max();
  for (int i = best; i < palette_.size(); ++i) {
    const QRgb p = palette_[i];
    const int dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
    const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  known = static_cast<int16_t>(best);
  return best;
}

QList<QRgb> Quantizer::Palette() {
  if (palette_.isEmpty()) Build();
  return palette_;
}

QImage Quantizer::Apply(const QImage& picture) {
  if (palette_.isEmpty()) Build();
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QImage out(rgb.size(), QImage::Format_Indexed8);
  out.setColorTable(palette_);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* target = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = row[x] | 0xFF000000u;
      const auto named = std::find(named_.begin(), named_.end(), c);
      target[x] =
          static_cast<uchar>(named != named_.end() ? named - named_.begin() : Nearest(Cell(c)));
    }
  }
  return out;
}

}  // namespace art
