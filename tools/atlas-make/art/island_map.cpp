#include "atlas-make/art/island_map.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "art/city_pictures.h"
#include "atlas-make/art/noise.h"
#include "atlas-make/art/palette.h"
#include "atlas-make/art/place_names.h"
#include "data/map_colours.h"
#include "theme/theme.h"

namespace art {
namespace {

constexpr QRgb kGreyDot = 0xFFA0A0A0;
constexpr QRgb kGreyRim = 0xFF5F5F5F;
constexpr QRgb kGreyText = 0xFF696969;
constexpr QRgb kRiver = 0xFF4A7CC8;
constexpr QRgb kRoad = 0xFFC4402C;
constexpr QRgb kBorder = 0xFF8C4696;
constexpr QRgb kBuiltUp = 0xFFD9BEB8;

QRgb Mix(QRgb a, QRgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return qRgb(static_cast<int>(qRed(a) + (qRed(b) - qRed(a)) * t),
              static_cast<int>(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
              static_cast<int>(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

QRgb Shade(QRgb c, double factor) {
  return qRgb(std::clamp(static_cast<int>(qRed(c) * factor), 0, 255),
              std::clamp(static_cast<int>(qGreen(c) * factor), 0, 255),
              std::clamp(static_cast<int>(qBlue(c) * factor), 0, 255));
}

// Land colour for an elevation in [0, 1]: lowland green through pale downland to brown hills.
QRgb Relief(double e) {
  static const std::pair<double, QRgb> kStops[] = {
      {0.00, qRgb(150, 194, 118)}, {0.30, qRgb(176, 204, 130)}, {0.50, qRgb(200, 204, 140)},
      {0.65, qRgb(206, 190, 138)}, {0.80, qRgb(184, 156, 114)}, {1.00, qRgb(156, 128, 100)}};
  for (size_t i = 1; i < std::size(kStops); ++i) {
    if (e <= kStops[i].first)
      return Mix(kStops[i - 1].second, kStops[i].second,
                 (e - kStops[i - 1].first) / (kStops[i].first - kStops[i - 1].first));
  }
  return kStops[std::size(kStops) - 1].second;
}

double Distance(QPointF a, QPointF b) {
  return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Two-pass chamfer distance (in pixels, approximately) from every pixel to the nearest pixel
// where `target` holds.
std::vector<uint16_t> ChamferDistance(const std::vector<uint8_t>& mask, int width, int height,
                                      uint8_t target) {
  constexpr uint16_t kFar = 60000;
  std::vector<uint16_t> d(mask.size());
  for (size_t i = 0; i < mask.size(); ++i) d[i] = mask[i] == target ? 0 : kFar;
  const auto relax = [&](size_t i, size_t j, uint16_t cost) {
    if (d[j] + cost < d[i]) d[i] = static_cast<uint16_t>(d[j] + cost);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (x > 0) relax(i, i - 1, 3);
      if (y > 0) {
        relax(i, i - static_cast<size_t>(width), 3);
        if (x > 0) relax(i, i - static_cast<size_t>(width) - 1, 4);
        if (x + 1 < width) relax(i, i - static_cast<size_t>(width) + 1, 4);
      }
    }
  }
  for (int y = height - 1; y >= 0; --y) {
    for (int x = width - 1; x >= 0; --x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (x + 1 < width) relax(i, i + 1, 3);
      if (y + 1 < height) {
        relax(i, i + static_cast<size_t>(width), 3);
        if (x + 1 < width) relax(i, i + static_cast<size_t>(width) + 1, 4);
        if (x > 0) relax(i, i + static_cast<size_t>(width) - 1, 4);
      }
    }
  }
  for (uint16_t& v : d) v = static_cast<uint16_t>(v / 3);
  return d;
}

// A smooth path through the points (Catmull-Rom turned into cubic curves).
QPainterPath SmoothPath(const std::vector<QPointF>& points) {
  QPainterPath path(points.front());
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const QPointF p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
    const QPointF p3 = points[std::min(i + 2, points.size() - 1)];
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  return path;
}

// A dot of radius 3 with a rim, drawn pixel by pixel so that it has exactly its two colours.
void PutDot(QImage& image, int cx, int cy, QRgb fill, QRgb rim, int r2Fill, int r2Rim) {
  for (int dy = -4; dy <= 4; ++dy) {
    for (int dx = -4; dx <= 4; ++dx) {
      const int x = cx + dx, y = cy + dy, r2 = dx * dx + dy * dy;
      if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || r2 > r2Rim) continue;
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] = r2 <= r2Fill ? fill : rim;
    }
  }
}

// Places the label of a dot where it overlaps nothing already placed; the least-crowded spot
// when every one is taken. What is placed is looked up by the cells of a grid over the map, so
// that placing a label costs the same however many are already placed.
class LabelPlacer {
 public:
  LabelPlacer(int width, int height)
      : columns_(std::max(1, (width + kCell - 1) / kCell)),
        rows_(std::max(1, (height + kCell - 1) / kCell)),
        cells_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_)) {}

  void Reserve(const QRect& r) { Add(r); }

  QRect Place(const QRect& text, QPoint dot) {
    const int w = text.width(), h = text.height();
    const QPoint offsets[] = {{7, -h / 2}, {-7 - w, -h / 2}, {-w / 2, -h - 5}, {-w / 2, 6},
                              {6, -h - 2}, {6, 2},           {-6 - w, -h - 2}, {-6 - w, 2}};
    QRect best;
    int bestOverlap = std::numeric_limits<int>::max();
    for (const QPoint& offset : offsets) {
      const QRect r(dot + offset, QSize(w, h));
      const int overlap = Overlap(r);
      if (overlap < bestOverlap) {
        bestOverlap = overlap;
        best = r;
        if (overlap == 0) break;
      }
    }
    Add(best);
    return best;
  }

 private:
  static constexpr int kCell = 64;

  // The cells a rectangle covers; what lies off the map is kept in the edge cells, so that two
  // rectangles that meet always share a cell.
  void Cells(const QRect& r, int& left, int& top, int& right, int& bottom) const {
    left = std::clamp(r.left() / kCell, 0, columns_ - 1);
    right = std::clamp(r.right() / kCell, 0, columns_ - 1);
    top = std::clamp(r.top() / kCell, 0, rows_ - 1);
    bottom = std::clamp(r.bottom() / kCell, 0, rows_ - 1);
  }

  void Add(const QRect& r) {
    const auto index = static_cast<uint32_t>(taken_.size());
    taken_.push_back(r);
    seen_.push_back(0);
    if (r.isEmpty()) return;  // overlaps nothing
    int left, top, right, bottom;
    Cells(r, left, top, right, bottom);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) cells_[Cell(x, y)].push_back(index);
    }
  }

