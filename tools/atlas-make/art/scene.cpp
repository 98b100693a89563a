#include "atlas-make/art/scene.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

// The light of each time of day: sky from top to horizon, sun, the tint over the land, and
// where the sun may stand (its x range and height as parts of the picture).
struct Light {
  QRgb skyTop, skyLow, sun, tint;
  double sunXFrom, sunXTo, sunY;
};
constexpr Light kLights[] = {
    {qRgb(120, 170, 220), qRgb(240, 222, 200), qRgb(255, 236, 190), qRgb(255, 246, 232), 0.15, 0.4,
     0.55},  // morning
    {qRgb(70, 130, 210), qRgb(190, 216, 236), qRgb(255, 250, 230), qRgb(255, 255, 255), 0.3, 0.8,
     0.18},  // midday
    {qRgb(86, 140, 210), qRgb(210, 226, 236), qRgb(255, 244, 210), qRgb(255, 250, 240), 0.6, 0.9,
     0.3},  // afternoon
    {qRgb(96, 120, 180), qRgb(250, 206, 150), qRgb(255, 210, 140), qRgb(255, 226, 196), 0.65, 0.9,
     0.6},  // evening
    {qRgb(70, 80, 150), qRgb(250, 150, 90), qRgb(255, 170, 90), qRgb(250, 200, 170), 0.2, 0.8,
     0.82},  // sunset
    {qRgb(30, 40, 90), qRgb(200, 120, 110), qRgb(250, 150, 110), qRgb(150, 140, 170), 0.2, 0.8,
     0.95},  // dusk
    {qRgb(8, 14, 40), qRgb(40, 50, 90), qRgb(200, 210, 240), qRgb(90, 96, 130), 0.15, 0.85,
     0.2},  // night
};

}  // namespace

bool Has(const QString& text, std::span<const char* const> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) {
    const QLatin1String word(w);
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
      if (at == 0 || !text[at - 1].isLetter()) return true;
    }
    return false;
  });
}

