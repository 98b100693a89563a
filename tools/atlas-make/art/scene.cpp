/*
 * Paints and grades one seeded scene onto a caller's image. The constructor seeds random_ from the
 * request's seed and the subject. It takes the time of day and season from the caption's words,
 * drawing them when none match, and picks the horizon and vanishing point. SetLight then turns the
 * time into sky colours, tint, haze, light direction and shadow length. Lit, Face and Far shade
 * colours with that light; Foliage and Stone draw from the same generator, so the order of calls
 * decides every later choice. Finish comes last: it ends the painter, then blurs the foreground
 * and applies grade, desaturation, warmth and vignette pixel by pixel.
 */
#include "atlas-make/art/scene.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

// The light of each time of day: sky from top to horizon, sun, the tint over the land, and
// where the sun may stand (its x range and height as parts of the picture).
struct Light {
  QRgb skyTop, skyLow, sun, tint;
  // sunXFrom and sunXTo bound the drawn sunX as fractions of the width; sunY is fixed per time,
  // not drawn.
  double sunXFrom, sunXTo, sunY;
};
// Indexed by static_cast<size_t>(time), so the rows must stay in the order of the Time
// enumerators.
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

// A box blur of the rows from `from` down, twice over (close to a Gaussian); the rows above are
// left as they were.
QImage BoxBlur(const QImage& image, int from, int radius) {
  const int w = image.width(), h = image.height();
  QImage out = image.copy(), pass = image.copy();
  const auto row = [](QImage& i, int y) { return reinterpret_cast<QRgb*>(i.scanLine(y)); };
  // Each round blurs across from out into pass, then down from pass back into out, so the second
  // round blurs the first round's result.
  for (int round = 0; round < 2; ++round) {
    for (int y = from; y < h; ++y) {  // across, with a running sum
      const QRgb* in = row(out, y);
      QRgb* to = row(pass, y);
      for (int x = 0; x < w; ++x) {
        int r = 0, g = 0, b = 0;
        // The window is clipped to the row and n counts only the pixels inside it, so edges
        // average fewer neighbours instead of darkening: with radius 2, x = 0 averages x 0..2 with
        // n = 3.
        const int x0 = std::max(0, x - radius), x1 = std::min(w - 1, x + radius);
        for (int k = x0; k <= x1; ++k) {
          r += qRed(in[k]);
          g += qGreen(in[k]);
          b += qBlue(in[k]);
        }
        const int n = x1 - x0 + 1;
        to[x] = qRgb(r / n, g / n, b / n);
      }
    }
    std::vector<const QRgb*> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = row(pass, y);
    for (int y = from; y < h; ++y) {  // down
      QRgb* to = row(out, y);
      // y0 never goes above from, so the untouched rows above never bleed into the blurred band.
      const int y0 = std::max(from, y - radius), y1 = std::min(h - 1, y + radius);
      const int n = y1 - y0 + 1;
      for (int x = 0; x < w; ++x) {
        int r = 0, g = 0, b = 0;
        for (int k = y0; k <= y1; ++k) {
          const QRgb c = rows[static_cast<size_t>(k)][x];
          r += qRed(c);
          g += qGreen(c);
          b += qBlue(c);
        }
        to[x] = qRgb(r / n, g / n, b / n);
      }
    }
  }
  return out;
}

}  // namespace

// A word matches only where no letter comes before it, though it may run on into one: "glow"
// matches "glowing", while "at night" does not match "that night". indexOf here is case-sensitive,
// so text and words must share case.
bool Has(const QString& text, std::span<const char* const> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) {
    const QLatin1String word(w);
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
      if (at == 0 || !text[at - 1].isLetter()) return true;
    }
    return false;
  });
}

