// Painters for standing among hedges, trees and walls: a hedge maze seen from its entrance,
// the inside of a wood, and a cloister's garth seen from its walk.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "atlas-make/art/scene.h"
#include "atlas-make/art/subject_painters.h"

namespace art {
namespace {

// A point on the ground in metres: across (right positive) and away from the camera.
struct Ground {
  double x = 0, z = 0;
};

// The walls of a maze of n by n cells: a path carved from the middle of the near side by
// walking to unvisited cells at random and backing up at dead ends, so that every cell is
// reached and there is one way between any two.
struct MazeWalls {
  int n;
  std::vector<bool> across;  // the wall on the near side of cell (i, j): (n + 1) rows of n
  std::vector<bool> along;   // the wall on the left side of cell (i, j): n rows of (n + 1)
};

MazeWalls CarveMaze(int n, Random& random) {
  MazeWalls m{n, std::vector<bool>(static_cast<size_t>((n + 1) * n), true),
              std::vector<bool>(static_cast<size_t>(n * (n + 1)), true)};
  std::vector<bool> seen(static_cast<size_t>(n * n), false);
  std::vector<std::pair<int, int>> trail{{n / 2, 0}};
  seen[static_cast<size_t>(n / 2)] = true;
  while (!trail.empty()) {
    const auto [i, j] = trail.back();
    std::array<int, 4> ways{};
    int count = 0;
    const int step[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int k = 0; k < 4; ++k) {
      const int ni = i + step[k][0], nj = j + step[k][1];
      if (ni >= 0 && nj >= 0 && ni < n && nj < n && !seen[static_cast<size_t>(nj * n + ni)])
        ways[static_cast<size_t>(count++)] = k;
    }
    if (count == 0) {
      trail.pop_back();
      continue;
    }
    const int k = ways[static_cast<size_t>(random.Int(0, count - 1))];
    const int ni = i + step[k][0], nj = j + step[k][1];
    if (k == 0) m.along[static_cast<size_t>(j * (n + 1) + i + 1)] = false;
    if (k == 1) m.along[static_cast<size_t>(j * (n + 1) + i)] = false;
    if (k == 2) m.across[static_cast<size_t>((j + 1) * n + i)] = false;
    if (k == 3) m.across[static_cast<size_t>(j * n + i)] = false;
    seen[static_cast<size_t>(nj * n + ni)] = true;
    trail.emplace_back(ni, nj);
  }
  m.across[static_cast<size_t>(n / 2)] = false;  // the way in, facing the camera
  return m;
}

// A tree's crown seen from below and beside it, about `r` across, around `at`: masses of leaves
// dark within and lit towards the light, or in winter a tangle of twigs.
void Crown(Scene& s, QPointF at, double r, double haze) {
  QPainter& p = s.P();
  if (s.season == Season::Winter) {
    // Boughs forking twice into twigs that thin out towards the tips.
    for (int b = 0; b < 7; ++b) {
      const double a = -std::numbers::pi / 2 + s.R().Range(-1.0, 1.0);
      const QPointF from = at + QPointF(0, r * s.R().Range(0.2, 0.6));
      const QPointF fork = from + QPointF(std::cos(a), std::sin(a)) * r * s.R().Range(0.4, 0.7);
      p.setPen(QPen(s.Far(QColor(80, 68, 60), haze), std::max(0.5, r * 0.025)));
      p.drawLine(from, fork);
      p.setPen(QPen(s.Far(QColor(96, 84, 76), haze), std::max(0.4, r * 0.01)));
      for (int k = 0; k < 4; ++k) {
        const double a2 = a + s.R().Range(-0.6, 0.6);
        const QPointF tip = fork + QPointF(std::cos(a2), std::sin(a2)) * r * s.R().Range(0.2, 0.5);
        p.drawLine(fork, tip);
        p.drawLine(tip, tip + QPointF(std::cos(a2 - 0.4), std::sin(a2 - 0.4)) * r * 0.15);
      }
    }
    p.setPen(Qt::NoPen);
    return;
  }
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 6; ++k) {
    const QPointF mass = at + QPointF(s.R().Range(-0.8, 0.8), s.R().Range(-0.6, 0.3)) * r;
    const double size = r * s.R().Range(0.45, 0.7);
    p.setBrush(s.Far(Scale(s.Foliage(), 0.55), haze));
    p.drawEllipse(mass, size, size * 0.8);
    for (int c = 0; c < 8; ++c) {
      const double a = s.R().Range(0, 2 * std::numbers::pi), d = size * s.R().Range(0.2, 0.9);
      const double facing = std::cos(a) * s.lightX - std::sin(a) * 0.7;
      p.setBrush(s.Far(Scale(s.Foliage(), 0.8 + 0.35 * facing), haze));
      p.drawEllipse(mass + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8), size * 0.3,
                    size * 0.24);
    }
  }
}

}  // namespace

