// Festivals and shows: a fair's tents on the meadow, a street full of dancers or a procession,
// boats racing on the river or crowding a harbour; bunting strung over them in perspective.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "atlas-make/art/lens.h"
#include "atlas-make/art/scene.h"
#include "atlas-make/art/subject_painters.h"

namespace art {
namespace {

// The lens all the festival views are laid out with: pixels a metre at a metre away.
double Focal(const Scene& s) {
  return WideFocal(s);
}

// A string of bunting hung from `a` to `b`, with `ma` and `mb` pixels a metre at each end, sagging
// `sag` metres in the middle: pennants evenly spaced along it in the world, so they close up and
// shrink as the string runs away.
void Bunting(Scene& s, QPointF a, double ma, QPointF b, double mb, double sag) {
  static const QColor kFlags[] = {QColor(220, 40, 40), QColor(40, 90, 200), QColor(250, 210, 40),
                                  QColor(40, 160, 80), QColor(250, 250, 250)};
  QPainter& p = s.P();
  const double f = Focal(s);
  // Its length in metres, from where its ends are in the world.
  const double dx = (b.x() - s.vanishX) / mb - (a.x() - s.vanishX) / ma;
  const double dy = (b.y() - s.horizon) / mb - (a.y() - s.horizon) / ma;
  const double dz = f / mb - f / ma;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  const auto at = [&](double u, double* metre) {
    const double wa = (1 - u) / ma, wb = u / mb;
    *metre = 1.0 / (wa + wb);
    const QPointF on = (a * wa + b * wb) / (wa + wb);
    return on + QPointF(0, sag * 4 * u * (1 - u) * *metre);
  };
  QPolygonF line;
  double m = 0;
  for (int i = 0; i <= 60; ++i) line << at(i / 60.0, &m);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s.Lit(QColor(70, 66, 60)), std::max(0.5, 0.02 * std::max(ma, mb) * 0.5)));
  p.drawPolyline(line);
  p.setPen(Qt::NoPen);
  const int flags = std::max(2, static_cast<int>(length / 0.5));
  const int first = s.R().Int(0, 4);
  for (int i = 1; i < flags; ++i) {
    const QPointF top = at(static_cast<double>(i) / flags, &m);
    const double w = 0.3 * m, drop = 0.38 * m;
    if (w < 0.6) continue;
    const double sway = s.R().Range(-0.25, 0.25) * w;
    QPolygonF pennant(
        {top - QPointF(w / 2, 0), top + QPointF(w / 2, 0), top + QPointF(sway, drop)});
    const QColor c = kFlags[(first + i) % 5];
    p.setBrush(s.Face(c, (i % 3 == 0) ? -1 : 0));
    p.drawPolygon(pennant);
  }
}

// A pole from the ground up `height` metres at `foot`, `m` pixels a metre.
void Pole(Scene& s, QPointF foot, double m, double height) {
  QPainter& p = s.P();
  p.setPen(
      QPen(s.Face(QColor(236, 232, 222), 0), std::max(0.6, 0.12 * m), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(foot, foot - QPointF(0, height * m));
  p.setPen(Qt::NoPen);
}

// A film crew in the road: the camera on its tripod with the cameraman behind it, a boom held
// over actors in period costume.
void FilmCrew(Scene& s, const Lens& v, double z) {
  QPainter& p = s.P();
  const double m = v.Px(z);
  const QPointF foot = v.At(-1.5, 0, z);
  p.setPen(QPen(s.Lit(QColor(30, 30, 32)), std::max(0.6, 0.05 * m)));
  for (const double dx : {-0.4, 0.0, 0.4})
    p.drawLine(foot + QPointF(dx * m, 0), foot + QPointF(0, -1.4 * m));
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(30, 30, 34)));
  p.drawRect(QRectF(foot.x() - 0.35 * m, foot.y() - 1.9 * m, 0.7 * m, 0.5 * m));
  p.drawEllipse(foot + QPointF(-0.15 * m, -2.05 * m), 0.22 * m, 0.22 * m);
  p.drawEllipse(foot + QPointF(0.2 * m, -2.05 * m), 0.22 * m, 0.22 * m);
  p.setBrush(s.Lit(QColor(70, 70, 76)));
  p.drawRect(QRectF(foot.x() - 0.65 * m, foot.y() - 1.8 * m, 0.3 * m, 0.25 * m));
  s.Person(foot.x() + 0.7 * m, foot.y() + 0.3 * m, 1.75 * m, QColor(60, 60, 66),
           Scene::Stance{0.2, 0, true});
  // The actors down the street, facing each other under the boom.
  const double za = z + 7, ma = v.Px(za);
  const QPointF a = v.At(0.5, 0, za), b = v.At(1.6, 0, za);
  s.Person(a.x(), a.y(), 1.7 * ma, QColor(120, 30, 40), Scene::Stance{0.8, 0, false});
  s.Person(b.x(), b.y(), 1.75 * ma, QColor(40, 40, 60), Scene::Stance{-0.8, 0, false});
  p.setPen(QPen(s.Lit(QColor(40, 40, 40)), std::max(0.5, 0.04 * ma)));
  p.drawLine(v.At(3.2, 2.2, za), v.At(1.1, 2.6, za));
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(90, 90, 96)));
  p.drawEllipse(v.At(1.1, 2.6, za), 0.3 * ma, 0.12 * ma);
}