QColor MixColour(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor Scale(const QColor& c, double f) {
  return QColor::fromRgbF(static_cast<float>(std::clamp(c.redF() * f, 0.0, 1.0)),
                          static_cast<float>(std::clamp(c.greenF() * f, 0.0, 1.0)),
                          static_cast<float>(std::clamp(c.blueF() * f, 0.0, 1.0)), c.alphaF());
}

Scene::Scene(QImage& image, const SceneRequest& request, Subject subject)
    : image_(image),
      painter_(&image),
      random_(request.seed * 7919u + static_cast<uint32_t>(subject) * 104729u) {
  painter_.setRenderHint(QPainter::Antialiasing);
  W = image.width();
  H = image.height();
  u = W / 768.0;  // size unit: 1 at landscape width
  const QString text =
      (request.title + QLatin1Char(' ') + request.body + QLatin1Char(' ') + request.keywords)
          .toLower();
  // Light and season follow the words of the caption where it names them.
  if (Has(text, {"at night", "after dark", "lights of", "each night", "glow"}))
    time = Time::Night;
  else if (Has(text, {"dusk", "evening"}))
    time = Time::Dusk;
  else if (Has(text, {"sunset", "last of the"}))
    time = Time::Sunset;
  else if (Has(text, {"dawn", "morning"}))
    time = Time::Morning;
  else {
    static const Time kTimes[] = {Time::Morning,   Time::Midday,  Time::Midday, Time::Afternoon,
                                  Time::Afternoon, Time::Evening, Time::Sunset};
    time = kTimes[random_.Int(0, 6)];
  }
  if (Has(text, {"winter", "snow"}))
    season = Season::Winter;
  else if (Has(text, {"autumn", "october", "copper"}))
    season = Season::Autumn;
  else if (Has(text, {"spring", "april", "blossom", "may "}))
    season = Season::Spring;
  else if (Has(text, {"summer", "august", "july", "june"}))
    season = Season::Summer;
  else {
    static const Season kSeasons[] = {Season::Spring, Season::Summer, Season::Summer,
                                      Season::Summer, Season::Autumn, Season::Winter};
    season = kSeasons[random_.Int(0, 5)];
  }
  overcast = time != Time::Night && random_.Chance(0.18);
  horizon = H * (request.portrait ? random_.Range(0.50, 0.58) : random_.Range(0.50, 0.60));
  SetLight();
}

QColor Scene::Lit(const QColor& base, double f) const {
  QColor c = QColor::fromRgbF(static_cast<float>(base.redF() * tint.redF()),
                              static_cast<float>(base.greenF() * tint.greenF()),
                              static_cast<float>(base.blueF() * tint.blueF()), base.alphaF());
  return Scale(c, f);
}

QColor Scene::Far(const QColor& base, double distance) const {
  return MixColour(Lit(base), haze, std::clamp(distance, 0.0, 0.85));
}

QColor Scene::Grass() const {
  switch (season) {
    case Season::Spring:
      return QColor(120, 178, 84);
    case Season::Summer:
      return QColor(104, 160, 70);
    case Season::Autumn:
      return QColor(150, 156, 78);
    case Season::Winter:
      return QColor(150, 160, 132);
  }
  return QColor(104, 160, 70);
}

QColor Scene::Foliage() {
  switch (season) {
    case Season::Spring:
      return random_.Chance(0.3) ? QColor(240, 206, 220) : QColor(126, 176, 78);
    case Season::Summer:
      return QColor(70 + random_.Int(0, 30), 124 + random_.Int(0, 30), 58);
    case Season::Autumn: {
      static const QColor kLeaves[] = {QColor(196, 120, 48), QColor(176, 72, 36),
                                       QColor(210, 162, 58), QColor(120, 120, 50)};
      return kLeaves[random_.Int(0, 3)];
    }
    case Season::Winter:
      return QColor(118, 104, 90);
  }
  return QColor(80, 130, 60);
}

QColor Scene::Stone() {
  static const QColor kStones[] = {QColor(196, 184, 160), QColor(176, 170, 158),
                                   QColor(210, 196, 166), QColor(160, 150, 136),
                                   QColor(190, 176, 150)};
  return kStones[random_.Int(0, 4)];
}

void Scene::Sky() {
  QLinearGradient g(0, 0, 0, horizon);
  g.setColorAt(0, skyTop);
  g.setColorAt(1, skyLow);
  painter_.fillRect(QRectF(0, 0, W, horizon + 2), g);
  if (!overcast) {
    // The sun (or moon) and its glow.
    const QPointF sun(W * sunX, horizon * sunY);
    const double r = 24 * u;
    QRadialGradient glow(sun, r * 7);
    QColor inner = sunColour;
    inner.setAlphaF(0.55f);
    QColor outer = sunColour;
    outer.setAlphaF(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(glow);
    painter_.drawEllipse(sun, r * 7, r * 7);
    painter_.setBrush(time == Time::Night ? QColor(240, 240, 225)
                                          : MixColour(sunColour, Qt::white, 0.6));
    painter_.drawEllipse(sun, r * (time == Time::Night ? 0.6 : 0.8),
                         r * (time == Time::Night ? 0.6 : 0.8));
  }
  if (time == Time::Night) {
    painter_.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
      painter_.setBrush(QColor(255, 255, 240, random_.Int(90, 220)));
      const double s = random_.Range(0.6, 1.6) * u;
      painter_.drawEllipse(QPointF(random_.Range(0, W), random_.Range(0, horizon * 0.8)), s, s);
    }
  }
  Clouds();
}

void Scene::Clouds() {
  const int count = overcast ? 14 : random_.Int(2, 8);
  const QColor lit = time == Time::Sunset || time == Time::Evening ? QColor(255, 214, 190)
                     : Dark()                                      ? QColor(90, 90, 120)
                     : overcast                                    ? QColor(214, 216, 222)
                                                                   : QColor(255, 255, 255);
  for (int i = 0; i < count; ++i) {
    const double cx = random_.Range(-0.1, 1.1) * W, cy = random_.Range(0.08, 0.75) * horizon;
    const double size = random_.Range(40, 110) * u * (1.0 - 0.4 * cy / horizon);
    for (int k = 0; k < 7; ++k) {
      QColor c = MixColour(lit, skyLow, 0.15 + 0.1 * k / 7.0);
      c.setAlphaF(static_cast<float>(overcast ? 0.75 : 0.55));
      painter_.setBrush(c);
      painter_.setPen(Qt::NoPen);
      const double ox = random_.Range(-1.0, 1.0) * size, oy = random_.Range(-0.25, 0.15) * size;
      const double rx = random_.Range(0.4, 0.8) * size, ry = rx * random_.Range(0.35, 0.55);
      painter_.drawEllipse(QPointF(cx + ox, cy + oy), rx, ry);
    }
  }
}

void Scene::Hills(double top, double bottom, double amplitude, const QColor& colour,
                  double distance, uint32_t seed) {
  QPainterPath path(QPointF(0, bottom));
  for (int i = 0; i <= 48; ++i) {
    const double x = W * i / 48.0;
    const double y = top + amplitude * (Fbm(x / (260 * u), 0.5, 3, seed) - 0.5) * 2;
    path.lineTo(x, y);
  }
  path.lineTo(W, bottom);
  path.closeSubpath();
  QLinearGradient g(0, top - amplitude, 0, bottom);
  g.setColorAt(0, Far(colour, distance));
  g.setColorAt(1, Far(Scale(colour, 0.85), distance * 0.8));
  painter_.fillPath(path, g);
}

void Scene::Sea(double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  const QColor deep = Dark()     ? QColor(30, 44, 74)
                      : overcast ? QColor(96, 118, 130)
                                 : QColor(44, 104, 150);
  const QColor near = Dark()     ? QColor(40, 56, 86)
                      : overcast ? QColor(110, 132, 140)
                                 : QColor(70, 140, 170);
  g.setColorAt(0, MixColour(Lit(deep), haze, 0.45));
  g.setColorAt(1, Lit(near));
  painter_.fillRect(QRectF(0, top, W, bottom - top), g);
  // Glitter under the sun, and the lines of small waves.
  painter_.setPen(Qt::NoPen);
  for (int i = 0; i < 160; ++i) {
    const double y = random_.Range(top + 2, bottom);
    const double nearness = (y - top) / std::max(1.0, bottom - top);
    const double x = random_.Range(0, W);
    const double towardsSun = 1.0 - std::min(1.0, std::abs(x - W * sunX) / (W * 0.25));
    QColor c = overcast ? QColor(200, 210, 215) : MixColour(QColor(255, 255, 255), sunColour, 0.4);
    c.setAlphaF(static_cast<float>(0.15 + 0.5 * towardsSun * (overcast ? 0.3 : 1.0)));
    painter_.setBrush(c);
    const double len = (4 + 18 * nearness) * u;
    painter_.drawRect(QRectF(x, y, len, std::max(1.0, 1.5 * nearness * u)));
  }
}

void Scene::Land(double top, double bottom, bool hedges) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, Far(Grass(), 0.35));
  g.setColorAt(1, Lit(Scale(Grass(), 0.92)));
  painter_.fillRect(QRectF(0, top, W, bottom - top), g);
  if (!hedges) return;
  // Field patches in slightly different greens and golds, then hedges between them.
  for (int row = 0; row < 4; ++row) {
    const double y0 = top + (bottom - top) * (std::pow(row / 4.0, 1.8));
    const double y1 = top + (bottom - top) * (std::pow((row + 1) / 4.0, 1.8));
    double x = -random_.Range(0, 80) * u;
    while (x < W) {
      const double w = random_.Range(90, 220) * u * (0.5 + row * 0.5);
      static const QColor kCrops[] = {QColor(150, 170, 80), QColor(196, 184, 100),
                                      QColor(118, 160, 76), QColor(170, 150, 96)};
      QColor crop = season == Season::Winter ? QColor(140, 130, 110)
                    : random_.Chance(0.55)   ? Grass()
                                             : kCrops[random_.Int(0, 3)];
      QPainterPath field;
      field.moveTo(x, y0);
      field.lineTo(x + w, y0);
      field.lineTo(x + w * 1.1, y1);
      field.lineTo(x - w * 0.1, y1);
      field.closeSubpath();
      painter_.fillPath(field, Far(crop, 0.3 * (1.0 - row / 4.0)));
      x += w;
    }
    painter_.setPen(QPen(Far(QColor(58, 92, 46), 0.3 * (1.0 - row / 4.0)), (1 + row) * u));
    painter_.drawLine(QPointF(0, y1), QPointF(W, y1));
    for (int t = 0; t < 5 + row * 2; ++t)
      Tree(random_.Range(0, W), y1, (6 + row * 6) * u, false, 0.3 * (1.0 - row / 4.0));
  }
}

