// Churches set out in plan and seen from the camera in three-quarter view. A cathedral: nave,
// aisles, transepts, choir, a west front and towers, or a dome on a drum over the crossing,
// among the lawns and old trees of its close or among the buildings of a city. A parish church:
// nave, chancel, porch and a west tower (square and battlemented, with a spire, or round), or a
// chapel without one, in its churchyard of yews and gravestones.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "atlas-make/art/solids.h"
#include "atlas-make/art/subject_painters.h"

namespace art {
namespace {

enum class Style { Norman, Gothic, Classical };

// The lead of the roofs and the dome, weathered pale.
const QColor kLead(132, 138, 140);

// What each block of the church is, for the way its faces are dressed.
enum class Role { Nave, Aisle, Transept, Choir, WestFront, WestTower, CentralTower, Porch, House };

struct Piece {
  Plan plan;
  Block3 block;
  Role role = Role::Nave;
  QColor wall;
  QColor roof = kLead;
};

// Something to paint at its distance from the camera: the far ones first.
struct Item {
  double distance;
  std::function<void()> paint;
};

// Glass seen from outside by day: dark, with a little of the sky in it.
const QColor kGlass(46, 52, 64);

// Lengths in a face's coordinates: u metres along, v metres up.
struct FaceScale {
  double m, h;
  double X(double u) const { return u * m; }
  double Y(double v) const { return (h - v) * m; }
};

// An opening from `sill` up to where its arch springs at `spring`: pointed, or round-headed.
QPainterPath Opening(const FaceScale& f, double x0, double x1, double sill, double spring,
                     bool pointed) {
  const double w = x1 - x0, xc = (x0 + x1) / 2;
  const double apex = spring + (pointed ? w * 0.85 : w / 2);
  QPainterPath path;
  path.moveTo(f.X(x0), f.Y(sill));
  path.lineTo(f.X(x0), f.Y(spring));
  if (pointed) {
    path.cubicTo(f.X(x0), f.Y(spring + w * 0.45), f.X(xc - w * 0.2), f.Y(apex - w * 0.1), f.X(xc),
                 f.Y(apex));
    path.cubicTo(f.X(xc + w * 0.2), f.Y(apex - w * 0.1), f.X(x1), f.Y(spring + w * 0.45), f.X(x1),
                 f.Y(spring));
  } else {
    path.cubicTo(f.X(x0), f.Y(spring + w * 0.55), f.X(x1), f.Y(spring + w * 0.55), f.X(x1),
                 f.Y(spring));
  }
  path.lineTo(f.X(x1), f.Y(sill));
  path.closeSubpath();
  return path;
}

class CathedralPainter {
 public:
  CathedralPainter(Scene& s, const QString& text, bool cathedral) : s_(s), p_(s.P()) {
    if (!cathedral) {
      Parish(text);
      return;
    }
    style_ = Has(text, {"dome"})                                   ? Style::Classical
             : Has(text, {"norman"}) && !Has(text, {"west front"}) ? Style::Norman
                                                                   : Style::Gothic;
    close_ = Has(text, {"west front"});
    closeHouses_ = Has(text, {"close"}) && !close_;
    city_ = style_ == Style::Classical ||
            Has(text, {"london", "city", "minster", "coronation", "poets"});
    stone_ = style_ == Style::Classical ? QColor(222, 218, 204)
             : style_ == Style::Norman  ? QColor(206, 192, 162)
                                        : QColor(214, 204, 178);
  }

  void Paint();

 private:
  void Parish(const QString& text);
  void AddParish();
  void Churchyard();
  void Battlements(const Piece& piece);
  void Spire(const Piece& piece);
  void LayOut();
  void Fit();
  void AddChurch();
  void AddSetting();
  void PaintPiece(const Piece& piece);
  void Dress(const Piece& piece, const Face3& face, double m, const QPainterPath& outline);
  void DressSide(const Piece& piece, const Face3& face, const FaceScale& f);
  void DressEnd(const Piece& piece, const Face3& face, const FaceScale& f);
  void DressWestFront(const Face3& face, const FaceScale& f);
  void DressTower(const Piece& piece, const Face3& face, const FaceScale& f);
  void DressRoof(const Face3& face, const FaceScale& f, bool lead);
  void Window(const FaceScale& f, double x0, double x1, double sill, double spring, bool tracery);
  void Buttress(const FaceScale& f, double x, double width, double top);
  void Niches(const FaceScale& f, double x0, double x1, double v0, int tiers, double tierH);
  void Portal(const FaceScale& f, double xc, double width, double height);
  void Parapet(const FaceScale& f, double w, double top);
  void Pinnacle(const Point3& foot, double height, double width);
  void Rotunda(const Point3& base, double radius, double height, int columns);
  void Dome(const Point3& base, double radius, double rise);
  void Houses();

  QColor Stone(double f = 1.0) const { return Scale(stone_, f); }
  bool Pointed() const { return style_ == Style::Gothic; }

