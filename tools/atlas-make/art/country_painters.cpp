#include "atlas-make/art/subject_painters.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "atlas-make/art/scene.h"

namespace art {

namespace {

// Gravel laid over `area`: its colour in the light, and the grain of its stones.
void Gravel(Scene& s, const QPolygonF& area, const QColor& colour) {
  QPainter& p = s.P();
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(colour));
  p.drawPolygon(area);
  QPainterPath outline;
  outline.addPolygon(area);
  s.Texture(outline, Surface::Sand);
}

// A Victorian glasshouse on the lawn some way off: a tall curved centre and lower curved wings,
// white iron ribs over glass that shows the sky above and the palms within.
void Glasshouse(Scene& s) {
  QPainter& p = s.P();
  const double f = s.Focal(), z = 110, m = f / z;
  const QPointF foot = s.OnGround((s.W * 0.5 - s.vanishX) / f * z, z);
  const auto bay = [&](double cx, double w, double h) {
    QPainterPath glass;
    glass.moveTo(cx - w / 2, foot.y() - 1.2 * m);
    glass.lineTo(cx - w / 2, foot.y() - h * 0.45);
    glass.cubicTo(cx - w / 2, foot.y() - h * 1.05, cx + w / 2, foot.y() - h * 1.05, cx + w / 2,
                  foot.y() - h * 0.45);
    glass.lineTo(cx + w / 2, foot.y() - 1.2 * m);
    glass.closeSubpath();
    QLinearGradient sheen(0, foot.y() - h, 0, foot.y());
    sheen.setColorAt(0, MixColour(s.skyTop, QColor(255, 255, 255), 0.5));
    sheen.setColorAt(0.5, MixColour(s.skyLow, QColor(170, 200, 190), 0.5));
    sheen.setColorAt(1, s.Lit(QColor(90, 120, 90)));
    p.fillPath(glass, sheen);
    // The palms inside, dim through the glass.
    p.save();
    p.setClipPath(glass);
    for (int k = 0; k < 8; ++k) {
      QColor leaf = s.Lit(QColor(60, 100, 60));
      leaf.setAlphaF(0.5f);
      p.setBrush(leaf);
      p.drawEllipse(
          QPointF(cx + s.R().Range(-0.45, 0.45) * w, foot.y() - s.R().Range(0.2, 0.6) * h),
          s.R().Range(0.06, 0.14) * w, s.R().Range(0.08, 0.18) * h);
    }
    p.restore();
    // Ribs following the curve, and the glazing bars across them.
    p.setPen(QPen(s.Lit(QColor(248, 248, 244)), std::max(0.6, 0.15 * m)));
    for (int k = 1; k < 12; ++k) {
      const double x = cx - w / 2 + w * k / 12.0, t = (x - cx) / (w / 2);
      p.drawLine(QPointF(x, foot.y() - 1.2 * m),
                 QPointF(x, foot.y() - h * (0.45 + 0.5 * std::sqrt(std::max(0.0, 1 - t * t)))));
    }
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k < 4; ++k) {
      p.drawLine(QPointF(cx - w / 2, foot.y() - h * 0.45 * k / 4),
                 QPointF(cx + w / 2, foot.y() - h * 0.45 * k / 4));
    }
    p.strokePath(glass, QPen(s.Lit(QColor(248, 248, 244)), std::max(0.8, 0.25 * m)));
    p.setPen(Qt::NoPen);
    p.setBrush(s.Face(QColor(200, 190, 170), 0));  // the stone plinth
    p.drawRect(QRectF(cx - w / 2, foot.y() - 1.2 * m, w, 1.2 * m));
  };
  bay(foot.x() - 16 * m, 18 * m, 9 * m);
  bay(foot.x() + 16 * m, 18 * m, 9 * m);
  bay(foot.x(), 16 * m, 16 * m);
}

// A knot garden laid out on gravel: square compartments, each edged with low clipped box and
// woven inside with a ring, a diamond and diagonals of box, the spaces between planted with
// herbs; seen from the terrace above it.
void KnotGarden(Scene& s) {
  QPainter& p = s.P();
  const double f = s.Focal(), side = 8.0, path = 2.0;
  const double near = s.GroundDistance(s.H * 0.98), x0 = (s.W / 2 - s.vanishX) / f * (near + 10);
  const int across = 3, deep = 3;
  const double width = across * side + (across + 1) * path;
  const auto at = [&](double x, double z, double up = 0) {
    return s.OnGround(x0 - width / 2 + x, near + z) - QPointF(0, up * f / (near + z));
  };
  QPolygonF gravel;
  const double depth = deep * side + (deep + 1) * path;
  gravel << at(0, 0) << at(width, 0) << at(width, depth) << at(0, depth);
  Gravel(s, gravel, QColor(206, 196, 172));
  static const QColor kHerbs[] = {QColor(120, 136, 110), QColor(150, 120, 170),
                                  QColor(110, 130, 70), QColor(170, 160, 120)};
  const QColor box(46, 86, 44);
  // Each line of box as a low hedge: its body, then its clipped top catching the light.
  const auto hedge = [&](const std::vector<QPointF>& line) {
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t k = 1; k < line.size(); ++k) {
        const double z = near + (line[k - 1].y() + line[k].y()) / 2, m = f / z;
        const QPointF a = at(line[k - 1].x(), line[k - 1].y(), pass ? 0.45 : 0.2);
        const QPointF b = at(line[k].x(), line[k].y(), pass ? 0.45 : 0.2);
        p.setPen(QPen(pass ? s.Face(Scale(box, 1.3), 2) : s.Face(box, 0),
                      std::max(0.7, (pass ? 0.25 : 0.45) * m), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
      }
    }
    p.setPen(Qt::NoPen);
  };
  for (int row = deep - 1; row >= 0; --row) {
    for (int col = 0; col < across; ++col) {
      const double left = path + col * (side + path), front = path + row * (side + path);
      QPolygonF bed;
      bed << at(left, front) << at(left + side, front) << at(left + side, front + side)
          << at(left, front + side);
      p.setBrush(s.Lit(kHerbs[static_cast<size_t>((row + col) % 4)]));
      p.drawPolygon(bed);
      QPainterPath herbs;
      herbs.addPolygon(bed);
      s.Texture(herbs, Surface::Hedge);
      const double cx = left + side / 2, cz = front + side / 2;
      std::vector<QPointF> ring, diamond, border, cross1, cross2;
      for (int i = 0; i <= 40; ++i) {
        const double a = 2 * std::numbers::pi * i / 40;
        ring.emplace_back(cx + std::cos(a) * side * 0.3, cz + std::sin(a) * side * 0.3);
      }
      diamond = {{cx, front}, {left + side, cz}, {cx, front + side}, {left, cz}, {cx, front}};
      border = {{left, front},
                {left + side, front},
                {left + side, front + side},
                {left, front + side},
                {left, front}};
      cross1 = {{left, front}, {left + side, front + side}};
      cross2 = {{left + side, front}, {left, front + side}};
      for (const auto& line : {cross1, cross2, diamond, ring, border}) hedge(line);
    }
  }
}

}  // namespace