void Scene::Foreground(double top) {
  QLinearGradient g(0, top, 0, H);
  g.setColorAt(0, Lit(Grass(), 0.95));
  g.setColorAt(1, Lit(Grass(), 0.75));
  painter_.fillRect(QRectF(0, top, W, H - top), g);
  // Tufts of grass and a few flowers.
  for (int i = 0; i < 220; ++i) {
    const double x = random_.Range(0, W), y = random_.Range(top, H);
    const double h = (2 + 8 * (y - top) / std::max(1.0, H - top)) * u;
    painter_.setPen(QPen(Lit(Scale(Grass(), random_.Range(0.7, 1.2))), 1.2 * u));
    painter_.drawLine(QPointF(x, y), QPointF(x + random_.Range(-2, 2) * u, y - h));
  }
  if (season == Season::Spring || season == Season::Summer) {
    painter_.setPen(Qt::NoPen);
    static const QColor kFlowers[] = {QColor(250, 250, 250), QColor(250, 220, 60),
                                      QColor(220, 70, 80), QColor(170, 120, 210)};
    for (int i = 0; i < 60; ++i) {
      painter_.setBrush(Lit(kFlowers[random_.Int(0, 3)]));
      const double y = random_.Range(top + (H - top) * 0.3, H);
      painter_.drawEllipse(QPointF(random_.Range(0, W), y), 1.6 * u, 1.6 * u);
    }
  }
}