// Straight blend in floating-point RGBA, alpha included; t is clamped so the result never passes
// either colour.
QColor MixColour(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor WithAlpha(QColor c, double alpha) {
  c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
  return c;
}

// Each channel is clamped to 1 after scaling, so brightening saturates a channel rather than
// wrapping; alpha is kept.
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
  // Title, body and keywords are lowercased together, so the lowercase word lists below match any
  // capitalisation in any of the three.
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
    // Drawn only when no time word matched: Midday and Afternoon come up 2 times in 7, Morning,
    // Evening and Sunset once, Dusk and Night never.
    static const Time kTimes[] = {Time::Morning,   Time::Midday,  Time::Midday, Time::Afternoon,
                                  Time::Afternoon, Time::Evening, Time::Sunset};
    time = kTimes[random_.Int(0, 6)];
  }
  // As with the times, the first matching list wins: a caption with both "snow" and "spring" is
  // winter. The space after "may" keeps "maybe" from counting.
  if (Has(text, {"winter", "snow"}))
    season = Season::Winter;
  else if (Has(text, {"autumn", "october", "copper"}))
    season = Season::Autumn;
  else if (Has(text, {"spring", "april", "blossom", "may "}))
    season = Season::Spring;
  else if (Has(text, {"summer", "august", "july", "june"}))
    season = Season::Summer;
  else {
    // Summer half the time, each other season one time in six.
    static const Season kSeasons[] = {Season::Spring, Season::Summer, Season::Summer,
                                      Season::Summer, Season::Autumn, Season::Winter};
    season = kSeasons[random_.Int(0, 5)];
  }
  // Each draw here advances random_, so adding or reordering one changes every later choice, those
  // in SetLight included. Overcast is never chosen at night.
  overcast = time != Time::Night && random_.Chance(0.18);
  // horizon is a pixel row, 46–62% of the way down in landscape, 48–60% in portrait.
  horizon = H * (request.portrait ? random_.Range(0.48, 0.60) : random_.Range(0.46, 0.62));
  vanishX = W * random_.Range(0.3, 0.7);
  SetLight();
}

// Channels are multiplied by the tint's, then by f through Scale: midday's white tint with f = 1
// returns the colour unchanged, while night's tint (90, 96, 130) keeps about 35–51% of each
// channel.
QColor Scene::Lit(const QColor& base, double f) const {
  QColor c = QColor::fromRgbF(static_cast<float>(base.redF() * tint.redF()),
                              static_cast<float>(base.greenF() * tint.greenF()),
                              static_cast<float>(base.blueF() * tint.blueF()), base.alphaF());
  return Scale(c, f);
}

bool Scene::SunInSky() const {
  // Midday and afternoon take their light from behind the camera, as SetLight sets it, so no sun
  // is in the picture then, nor when overcast.
  return !overcast && time != Time::Midday && time != Time::Afternoon;
}

QColor Scene::Face(const QColor& base, int facing) const {
  struct Shades {
    double front, sunSide, shadeSide, up;
  };
  // The first matching case wins: overcast, then night, then backlit, then morning. Backlit light
  // darkens faces towards the camera (0.66) while the lit side stays near full.
  const Shades shades = overcast                ? Shades{0.92, 0.86, 0.74, 1.0}
                        : time == Time::Night   ? Shades{0.9, 0.8, 0.68, 0.75}
                        : backlit               ? Shades{0.66, 0.94, 0.52, 0.86}
                        : time == Time::Morning ? Shades{0.84, 1.04, 0.6, 1.02}
                                                : Shades{0.95, 1.04, 0.62, 1.06};
  // facing 0 is a face towards the camera, 2 one facing up; any other value is a side, lit when
  // its sign matches lightX: facing -1 with lightX -0.85 gives 0.85 > 0, the sunSide shade.
  const double f = facing == 0           ? shades.front
                   : facing == 2         ? shades.up
                   : facing * lightX > 0 ? shades.sunSide
                                         : shades.shadeSide;
  return Lit(base, f);
}

QColor Scene::Far(const QColor& base, double distance) const {
  // The cap of 0.85 keeps the farthest things from turning entirely into haze.
  return MixColour(Lit(base), haze, std::clamp(distance, 0.0, 0.85));
}

double Scene::Metre(double y) const {
  // The scale grows in step with the depth below the horizon, so nearer ground gets more pixels
  // per metre; the 0.25u floor keeps it positive at or above the horizon.
  return std::max(0.25 * u, (y - horizon) / kEyeHeight);
}