  // The area that `r` shares with everything placed, each counted once.
  int Overlap(const QRect& r) {
    if (r.isEmpty()) return 0;
    ++visit_;
    int overlap = 0;
    int left, top, right, bottom;
    Cells(r, left, top, right, bottom);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        for (const uint32_t i : cells_[Cell(x, y)]) {
          if (seen_[i] == visit_) continue;
          seen_[i] = visit_;
          const QRect both = r.intersected(taken_[i]);
          if (!both.isEmpty()) overlap += both.width() * both.height();
        }
      }
    }
    return overlap;
  }

  size_t Cell(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(x);
  }

  int columns_, rows_;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<QRect> taken_;
  std::vector<uint64_t> seen_;  // the last overlap test that counted each rectangle
  uint64_t visit_ = 0;
};

// The towns of the road network by the cells of a grid, for the searches that build it.
class TownGrid {
 public:
  explicit TownGrid(const std::vector<QPointF>& towns) : towns_(towns) {
    double right = 0, bottom = 0;
    for (size_t i = 0; i < towns.size(); ++i) {
      left_ = i == 0 ? towns[i].x() : std::min(left_, towns[i].x());
      top_ = i == 0 ? towns[i].y() : std::min(top_, towns[i].y());
      right = i == 0 ? towns[i].x() : std::max(right, towns[i].x());
      bottom = i == 0 ? towns[i].y() : std::max(bottom, towns[i].y());
    }
    // At most a few hundred cells a side, however far apart the towns lie.
    cell_ = std::max(64.0, std::ceil(std::max(right - left_, bottom - top_) / 256));
    columns_ = static_cast<int>(std::floor((right - left_) / cell_)) + 1;
    rows_ = static_cast<int>(std::floor((bottom - top_) / cell_)) + 1;
    cells_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  }

  void Add(size_t town) {
    cells_[Cell(Column(towns_[town].x()), Row(towns_[town].y()))].push_back(town);
  }

