// A town street seen from the pavement: the house fronts on both sides running away to the
// buildings across its far end, the roadway and kerbs, shop fronts, lamp posts and people.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "atlas-make/art/lens.h"
#include "atlas-make/art/scene.h"
#include "atlas-make/art/subject_painters.h"

namespace art {
namespace {

constexpr double kNear = 3.0;

// One house front along the street, from z0 to z1.
struct Front {
  double z0, z1, height;
  QColor wall, roof;
  bool shop, chimney;
};

// The fronts of one side of the street from near to the far end, each its own width, height
// and colour.
std::vector<Front> Fronts(Scene& s, double end, bool timbered, bool village, bool thatch) {
  std::vector<Front> fronts;
  for (double z = kNear - s.R().Range(0, 4); z < end;) {
    const double w = s.R().Range(5, 11);
    const QColor roof = thatch ? QColor(170, 140, 90) : s.RoofColour();
    fronts.push_back({z, std::min(end, z + w), village ? s.R().Range(5, 7.5) : s.R().Range(7, 13),
                      timbered ? QColor(238, 230, 210) : s.Wallpaper(), roof,
                      s.R().Chance(village ? 0.12 : 0.55), s.R().Chance(0.7)});
    z += w;
  }
  return fronts;
}

// A side of the street at x (negative on the left), the fronts farthest first: walls with
// their windows, a roof's slope above, a chimney stack, a shop front on the ground floor.
void Side(const Lens& v, const std::vector<Front>& fronts, double x, bool timbered) {
  Scene& s = v.s;
  QPainter& p = s.P();
  const int side = x < 0 ? -1 : 1;
  const int facing = -side;  // the fronts look across the street
  static const QColor kFascias[] = {QColor(30, 50, 80), QColor(110, 30, 36), QColor(30, 70, 50),
                                    QColor(40, 40, 44), QColor(150, 120, 60)};
  for (auto it = fronts.rbegin(); it != fronts.rend(); ++it) {
    const Front& f = *it;
    const double z0 = std::max(f.z0, 0.5), z1 = f.z1;
    const double scale = v.Px(std::max(z0, 6.0));
    // The roof's slope above the front, rising away from the street, and a chimney stack.
    QPolygonF roof({v.At(x, f.height, z0), v.At(x, f.height, z1),
                    v.At(x + side * 4, f.height + 3.5, z1),
                    v.At(x + side * 4, f.height + 3.5, z0)});
    p.setPen(Qt::NoPen);
    p.setBrush(s.Face(f.roof, 2));
    p.drawPolygon(roof);
    if (f.chimney) {
      // A chimney stack on the ridge with its pots.
      const double cz = z0 + (z1 - z0) * 0.7, top = f.height + 3.5 + 1.4;
      p.setBrush(s.Face(Scale(f.wall, 0.85), 0));
      p.drawPolygon(v.Across(x + side * 2.6, x + side * 4.4, f.height + 2.5, top, cz));
      p.setBrush(s.Face(Scale(f.wall, 0.6), facing));
      p.drawPolygon(side < 0 ? v.Side(x + side * 2.6, f.height + 2.5, top, cz, cz + 0.8)
                             : v.RightSide(x + side * 2.6, f.height + 2.5, top, cz, cz + 0.8));
      p.setBrush(s.Lit(QColor(170, 100, 70)));
      for (double px = 2.8; px < 4.3; px += 0.55)
        p.drawPolygon(v.Across(x + side * px, x + side * (px + 0.3), top, top + 0.5, cz));
    }
    const QPolygonF wall =
        side < 0 ? v.Side(x, 0, f.height, z0, z1) : v.RightSide(x, 0, f.height, z0, z1);
    const int storeys = std::max(2, static_cast<int>(f.height / 3.4));
    s.Facade(wall, (z1 - z0) * scale, f.height * scale, f.wall, facing,
             std::max(1, static_cast<int>((z1 - z0) / 2.6)), storeys, !f.shop);
    // A cornice along the top; timber framing on the old houses.
    p.setBrush(s.Face(Scale(f.wall, 0.8), 2));
    p.drawPolygon(side < 0 ? v.Side(x + 0.3, f.height - 0.3, f.height, z0, z1)
                           : v.RightSide(x - 0.3, f.height - 0.3, f.height, z0, z1));
    if (timbered) {
      p.setPen(QPen(s.Lit(QColor(50, 40, 34)), std::max(0.7, 0.2 * v.Px(z1))));
      p.setBrush(Qt::NoBrush);
      for (double y = 3; y < f.height; y += 3.2) p.drawLine(v.At(x, y, z0), v.At(x, y, z1));
      for (double z = z0; z <= z1; z += 1.6) p.drawLine(v.At(x, 0, z), v.At(x, f.height, z));
      p.setPen(Qt::NoPen);
    }
    if (f.shop && z1 - z0 > 4) {
      // The shop front: a painted fascia, a broad window showing the sky's light, a door.
      const QColor fascia = kFascias[s.R().Int(0, 4)];
      const auto face = [&](double y0, double y1, double a, double b) {
        return side < 0 ? v.Side(x - side * 0.05, y0, y1, a, b)
                        : v.RightSide(x - side * 0.05, y0, y1, a, b);
      };
      p.setBrush(s.Face(fascia, facing));
      p.drawPolygon(face(0, 3.9, z0 + 0.3, z1 - 0.3));
      QLinearGradient glass(v.At(x, 3.1, z0), v.At(x, 0.6, z0));
      glass.setColorAt(0, s.Dark() ? QColor(255, 214, 150) : MixColour(s.skyLow, s.skyTop, 0.5));
      glass.setColorAt(1, s.Dark() ? QColor(200, 150, 90) : s.Lit(QColor(40, 46, 56)));
      p.setBrush(glass);
      p.drawPolygon(face(0.6, 3.1, z0 + 0.8, z1 - 2.2));
      p.setBrush(s.Lit(QColor(40, 32, 28)));
      p.drawPolygon(face(0, 2.6, z1 - 1.8, z1 - 0.8));
      p.setBrush(s.Lit(QColor(236, 226, 190)));
      p.drawPolygon(face(3.35, 3.65, z0 + 1.0, z0 + 1.0 + (z1 - z0) * 0.5));
    }
  }
}

}  // namespace

StreetView PaintStreet(Scene& s, const QString& text, double end,
                       const std::function<void(const Lens&)>& beyond) {
  const bool timbered = Has(text, {"timber", "half-timbered", "medieval", "tudor"});
  // Standing on the pavement, looking down the street.
  s.horizon = s.H * (s.W > s.H ? s.R().Range(0.5, 0.56) : s.R().Range(0.52, 0.58));
  s.vanishX = s.W * s.R().Range(0.42, 0.58);
  s.Sky();
  // A market square or a green is broader than a street; the camera stands nearer one side.
  const bool open = Has(text, {"square", "market", "green"});
  const double half = open ? s.R().Range(12, 17) : s.R().Range(6.5, 9.0);
  const Lens v{s, WideFocal(s), 4.0, s.R().Range(-0.55, 0.55) * half};
  if (end <= 0) end = s.R().Range(70, 140);
  if (beyond) beyond(v);
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  s.Paving(s.horizon, s.H, QColor(124, 120, 116));
  // The buildings across the far end, and the street beyond turning out of sight.
  for (double x = -half - 30; x < half + 30;) {
    const double w = s.R().Range(6, 12), h = s.R().Range(8, 15);
    Building b;
    const QPointF foot = v.At(x, 0, end + 8);
    const double m = v.Px(end + 8);
    b.x = foot.x();
    b.ground = foot.y();
    b.w = w * m;
    b.h = h * m;
    b.depth = 0;
    b.wall = s.Wallpaper();
    b.roof = s.RoofColour();
    b.columns = std::max(1, static_cast<int>(w / 2.6));
    b.rows = std::max(2, static_cast<int>(h / 3.4));
    b.chimneys = s.R().Int(0, 2);
    s.Build(b);
    x += w;
  }
  // The roadway, the pavements with their kerbs, all in perspective.
  const QColor flags(176, 170, 160);
  for (const int side : {-1, 1}) {
    const double kerb = side * (half - 2.2), wall = side * half;
    p.setBrush(s.Lit(flags));
    p.drawPolygon(v.Level(std::min(kerb, wall), std::max(kerb, wall), 0.15, kNear, end + 8));
    p.setBrush(s.Face(QColor(200, 196, 186), side < 0 ? 1 : -1));
    p.drawPolygon(side < 0 ? v.Side(kerb, 0, 0.15, kNear, end + 8)
                           : v.RightSide(kerb, 0, 0.15, kNear, end + 8));
  }
  if (Has(text, {"green"})) {
    // The green itself between the lanes: mown grass, an old tree standing on it.
    const QPolygonF green = v.Level(-half + 5.5, half - 5.5, 0.05, kNear, end - 6);
    QLinearGradient grass(0, s.horizon, 0, s.H);
    grass.setColorAt(0, s.Far(s.Grass(), 0.3));
    grass.setColorAt(1, s.Lit(Scale(s.Grass(), 0.9)));
    p.setBrush(grass);
    p.drawPolygon(green);
    QPainterPath area;
    area.addPolygon(green);
    s.Texture(area, Surface::Turf);
    p.setPen(Qt::NoPen);
    const double tz = s.R().Range(25, 40), tx = s.R().Range(-half * 0.4, half * 0.4);
    const QPointF foot = v.At(tx, 0, tz);
    s.Tree(foot.x(), foot.y(), 11 * v.Px(tz));
  }
  // The fronts on each side; the sunny side's shadow falls across the street from the other.
  const bool village = Has(text, {"village", "cottages", "thatch", "green"});
  const bool thatch = Has(text, {"thatch"});
  const std::vector<Front> left = Fronts(s, end + 8, timbered, village, thatch);
  const std::vector<Front> right = Fronts(s, end + 8, timbered, village, thatch);
  if (!s.overcast && !s.Dark()) {
    const int shaded = s.lightX > 0 ? 1 : -1;  // the side the sun is behind
    double tall = 0;
    for (const Front& f : shaded > 0 ? right : left) tall += f.height;
    tall /= std::max<size_t>(1, (shaded > 0 ? right : left).size());
    const double reach = std::min(2 * half, tall * 0.6 * s.shadowLength);
    p.setBrush(QColor(20, 26, 44, 70));
    p.drawPolygon(v.Level(shaded * half, shaded * (half - reach), 0.16, kNear, end + 8));
  }
  Side(v, left, -half, timbered);
  Side(v, right, half, timbered);
  if (Has(text, {"inn", "hotel", "arms", "swan", "tavern"})) {
    // The inn's sign hanging from its bracket on the nearest front, facing down the street.
    const int side = v.across < 0 ? -1 : 1;
    const double z = std::max(7.0, (side < 0 ? left : right).front().z1 - 2);
    const double x = side * half, out = x - side * 1.4;
    p.setPen(QPen(s.Lit(QColor(30, 30, 30)), std::max(0.8, 0.08 * v.Px(z))));
    p.drawLine(v.At(x, 4.6, z), v.At(out, 4.6, z));
    p.drawLine(v.At(x, 3.9, z), v.At(out + side * 0.6, 4.6, z));
    p.setPen(Qt::NoPen);
    const QPolygonF board = v.Across(std::min(out - side * 0.1, out + side * 0.9),
                                     std::max(out - side * 0.1, out + side * 0.9), 3.2, 4.45, z);
    p.setBrush(s.Lit(QColor(200, 170, 90)));
    p.drawPolygon(board);
    const QRectF inner = board.boundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
    p.setBrush(s.Lit(QColor(30, 50, 70)));
    p.drawRect(inner);
    p.setBrush(s.Lit(QColor(236, 230, 210)));
    p.drawEllipse(inner.center(), inner.width() * 0.28, inner.height() * 0.2);
  }
  return StreetView{v, half, end};
}

void StreetPeople(Scene& s, const StreetView& street, int count, bool onRoad) {
  struct Someone {
    double x, z;
    Scene::Stance stance;
  };
  std::vector<Someone> people;
  while (static_cast<int>(people.size()) < count) {
    const double z = 4.0 * std::pow(street.end / 4.0, s.R().Uniform());
    const int side = s.R().Chance(0.5) ? -1 : 1;
    const double x = onRoad ? s.R().Range(-street.half + 0.5, street.half - 0.5)
                            : side * s.R().Range(street.half - 2.0, street.half - 0.4);
    const int group = s.R().Int(1, 3);
    const bool walking = s.R().Chance(0.5);
    const double way = s.R().Chance(0.5) ? 1 : -1;
    for (int k = 0; k < group; ++k) {
      const Scene::Stance stance = s.Passerby(walking, way, k, group);
      people.push_back({x + k * 0.6, z + k * s.R().Range(-0.4, 0.4), stance});
    }
  }
  std::sort(people.begin(), people.end(),
            [](const Someone& a, const Someone& b) { return a.z > b.z; });
  for (const Someone& one : people) {
    const QPointF feet = street.lens.At(one.x, 0.15, one.z);
    const double height = 1.72 * s.R().Range(0.92, 1.06) * street.lens.Px(one.z);
    if (height < 2.5 * s.u) continue;
    s.Person(feet.x(), feet.y(), height, s.Coat(), one.stance);
  }
}

}  // namespace art