void Scene::Tree(double x, double ground, double size, bool conifer, double distance) {
  const QColor trunk = Far(QColor(92, 70, 52), distance);
  painter_.setPen(Qt::NoPen);
  if (conifer) {
    painter_.setBrush(Far(QColor(52, 92, 60), distance));
    QPainterPath p;
    p.moveTo(x, ground - size * 2.6);
    p.lineTo(x + size * 0.7, ground - size * 0.2);
    p.lineTo(x - size * 0.7, ground - size * 0.2);
    p.closeSubpath();
    painter_.drawPath(p);
    painter_.setBrush(trunk);
    painter_.drawRect(QRectF(x - size * 0.08, ground - size * 0.25, size * 0.16, size * 0.25));
    return;
  }
  painter_.setBrush(trunk);
  painter_.drawRect(QRectF(x - size * 0.09, ground - size * 1.1, size * 0.18, size * 1.1));
  if (season == Season::Winter) {
    painter_.setPen(QPen(trunk, std::max(0.6, size * 0.05)));
    for (int b = 0; b < 6; ++b) {
      const double a = -std::numbers::pi / 2 + random_.Range(-0.9, 0.9);
      const QPointF from(x, ground - size * random_.Range(0.7, 1.1));
      painter_.drawLine(from,
                        from + QPointF(std::cos(a), std::sin(a)) * size * random_.Range(0.5, 1.0));
    }
    return;
  }
  const QColor leaves = Foliage();
  for (int k = 0; k < 6; ++k) {
    const double ox = random_.Range(-0.55, 0.55) * size, oy = random_.Range(-0.5, 0.3) * size;
    const double r = random_.Range(0.35, 0.6) * size;
    const double shade = 0.8 + 0.35 * (-oy / size + 0.5) * 0.6 + (ox < 0 ? 0.05 : -0.05);
    painter_.setBrush(Far(Scale(leaves, shade), distance));
    painter_.drawEllipse(QPointF(x + ox, ground - size * 1.3 + oy), r, r * 0.9);
  }
}

void Scene::TreeRow(double ground, double x0, double x1, double size, double distance) {
  for (double x = x0; x < x1; x += size * random_.Range(0.9, 1.6))
    Tree(x, ground, size * random_.Range(0.8, 1.2), random_.Chance(0.15), distance);
}

void Scene::Wall(const QRectF& r, const QColor& colour, int columns, int rows, double shade) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Lit(colour, shade));
  painter_.drawRect(r);
  if (columns <= 0 || rows <= 0) return;
  const double cw = r.width() / columns, rh = r.height() / rows;
  for (int c = 0; c < columns; ++c) {
    for (int row = 0; row < rows; ++row) {
      const QRectF window(r.left() + cw * (c + 0.3), r.top() + rh * (row + 0.22), cw * 0.4,
                          rh * 0.5);
      const bool lit = Dark() && random_.Chance(0.6);
      painter_.setBrush(lit ? QColor(255, 214, 120) : Lit(QColor(60, 66, 80), 0.9));
      painter_.drawRect(window);
    }
  }
}