  // Calls visit(town) for every town added whose cell comes within `radius` of p: every town
  // within that distance, and some beyond.
  template <typename Visit>
  void Near(QPointF p, double radius, Visit visit) const {
    for (int y = Row(p.y() - radius); y <= Row(p.y() + radius); ++y) {
      for (int x = Column(p.x() - radius); x <= Column(p.x() + radius); ++x) {
        for (const size_t town : cells_[Cell(x, y)]) visit(town);
      }
    }
  }

  // The least distance from town `from` to a town added, found ring by ring of cells round it.
  double Nearest(size_t from) const {
    const QPointF p = towns_[from];
    const int column = Column(p.x()), row = Row(p.y());
    double best = std::numeric_limits<double>::max();
    for (int ring = 0; ring <= std::max(columns_, rows_); ++ring) {
      for (int y = row - ring; y <= row + ring; ++y) {
        if (y < 0 || y >= rows_) continue;
        const bool edge = y == row - ring || y == row + ring;
        for (int x = column - ring; x <= column + ring; x += edge ? 1 : 2 * std::max(ring, 1)) {
          if (x < 0 || x >= columns_) continue;
          for (const size_t town : cells_[Cell(x, y)])
            best = std::min(best, Distance(towns_[town], p));
        }
      }
      // A town in a cell of the next ring lies more than `ring` cells away.
      if (best <= ring * cell_) break;
    }
    return best;
  }

 private:
  int Column(double x) const {
    return std::clamp(static_cast<int>(std::floor((x - left_) / cell_)), 0, columns_ - 1);
  }
  int Row(double y) const {
    return std::clamp(static_cast<int>(std::floor((y - top_) / cell_)), 0, rows_ - 1);
  }
  size_t Cell(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(columns_) + static_cast<size_t>(x);
  }

  const std::vector<QPointF>& towns_;
  double left_ = 0, top_ = 0, cell_ = 64;
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<size_t>> cells_;
};

}  // namespace

std::vector<QPointF> DetailedCoast(const std::vector<QPointF>& control,
                                   const std::vector<QPointF>& keepClear, double clearance,
                                   uint32_t seed) {
  std::vector<QPointF> out;
  const auto clear = [&](QPointF p) {
    return std::all_of(keepClear.begin(), keepClear.end(),
                       [&](QPointF k) { return Distance(p, k) >= clearance; });
  };
  // Midpoint displacement, seeded by the segment's own ends so that a change to one part of
  // the coast leaves the rest as it was.
  struct Step {
    static void Split(QPointF a, QPointF b, int depth, uint32_t key, const decltype(clear)& ok,
                      std::vector<QPointF>& into) {
      const double length = Distance(a, b);
      if (length < 5 || depth > 12) {
        into.push_back(a);
        return;
      }
      const QPointF normal(-(b.y() - a.y()) / length, (b.x() - a.x()) / length);
      Random random(key);
      const double offset = random.Range(-0.22, 0.22) * length;
      QPointF middle = (a + b) / 2 + normal * offset;
      if (!ok(middle)) middle = (a + b) / 2;
      Split(a, middle, depth + 1, key * 31u + 7u, ok, into);
      Split(middle, b, depth + 1, key * 37u + 11u, ok, into);
    }
  };
  for (size_t i = 0; i < control.size(); ++i) {
    const QPointF a = control[i], b = control[(i + 1) % control.size()];
    const uint32_t key = Hash(static_cast<uint32_t>(a.x()), static_cast<uint32_t>(a.y()), seed);
    Step::Split(a, b, 0, key, clear, out);
  }
  return out;
}