// Painters at their easels along the pavement, each canvas a small bright picture.
void Easels(Scene& s, const Lens& v, double half) {
  QPainter& p = s.P();
  for (double z = s.R().Range(14, 20); z > 6; z -= s.R().Range(3, 5)) {
    const double x = (s.R().Chance(0.5) ? -1 : 1) * (half - 1.6), m = v.Px(z);
    const QPointF foot = v.At(x, 0.15, z);
    p.setPen(QPen(s.Lit(QColor(120, 90, 60)), std::max(0.5, 0.05 * m)));
    p.drawLine(foot + QPointF(-0.35 * m, 0), foot + QPointF(0, -1.8 * m));
    p.drawLine(foot + QPointF(0.35 * m, 0), foot + QPointF(0, -1.8 * m));
    p.setPen(Qt::NoPen);
    const QRectF canvas(foot.x() - 0.4 * m, foot.y() - 1.7 * m, 0.8 * m, 0.6 * m);
    QLinearGradient scene(canvas.topLeft(), canvas.bottomLeft());
    scene.setColorAt(0, QColor(120, 170, 220));
    scene.setColorAt(0.55, QColor(230, 220, 190));
    scene.setColorAt(0.6, QColor(60, 120, 150));
    scene.setColorAt(1, QColor(220, 200, 150));
    p.setBrush(scene);
    p.drawRect(canvas);
    s.Person(foot.x() - x / std::abs(x) * 0.8 * m, foot.y(), 1.7 * m, QColor(150, 130, 100),
             Scene::Stance{x < 0 ? -0.7 : 0.7, 0, false});
  }
}

// The dressed well: a stone well-head under a board of pictures pressed in petals.
void DressedWell(Scene& s, const Lens& v, double z) {
  QPainter& p = s.P();
  const double m = v.Px(z);
  const QPointF foot = v.At(-1.0, 0, z);
  p.setPen(Qt::NoPen);
  p.setBrush(s.Face(QColor(180, 170, 150), 0));
  p.drawRect(QRectF(foot.x() - 1.2 * m, foot.y() - 0.9 * m, 2.4 * m, 0.9 * m));
  p.setBrush(s.Face(QColor(180, 170, 150), 2));
  p.drawEllipse(QPointF(foot.x(), foot.y() - 0.9 * m), 1.2 * m, 0.3 * m);
  const QRectF board(foot.x() - 1.1 * m, foot.y() - 3.6 * m, 2.2 * m, 2.6 * m);
  p.setBrush(s.Lit(QColor(110, 80, 50)));
  p.drawRoundedRect(board.adjusted(-0.1 * m, -0.1 * m, 0.1 * m, 0.1 * m), 0.3 * m, 0.3 * m);
  // The picture: a sky, hills and a figure in petals, dotted with flower heads.
  QLinearGradient picture(board.topLeft(), board.bottomLeft());
  picture.setColorAt(0, s.Lit(QColor(120, 150, 210)));
  picture.setColorAt(0.5, s.Lit(QColor(230, 210, 120)));
  picture.setColorAt(1, s.Lit(QColor(90, 140, 70)));
  p.setBrush(picture);
  p.drawRect(board);
  static const QColor kPetals[] = {QColor(220, 40, 60), QColor(250, 220, 60), QColor(250, 250, 250),
                                   QColor(140, 60, 160)};
  for (int i = 0; i < 60; ++i) {
    p.setBrush(s.Lit(kPetals[s.R().Int(0, 3)]));
    p.drawEllipse(QPointF(board.left() + s.R().Uniform() * board.width(),
                          board.top() + s.R().Uniform() * board.height()),
                  0.05 * m, 0.05 * m);
  }
}