void PaintGarden(Scene& s, const QString& text) {
  if (Has(text, {"cloister"})) {
    PaintCloister(s);
    return;
  }
  // A knot garden is made to be looked down on from the terrace: the view tilts down to it.
  const bool knot = Has(text, {"knot", "parterre"});
  if (knot) s.horizon = s.H * 0.36;
  s.Sky();
  s.TreeRow(s.horizon + 6 * s.u, -20, s.W + 20, 40 * s.u, 0.35);
  s.mownLawns = true;
  s.Land(s.horizon + 6 * s.u, s.H, false);
  QPainter& p = s.P();
  if (knot) {
    KnotGarden(s);
    return;
  }
  if (Has(text, {"pagoda"})) {
    // Storeys each a little narrower than the one below, each under a roof whose eaves turn up.
    const double px = s.W * 0.6, base = s.H * 0.7, k = s.H / 512;
    s.CastShadow(px, base, 60 * k, 240 * k);
    double y = base, w = 60 * k;
    for (int storey = 0; storey < 7; ++storey) {
      const double h = 24 * k;
      // The storey's wall, rounded by the light, with its arched openings and the white rail
      // of its gallery.
      QLinearGradient round(px - w / 2, 0, px + w / 2, 0);
      round.setColorAt(0, s.Face(QColor(186, 74, 54), -1));
      round.setColorAt(0.5, s.Face(QColor(186, 74, 54), 0));
      round.setColorAt(1, s.Face(QColor(186, 74, 54), 1));
      p.fillRect(QRectF(px - w / 2, y - h, w, h), round);
      p.setBrush(s.Lit(QColor(40, 30, 30)));
      for (int bay = -1; bay <= 1; ++bay) {
        QPainterPath arch;
        const double ax = px + bay * w * 0.3, aw = w * 0.12;
        arch.moveTo(ax - aw / 2, y - h * 0.15);
        arch.lineTo(ax - aw / 2, y - h * 0.6);
        arch.quadTo(ax, y - h * 0.85, ax + aw / 2, y - h * 0.6);
        arch.lineTo(ax + aw / 2, y - h * 0.15);
        arch.closeSubpath();
        p.drawPath(arch);
      }
      p.setPen(QPen(s.Lit(QColor(240, 236, 226)), std::max(0.6, 1.2 * k)));
      p.drawLine(QPointF(px - w * 0.56, y - h * 0.12), QPointF(px + w * 0.56, y - h * 0.12));
      p.setPen(Qt::NoPen);
      QPainterPath roof;
      const double eave = w * 0.75, top = y - h - 9 * k;
      roof.moveTo(px - eave, y - h - 4 * k);
      roof.quadTo(px - w * 0.5, y - h + 1 * k, px - w * 0.35, top);
      roof.lineTo(px + w * 0.35, top);
      roof.quadTo(px + w * 0.5, y - h + 1 * k, px + eave, y - h - 4 * k);
      roof.closeSubpath();
      QLinearGradient tiles(px - eave, 0, px + eave, 0);
      tiles.setColorAt(0, s.Face(QColor(60, 90, 80), -1));
      tiles.setColorAt(1, s.Face(QColor(60, 90, 80), 1));
      p.fillPath(roof, tiles);
      p.fillRect(QRectF(px - w * 0.5, y - h, w, 2 * k), QColor(10, 14, 20, 90));
      y = top;
      w *= 0.88;
    }
    p.setPen(QPen(s.Lit(QColor(200, 170, 80)), 2 * k));
    p.drawLine(QPointF(px, y), QPointF(px, y - 30 * k));
    p.setPen(Qt::NoPen);
  }
  if (Has(text, {"palm house", "glasshouse", "orangery", "botanic"})) Glasshouse(s);
  // A gravel walk curving away across the lawn, island beds of flowers beside it (bare earth
  // and clipped shrubs in winter) and specimen trees standing on the grass; all laid out on
  // the ground in metres and drawn from the farthest.
  const double f = s.Focal();
  const double swing = s.R().Range(3, 8), phase = s.R().Range(0, 6.3);
  const double offset = (s.W * s.R().Range(0.35, 0.65) - s.vanishX) / f * 30;
  const auto walkX = [&](double z) { return offset + std::sin(z / 25 + phase) * swing; };
  Gravel(s, s.WindingPath(20, 400, 3, walkX), QColor(200, 190, 164));
  struct Feature {
    double x, z, size;
    bool tree;
  };
  std::vector<Feature> features;
  const double nearBeds = s.GroundDistance(s.H * 0.95);
  for (int i = 0; i < 8; ++i) {
    const double z = nearBeds * std::pow(3.5, s.R().Uniform());
    const double side = s.R().Chance(0.5) ? 1 : -1;
    features.push_back({walkX(z) + side * s.R().Range(4, 14), z, s.R().Range(2.0, 4.5), false});
  }
  for (int i = 0; i < 5; ++i) {
    const double z = nearBeds * s.R().Range(1.6, 5.5), side = s.R().Chance(0.5) ? 1 : -1;
    features.push_back({walkX(z) + side * s.R().Range(10, 45), z, s.R().Range(8, 14), true});
  }
  std::sort(features.begin(), features.end(),
            [](const Feature& a, const Feature& b) { return a.z > b.z; });
  static const QColor kFlowers[] = {QColor(230, 60, 80), QColor(250, 200, 50), QColor(170, 90, 200),
                                    QColor(250, 250, 250), QColor(240, 130, 60)};
  const bool winter = s.season == Season::Winter;
  for (const Feature& item : features) {
    const double m = f / item.z;
    if (item.tree) {
      const QPointF foot = s.OnGround(item.x, item.z);
      s.Tree(foot.x(), foot.y(), item.size / 1.9 * m, s.R().Chance(0.2),
             std::min(0.5, item.z / 300));
      continue;
    }
    // An oval bed: its earth, the mass of leaves standing on it, and the flowers over them.
    const auto ring = [&](double lift, double grow) {
      QPolygonF edge;
      for (int k = 0; k < 32; ++k) {
        const double a = 2 * std::numbers::pi * k / 32;
        const double z = item.z + std::sin(a) * item.size * grow;
        edge << s.OnGround(item.x + std::cos(a) * item.size * 1.6 * grow, z) -
                    QPointF(0, lift * f / z);
      }
      return edge;
    };
    p.setBrush(s.Lit(QColor(70, 56, 44)));
    p.drawPolygon(ring(0, 1.0));
    if (winter) {
      for (int k = 0; k < 5; ++k) {
        const double a = s.R().Range(0, 2 * std::numbers::pi), d = s.R().Range(0, 0.7);
        const QPointF at = s.OnGround(item.x + std::cos(a) * d * item.size * 1.6,
                                      item.z + std::sin(a) * d * item.size);
        p.setBrush(s.Face(QColor(50, 80, 50), 2));
        p.drawEllipse(at - QPointF(0, 0.4 * m), 0.6 * m, 0.45 * m);
      }
      continue;
    }
    p.setBrush(s.Face(QColor(48, 84, 44), 0));
    p.drawPolygon(ring(0.35, 0.95));
    const QColor first = kFlowers[s.R().Int(0, 4)], second = kFlowers[s.R().Int(0, 4)];
    const int flowers = std::min(700, static_cast<int>(item.size * item.size * m * m / 6));
    for (int k = 0; k < flowers; ++k) {
      const double a = s.R().Range(0, 2 * std::numbers::pi), d = std::sqrt(s.R().Uniform()) * 0.9;
      const double z = item.z + std::sin(a) * d * item.size;
      const QPointF at = s.OnGround(item.x + std::cos(a) * d * item.size * 1.6, z) -
                         QPointF(0, s.R().Range(0.3, 0.55) * f / z);
      // The flowers grow in drifts of one colour and the other.
      const bool drift = std::cos(a * 2 + item.x) * d > 0;
      p.setBrush(s.Lit(drift ? first : second, s.R().Range(0.75, 1.2)));
      const double r = std::max(0.6, 0.12 * f / z);
      p.drawEllipse(at, r, r * 0.8);
    }
  }
}

