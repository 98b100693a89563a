// The drawing kit's boats and people.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "atlas-make/art/scene.h"

namespace art {

void Scene::Boat(double x, double water, double size, const QColor& hull, bool sail) {
  painter_.setPen(Qt::NoPen);
  // The hull: a sheer that rises to the bow, a dark band at the waterline, the shaded side.
  const double bow = lightX > 0 ? 1 : -1;  // the bow points towards the light
  const double len = size * 2, freeboard = size * 0.32;
  QPainterPath body;
  body.moveTo(x - len / 2 * bow, water - freeboard * 0.9);
  body.quadTo(x, water - freeboard * 0.75, x + len / 2 * bow, water - freeboard * 1.35);
  body.quadTo(x + len * 0.42 * bow, water - freeboard * 0.2, x + len * 0.3 * bow, water);
  body.lineTo(x - len * 0.42 * bow, water);
  body.lineTo(x - len / 2 * bow, water - freeboard * 0.9);
  QLinearGradient g(0, water - freeboard * 1.3, 0, water);
  g.setColorAt(0, Face(hull, 0));
  g.setColorAt(1, Face(Scale(hull, 0.6), 0));
  painter_.fillPath(body, g);
  painter_.setBrush(Lit(QColor(36, 30, 28)));
  painter_.drawRect(QRectF(x - len * 0.42, water - freeboard * 0.16, len * 0.72, freeboard * 0.16));
  painter_.setBrush(Lit(QColor(240, 236, 226)));  // the gunwale
  QPainterPath rail;
  rail.moveTo(x - len / 2 * bow, water - freeboard * 0.9);
  rail.quadTo(x, water - freeboard * 0.75, x + len / 2 * bow, water - freeboard * 1.35);
  painter_.strokePath(rail, QPen(Face(QColor(236, 232, 222), 2), std::max(0.6, size * 0.05)));
  if (!sail) {
    // A wheelhouse with windows, a short mast.
    const QRectF house(x - size * 0.5 * bow - size * 0.25, water - freeboard - size * 0.45,
                       size * 0.55, size * 0.45);
    painter_.setBrush(Face(QColor(236, 234, 226), 0));
    painter_.drawRect(house);
    painter_.setBrush(Face(QColor(236, 234, 226), bow > 0 ? 1 : -1));
    painter_.drawRect(QRectF(bow > 0 ? house.right() - size * 0.12 : house.left(), house.top(),
                             size * 0.12, house.height()));
    painter_.setBrush(Dark() ? QColor(255, 210, 130) : Lit(QColor(50, 60, 76)));
    painter_.drawRect(QRectF(house.left() + size * 0.06, house.top() + size * 0.08,
                             house.width() - size * 0.12, size * 0.13));
    painter_.setPen(QPen(Lit(QColor(60, 54, 50)), std::max(0.6, size * 0.04)));
    painter_.drawLine(QPointF(house.center().x(), house.top()),
                      QPointF(house.center().x(), house.top() - size * 0.8));
    painter_.setPen(Qt::NoPen);
  } else {
    const double mastX = x + size * 0.15 * bow, mastTop = water - size * 2.6;
    painter_.setPen(QPen(Lit(QColor(70, 60, 50)), std::max(0.7, size * 0.04)));
    painter_.drawLine(QPointF(mastX, water - freeboard), QPointF(mastX, mastTop));
    painter_.setPen(QPen(Lit(QColor(70, 60, 50), 0.8), std::max(0.4, size * 0.015)));
    painter_.drawLine(QPointF(mastX, mastTop), QPointF(x + len / 2 * bow, water - freeboard * 1.3));
    // Mainsail and jib, the curve of the wind in them, lit or seen against the light.
    QPainterPath main;
    main.moveTo(mastX - size * 0.03 * bow, mastTop + size * 0.1);
    main.quadTo(mastX - size * 0.5 * bow, water - size * 1.3, mastX - size * 0.05 * bow,
                water - freeboard * 1.4);
    main.lineTo(mastX - size * 0.95 * bow, water - freeboard * 1.6);
    main.closeSubpath();
    QLinearGradient cloth(mastX - size * bow, 0, mastX, 0);
    cloth.setColorAt(0, Lit(QColor(246, 242, 232), backlit ? 0.75 : 0.9));
    cloth.setColorAt(1, Lit(QColor(246, 242, 232), backlit ? 0.95 : 1.05));
    painter_.fillPath(main, cloth);
    QPainterPath jib;
    jib.moveTo(mastX + size * 0.04 * bow, mastTop + size * 0.3);
    jib.lineTo(x + len * 0.45 * bow, water - freeboard * 1.35);
    jib.lineTo(mastX + size * 0.06 * bow, water - freeboard * 1.5);
    jib.closeSubpath();
    painter_.fillPath(jib, Lit(QColor(240, 236, 226), backlit ? 0.7 : 0.85));
  }
  // Its reflection, broken by the ripples.
  for (int k = 0; k < 5; ++k) {
    QColor r = Face(Scale(hull, 0.7), 0);
    r.setAlphaF(static_cast<float>(0.32 - k * 0.05));
    painter_.setBrush(r);
    const double y = water + k * freeboard * 0.35;
    const double shift = (k % 2 ? 1 : -1) * size * 0.06;
    painter_.drawRect(QRectF(x - len * 0.4 + shift, y, len * 0.75, freeboard * 0.25));
  }
}

namespace {

// Clothes in the muted colours most people wear, a bright one here and there.
const QColor kCoats[] = {QColor(150, 60, 56), QColor(52, 64, 100),   QColor(196, 176, 96),
                         QColor(70, 100, 74), QColor(226, 222, 210), QColor(90, 70, 96),
                         QColor(56, 56, 60),  QColor(150, 120, 90),  QColor(120, 124, 130),
                         QColor(200, 60, 50), QColor(96, 84, 70),    QColor(70, 96, 130)};
const QColor kSkins[] = {QColor(236, 200, 172), QColor(214, 170, 130), QColor(160, 110, 80),
                         QColor(110, 74, 54)};
const QColor kTrousers[] = {QColor(40, 44, 60), QColor(70, 60, 50), QColor(30, 30, 34),
                            QColor(120, 110, 96), QColor(150, 140, 120)};
const QColor kHair[] = {QColor(40, 30, 24), QColor(120, 80, 40), QColor(200, 170, 110),
                        QColor(150, 150, 150), QColor(24, 20, 18)};

// What someone wears: a long coat, a jacket and trousers, a dress, or shirt sleeves.
enum class Clothes { Coat, Jacket, Dress, Shirt };

// A limb from `from` through `joint` to `to`, thick at the top and thinner below.
void Limb(QPainter& p, QPointF from, QPointF joint, QPointF to, double top, double low,
          const QColor& colour) {
  p.setPen(QPen(colour, top, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, joint);
  p.setPen(QPen(colour, low, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(joint, to);
  p.setPen(Qt::NoPen);
}

}  // namespace

QColor Scene::Coat() {
  return kCoats[random_.Int(0, 11)];
}

void Scene::Person(double x, double feet, double height, const QColor& coat) {
  Stance stance;
  stance.facing = random_.Range(-1, 1);
  stance.stride = random_.Chance(0.3) ? random_.Range(0.4, 1.0) : 0;
  stance.back = random_.Chance(0.25);
  Person(x, feet, height, coat, stance);
}

void Scene::Person(double x, double feet, double height, const QColor& coat, const Stance& stance) {
  // Proportions of an adult, as parts of the height from the ground: the head an eighth or so
  // of the whole, shoulders at four fifths, hips at half, knees at a quarter.
  const double h = height;
  const QColor skin = kSkins[random_.Int(0, 3)];
  const QColor hair = kHair[random_.Int(0, 4)];
  const QColor trousers = kTrousers[random_.Int(0, 4)];
  const double pick = random_.Uniform();
  const Clothes clothes = pick < 0.3    ? Clothes::Coat
                          : pick < 0.6  ? Clothes::Jacket
                          : pick < 0.85 ? Clothes::Dress
                                        : Clothes::Shirt;
  const bool hat = random_.Chance(clothes == Clothes::Coat ? 0.35 : 0.12);
  const double turn = std::clamp(stance.facing, -1.0, 1.0), side = std::abs(turn);
  const double dir = turn < 0 ? -1 : 1;
  const double stride = std::clamp(stance.stride, 0.0, 1.0);
  const double shoulders = h * (0.25 - 0.1 * side), hips = h * (0.17 - 0.05 * side);
  const auto at = [&](double dx, double up) { return QPointF(x + dx, feet - up * h); };
  const int sunSide = lightX > 0 ? 1 : -1;
  painter_.setPen(Qt::NoPen);

  // The shadow on the ground, thrown away from the light.
  painter_.setBrush(QColor(20, 24, 34, overcast ? 30 : 80));
  const double len = h * shadowLength;
  painter_.drawEllipse(QPointF(x - lightX * len * 0.5, feet + (backlit ? 0.1 : -0.02) * len),
                       h * 0.1 + len * 0.4 * std::abs(lightX), h * 0.04);

  // Legs: in profile they scissor along the way of walking; seen from the front one foot is a
  // little nearer than the other.
  const double reach = stride * h * 0.16 * side;
  const double near = stride * h * 0.015 * (1 - side);
  const QColor legColour = clothes == Clothes::Dress ? Lit(Scale(skin, 0.85)) : trousers;
  for (int leg = -1; leg <= 1; leg += 2) {
    const double hipX = leg * hips * 0.25;
    const double foot = hipX * (1 - side) * 1.2 + leg * dir * reach;
    const double lift = leg > 0 ? near : 0;
    const QPointF hip = at(hipX, 0.48), ankle = at(foot, 0.035 - lift / h);
    const QPointF knee = at((hipX + foot) / 2 + dir * side * stride * h * 0.02, 0.27);
    const bool shaded = leg * sunSide < 0;
    const QColor c = Face(legColour, shaded ? -sunSide : sunSide);
    Limb(painter_, hip, knee, ankle, h * 0.075, h * 0.055, c);
    // The shoe, pointing the way the body faces.
    painter_.setBrush(Lit(QColor(30, 26, 24)));
    painter_.drawEllipse(QPointF(ankle.x() + dir * side * h * 0.025, ankle.y() + h * 0.012),
                         h * (0.03 + 0.02 * side), h * 0.018);
  }

  // Arms swing against the legs when walking; drawn behind the body on the far side.
  const double swing = stride * h * 0.1 * side;
  const auto arm = [&](int which, bool behind) {
    const QPointF shoulder = at(which * shoulders * 0.42, 0.8);
    const QPointF hand = at(which * shoulders * (0.5 - 0.2 * side) - which * dir * swing, 0.42);
    const QPointF elbow = at((shoulder.x() + hand.x()) / 2 - x + which * h * 0.01, 0.61);
    const QColor sleeve =
        clothes == Clothes::Shirt ? MixColour(coat, QColor(240, 240, 236), 0.3) : coat;
    Limb(painter_, shoulder, elbow, hand, h * 0.06, h * 0.05,
         Face(behind ? Scale(sleeve, 0.8) : sleeve, which * sunSide > 0 ? sunSide : -sunSide));
    painter_.setBrush(Face(skin, which * sunSide > 0 ? sunSide : -sunSide));
    painter_.drawEllipse(hand + QPointF(0, h * 0.015), h * 0.022, h * 0.026);
  };
  // In profile the far arm is behind the body.
  if (side > 0.4) arm(-static_cast<int>(dir), true);

  // The body: rounded shoulders, a waist, and the hem of what they wear.
  const double hem = clothes == Clothes::Coat     ? 0.3
                     : clothes == Clothes::Dress  ? 0.2
                     : clothes == Clothes::Jacket ? 0.44
                                                  : 0.47;
  const double hemW = clothes == Clothes::Coat    ? hips * 1.25
                      : clothes == Clothes::Dress ? h * 0.26 - side * h * 0.05
                                                  : hips * 1.05;
  const double waist = clothes == Clothes::Dress ? shoulders * 0.55 : shoulders * 0.72;
  QPainterPath body;
  body.moveTo(at(-shoulders * 0.18, 0.845));
  body.quadTo(at(-shoulders * 0.5, 0.84), at(-shoulders * 0.5, 0.78));
  body.lineTo(at(-waist / 2, 0.6));
  body.quadTo(at(-hemW * 0.5, 0.5), at(-hemW / 2, hem));
  body.lineTo(at(hemW / 2, hem));
  body.quadTo(at(hemW * 0.5, 0.5), at(waist / 2, 0.6));
  body.lineTo(at(shoulders * 0.5, 0.78));
  body.quadTo(at(shoulders * 0.5, 0.84), at(shoulders * 0.18, 0.845));
  body.closeSubpath();
  QLinearGradient cloth(x - shoulders / 2, 0, x + shoulders / 2, 0);
  cloth.setColorAt(0, Face(coat, -1));
  cloth.setColorAt(lightX > 0 ? 0.7 : 0.3, Lit(coat, backlit ? 0.8 : 1.0));
  cloth.setColorAt(1, Face(coat, 1));
  painter_.fillPath(body, cloth);
  if (h > 30 * u) {
    // Near enough to see: the coat's opening or the jacket's lapels, a belt at the waist.
    painter_.setPen(QPen(Face(Scale(coat, 0.6), 0), std::max(0.5, h * 0.008)));
    if (!stance.back && clothes != Clothes::Dress && side < 0.6)
      painter_.drawLine(at(turn * shoulders * 0.2, 0.8), at(turn * hips * 0.3, hem));
    if (clothes == Clothes::Dress) painter_.drawLine(at(-waist / 2, 0.6), at(waist / 2, 0.6));
    painter_.setPen(Qt::NoPen);
  }
  if (side <= 0.4) {
    arm(-1, false);
    arm(1, false);
  } else {
    arm(static_cast<int>(dir), false);
  }

  // Neck, head and hair; a face's shade on the side away from the light; a hat now and then.
  const double headH = h / 7.5, headW = headH * 0.78;
  const QPointF head = at(turn * h * 0.01, 1.0 - 0.5 / 7.5);
  painter_.setBrush(Face(skin, -sunSide));
  painter_.drawRect(QRectF(x - headW * 0.22, feet - h * 0.87, headW * 0.44, h * 0.04));
  if (headH > 5 * u) {
    QRadialGradient face(head + QPointF(lightX * headW * 0.3, -headH * 0.2), headW * 0.9);
    face.setColorAt(0, Lit(skin, backlit ? 0.85 : 1.05));
    face.setColorAt(1, Face(skin, -sunSide));
    painter_.setBrush(face);
  } else {
    painter_.setBrush(Lit(skin, backlit ? 0.8 : 0.95));
  }
  painter_.drawEllipse(head, headW / 2, headH / 2);
  painter_.setBrush(Lit(hair));
  if (stance.back) {
    painter_.drawEllipse(head + QPointF(0, -headH * 0.04), headW * 0.52, headH * 0.48);
  } else {
    // Hair over the crown, and to the back of the head when turned.
    painter_.drawChord(QRectF(head.x() - headW * 0.54 - turn * headW * 0.1, head.y() - headH * 0.56,
                              headW * 1.08, headH * 0.8),
                       0, 180 * 16);
    if (side > 0.3)
      painter_.drawEllipse(head + QPointF(-dir * headW * 0.3, -headH * 0.05), headW * 0.25,
                           headH * 0.32);
    if (headH > 7 * u) {
      // Near enough to see a face: the eyes under the brow, turned with the head.
      painter_.setBrush(Lit(QColor(40, 30, 28)));
      const double eyeR = std::max(0.5, headW * 0.06);
      for (const double e : {-1.0, 1.0}) {
        if (side > 0.7 && e * turn < 0) continue;  // the far eye is hidden in profile
        painter_.drawEllipse(
            head + QPointF((e * 0.2 * (1 - side * 0.5) + turn * 0.2) * headW, -headH * 0.02), eyeR,
            eyeR);
      }
      painter_.setBrush(Face(Scale(skin, 0.8), -sunSide));
      painter_.drawEllipse(head + QPointF(turn * 0.3 * headW, headH * 0.12), headW * 0.06,
                           headH * 0.06);
    }
  }
  if (hat) {
    const QColor felt = Scale(kTrousers[random_.Int(0, 4)], 0.9);
    painter_.setBrush(Face(felt, 2));
    painter_.drawEllipse(head + QPointF(0, -headH * 0.32), headW * 0.8, headH * 0.1);
    painter_.setBrush(Face(felt, 0));
    painter_.drawRoundedRect(
        QRectF(head.x() - headW * 0.45, head.y() - headH * 0.72, headW * 0.9, headH * 0.4),
        headW * 0.2, headW * 0.2);
  }
}

Scene::Stance Scene::Passerby(bool walking, double way, int k, int group) {
  Stance stance;
  if (walking) {
    // Walking along the street or the platform, seen near end-on.
    stance.facing = way * random_.Range(0.0, 0.3);
    stance.back = way > 0;
    stance.stride = random_.Range(0.5, 1.0);
  } else {
    stance.facing = group > 1 ? (k == 0 ? 0.8 : -0.8) : random_.Range(-1, 1);
    stance.back = random_.Chance(0.3);
  }
  return stance;
}

void Scene::People(double y0, double y1, int count) {
  // People stand about in twos and threes, seldom alone: talking turned to each other, walking
  // side by side the same way, or alone looking about. The far ones first, so the near ones
  // stand in front of them.
  struct Someone {
    double y, x;
    QColor coat;
    Stance stance;
  };
  std::vector<Someone> people;
  while (static_cast<int>(people.size()) < count) {
    const double y = random_.Range(y0, y1), x = random_.Range(0, W);
    const int group = std::min(count - static_cast<int>(people.size()), random_.Int(1, 4));
    const double m = Metre(y);
    const bool walking = random_.Chance(0.4);
    const double way = random_.Chance(0.5) ? 1 : -1;
    for (int k = 0; k < group; ++k) {
      Stance stance;
      if (walking) {
        stance.facing = way * random_.Range(0.6, 1.0);
        stance.stride = random_.Range(0.5, 1.0);
      } else if (group > 1) {
        // Turned in towards the middle of the group.
        const double off = k - (group - 1) / 2.0;
        stance.facing = off == 0 ? random_.Range(-0.2, 0.2) : (off < 0 ? 1 : -1) * 0.7;
        stance.back = off == 0 && random_.Chance(0.5);
      } else {
        stance.facing = random_.Range(-1, 1);
        stance.back = random_.Chance(0.4);
      }
      const double spacing = walking ? random_.Range(0.5, 0.7) : random_.Range(0.6, 0.9);
      people.push_back({y + random_.Range(-0.6, 0.6) * m * (walking ? 0.05 : 0.25),
                        x + (k - (group - 1) / 2.0) * m * spacing, Coat(), stance});
    }
  }
  std::sort(people.begin(), people.end(),
            [](const Someone& a, const Someone& b) { return a.y < b.y; });
  for (const Someone& one : people) {
    const double height = std::clamp(1.7 * Metre(one.y) * random_.Range(0.9, 1.08), 3 * u, 110 * u);
    if (height < 9 * u) {
      // Too far off to make out: a soft figure, shoulders, legs and a paler head, fading with
      // distance.
      const double fade = DistanceAt(one.y);
      painter_.setPen(Qt::NoPen);
      painter_.setBrush(QColor(20, 24, 34, overcast ? 24 : 50));
      painter_.drawEllipse(QPointF(one.x - lightX * height * 0.3, one.y), height * 0.3,
                           height * 0.06);
      const QColor coat = WithAlpha(Far(Scale(one.coat, 0.85), fade), 0.85);
      painter_.setPen(QPen(WithAlpha(Far(QColor(50, 50, 56), fade), 0.8),
                           std::max(0.5, height * 0.07), Qt::SolidLine, Qt::RoundCap));
      painter_.drawLine(QPointF(one.x - height * 0.04, one.y - height * 0.48),
                        QPointF(one.x - height * 0.05, one.y));
      painter_.drawLine(QPointF(one.x + height * 0.04, one.y - height * 0.48),
                        QPointF(one.x + height * 0.05, one.y));
      painter_.setPen(Qt::NoPen);
      painter_.setBrush(coat);
      painter_.drawRoundedRect(
          QRectF(one.x - height * 0.12, one.y - height * 0.84, height * 0.24, height * 0.46),
          height * 0.08, height * 0.08);
      painter_.setBrush(WithAlpha(Far(QColor(200, 170, 150), fade), 0.8));
      painter_.drawEllipse(QPointF(one.x, one.y - height * 0.92), height * 0.06, height * 0.075);
      continue;
    }
    Person(one.x, one.y, height, one.coat, one.stance);
  }
}

namespace {

// A horse's leg from its top (elbow or stifle) down: each joint's angle from straight down,
// forward positive, and the length of each bone, in withers heights.
struct Leg {
  QPointF top;
  double angles[3];
  double lengths[3];
};

// Mixes two sets of joint angles, for a leg between two moments of its stride.
Leg Between(QPointF top, const double (&a)[3], const double (&b)[3], const double (&len)[3],
            double t) {
  Leg leg{top, {}, {len[0], len[1], len[2]}};
  for (int k = 0; k < 3; ++k) leg.angles[k] = a[k] + (b[k] - a[k]) * t;
  return leg;
}

void DrawLeg(QPainter& p, const Leg& leg, double width, const QColor& colour, const QColor& hoof) {
  QPointF at = leg.top;
  const double widths[3] = {width, width * 0.55, width * 0.5};
  for (int k = 0; k < 3; ++k) {
    const QPointF next =
        at + QPointF(std::sin(leg.angles[k]), std::cos(leg.angles[k])) * leg.lengths[k];
    p.setPen(QPen(colour, widths[k], Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(at, next);
    at = next;
  }
  p.setPen(QPen(hoof, width * 0.6, Qt::SolidLine, Qt::FlatCap));
  const double a = leg.angles[2];
  p.drawLine(at - QPointF(std::sin(a), std::cos(a)) * 0.02,
             at + QPointF(std::sin(a), std::cos(a)) * 0.045);
  p.setPen(Qt::NoPen);
}

}  // namespace

void Scene::Horse(double x, double ground, double height, int facing, Gait gait, double phase,
                  const QColor& coat, Rider rider, const QColor& colours) {
  const double dir = facing < 0 ? -1 : 1;
  painter_.setPen(Qt::NoPen);
  // The shadow on the ground, away from the light, before the horse is drawn over it.
  painter_.setBrush(QColor(20, 24, 34, overcast ? 30 : 70));
  painter_.drawEllipse(QPointF(x - lightX * height * shadowLength * 0.4, ground),
                       height * (0.65 + 0.3 * std::abs(lightX) * shadowLength), height * 0.07);
  painter_.save();
  painter_.translate(x, ground);
  painter_.scale(dir * height, height);
  // Everything below is in withers heights, x forward and y down from the ground.
  const bool gallop = gait == Gait::Gallop;
  const double lift = gallop ? -0.12 - 0.06 * std::sin(2 * std::numbers::pi * phase) : 0;
  painter_.translate(0, lift);
  const QColor dark = Scale(coat, 0.45), mane = Scale(coat, coat.lightness() > 150 ? 0.8 : 0.35);
  const QColor hoof = Lit(QColor(40, 36, 32));

  // The legs: standing square, or at the gallop, forelegs reaching and folding, hind legs
  // thrusting back and gathering under.
  const double fore[3] = {0.3, 0.22, 0.09}, hind[3] = {0.33, 0.25, 0.09};
  const QPointF elbow(0.36, -0.6), stifle(-0.36, -0.62);
  std::vector<std::pair<Leg, bool>> legs;  // the leg, and whether it is the far one
  if (gallop) {
    const double reach[3] = {1.1, 0.9, 1.2}, fold[3] = {0.7, -1.7, -1.0};
    const double thrust[3] = {-1.2, -1.0, -0.6}, under[3] = {0.4, 0.35, 0.8};
    const auto t = [&](double offset) {
      return 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (phase + offset));
    };
    legs.emplace_back(Between(elbow + QPointF(-0.04, 0), reach, fold, fore, t(0.15)), true);
    legs.emplace_back(Between(stifle + QPointF(-0.04, 0), thrust, under, hind, t(0.7)), true);
    legs.emplace_back(Between(elbow, reach, fold, fore, t(0)), false);
    legs.emplace_back(Between(stifle, thrust, under, hind, t(0.55)), false);
  } else {
    const double foreA[3] = {0.04, 0.0, 0.6}, foreB[3] = {-0.1, 0.0, 0.55};
    const double hindA[3] = {-0.45, 0.08, 0.55}, hindB[3] = {-0.3, 0.15, 0.55};
    legs.emplace_back(Between(elbow + QPointF(-0.05, 0), foreB, foreB, fore, 0), true);
    legs.emplace_back(Between(stifle + QPointF(0.05, 0), hindB, hindB, hind, 0), true);
    legs.emplace_back(Between(elbow, foreA, foreA, fore, 0), false);
    legs.emplace_back(Between(stifle, hindA, hindA, hind, 0), false);
  }
  for (const auto& [leg, far] : legs)
    if (far) DrawLeg(painter_, leg, 0.085, Face(Scale(coat, 0.6), 0), hoof);

  // The tail: streaming out behind at the gallop, hanging at rest.
  QPainterPath tail;
  tail.moveTo(-0.52, -0.95);
  if (gallop)
    tail.cubicTo(-0.75, -0.98, -0.9, -0.85, -1.02, -0.8);
  else
    tail.cubicTo(-0.62, -0.9, -0.66, -0.6, -0.6, -0.3);
  painter_.setBrush(Qt::NoBrush);
  painter_.setPen(QPen(Lit(mane), 0.09, Qt::SolidLine, Qt::RoundCap));
  painter_.drawPath(tail);
  painter_.setPen(QPen(Lit(Scale(mane, 1.3)), 0.03, Qt::SolidLine, Qt::RoundCap));
  painter_.drawPath(tail.translated(0.0, 0.03));
  painter_.setPen(Qt::NoPen);

  // Neck and head: raised at rest, stretched forward at the gallop, down to the grass grazing.
  const QPointF withers(0.26, -1.0), chest(0.5, -0.78);
  const QPointF poll = gait == Gait::Gallop  ? QPointF(0.86, -1.36)
                       : gait == Gait::Graze ? QPointF(0.74, -0.52)
                                             : QPointF(0.66, -1.52);
  const QPointF muzzle = gait == Gait::Gallop  ? QPointF(1.14, -1.1)
                         : gait == Gait::Graze ? QPointF(0.86, -0.06)
                                               : QPointF(0.9, -1.14);

  // The body: withers, a dip in the back, the croup and round quarters, the belly, the deep
  // chest; lit along the back, darker under the belly.
  QPainterPath body;
  body.moveTo(withers);
  body.cubicTo(QPointF(0.1, -0.93), QPointF(-0.1, -0.93), QPointF(-0.32, -1.0));
  body.cubicTo(QPointF(-0.5, -1.02), QPointF(-0.62, -0.92), QPointF(-0.6, -0.76));
  body.cubicTo(QPointF(-0.58, -0.62), QPointF(-0.48, -0.52), QPointF(-0.34, -0.52));
  body.cubicTo(QPointF(-0.1, -0.54), QPointF(0.15, -0.5), QPointF(0.34, -0.54));
  body.cubicTo(QPointF(0.46, -0.56), QPointF(0.54, -0.66), chest);
  // The neck's underside runs up to the throat, the crest back down to the withers.
  const QPointF throat = poll + (muzzle - poll) * 0.28 + QPointF(-0.06, 0.1);
  body.quadTo(QPointF(0.56, -0.95), throat);
  body.lineTo(poll);
  body.quadTo(QPointF(0.42, -1.38) + (poll - QPointF(0.66, -1.52)) * 0.5, withers);
  body.closeSubpath();
  QLinearGradient round(0, -1.05, 0, -0.5);
  round.setColorAt(0, Lit(coat, backlit ? 0.9 : 1.2));
  round.setColorAt(0.45, Face(coat, 0));
  round.setColorAt(1, Face(dark, 0));
  painter_.fillPath(body, round);
  // The muscles of the quarters and the shoulder catching the light.
  QRadialGradient quarter(QPointF(-0.38, -0.86), 0.24);
  quarter.setColorAt(0, Lit(coat, backlit ? 1.0 : 1.25));
  quarter.setColorAt(1, WithAlpha(Lit(coat, 1.0), 0));
  painter_.fillPath(body, quarter);
  QRadialGradient shoulder(QPointF(0.36, -0.82), 0.18);
  shoulder.setColorAt(0, WithAlpha(Lit(coat, backlit ? 1.0 : 1.2), 0.8));
  shoulder.setColorAt(1, WithAlpha(Lit(coat, 1.0), 0));
  painter_.fillPath(body, shoulder);

  // The head: broad at the jaw, tapering to the muzzle, with ears and an eye.
  const QPointF along = muzzle - poll;
  const double headLen = std::hypot(along.x(), along.y());
  const QPointF axis = along / headLen, across(-axis.y(), axis.x());
  QPainterPath headShape;
  headShape.moveTo(poll - across * 0.06);
  headShape.quadTo(poll + along * 0.5 - across * 0.07, muzzle - across * 0.04);
  headShape.quadTo(muzzle + axis * 0.04, muzzle + across * 0.05);
  headShape.quadTo(poll + along * 0.45 + across * 0.1, poll + along * 0.18 + across * 0.14);
  headShape.lineTo(poll + across * 0.06);
  headShape.closeSubpath();
  painter_.fillPath(headShape, Face(coat, 0));
  painter_.setBrush(Lit(Scale(dark, 0.7)));
  painter_.drawEllipse(muzzle - axis * 0.03 + across * 0.01, 0.035, 0.035);
  painter_.drawEllipse(poll + along * 0.25 - across * 0.02, 0.018, 0.018);
  QPolygonF ear;
  ear << poll - across * 0.04 << poll - axis * 0.02 - across * 0.14 << poll + axis * 0.04;
  painter_.setBrush(Face(Scale(coat, 0.85), 0));
  painter_.drawPolygon(ear);
  // The mane along the crest.
  painter_.setBrush(Qt::NoBrush);
  painter_.setPen(QPen(Lit(mane), 0.05, Qt::SolidLine, Qt::RoundCap));
  QPainterPath crest;
  crest.moveTo(poll + QPointF(-0.02, 0.01));
  crest.quadTo(QPointF(0.42, -1.36) + (poll - QPointF(0.66, -1.52)) * 0.5, withers);
  painter_.drawPath(crest);
  painter_.setPen(Qt::NoPen);

  for (const auto& [leg, far] : legs)
    if (!far) DrawLeg(painter_, leg, 0.1, Face(Scale(coat, 0.9), 0), hoof);

  // The rider: a jockey crouched over the withers, or a trooper sitting up straight.
  const QColor breeches = Lit(QColor(236, 232, 222));
  const QColor skin = Lit(QColor(220, 180, 150));
  if (rider == Rider::Jockey) {
    const QPointF hip(0.06, -1.16), knee(0.28, -1.08), boot(0.2, -0.9);
    Limb(painter_, hip, knee, boot, 0.09, 0.06, breeches);
    painter_.setBrush(Lit(QColor(30, 26, 24)));
    painter_.drawEllipse(boot, 0.04, 0.03);
    const QPointF shoulderAt(0.34, -1.32), hand(0.58, -1.16);
    QPainterPath back;
    back.moveTo(hip + QPointF(-0.04, 0.03));
    back.quadTo(QPointF(0.16, -1.36), shoulderAt + QPointF(0.02, -0.05));
    back.lineTo(shoulderAt + QPointF(0.03, 0.06));
    back.quadTo(QPointF(0.18, -1.18), hip + QPointF(0.05, 0.04));
    back.closeSubpath();
    painter_.fillPath(back, Face(colours, 0));
    Limb(painter_, shoulderAt, QPointF(0.44, -1.2), hand, 0.055, 0.045, Face(colours, 0));
    painter_.setBrush(skin);
    painter_.drawEllipse(QPointF(0.45, -1.38), 0.045, 0.05);
    painter_.setBrush(Face(colours, 2));
    painter_.drawChord(QRectF(0.4, -1.44, 0.11, 0.09), 0, 180 * 16);
  } else if (rider == Rider::Trooper) {
    const QPointF hip(0.0, -1.04), knee(0.16, -0.92), boot(0.12, -0.62);
    Limb(painter_, hip, knee, boot, 0.1, 0.07, breeches);
    painter_.setPen(QPen(Lit(QColor(20, 18, 18)), 0.07, Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(knee + QPointF(0, 0.04), boot);
    painter_.setPen(Qt::NoPen);
    QPainterPath tunic;
    tunic.moveTo(-0.07, -1.02);
    tunic.lineTo(-0.06, -1.46);
    tunic.quadTo(0.02, -1.5, 0.08, -1.46);
    tunic.lineTo(0.09, -1.02);
    tunic.closeSubpath();
    QLinearGradient cloth(0, -1.5, 0, -1.0);
    cloth.setColorAt(0, Lit(colours, 1.1));
    cloth.setColorAt(1, Face(colours, 0));
    painter_.fillPath(tunic, cloth);
    Limb(painter_, QPointF(0.03, -1.42), QPointF(0.1, -1.25), QPointF(0.22, -1.2), 0.05, 0.045,
         Face(colours, 0));
    painter_.setBrush(skin);
    painter_.drawEllipse(QPointF(0.02, -1.56), 0.045, 0.055);
    // A helmet with its plume.
    painter_.setBrush(Lit(QColor(200, 200, 206), 1.1));
    painter_.drawChord(QRectF(-0.04, -1.66, 0.12, 0.12), 0, 180 * 16);
    painter_.setBrush(Lit(QColor(210, 30, 30)));
    painter_.drawEllipse(QPointF(-0.02, -1.66), 0.05, 0.025);
  }
  painter_.restore();
}

}  // namespace art