void Scene::GableRoof(double left, double right, double eaves, double height,
                      const QColor& colour) {
  QPainterPath roof;
  roof.moveTo(left - 3 * u, eaves);
  roof.lineTo((left + right) / 2, eaves - height);
  roof.lineTo(right + 3 * u, eaves);
  roof.closeSubpath();
  painter_.fillPath(roof, Lit(colour));
}

void Scene::Battlements(double left, double right, double top, double size, const QColor& colour) {
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Lit(colour));
  for (double x = left; x + size <= right + 0.5; x += size * 2)
    painter_.drawRect(QRectF(x, top - size, size, size));
}

void Scene::House(double x, double ground, double w, double h, QColor wall, QColor roof) {
  Wall(QRectF(x, ground - h, w, h), wall, std::max(1, static_cast<int>(w / (18 * u))),
       std::max(1, static_cast<int>(h / (22 * u))));
  GableRoof(x, x + w, ground - h, h * 0.45, roof);
  painter_.setBrush(Lit(QColor(90, 60, 40)));
  painter_.drawRect(QRectF(x + w * 0.42, ground - h * 0.35, w * 0.16, h * 0.35));
}

QColor Scene::Wallpaper() {
  static const QColor kWalls[] = {
      QColor(236, 226, 204), QColor(220, 200, 170), QColor(200, 140, 110), QColor(236, 236, 230),
      QColor(180, 198, 214), QColor(230, 210, 140), QColor(206, 170, 160), QColor(170, 110, 90)};
  return kWalls[random_.Int(0, 7)];
}

QColor Scene::RoofColour() {
  static const QColor kRoofs[] = {QColor(150, 70, 52), QColor(90, 90, 100), QColor(120, 80, 60),
                                  QColor(184, 150, 90)};
  return kRoofs[random_.Int(0, 3)];
}

void Scene::TowerAt(double cx, double ground, double w, double h, const QColor& stone, bool round,
                    int top) {
  const QRectF body(cx - w / 2, ground - h, w, h);
  QLinearGradient g(body.left(), 0, body.right(), 0);
  g.setColorAt(0, Lit(stone, 1.05));
  g.setColorAt(1, Lit(stone, round ? 0.7 : 0.85));
  painter_.setPen(Qt::NoPen);
  painter_.fillRect(body, g);
  // Slit windows.
  painter_.setBrush(Lit(QColor(50, 50, 60)));
  for (double y = ground - h * 0.8; y < ground - h * 0.15; y += h * 0.22)
    painter_.drawRect(QRectF(cx - w * 0.06, y, w * 0.12, h * 0.08));
  if (top == 1) {
    QPainterPath spire;
    spire.moveTo(cx - w / 2, ground - h);
    spire.lineTo(cx, ground - h - w * 2.4);
    spire.lineTo(cx + w / 2, ground - h);
    spire.closeSubpath();
    painter_.fillPath(spire, Lit(QColor(110, 110, 120)));
  } else if (top == 2) {
    QPainterPath cone;
    cone.moveTo(cx - w * 0.55, ground - h);
    cone.lineTo(cx, ground - h - w * 0.9);
    cone.lineTo(cx + w * 0.55, ground - h);
    cone.closeSubpath();
    painter_.fillPath(cone, Lit(QColor(90, 96, 110)));
  } else {
    Battlements(cx - w / 2, cx + w / 2, ground - h, w / 7, Scale(stone, 0.95));
  }
}