void PaintStones(Scene& s) {
  s.Sky();
  s.Hills(s.horizon - 30 * s.u, s.horizon + 20 * s.u, 24 * s.u, QColor(150, 120, 110), 0.5,
          s.R().Next());
  QPainter& p = s.P();
  const QColor heath = s.season == Season::Summer ? QColor(150, 110, 140) : QColor(150, 140, 100);
  QLinearGradient g(0, s.horizon, 0, s.H);
  g.setColorAt(0, s.Far(heath, 0.3));
  g.setColorAt(1, s.Lit(Scale(heath, 0.8)));
  QPainterPath moor;
  moor.addRect(QRectF(0, s.horizon + 10 * s.u, s.W, s.H));
  p.fillPath(moor, g);
  s.Texture(moor, Surface::Turf);
  // A ring of rough stones set on the ground in metres, each leaning its own way, the
  // farthest drawn first.
  const double f = s.Focal();
  const double cz = s.GroundDistance(s.H * 0.88), cx = (s.W / 2 - s.vanishX) / f * cz, radius = 12;
  struct Stone {
    double x, z, high, wide, lean;
  };
  std::vector<Stone> ring;
  for (int i = 0; i < 19; ++i) {
    if (s.R().Chance(0.12)) continue;  // fallen or taken for building long ago
    const double a = i * 2 * std::numbers::pi / 19 + s.R().Range(-0.06, 0.06);
    ring.push_back({cx + std::cos(a) * radius * 1.1, cz + std::sin(a) * radius,
                    s.R().Range(1.8, 3.6), s.R().Range(0.9, 1.7), s.R().Range(-0.12, 0.12)});
  }
  std::sort(ring.begin(), ring.end(), [](const Stone& a, const Stone& b) { return a.z > b.z; });
  const QColor grey(150, 146, 134);
  for (const Stone& st : ring) {
    const QPointF foot = s.OnGround(st.x, st.z);
    const double m = f / st.z, w = st.wide * m, h = st.high * m;
    // A slab weathered round at the shoulders, broader at the foot, its top broken unevenly.
    QPainterPath stone;
    const QPointF top = foot + QPointF(st.lean * h, -h);
    stone.moveTo(foot + QPointF(-w * 0.55, 0));
    stone.cubicTo(foot + QPointF(-w * 0.6, -h * 0.5), top + QPointF(-w * 0.5, h * 0.15),
                  top + QPointF(-w * s.R().Range(0.1, 0.35), s.R().Range(-0.02, 0.08) * h));
    stone.cubicTo(top + QPointF(0, -h * 0.06), top + QPointF(w * 0.3, h * 0.02),
                  top + QPointF(w * 0.45, h * s.R().Range(0.05, 0.25)));
    stone.cubicTo(top + QPointF(w * 0.55, h * 0.4), foot + QPointF(w * 0.6, -h * 0.4),
                  foot + QPointF(w * 0.55, 0));
    stone.closeSubpath();
    s.CastShadow(foot.x(), foot.y(), w * 0.9, h);
    QLinearGradient side(foot.x() - w / 2, 0, foot.x() + w / 2, 0);
    const QColor tone = Scale(grey, s.R().Range(0.8, 1.1));
    side.setColorAt(0, s.Face(tone, -1));
    side.setColorAt(0.45, s.Face(tone, 0));
    side.setColorAt(1, s.Face(tone, 1));
    p.fillPath(stone, side);
    s.Texture(stone, Surface::Rock);
    // Lichen: pale rosettes on the weathered faces.
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 10; ++k) {
      const QPointF at = foot + QPointF(s.R().Range(-0.4, 0.4) * w, -s.R().Range(0.15, 0.85) * h);
      if (!stone.contains(at)) continue;
      QColor lichen = s.Lit(s.R().Chance(0.5) ? QColor(200, 206, 150) : QColor(226, 220, 190));
      lichen.setAlphaF(0.35f);
      p.setBrush(lichen);
      const double r = s.R().Range(0.03, 0.07) * w;
      p.drawEllipse(at, r * 1.3, r);
    }
    // Tussocks round the foot, where the sheep cannot reach.
    p.setPen(QPen(s.Lit(Scale(heath, 0.7)), std::max(0.6, 0.03 * m)));
    for (int k = 0; k < 12; ++k) {
      const double x = foot.x() + s.R().Range(-0.7, 0.7) * w;
      p.drawLine(QPointF(x, foot.y() + 0.05 * m),
                 QPointF(x + s.R().Range(-0.1, 0.1) * m, foot.y() - s.R().Range(0.1, 0.3) * m));
    }
    p.setPen(Qt::NoPen);
  }
}

namespace {

// A mound of turf on the ground, `along` by `across` metres at its foot and `high` metres
// high, centred `z` metres from the camera and `x` across, its long side turned `turn` radians
// from square to the view: seen in perspective, lit from the picture's light, throwing its
// shadow on the field.
void Mound(Scene& s, double x, double z, double along, double across, double high, double turn) {
  QPainter& p = s.P();
  const double ct = std::cos(turn), st = std::sin(turn);
  // A point on the mound's surface: `a` round its foot, at `lift` (0 foot, 1 top) of its
  // height; a dome's sides are steep below and round over above.
  const auto point = [&](double a, double lift) {
    const double r = std::sqrt(std::max(0.0, 1.0 - lift * lift));
    const double ax = std::cos(a) * along / 2 * r, az = std::sin(a) * across / 2 * r;
    const QPointF ground = s.OnGround(x + ax * ct - az * st, z + ax * st + az * ct);
    return ground - QPointF(0, lift * high * s.Focal() / z);
  };
  constexpr int kRound = 48, kLevels = 8;
  // The shadow: the foot's outline shifted away from the light, as long as the sun is low.
  const double reach = high * s.shadowLength;
  QPolygonF shadow;
  for (int i = 0; i < kRound; ++i) {
    const double a = 2 * std::numbers::pi * i / kRound;
    shadow << s.OnGround(
        x + std::cos(a) * along / 2 * ct - std::sin(a) * across / 2 * st - s.lightX * reach,
        z + std::cos(a) * along / 2 * st + std::sin(a) * across / 2 * ct +
            (s.backlit ? -0.4 : 0.25) * reach);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 30, 24, s.overcast ? 30 : 70));
  p.drawPolygon(shadow);
  // The outline: every level's ring together.
  QPainterPath body;
  for (int level = 0; level <= kLevels; ++level) {
    QPolygonF ring;
    for (int i = 0; i < kRound; ++i)
      ring << point(2 * std::numbers::pi * i / kRound, 0.98 * level / kLevels);
    body.addPolygon(ring);
    body.closeSubpath();
  }
  body.setFillRule(Qt::WindingFill);
  body = body.simplified();
  // Lit on the side towards the light and over the top; the far side in shade.
  const QRectF box = body.boundingRect();
  QLinearGradient side(box.left(), 0, box.right(), 0);
  side.setColorAt(0, s.Face(s.Grass(), -1));
  side.setColorAt(0.5, s.Face(s.Grass(), 0));
  side.setColorAt(1, s.Face(s.Grass(), 1));
  p.fillPath(body, side);
  QLinearGradient top(0, box.top(), 0, box.bottom());
  QColor sky = s.Face(Scale(s.Grass(), 1.1), 2);
  sky.setAlphaF(0.5f);
  top.setColorAt(0, sky);
  sky.setAlphaF(0.0f);
  top.setColorAt(0.7, sky);
  p.fillPath(body, top);
  s.Texture(body, Surface::Turf);
}

}  // namespace

void PaintBarrow(Scene& s, const QString& text) {
  s.Sky();
  s.Hills(s.horizon - 30 * s.u, s.horizon + 20 * s.u, 22 * s.u, QColor(120, 150, 100), 0.5,
          s.R().Next());
  s.Land(s.horizon, s.H);
  QPainter& p = s.P();
  const bool rings = Has(text, {"ramparts", "hill fort", "rings"});
  const double f = s.Focal();
  if (rings) {
    // The hill the fort crowns, and on its slopes the banks ringing it, each with its ditch
    // above it: the near half of each ring is what shows from below, the highest first so
    // that the lower banks stand in front of the higher.
    const double hz = s.GroundDistance(s.horizon + 0.12 * (s.H - s.horizon));
    const double hx = (s.W / 2 - s.vanishX) / f * hz, foot = 120, high = 24;
    Mound(s, hx, hz, foot * 1.3, foot, high, 0);
    for (int ring = 1; ring <= 3; ++ring) {
      const double share = 0.3 + 0.2 * ring;  // of the way from the top to the foot
      const double lift = high * std::sqrt(1.0 - share * share);
      const auto arc = [&](double grow, double above) {
        QPolygonF edge;
        for (int i = 0; i <= 48; ++i) {
          const double a = std::numbers::pi * i / 48;  // the near half, left to right
          const double rx = foot * 1.3 / 2 * share * grow, rz = foot / 2 * share * grow;
          edge << s.OnGround(hx - std::cos(a) * rx, hz - std::sin(a) * rz) -
                      QPointF(0, (lift + above) * f / (hz - std::sin(a) * rz));
        }
        return edge;
      };
      const QPolygonF crest = arc(1.0, 3.5), base = arc(1.06, -1.0), ditch = arc(0.94, -1.0);
      QPolygonF face = base;
      for (auto it = crest.rbegin(); it != crest.rend(); ++it) face << *it;
      QPolygonF behind = crest;
      for (auto it = ditch.rbegin(); it != ditch.rend(); ++it) behind << *it;
      p.setPen(Qt::NoPen);
      p.setBrush(s.Face(Scale(s.Grass(), 0.8), s.lightX > 0 ? -1 : 1));  // the ditch in shade
      p.drawPolygon(behind);
      p.setBrush(s.Face(s.Grass(), 0));
      p.drawPolygon(face);
      p.setPen(QPen(s.Face(Scale(s.Grass(), 1.12), 2), std::max(1.0, 2 * s.u)));
      p.drawPolyline(crest);
      p.setPen(Qt::NoPen);
      QPainterPath bank;
      bank.addPolygon(face);
      s.Texture(bank, Surface::Turf);
    }
    s.Foreground(s.H * 0.9);
    return;
  }
  // One great mound, or a cemetery of smaller ones scattered over the field; a long barrow
  // lies along the ridge.
  const bool cemetery = Has(text, {"seventeen", "cemetery", "mounds"});
  const double near = s.GroundDistance(s.H * (cemetery ? 0.8 : 0.74));
  const bool long_ = Has(text, {"long"});
  struct Place {
    double x, z, size;
  };
  std::vector<Place> mounds;
  if (cemetery) {
    for (int i = 0; i < 9; ++i)
      mounds.push_back(
          {s.R().Range(-90, 90), near * s.R().Range(1.0, 4.0), s.R().Range(0.35, 0.6)});
  } else {
    mounds.push_back({s.R().Range(-10, 10), near, 1.0});
  }
  std::sort(mounds.begin(), mounds.end(), [](const Place& a, const Place& b) { return a.z > b.z; });
  for (const Place& m : mounds) {
    const double foot = (long_ ? 70 : 40) * m.size;
    Mound(s, m.x + (s.W / 2 - s.vanishX) / f * m.z, m.z, foot, long_ ? 20 : foot,
          (long_ ? 5.5 : 9.0) * m.size, s.R().Range(-0.3, 0.3));
  }
  s.Foreground(s.H * 0.92);
}