// A showman's steam engine standing on the grass: the boiler and smokebox, the big rear
// wheels, a canopy on twisted brass posts, steam from its chimney.
void SteamEngine(Scene& s, QPointF foot, double m) {
  QPainter& p = s.P();
  const QColor paint(120, 30, 36), brass(210, 170, 80);
  s.CastShadow(foot.x(), foot.y(), 6 * m, 3.5 * m);
  p.setPen(Qt::NoPen);
  QLinearGradient round(0, foot.y() - 2.6 * m, 0, foot.y() - 1.2 * m);
  round.setColorAt(0, s.Lit(paint, 1.25));
  round.setColorAt(1, s.Lit(paint, 0.5));
  p.setBrush(round);
  p.drawRoundedRect(QRectF(foot.x() - 2.6 * m, foot.y() - 2.6 * m, 3.8 * m, 1.3 * m), 0.6 * m,
                    0.6 * m);
  p.setBrush(s.Lit(QColor(30, 30, 32)));
  p.drawEllipse(QPointF(foot.x() - 2.6 * m, foot.y() - 1.95 * m), 0.3 * m, 0.66 * m);
  p.drawRect(QRectF(foot.x() - 2.45 * m, foot.y() - 4.2 * m, 0.3 * m, 1.7 * m));
  p.setBrush(s.Lit(brass));
  p.drawRect(QRectF(foot.x() - 2.5 * m, foot.y() - 4.3 * m, 0.4 * m, 0.15 * m));
  // The canopy over the whole engine on its brass posts.
  p.setBrush(s.Face(QColor(240, 230, 200), 2));
  p.drawRect(QRectF(foot.x() - 2.2 * m, foot.y() - 3.9 * m, 4.8 * m, 0.3 * m));
  p.setPen(QPen(s.Lit(brass), std::max(0.6, 0.08 * m)));
  for (const double px : {-2.0, 0.2, 2.4})
    p.drawLine(QPointF(foot.x() + px * m, foot.y() - 3.6 * m),
               QPointF(foot.x() + px * m, foot.y() - 1.3 * m));
  p.setPen(Qt::NoPen);
  // Wheels: small at the front, tall at the back, red spokes in black tyres.
  for (const auto& [wx, r] : {std::pair{-1.8, 0.7}, std::pair{1.6, 1.1}}) {
    const QPointF hub(foot.x() + wx * m, foot.y() - r * m);
    p.setBrush(s.Lit(QColor(30, 30, 30)));
    p.drawEllipse(hub, r * m, r * m);
    p.setBrush(s.Lit(paint, 0.9));
    p.drawEllipse(hub, r * 0.85 * m, r * 0.85 * m);
    p.setPen(QPen(s.Lit(QColor(30, 30, 30)), std::max(0.5, 0.06 * m)));
    for (int k = 0; k < 6; ++k) {
      const double a = k * std::numbers::pi / 6;
      p.drawLine(hub - QPointF(std::cos(a), std::sin(a)) * r * 0.85 * m,
                 hub + QPointF(std::cos(a), std::sin(a)) * r * 0.85 * m);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(s.Lit(brass));
    p.drawEllipse(hub, 0.12 * m, 0.12 * m);
  }
  for (int i = 0; i < 8; ++i) {
    const double r = (0.4 + i * 0.25) * m;
    const QPointF at(foot.x() - 2.3 * m - s.lightX * i * 0.5 * m, foot.y() - (4.6 + i * 0.6) * m);
    QRadialGradient puff(at, r * 1.2);
    puff.setColorAt(0, QColor(246, 246, 244, 170 - i * 18));
    puff.setColorAt(1, QColor(200, 200, 206, 0));
    p.setBrush(puff);
    p.drawEllipse(at, r, r * 0.8);
  }
}

// The meadow fair: marquees on the grass, the castle's tilt when it is a tournament, poles down
// the avenue between the tents with bunting strung from one to the next.
void Fair(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const bool lists = Has(text, {"castle", "tournament", "joust", "knights"});
  if (lists) {
    // The castle the tournament is held under, on its rise beyond the trees.
    const QColor stone = s.Stone();
    const double cx = s.W * s.R().Range(0.3, 0.7), span = std::min(s.W * 0.6, 300 * s.u);
    const double foot = s.horizon + 4 * s.u;
    s.Wall(QRectF(cx - span / 2, foot - 70 * s.u, span, 70 * s.u), stone, 0, 0, 0.9);
    s.Battlements(cx - span / 2, cx + span / 2, foot - 70 * s.u, 5 * s.u, stone);
    s.TowerAt(cx, foot - 60 * s.u, 70 * s.u, 90 * s.u, stone, false, 0);
    for (const double end : {-0.5, 0.5})
      s.TowerAt(cx + end * span, foot, 34 * s.u, 100 * s.u, stone, true, 0);
    p.setPen(QPen(s.Lit(QColor(60, 50, 40)), 1.2 * s.u));
    p.drawLine(QPointF(cx + 20 * s.u, foot - 150 * s.u), QPointF(cx + 20 * s.u, foot - 180 * s.u));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(cx + 20 * s.u, foot - 180 * s.u, 20 * s.u, 12 * s.u),
               s.Lit(QColor(200, 40, 40)));
  }
  s.TreeRow(s.horizon + 4 * s.u, -10, s.W + 10, 34 * s.u, 0.3);
  s.Land(s.horizon + 4 * s.u, s.H, false);
  if (lists) {
    // The tilt: a painted barrier running away across the field, the riders' lane beside it.
    const QPointF vp(s.vanishX, s.horizon);
    const QPointF nearEnd(s.W * 0.15, s.H * 0.95), farEnd = vp + (nearEnd - vp) * 0.3;
    for (double t = 0; t <= 1.0; t += 0.05) {
      const QPointF at = nearEnd + (farEnd - nearEnd) * t;
      const double m = s.Metre(at.y());
      p.setPen(QPen(s.Lit(t * 20 - std::floor(t * 20) < 0.5 && static_cast<int>(t * 20) % 2
                              ? QColor(200, 40, 40)
                              : QColor(240, 236, 226)),
                    std::max(0.8, 0.2 * m)));
      p.drawLine(at, at - QPointF(0, 1.2 * m));
    }
    const double nearM = s.Metre(nearEnd.y()), farM = s.Metre(farEnd.y());
    p.setPen(QPen(s.Lit(QColor(240, 236, 226)), std::max(0.8, 0.15 * nearM)));
    p.drawLine(nearEnd - QPointF(0, 1.2 * nearM), farEnd - QPointF(0, 1.2 * farM));
    p.setPen(Qt::NoPen);
  }
  // Marquees: canvas walls and a pitched roof in stripes, lit on one side, with shadows.
  static const QColor kCanvas[] = {QColor(250, 250, 246), QColor(220, 60, 60), QColor(60, 110, 190),
                                   QColor(240, 200, 60)};
  std::vector<std::pair<double, double>> tents;
  for (int i = 0; i < 5; ++i)
    tents.emplace_back(s.horizon + (s.H - s.horizon) * s.R().Range(0.18, 0.5),
                       s.R().Range(-0.05, 0.8) * s.W);
  std::sort(tents.begin(), tents.end());
  for (const auto& [base, x] : tents) {
    const double m = s.Metre(base);
    const double w = s.R().Range(10, 18) * m, h = 2.8 * m, rise = 2.6 * m;
    const QColor c = kCanvas[s.R().Int(0, 3)];
    s.CastShadow(x + w / 2, base, w, h + rise);
    // The end nearer the vanishing point shows, running back towards it: a wall and the
    // gable above it.
    const bool endRight = x + w < s.vanishX;
    const double cornerX = endRight ? x + w : x;
    const QPointF vp(s.vanishX, s.horizon);
    const auto back = [&](QPointF at, double k) { return vp + (at - vp) * k; };
    const double k = 1.0 / (1.0 + w * 0.5 / (1.1 * s.W));
    if (x + w < s.vanishX || x > s.vanishX) {
      const QPointF foot(cornerX, base), eaves(cornerX, base - h);
      QPolygonF end;
      end << foot << eaves << back(eaves + QPointF(0, -rise), (1 + k) / 2) << back(eaves, k)
          << back(foot, k);
      p.setPen(Qt::NoPen);
      p.setBrush(s.Face(QColor(250, 250, 246), endRight ? 1 : -1));
      p.drawPolygon(end);
    }
    // The walls, with a lit end and scalloped valance.
    s.Facade(QPolygonF({QPointF(x, base), QPointF(x, base - h), QPointF(x + w, base - h),
                        QPointF(x + w, base)}),
             w, h, QColor(250, 250, 246), 0, 0, 0, false);
    p.setBrush(s.Lit(QColor(60, 50, 40), 0.6));
    p.drawRect(QRectF(x + w * 0.4, base - h * 0.8, w * 0.2, h * 0.8));  // the open door
    QPainterPath roof;
    roof.moveTo(x - 0.3 * m, base - h);
    roof.lineTo(x + 0.8 * m, base - h - rise);
    roof.lineTo(x + w - 0.8 * m, base - h - rise);
    roof.lineTo(x + w + 0.3 * m, base - h);
    roof.closeSubpath();
    p.save();
    p.setClipPath(roof);
    for (double sx = x - m; sx < x + w + m; sx += 1.2 * m) {
      QPolygonF stripe;
      stripe << QPointF(sx, base - h) << QPointF(sx + 0.6 * m, base - h)
             << QPointF(sx + 0.6 * m + (sx - x - w / 2) * -0.15, base - h - rise)
             << QPointF(sx + (sx - x - w / 2) * -0.15, base - h - rise);
      p.setBrush(s.Face(static_cast<int>((sx - x) / (1.2 * m)) % 2 ? c : QColor(250, 250, 246), 2));
      p.drawPolygon(stripe.translated(0, 0));
    }
    p.restore();
    p.setBrush(s.Face(c, 0));
    for (double vx = x; vx < x + w; vx += 0.8 * m)
      p.drawChord(QRectF(vx, base - h - 0.3 * m, 0.8 * m, 0.6 * m), 180 * 16, 180 * 16);
    p.setPen(QPen(s.Lit(QColor(60, 50, 40)), std::max(0.6, 0.08 * m)));
    p.drawLine(QPointF(x + w / 2, base - h - rise), QPointF(x + w / 2, base - h - rise - 0.8 * m));
    // Guy ropes from the eaves to pegs in the grass in front.
    p.setPen(QPen(s.Lit(QColor(200, 190, 170)), std::max(0.5, 0.04 * m)));
    for (double gx = x + 0.5 * m; gx < x + w; gx += 2.5 * m)
      p.drawLine(QPointF(gx, base - h), QPointF(gx - 0.3 * m, base + 0.8 * m));
    p.setPen(Qt::NoPen);
  }
  // Poles down each side of the avenue, the bunting swinging between them.
  for (const double side : {-1.0, 1.0}) {
    const QPointF nearFoot(s.vanishX + side * s.W * 0.55, s.H * 1.02);
    const QPointF farFoot(s.vanishX + side * s.W * 0.04, s.horizon + (s.H - s.horizon) * 0.06);
    QPointF last;
    double lastM = 0;
    for (int i = 0; i <= 7; ++i) {
      const double t = i / 7.0;
      const double wa = (1 - t) / s.Metre(nearFoot.y()), wb = t / s.Metre(farFoot.y());
      const QPointF foot = (nearFoot * wa + farFoot * wb) / (wa + wb);
      const double m = s.Metre(foot.y());
      Pole(s, foot, m, 5.0);
      const QPointF top = foot - QPointF(0, 5.0 * m);
      if (i > 0) Bunting(s, last, lastM, top, m, 0.7);
      last = top;
      lastM = m;
    }
  }
  s.People(s.horizon + (s.H - s.horizon) * 0.3, s.H * 0.8, 34);
  if (Has(text, {"steam", "engine"})) {
    const double y = s.H * s.R().Range(0.8, 0.86);
    SteamEngine(s, QPointF(s.W * s.R().Range(0.2, 0.7), y), s.Metre(y));
  }
  s.People(s.H * 0.8, s.H, 12);
}

