// The drawing kit's boats and people.

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "atlas-make/art/scene.h"

namespace art {
namespace {

QColor WithAlpha(QColor c, double alpha) {
  c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  return c;
}

}  // namespace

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

void Scene::Person(double x, double feet, double height, const QColor& coat) {
  static const QColor kSkins[] = {QColor(236, 200, 172), QColor(214, 170, 130),
                                  QColor(160, 110, 80), QColor(110, 74, 54)};
  static const QColor kLegs[] = {QColor(40, 44, 60), QColor(70, 60, 50), QColor(30, 30, 34),
                                 QColor(120, 110, 96)};
  const double h = height;
  const QColor skin = kSkins[random_.Int(0, 3)];
  const QColor legs = kLegs[random_.Int(0, 3)];
  const bool skirt = random_.Chance(0.3);
  const double stride = random_.Range(-0.12, 0.12) * h;
  painter_.setPen(Qt::NoPen);
  // A shadow at the feet, thrown away from the light.
  painter_.setBrush(QColor(20, 24, 34, overcast ? 30 : 80));
  const double len = h * shadowLength;
  painter_.drawEllipse(QPointF(x - lightX * len * 0.5, feet + (backlit ? 0.1 : -0.02) * len),
                       h * 0.12 + len * 0.4 * std::abs(lightX), h * 0.05);
  // Legs, a body a little wider at the shoulders, arms at the sides, a head and hair.
  const double w = h * 0.2;
  if (skirt) {
    QPainterPath dress;
    dress.moveTo(x - w * 0.45, feet - h * 0.6);
    dress.lineTo(x + w * 0.45, feet - h * 0.6);
    dress.lineTo(x + w * 0.6, feet - h * 0.22);
    dress.lineTo(x - w * 0.6, feet - h * 0.22);
    dress.closeSubpath();
    painter_.fillPath(dress, Face(coat, 0));
    painter_.setPen(QPen(Lit(skin, 0.8), std::max(0.6, w * 0.22)));
  } else {
    painter_.setPen(QPen(Face(legs, 0), std::max(0.7, w * 0.32), Qt::SolidLine, Qt::RoundCap));
  }
  painter_.drawLine(QPointF(x - w * 0.2, feet - h * (skirt ? 0.24 : 0.5)),
                    QPointF(x - w * 0.22 - stride * 0.5, feet));
  painter_.drawLine(QPointF(x + w * 0.2, feet - h * (skirt ? 0.24 : 0.5)),
                    QPointF(x + w * 0.22 + stride * 0.5, feet));
  painter_.setPen(Qt::NoPen);
  QPainterPath body;
  body.moveTo(x - w * 0.5, feet - h * 0.8);
  body.lineTo(x + w * 0.5, feet - h * 0.8);
  body.lineTo(x + w * 0.42, feet - h * (skirt ? 0.58 : 0.46));
  body.lineTo(x - w * 0.42, feet - h * (skirt ? 0.58 : 0.46));
  body.closeSubpath();
  QLinearGradient cloth(x - w / 2, 0, x + w / 2, 0);
  cloth.setColorAt(0, Face(coat, -1));
  cloth.setColorAt(1, Face(coat, 1));
  painter_.fillPath(body, cloth);
  painter_.setPen(
      QPen(Face(coat, lightX > 0 ? 1 : -1), std::max(0.6, w * 0.24), Qt::SolidLine, Qt::RoundCap));
  painter_.drawLine(QPointF(x - w * 0.5, feet - h * 0.78),
                    QPointF(x - w * 0.62 + stride * 0.3, feet - h * 0.5));
  painter_.drawLine(QPointF(x + w * 0.5, feet - h * 0.78),
                    QPointF(x + w * 0.62 - stride * 0.3, feet - h * 0.5));
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Face(skin, lightX > 0 ? 1 : -1));
  painter_.drawEllipse(QPointF(x, feet - h * 0.88), h * 0.065, h * 0.075);
  static const QColor kHair[] = {QColor(40, 30, 24), QColor(120, 80, 40), QColor(200, 170, 110),
                                 QColor(150, 150, 150)};
  painter_.setBrush(Lit(kHair[random_.Int(0, 3)]));
  painter_.drawChord(QRectF(x - h * 0.068, feet - h * 0.96, h * 0.136, h * 0.11), 0, 180 * 16);
}

void Scene::People(double y0, double y1, int count) {
  // Clothes in the muted colours most people wear, a bright one here and there.
  static const QColor kCoats[] = {QColor(150, 60, 56), QColor(52, 64, 100),   QColor(196, 176, 96),
                                  QColor(70, 100, 74), QColor(226, 222, 210), QColor(90, 70, 96),
                                  QColor(56, 56, 60),  QColor(150, 120, 90),  QColor(120, 124, 130),
                                  QColor(200, 60, 50), QColor(96, 84, 70),    QColor(70, 96, 130)};
  // People stand about in twos and threes, seldom alone. The far ones first, so the near ones
  // stand in front of them.
  struct Someone {
    double y, x;
    QColor coat;
  };
  std::vector<Someone> people;
  while (static_cast<int>(people.size()) < count) {
    const double y = random_.Range(y0, y1), x = random_.Range(0, W);
    const int group = std::min(count - static_cast<int>(people.size()), random_.Int(1, 4));
    const double m = Metre(y);
    for (int k = 0; k < group; ++k)
      people.push_back({y + random_.Range(-0.6, 0.6) * m * 0.25,
                        x + (k - (group - 1) / 2.0) * m * random_.Range(0.6, 0.9),
                        kCoats[random_.Int(0, 11)]});
  }
  std::sort(people.begin(), people.end(),
            [](const Someone& a, const Someone& b) { return a.y < b.y; });
  for (const Someone& one : people) {
    const double height = std::clamp(1.7 * Metre(one.y) * random_.Range(0.9, 1.08), 3 * u, 110 * u);
    if (height < 9 * u) {
      // Too far off to make out: a soft dab of clothes with a paler head, fading with distance.
      const double fade = DistanceAt(one.y);
      painter_.setPen(Qt::NoPen);
      painter_.setBrush(QColor(20, 24, 34, overcast ? 24 : 50));
      painter_.drawEllipse(QPointF(one.x - lightX * height * 0.3, one.y), height * 0.3,
                           height * 0.06);
      painter_.setBrush(WithAlpha(Far(Scale(one.coat, 0.85), fade), 0.85));
      painter_.drawRoundedRect(
          QRectF(one.x - height * 0.12, one.y - height * 0.84, height * 0.24, height * 0.84),
          height * 0.1, height * 0.1);
      painter_.setBrush(WithAlpha(Far(QColor(200, 170, 150), fade), 0.8));
      painter_.drawEllipse(QPointF(one.x, one.y - height * 0.9), height * 0.08, height * 0.09);
      continue;
    }
    Person(one.x, one.y, height, one.coat);
  }
}

}  // namespace art
