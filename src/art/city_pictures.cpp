/*
 * Paints the city's two district pictures. Districts gives each pixel, sampled at its centre, to
 * the nearest place on its side of the CityRiver polyline, or -1 near the river; PaintDistricts
 * turns that owner grid into district, border and black river pixels. PaintCityPictures runs both
 * steps twice: at the box's scale for the inset, which then gets its labels, and at one pixel per
 * map pixel for the miniature.
 */
#include "art/city_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "theme/theme.h"

namespace art {
namespace {

// The river's y at a map x (the river runs west to east across the box).
double RiverY(const std::vector<QPointF>& river, double x) {
  // Uses the first segment whose east end reaches x, or the last segment for any x beyond it, so
  // the line runs on straight past both ends. With CityRiver's points, x = 2344 gives t = 6 / 12 =
  // 0.5 and y = 3882.5 + 0.5 * 4 = 3884.5.
  for (size_t i = 0; i + 1 < river.size(); ++i) {
    if (x <= river[i + 1].x() || i + 2 == river.size()) {
      const double t = (x - river[i].x()) / (river[i + 1].x() - river[i].x());
      return river[i].y() + t * (river[i + 1].y() - river[i].y());
    }
  }
  return river.back().y();
}

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length = QPointF::dotProduct(d, d);
  // Projects p onto the line through a and b and clamps the fraction to the segment, so points
  // past an end measure to that end; a segment of zero length measures to a.
  const double t = length == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0);
  const QPointF q = a + t * d;
  return std::hypot(p.x() - q.x(), p.y() - q.y());
}

double RiverDistance(const std::vector<QPointF>& river, QPointF p) {
  double best = std::numeric_limits<double>::max();
  for (size_t i = 0; i + 1 < river.size(); ++i)
    best = std::min(best, SegmentDistance(p, river[i], river[i + 1]));
  return best;
}

// For each pixel of a picture of the box at `scale` pixels per map pixel: the district (index
// into places), or -1 on the river.
std::vector<int> Districts(const std::vector<CityPlace>& places, int scale, double riverHalfWidth) {
  const std::vector<QPointF> river = CityRiver();
  const int width = data::CityBox::kWidth * scale, height = data::CityBox::kHeight * scale;
  std::vector<int> owner(static_cast<size_t>(width * height), -1);
  std::vector<bool> north(places.size());
  // Records, for each place, whether it lies north of (above) the river at its own x.
  for (size_t i = 0; i < places.size(); ++i) north[i] = places[i].y < RiverY(river, places[i].x);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      const QPointF map(data::CityBox::kLeft + (px + 0.5) / scale,
                        data::CityBox::kTop + (py + 0.5) / scale);
      // The distance is turned into picture pixels, so riverHalfWidth is in picture pixels: 5 on
      // the inset, 0.9 on the miniature; such pixels keep -1.
      if (RiverDistance(river, map) * scale <= riverHalfWidth) continue;
      const bool side = map.y() < RiverY(river, map.x());
      // When no place lies on this pixel's side, every place competes, so that side still gets
      // districts.
      const bool anyOnSide = std::find(north.begin(), north.end(), side) != north.end();
      int best = -1;
      double bestD = std::numeric_limits<double>::max();
      for (size_t i = 0; i < places.size(); ++i) {
        // The strict comparison keeps the lower index on ties; with no places at all, best stays
        // -1 and the pixel is painted like river.
        if (anyOnSide && north[i] != side) continue;
        const double d = std::hypot(map.x() - places[i].x, map.y() - places[i].y);
        if (d < bestD) {
          bestD = d;
          best = static_cast<int>(i);
        }
      }
      owner[static_cast<size_t>(py * width + px)] = best;
    }
  }
  return owner;
}