// A street given over to the festival: bunting zigzagging across between the fronts, people
// lining the pavements, and dancers or a procession in the road.
void StreetFestival(Scene& s, const QString& text) {
  const StreetView street = PaintStreet(s, text);
  const Lens& v = street.lens;
  StreetPeople(s, street, 46, false);
  if (Has(text, {"coach", "lord mayor", "procession", "parade"})) {
    // The procession: mounted troopers in pairs ahead of a gilded coach and its horses.
    static const QColor kHorseCoats[] = {QColor(40, 30, 26), QColor(90, 56, 34),
                                         QColor(30, 28, 28)};
    const double cz = 24.0, m = v.Px(cz);
    for (double z = std::min(70.0, street.end * 0.6); z > 9; z -= s.R().Range(5.5, 8)) {
      if (std::abs(z - cz) < 4) continue;
      for (const double x : {-1.2, 1.2}) {
        const QPointF foot = v.At(x, 0, z);
        s.Horse(foot.x(), foot.y(), 1.6 * v.Px(z), -1, Scene::Gait::Stand, 0,
                kHorseCoats[s.R().Int(0, 2)], Scene::Rider::Trooper, QColor(190, 30, 36));
      }
    }
    const QPointF foot = v.At(1.0, 0, cz);
    QPainter& p = s.P();
    QLinearGradient gold(foot.x(), foot.y() - 3.2 * m, foot.x(), foot.y() - 1.0 * m);
    gold.setColorAt(0, s.Lit(QColor(250, 220, 120)));
    gold.setColorAt(0.5, s.Lit(QColor(210, 160, 50)));
    gold.setColorAt(1, s.Lit(QColor(130, 90, 30)));
    QPainterPath body;
    body.moveTo(foot + QPointF(-1.8 * m, -1.1 * m));
    body.cubicTo(foot + QPointF(-2.0 * m, -2.4 * m), foot + QPointF(-1.6 * m, -3.0 * m),
                 foot + QPointF(0, -3.0 * m));
    body.cubicTo(foot + QPointF(1.6 * m, -3.0 * m), foot + QPointF(2.0 * m, -2.4 * m),
                 foot + QPointF(1.8 * m, -1.1 * m));
    body.closeSubpath();
    p.fillPath(body, gold);
    p.setBrush(s.Lit(QColor(60, 50, 60)));
    p.drawRect(QRectF(foot.x() - 0.8 * m, foot.y() - 2.6 * m, 1.6 * m, 0.9 * m));
    p.setBrush(s.Lit(QColor(240, 200, 90)));
    p.drawEllipse(foot + QPointF(0, -3.15 * m), 0.35 * m, 0.25 * m);
    p.setBrush(Qt::NoBrush);
    for (const double wx : {-1.4, 1.4}) {
      const double r = wx < 0 ? 0.85 : 0.65;
      p.setPen(QPen(s.Lit(QColor(190, 40, 40)), std::max(0.8, 0.12 * m)));
      p.drawEllipse(foot + QPointF(wx * m, -r * m), r * m, r * m);
      p.setPen(QPen(s.Lit(QColor(200, 160, 60)), std::max(0.5, 0.05 * m)));
      for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 6;
        const QPointF hub = foot + QPointF(wx * m, -r * m);
        p.drawLine(hub - QPointF(std::cos(a), std::sin(a)) * r * m,
                   hub + QPointF(std::cos(a), std::sin(a)) * r * m);
      }
    }
    p.setPen(Qt::NoPen);
  } else if (Has(text, {"danc", "morris", "folk", "fiddl"})) {
    // Dancers in white with ribbons at the knee, in two lines facing each other; a fiddler and
    // a drummer playing for them.
    const double z0 = s.R().Range(9, 13);
    for (int row = 3; row >= 0; --row) {
      for (const double x : {-1.0, 1.0}) {
        const double z = z0 + row * 1.6;
        const QPointF feet = v.At(x + s.R().Range(-0.2, 0.2), 0, z);
        Scene::Stance stance;
        stance.facing = -x * 0.8;
        stance.stride = s.R().Range(0.6, 1.0);
        s.Person(feet.x(), feet.y() - s.R().Range(0, 0.25) * v.Px(z), 1.72 * v.Px(z),
                 QColor(246, 246, 240), stance);
      }
    }
    for (const double x : {-2.8, 2.6}) {
      const double z = z0 - 1.5;
      const QPointF feet = v.At(x, 0, z);
      Scene::Stance stance;
      stance.facing = x < 0 ? 0.4 : -0.4;
      s.Person(feet.x(), feet.y(), 1.72 * v.Px(z), QColor(70, 90, 60), stance);
    }
  } else {
    const double z = s.R().Range(9, 13);
    if (Has(text, {"camera", "filming", "film"}))
      FilmCrew(s, v, z);
    else if (Has(text, {"painter", "artist", "gallery"}))
      Easels(s, v, street.half);
    else if (Has(text, {"well"}))
      DressedWell(s, v, z);
    StreetPeople(s, street, 24, true);
  }
  // Strings of bunting across the street from front to front, high above the crowd.
  for (double z = 6; z < street.end * 0.9; z *= s.R().Range(1.35, 1.6)) {
    const double ya = s.R().Range(5.5, 7), yb = s.R().Range(5.5, 7);
    const double za = z, zb = z * s.R().Range(0.85, 1.2);
    Bunting(s, v.At(-street.half, ya, za), v.Px(za), v.At(street.half, yb, zb), v.Px(zb), 0.9);
  }
}