void PaintMaze(Scene& s, const QString& text) {
  s.Sky();
  s.TreeRow(s.horizon + 6 * s.u, -20, s.W + 20, 40 * s.u, 0.35);
  s.mownLawns = true;
  s.Land(s.horizon + 6 * s.u, s.H, false);
  QPainter& p = s.P();
  // The maze's plan in metres, turned a little from the camera; its near side some way in
  // front, so that the camera looks down into its alleys.
  constexpr int kCells = 7;
  const double cell = 2.5, thick = 0.8, tall = 2.2;
  const MazeWalls walls = CarveMaze(kCells, s.R());
  const double turn = s.R().Range(-0.35, 0.35), ct = std::cos(turn), st = std::sin(turn);
  const double size = kCells * cell;
  const double middleZ = s.GroundDistance(s.H * 0.9) + size / 2;
  const Ground centre{(s.W / 2 - s.vanishX) / s.Focal() * middleZ, middleZ};
  const auto plan = [&](double a, double b) {  // maze metres, from its middle, to the ground
    return Ground{centre.x + a * ct - b * st, centre.z + a * st + b * ct};
  };
  struct Box {
    std::array<Ground, 4> foot;  // round the footprint
    double distance;
  };
  std::vector<Box> boxes;
  const auto wall = [&](double a0, double b0, double a1, double b1) {
    Box box;
    box.foot = {plan(a0, b0), plan(a1, b0), plan(a1, b1), plan(a0, b1)};
    double x = 0, z = 0;
    for (const Ground& g : box.foot) {
      x += g.x / 4;
      z += g.z / 4;
    }
    box.distance = std::hypot(x, z);
    boxes.push_back(box);
  };
  const double half = size / 2, t = thick / 2;
  for (int j = 0; j <= kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      if (walls.across[static_cast<size_t>(j * kCells + i)])
        wall(-half + i * cell - t, -half + j * cell - t, -half + (i + 1) * cell + t,
             -half + j * cell + t);
    }
  }
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i <= kCells; ++i) {
      if (walls.along[static_cast<size_t>(j * (kCells + 1) + i)])
        wall(-half + i * cell - t, -half + j * cell - t, -half + i * cell + t,
             -half + (j + 1) * cell + t);
    }
  }
  const double f = s.Focal();
  const auto at = [&](const Ground& g, double up) {
    return s.OnGround(g.x, g.z) - QPointF(0, up * f / g.z);
  };
  // The hedges' shadows on the grass, away from the light.
  const double reach = tall * s.shadowLength;
  const Ground cast{-s.lightX * reach, (s.backlit ? -0.4 : 0.25) * reach};
  QPainterPath shadows;
  shadows.setFillRule(Qt::WindingFill);
  for (const Box& box : boxes) {
    // The footprint swept along the light: each side's sweep, and where it ends.
    QPolygonF moved;
    for (size_t k = 0; k < 4; ++k) {
      const Ground& a = box.foot[k];
      const Ground& b = box.foot[(k + 1) % 4];
      const Ground a2{a.x + cast.x, a.z + cast.z}, b2{b.x + cast.x, b.z + cast.z};
      shadows.addPolygon(QPolygonF{at(a, 0), at(b, 0), at(b2, 0), at(a2, 0)});
      shadows.closeSubpath();
      moved << at(a2, 0);
    }
    shadows.addPolygon(moved);
    shadows.closeSubpath();
  }
  p.setPen(Qt::NoPen);
  p.fillPath(shadows, QColor(20, 30, 24, s.overcast ? 30 : 80));
  // The hedges, the farthest first: each side that faces the camera, then the clipped top.
  const QColor leaves = Has(text, {"beech"}) && s.season == Season::Autumn ? QColor(150, 90, 44)
                        : Has(text, {"beech"})                             ? QColor(70, 110, 50)
                                                                           : QColor(40, 76, 44);
  std::sort(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return a.distance > b.distance; });
  QPainterPath hedges;
  // In the middle, where the paths lead: a little temple, or a tree; it stands among the
  // hedges, in front of the far ones and behind the near.
  const bool temple = s.R().Chance(0.5);
  const double middleDistance = std::hypot(centre.x, centre.z);
  bool middleDone = false;
  const auto middle = [&] {
    const QPointF foot = at(plan(0, 0), 0);
    if (temple)
      s.Portico(foot.x(), foot.y(), 2.2 * f / centre.z, 2.4 * f / centre.z, QColor(236, 230, 214));
    else
      s.Tree(foot.x(), foot.y(), 1.6 * f / centre.z, false, 0.05);
    middleDone = true;
  };
  for (const Box& box : boxes) {
    if (!middleDone && box.distance < middleDistance) middle();
    for (size_t k = 0; k < 4; ++k) {
      const Ground& a = box.foot[k];
      const Ground& b = box.foot[(k + 1) % 4];
      // Outward normal of this side (the footprint runs round one way), and whether the
      // camera, at the origin, is on its outer side.
      const double nx = b.z - a.z, nz = -(b.x - a.x);
      const double mx = (a.x + b.x) / 2, mz = (a.z + b.z) / 2;
      if (nx * -mx + nz * -mz <= 0) continue;
      QPolygonF side;
      side << at(a, 0) << at(b, 0) << at(b, tall) << at(a, tall);
      const double lean = nx / std::max(1e-6, std::hypot(nx, nz));
      p.setBrush(s.Face(Scale(leaves, 0.62), std::abs(lean) < 0.4 ? 0 : lean > 0 ? 1 : -1));
      p.drawPolygon(side);
      hedges.addPolygon(side);
    }
    QPolygonF top;
    for (const Ground& g : box.foot) top << at(g, tall);
    p.setBrush(s.Face(Scale(leaves, 1.3), 2));
    p.drawPolygon(top);
    hedges.addPolygon(top);
    // The clipped edge along the top catches the light.
    p.setPen(QPen(s.Face(Scale(leaves, 1.55), 2), std::max(0.6, 0.8 * s.u)));
    p.drawLine(top[0], top[1]);
    p.setPen(Qt::NoPen);
  }
  hedges.setFillRule(Qt::WindingFill);
  s.Texture(hedges, Surface::Hedge);
  if (!middleDone) middle();
}