namespace {

// A galloping horse cut through the turf to the chalk, on the face of the down: drawn long
// and slender, as such figures are, and foreshortened by the slope it lies on.
void WhiteHorse(Scene& s) {
  QPainter& p = s.P();
  // The figure in its own units: 1 from tail to muzzle, y downwards.
  QPainterPath body;
  body.moveTo(0.10, 0.12);
  body.cubicTo(0.30, 0.06, 0.50, 0.10, 0.62, 0.07);    // the back to the withers
  body.cubicTo(0.70, 0.04, 0.76, -0.02, 0.82, -0.04);  // the crest of the neck
  body.cubicTo(0.88, -0.06, 0.93, -0.02, 0.98, 0.02);  // the head to the muzzle
  body.lineTo(0.95, 0.04);
  body.cubicTo(0.90, 0.03, 0.86, 0.02, 0.83, 0.04);  // the jaw
  body.cubicTo(0.78, 0.08, 0.74, 0.14, 0.70, 0.17);  // the throat to the chest
  body.cubicTo(0.60, 0.20, 0.40, 0.19, 0.24, 0.18);  // the belly
  body.cubicTo(0.16, 0.18, 0.10, 0.16, 0.10, 0.12);  // the quarters
  QPainterPath limbs;
  const auto limb = [&](QPointF from, QPointF knee, QPointF hoof) {
    QPainterPath l(from);
    l.quadTo(knee, hoof);
    limbs.addPath(l);
  };
  limb({0.66, 0.17}, {0.76, 0.24}, {0.86, 0.26});  // forelegs reaching out
  limb({0.62, 0.18}, {0.66, 0.28}, {0.72, 0.36});
  limb({0.22, 0.17}, {0.14, 0.26}, {0.04, 0.30});  // hind legs thrown back
  limb({0.28, 0.18}, {0.26, 0.28}, {0.18, 0.37});
  limb({0.11, 0.12}, {0.04, 0.12}, {0.0, 0.20});      // the tail
  limb({0.83, -0.04}, {0.83, -0.08}, {0.81, -0.10});  // an ear
  QPainterPathStroker stroke;
  stroke.setWidth(0.022);
  stroke.setCapStyle(Qt::RoundCap);
  QPainterPath figure = body.united(stroke.createStroke(limbs));
  // The eye is a round of turf left in the chalk.
  QPainterPath eye;
  eye.addEllipse(QPointF(0.87, -0.015), 0.01, 0.008);
  figure = figure.subtracted(eye);
  // On the slope: a long figure, squeezed in height by the angle the camera sees the slope at,
  // a little turned with the hillside.
  const double length = s.W * 0.56;
  QTransform onSlope;
  onSlope.translate(s.W * s.R().Range(0.2, 0.26), s.horizon - 62 * s.u);
  onSlope.shear(0, s.R().Range(-0.06, 0.04));
  onSlope.scale(length, length * 0.62);
  const QPainterPath cut = onSlope.map(figure);
  // The cut's lower edge shows a lip of turf in shade, its face the white of the chalk with
  // the grey of trodden and weathered patches.
  p.fillPath(cut.translated(0, 1.5 * s.u), s.Lit(Scale(s.Grass(), 0.62)));
  p.fillPath(cut, s.Lit(QColor(244, 243, 236)));
  s.Texture(cut, Surface::Sand);
}

}  // namespace

void PaintDowns(Scene& s, const QString& text) {
  s.Sky();
  s.Hills(s.horizon - 60 * s.u, s.horizon + 30 * s.u, 40 * s.u, QColor(130, 160, 110), 0.5,
          s.R().Next());
  // A chalk figure needs the steep open face of a down close enough to see it on.
  const bool figure = Has(text, {"white horse"});
  s.Hills(s.horizon - (figure ? 110 : 10) * s.u, s.horizon + 80 * s.u, (figure ? 22 : 60) * s.u,
          QColor(120, 160, 90), figure ? 0.12 : 0.25, s.R().Next(), !figure);
  if (figure) WhiteHorse(s);
  s.Land(s.horizon + 60 * s.u, s.H);
  s.FarCountry(s.horizon + 60 * s.u);  // hedgerow trees where the fields meet the hill
  QPainter& p = s.P();
  if (Has(text, {"bracken", "heather", "moor"})) {
    const QColor tint = s.season == Season::Autumn ? QColor(190, 110, 50) : QColor(150, 100, 140);
    QColor c = s.Lit(tint);
    c.setAlphaF(0.45f);
    p.fillRect(QRectF(0, s.horizon + 40 * s.u, s.W, s.H), c);
  }
  s.Foreground(s.H * 0.88);
}

void PaintLake(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const double shore = s.horizon + 20 * s.u;
  s.Hills(s.horizon - 60 * s.u, shore, 40 * s.u, QColor(80, 120, 70), 0.35, s.R().Next());
  s.TreeRow(shore, -10, s.W + 10, 40 * s.u, 0.2);
  // The water mirrors the sky and the shore.
  s.StillWater(shore, s.H, QColor(50, 80, 76));
  // What stands on the shore: a moated manor rising straight from its water, a mill, or a
  // boathouse; each turned a little from the camera.
  Building shoreside;
  shoreside.ground = shore + 2 * s.u;
  shoreside.turn = s.R().Range(0.25, 0.5);
  shoreside.chimneys = 2;
  shoreside.door = false;
  bool built = true;
  if (Has(text, {"moat", "manor"})) {
    shoreside.w = s.W * 0.46;
    shoreside.h = 96 * s.u;
    shoreside.x = s.W * s.R().Range(0.2, 0.34);
    shoreside.wall = s.Stone();
    shoreside.roof = s.RoofColour();
    shoreside.columns = 8;
    shoreside.rows = 2;
    shoreside.roofKind = Building::Roof::Gable;
    shoreside.pitch = 0.5;
  } else if (Has(text, {"mill"})) {
    shoreside.w = 160 * s.u;
    shoreside.h = 90 * s.u;
    shoreside.x = s.W * 0.3;
    shoreside.wall = QColor(238, 236, 228);
    shoreside.roof = QColor(80, 80, 90);
    shoreside.columns = 5;
    shoreside.rows = 3;
  } else if (Has(text, {"boathouse"})) {
    // Near enough to see the thatch and the boats' doorway.
    shoreside.w = s.W * 0.42;
    shoreside.h = 60 * s.u;
    shoreside.x = s.W * 0.28;
    shoreside.wall = QColor(150, 112, 80);
    shoreside.roof = QColor(196, 166, 104);
    shoreside.columns = 3;
    shoreside.rows = 1;
    shoreside.pitch = 0.8;
    shoreside.chimneys = 0;
    shoreside.door = true;
  } else {
    built = false;
  }
  if (built) s.Build(shoreside);
  s.Reflect(shore, s.H);
  const int boats = Has(text, {"sailing", "dinghies", "race", "yacht"}) ? 6
                    : Has(text, {"swan"})                               ? 0
                                                                        : 2;
  for (int i = 0; i < boats; ++i)
    s.Boat(s.R().Range(0.1, 0.9) * s.W, s.R().Range(shore + 40 * s.u, s.H * 0.9), 18 * s.u,
           QColor(240, 240, 240), true);
  if (Has(text, {"swan", "lilies", "carp"})) {
    // Swans gliding: the body low in the water, the neck in its curve, the orange bill.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
      const double y = s.R().Range(shore + 40 * s.u, s.H * 0.9);
      const double m = s.Metre(y) * 2.0, dir = s.R().Chance(0.5) ? 1.0 : -1.0;
      const QPointF at(s.R().Range(0.2, 0.8) * s.W, y);
      QPainterPath body;
      body.moveTo(at + QPointF(-0.7 * dir * m, -0.05 * m));
      body.cubicTo(at + QPointF(-0.6 * dir * m, -0.45 * m), at + QPointF(0.3 * dir * m, -0.4 * m),
                   at + QPointF(0.55 * dir * m, -0.1 * m));
      body.lineTo(at + QPointF(0.45 * dir * m, 0));
      body.lineTo(at + QPointF(-0.55 * dir * m, 0));
      body.closeSubpath();
      p.fillPath(body, s.Face(QColor(250, 250, 246), 0));
      QPainterPath neck(at + QPointF(0.35 * dir * m, -0.2 * m));
      neck.cubicTo(at + QPointF(0.6 * dir * m, -0.5 * m), at + QPointF(0.25 * dir * m, -0.8 * m),
                   at + QPointF(0.42 * dir * m, -1.0 * m));
      p.strokePath(neck, QPen(s.Face(QColor(250, 250, 246), 1), std::max(1.0, 0.12 * m),
                              Qt::SolidLine, Qt::RoundCap));
      p.setBrush(s.Lit(QColor(232, 120, 40)));
      p.drawEllipse(at + QPointF(0.52 * dir * m, -0.98 * m), 0.1 * m, 0.04 * m);
      // The swan's reflection, broken by its wake.
      p.setBrush(QColor(255, 255, 255, 50));
      p.drawEllipse(at + QPointF(0, 0.12 * m), 0.6 * m, 0.1 * m);
    }
  }
}