// Paints districts, their borders and the river. Of two 4-neighbours in different districts,
// at least the upper or left one becomes border, so a 4-connected fill never crosses from one
// district into another; a `border` of 2 marks both.
QImage PaintDistricts(const std::vector<int>& owner, int width, int height, QRgb district,
                      QRgb borderColour, int border) {
  // Neighbours outside the image or on the river never count, so banks and image edges draw no
  // border.
  const auto differs = [&](int here, int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const int there = owner[static_cast<size_t>(y * width + x)];
    return there >= 0 && there != here;
  };
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int here = owner[static_cast<size_t>(y * width + x)];
      if (here < 0) {
        row[x] = 0xFF000000u;
        continue;
      }
      // With border 1 only the right and lower neighbours are checked, so each boundary is one
      // pixel thick; border 2 also checks left and upper, making it two.
      const bool edge = differs(here, x + 1, y) || differs(here, x, y + 1) ||
                        (border >= 2 && (differs(here, x - 1, y) || differs(here, x, y - 1)));
      row[x] = edge ? borderColour : district;
    }
  }
  return image;
}

}  // namespace

std::vector<QPointF> CityRiver() {
  return {{2338, 3882.5}, {2350, 3886.5}, {2362, 3888.5},
          {2376, 3891.5}, {2390, 3895.0}, {2410, 3899.0}};
}

QString DistrictLabel(const QString& name) {
  return name.startsWith(QLatin1String("London ")) ? name.mid(7) : name;
}

CityPictures PaintCityPictures(const std::vector<CityPlace>& places) {
  CityPictures pictures;
  const int width = data::CityBox::kWidth * data::CityBox::kScale,
            height = data::CityBox::kHeight * data::CityBox::kScale;
  const std::vector<int> owner = Districts(places, data::CityBox::kScale, 5.0);
  pictures.inset = PaintDistricts(owner, width, height, kDistrictYellow, kDistrictBorder, 2);

  // Names in black, without smoothing, in the district, clear of the place's own position.
  QPainter painter(&pictures.inset);
  QFont font(theme::kTextFamily);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setPen(Qt::black);
  for (size_t i = 0; i < places.size(); ++i) {
    const QPoint site((places[i].x - data::CityBox::kLeft) * data::CityBox::kScale,
                      (places[i].y - data::CityBox::kTop) * data::CityBox::kScale);
    const QString label = DistrictLabel(places[i].name);
    // The label goes where most of it falls inside the district, the larger size first.
    QRect best;
    int bestSize = 0;
    int bestInside = -1;
    // Each size is tried at offsets above and below the site, nearest columns first. A candidate
    // replaces the best only with a strictly higher share, so on ties the larger size and earlier
    // offset win.
    for (const int size : {11, 10, 9}) {
      font.setPixelSize(size);
      const QRect text = QFontMetrics(font).boundingRect(label).adjusted(-1, 0, 1, 0);
      for (const int dy : {-16, 16, -24, 24, -9, 9}) {
        for (const int dx : {0, -20, 20, -36, 36}) {
          QRect r = text;
          r.moveCenter(site + QPoint(dx, dy));
          // Skips a rectangle that, grown by 3 pixels, would cover the site, or that is not wholly
          // inside the image; this also keeps the pixel loop inside owner.
          if (r.adjusted(-3, -3, 3, 3).contains(site) || !QRect(0, 0, width, height).contains(r))
            continue;
          int inside = 0;
          for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
              inside += owner[static_cast<size_t>(y * width + x)] == static_cast<int>(i);
          }
          // Integer percentage of the rectangle's pixels owned by this place: 432 of a 40 by 12
          // rectangle's 480 pixels gives 90.
          const int share = inside * 100 / (r.width() * r.height());
          if (share > bestInside) {
            bestInside = share;
            best = r;
            bestSize = size;
          }
        }
      }
      // A full fit stops smaller sizes being tried; if no candidate passed, bestSize stays 0 and
      // the place gets no label.
      if (bestInside == 100) break;
    }
    if (bestSize > 0) {
      font.setPixelSize(bestSize);
      painter.setFont(font);
      painter.drawText(best, Qt::AlignCenter, label);
    }
  }
  painter.end();

  // The miniature is computed afresh at one pixel per map pixel, with a river under a pixel wide
  // and single-pixel borders.
  const std::vector<int> small = Districts(places, 1, 0.9);
  pictures.miniature = PaintDistricts(small, data::CityBox::kWidth, data::CityBox::kHeight,
                                      kMiniDistrict, kMiniBorder, 1);
  return pictures;
}

}  // namespace art