void PaintForest(Scene& s) {
  s.Sky();
  QPainter& p = s.P();
  const bool bare = s.season == Season::Winter;
  const double f = s.Focal();
  // The floor of the wood: leaf litter and moss, fading into the blue of the trees far off.
  const QColor litter = bare                         ? QColor(120, 96, 72)
                        : s.season == Season::Autumn ? QColor(156, 104, 54)
                                                     : QColor(92, 112, 58);
  const QColor deep = s.Far(bare ? QColor(110, 100, 100) : QColor(70, 96, 80), 0.55);
  QLinearGradient floor(0, s.horizon, 0, s.H);
  floor.setColorAt(0, deep);
  floor.setColorAt(0.25, s.Far(litter, 0.3));
  floor.setColorAt(1, s.Lit(Scale(litter, 0.8)));
  QPainterPath ground;
  ground.addRect(QRectF(0, s.horizon - 4 * s.u, s.W, s.H));
  p.fillPath(ground, floor);
  s.Texture(ground, Surface::Turf);
  // Far off the trunks blur into one wall of wood, soft with the air between.
  QLinearGradient wall(0, s.horizon - 120 * s.u, 0, s.horizon + 10 * s.u);
  QColor clear = deep;
  clear.setAlphaF(0.0f);
  wall.setColorAt(0, clear);
  wall.setColorAt(0.7, deep);
  wall.setColorAt(1, deep);
  p.fillRect(QRectF(0, s.horizon - 120 * s.u, s.W, 130 * s.u), wall);
  // A path winding away between the trees.
  const double swing = s.R().Range(2, 5), phase = s.R().Range(0, 6.3);
  const double offset = (s.W * s.R().Range(0.4, 0.6) - s.vanishX) / f * 12;
  const auto pathX = [&](double z) { return offset + std::sin(z / 18 + phase) * swing; };
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(bare ? QColor(140, 120, 96) : QColor(150, 128, 92), 0.95));
  p.drawPolygon(s.WindingPath(5, 200, 2.4, pathX));
  // The trees, in metres on the ground, none on the path; drawn from the farthest.
  struct Stem {
    double x, z, girth;
    bool conifer;
  };
  std::vector<Stem> stems;
  for (int i = 0; i < 90; ++i) {
    const double z = 6 * std::pow(30.0, s.R().Uniform());
    const double x = s.R().Range(-1.0, 1.0) * z * (s.W / f) * 0.75 + offset;
    if (std::abs(x - pathX(z)) < 2.5) continue;
    stems.push_back({x, z, s.R().Range(0.35, 0.9), s.R().Chance(0.15)});
  }
  std::sort(stems.begin(), stems.end(), [](const Stem& a, const Stem& b) { return a.z > b.z; });
  const QColor bark(88, 76, 64);
  for (const Stem& stem : stems) {
    const QPointF foot = s.OnGround(stem.x, stem.z);
    const double m = f / stem.z, haze = std::min(0.75, stem.z / 160);
    const double w = stem.girth * m, crown = s.R().Range(16, 26) * m;
    // The shadow along the floor, away from the light.
    p.setBrush(QColor(20, 24, 20, s.overcast ? 25 : 60));
    QPolygonF shadow;
    const double reach = crown * s.shadowLength * 0.5;
    shadow << foot + QPointF(-w / 2, 0) << foot + QPointF(w / 2, 0)
           << foot + QPointF(-s.lightX * reach + w, reach * (s.backlit ? 0.12 : -0.05))
           << foot + QPointF(-s.lightX * reach - w, reach * (s.backlit ? 0.12 : -0.05));
    p.drawPolygon(shadow);
    // The trunk, tapering a little, rounded by the light across it, rooted in moss.
    QPainterPath trunk;
    trunk.moveTo(foot + QPointF(-w * 0.6, 0));
    trunk.lineTo(foot + QPointF(-w * 0.35, -crown));
    trunk.lineTo(foot + QPointF(w * 0.35, -crown));
    trunk.lineTo(foot + QPointF(w * 0.6, 0));
    trunk.closeSubpath();
    QLinearGradient round(foot.x() - w / 2, 0, foot.x() + w / 2, 0);
    round.setColorAt(0, s.Far(Scale(bark, s.lightX < 0 ? 1.2 : 0.55), haze));
    round.setColorAt(0.5, s.Far(Scale(bark, 0.85), haze));
    round.setColorAt(1, s.Far(Scale(bark, s.lightX < 0 ? 0.55 : 1.2), haze));
    p.fillPath(trunk, round);
    if (w > 6 * s.u) {
      // Furrows in the bark, and moss on the side the weather comes from.
      p.setPen(QPen(s.Far(Scale(bark, 0.5), haze), std::max(0.6, w * 0.04)));
      for (int k = 0; k < 5; ++k) {
        const double fx = s.R().Range(-0.4, 0.4) * w;
        p.drawLine(foot + QPointF(fx, -s.R().Range(0, 0.2) * crown),
                   foot + QPointF(fx * 0.7, -s.R().Range(0.4, 1.0) * crown));
      }
      p.setPen(Qt::NoPen);
      p.setBrush(s.Far(QColor(90, 120, 60), haze));
      p.drawEllipse(foot + QPointF(-w * 0.3, -w * 0.3), w * 0.35, w * 0.5);
      s.Texture(trunk, Surface::Rock);
    }
    // The crown: leaves (or bare twigs) where it shows below the top of the picture.
    if (foot.y() - crown > -crown * 0.5) Crown(s, foot - QPointF(0, crown), crown * 0.45, haze);
  }
  // The canopy overhead: leaves seen from beneath, dark, with the sky through the gaps.
  if (!bare) {
    for (int i = 0; i < 260; ++i) {
      const double x = s.R().Range(-20, s.W + 20) * 1.0;
      const double y = s.R().Range(-20, 0.22 * s.H) * s.R().Uniform();
      const double r = s.R().Range(10, 34) * s.u;
      p.setBrush(s.Lit(Scale(s.Foliage(), s.R().Range(0.45, 0.75))));
      p.drawEllipse(QPointF(x, y), r, r * 0.7);
      p.setBrush(s.Lit(Scale(s.Foliage(), s.R().Range(0.9, 1.25))));
      p.drawEllipse(QPointF(x + s.lightX * r * 0.3, y + r * 0.3), r * 0.35, r * 0.25);
    }
  }
  // Sunlight slanting down through the leaves.
  if (!s.overcast && s.time != Time::Night) {
    for (int i = 0; i < 5; ++i) {
      QPainterPath beam;
      const double x = s.R().Range(0.1, 0.9) * s.W, spread = s.R().Range(20, 50) * s.u;
      beam.moveTo(x, 0);
      beam.lineTo(x + spread, 0);
      beam.lineTo(x + spread * 2 - s.lightX * s.H * 0.4, s.H);
      beam.lineTo(x - s.lightX * s.H * 0.4, s.H);
      QLinearGradient fall(0, 0, 0, s.H);
      fall.setColorAt(0, QColor(255, 250, 220, 34));
      fall.setColorAt(1, QColor(255, 250, 220, 0));
      p.fillPath(beam, fall);
    }
  }
  s.Foreground(s.H * 0.93);
}