void PaintRiver(Scene& s, const QString& text) {
  s.Sky();
  QPainter& p = s.P();
  const double bank = s.horizon + 10 * s.u;
  s.Hills(s.horizon - 20 * s.u, bank, 14 * s.u, QColor(110, 140, 100), 0.5, s.R().Next());
  if (Has(text,
          {"salt", "marsh", "saltings", "decoy", "geese", "hide", "terns", "reed", "creek"})) {
    // Saltmarsh on a flat plane: drifts of grass, sea lavender and samphire lying across the
    // view and thinning to lines with distance, pools holding the sky, a creek winding through.
    QLinearGradient ground(0, bank, 0, s.H);
    ground.setColorAt(0, s.Far(QColor(150, 150, 100), 0.45));
    ground.setColorAt(1, s.Lit(QColor(128, 130, 80)));
    p.fillRect(QRectF(0, bank, s.W, s.H - bank), ground);
    static const QColor kMarsh[] = {QColor(150, 150, 96), QColor(118, 136, 82),
                                    QColor(146, 126, 140), QColor(172, 152, 100),
                                    QColor(100, 116, 74)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 320; ++i) {
      const double t = s.R().Uniform();
      const double y = bank + (s.H - bank) * t * t;  // as many drifts to each depth
      const double m = s.Metre(y);
      p.setBrush(s.Far(kMarsh[s.R().Int(0, 4)], s.DistanceAt(y)));
      p.drawEllipse(QPointF(s.R().Range(-0.1, 1.1) * s.W, y), s.R().Range(6, 30) * m,
                    s.R().Range(0.3, 1.2) * m);
    }
    QPainterPath marsh;
    marsh.addRect(QRectF(0, bank, s.W, s.H - bank));
    s.Texture(marsh, Surface::Turf);
    // A ground circle is flattened by the camera's height over its distance.
    const auto flatten = [&](double y) { return std::max(0.03, (y - s.horizon) / (1.1 * s.W)); };
    const auto skyIn = [&](double y) {  // nearer water mirrors the sky higher up
      return MixColour(s.skyLow, s.skyTop, std::clamp((y - bank) / (s.H - bank), 0.0, 1.0) * 0.7);
    };
    for (int i = 0; i < 9; ++i) {
      const double t = s.R().Range(0.08, 0.85);
      const double y = bank + (s.H - bank) * t * t, m = s.Metre(y);
      const QPointF at(s.R().Range(0, s.W), y);
      const double rx = s.R().Range(4, 14) * m, ry = rx * flatten(y);
      p.setBrush(s.Far(QColor(92, 80, 60), s.DistanceAt(y)));
      p.drawEllipse(at + QPointF(0, -ry * 0.1), rx * 1.03, ry * 1.1);
      p.setBrush(skyIn(y));
      p.drawEllipse(at, rx, ry);
    }
    // A creek winding towards the camera, widening as it comes: mud banks lit on the light's
    // side, then the sky in the water.
    const double phase = s.R().Range(0, 6.3), swing = s.R().Range(0.15, 0.3) * s.W;
    const uint32_t widthSeed = s.R().Next();
    std::vector<std::pair<QPointF, double>> course;
    for (double t = 0; t <= 1.0; t += 0.01) {
      const double y = bank + 2 * s.u + (s.H - bank) * t * t;
      const double x = s.vanishX + std::sin(t * 7 + phase) * swing * t;
      // The channel widens and narrows as the tide has cut it.
      const double cut = 0.6 + 0.8 * Fbm(t * 9.0, 0.5, 2, widthSeed);
      course.emplace_back(QPointF(x, y), (1.5 + 60 * t * t) * cut * s.u);
    }
    for (int pass = 0; pass < 3; ++pass) {
      for (size_t i = 1; i < course.size(); ++i) {
        const double w = course[i].second * (pass == 2 ? 1.0 : pass == 1 ? 1.12 : 1.25);
        const QPointF shift(pass == 1 ? s.lightX * w * 0.08 : 0, pass == 1 ? -w * 0.06 : 0);
        const QColor colour =
            pass == 0   ? s.Far(QColor(80, 68, 52), s.DistanceAt(course[i].first.y()))
            : pass == 1 ? s.Far(QColor(132, 116, 88), s.DistanceAt(course[i].first.y()))
                        : MixColour(skyIn(course[i].first.y()), s.Lit(QColor(60, 80, 86)), 0.15);
        p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(course[i - 1].first + shift, course[i].first + shift);
      }
    }
    s.FarCountry(bank);
    // Reeds in front: clumps of thin leaning stems, the back ones in shade, feathery plumes on
    // some.
    for (int i = 0; i < 110; ++i) {
      const double x = s.R().Range(-10, s.W + 10), y = s.R().Range(s.H * 0.82, s.H + 8 * s.u);
      const double h = s.R().Range(24, 60) * s.u * (y - s.H * 0.66) / (s.H * 0.34);
      const double lean = s.R().Range(-0.3, 0.3);
      for (int k = 0; k < 9; ++k) {
        const double bend = lean + s.R().Range(-0.15, 0.15);
        const QPointF root(x + s.R().Range(-5, 5) * s.u, y);
        const QPointF tip = root + QPointF(bend * h, -h * s.R().Range(0.6, 1.1));
        const QPointF knee = root + QPointF(bend * h * 0.3, -h * 0.55);
        const double tone = k < 4 ? 0.6 : s.R().Range(0.9, 1.25);
        p.setPen(QPen(s.Lit(Scale(k % 2 ? QColor(176, 154, 92) : QColor(136, 140, 80), tone)),
                      std::max(0.6, 0.9 * s.u), Qt::SolidLine, Qt::RoundCap));
        QPainterPath stem(root);
        stem.quadTo(knee, tip);
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        if (k == 5 && s.R().Chance(0.5)) {
          p.setPen(Qt::NoPen);
          p.setBrush(s.Lit(QColor(150, 122, 96), tone));
          for (int f = 0; f < 4; ++f)
            p.drawEllipse(tip + QPointF(bend * f * 2 * s.u, f * 2.2 * s.u), 1.6 * s.u, 2.6 * s.u);
        }
      }
    }
    p.setPen(Qt::NoPen);
    if (Has(text, {"geese", "birds", "terns", "waders", "fowl"})) {
      p.setPen(QPen(s.Lit(QColor(50, 50, 50)), 1.4 * s.u));
      for (int i = 0; i < 18; ++i) {
        const QPointF c(s.R().Range(0.1, 0.9) * s.W, s.R().Range(0.15, 0.6) * s.horizon);
        p.drawLine(c, c + QPointF(-6 * s.u, -3 * s.u));
        p.drawLine(c, c + QPointF(6 * s.u, -3 * s.u));
      }
    }
    if (Has(text, {"chimney", "salt pans"}))
      s.TowerAt(s.W * 0.7, bank + 10 * s.u, 16 * s.u, 90 * s.u, QColor(170, 90, 70), false, 0);
    return;
  }
  QLinearGradient water(0, bank, 0, s.H);
  water.setColorAt(0, s.Far(QColor(110, 150, 170), 0.3));
  water.setColorAt(1, s.Lit(QColor(70, 110, 130)));
  p.fillRect(QRectF(0, bank, s.W, s.H - bank), water);
  // What stands on the far bank: a squat artillery fort at the river's mouth, an inn with its
  // terrace, or the city's fronts above a granite embankment; otherwise fields and trees.
  const bool fort = Has(text, {"fort"}), inn = Has(text, {"inn", "pub", "tavern"});
  const bool city = !fort && !inn && Has(text, {"embankment", "london", "city"});
  if (fort) {
    const QColor stone = s.Stone();
    const double cx = s.W * s.R().Range(0.35, 0.6);
    s.TowerAt(cx - 120 * s.u, bank + 4 * s.u, 110 * s.u, 34 * s.u, Scale(stone, 0.95), true, 0);
    s.TowerAt(cx + 120 * s.u, bank + 4 * s.u, 110 * s.u, 34 * s.u, Scale(stone, 0.95), true, 0);
    s.TowerAt(cx, bank + 4 * s.u, 150 * s.u, 62 * s.u, stone, true, 0);
  } else if (inn) {
    s.TreeRow(bank, -10, s.W + 10, 34 * s.u, 0.25);
    Building house;
    house.x = s.W * s.R().Range(0.25, 0.45);
    house.ground = bank + 2 * s.u;
    house.w = 220 * s.u;
    house.h = 70 * s.u;
    house.wall = QColor(238, 234, 222);
    house.roof = s.RoofColour();
    house.columns = 5;
    house.rows = 2;
    house.chimneys = 2;
    house.turn = s.R().Range(0.25, 0.45);
    s.Build(house);
    // The terrace along the water: parasols over the tables, and people at them.
    for (int k = 0; k < 5; ++k) {
      const double x = house.x + k * 50 * s.u + s.R().Range(-8, 8) * s.u;
      p.setPen(QPen(s.Lit(QColor(90, 80, 70)), 1.2 * s.u));
      p.drawLine(QPointF(x, bank + 1 * s.u), QPointF(x, bank - 22 * s.u));
      p.setPen(Qt::NoPen);
      QPolygonF shade;
      shade << QPointF(x - 18 * s.u, bank - 18 * s.u) << QPointF(x, bank - 27 * s.u)
            << QPointF(x + 18 * s.u, bank - 18 * s.u);
      p.setBrush(s.Face(k % 2 ? QColor(200, 60, 50) : QColor(236, 230, 214), 0));
      p.drawPolygon(shade);
    }
    s.People(bank - 1 * s.u, bank + 1 * s.u, 9);
  } else if (city) {
    for (double x = -20 * s.u; x < s.W;) {
      // Each front stands behind the embankment, under a roof of its own kind.
      Building front;
      front.x = x;
      front.ground = bank - 12 * s.u;
      front.w = s.R().Range(70, 140) * s.u;
      front.h = s.R().Range(50, 130) * s.u;
      front.depth = 0.3;
      front.wall = s.Wallpaper();
      front.roof = s.RoofColour();
      front.columns = std::max(2, static_cast<int>(front.w / (20 * s.u)));
      front.rows = std::max(2, static_cast<int>(front.h / (24 * s.u)));
      front.roofKind = s.R().Chance(0.4) ? Building::Roof::Flat : Building::Roof::Hipped;
      front.pitch = 0.25;
      front.door = false;
      s.Build(front);
      x += front.w + s.R().Range(0, 6) * s.u;
    }
    // Plane trees along the embankment's walk, then the granite wall itself with its lamps.
    for (double x = s.R().Range(0, 60) * s.u; x < s.W; x += s.R().Range(80, 130) * s.u)
      s.Tree(x, bank - 12 * s.u, 26 * s.u, false, 0.15);
    QPainterPath wall;
    wall.addRect(QRectF(0, bank - 12 * s.u, s.W, 14 * s.u));
    p.fillPath(wall, s.Face(QColor(170, 166, 158), 0));
    s.Stonework(wall, QColor(170, 166, 158), 4 * s.u);
    p.fillRect(QRectF(0, bank - 13 * s.u, s.W, 2 * s.u), s.Face(QColor(196, 192, 184), 2));
    for (double x = s.R().Range(10, 40) * s.u; x < s.W; x += 70 * s.u) {
      p.setPen(QPen(s.Lit(QColor(40, 44, 40)), 1.4 * s.u));
      p.drawLine(QPointF(x, bank - 13 * s.u), QPointF(x, bank - 36 * s.u));
      p.setPen(Qt::NoPen);
      p.setBrush(s.Dark() ? QColor(255, 220, 150) : s.Lit(QColor(60, 64, 60)));
      p.drawEllipse(QPointF(x, bank - 38 * s.u), 2.6 * s.u, 3.2 * s.u);
    }
  } else {
    s.TreeRow(bank, -10, s.W + 10, 30 * s.u, 0.3);
  }
  s.Reflect(bank, s.H);
  if (Has(text, {"chain ferry"})) {
    // The chain ferry: a flat deck with railings and cars, hauling itself along its chains.
    const double y = s.H * 0.8, m = s.Metre(y), cx = s.W * s.R().Range(0.35, 0.65);
    p.setPen(QPen(s.Lit(QColor(50, 46, 44)), std::max(0.8, 0.05 * m)));
    p.drawLine(QPointF(0, y - 0.2 * m), QPointF(s.W, y - 0.4 * m));
    p.setPen(Qt::NoPen);
    QPolygonF deck;
    deck << QPointF(cx - 9 * m, y) << QPointF(cx + 9 * m, y) << QPointF(cx + 8 * m, y - 1.2 * m)
         << QPointF(cx - 8 * m, y - 1.2 * m);
    p.setBrush(s.Face(QColor(70, 80, 90), 0));
    p.drawPolygon(deck);
    p.setBrush(s.Face(QColor(220, 220, 214), 0));
    p.drawRect(QRectF(cx - 8 * m, y - 2.2 * m, 16 * m, 0.3 * m));
    static const QColor kCars[] = {QColor(180, 30, 30), QColor(40, 60, 110), QColor(230, 230, 226)};
    for (int k = 0; k < 3; ++k) {
      const double x = cx - 6 * m + k * 5 * m;
      p.setBrush(s.Face(kCars[k], 0));
      p.drawRoundedRect(QRectF(x, y - 2.6 * m, 4 * m, 1.3 * m), 0.3 * m, 0.3 * m);
      p.setBrush(s.Lit(QColor(60, 70, 80)));
      p.drawRect(QRectF(x + 1 * m, y - 3.2 * m, 2.2 * m, 0.7 * m));
    }
  } else if (Has(text, {"ferry", "boats", "catamaran", "river buses", "dragon"})) {
    for (int i = 0; i < 3; ++i)
      s.Boat(s.R().Range(0.15, 0.85) * s.W, s.R().Range(bank + 60 * s.u, s.H * 0.9), 30 * s.u,
             QColor(230, 230, 230), false);
  }
}