double Scene::DistanceAt(double y) const {
  // t is 0 at the horizon and 1 at the bottom row, so the result is 0.55 at the horizon,
  // 0.55·0.125 ≈ 0.069 halfway down and 0 at the bottom; max(1, …) avoids a zero divisor when the
  // horizon is at the bottom.
  const double t = std::clamp((y - horizon) / std::max(1.0, H - horizon), 0.0, 1.0);
  return 0.55 * std::pow(1.0 - t, 3.0);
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

// Unlike Grass, each call draws from random_ (twice in summer), shifting every later random
// choice.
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

void Scene::Restart() {
  // begin resets the painter's settings, so antialiasing and the empty pen are set again after it.
  if (painter_.isActive()) painter_.end();
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setPen(Qt::NoPen);
}

void Scene::Finish() {
  // The painter is ended before the pixels are rewritten directly through scanLine below.
  painter_.end();
  // The grade: shadows take the colour of the sky's light, highlights that of the sun.
  struct Grade {
    QRgb shadow, highlight;
    double shadows, highlights;
  };
  static constexpr Grade kGrades[] = {
      {qRgb(70, 90, 130), qRgb(255, 230, 190), 0.12, 0.08},  // morning
      {qRgb(60, 80, 120), qRgb(255, 250, 235), 0.08, 0.03},  // midday
      {qRgb(70, 86, 120), qRgb(255, 236, 200), 0.08, 0.07},  // afternoon
      {qRgb(80, 60, 110), qRgb(255, 206, 150), 0.14, 0.14},  // evening
      {qRgb(80, 50, 110), qRgb(255, 190, 130), 0.16, 0.16},  // sunset
      {qRgb(36, 36, 90), qRgb(255, 190, 150), 0.16, 0.08},   // dusk
      {qRgb(10, 20, 60), qRgb(255, 220, 170), 0.22, 0.04},   // night
  };
  // Indexed by time like kLights, so these rows must follow the same order.
  const Grade& grade = kGrades[static_cast<size_t>(time)];
  // Winter wins over overcast: a grey winter day is desaturated 0.18, not more.
  const double desaturate = season == Season::Winter ? 0.18 : overcast ? 0.12 : 0.0;
  // Autumn warms the picture by scaling red up 5% and blue down 5% at the end.
  const double warmth = season == Season::Autumn ? 0.05 : 0.0;
  const float sr = static_cast<float>(qRed(grade.shadow)),
              sg = static_cast<float>(qGreen(grade.shadow)),
              sb = static_cast<float>(qBlue(grade.shadow));
  const float hr = static_cast<float>(qRed(grade.highlight)),
              hg = static_cast<float>(qGreen(grade.highlight)),
              hb = static_cast<float>(qBlue(grade.highlight));

  // The foreground out of focus: a blurred copy, blended in more towards the bottom.
  QImage blurred;
  // soften_ is the first row of the out-of-focus foreground; zero or less turns the blur off, and
  // a row past the bottom is clamped to the height, leaving nothing blurred.
  const int softFrom = soften_ > 0 ? std::clamp(static_cast<int>(soften_), 0, image_.height()) : -1;
  // The radius follows the size unit: 2 pixels at width 768, 4 at 1536.
  if (softFrom >= 0) blurred = BoxBlur(image_, softFrom, std::max(1, static_cast<int>(2 * u)));

  // How much of the shadow and highlight colours each brightness takes, by table.
  std::array<float, 256> low{}, high{};
  // Shadow colour falls with the square of brightness and highlight colour rises with it: at
  // midday a mid-grey pixel (l = 128) takes about 0.020 of the shadow colour and 0.008 of the
  // highlight.
  for (int l = 0; l < 256; ++l) {
    const double luma = l / 255.0;
    low[static_cast<size_t>(l)] = static_cast<float>(grade.shadows * (1.0 - luma) * (1.0 - luma));
    high[static_cast<size_t>(l)] = static_cast<float>(grade.highlights * luma * luma);
  }
  // The vignette: darker towards the corners, by the square of the distance from the centre.
  std::vector<float> across(static_cast<size_t>(image_.width()));
  for (int x = 0; x < image_.width(); ++x) {
    // dx runs from -1 at the left edge to about +1 at the right, so each axis adds at most 0.5 and
    // q reaches 1 in the corners.
    const double dx = (x - W / 2) / (W / 2);
    across[static_cast<size_t>(x)] = static_cast<float>(dx * dx / 2.0);
  }
  const float keep = static_cast<float>(1.0 - desaturate);
  const float red = static_cast<float>(1.0 + warmth), blue = static_cast<float>(1.0 - warmth);
  const auto channel = [](float v) {
    return static_cast<uint32_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
  };
  for (int y = 0; y < image_.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const QRgb* soft = softFrom >= 0 && y >= softFrom
                           ? reinterpret_cast<const QRgb*>(blurred.constScanLine(y))
                           : nullptr;
    // The blend starts at 0 on softFrom and reaches 1 about 71% (1/1.4) of the way to the bottom,
    // so the lowest rows are fully blurred.
    const float focus = soft ? static_cast<float>(std::clamp(
                                   1.4 * (y - softFrom) / std::max(1.0, H - softFrom), 0.0, 1.0))
                             : 0.0f;
    const double dy = (y - H / 2) / (H / 2);
    const float down = static_cast<float>(dy * dy / 2.0);
    for (int x = 0; x < image_.width(); ++x) {
      float r = static_cast<float>(qRed(row[x])), g = static_cast<float>(qGreen(row[x])),
            b = static_cast<float>(qBlue(row[x]));
      if (soft) {
        r += (static_cast<float>(qRed(soft[x])) - r) * focus;
        g += (static_cast<float>(qGreen(soft[x])) - g) * focus;
        b += (static_cast<float>(qBlue(soft[x])) - b) * focus;
      }
      // Brightness is taken after the blur and before the grade; min keeps the index inside the
      // 256-entry tables.
      const size_t luma =
          std::min<size_t>(255, static_cast<size_t>(0.3f * r + 0.59f * g + 0.11f * b));
      // rest keeps the three weights summing to one, so the pixel moves towards the grade colours
      // without gaining overall weight.
      const float lo = low[luma], hi = high[luma], rest = 1.0f - lo - hi;
      r = r * rest + sr * lo + hr * hi;
      g = g * rest + sg * lo + hg * hi;
      b = b * rest + sb * lo + hb * hi;
      // keep 1 leaves the colour as it is; winter's keep of 0.82 mixes each channel 18% of the way
      // to its grey.
      const float grey = (0.3f * r + 0.59f * g + 0.11f * b) * (1.0f - keep);
      r = r * keep + grey;
      g = g * keep + grey;
      b = b * keep + grey;
      const float q = across[static_cast<size_t>(x)] + down;
      // Centre (q = 0) keeps full brightness, the middle of an edge (q = 0.5) 0.91, a corner (q =
      // 1) 0.76.
      const float vignette = 1.0f - 0.24f * q * q * (2.0f - q);
      // channel rounds and clamps each value to 0..255; alpha is set opaque.
      row[x] = 0xFF000000u | channel(r * red * vignette) << 16 | channel(g * vignette) << 8 |
               channel(b * blue * vignette);
    }
  }
}

void Scene::SetLight() {
  const Light& light = kLights[static_cast<size_t>(time)];
  skyTop = QColor(light.skyTop);
  skyLow = QColor(light.skyLow);
  sunColour = QColor(light.sun);
  tint = QColor(light.tint);
  // sunX is drawn even when overcast, so the draws after it do not depend on the weather.
  sunX = random_.Range(light.sunXFrom, light.sunXTo);
  sunY = light.sunY;
  if (overcast) {
    skyTop = QColor(150, 156, 168);
    skyLow = QColor(206, 208, 212);
    tint = MixColour(tint, QColor(220, 222, 226), 0.5);
  }
  // Taken after the overcast change, haze lies 30% of the way from the low sky to the tint.
  haze = MixColour(skyLow, tint, 0.3);
  // Where the light comes from and how long the shadows are: in the picture with the sun (or
  // the moon) when it is low; from behind the camera, over one shoulder, in the middle of the
  // day.
  const double side = sunX < 0.5 ? -1.0 : 1.0;
  switch (time) {
    case Time::Midday:
    case Time::Afternoon:
      // With the light behind the camera, both the shoulder it comes over and its strength are
      // drawn.
      lightX = (random_.Chance(0.5) ? -1.0 : 1.0) * random_.Range(0.45, 0.85);
      shadowLength = time == Time::Midday ? 0.45 : 0.8;
      break;
    case Time::Morning:
      lightX = side * 0.85;
      shadowLength = 1.3;
      break;
    case Time::Evening:
    case Time::Sunset:
    case Time::Dusk:
      lightX = side * 0.6;
      shadowLength = 1.6;
      backlit = true;
      break;
    case Time::Night:
      lightX = side * 0.5;
      shadowLength = 0.9;
      break;
  }
  // Overcast cancels backlighting, so Face uses its overcast shades.
  if (overcast) backlit = false;
}

}  // namespace art