void Scene::Portico(double cx, double ground, double w, double h, const QColor& stone) {
  const QColor c = Lit(stone, 1.08);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Lit(stone, 0.8));
  painter_.drawRect(QRectF(cx - w / 2, ground - h * 0.95, w, h * 0.95));
  painter_.setBrush(c);
  const int columns = 6;
  for (int i = 0; i < columns; ++i) {
    const double x = cx - w / 2 + w * (i + 0.5) / columns;
    painter_.drawRect(QRectF(x - w * 0.035, ground - h * 0.9, w * 0.07, h * 0.9));
  }
  painter_.drawRect(QRectF(cx - w / 2 - 4 * u, ground - h, w + 8 * u, h * 0.1));
  QPainterPath pediment;
  pediment.moveTo(cx - w / 2 - 6 * u, ground - h);
  pediment.lineTo(cx, ground - h - h * 0.35);
  pediment.lineTo(cx + w / 2 + 6 * u, ground - h);
  pediment.closeSubpath();
  painter_.fillPath(pediment, c);
  painter_.setBrush(Lit(stone, 0.9));
  painter_.drawRect(QRectF(cx - w / 2 - 10 * u, ground - h * 0.06, w + 20 * u, h * 0.06));
}

void Scene::Boat(double x, double water, double size, const QColor& hull, bool sail) {
  QPainterPath body;
  body.moveTo(x - size, water - size * 0.35);
  body.lineTo(x + size, water - size * 0.35);
  body.lineTo(x + size * 0.7, water);
  body.lineTo(x - size * 0.75, water);
  body.closeSubpath();
  painter_.fillPath(body, Lit(hull));
  painter_.setPen(QPen(Lit(QColor(70, 60, 50)), std::max(1.0, size * 0.06)));
  painter_.drawLine(QPointF(x, water - size * 0.35), QPointF(x, water - size * 2.2));
  if (sail) {
    QPainterPath s;
    s.moveTo(x + size * 0.05, water - size * 2.1);
    s.lineTo(x + size * 0.05, water - size * 0.5);
    s.lineTo(x + size * 1.1, water - size * 0.5);
    s.closeSubpath();
    painter_.fillPath(s, Lit(QColor(245, 240, 228)));
  }
  // Reflection.
  QColor r = Lit(hull);
  r.setAlphaF(0.25f);
  painter_.fillRect(QRectF(x - size * 0.7, water + 1, size * 1.4, size * 0.3), r);
}

void Scene::People(double y0, double y1, int count) {
  painter_.setPen(Qt::NoPen);
  static const QColor kCoats[] = {QColor(180, 40, 40), QColor(40, 60, 140),   QColor(230, 200, 60),
                                  QColor(60, 120, 70), QColor(240, 240, 240), QColor(90, 60, 100)};
  for (int i = 0; i < count; ++i) {
    const double y = random_.Range(y0, y1);
    const double s = (2.5 + 6 * (y - y0) / std::max(1.0, y1 - y0)) * u;
    const double x = random_.Range(0, W);
    painter_.setBrush(Lit(kCoats[random_.Int(0, 5)]));
    painter_.drawRoundedRect(QRectF(x - s * 0.4, y - s * 2, s * 0.8, s * 1.6), s * 0.3, s * 0.3);
    painter_.setBrush(Lit(QColor(232, 196, 170)));
    painter_.drawEllipse(QPointF(x, y - s * 2.3), s * 0.32, s * 0.32);
  }
}

void Scene::Finish() {
  QRadialGradient v(QPointF(W / 2, H / 2), std::max(W, H) * 0.75);
  v.setColorAt(0.6, QColor(0, 0, 0, 0));
  v.setColorAt(1.0, QColor(0, 0, 0, 70));
  painter_.fillRect(QRectF(0, 0, W, H), v);
  painter_.end();
  for (int y = 0; y < image_.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      const int n =
          static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 97) % 9) - 4;
      row[x] = qRgb(std::clamp(qRed(row[x]) + n, 0, 255), std::clamp(qGreen(row[x]) + n, 0, 255),
                    std::clamp(qBlue(row[x]) + n, 0, 255));
    }
  }
}

void Scene::SetLight() {
  const Light& light = kLights[static_cast<size_t>(time)];
  skyTop = QColor(light.skyTop);
  skyLow = QColor(light.skyLow);
  sunColour = QColor(light.sun);
  tint = QColor(light.tint);
  sunX = random_.Range(light.sunXFrom, light.sunXTo);
  sunY = light.sunY;
  if (overcast) {
    skyTop = QColor(150, 156, 168);
    skyLow = QColor(206, 208, 212);
    tint = MixColour(tint, QColor(220, 222, 226), 0.5);
  }
  haze = MixColour(skyLow, tint, 0.3);
}

}  // namespace art