std::vector<uint8_t> LandMask(const MapDescription& map, const std::vector<MapPlace>& edition,
                              int width, int height) {
  std::vector<QPointF> keepClear;
  for (const MapPlace& place : edition) keepClear.emplace_back(place.x, place.y);
  QImage landMask(width, height, QImage::Format_Grayscale8);
  landMask.fill(0);
  {
    QPainter painter(&landMask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const auto fill = [&](const std::vector<QPointF>& polygon, uint32_t seed) {
      const std::vector<QPointF> coast = DetailedCoast(polygon, keepClear, 9.0, seed);
      painter.drawPolygon(coast.data(), static_cast<int>(coast.size()));
    };
    fill(map.coast, 17);
    for (size_t i = 0; i < map.islands.size(); ++i)
      fill(map.islands[i], 101 + static_cast<uint32_t>(i));
  }
  std::vector<uint8_t> land(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uchar* row = landMask.constScanLine(y);
    for (int x = 0; x < width; ++x)
      land[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          row[x] > 127;
  }
  return land;
}

QImage PaintIslandMap(const MapDescription& map, const std::vector<MapPlace>& edition, int width,
                      int height) {
  // 1. Land and sea.
  const std::vector<uint8_t> land = LandMask(map, edition, width, height);
  const std::vector<uint16_t> toLand = ChamferDistance(land, width, height, 1);
  const std::vector<uint16_t> toSea = ChamferDistance(land, width, height, 0);

  // 2. Relief and woods on a coarse grid, smoothed between its points.
  constexpr int kCell = 4;
  const int gw = width / kCell + 2, gh = height / kCell + 2;
  std::vector<float> elevation(static_cast<size_t>(gw * gh)), woods(static_cast<size_t>(gw * gh));
  for (int gy = 0; gy < gh; ++gy) {
    for (int gx = 0; gx < gw; ++gx) {
      const int x = std::min(gx * kCell, width - 1), y = std::min(gy * kCell, height - 1);
      const double inland = std::min(
          1.0, toSea[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] /
                   260.0);
      const double ridge = 1.0 - std::abs(Fbm(x / 900.0, y / 900.0, 3, 7) * 2 - 1);
      const double e =
          0.55 * Fbm(x / 520.0, y / 520.0, 5, 3) + 0.25 * ridge * ridge + 0.35 * inland - 0.18;
      elevation[static_cast<size_t>(gy * gw + gx)] = static_cast<float>(std::clamp(e, 0.0, 1.0));
      woods[static_cast<size_t>(gy * gw + gx)] =
          static_cast<float>(Fbm(x / 150.0, y / 150.0, 4, 11));
    }
  }
  const auto grid = [&](const std::vector<float>& g, double x, double y) {
    const double fx = x / kCell, fy = y / kCell;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = fx - ix, ty = fy - iy;
    const auto at = [&](int a, int b) {
      return static_cast<double>(g[static_cast<size_t>(b * gw + a)]);
    };
    return (at(ix, iy) * (1 - tx) + at(ix + 1, iy) * tx) * (1 - ty) +
           (at(ix, iy + 1) * (1 - tx) + at(ix + 1, iy + 1) * tx) * ty;
  };

  QImage image(width, height, QImage::Format_RGB32);
  const QPointF capital(map.capital.x, map.capital.y);
  for (int y = 0; y < height; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
      if (!land[i]) {
        // Sea: pale near the shore, deepening offshore, with a faint swell.
        const double depth = std::min(1.0, toLand[i] / 220.0);
        const double swell = (ValueNoise(x / 40.0, y / 40.0, 23) - 0.5) * 0.06;
        row[x] = Mix(qRgb(172, 212, 232), qRgb(82, 134, 184), std::sqrt(depth) + swell);
        continue;
      }
      const double e = grid(elevation, x, y);
      // Light from the north-west on the slopes, measured within the map: the grid ends one
      // cell beyond its last row and column.
      const double slope =
          (grid(elevation, std::min(width - 1, x + 6), std::min(height - 1, y + 6)) -
           grid(elevation, std::max(0, x - 6), std::max(0, y - 6))) *
          9.0;
      QRgb colour = Shade(Relief(e), 1.0 - std::clamp(slope, -0.12, 0.12));
      const double wood = grid(woods, x, y);
      if (wood > 0.64 && toSea[i] > 10) {
        const double mottle = ValueNoise(x / 3.0, y / 3.0, 29);
        colour = Shade(qRgb(92, 146, 80), 0.9 + 0.18 * mottle);
      }
      const double fromCapital = Distance(QPointF(x, y), capital);
      const double edge = map.capitalRadius * (0.8 + 0.45 * ValueNoise(x / 30.0, y / 30.0, 41));
      if (fromCapital < edge)
        colour = Shade(kBuiltUp, 0.94 + 0.08 * ValueNoise(x / 2.0, y / 2.0, 43));
      if (toSea[i] <= 2) colour = qRgb(226, 210, 164);  // the shore
      row[x] = colour;
    }
  }

  // 3. Lines and names.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const std::vector<QPointF>& river : map.rivers) {
    if (river.size() < 2) continue;
    painter.strokePath(SmoothPath(river),
                       QPen(QColor(kRiver), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }

  // Roads: a network joining every place to the nearest ones, never across the sea.
  std::vector<QPointF> towns;
  for (const MapPlace& place : edition) {
    if (!place.inset) towns.emplace_back(place.x, place.y);
  }
  towns.push_back(capital);
  for (const MapPlace& place : map.places) towns.emplace_back(place.x, place.y);
  const auto overLand = [&](QPointF a, QPointF b) {
    const int steps = static_cast<int>(Distance(a, b) / 4) + 1;
    for (int s = 0; s <= steps; ++s) {
      const QPointF p = a + (b - a) * (static_cast<double>(s) / steps);
      const int x = static_cast<int>(p.x()), y = static_cast<int>(p.y());
      if (x < 0 || y < 0 || x >= width || y >= height ||
          !land[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)])
        return false;
    }
    return true;
  };
  std::vector<std::pair<size_t, size_t>> roads;
  {
    // A spanning tree over the towns (Prim), then a second link for every town whose second
    // nearest neighbour is close, so that the network has loops. Only links shorter than
    // kTreeReach are drawn, so the tree's frontier is kept by the grid for the towns within that
    // reach of it; the picks, their order and the ties (the lowest number wins) are those of
    // the plain search over every town.
    constexpr double kTreeReach = 420, kLoopReach = 190;
    const size_t count = towns.size();
    TownGrid all(towns), tree(towns);
    for (size_t i = 0; i < count; ++i) all.Add(i);
    std::vector<bool> in(count, false);
    std::vector<double> cost(count, std::numeric_limits<double>::max());
    std::vector<size_t> from(count, 0);
    std::set<std::pair<double, size_t>> frontier;  // (cost, town) of the towns within reach
    if (count > 0) {
      cost[0] = 0;
      frontier.emplace(0, 0);
    }
    for (size_t n = 0; n < count; ++n) {
      size_t pick = count;
      if (!frontier.empty()) {
        pick = frontier.begin()->second;
        frontier.erase(frontier.begin());
      } else {
        // Nothing within reach: the town nearest the tree, which is not linked to it.
        for (size_t i = 0; i < count; ++i) {
          if (in[i]) continue;
          const double d = tree.Nearest(i);
          if (pick == count || d < cost[pick]) {
            cost[i] = d;
            pick = i;
          }
        }
      }
      in[pick] = true;
      tree.Add(pick);
      if (n > 0 && cost[pick] < kTreeReach && overLand(towns[pick], towns[from[pick]]))
        roads.emplace_back(pick, from[pick]);
      all.Near(towns[pick], kTreeReach, [&](size_t i) {
        if (in[i]) return;
        const double d = Distance(towns[pick], towns[i]);
        if (d < kTreeReach && d < cost[i]) {
          frontier.erase({cost[i], i});
          cost[i] = d;
          from[i] = pick;
          frontier.emplace(d, i);
        }
      });
    }
    for (size_t i = 0; i < count; ++i) {
      // The two nearest towns, by distance and then number.
      std::pair<double, size_t> nearest{std::numeric_limits<double>::max(), count},
          second = nearest;
      all.Near(towns[i], kLoopReach, [&](size_t j) {
        if (j == i) return;
        const std::pair<double, size_t> candidate{Distance(towns[i], towns[j]), j};
        if (candidate < nearest) {
          second = nearest;
          nearest = candidate;
        } else if (candidate < second) {
          second = candidate;
        }
      });
      if (second.first < kLoopReach && overLand(towns[i], towns[second.second]))
        roads.emplace_back(i, second.second);
    }
  }
  painter.setPen(QPen(QColor(kRoad), 1.8, Qt::SolidLine, Qt::RoundCap));
  for (const auto& [a, b] : roads) {
    // A gentle bend, the same for a road whichever end it is drawn from.
    const QPointF pa = towns[std::min(a, b)], pb = towns[std::max(a, b)];
    const double length = Distance(pa, pb);
    const QPointF normal(-(pb.y() - pa.y()) / length, (pb.x() - pa.x()) / length);
    const double bend =
        (Lattice(static_cast<int>(std::min(a, b)), static_cast<int>(std::max(a, b)), 53) - 0.5) *
        0.16 * length;
    QPainterPath road(pa);
    road.quadTo((pa + pb) / 2 + normal * bend, pb);
    painter.drawPath(road);
  }

  painter.setPen(QPen(QColor(kBorder), 2.2, Qt::DashDotLine, Qt::FlatCap));
  for (const std::vector<QPointF>& border : map.borders) {
    if (border.size() >= 2) painter.drawPath(SmoothPath(border));
  }

  // County names in wide-spaced capitals.
  QFont county(theme::kTextFamily);
  county.setPixelSize(30);
  county.setBold(true);
  county.setLetterSpacing(QFont::AbsoluteSpacing, 9);
  painter.setFont(county);
  painter.setPen(QColor(98, 86, 118));
  for (const MapLabel& label : map.counties) {
    const QRect r = QFontMetrics(county).boundingRect(label.name);
    painter.drawText(QPoint(label.x - r.width() / 2, label.y + r.height() / 3), label.name);
  }

  // The city: its miniature in the city box, with a small dot at each district's place.
  std::vector<CityPlace> districts;
  for (const MapPlace& place : edition) {
    if (place.inset) districts.push_back({place.name, place.x, place.y});
  }
  LabelPlacer labels(width, height);
  if (!districts.empty()) {
    QImage miniature = PaintCityPictures(districts).miniature;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(data::CityBox::kLeft, data::CityBox::kTop, miniature);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(data::CityBox::kLeft - 1, data::CityBox::kTop - 1, data::CityBox::kWidth + 1,
                     data::CityBox::kHeight + 1);
    painter.setRenderHint(QPainter::Antialiasing);
    labels.Reserve(QRect(data::CityBox::kLeft - 4, data::CityBox::kTop - 4,
                         data::CityBox::kWidth + 8, data::CityBox::kHeight + 8));
    QFont capitalFont(theme::kTextFamily);
    capitalFont.setPixelSize(20);
    capitalFont.setBold(true);
    capitalFont.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    painter.setFont(capitalFont);
    painter.setPen(QColor(130, 24, 30));
    const QRect r = QFontMetrics(capitalFont).boundingRect(map.capital.name);
    const QRect at(data::CityBox::kLeft + data::CityBox::kWidth / 2 - r.width() / 2,
                   data::CityBox::kTop - r.height() - 8, r.width(), r.height());
    painter.drawText(at, Qt::AlignCenter, map.capital.name);
    labels.Reserve(at);
  }

  // Places: dots first (so that no label covers one), then names.
  for (const MapPlace& place : map.places) labels.Reserve(QRect(place.x - 4, place.y - 4, 9, 9));
  for (const MapPlace& place : edition) {
    if (!place.inset) labels.Reserve(QRect(place.x - 5, place.y - 5, 11, 11));
  }
  QFont name(theme::kMapLabelFamily);
  name.setPixelSize(12);
  name.setBold(true);
  painter.setFont(name);
  painter.setPen(Qt::black);
  for (const MapPlace& place : edition) {
    if (place.inset) continue;
    // The county is the map's to show; beside the dot stands the town.
    const QString town = TownName(place.name);
    const QRect r = labels.Place(QFontMetrics(name).boundingRect(town), QPoint(place.x, place.y));
    painter.drawText(r, Qt::AlignCenter, town);
  }
  QFont other(theme::kMapLabelFamily);
  other.setPixelSize(11);
  painter.setFont(other);
  painter.setPen(QColor(kGreyText));
  for (const MapPlace& place : map.places) {
    const QRect r =
        labels.Place(QFontMetrics(other).boundingRect(place.name), QPoint(place.x, place.y));
    painter.drawText(r, Qt::AlignCenter, place.name);
  }
  painter.end();
  for (const MapPlace& place : map.places)
    PutDot(image, place.x, place.y, kGreyDot, kGreyRim, 5, 10);
  for (const MapPlace& place : edition) {
    if (place.inset) {
      // A small dot on the miniature.
      PutDot(image, place.x, place.y, data::kPlaceDotYellow, kDotRim, 1, 4);
    } else {
      PutDot(image, place.x, place.y, data::kPlaceDotYellow, kDotRim, 10, 20);
    }
  }

  // 4. One palette: the named colours exactly, the rest by median cut, nothing near the dot
  // colours.
  Quantizer quantizer({data::kPlaceDotYellow, kDotRim, qRgb(0, 0, 0), kGreyDot, kGreyRim, kRiver,
                       kMiniDistrict, kMiniBorder},
                      {data::kPlaceDotYellow, data::kFlashColour});
  quantizer.Learn(image);
  return quantizer.Apply(image);
}

}  // namespace art