void PaintCloister(Scene& s) {
  s.Sky();
  QPainter& p = s.P();
  const double f = s.Focal();
  // The garth: a square of lawn with the arcaded walks on three sides, the camera standing in
  // the fourth. All in metres on the ground.
  const double halfWidth = 13, nearZ = s.GroundDistance(s.H * 0.95), farZ = nearZ + 26, tall = 5.5;
  const double cx = (s.W / 2 - s.vanishX) / f * 36;
  s.Land(s.horizon, s.H, false);
  const QColor stone = s.Stone();
  const auto at = [&](const Ground& g, double up) {
    return s.OnGround(g.x, g.z) - QPointF(0, up * f / g.z);
  };
  // One range of the arcade from a to b (the garth on the camera's side of it): its wall,
  // pointed openings onto the shadowed walk, and the lean-to roof rising behind.
  const auto range = [&](Ground a, Ground b, int facing) {
    const double length = std::hypot(b.x - a.x, b.z - a.z);
    const double dx = (b.x - a.x) / length, dz = (b.z - a.z) / length;
    // Away from the garth: the walk and the roof lie that way.
    const double bx = -dz * (facing == 0 ? -1 : facing), bz = dx * (facing == 0 ? -1 : facing);
    const auto onWall = [&](double along, double up) {
      return at(Ground{a.x + dx * along, a.z + dz * along}, up);
    };
    QPolygonF roof;
    roof << onWall(0, tall) << onWall(length, tall)
         << at(Ground{b.x + bx * 4, b.z + bz * 4}, tall + 2.5)
         << at(Ground{a.x + bx * 4, a.z + bz * 4}, tall + 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(s.Face(QColor(96, 100, 110), 2));
    p.drawPolygon(roof);
    QPainterPath wall;
    wall.addPolygon(
        QPolygonF{onWall(0, 0), onWall(length, 0), onWall(length, tall), onWall(0, tall)});
    wall.closeSubpath();
    QPainterPath openings;
    const int bays = std::max(1, static_cast<int>(length / 3.2));
    for (int k = 0; k < bays; ++k) {
      const double mid = (k + 0.5) * length / bays, w = 1.1;
      QPolygonF arch;
      arch << onWall(mid - w, 0.7) << onWall(mid - w, 2.8) << onWall(mid - w * 0.7, 3.4)
           << onWall(mid, 3.75) << onWall(mid + w * 0.7, 3.4) << onWall(mid + w, 2.8)
           << onWall(mid + w, 0.7);
      openings.addPolygon(arch);
      openings.closeSubpath();
    }
    const QPainterPath solid = wall.subtracted(openings);
    p.fillPath(solid, s.Face(stone, facing));
    s.Stonework(solid, s.Face(stone, facing), 3 * s.u);
    // Through the openings: the walk in shade, lighter towards the garth side of its floor.
    QLinearGradient walk(0, openings.boundingRect().top(), 0, openings.boundingRect().bottom());
    walk.setColorAt(0, s.Lit(Scale(stone, 0.3)));
    walk.setColorAt(1, s.Lit(Scale(stone, 0.5)));
    p.fillPath(openings, walk);
  };
  const Ground farLeft{cx - halfWidth, farZ}, farRight{cx + halfWidth, farZ};
  const Ground nearLeft{cx - halfWidth, nearZ}, nearRight{cx + halfWidth, nearZ};
  // The church beyond the far range: a tall wall with great windows, and its tower.
  const QPointF churchFoot = at(Ground{cx, farZ + 10}, 0);
  const double m = f / (farZ + 10);
  s.TowerAt(churchFoot.x() + s.R().Range(-14, 14) * m, churchFoot.y() - 12 * m, 9 * m, 16 * m,
            stone, false, s.R().Chance(0.5) ? 1 : 0);
  QPainterPath church;
  church.addRect(QRectF(churchFoot.x() - 28 * m, churchFoot.y() - 18 * m, 56 * m, 18 * m));
  p.setPen(Qt::NoPen);
  p.fillPath(church, s.Face(Scale(stone, 0.95), 0));
  s.Stonework(church, s.Face(Scale(stone, 0.95), 0), 3 * s.u);
  for (int k = 0; k < 6; ++k) {
    // Tall pointed windows with a mullion up the middle.
    const double wx = churchFoot.x() + (-22.5 + k * 9) * m, top = churchFoot.y() - 16 * m;
    QPainterPath window;
    window.moveTo(wx - 1.6 * m, churchFoot.y() - 6 * m);
    window.lineTo(wx - 1.6 * m, top + 2.5 * m);
    window.quadTo(wx - 1.4 * m, top + 0.4 * m, wx, top);
    window.quadTo(wx + 1.4 * m, top + 0.4 * m, wx + 1.6 * m, top + 2.5 * m);
    window.lineTo(wx + 1.6 * m, churchFoot.y() - 6 * m);
    window.closeSubpath();
    p.fillPath(window, s.Lit(QColor(50, 56, 70)));
    p.setPen(QPen(s.Face(stone, 0), std::max(0.6, 0.25 * m)));
    p.drawLine(QPointF(wx, top + 0.5 * m), QPointF(wx, churchFoot.y() - 6 * m));
    p.setPen(Qt::NoPen);
  }
  range(farLeft, farRight, 0);
  range(farLeft, nearLeft, -1);
  range(nearRight, farRight, 1);
  // A well head in the middle of the garth.
  const QPointF well = at(Ground{cx, (nearZ + farZ) / 2}, 0);
  const double wm = f / ((nearZ + farZ) / 2);
  p.setBrush(s.Face(stone, 0));
  p.drawRect(QRectF(well.x() - 0.8 * wm, well.y() - 1.0 * wm, 1.6 * wm, 1.0 * wm));
  p.setBrush(s.Face(stone, 2));
  p.drawEllipse(QPointF(well.x(), well.y() - 1.0 * wm), 0.8 * wm, 0.25 * wm);
  // The arch of the walk the camera stands in frames the view, in shade.
  QPainterPath frame;
  frame.addRect(QRectF(0, 0, s.W, s.H));
  QPainterPath arch;
  arch.moveTo(s.W * 0.04, s.H);
  arch.lineTo(s.W * 0.04, s.H * 0.32);
  arch.quadTo(s.W * 0.1, -s.H * 0.05, s.W * 0.5, -s.H * 0.12);
  arch.quadTo(s.W * 0.9, -s.H * 0.05, s.W * 0.96, s.H * 0.32);
  arch.lineTo(s.W * 0.96, s.H);
  arch.closeSubpath();
  QPainterPath near = frame.subtracted(arch);
  near.addRect(QRectF(0, s.H * 0.9, s.W, s.H * 0.1));  // the low wall the arches stand on
  near.setFillRule(Qt::WindingFill);
  p.fillPath(near, s.Lit(Scale(stone, 0.42)));
  s.Stonework(near, s.Lit(Scale(stone, 0.42)), 5 * s.u);
}

}  // namespace art