  Scene& s_;
  QPainter& p_;
  Style style_ = Style::Gothic;
  bool close_ = false, closeHouses_ = false, city_ = false;
  // A parish church: with a west tower (a spire on it, or round) or a chapel without one.
  bool parish_ = false, tower_ = true, spire_ = false, roundTower_ = false, college_ = false;
  QColor stone_;
  Plan plan_;
  QColor shade_;  // the face being dressed, as lit
  std::vector<Piece> pieces_;
  std::vector<Item> items_;
  // The church's measures, in metres along its axis from the west front.
  double naveEnd_ = 70, crossing_ = 13, choirEnd_ = 125, halfNave_ = 6.5, halfAisle_ = 14.5;
  double naveH_ = 24, aisleH_ = 12, towerTop_ = 68, westTop_ = 58, westDepth_ = 10;
};

void CathedralPainter::Parish(const QString& text) {
  parish_ = true;
  const bool chapel = Has(text, {"chapel"});
  college_ = Has(text, {"college"});
  roundTower_ = Has(text, {"round tower"});
  tower_ = !chapel || Has(text, {"tower"});
  const bool tiny = Has(text, {"tiny", "celtic", "small"});
  spire_ = tower_ && !roundTower_ && (Has(text, {"spire"}) || (!tiny && s_.R().Chance(0.3)));
  style_ = Has(text, {"saxon", "norman", "celtic", "miners", "granite", "1830"}) ? Style::Norman
                                                                                 : Style::Gothic;
  city_ = Has(text, {"london", "city"});
  stone_ = Has(text, {"flint"})     ? QColor(150, 150, 146)
           : Has(text, {"granite"}) ? QColor(170, 168, 160)
                                    : s_.Stone();
  // The measures of a village church, a tiny chapel, or a college's tall chapel.
  naveEnd_ = college_ ? 44 : tiny ? 9 : 22;
  crossing_ = 0;
  choirEnd_ = naveEnd_ + (college_ ? 0 : tiny ? 4 : 11);
  halfNave_ = college_ ? 6 : tiny ? 2.8 : 4.2;
  halfAisle_ = halfNave_;
  naveH_ = college_ ? 19 : tiny ? 4 : 8;
  aisleH_ = 0;
  westDepth_ = tower_ ? (roundTower_ ? 5 : 6) : 0;
  towerTop_ = 0;
  westTop_ = tower_ ? (roundTower_ ? 16 : s_.R().Range(17, 22)) : naveH_ + halfNave_;
}

void CathedralPainter::AddParish() {
  const QColor roof = college_ ? kLead : s_.RoofColour();
  const auto add = [&](Block3 b, Role role) { pieces_.push_back({plan_, b, role, stone_, roof}); };
  const double rise = college_ ? 3 : halfNave_ * 1.15;
  add({0, naveEnd_, -halfNave_, halfNave_, naveH_, rise, true}, Role::Nave);
  if (choirEnd_ > naveEnd_) {
    const double half = halfNave_ * 0.8;
    add({naveEnd_, choirEnd_, -half, half, naveH_ * 0.85, half * 1.15, true}, Role::Choir);
  }
  if (!college_ && naveEnd_ > 12) {
    // The porch on the near side, its gable towards the churchyard path.
    const double c0 = plan_.NearSide() < 0 ? -halfNave_ - 3.5 : halfNave_;
    add({naveEnd_ * 0.2, naveEnd_ * 0.2 + 3.4, c0, c0 + 3.5, 3.4, 1.8, false}, Role::Porch);
  }
  if (tower_)
    add({-westDepth_, 0, -westDepth_ / 2, westDepth_ / 2, westTop_, 0, true}, Role::WestTower);
}

void CathedralPainter::LayOut() {
  if (style_ == Style::Classical) {
    naveEnd_ = 60, crossing_ = 30, choirEnd_ = 140, halfNave_ = 15, halfAisle_ = 15;
    naveH_ = 28, aisleH_ = 28, westTop_ = 44, westDepth_ = 9;
  } else if (style_ == Style::Norman) {
    naveH_ = 22, towerTop_ = 72, westTop_ = 44;
  }
  // The west front towards the camera, the nave running away to one side; from the left or
  // the right as chance has it, seen more squarely when the front is the subject.
  const double turn = close_ ? s_.R().Range(1.0, 1.2) : s_.R().Range(0.5, 0.8);
  const bool right = s_.R().Chance(0.5);
  plan_.heading = right ? turn : std::numbers::pi - turn;
  Fit();
  if (parish_)
    AddParish();
  else
    AddChurch();
}

void CathedralPainter::Fit() {
  // The extremes that must show: the corners of the plan, and the tops of the towers (or the
  // dome's cross) with their pinnacles. Seen close, only the west front's width counts.
  const double crossing = naveEnd_ + crossing_ / 2;
  const double top = style_ == Style::Classical ? naveH_ + 66 : towerTop_ + 9;
  const auto span = [&](double& left, double& right, double& high) {
    left = 1e9, right = -1e9, high = 1e9;
    const double a0 = -westDepth_ - 4, a1 = close_ ? -westDepth_ : choirEnd_;
    const double c = (close_ ? halfAisle_ + 4 : halfAisle_ + 5);
    for (const double a : {a0, a1}) {
      for (const double side : {-c, c}) {
        const QPointF q = Project(s_, plan_.At(a, side, 0));
        left = std::min(left, q.x()), right = std::max(right, q.x());
      }
    }
    for (const double side : {-halfAisle_, halfAisle_})
      high = std::min(high, Project(s_, plan_.At(-westDepth_, side, westTop_ + 7)).y());
    if (spire_) high = std::min(high, Project(s_, plan_.At(-westDepth_, 0, westTop_ * 2)).y());
    if (!parish_) high = std::min(high, Project(s_, plan_.At(crossing, 0, top)).y());
  };
  const double wanted = s_.W * (close_    ? 0.95
                                : parish_ ? s_.R().Range(0.62, 0.78)
                                          : s_.R().Range(0.62, 0.78));
  plan_.z = 200;
  plan_.x = 0;
  for (int i = 0; i < 6; ++i) {
    double left, right, high;
    span(left, right, high);
    double k = (right - left) / wanted;
    if (!close_)
      k = std::max(k, (s_.horizon - high) / (s_.horizon - s_.H * (parish_ ? 0.05 : 0.07)));
    plan_.z *= k;
    span(left, right, high);
    // Centre the church, a little to one side now and then.
    const double shift = s_.W * (0.5 + s_.R().Range(-0.04, 0.04)) - (left + right) / 2;
    plan_.x += shift / PixelsPerMetre(s_, plan_.z);
  }
  if (close_) {
    // Near the front the camera looks up at it: the foot well down the picture.
    const double foot = Project(s_, plan_.At(-westDepth_, 0, 0)).y() - s_.horizon;
    s_.horizon = std::clamp(s_.H * 0.93 - foot, s_.H * 0.3, s_.H * 0.7);
  }
}

void CathedralPainter::AddChurch() {
  const auto add = [&](Block3 b, Role role) { pieces_.push_back({plan_, b, role, stone_}); };
  const double lead = style_ == Style::Classical ? 3 : halfNave_ * 1.1;
  const double cross1 = naveEnd_ + crossing_;
  if (style_ == Style::Classical) {
    add({0, naveEnd_, -halfNave_, halfNave_, naveH_, lead, true}, Role::Nave);
    add({cross1, choirEnd_ - 12, -halfNave_, halfNave_, naveH_, lead, true}, Role::Choir);
    add({naveEnd_ - 2, cross1 + 2, -halfNave_ - 16, halfNave_ + 16, naveH_, lead, false},
        Role::Transept);
    add({naveEnd_, cross1, -halfNave_, halfNave_, naveH_ + 3, 0, true}, Role::CentralTower);
    // The apse at the east end, squared off at this distance.
    add({choirEnd_ - 12, choirEnd_, -halfNave_ + 3, halfNave_ - 3, naveH_ * 0.8, 0, true},
        Role::Choir);
    add({-westDepth_, 0, -halfNave_, halfNave_, naveH_ + 2, 7, true}, Role::WestFront);
    for (const int side : {-1, 1}) {
      const double c0 = side > 0 ? halfNave_ : -halfNave_ - 7;
      add({-westDepth_, -westDepth_ + 8, c0, c0 + 7, westTop_, 0, true}, Role::WestTower);
    }
    return;
  }
  add({0, naveEnd_, -halfNave_, halfNave_, naveH_, lead, true}, Role::Nave);
  add({cross1, choirEnd_, -halfNave_, halfNave_, naveH_, lead, true}, Role::Choir);
  for (const int side : {-1, 1}) {
    const double c0 = side > 0 ? halfNave_ : -halfAisle_, c1 = side > 0 ? halfAisle_ : -halfNave_;
    add({0, naveEnd_, c0, c1, aisleH_, 3, true}, Role::Aisle);
    add({cross1, choirEnd_ - 8, c0, c1, aisleH_, 3, true}, Role::Aisle);
    // The transept's arms.
    const double t0 = side > 0 ? halfNave_ : -halfNave_ - 24, t1 = t0 + 24;
    add({naveEnd_, cross1, t0, t1, naveH_, lead, false}, Role::Transept);
  }
  // The central tower rises from the ridges over the crossing.
  add({naveEnd_ - 0.5, cross1 + 0.5, -halfNave_ - 0.5, halfNave_ + 0.5, towerTop_, 0, true},
      Role::CentralTower);
  // The west front: a gabled centre between two towers.
  add({-westDepth_, 0, -halfNave_, halfNave_, naveH_ + 4, lead, true}, Role::WestFront);
  for (const int side : {-1, 1}) {
    const double c0 = side > 0 ? halfNave_ : -halfAisle_ - 4;
    add({-westDepth_, 0, c0, c0 + halfAisle_ + 4 - halfNave_, westTop_, 0, true}, Role::WestTower);
  }
}

void CathedralPainter::Window(const FaceScale& f, double x0, double x1, double sill, double spring,
                              bool tracery) {
  const bool pointed = Pointed();
  const double w = x1 - x0, reveal = w * 0.18;
  if (w * f.m < 3) {
    // Too small to show its arch: a dark slot.
    p_.fillRect(QRectF(f.X(x0), f.Y(spring + w * 0.6), w * f.m, (spring + w * 0.6 - sill) * f.m),
                s_.Dark() ? QColor(250, 200, 120) : s_.Lit(kGlass));
    return;
  }
  const QPainterPath opening = Opening(f, x0, x1, sill, spring, pointed);
  // The splay round the glass, its far side in shade, and a hood mould over the arch.
  p_.setPen(Qt::NoPen);
  p_.fillPath(
      Opening(f, x0 - reveal * 0.6, x1 + reveal * 0.6, sill - reveal * 0.3, spring, pointed),
      Scale(shade_, 0.86));
  const bool lit = s_.Dark();
  QLinearGradient g(0, f.Y(spring + w), 0, f.Y(sill));
  if (lit) {
    g.setColorAt(0, QColor(250, 200, 120));
    g.setColorAt(1, QColor(200, 130, 70));
  } else {
    g.setColorAt(0, MixColour(s_.Lit(kGlass), s_.skyLow, 0.3));
    g.setColorAt(1, s_.Lit(Scale(kGlass, 0.8)));
  }
  p_.fillPath(opening, g);
  // The deep reveal: the jamb towards the light throws its shade across the glass.
  const double side = s_.lightX > 0 ? 0 : 1;
  p_.save();
  p_.setClipPath(opening);
  p_.fillRect(
      QRectF(f.X(x0 + side * w * 0.78), f.Y(spring + w), w * 0.22 * f.m, (spring + w - sill) * f.m),
      QColor(10, 12, 20, lit ? 60 : 90));
  p_.restore();
  if (!tracery || w * f.m < 4) return;
  // Mullions, the lights' heads and a circle of tracery in the arch.
  const QColor bar = Scale(shade_, 0.95);
  const double lights = w > 3.5 ? 3 : 2, bw = std::max(0.12 * f.m, 0.6);
  p_.setPen(QPen(bar, bw));
  p_.setBrush(Qt::NoBrush);
  for (int i = 1; i < lights; ++i) {
    const double x = x0 + w * i / lights;
    p_.drawLine(QPointF(f.X(x), f.Y(sill)), QPointF(f.X(x), f.Y(spring)));
  }
  for (int i = 0; i < lights; ++i) {
    const double a = x0 + w * i / lights, b = x0 + w * (i + 1) / lights;
    p_.drawPath(Opening(f, a, b, spring - 0.01, spring, pointed));
  }
  if (pointed) {
    const double r = w * 0.22;
    p_.drawEllipse(QPointF(f.X((x0 + x1) / 2), f.Y(spring + w * 0.5)), r * f.m, r * f.m);
  }
  p_.setPen(Qt::NoPen);
  // Transoms in tall windows, and the hood mould over the head.
  p_.setBrush(bar);
  if (spring - sill > w * 2.5) p_.drawRect(QRectF(f.X(x0), f.Y((sill + spring) / 2), w * f.m, bw));
}

void CathedralPainter::Buttress(const FaceScale& f, double x, double width, double top) {
  // A buttress standing out from the wall: its face, the side the light catches, its shadow on
  // the wall, and the weathered set-offs where it steps back.
  const int dir = s_.lightX > 0 ? 1 : -1;
  p_.setPen(Qt::NoPen);
  p_.fillRect(
      QRectF(f.X(x + (dir > 0 ? -width * 1.1 : width)), f.Y(top), width * 0.9 * f.m, top * f.m),
      QColor(10, 14, 30, s_.overcast ? 20 : 55));
  p_.fillRect(QRectF(f.X(x), f.Y(top), width * f.m, top * f.m), Scale(shade_, 1.05));
  p_.fillRect(QRectF(f.X(dir > 0 ? x + width * 0.75 : x), f.Y(top), width * 0.25 * f.m, top * f.m),
              Scale(shade_, 1.15));
  for (double v = top * 0.35; v < top; v += top * 0.3)
    p_.fillRect(QRectF(f.X(x), f.Y(v), width * f.m, std::max(0.6, 0.35 * f.m)),
                Scale(shade_, 1.25));
}

void CathedralPainter::Parapet(const FaceScale& f, double w, double top) {
  // A moulded cornice with its shadow, and a pierced or battlemented parapet above.
  p_.setPen(Qt::NoPen);
  p_.fillRect(QRectF(0, f.Y(top), w * f.m, 1.6 * f.m), Scale(shade_, 1.04));
  p_.fillRect(QRectF(0, f.Y(top - 1.6), w * f.m, 0.5 * f.m), QColor(10, 12, 20, 70));
  if (style_ == Style::Classical) {
    // Balusters.
    p_.setBrush(Scale(shade_, 0.78));
    for (double x = 0.5; x < w; x += 0.7)
      p_.drawRect(QRectF(f.X(x), f.Y(top - 0.3), 0.3 * f.m, 0.9 * f.m));
  } else if (0.8 * f.m > 1.5) {
    p_.setBrush(Scale(shade_, 0.8));
    for (double x = 0.8; x < w; x += 2.2)
      p_.drawEllipse(QPointF(f.X(x), f.Y(top - 0.8)), 0.45 * f.m, 0.45 * f.m);
  }
}

void CathedralPainter::Niches(const FaceScale& f, double x0, double x1, double v0, int tiers,
                              double tierH) {
  // Tiers of canopied niches, each with a carved figure: saints and kings, weathered to the
  // stone's colour, the folds of their robes catching the light.
  const double nw = 1.3;
  const int count = std::max(1, static_cast<int>((x1 - x0) / nw));
  const double step = (x1 - x0) / count;
  const int dir = s_.lightX > 0 ? 1 : -1;
  p_.setPen(Qt::NoPen);
  for (int t = 0; t < tiers; ++t) {
    const double base = v0 + t * tierH;
    // The string course the tier stands on.
    p_.fillRect(QRectF(f.X(x0), f.Y(base), (x1 - x0) * f.m, 0.4 * f.m), Scale(shade_, 1.12));
    p_.fillRect(QRectF(f.X(x0), f.Y(base - 0.4), (x1 - x0) * f.m, 0.25 * f.m),
                QColor(10, 12, 20, 60));
    if (step * f.m < 2.5) {
      // Too far to make out each niche: the tier's shade.
      p_.fillRect(QRectF(f.X(x0), f.Y(base + tierH * 0.8), (x1 - x0) * f.m, tierH * 0.6 * f.m),
                  Scale(shade_, 0.8));
      continue;
    }
    for (int i = 0; i < count; ++i) {
      const double a = x0 + i * step + step * 0.12, b = x0 + (i + 1) * step - step * 0.12;
      p_.fillPath(Opening(f, a, b, base + 0.45, base + tierH * 0.72, Pointed()),
                  Scale(shade_, 0.62));
      if (step * f.m < 3) continue;
      // The figure: a robe widening to the feet, shoulders and a head, lit on one side.
      const double cx = (a + b) / 2, fw = (b - a) * 0.55;
      const double feet = base + 0.5, head = base + tierH * 0.62;
      QPainterPath robe;
      robe.moveTo(f.X(cx - fw / 2), f.Y(feet));
      robe.lineTo(f.X(cx - fw * 0.32), f.Y(head - 0.35));
      robe.lineTo(f.X(cx + fw * 0.32), f.Y(head - 0.35));
      robe.lineTo(f.X(cx + fw / 2), f.Y(feet));
      robe.closeSubpath();
      QLinearGradient g(f.X(cx - fw / 2), 0, f.X(cx + fw / 2), 0);
      g.setColorAt(dir > 0 ? 0 : 1, Scale(shade_, 0.8));
      g.setColorAt(dir > 0 ? 1 : 0, Scale(shade_, 1.12));
      p_.fillPath(robe, g);
      p_.setBrush(Scale(shade_, 1.05));
      p_.drawEllipse(QPointF(f.X(cx), f.Y(head - 0.1)), fw * 0.22 * f.m, fw * 0.26 * f.m);
      if ((i + t) % 3 == 0) {  // a crowned king
        p_.setBrush(Scale(shade_, 1.2));
        p_.drawRect(QRectF(f.X(cx - fw * 0.2), f.Y(head + 0.2), fw * 0.4 * f.m, 0.12 * f.m));
      }
      // The canopy over the niche.
      p_.setBrush(Scale(shade_, 1.08));
      QPolygonF canopy;
      canopy << QPointF(f.X(a - step * 0.05), f.Y(base + tierH * 0.86))
             << QPointF(f.X(cx), f.Y(base + tierH * 0.98))
             << QPointF(f.X(b + step * 0.05), f.Y(base + tierH * 0.86));
      p_.drawPolygon(canopy);
    }
  }
}

void CathedralPainter::Portal(const FaceScale& f, double xc, double width, double height) {
  // A deep doorway: receding orders of arches, each a little smaller and darker, round the
  // doors.
  const bool pointed = Pointed();
  for (int order = 0; order < 4; ++order) {
    const double k = 1.0 - order * 0.12;
    const double w = width * k;
    p_.fillPath(Opening(f, xc - w / 2, xc + w / 2, 0, height * k - w * 0.5, pointed),
                Scale(shade_, 1.08 - order * 0.1));
  }
  const double dw = width * 0.5;
  const QPainterPath doors = Opening(f, xc - dw / 2, xc + dw / 2, 0, height * 0.55, pointed);
  p_.fillPath(doors,
              s_.Dark() && s_.R().Chance(0.6) ? QColor(240, 180, 100) : s_.Lit(QColor(70, 48, 34)));
  p_.fillRect(QRectF(f.X(xc - 0.08), f.Y(height * 0.55 + dw * 0.5), 0.16 * f.m,
                     (height * 0.55 + dw * 0.5) * f.m),
              QColor(20, 14, 10, 120));
}

void CathedralPainter::DressWestFront(const Face3& face, const FaceScale& f) {
  const double w = face.w;
  if (style_ == Style::Classical) {
    // Two storeys of paired columns under a pediment: lit shafts, deep shade between.
    const double storey = face.h / 2;
    for (int level = 0; level < 2; ++level) {
      const double v0 = level * storey + (level ? 1.5 : 2.5), v1 = (level + 1) * storey - 1.5;
      p_.fillRect(QRectF(f.X(w * 0.18), f.Y(v1), w * 0.64 * f.m, (v1 - v0) * f.m),
                  Scale(shade_, 0.55));
      for (int i = 0; i < 8; ++i) {
        const double x = w * (0.2 + 0.6 * (i + 0.5) / 8) - 0.6;
        QLinearGradient g(f.X(x), 0, f.X(x + 1.2), 0);
        g.setColorAt(s_.lightX > 0 ? 0 : 1, Scale(shade_, 0.75));
        g.setColorAt(0.5, Scale(shade_, 1.1));
        g.setColorAt(s_.lightX > 0 ? 1 : 0, Scale(shade_, 1.02));
        p_.fillRect(QRectF(f.X(x), f.Y(v1), 1.2 * f.m, (v1 - v0) * f.m), g);
      }
      p_.fillRect(QRectF(f.X(w * 0.16), f.Y(v1 + 1.5), w * 0.68 * f.m, 1.5 * f.m),
                  Scale(shade_, 1.08));
      if (level == 0) {
        // Steps up to the doors.
        for (int step = 0; step < 4; ++step)
          p_.fillRect(QRectF(f.X(w * 0.12 - step), f.Y(2.5 - step * 0.6),
                             (w * 0.76 + step * 2) * f.m, 0.6 * f.m),
                      Scale(shade_, step % 2 ? 1.12 : 0.9));
        p_.fillRect(QRectF(f.X(w / 2 - 1.5), f.Y(8), 3 * f.m, 5.5 * f.m), s_.Lit(kGlass));
      }
    }
    Parapet(f, w, face.h);
    return;
  }
  // Three portals, tiers of niches with their figures across the whole front, the great west
  // window over the middle, and the gable.
  Portal(f, w / 2, std::min(6.0, w * 0.42), 9.5);
  Niches(f, 0.6, w / 2 - 3.2, 11, 3, 3.4);
  Niches(f, w / 2 + 3.2, w - 0.6, 11, 3, 3.4);
  Niches(f, 0.6, w - 0.6, 25, 1, 3.2);
  Window(f, w / 2 - 2.8, w / 2 + 2.8, 11.5, 18.5, true);
  if (Pointed()) {
    const double r = 2.2;
    p_.setPen(QPen(Scale(shade_, 0.95), std::max(0.6, 0.25 * f.m)));
    p_.setBrush(s_.Dark() ? QColor(240, 180, 100) : s_.Lit(kGlass));
    p_.drawEllipse(QPointF(f.X(w / 2), f.Y(face.h + 3.5)), r * f.m, r * f.m);
    p_.setPen(Qt::NoPen);
  }
  Buttress(f, 0, 1.2, face.h);
  Buttress(f, w - 1.2, 1.2, face.h);
}

void CathedralPainter::DressTower(const Piece& piece, const Face3& face, const FaceScale& f) {
  const double w = face.w, h = face.h;
  const bool west = piece.role == Role::WestTower;
  if (style_ == Style::Classical) {
    // Rusticated lower stage, a storey with a round-headed window, a clock in the upper.
    for (double v = 1; v < h; v += 1.2)
      p_.fillRect(QRectF(0, f.Y(v), w * f.m, std::max(0.5, 0.12 * f.m)), Scale(shade_, 0.86));
    Window(f, w / 2 - 1.2, w / 2 + 1.2, h * 0.45, h * 0.62, false);
    p_.setBrush(s_.Lit(QColor(40, 44, 52)));
    p_.drawEllipse(QPointF(f.X(w / 2), f.Y(h * 0.85)), 1.6 * f.m, 1.6 * f.m);
    p_.setBrush(s_.Lit(QColor(210, 170, 80)));
    p_.drawEllipse(QPointF(f.X(w / 2), f.Y(h * 0.85)), 0.3 * f.m, 0.3 * f.m);
    Parapet(f, w, h);
    return;
  }
  // Corner buttresses, blind arcading, and the belfry stage: tall paired openings with louvres.
  Buttress(f, 0, parish_ ? 0.7 : 1.1, h - 1);
  Buttress(f, w - (parish_ ? 0.7 : 1.1), parish_ ? 0.7 : 1.1, h - 1);
  const double belfry = h - (parish_ ? 5 : west ? 14 : 16), tall = parish_ ? 2.6 : 8;
  const double open = std::min(1.8, (w - (parish_ ? 2 : 4)) / 2.6);
  for (const double x : {w / 2 - open * 1.2, w / 2 + open * 0.2}) {
    Window(f, x, x + open, belfry, belfry + tall, false);
    p_.setPen(QPen(QColor(20, 20, 24, 120), std::max(0.5, 0.15 * f.m)));
    for (double v = belfry + 0.5; v < belfry + tall; v += 0.7)
      p_.drawLine(QPointF(f.X(x), f.Y(v)), QPointF(f.X(x + open), f.Y(v)));
    p_.setPen(Qt::NoPen);
  }
  // Arcading: bands of blind arches below the belfry.
  const double band = belfry - 9;
  if (!parish_ && band > (west ? piece.block.h * 0.45 : naveH_ + 10)) {
    const int arches = std::max(2, static_cast<int>((w - 2.4) / 1.6));
    for (int i = 0; i < arches; ++i) {
      const double a = 1.3 + (w - 2.6) * i / arches, b = 1.3 + (w - 2.6) * (i + 1) / arches;
      p_.fillPath(Opening(f, a + 0.2, b - 0.2, band, band + 5, Pointed()), Scale(shade_, 0.8));
    }
  }
  if (parish_) {
    // A west window over the tower's door, and a clock on some.
    if (face.which < 0 && face.kind == Face3::Kind::End) {
      Portal(f, w / 2, 1.8, 3.2);
      Window(f, w / 2 - 0.9, w / 2 + 0.9, 5, 7.5, true);
    }
    if (h > 18) {
      p_.setBrush(s_.Lit(QColor(30, 40, 60)));
      p_.drawEllipse(QPointF(f.X(w / 2), f.Y(belfry - 1.6)), 0.9 * f.m, 0.9 * f.m);
    }
    return;
  }
  if (west && style_ == Style::Gothic && face.kind == Face3::Kind::End && face.which < 0) {
    // The west front's screen of figures runs on across the towers, over a portal in each.
    Portal(f, w / 2, std::min(4.5, w * 0.4), 8);
    Niches(f, 1.2, w - 1.2, 11, 3, 3.4);
    Niches(f, 1.2, w - 1.2, 25, 1, 3.2);
  } else if (west) {
    // Lower down the west towers, lancets lighting the stairs and chambers.
    for (double v = 12; v + 6 < band; v += 9) Window(f, w / 2 - 0.7, w / 2 + 0.7, v, v + 4, false);
  }
  Parapet(f, w, h);
}

void CathedralPainter::DressSide(const Piece& piece, const Face3& face, const FaceScale& f) {
  const double w = face.w, h = face.h;
  const bool classical = style_ == Style::Classical;
  const double bay = parish_                   ? (college_ ? 5.5 : 4.6)
                     : classical               ? 7.5
                     : style_ == Style::Norman ? 6.5
                                               : 7;
  const int bays = std::max(1, static_cast<int>(w / bay));
  const double step = w / bays;
  if (classical) {
    // Two storeys of round-headed windows between pilasters, under a cornice and balustrade.
    for (int i = 0; i < bays; ++i) {
      const double x = i * step;
      p_.fillRect(QRectF(f.X(x), f.Y(h - 2), step * 0.16 * f.m, (h - 2) * f.m),
                  Scale(shade_, 1.08));
      const double a = x + step * 0.36, b = x + step * 0.8;
      Window(f, a, b, 3.5, 9, false);
      Window(f, a + 0.4, b - 0.4, h * 0.58, h * 0.58 + 5, false);
      p_.fillRect(QRectF(f.X(a - 0.4), f.Y(h * 0.58 + 5 + (b - a) / 2 + 0.8), (b - a + 0.8) * f.m,
                         0.5 * f.m),
                  Scale(shade_, 1.12));
    }
    p_.fillRect(QRectF(0, f.Y(h * 0.5), w * f.m, 0.8 * f.m), Scale(shade_, 1.1));
    Parapet(f, w, h);
    return;
  }
  if (piece.role == Role::Porch) return;
  const bool aisle = piece.role == Role::Aisle || parish_;
  const bool small = parish_ && style_ == Style::Norman;
  for (int i = 0; i < bays; ++i) {
    const double x = i * step;
    const double a = x + step * (small ? 0.4 : 0.3), b = x + step * (small ? 0.6 : 0.74);
    if (aisle) {
      const double sill = parish_ && !college_ ? h * 0.3 : 2.5;
      Window(f, a, b, sill, h - h * 0.12 - 0.6 - (b - a) * 0.85, !small);
    } else {
      // The clerestory above the aisle's roof.
      const double sill = aisleH_ + 3.6;
      Window(f, a + 0.3, b - 0.3, sill, h - 2.6 - (b - a) * 0.85, Pointed());
    }
    if (i > 0 && aisle && (!parish_ || college_ || style_ == Style::Gothic))
      Buttress(f, x - 0.5, parish_ && !college_ ? 0.8 : 1.3,
               parish_ && !college_ ? h * 0.7 : h + 1);
  }
  if (style_ == Style::Norman && !aisle) {
    // A corbel table under the eaves.
    for (double x = 0.4; x < w; x += 1.1)
      p_.fillRect(QRectF(f.X(x), f.Y(h - 1.4), 0.4 * f.m, 0.6 * f.m), Scale(shade_, 0.8));
  }
  if (!parish_ || college_) Parapet(f, w, h);
}

void CathedralPainter::DressEnd(const Piece& piece, const Face3& face, const FaceScale& f) {
  const double w = face.w, h = face.h;
  if (piece.role == Role::Aisle || piece.role == Role::CentralTower) return;
  if (piece.role == Role::Porch) {
    if (face.normal.z < 0) Portal(f, w / 2, std::min(2.0, w * 0.6), 2.8);
    return;
  }
  if (parish_ && face.which < 0) {
    // The west end of a chapel without a tower: its door, a window over it, a bellcote.
    Portal(f, w / 2, std::min(2.4, w * 0.4), std::min(3.6, h * 0.8));
    if (h > 6) Window(f, w / 2 - 1, w / 2 + 1, h * 0.62, h * 0.85, style_ == Style::Gothic);
    return;
  }
  if (style_ == Style::Classical) {
    // A pedimented end: pilasters, a tall round-headed window, the tympanum over it.
    for (const double x : {1.0, w - 2.5, w * 0.3, w * 0.7 - 1.5})
      p_.fillRect(QRectF(f.X(x), f.Y(h - 2), 1.5 * f.m, (h - 2) * f.m), Scale(shade_, 1.08));
    Window(f, w / 2 - 2.5, w / 2 + 2.5, 4, h * 0.62, false);
    Parapet(f, w, h);
    return;
  }
  // A great window in the gable end, buttresses at the corners, a door below.
  const double ww = std::min(w * 0.45, 9.0);
  Window(f, w / 2 - ww / 2, w / 2 + ww / 2, h * 0.3, h * (college_ ? 0.9 : 0.74), true);
  const double bw = parish_ && !college_ ? 0.7 : 1.3;
  Buttress(f, 0, bw, h);
  Buttress(f, w - bw, bw, h);
  if (piece.role == Role::Transept) Portal(f, w / 2, 3.6, 6.5);
}

void CathedralPainter::DressRoof(const Face3& face, const FaceScale& f, bool lead) {
  if (lead) {
    // Lead laid in long sheets from ridge to eaves, the rolls between them catching the light.
    const double sheet = 1.5;
    if (sheet * f.m < 1.5) return;
    p_.setPen(QPen(Scale(shade_, 1.12), std::max(0.5, 0.12 * f.m)));
    for (double x = sheet; x < face.w; x += sheet)
      p_.drawLine(QPointF(f.X(x), 0), QPointF(f.X(x), face.h * f.m));
  } else if (0.3 * f.m > 1.2) {
    // Tiles or slates in courses, each course a little different, lichen here and there.
    p_.setPen(Qt::NoPen);
    for (double v = 0; v < face.h; v += 0.3) {
      p_.setBrush(Scale(shade_, s_.R().Range(0.9, 1.08)));
      p_.drawRect(QRectF(0, f.Y(v + 0.3), face.w * f.m, 0.3 * f.m));
      p_.setBrush(Scale(shade_, 0.7));
      p_.drawRect(QRectF(0, f.Y(v) - 0.05 * f.m, face.w * f.m, 0.05 * f.m));
    }
  }
  p_.setPen(Qt::NoPen);
  QLinearGradient g(0, 0, 0, face.h * f.m);
  g.setColorAt(0, QColor(255, 255, 250, 26));
  g.setColorAt(1, QColor(20, 24, 30, 40));
  p_.fillRect(QRectF(0, 0, face.w * f.m, face.h * f.m), g);
}

void CathedralPainter::Dress(const Piece& piece, const Face3& face, double m,
                             const QPainterPath& outline) {
  const FaceScale f{m, face.h};
  if (face.kind == Face3::Kind::Slope) {
    DressRoof(face, f, piece.roof == kLead);
    return;
  }
  if (piece.role == Role::House) {
    return;
  }
  s_.Stonework(outline, shade_, std::max(0.9, 0.65 * m));
  // Weather: darker towards the foot, lighter towards the sky.
  QLinearGradient weather(0, f.Y(face.h + 10), 0, f.Y(0));
  weather.setColorAt(0, QColor(255, 250, 235, 16));
  weather.setColorAt(0.85, QColor(0, 0, 0, 0));
  weather.setColorAt(1, QColor(40, 36, 26, 50));
  p_.fillRect(QRectF(-2 * m, f.Y(face.h + 20), (face.w + 4) * m, (face.h + 22) * m), weather);
  const bool westFace = face.kind == Face3::Kind::End && face.which < 0;
  switch (piece.role) {
    case Role::WestFront:
      if (westFace) DressWestFront(face, f);
      return;
    case Role::WestTower:
    case Role::CentralTower:
      if (piece.role == Role::CentralTower && style_ == Style::Classical) return;
      DressTower(piece, face, f);
      return;
    default:
      break;
  }
  if (face.kind == Face3::Kind::Side)
    DressSide(piece, face, f);
  else
    DressEnd(piece, face, f);
}

void CathedralPainter::Pinnacle(const Point3& foot, double height, double width) {
  // A slender pinnacle: a shaft, a spirelet with crockets, lit on one side.
  const QPointF base = Project(s_, foot);
  const double m = PixelsPerMetre(s_, foot.z);
  const double hw = width * m / 2, hh = height * m;
  const QColor lit = s_.Face(stone_, s_.lightX > 0 ? 1 : -1),
               dark = s_.Face(stone_, s_.lightX > 0 ? -1 : 1);
  QPainterPath shaft;
  shaft.addRect(QRectF(base.x() - hw, base.y() - hh * 0.45, hw * 2, hh * 0.45));
  QPainterPath spire;
  spire.moveTo(base.x() - hw * 0.9, base.y() - hh * 0.45);
  spire.lineTo(base.x(), base.y() - hh);
  spire.lineTo(base.x() + hw * 0.9, base.y() - hh * 0.45);
  spire.closeSubpath();
  QLinearGradient g(base.x() - hw, 0, base.x() + hw, 0);
  g.setColorAt(0, s_.lightX > 0 ? dark : lit);
  g.setColorAt(1, s_.lightX > 0 ? lit : dark);
  p_.fillPath(shaft.united(spire), g);
  if (hh > 12) {
    p_.setPen(QPen(lit, std::max(0.5, width * m * 0.12)));
    for (double t = 0.55; t < 0.95; t += 0.1) {
      const double y = base.y() - hh * t, half = hw * 0.9 * (1 - t) / 0.55 + hw * 0.2;
      p_.drawLine(QPointF(base.x() - half, y), QPointF(base.x() - half - hw * 0.3, y - hw * 0.3));
      p_.drawLine(QPointF(base.x() + half, y), QPointF(base.x() + half + hw * 0.3, y - hw * 0.3));
    }
    p_.setPen(Qt::NoPen);
  }
}

void CathedralPainter::Rotunda(const Point3& base, double radius, double height, int columns) {
  // A drum ringed with columns, seen from below: the rims bow up towards the camera.
  const QPointF c = Project(s_, base);
  const double m = PixelsPerMetre(s_, base.z), r = radius * m, hgt = height * m;
  const double bow = r * std::clamp((base.y - kEyeHeight) / base.z, 0.0, 0.4);
  const double bowTop = r * std::clamp((base.y + height - kEyeHeight) / base.z, 0.0, 0.4);
  const auto rim = [&](double y, double b, double t) {
    return QPointF(c.x() + r * std::cos(t), y - b * std::sin(t));
  };
  QPainterPath body;
  body.moveTo(rim(c.y(), bow, std::numbers::pi));
  for (int i = 1; i <= 24; ++i) body.lineTo(rim(c.y(), bow, std::numbers::pi * (1 - i / 24.0)));
  for (int i = 0; i <= 24; ++i) body.lineTo(rim(c.y() - hgt, bowTop, std::numbers::pi * i / 24.0));
  body.closeSubpath();
  // The wall behind the columns in shade, then the columns round the front half.
  p_.fillPath(body, s_.Face(Scale(stone_, 0.62), 0));
  const double sun = s_.lightX > 0 ? 1 : -1;
  for (int i = 0; i < columns; ++i) {
    const double t = std::numbers::pi * (i + 0.5) / columns;
    const double x = c.x() + r * std::cos(t), cw = std::max(1.0, r * 0.09 * std::sin(t) + 0.6);
    const double light = 0.7 + 0.45 * std::max(0.0, std::cos(t) * sun) + 0.15 * std::sin(t);
    const double y0 = c.y() - bow * std::sin(t), y1 = c.y() - hgt - bowTop * std::sin(t);
    p_.fillRect(QRectF(x - cw / 2, y1, cw, y0 - y1), s_.Lit(stone_, light));
  }
  // The entablature and the base as bands following the rims.
  p_.setPen(QPen(s_.Lit(stone_, 1.05), std::max(1.0, 0.9 * m)));
  p_.setBrush(Qt::NoBrush);
  QPainterPath top, foot;
  for (int i = 0; i <= 24; ++i) {
    const double t = std::numbers::pi * i / 24.0;
    const QPointF a = rim(c.y() - hgt, bowTop, t), b = rim(c.y(), bow, t);
    if (i == 0) {
      top.moveTo(a);
      foot.moveTo(b);
    } else {
      top.lineTo(a);
      foot.lineTo(b);
    }
  }
  p_.drawPath(top);
  p_.drawPath(foot);
  p_.setPen(Qt::NoPen);
  // Shade on the side away from the light, across the whole drum.
  QLinearGradient round(c.x() - r, 0, c.x() + r, 0);
  round.setColorAt(sun > 0 ? 0 : 1, QColor(10, 14, 30, 110));
  round.setColorAt(0.5, QColor(10, 14, 30, 0));
  round.setColorAt(sun > 0 ? 1 : 0, QColor(255, 250, 230, 20));
  p_.fillPath(body, round);
}

void CathedralPainter::Dome(const Point3& base, double radius, double rise) {
  // A lead dome in ribbed gores, lit on one shoulder, seen from below.
  const QPointF c = Project(s_, base);
  const double m = PixelsPerMetre(s_, base.z), r = radius * m, hgt = rise * m;
  const double bow = r * std::clamp((base.y - kEyeHeight) / base.z, 0.0, 0.4);
  const auto at = [&](double lon, double lat) {
    // lon 0 at the left limb to pi at the right, through the front; lat 0 the base, 1 the top.
    const double a = lat * std::numbers::pi / 2;
    return QPointF(c.x() - r * std::cos(a) * std::cos(lon),
                   c.y() - hgt * std::sin(a) - bow * std::cos(a) * std::sin(lon));
  };
  QPainterPath dome;
  dome.moveTo(at(0, 0));
  for (int i = 1; i <= 16; ++i) dome.lineTo(at(0, i / 16.0));
  for (int i = 15; i >= 0; --i) dome.lineTo(at(std::numbers::pi, i / 16.0));
  for (int i = 23; i >= 1; --i) dome.lineTo(at(std::numbers::pi * i / 24.0, 0));
  dome.closeSubpath();
  const double sun = s_.lightX > 0 ? 1 : -1;
  QRadialGradient g(QPointF(c.x() + sun * r * 0.35, c.y() - hgt * 0.65), r * 1.5);
  g.setColorAt(0, s_.Lit(kLead, 1.25));
  g.setColorAt(0.55, s_.Lit(kLead, 0.9));
  g.setColorAt(1, s_.Lit(kLead, 0.55));
  p_.fillPath(dome, g);
  // The ribs between the gores.
  p_.setPen(QPen(s_.Lit(kLead, 1.2), std::max(0.6, 0.35 * m)));
  p_.setBrush(Qt::NoBrush);
  for (int k = 1; k < 16; ++k) {
    const double lon = std::numbers::pi * k / 16.0;
    QPainterPath rib(at(lon, 0));
    for (int i = 1; i <= 12; ++i) rib.lineTo(at(lon, i / 12.0 * 0.92));
    p_.drawPath(rib);
  }
  p_.setPen(Qt::NoPen);
}

void CathedralPainter::Battlements(const Piece& piece) {
  Crenellate(s_, piece.plan, piece.block, stone_);
}

void CathedralPainter::Spire(const Piece& piece) {
  // A spire of lead or shingles on the tower, its faces lit as they turn to the light.
  const Block3& b = piece.block;
  const double inset = 0.4, height = b.h * 1.1;
  const Point3 apex = piece.plan.At((b.a0 + b.a1) / 2, (b.c0 + b.c1) / 2, b.h + height);
  const double a[] = {b.a0 + inset, b.a1 - inset, b.a1 - inset, b.a0 + inset};
  const double c[] = {b.c0 + inset, b.c0 + inset, b.c1 - inset, b.c1 - inset};
  const Point3 eye{0, kEyeHeight, 0};
  p_.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    const Point3 p0 = piece.plan.At(a[i], c[i], b.h),
                 p1 = piece.plan.At(a[(i + 1) % 4], c[(i + 1) % 4], b.h);
    const Point3 mid = piece.plan.At((a[i] + a[(i + 1) % 4]) / 2, (c[i] + c[(i + 1) % 4]) / 2, b.h);
    // The face's outward normal: out from the middle, tipped up by the spire's slope.
    const Point3 out{mid.x - apex.x, 0, mid.z - apex.z};
    const double run = std::hypot(out.x, out.z);
    const Point3 normal{out.x / run * height, run, out.z / run * height};
    const Point3 toEye{eye.x - mid.x, eye.y - mid.y, eye.z - mid.z};
    if (normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z <= 0) continue;
    QPolygonF face;
    face << Project(s_, p0) << Project(s_, p1) << Project(s_, apex);
    p_.setBrush(ShadeFace(s_, QColor(118, 122, 128), normal));
    p_.drawPolygon(face);
  }
  // The weathercock's rod at the top.
  const QPointF tip = Project(s_, apex);
  const double m = PixelsPerMetre(s_, apex.z);
  p_.fillRect(QRectF(tip.x() - 0.08 * m - 0.3, tip.y() - 1.6 * m, 0.16 * m + 0.6, 1.6 * m),
              s_.Lit(QColor(60, 56, 50)));
}

void CathedralPainter::Churchyard() {
  // Gravestones leaning this way and that, and yews.
  const double near = plan_.NearSide();
  for (int i = 0; i < 46; ++i) {
    const double along = s_.R().Range(-westDepth_ - 14, choirEnd_ + 10);
    // Most on the camera's side of the church, some beyond it.
    const double across = s_.R().Chance(0.8) ? near * s_.R().Range(halfNave_ + 3, halfNave_ + 20)
                                             : -near * s_.R().Range(halfNave_ + 3, halfNave_ + 15);
    if (std::abs(along - naveEnd_ * 0.2 - 1.7) < 1.6 && across * near > 0) continue;  // the path
    const Point3 at = plan_.At(along, across, 0);
    const double lean = s_.R().Range(-0.12, 0.12), tall = s_.R().Range(0.6, 1.1);
    const double tone = s_.R().Range(0.8, 1.05);
    const bool cross = s_.R().Chance(0.12);
    items_.push_back(
        {std::hypot(at.x, at.z), [this, at, lean, tall, tone, cross] {
           const QPointF foot = Project(s_, at);
           const double m = PixelsPerMetre(s_, at.z), w = 0.55 * m, h = tall * m;
           if (h < 1.5) return;
           p_.save();
           p_.translate(foot);
           p_.rotate(lean * 57.3);
           p_.setPen(Qt::NoPen);
           p_.setBrush(QColor(20, 26, 30, 60));
           p_.drawEllipse(QPointF(-s_.lightX * w * 0.6, 0), w * 0.8, w * 0.15);
           const QColor face = s_.Face(Scale(QColor(168, 166, 158), tone), 0);
           QPainterPath stone;
           if (cross) {
             stone.addRect(QRectF(-w * 0.12, -h * 1.2, w * 0.24, h * 1.2));
             stone.addRect(QRectF(-w * 0.4, -h * 0.95, w * 0.8, w * 0.22));
           } else {
             stone.addRoundedRect(QRectF(-w / 2, -h, w, h + w * 0.2), w * 0.4, w * 0.3);
           }
           p_.fillPath(stone, face);
           p_.fillRect(QRectF(s_.lightX > 0 ? -w / 2 : w * 0.38, -h * 0.9, w * 0.12, h * 0.9),
                       Scale(face, 0.75));
           p_.fillRect(QRectF(-w / 2, -h * 0.25, w, h * 0.25), QColor(90, 100, 60, 50));
           p_.restore();
         }});
  }
  for (int i = 0; i < 3; ++i) {
    const double along = s_.R().Range(-westDepth_ - 10, choirEnd_);
    const Point3 at = plan_.At(along, near * s_.R().Range(halfNave_ + 6, halfNave_ + 19), 0);
    const double size = s_.R().Range(3.5, 5);
    items_.push_back({std::hypot(at.x, at.z), [this, at, size] {
                        const QPointF foot = Project(s_, at);
                        s_.Tree(foot.x(), foot.y(), size * PixelsPerMetre(s_, at.z), true, 0);
                      }});
  }
}

void CathedralPainter::PaintPiece(const Piece& piece) {
  if (roundTower_ && piece.role == Role::WestTower) {
    // A round tower of flint under a conical cap, drawn at its distance.
    const Block3& b = piece.block;
    const Point3 foot = piece.plan.At((b.a0 + b.a1) / 2, 0, 0);
    const QPointF at = Project(s_, foot);
    const double m = PixelsPerMetre(s_, foot.z);
    s_.TowerAt(at.x(), at.y(), (b.c1 - b.c0) * m, b.h * m, stone_, true, 2);
    return;
  }
  const std::vector<Face3> faces = VisibleFaces(piece.plan, piece.block);
  for (const Face3& face : faces) {
    if (piece.role == Role::House) {
      const double m = PixelsPerMetre(s_, (face.origin.z + face.outline[2].z) / 2);
      const bool front = face.kind == Face3::Kind::Side;
      if (face.kind == Face3::Kind::Slope) {
        shade_ = ShadeFace(s_, piece.roof, face.normal);
        PaintFace(s_, face, shade_, [&](const Face3& f, double mm, const QPainterPath&) {
          DressRoof(f, FaceScale{mm, f.h}, false);
        });
        continue;
      }
      const int facing = face.normal.x * s_.lightX > 0   ? (s_.lightX > 0 ? 1 : -1)
                         : std::abs(face.normal.x) > 0.5 ? (s_.lightX > 0 ? -1 : 1)
                                                         : 0;
      s_.Facade(OutlineOf(s_, face), face.w * m, face.h * m, piece.wall, facing,
                front ? std::max(2, static_cast<int>(face.w / 2.6)) : 0, front ? 3 : 0, front);
      continue;
    }
    const bool roof = face.kind == Face3::Kind::Slope;
    shade_ = ShadeFace(s_, roof ? piece.roof : piece.wall, face.normal);
    shade_ = MixColour(shade_, s_.haze, std::clamp(face.origin.z / 2500.0, 0.0, 0.3));
    PaintFace(s_, face, shade_, [&](const Face3& f, double m, const QPainterPath& outline) {
      Dress(piece, f, m, outline);
    });
  }
  if (piece.role == Role::House || piece.role == Role::Porch) return;
  const Block3& b = piece.block;
  const bool tower = piece.role == Role::CentralTower || piece.role == Role::WestTower;
  if (tower && parish_) {
    if (spire_) {
      Spire(piece);
    } else {
      Battlements(piece);
      if (style_ == Style::Gothic) {
        std::vector<Point3> corners;
        for (const double a : {b.a0 + 0.3, b.a1 - 0.3})
          for (const double c : {b.c0 + 0.3, b.c1 - 0.3})
            corners.push_back(piece.plan.At(a, c, b.h));
        std::sort(corners.begin(), corners.end(),
                  [](const Point3& x, const Point3& y) { return x.z > y.z; });
        for (const Point3& c : corners) Pinnacle(c, 3.2, 0.7);
      }
    }
  } else if (tower && style_ != Style::Classical) {
    // Pinnacles at the tower's corners, the farthest first, and smaller ones between.
    std::vector<Point3> corners;
    for (const double a : {b.a0 + 0.6, b.a1 - 0.6})
      for (const double c : {b.c0 + 0.6, b.c1 - 0.6}) corners.push_back(piece.plan.At(a, c, b.h));
    std::sort(corners.begin(), corners.end(),
              [](const Point3& x, const Point3& y) { return x.z > y.z; });
    const double tall = piece.role == Role::CentralTower ? 9 : 6;
    for (const Point3& c : corners) Pinnacle(c, tall, 1.6);
    if (piece.role == Role::CentralTower && style_ == Style::Gothic) {
      for (const double a : {(b.a0 + b.a1) / 2})
        for (const double c : {b.c0 + 0.4, b.c1 - 0.4})
          Pinnacle(piece.plan.At(a, c, b.h), tall * 0.6, 1.0);
    }
  }
  if ((piece.role == Role::Aisle && style_ == Style::Gothic) ||
      (college_ && piece.role == Role::Nave)) {
    // Pinnacles on the buttresses along the aisle's parapet.
    const double len = b.a1 - b.a0, bay = 7;
    const int bays = std::max(1, static_cast<int>(len / bay));
    const double outer = b.c0 < 0 ? b.c0 + 0.3 : b.c1 - 0.3;
    for (int i = bays - 1; i >= 1; --i)
      Pinnacle(piece.plan.At(b.a0 + len * i / bays, outer, b.h + 0.5), 4, 1.0);
  }
  if (piece.role == Role::CentralTower && style_ == Style::Classical) {
    // The drum, its attic, the dome and the lantern, over the crossing.
    const double a = (b.a0 + b.a1) / 2;
    const double r = crossing_ * 0.55;
    Rotunda(piece.plan.At(a, 0, b.h), r + 1.2, 15, 24);
    Rotunda(piece.plan.At(a, 0, b.h + 15), r - 0.5, 5, 40);
    Dome(piece.plan.At(a, 0, b.h + 20), r - 0.5, r * 1.2);
    const double lantern = b.h + 20 + r * 1.2 - 1;
    Rotunda(piece.plan.At(a, 0, lantern), 2.6, 8, 8);
    Dome(piece.plan.At(a, 0, lantern + 8), 2.6, 3.5);
    // The golden ball and cross.
    const Point3 ball = piece.plan.At(a, 0, lantern + 12.5);
    const QPointF q = Project(s_, ball);
    const double m = PixelsPerMetre(s_, ball.z);
    p_.setBrush(s_.Lit(QColor(214, 176, 80)));
    p_.drawEllipse(q, 1.0 * m, 1.0 * m);
    p_.fillRect(QRectF(q.x() - 0.2 * m, q.y() - 4 * m, 0.4 * m, 3.2 * m),
                s_.Lit(QColor(214, 176, 80)));
    p_.fillRect(QRectF(q.x() - 1.0 * m, q.y() - 3.2 * m, 2.0 * m, 0.4 * m),
                s_.Lit(QColor(214, 176, 80)));
  }
  if (piece.role == Role::WestTower && style_ == Style::Classical) {
    // Each west tower ends in an open stage and a small lead cupola.
    const double a = (b.a0 + b.a1) / 2, c = (b.c0 + b.c1) / 2;
    Rotunda(piece.plan.At(a, c, b.h), 2.8, 7, 8);
    Dome(piece.plan.At(a, c, b.h + 7), 2.6, 4.5);
    const Point3 tip = piece.plan.At(a, c, b.h + 11.5);
    const QPointF q = Project(s_, tip);
    const double m = PixelsPerMetre(s_, tip.z);
    p_.fillRect(QRectF(q.x() - 0.2 * m, q.y() - 3 * m, 0.4 * m, 3 * m),
                s_.Lit(QColor(214, 176, 80)));
  }
}

void CathedralPainter::Houses() {
  // Houses round the close (or the city's blocks round the churchyard), set out in their own
  // rows in the same perspective: old brick or stone, three storeys, each its own height.
  static const QColor kBrick[] = {QColor(176, 104, 78), QColor(160, 92, 70), QColor(186, 120, 88),
                                  QColor(150, 98, 80)};
  static const QColor kCity[] = {QColor(222, 216, 200), QColor(196, 184, 164), QColor(176, 110, 88),
                                 QColor(210, 204, 192)};
  // A row across the picture behind the church, and where the close's houses (or the city)
  // come near, a row down the side of the picture away from the choir, running towards the
  // camera.
  const double f = s_.Focal();
  for (int row = 0; row < 2; ++row) {
    Plan plan;
    const bool side = row == 1;
    const double dir = plan_.heading < std::numbers::pi / 2 ? -1 : 1;
    double start = 0, length = 0;
    if (side) {
      if (!closeHouses_ && !city_) continue;
      const double far = plan_.z * 0.75;
      plan.x = (s_.W * (dir < 0 ? 0.14 : 0.86) - s_.vanishX) * far / f;
      plan.z = 0;
      plan.heading = std::numbers::pi / 2;
      start = 18, length = far;
    } else {
      plan.z = plan_.z + 150;
      plan.x = -s_.vanishX * plan.z / f - 15;
      start = 0, length = s_.W * plan.z / f + 30;
    }
    for (double along = start; along < length;) {
      const double w = s_.R().Range(7, 11), h = s_.R().Range(side ? 10 : 13, side ? 13 : 22);
      Piece house;
      house.plan = plan;
      house.role = Role::House;
      const double c0 = !side ? 0 : dir < 0 ? 0 : -9;
      house.block = {along, along + w, c0, c0 + 9, h, s_.R().Range(2.5, 4), true};
      house.wall = city_ ? kCity[s_.R().Int(0, 3)] : kBrick[s_.R().Int(0, 3)];
      house.roof = s_.RoofColour();
      pieces_.push_back(house);
      along += w;
    }
  }
}

void CathedralPainter::AddSetting() {
  // Old trees in the close: a few great ones between the camera and the church, more behind.
  const int trees = city_ ? 3 : parish_ ? 4 : 7;
  const double f = s_.Focal();
  for (int i = 0; i < trees; ++i) {
    const bool near = i < trees / 2;
    const double z = near ? s_.R().Range(30, plan_.z * 0.6) : plan_.z + s_.R().Range(40, 120);
    // The near ones stand to the sides, framing the church rather than hiding it.
    const double at =
        near ? (s_.R().Chance(0.5) ? s_.R().Range(-0.05, 0.18) : s_.R().Range(0.82, 1.05))
             : s_.R().Range(0.0, 1.0);
    const double x = (s_.W * at - s_.vanishX) * z / f;
    const double size = parish_ ? s_.R().Range(5, 8) : s_.R().Range(7, 11);
    items_.push_back({std::hypot(x, z), [this, x, z, size] {
                        const QPointF foot = Project(s_, {x, 0, z});
                        s_.Tree(foot.x(), foot.y(), size * PixelsPerMetre(s_, z), false,
                                std::clamp(z / 1500.0, 0.0, 0.4));
                      }});
  }
}

void CathedralPainter::Paint() {
  LayOut();
  if (!close_ && (!parish_ || city_)) Houses();
  if (parish_ && !city_) Churchyard();
  s_.Sky();
  const double lawnTop = s_.horizon;
  if (city_) {
    s_.Paving(lawnTop, s_.H, QColor(176, 170, 160));
  } else {
    if (parish_) {
      // Fields beyond the churchyard, and trees along its far side.
      s_.Hills(s_.horizon - 24 * s_.u, s_.horizon + 10 * s_.u, 18 * s_.u, QColor(110, 140, 100),
               0.6, s_.R().Next());
      s_.Land(lawnTop, s_.H);
      const Point3 back = plan_.At(naveEnd_ / 2, -plan_.NearSide() * (halfNave_ + 16), 0);
      const double yard = Project(s_, back).y();
      s_.Lawn(yard, s_.H);
      s_.TreeRow(yard + 1, -10, s_.W + 10, 5 * PixelsPerMetre(s_, back.z), 0.1);
    } else {
      s_.Lawn(lawnTop, s_.H);
    }
  }
  if (parish_ && !city_ && naveEnd_ > 12) {
    // The path from the churchyard gate to the porch.
    const double near = plan_.NearSide(), a = naveEnd_ * 0.2 + 1.7;
    const double c = near * (halfNave_ + 3.5), gate = near * (halfNave_ + 23);
    QPolygonF path;
    path << Project(s_, plan_.At(a - 0.8, c, 0)) << Project(s_, plan_.At(a + 0.8, c, 0))
         << Project(s_, plan_.At(a + 0.9, gate, 0)) << Project(s_, plan_.At(a - 0.9, gate, 0));
    p_.setPen(Qt::NoPen);
    p_.setBrush(s_.Lit(QColor(188, 176, 150)));
    p_.drawPolygon(path);
  }
  if (!parish_ && !city_ && !close_) {
    // The path across the lawns to the west door, from near the camera's feet.
    const Point3 door = plan_.At(-westDepth_ - 1, 0, 0);
    const Point3 start{door.x * 0.3, 0, 8};
    const double dx = door.x - start.x, dz = door.z - start.z, len = std::hypot(dx, dz);
    const double nx = -dz / len * 2.5, nz = dx / len * 2.5;
    QPolygonF path;
    path << Project(s_, {door.x - nx, 0, door.z - nz}) << Project(s_, {door.x + nx, 0, door.z + nz})
         << Project(s_, {start.x + nx, 0, start.z + nz})
         << Project(s_, {start.x - nx, 0, start.z - nz});
    p_.setPen(Qt::NoPen);
    p_.setBrush(s_.Lit(QColor(196, 184, 160)));
    p_.drawPolygon(path);
  }
  if (!close_) AddSetting();
  for (const Piece& piece : pieces_) {
    const double d = DistanceOf(piece.plan, piece.block);
    // The central tower and dome stand on the roofs: behind the nearer arms of the church.
    items_.push_back({d, [this, &piece] { PaintPiece(piece); }});
  }
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });
  // The church's shadow on the ground first.
  const QPointF west = Project(s_, plan_.At(-westDepth_, 0, 0)),
                east = Project(s_, plan_.At(choirEnd_, 0, 0));
  s_.CastShadow((west.x() + east.x()) / 2, std::max(west.y(), east.y()),
                std::abs(east.x() - west.x()), naveH_ * PixelsPerMetre(s_, plan_.z));
  for (const Item& item : items_) item.paint();
  const double foot = Project(s_, plan_.At(-westDepth_, 0, 0)).y();
  if (close_) {
    p_.fillRect(QRectF(0, foot, s_.W, s_.H - foot), s_.Lit(QColor(170, 164, 150)));
    s_.People(foot + 2, s_.H, 10);
  } else if (city_) {
    s_.People(foot, s_.H, 22);
  } else {
    s_.People(foot, s_.H, 8);
    s_.Foreground(s_.H * 0.94);
  }
}

}  // namespace

void PaintCathedral(Scene& s, const QString& text) {
  CathedralPainter(s, text, true).Paint();
}

void PaintParishChurch(Scene& s, const QString& text) {
  CathedralPainter(s, text, false).Paint();
}

}  // namespace art