namespace {

// A deer side on, standing with its feet at `feet`, `metre` pixels a metre; facing right when
// `dir` is 1. A grazing deer holds its head low; a stag's antlers show when it looks up.
void Deer(Scene& s, QPointF feet, double metre, double dir, bool grazing) {
  QPainter& p = s.P();
  const double m = metre * 0.9;
  const auto at = [&](double x, double y) { return feet + QPointF(x * dir * m, -y * m); };
  const QColor coat(160, 106, 66);
  s.CastShadow(feet.x(), feet.y(), 1.4 * m, 1.0 * m);
  // Legs: far pair darker, near pair lit, each bent at the knee.
  const auto leg = [&](double x, double stride, double shade) {
    p.setPen(
        QPen(s.Face(Scale(coat, shade), 0), std::max(0.7, 0.1 * m), Qt::SolidLine, Qt::RoundCap));
    QPainterPath l(at(x, 0.95));
    l.lineTo(at(x + stride * 0.5, 0.45));
    l.lineTo(at(x + stride, 0.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(l);
  };
  leg(-0.55, 0.08, 0.6);
  leg(0.45, -0.06, 0.6);
  // Body: deep in the chest, lit along the back, the belly in its own shade.
  QPainterPath body;
  body.moveTo(at(-0.75, 1.05));
  body.cubicTo(at(-0.8, 1.5), at(0.5, 1.55), at(0.7, 1.35));
  body.cubicTo(at(0.85, 1.1), at(0.6, 0.78), at(0.3, 0.8));
  body.cubicTo(at(0.0, 0.75), at(-0.5, 0.8), at(-0.75, 1.05));
  QLinearGradient shade(0, feet.y() - 1.55 * m, 0, feet.y() - 0.75 * m);
  shade.setColorAt(0, s.Lit(coat, 1.2));
  shade.setColorAt(1, s.Lit(coat, 0.55));
  p.setPen(Qt::NoPen);
  p.fillPath(body, shade);
  // Neck and head, low to the grass or raised.
  // The neck from the shoulders to the head, as wide as a neck across its own length.
  const double hx = grazing ? 1.25 : 1.05, hy = grazing ? 0.35 : 2.05;
  const double mx = 0.65, my = 1.25, len = std::hypot(hx - mx, hy - my);
  const double nx = -(hy - my) / len, ny = (hx - mx) / len;
  const QPointF head = at(hx, hy);
  QPainterPath neck;
  neck.moveTo(at(mx + nx * 0.24, my + ny * 0.24));
  neck.lineTo(at(hx + nx * 0.1, hy + ny * 0.1));
  neck.lineTo(at(hx - nx * 0.1, hy - ny * 0.1));
  neck.lineTo(at(mx - nx * 0.24, my - ny * 0.24));
  neck.closeSubpath();
  p.fillPath(neck, shade);
  p.setBrush(s.Lit(coat, 1.0));
  p.drawEllipse(head + QPointF(0.12 * dir * m, 0.04 * m), 0.2 * m, 0.1 * m);
  p.setBrush(s.Lit(Scale(coat, 0.8)));
  p.drawEllipse(head + QPointF(-0.08 * dir * m, -0.12 * m), 0.05 * m, 0.1 * m);  // ear
  if (!grazing) {
    // Antlers.
    p.setPen(QPen(s.Lit(QColor(120, 100, 80)), std::max(0.6, 0.04 * m)));
    const QPointF base = head + QPointF(-0.05 * dir * m, -0.1 * m);
    p.drawLine(base, base + QPointF(-0.15 * dir * m, -0.5 * m));
    p.drawLine(base + QPointF(-0.08 * dir * m, -0.25 * m), base + QPointF(0.1 * dir * m, -0.4 * m));
    p.setPen(Qt::NoPen);
  }
  // The pale rump.
  p.setBrush(s.Lit(QColor(236, 226, 206)));
  p.drawEllipse(at(-0.72, 1.2), 0.1 * m, 0.14 * m);
  leg(-0.45, -0.1, 1.0);
  leg(0.55, 0.1, 1.0);
}

// A penguin standing at `feet`, `h` pixels tall, turned a little to one side.
void Penguin(Scene& s, QPointF feet, double h, double turn) {
  QPainter& p = s.P();
  s.CastShadow(feet.x(), feet.y(), h * 0.4, h * 0.7);
  QPainterPath body;
  body.moveTo(feet + QPointF(-0.18 * h, 0));
  body.cubicTo(feet + QPointF(-0.3 * h, -0.5 * h), feet + QPointF(-0.16 * h, -0.95 * h),
               feet + QPointF(0, -h));
  body.cubicTo(feet + QPointF(0.16 * h, -0.95 * h), feet + QPointF(0.3 * h, -0.5 * h),
               feet + QPointF(0.18 * h, 0));
  body.closeSubpath();
  p.fillPath(body, s.Face(QColor(28, 30, 36), 0));
  QPainterPath front;
  front.addEllipse(feet + QPointF(turn * 0.06 * h, -0.42 * h), 0.14 * h, 0.38 * h);
  QLinearGradient belly(feet.x() - 0.14 * h, 0, feet.x() + 0.14 * h, 0);
  belly.setColorAt(0, s.Face(QColor(246, 246, 240), -1));
  belly.setColorAt(1, s.Face(QColor(246, 246, 240), 1));
  p.fillPath(front.intersected(body), belly);
  p.setPen(Qt::NoPen);
  p.setBrush(s.Lit(QColor(236, 140, 40)));
  QPolygonF beak;
  beak << feet + QPointF(turn * 0.08 * h, -0.9 * h) << feet + QPointF(turn * 0.28 * h, -0.86 * h)
       << feet + QPointF(turn * 0.08 * h, -0.84 * h);
  p.drawPolygon(beak);
  p.setBrush(s.Lit(QColor(250, 200, 60)));
  p.drawEllipse(feet + QPointF(turn * 0.02 * h, -0.86 * h), 0.05 * h, 0.03 * h);
  p.setBrush(s.Face(QColor(20, 22, 28), 0));
  p.drawEllipse(feet + QPointF(-turn * 0.2 * h, -0.55 * h), 0.05 * h, 0.22 * h);  // flipper
}

// The penguin pool: an oval of water inside a curved white wall, two spiral ramps of thin
// concrete crossing above it, penguins on the ramps and at the water's edge. Everything is laid
// out on the ground in metres.
void PenguinPool(Scene& s) {
  QPainter& p = s.P();
  s.horizon = s.H * 0.4;  // looking down into the pool from the visitors' rail
  s.Sky();
  s.TreeRow(s.horizon - 10 * s.u, -10, s.W + 10, 36 * s.u, 0.3);
  s.Paving(s.horizon, s.H, QColor(200, 196, 186));
  const double f = s.Focal();
  const double cz = s.GroundDistance(s.H * 0.8), cx = (s.W / 2 - s.vanishX) / f * cz, rx = 11,
               rz = 7;
  const auto at = [&](double a, double scale, double up) {
    const double z = cz + std::sin(a) * rz * scale;
    return s.OnGround(cx + std::cos(a) * rx * scale, z) - QPointF(0, up * f / z);
  };
  const QColor concrete(236, 234, 226);
  // The curved wall round the back of the pool, its inner face lit or shaded along its curve.
  constexpr int kSteps = 64;
  for (int i = 0; i < kSteps; ++i) {
    const double a0 = std::numbers::pi * (1.0 + static_cast<double>(i) / kSteps);
    const double a1 = std::numbers::pi * (1.0 + static_cast<double>(i + 1) / kSteps);
    QPolygonF face;
    face << at(-a0, 1.15, 0) << at(-a1, 1.15, 0) << at(-a1, 1.15, 2.6) << at(-a0, 1.15, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(s.Face(concrete, std::cos(a0) * s.lightX > 0 ? -1 : 1));
    p.drawPolygon(face);
  }
  // The water, mirroring the sky, with the pale floor of the pool showing through near the
  // camera.
  QPolygonF water;
  for (int i = 0; i < kSteps; ++i) water << at(2 * std::numbers::pi * i / kSteps, 1.0, 0);
  QLinearGradient blue(0, water.boundingRect().top(), 0, water.boundingRect().bottom());
  blue.setColorAt(0, MixColour(s.skyLow, QColor(60, 150, 180), 0.5));
  blue.setColorAt(1, s.Lit(QColor(70, 170, 190)));
  p.setBrush(blue);
  p.drawPolygon(water);
  p.setPen(QPen(s.Face(concrete, 2), std::max(1.0, 0.3 * f / cz)));
  p.drawPolyline(water << water.front());
  p.setPen(Qt::NoPen);
  // The two ramps: each climbs half way round the pool from opposite ends, crossing the
  // other in the air. Drawn in pieces, the farthest first.
  struct Piece {
    QPolygonF top, side;
    double z;
  };
  std::vector<Piece> pieces;
  for (int ramp = 0; ramp < 2; ++ramp) {
    for (int i = 0; i < 40; ++i) {
      const double t0 = i / 40.0, t1 = (i + 1) / 40.0;
      const double start = ramp ? 0.0 : std::numbers::pi, sweep = std::numbers::pi * 1.1;
      const double a0 = start + sweep * t0, a1 = start + sweep * t1;
      const double h0 = 3.2 * t0, h1 = 3.2 * t1;
      Piece piece;
      piece.top << at(a0, 0.5, h0) << at(a1, 0.5, h1) << at(a1, 0.66, h1) << at(a0, 0.66, h0);
      piece.side << at(a0, 0.66, h0) << at(a1, 0.66, h1) << at(a1, 0.66, h1 - 0.25)
                 << at(a0, 0.66, h0 - 0.25);
      piece.z = cz + std::sin((a0 + a1) / 2) * rz * 0.58;
      pieces.push_back(piece);
    }
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.z > b.z; });
  for (const Piece& piece : pieces) {
    p.setBrush(s.Face(concrete, 0));
    p.drawPolygon(piece.side);
    p.setBrush(s.Face(concrete, 2));
    p.drawPolygon(piece.top);
  }
  // Penguins at the water's edge and up the ramps.
  std::vector<std::pair<QPointF, double>> birds;
  for (int i = 0; i < 12; ++i) {
    const double a = s.R().Range(0, 2 * std::numbers::pi);
    const bool onRamp = s.R().Chance(0.4);
    const double z = cz + std::sin(a) * rz * (onRamp ? 0.58 : 1.05);
    birds.emplace_back(onRamp ? at(a, 0.58, 1.6) : at(a, 1.05, 0), 0.7 * f / z);
  }
  std::sort(birds.begin(), birds.end(),
            [](const auto& a, const auto& b) { return a.first.y() < b.first.y(); });
  for (const auto& [foot, height] : birds) Penguin(s, foot, height, s.R().Chance(0.5) ? 1 : -1);
}

}  // namespace

void PaintAnimals(Scene& s, const QString& text) {
  // Animals are photographed from nearer the ground than the kit's camera stands: they show
  // this much larger than a thing at their distance would.
  constexpr double kCloser = 2.2;
  if (Has(text, {"penguin"})) {
    PenguinPool(s);
    return;
  }
  s.Sky();
  s.Hills(s.horizon - 20 * s.u, s.horizon + 4 * s.u, 14 * s.u, QColor(110, 140, 100), 0.5,
          s.R().Next());
  s.TreeRow(s.horizon + 4 * s.u, -10, s.W + 10, 40 * s.u, 0.3);
  s.Land(s.horizon + 4 * s.u, s.H, false);
  for (int i = 0; i < 4; ++i)
    s.Tree(s.R().Range(0, s.W), s.H * s.R().Range(0.62, 0.7), 60 * s.u, false, 0.05);
  // Deer or wild horses grazing, the far ones first.
  const bool horses = Has(text, {"horse"});
  std::vector<QPointF> herd;
  for (int i = 0; i < 9; ++i)
    herd.emplace_back(s.R().Range(0.05, 0.95) * s.W,
                      s.horizon + (s.H - s.horizon) * s.R().Range(0.3, 0.97));
  std::sort(herd.begin(), herd.end(),
            [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  // Wild horses are duns and bays, with the odd dark one.
  static const QColor kCoats[] = {QColor(176, 140, 96), QColor(120, 76, 44), QColor(150, 110, 70),
                                  QColor(70, 52, 40)};
  for (const QPointF& at : herd) {
    const int facing = s.R().Chance(0.5) ? 1 : -1;
    const bool grazing = s.R().Chance(0.6);
    if (horses)
      s.Horse(at.x(), at.y(), 1.45 * kCloser * s.Metre(at.y()), facing,
              grazing ? Scene::Gait::Graze : Scene::Gait::Stand, 0, kCoats[s.R().Int(0, 3)]);
    else
      Deer(s, at, kCloser * s.Metre(at.y()), facing, grazing);
  }
}

namespace {

// A ridge under bracken, copper and gold in autumn and green in summer, rising across the
// view with a walkers' path climbing it, other ridges paler behind.
void BrackenRidge(Scene& s) {
  QPainter& p = s.P();
  s.Sky();
  s.Hills(s.horizon - 40 * s.u, s.horizon + 20 * s.u, 26 * s.u, QColor(120, 130, 110), 0.55,
          s.R().Next(), false);
  const bool autumn = s.season == Season::Autumn || s.season == Season::Winter;
  const QColor fern = autumn ? QColor(178, 104, 46) : QColor(96, 128, 52);
  // The ridge's skyline rises from one side to the other.
  const double rise = s.R().Chance(0.5) ? 1 : -1;
  QPainterPath ridge(QPointF(0, s.H));
  for (int i = 0; i <= 32; ++i) {
    const double t = i / 32.0, x = s.W * t;
    const double lift = (rise > 0 ? t : 1 - t) * 90 * s.u;
    ridge.lineTo(x, s.horizon + 30 * s.u - lift + (Fbm(t * 4, 1.5, 2, 17) - 0.5) * 16 * s.u);
  }
  ridge.lineTo(s.W, s.H);
  ridge.closeSubpath();
  QLinearGradient slope(0, s.horizon - 60 * s.u, 0, s.H);
  slope.setColorAt(0, s.Far(fern, 0.25));
  slope.setColorAt(1, s.Lit(Scale(fern, 0.85)));
  p.fillPath(ridge, slope);
  s.Texture(ridge, Surface::Turf);
  // The path: a pale thread climbing the slope and widening towards the camera.
  QPainterPath track(QPointF(s.W * 0.55, s.H));
  track.cubicTo(s.W * 0.35, s.H * 0.8, s.W * (rise > 0 ? 0.75 : 0.25), s.H * 0.68,
                s.W * (rise > 0 ? 0.82 : 0.18), s.horizon - 20 * s.u);
  p.strokePath(track, QPen(s.Lit(QColor(170, 150, 120)), 6 * s.u, Qt::SolidLine, Qt::RoundCap));
  // Fronds near the camera, arching over, the lit ones in front.
  for (int i = 0; i < 700; ++i) {
    const double y = s.R().Range(s.H * 0.72, s.H + 10 * s.u);
    const double h = (10 + 50 * (y - s.H * 0.72) / (s.H * 0.28)) * s.u * s.R().Range(0.6, 1.2);
    const double x = s.R().Range(-10, s.W + 10), lean = s.R().Range(-0.6, 0.6);
    QPainterPath frond(QPointF(x, y));
    frond.quadTo(x + lean * h * 0.3, y - h, x + lean * h, y - h * 0.7);
    p.strokePath(frond, QPen(s.Lit(Scale(fern, s.R().Range(0.6, 1.25))), std::max(0.7, h * 0.05),
                             Qt::SolidLine, Qt::RoundCap));
  }
  // Skylarks high over the ridge.
  p.setPen(QPen(s.Lit(QColor(60, 56, 50)), 1.2 * s.u));
  for (int i = 0; i < 3; ++i) {
    const QPointF c(s.R().Range(0.2, 0.8) * s.W, s.R().Range(0.15, 0.5) * s.horizon);
    p.drawLine(c, c + QPointF(-4 * s.u, -2 * s.u));
    p.drawLine(c, c + QPointF(4 * s.u, -2 * s.u));
  }
  p.setPen(Qt::NoPen);
}

}  // namespace

void PaintLandscape(Scene& s, const QString& text) {
  if (Has(text, {"bracken", "heather"})) {
    BrackenRidge(s);
    return;
  }
  s.Sky();
  s.Hills(s.horizon - 50 * s.u, s.horizon + 30 * s.u, 34 * s.u, QColor(120, 150, 110), 0.55,
          s.R().Next());
  s.Land(s.horizon + 10 * s.u, s.H);
  s.FarCountry(s.horizon + 10 * s.u);
  // A village in the middle distance: a church tower and roofs among trees.
  const double vx = s.W * s.R().Range(0.25, 0.75), vy = s.horizon + 40 * s.u;
  s.TowerAt(vx, vy, 20 * s.u, 50 * s.u, s.Stone(), false, s.R().Chance(0.5) ? 1 : 0);
  for (int i = 0; i < 6; ++i)
    s.House(vx + s.R().Range(-120, 100) * s.u, vy + s.R().Range(0, 10) * s.u, 26 * s.u, 16 * s.u,
            s.Wallpaper(), s.RoofColour());
  if (Has(text, {"orchard", "blossom", "apple", "cider"})) {
    // Rows of fruit trees planted on the ground, running away from the camera at a slant, the
    // farthest first; each throws its shadow on the grass between the rows.
    const double f = s.Focal(), turn = s.R().Range(-0.5, 0.5), ct = std::cos(turn),
                 st = std::sin(turn);
    const double spacing = 7.0, nearest = s.GroundDistance(s.H) * 1.1;
    const double x0 = (s.W / 2 - s.vanishX) / f * (nearest + 25);
    struct Planted {
      double x, z;
    };
    std::vector<Planted> trees;
    for (int row = -8; row <= 8; ++row) {
      for (int k = 0; k < 24; ++k) {
        const double a = row * spacing + s.R().Range(-0.4, 0.4), b = k * spacing;
        const Planted t{x0 + a * ct - b * st, nearest + 2 + a * st + b * ct};
        if (t.z > nearest) trees.push_back(t);
      }
    }
    std::sort(trees.begin(), trees.end(),
              [](const Planted& a, const Planted& b) { return a.z > b.z; });
    for (const Planted& t : trees) {
      const QPointF foot = s.OnGround(t.x, t.z);
      if (foot.x() < -60 * s.u || foot.x() > s.W + 60 * s.u) continue;
      s.Tree(foot.x(), foot.y(), 2.6 * f / t.z * s.R().Range(0.85, 1.1), false,
             std::min(0.6, t.z / 400));
    }
  }
  s.Foreground(s.H * 0.92);
}

}  // namespace art