// A dragon boat racing, side on: the long hull with a dragon's head at the bow and its tail at
// the stern, paddlers in pairs leaning into the stroke, a drummer in the bow and the steerer
// standing at the stern. `m` pixels a metre; it races towards `dir`.
void DragonBoat(Scene& s, double x, double water, double m, int dir, const QColor& colour) {
  QPainter& p = s.P();
  const double len = 12.5 * m, d = dir;
  p.setPen(Qt::NoPen);
  // The wake and the boat's shadow on the water.
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QPointF(x - d * len * 0.45, water + 0.1 * m), len * 0.35, 0.18 * m);
  QPainterPath hull;
  hull.moveTo(x - d * len / 2, water - 0.55 * m);
  hull.quadTo(x, water - 0.45 * m, x + d * len / 2, water - 0.6 * m);
  hull.quadTo(x + d * len * 0.46, water, x + d * len * 0.4, water + 0.05 * m);
  hull.lineTo(x - d * len * 0.44, water + 0.05 * m);
  hull.closeSubpath();
  QLinearGradient side(0, water - 0.6 * m, 0, water);
  side.setColorAt(0, s.Lit(colour, 1.1));
  side.setColorAt(1, s.Lit(colour, 0.55));
  p.fillPath(hull, side);
  // Scales painted along the side.
  p.setPen(QPen(s.Lit(Scale(colour, 0.6)), std::max(0.4, 0.04 * m)));
  for (double k = -0.4; k < 0.4; k += 0.03)
    p.drawArc(QRectF(x + d * k * len - 0.15 * m, water - 0.4 * m, 0.3 * m, 0.3 * m), 180 * 16,
              180 * 16);
  p.setPen(Qt::NoPen);
  // The dragon's head raised on its neck at the bow, the tail curled at the stern.
  const QPointF bow(x + d * len / 2, water - 0.6 * m);
  QPainterPath head;
  head.moveTo(bow);
  head.quadTo(bow + QPointF(d * 0.4 * m, -0.6 * m), bow + QPointF(d * 0.2 * m, -1.1 * m));
  head.lineTo(bow + QPointF(d * 0.9 * m, -1.0 * m));
  head.lineTo(bow + QPointF(d * 0.6 * m, -0.75 * m));
  head.lineTo(bow + QPointF(d * 0.2 * m, -0.5 * m));
  head.closeSubpath();
  p.fillPath(head, s.Lit(QColor(230, 180, 40)));
  p.setBrush(s.Lit(QColor(200, 30, 30)));
  p.drawEllipse(bow + QPointF(d * 0.3 * m, -1.15 * m), 0.18 * m, 0.12 * m);
  QPainterPath tail;
  const QPointF stern(x - d * len / 2, water - 0.55 * m);
  tail.moveTo(stern);
  tail.quadTo(stern + QPointF(-d * 0.5 * m, -0.3 * m), stern + QPointF(-d * 0.3 * m, -0.9 * m));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(s.Lit(QColor(230, 180, 40)), std::max(0.6, 0.15 * m), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(tail);
  p.setPen(Qt::NoPen);
  // The crew: ten pairs of paddlers, each the near one of a pair a little lower.
  static const QColor kVests[] = {QColor(240, 120, 30), QColor(250, 220, 60), QColor(230, 60, 60),
                                  QColor(60, 110, 200)};
  const QColor vest = kVests[s.R().Int(0, 3)];
  const double phase = s.R().Uniform();
  for (int k = 0; k < 10; ++k) {
    const double cx = x + d * (len * 0.33 - k * 0.95 * m);
    const double lean = 0.35 * std::sin(2 * std::numbers::pi * (phase + k * 0.02));
    const QPointF seat(cx, water - 0.65 * m);
    const QPointF shoulder = seat + QPointF(d * (0.25 + lean * 0.4) * m, -0.6 * m);
    p.setPen(QPen(s.Face(vest, 0), std::max(0.8, 0.32 * m), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(seat, shoulder);
    p.setPen(Qt::NoPen);
    p.setBrush(s.Lit(QColor(200, 160, 130)));
    p.drawEllipse(shoulder + QPointF(d * 0.08 * m, -0.2 * m), 0.12 * m, 0.13 * m);
    p.setBrush(s.Lit(QColor(30, 30, 36)));
    p.drawChord(
        QRectF(shoulder.x() + d * 0.08 * m - 0.13 * m, shoulder.y() - 0.36 * m, 0.26 * m, 0.2 * m),
        0, 180 * 16);
    // The paddle: from the hands down into the water, reaching forward at the catch.
    p.setPen(QPen(s.Lit(QColor(60, 44, 30)), std::max(0.5, 0.05 * m)));
    const QPointF grip = shoulder + QPointF(d * 0.3 * m, 0.1 * m);
    const QPointF blade = QPointF(cx + d * (0.9 + lean) * m, water + 0.05 * m);
    p.drawLine(grip, blade);
    p.setPen(Qt::NoPen);
    p.setBrush(s.Lit(QColor(60, 44, 30)));
    p.drawEllipse(blade, 0.1 * m, 0.2 * m);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(blade + QPointF(0, 0.1 * m), 0.25 * m, 0.07 * m);
  }
  // The drummer facing the crew, and the steerer at the stern with the long oar.
  const QPointF drum(x + d * len * 0.43, water - 0.7 * m);
  p.setBrush(s.Lit(QColor(150, 40, 30)));
  p.drawEllipse(drum + QPointF(-d * 0.3 * m, -0.1 * m), 0.25 * m, 0.22 * m);
  s.Person(drum.x(), drum.y(), 1.2 * m, QColor(200, 40, 40), Scene::Stance{-d * 0.8, 0, false});
  const QPointF helm(x - d * len * 0.45, water - 0.6 * m);
  s.Person(helm.x(), helm.y(), 1.75 * m, vest, Scene::Stance{d * 0.8, 0.2, false});
  p.setPen(QPen(s.Lit(QColor(60, 44, 30)), std::max(0.5, 0.06 * m)));
  p.drawLine(helm + QPointF(0, -1.0 * m), helm + QPointF(-d * 1.8 * m, 0.9 * m));
  p.setPen(Qt::NoPen);
}

// A rowing gig, side on: a long narrow boat, six rowers swinging back on their oars, the cox
// at the stern.
void Gig(Scene& s, double x, double water, double m, int dir, const QColor& colour) {
  QPainter& p = s.P();
  const double len = 9.5 * m, d = dir;
  QPainterPath hull;
  hull.moveTo(x - d * len / 2, water - 0.5 * m);
  hull.quadTo(x, water - 0.35 * m, x + d * len / 2, water - 0.6 * m);
  hull.quadTo(x + d * len * 0.4, water + 0.05 * m, x, water + 0.08 * m);
  hull.quadTo(x - d * len * 0.42, water + 0.05 * m, x - d * len / 2, water - 0.5 * m);
  p.fillPath(hull, s.Lit(colour));
  p.setPen(QPen(s.Lit(QColor(250, 250, 246)), std::max(0.5, 0.06 * m)));
  p.drawLine(QPointF(x - d * len * 0.45, water - 0.45 * m),
             QPointF(x + d * len * 0.45, water - 0.5 * m));
  for (int k = 0; k < 6; ++k) {
    const double cx = x + d * (len * 0.3 - k * 1.0 * m);
    const QPointF seat(cx, water - 0.5 * m), shoulder = seat + QPointF(-d * 0.3 * m, -0.6 * m);
    p.setPen(QPen(s.Face(QColor(240, 240, 236), 0), std::max(0.8, 0.28 * m), Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(seat, shoulder);
    p.setPen(Qt::NoPen);
    p.setBrush(s.Lit(QColor(200, 160, 130)));
    p.drawEllipse(shoulder + QPointF(-d * 0.05 * m, -0.2 * m), 0.12 * m, 0.13 * m);
    const int oarSide = k % 2 ? 1 : -1;
    p.setPen(QPen(s.Lit(QColor(200, 180, 140)), std::max(0.5, 0.05 * m)));
    p.drawLine(shoulder + QPointF(d * 0.2 * m, 0.15 * m),
               QPointF(cx - d * 1.2 * m, water + oarSide * 0.25 * m + 0.1 * m));
    p.setPen(Qt::NoPen);
  }
}

// Dragon boats racing down the river between banks full of people, bunting strung across.
void RiverFestival(Scene& s) {
  s.Sky();
  const double farBank = s.horizon + (s.H - s.horizon) * 0.22;
  const double nearBank = s.H * 0.93;
  s.FarCountry(s.horizon);
  s.Land(s.horizon + 1, farBank, false);
  s.TreeRow(s.horizon + (farBank - s.horizon) * 0.4, -10, s.W + 10, 7 * s.Metre(farBank), 0.25);
  // The far bank: poles and bunting along it, the crowd at the water's edge.
  const double mb = s.Metre(farBank);
  for (double x = s.R().Range(-20, 20) * s.u; x < s.W; x += 14 * mb) {
    Pole(s, QPointF(x, farBank), mb, 4.5);
    Bunting(s, QPointF(x, farBank - 4.5 * mb), mb, QPointF(x + 14 * mb, farBank - 4.5 * mb), mb,
            0.6);
  }
  s.People(farBank - 2 * s.u, farBank + 1 * s.u, 60);
  s.StillWater(farBank, s.H, QColor(60, 90, 96));
  s.Reflect(farBank, nearBank);
  // The boats in their lanes, the far ones first, a length or so between them.
  static const QColor kHulls[] = {QColor(200, 40, 40), QColor(40, 90, 170), QColor(40, 140, 80),
                                  QColor(240, 200, 50)};
  const int dir = s.R().Chance(0.5) ? 1 : -1;
  const double lead = s.W * s.R().Range(0.4, 0.6);
  for (int lane = 0; lane < 4; ++lane) {
    const double y = farBank + (nearBank - farBank) * (0.3 + lane * 0.21);
    const double m = s.Metre(y);
    DragonBoat(s, lead + dir * s.R().Range(-4, 4) * m, y, m, dir, kHulls[lane]);
  }
  // The near bank, the crowd along it seen from behind, and bunting strung over the river
  // from a pole at our side to one on the far bank.
  s.Land(nearBank, s.H, false);
  std::vector<double> rows;
  for (int i = 0; i < 34; ++i) rows.push_back(s.R().Range(nearBank + 6 * s.u, s.H + 30 * s.u));
  std::sort(rows.begin(), rows.end());
  for (const double y : rows) {
    Scene::Stance stance;
    stance.back = true;
    stance.facing = s.R().Range(-0.3, 0.3);
    s.Person(s.R().Range(-0.05, 1.05) * s.W, y, 1.7 * s.Metre(y), s.Coat(), stance);
  }
  const double mn = s.Metre(s.H);
  Pole(s, QPointF(s.W * 0.04, s.H), mn, 6);
  Bunting(s, QPointF(s.W * 0.04, s.H - 6 * mn), mn, QPointF(s.W * 0.72, farBank - 4.5 * mb), mb,
          1.5);
}

// The regatta: yachts and rowing gigs crowding the harbour under the town on its quay.
void Regatta(Scene& s) {
  s.Sky();
  QPainter& p = s.P();
  const double quay = s.horizon + (s.H - s.horizon) * 0.16;
  const double mq = s.Metre(quay);
  s.Hills(s.horizon - 40 * s.u, s.horizon + 2 * s.u, 16 * s.u, QColor(110, 140, 100), 0.4,
          s.R().Next());
  // The town: houses of every height and colour along the quay, stepping up the hill behind.
  for (int row = 2; row >= 0; --row) {
    for (double x = -20 * s.u; x < s.W;) {
      // Now and then a taller warehouse or a gap with a tree where the hill shows.
      const bool tall = s.R().Chance(0.15);
      const double w = s.R().Range(5, tall ? 14 : 9) * mq;
      const double h = s.R().Range(6, tall ? 16 : 11) * mq;
      if (row > 0 && s.R().Chance(0.2)) {
        s.Tree(x + w / 2, quay - 1.5 * mq - row * 6 * mq, 7 * mq);
      } else {
        s.House(x, quay - 1.5 * mq - row * 6 * mq, w, h, s.Wallpaper(), s.RoofColour());
      }
      x += w + (row ? s.R().Range(0, 4) * mq : 0);
    }
  }
  p.fillRect(QRectF(0, quay - 1.6 * mq, s.W, 1.6 * mq), s.Face(s.Stone(), 0));
  for (double x = s.R().Range(0, 10) * mq; x < s.W; x += 12 * mq) {
    Pole(s, QPointF(x, quay - 1.5 * mq), mq, 4);
    Bunting(s, QPointF(x, quay - 5.5 * mq), mq, QPointF(x + 12 * mq, quay - 5.5 * mq), mq, 0.5);
  }
  s.People(quay - 1.7 * mq, quay - 1.5 * mq, 40);
  s.StillWater(quay, s.H, QColor(40, 86, 100));
  s.Reflect(quay, s.H);
  // Yachts and gigs scattered over the water, never in rows; the far ones first.
  struct Craft {
    double x, y;
    bool gig;
  };
  std::vector<Craft> fleet;
  for (int i = 0; i < 14; ++i)
    fleet.push_back({s.R().Range(-0.05, 1.05) * s.W,
                     quay + (s.H * 0.95 - quay) * std::pow(s.R().Uniform(), 1.4), i % 5 == 0});
  std::sort(fleet.begin(), fleet.end(), [](const Craft& a, const Craft& b) { return a.y < b.y; });
  static const QColor kHulls[] = {QColor(240, 240, 236), QColor(30, 40, 70), QColor(180, 30, 30),
                                  QColor(230, 226, 210), QColor(40, 90, 70)};
  for (const Craft& c : fleet) {
    const double m = s.Metre(c.y);
    if (c.gig)
      Gig(s, c.x, c.y, m, s.R().Chance(0.5) ? 1 : -1, kHulls[s.R().Int(1, 4)]);
    else
      s.Boat(c.x, c.y, s.R().Range(3.5, 5) * m, kHulls[s.R().Int(0, 4)], true);
  }
  if (s.Dark()) {
    // Fireworks over the harbour.
    for (int i = 0; i < 4; ++i) {
      const QPointF at(s.R().Range(0.15, 0.85) * s.W, s.R().Range(0.1, 0.35) * s.H);
      const QColor c = QColor::fromHsv(s.R().Int(0, 359), 160, 255);
      p.setPen(QPen(c, 1.2 * s.u, Qt::SolidLine, Qt::RoundCap));
      for (int k = 0; k < 28; ++k) {
        const double a = 2 * std::numbers::pi * k / 28, r = s.R().Range(30, 48) * s.u;
        p.drawLine(at + QPointF(std::cos(a), std::sin(a)) * r * 0.5,
                   at + QPointF(std::cos(a), std::sin(a) + 0.15) * r);
      }
    }
    p.setPen(Qt::NoPen);
  }
  const double mn = s.Metre(s.H);
  Bunting(s, QPointF(-0.02 * s.W, s.H * 0.62 - 2 * mn), mn * 0.5,
          QPointF(s.W * 0.35, quay - 6 * mq), mq, 1.0);
}

}  // namespace

void PaintFestival(Scene& s, const QString& text) {
  if (Has(text, {"dragon", "river festival"})) {
    RiverFestival(s);
  } else if (Has(text, {"regatta", "harbour", "yachts"})) {
    Regatta(s);
  } else if (Has(text, {"castle", "tournament", "joust", "knights", "tents", "meadow", "fair"})) {
    Fair(s, text);
  } else {
    StreetFestival(s, text);
  }
}

}  // namespace art
