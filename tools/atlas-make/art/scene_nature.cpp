// The drawing kit's sky, water, land and trees.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "atlas-make/art/scene.h"

namespace art {

void Scene::Sky() {
  QLinearGradient g(0, 0, 0, horizon);
  g.setColorAt(0, skyTop);
  g.setColorAt(0.55, MixColour(skyTop, skyLow, 0.6));
  g.setColorAt(1, skyLow);
  // The whole canvas, so that no gap between things painted later shows it bare.
  painter_.fillRect(QRectF(0, 0, W, H), g);
  painter_.setPen(Qt::NoPen);
  if (time == Time::Night) {
    for (int i = 0; i < 160; ++i) {
      const double s = random_.Range(0.3, 1.2) * u;
      painter_.setBrush(QColor(255, 255, 240, random_.Int(60, 230)));
      painter_.drawEllipse(QPointF(random_.Range(0, W), random_.Range(0, horizon * 0.85)), s, s);
    }
  }
  if (SunInSky()) {
    // The sun (or moon), its glow spreading along the horizon when low.
    const QPointF sun(W * sunX, horizon * sunY);
    const double r = 11 * u;
    QRadialGradient glow(sun, r * 16);
    glow.setColorAt(0, WithAlpha(sunColour, time == Time::Night ? 0.35 : 0.75));
    glow.setColorAt(0.25, WithAlpha(sunColour, time == Time::Night ? 0.1 : 0.3));
    glow.setColorAt(1, WithAlpha(sunColour, 0));
    painter_.setBrush(glow);
    painter_.drawEllipse(sun, r * 16, r * 16);
    painter_.setBrush(time == Time::Night ? QColor(236, 236, 222)
                                          : MixColour(sunColour, Qt::white, 0.75));
    painter_.drawEllipse(sun, r * (time == Time::Night ? 0.7 : 1.0),
                         r * (time == Time::Night ? 0.7 : 1.0));
    if (time == Time::Night) {  // the moon's seas
      painter_.setBrush(QColor(200, 200, 196));
      painter_.drawEllipse(sun + QPointF(-3, -2) * u, 4 * u, 3 * u);
      painter_.drawEllipse(sun + QPointF(4, 3) * u, 3 * u, 2.5 * u);
    }
  }
  Clouds();
}

void Scene::Clouds() {
  // Clouds with bodies by day and at the ends of the day; at night a veil of layered cloud
  // that the moon barely lights.
  if (time != Time::Night) {
    HeapedClouds();
    return;
  }
  const QColor lit = time == Time::Sunset || time == Time::Evening ? QColor(255, 214, 180)
                     : time == Time::Dusk                          ? QColor(224, 150, 136)
                     : time == Time::Night                         ? QColor(64, 70, 96)
                     : time == Time::Morning                       ? QColor(255, 242, 228)
                     : overcast                                    ? QColor(222, 224, 228)
                                                                   : QColor(255, 255, 255);
  const QColor shade = time == Time::Night ? QColor(18, 24, 46)
                       : Dark()            ? QColor(80, 62, 96)
                       : overcast          ? QColor(112, 116, 128)
                       : backlit           ? MixColour(skyTop, QColor(100, 80, 100), 0.5)
                                           : MixColour(skyTop, QColor(150, 154, 170), 0.65);
  // How much of the sky is cloud, how large the clouds are and how they are drawn out by the
  // wind; the clouds lie on a plane high above the land, so they crowd and flatten towards the
  // horizon.
  const double cover = overcast ? random_.Range(0.85, 1.0) : random_.Range(0.05, 0.55);
  const double size = random_.Range(0.7, 1.4), stretch = random_.Range(1.6, 3.0);
  const uint32_t seed = random_.Next();
  const double threshold = 0.5 + (0.5 - cover) * 0.36;
  const double ox = random_.Range(0, 50), oz = random_.Range(0, 50);
  const double lr = lit.red(), lg = lit.green(), lb = lit.blue();
  const double sr = shade.red(), sg = shade.green(), sb = shade.blue();
  // Towards the light on the cloud plane: a sun in the sky lights the clouds' near edges.
  const double towardsX = lightX * 0.06, towardsZ = SunInSky() ? -0.05 : 0.05;
  painter_.end();
  // The cloud's density and light on a grid of every third pixel, then laid on the sky with
  // the grid's values interpolated between.
  const int top = static_cast<int>(std::min(horizon, H));
  constexpr int kStep = 3;
  const int gw = image_.width() / kStep + 2, gh = top / kStep + 2;
  std::vector<float> density(static_cast<size_t>(gw * gh)), light(density.size());
  for (int gy = 0; gy < gh; ++gy) {
    const double dy = horizon - gy * kStep + 4 * u;
    const double z = 0.5 * H / std::max(dy, 1.0);  // 1 about halfway up the sky
    const double fade = std::clamp(1.2 - z / 10.0, 0.0, 1.0);
    if (fade <= 0) continue;
    // A heavy overcast is smooth; fair-weather clouds have ragged edges.
    const int octaves = z > 4 || overcast ? 3 : 5;
    for (int gx = 0; gx < gw; ++gx) {
      const double px = ox + (gx * kStep - W / 2) / W * z * 2.2 / size;
      const double pz = oz + z * stretch / size * 0.8;
      const double n = Fbm(px, pz, octaves, seed);
      const double d = std::clamp((n - threshold) / 0.12, 0.0, 1.0) * fade;
      const size_t at = static_cast<size_t>(gy * gw + gx);
      density[at] = static_cast<float>(d);
      if (d <= 0) continue;
      const double n2 = Fbm(px + towardsX, pz + towardsZ, octaves, seed);
      // Denser towards the light means this part lies in the cloud's own shadow.
      double l = std::clamp(0.78 - (n2 - n) * (overcast ? 5.0 : 9.0) - 0.25 * d * d, 0.0, 1.0);
      if (backlit) l = std::clamp(l + 0.35 * (1.0 - d), 0.0, 1.1);  // silver edges
      light[at] = static_cast<float>(l * d);
    }
  }
  const auto sample = [&](const std::vector<float>& grid, double x, double y) {
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const double tx = x - x0, ty = y - y0;
    const auto v = [&](int gx, int gy) {
      return static_cast<double>(grid[static_cast<size_t>(gy * gw + gx)]);
    };
    return (v(x0, y0) * (1 - tx) + v(x0 + 1, y0) * tx) * (1 - ty) +
           (v(x0, y0 + 1) * (1 - tx) + v(x0 + 1, y0 + 1) * tx) * ty;
  };
  for (int y = 0; y < top; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      const double d =
          sample(density, x / static_cast<double>(kStep), y / static_cast<double>(kStep));
      if (d <= 0.002) continue;
      const double l =
          sample(light, x / static_cast<double>(kStep), y / static_cast<double>(kStep)) /
          d;  // the light was stored times d
      const double r = sr + (lr - sr) * l, g = sg + (lg - sg) * l, b = sb + (lb - sb) * l;
      const double a = std::min(1.0, d * (overcast ? 1.0 : 1.15));
      const QRgb c = row[x];
      row[x] = qRgb(std::clamp(static_cast<int>(qRed(c) + (r - qRed(c)) * a), 0, 255),
                    std::clamp(static_cast<int>(qGreen(c) + (g - qGreen(c)) * a), 0, 255),
                    std::clamp(static_cast<int>(qBlue(c) + (b - qBlue(c)) * a), 0, 255));
    }
  }
  Restart();
}

void Scene::HeapedClouds() {
  // The clouds stand on a level base some way above the camera and rise to domed tops; each
  // pixel of sky looks along a ray that climbs as it goes, and the first cloud the ray meets
  // is what the pixel shows: its flat underside in shade, its sides and tops in the light.
  const double f = Focal();
  // Fair-weather heaps by day; a low grey deck, lumpy underneath, when overcast; flatter
  // banks at sunset and dusk, their undersides lit from below by the sun on the horizon.
  const bool low = time == Time::Sunset || time == Time::Dusk;
  const double base = overcast ? random_.Range(600, 900)
                      : low    ? random_.Range(1500, 2500)
                               : random_.Range(1200, 1800);
  const double rise = overcast ? random_.Range(250, 450)
                      : low    ? random_.Range(150, 400)
                               : random_.Range(500, 1100);
  const double spread = random_.Range(900, 1600);  // metres across a typical cloud
  const double cover = overcast ? random_.Range(0.85, 0.98)
                       : low    ? random_.Range(0.1, 0.35)
                                : random_.Range(0.12, 0.45);
  const double threshold = 0.7 - cover * 0.4;
  const uint32_t seed = random_.Next();
  const double ox = random_.Range(0, 100), oz = random_.Range(0, 100);
  // A step towards the sun on the ground plan, for the clouds' own shade.
  const double sunDx = lightX * 260, sunDz = SunInSky() ? 260 : -260;
  const QColor lit = overcast                ? QColor(226, 228, 232)
                     : time == Time::Sunset  ? QColor(255, 196, 150)
                     : time == Time::Dusk    ? QColor(232, 150, 140)
                     : time == Time::Evening ? QColor(255, 226, 196)
                     : time == Time::Morning ? QColor(255, 244, 232)
                                             : QColor(255, 255, 252);
  const QColor shade =
      overcast ? QColor(104, 108, 120)
      : low    ? MixColour(skyTop, QColor(90, 64, 100), 0.6)
               : MixColour(skyTop,
                        time == Time::Evening ? QColor(120, 100, 120) : QColor(150, 156, 172), 0.6);
  // How bright a cloud's underside is, and how much it varies from lump to lump.
  const double under = overcast ? 0.8
                       : low    ? 0.95
                                : 0.62,
               lumps = overcast ? 0.35
                       : low    ? 0.3
                                : 0.1;
  const double deep = overcast ? 0.2 : 0.3;  // how much darker the deepest cloud's base is
  const auto thickness = [&](double x, double z, int octaves) {
    const double n = Fbm(x / spread + ox, z / spread + oz, octaves, seed);
    const double c = std::clamp((n - threshold) / 0.2, 0.0, 1.0);
    return rise * std::sqrt(c);  // steep sides, rounded tops
  };
  painter_.end();
  constexpr int kStep = 3;
  const int top = static_cast<int>(std::min(horizon, H));
  const int gw = image_.width() / kStep + 2, gh = top / kStep + 2;
  std::vector<float> alpha(static_cast<size_t>(gw * gh)), light(alpha.size());
  for (int gy = 0; gy < gh; ++gy) {
    const double dy = horizon - gy * kStep;  // pixels above the horizon
    if (dy < 1.5 * u) continue;
    const double zFrom = f * base / dy, zTo = f * (base + rise) / dy;
    const double stepZ = std::max(40.0, (zTo - zFrom) / 11);
    // Far clouds thin into the haze above the horizon.
    const double fade = std::clamp((dy - 2 * u) / (30 * u), 0.0, 1.0);
    for (int gx = 0; gx < gw; ++gx) {
      const double across = (gx * kStep - W / 2) / f;
      // How far above the cloud's top (negative: inside) the ray is at distance z; the search
      // uses a coarser cloud than the final answer.
      const auto above = [&](double z, int octaves) {
        return dy * z / f - base - thickness(across * z, z, octaves);
      };
      // The ray meets the cloud's base where the cloud stands over the point it rises from.
      const bool underside = thickness(across * zFrom, zFrom, 3) > 1.0;
      double z = zFrom;
      if (!underside) {
        // Each ray starts a little differently, so that a cloud too thin for the steps shows as
        // a soft grain rather than as stripes.
        double outside = zFrom;
        z = zFrom + stepZ * Lattice(gx, gy, seed + 11);
        while (z <= zTo && above(z, 2) >= 0) {
          outside = z;
          z += stepZ;
        }
        if (z > zTo) continue;
        // Home in on where the ray enters, so that neighbouring rays agree.
        double inside = z;
        for (int k = 0; k < 4; ++k) {
          const double mid = (outside + inside) / 2;
          (above(mid, 3) < 0 ? inside : outside) = mid;
        }
        z = inside;
      }
      // How much cloud the ray passes through decides how solid it looks.
      double through = 0;
      for (int k = 1; k <= 5; ++k) {
        through += stepZ * 0.6 * std::clamp(-above(z + k * stepZ * 0.6, 2) / 80.0, 0.0, 1.0);
      }
      const double x = across * z, height = dy * z / f - base;
      const double t = thickness(x, z, 3);
      const size_t at = static_cast<size_t>(gy * gw + gx);
      alpha[at] = static_cast<float>(std::clamp(0.25 + through / 160.0, 0.0, 1.0) * fade *
                                     (underside ? std::clamp(t / 120.0, 0.0, 1.0) : 1.0));
      double l;
      if (underside) {
        // The flat base: in the cloud's own shade, darker where the cloud is deep.
        l = under - deep * (t / rise) + lumps * (Fbm(x / 180 + 3, z / 180, 3, seed + 5) - 0.5);
      } else {
        const double up = std::clamp(height / std::max(1.0, t), 0.0, 1.0);
        l = 0.5 + 0.5 * std::pow(up, 0.6);
        // Billows within the cloud, each lit on its upper side.
        l *= 0.86 + 0.28 * Fbm(x / 140 + height / 260, z / 140, 2, seed + 7);
        const double towards = thickness(x + sunDx, z + sunDz, 3);
        // More cloud between here and the sun puts this part in shade.
        l *= 1.0 - 0.3 * std::clamp((towards - height) / 150.0, 0.0, 1.0);
      }
      if (backlit) l = std::min(1.1, l + 0.35 * (1.0 - std::min(1.0, through / 150.0)));
      light[at] = static_cast<float>(l) * alpha[at];  // times the alpha, for the blur
    }
  }
  // A light blur of both grids smooths the grain of rays that only just met a cloud.
  for (std::vector<float>* grid : {&alpha, &light}) {
    std::vector<float> soft(*grid);
    for (int gy = 1; gy + 1 < gh; ++gy) {
      for (int gx = 1; gx + 1 < gw; ++gx) {
        float sum = 0;
        for (int k = 0; k < 9; ++k)
          sum += (*grid)[static_cast<size_t>((gy + k / 3 - 1) * gw + gx + k % 3 - 1)] *
                 (k == 4  ? 4.0f
                  : k % 2 ? 2.0f
                          : 1.0f);
        soft[static_cast<size_t>(gy * gw + gx)] = sum / 16.0f;
      }
    }
    *grid = std::move(soft);
  }
  const double lr = lit.red(), lg = lit.green(), lb = lit.blue();
  const double sr = shade.red(), sg = shade.green(), sb = shade.blue();
  for (int y = 0; y < top; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const double gyf = y / static_cast<double>(kStep);
    const int gy = std::min(gh - 2, static_cast<int>(gyf));
    const double ty = gyf - gy;
    for (int x = 0; x < image_.width(); ++x) {
      const double gxf = x / static_cast<double>(kStep);
      const int gx = std::min(gw - 2, static_cast<int>(gxf));
      const double tx = gxf - gx;
      double a = 0, l = 0;
      for (int k = 0; k < 4; ++k) {
        const size_t at = static_cast<size_t>((gy + k / 2) * gw + gx + k % 2);
        const double w = (k % 2 ? tx : 1 - tx) * (k / 2 ? ty : 1 - ty);
        a += alpha[at] * w;
        l += light[at] * w;
      }
      if (a <= 0.002) continue;
      l /= a;
      const double r = sr + (lr - sr) * l, g = sg + (lg - sg) * l, b = sb + (lb - sb) * l;
      const QRgb c = row[x];
      row[x] = qRgb(std::clamp(static_cast<int>(qRed(c) + (r - qRed(c)) * a), 0, 255),
                    std::clamp(static_cast<int>(qGreen(c) + (g - qGreen(c)) * a), 0, 255),
                    std::clamp(static_cast<int>(qBlue(c) + (b - qBlue(c)) * a), 0, 255));
    }
  }
  Restart();
}

void Scene::Hills(double top, double bottom, double amplitude, const QColor& colour,
                  double distance, uint32_t seed, bool woods) {
  QPainterPath path(QPointF(0, bottom));
  std::vector<QPointF> ridge;
  for (int i = 0; i <= 64; ++i) {
    const double x = W * i / 64.0;
    const double y = top + amplitude * (Fbm(x / (260 * u), 0.5, 4, seed) - 0.5) * 2;
    ridge.emplace_back(x, y);
    path.lineTo(x, y);
  }
  path.lineTo(W, bottom);
  path.closeSubpath();
  // The slope facing the light is brighter; haze gathers at the foot.
  QLinearGradient slope(0, top - amplitude, 0, bottom);
  slope.setColorAt(0, Far(colour, distance));
  slope.setColorAt(0.7, Far(Scale(colour, 0.88), distance * 0.9));
  slope.setColorAt(1, Far(Scale(colour, 0.9), std::min(0.85, distance * 1.3)));
  painter_.fillPath(path, slope);
  // Fields and woods on the slope: patches of tone drawn out along the contours, and dark
  // masses of wood, both fading with distance.
  painter_.end();
  const double contrast = 1.0 - std::clamp(distance, 0.0, 0.9);
  const QColor wood = Far(QColor(46, 74, 42), distance);
  const int y1 = std::min(image_.height(), static_cast<int>(bottom));
  for (int x = 0; x < image_.width(); ++x) {
    const double ridgeY = top + amplitude * (Fbm(x / (260 * u), 0.5, 4, seed) - 0.5) * 2;
    for (int y = std::max(0, static_cast<int>(std::ceil(ridgeY))); y < y1; ++y) {
      QRgb& c = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
      const double below = (y - ridgeY) / u;
      const double n = Fbm(x / (46 * u), below / (7 * u) + seed % 97, 3, seed + 7);
      const double patch = std::floor(n * 7) / 7;  // fields have edges
      double f = 1.0 + (patch - 0.5) * 0.3 * contrast;
      double r = qRed(c) * f, g = qGreen(c) * f, b = qBlue(c) * f;
      const double w = Fbm(x / (22 * u), below / (8 * u), 3, seed + 13);
      const double trees = woods ? std::clamp((w - 0.6) / 0.05, 0.0, 1.0) * contrast : 0.0;
      if (trees > 0) {
        const double lit = 0.8 + 0.4 * Fbm(x / (3 * u), below / (3 * u), 2, seed + 5);
        r += (wood.red() * lit - r) * trees;
        g += (wood.green() * lit - g) * trees;
        b += (wood.blue() * lit - b) * trees;
      }
      c = qRgb(std::clamp(static_cast<int>(r), 0, 255), std::clamp(static_cast<int>(g), 0, 255),
               std::clamp(static_cast<int>(b), 0, 255));
    }
  }
  Restart();
  // Trees along the skyline.
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Far(Scale(colour, 0.7), distance));
  for (size_t i = 0; i < ridge.size(); ++i) {
    if (!random_.Chance(0.35)) continue;
    for (int k = 0; k < 3; ++k)
      painter_.drawEllipse(ridge[i] + QPointF(random_.Range(-6, 6) * u, random_.Range(0, 2) * u),
                           random_.Range(2, 5) * u * (1.2 - distance),
                           random_.Range(2, 4) * u * (1.2 - distance));
  }
}

void Scene::Sea(double top, double bottom) {
  painter_.setPen(Qt::NoPen);
  QLinearGradient g(0, top, 0, bottom);
  const QColor deep = Dark()     ? QColor(26, 38, 66)
                      : overcast ? QColor(92, 112, 124)
                                 : QColor(36, 92, 136);
  const QColor near = Dark()     ? QColor(34, 48, 76)
                      : overcast ? QColor(100, 122, 130)
                                 : QColor(52, 120, 150);
  g.setColorAt(0, MixColour(Lit(deep), haze, 0.55));
  g.setColorAt(0.15, MixColour(Lit(deep), haze, 0.2));
  g.setColorAt(1, Lit(near));
  painter_.fillRect(QRectF(0, top, W, bottom - top), g);
  // Waves on the water's plane, drawn out along their crests and crowding towards the horizon:
  // faces tilted towards the camera mirror the bright sky low down, the backs of the waves the
  // darker sky overhead.
  Ripple(top, bottom, 1.0);
  // Here and there a wave breaks into a line of white.
  const double span = std::max(1.0, bottom - top);
  const QColor foam = WithAlpha(MixColour(QColor(255, 255, 255), skyLow, 0.3), 0.5);
  for (double t = 0.05; t < 1.0; t += 0.02 + 0.08 * t) {
    const double y = top + span * t * t;
    const double len = (4 + 40 * t) * u;
    painter_.setPen(QPen(foam, std::max(0.5, 1.6 * t * u), Qt::SolidLine, Qt::RoundCap));
    for (double x = random_.Range(0, len * 6); x < W; x += len * random_.Range(4, 12))
      painter_.drawLine(QPointF(x, y), QPointF(x + len, y + random_.Range(-1, 1) * t * u));
  }
  // The path of light on the water under a low sun or the moon; sparkle all over by day.
  painter_.setPen(Qt::NoPen);
  const bool path = SunInSky();
  const QColor glint = MixColour(QColor(255, 255, 255), sunColour, 0.5);
  for (int i = 0; i < (path ? 500 : 160); ++i) {
    const double t = random_.Uniform();
    const double y = top + span * t * t;
    const double spread = path ? (20 + 160 * t) * u : W;
    const double x =
        path ? W * sunX + random_.Range(-1, 1) * random_.Range(0, 1) * spread : random_.Range(0, W);
    const double len = (2 + 16 * t) * u * random_.Range(0.5, 1.5);
    painter_.setBrush(WithAlpha(glint, overcast ? 0.15 : path ? random_.Range(0.4, 0.9) : 0.3));
    painter_.drawRect(QRectF(x - len / 2, y, len, std::max(0.7, 1.4 * t * u)));
  }
}

void Scene::StillWater(double top, double bottom, const QColor& deep) {
  QLinearGradient water(0, top, 0, bottom);
  water.setColorAt(0, MixColour(skyLow, Lit(deep), 0.35));
  water.setColorAt(1, MixColour(skyTop, Lit(Scale(deep, 0.7)), 0.55));
  painter_.fillRect(QRectF(0, top, W, bottom - top), water);
  Ripple(top, bottom, 0.45);
}

void Scene::Ripple(double top, double bottom, double strength) {
  const uint32_t seed = random_.Next();
  const double e = std::max(1.0, H - horizon);
  const QColor high = MixColour(skyLow, QColor(255, 255, 255), 0.2), low = Scale(skyTop, 0.55);
  painter_.end();
  const int y0 = std::max(0, static_cast<int>(std::ceil(top)));
  const int y1 = std::min(image_.height(), static_cast<int>(bottom));
  for (int y = y0; y < y1; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const double z = e / std::max(0.5, y - horizon);  // distance on the water's plane
    const double fade = std::min(1.0, 3.0 / z) * strength;
    const int octaves = z > 8 ? 2 : 3;
    for (int x = 0; x < image_.width(); ++x) {
      const double wx = (x - vanishX) / W * z;
      const double wave = Fbm(wx * 5.0, z * 14.0, octaves, seed);
      const double face = Fbm(wx * 5.0, z * 14.0 + 0.08, octaves, seed) - wave;
      // Towards the camera (up the slope) the wave shows the bright low sky.
      const double t = std::clamp(0.5 + face * 9.0, 0.0, 1.0);
      const double a = (0.15 + 0.35 * std::abs(t - 0.5) * 2) * fade;
      const QColor& c = t > 0.5 ? high : low;
      const QRgb p = row[x];
      row[x] = qRgb(static_cast<int>(qRed(p) + (c.red() - qRed(p)) * a),
                    static_cast<int>(qGreen(p) + (c.green() - qGreen(p)) * a),
                    static_cast<int>(qBlue(p) + (c.blue() - qBlue(p)) * a));
    }
  }
  Restart();
}

void Scene::Reflect(double waterline, double bottom) {
  const int line = static_cast<int>(waterline);
  const int depth = std::min(line, static_cast<int>(bottom) - line);
  if (depth <= 2) return;
  Restart();  // the canvas holds everything painted so far
  const QImage above = image_.copy(0, line - depth, image_.width(), depth).mirrored(false, true);
  painter_.save();
  const uint32_t seed = random_.Next();
  for (int r = 0; r < depth; ++r) {
    const double t = static_cast<double>(r) / depth;
    // Ripples shift each line a little, more with distance from the bank.
    const double shift = (Fbm(0.5, r / (3.0 * u), 2, seed) - 0.5) * (2 + 14 * t) * u;
    painter_.setOpacity(0.55 * (1.0 - 0.75 * t));
    painter_.drawImage(QPointF(shift, line + r), above, QRectF(0, r, above.width(), 1));
  }
  painter_.restore();
  // Darken the reflection towards the deep, and draw the ripples' bright edges over it.
  QLinearGradient shade(0, line, 0, bottom);
  shade.setColorAt(0, QColor(20, 40, 50, 30));
  shade.setColorAt(1, QColor(20, 40, 50, 90));
  painter_.fillRect(QRectF(0, line, W, bottom - line), shade);
  const QColor ripple = WithAlpha(MixColour(skyLow, QColor(255, 255, 255), 0.3), 0.25);
  for (double t = 0.01; t < 1.0; t += 0.015 + 0.04 * t) {
    const double y = waterline + (bottom - waterline) * t;
    const double len = (6 + 50 * t) * u;
    painter_.setPen(QPen(ripple, std::max(0.6, 1.5 * t * u)));
    for (double x = random_.Range(0, len * 3); x < W; x += len * random_.Range(2, 5))
      painter_.drawLine(QPointF(x, y), QPointF(x + len, y));
  }
}

void Scene::FarCountry(double y) {
  const uint32_t seed = random_.Next();
  // Nearer edges are less veiled by the air.
  const double nearness = std::clamp((y - horizon) / (60 * u), 0.0, 1.0);
  const double far = std::clamp(DistanceAt(y) + 0.05, 0.3 - 0.15 * nearness, 0.7);
  const bool bare = season == Season::Winter;
  const QColor dark = Far(bare ? QColor(96, 86, 82) : QColor(48, 74, 46), far);
  const QColor lit = Far(bare ? QColor(124, 112, 100) : QColor(88, 118, 66), far);
  // Nearer edges have larger trees.
  const double scale = std::clamp(1.0 + (y - horizon) / (40 * u), 1.0, 2.5);
  painter_.setPen(Qt::NoPen);
  // Crowns along the line: tall where a wood stands, low along the hedges between, a gap now
  // and then where the land shows through.
  for (double x = -8 * u; x < W + 8 * u; x += random_.Range(2.0, 4.5) * u * scale) {
    const double wood = Fbm(x / (110 * u), 3.7, 3, seed);
    if (wood < 0.3) continue;
    const double rise = wood > 0.5 ? (3 + 30 * (wood - 0.5)) * u : (1 + 3 * wood) * u;
    const double r = random_.Range(1.8, 4.0) * u * scale * (wood > 0.5 ? 1.3 : 0.8);
    const QPointF at(x, y - rise * scale + r * 0.5 + random_.Range(-1.5, 1.5) * u);
    painter_.setBrush(dark);
    painter_.drawRect(QRectF(x - r, at.y(), 2 * r, y - at.y() + 1.5 * u));
    painter_.drawEllipse(at, r, r * 0.9);
    painter_.setBrush(lit);
    painter_.drawEllipse(at + QPointF(lightX * r * 0.3, -r * 0.3), r * 0.55, r * 0.45);
  }
  // A farm among the trees, or a church's spire.
  for (int k = 0; k < 2; ++k) {
    if (!random_.Chance(0.45)) continue;
    const double x = random_.Range(0.05, 0.95) * W, w = random_.Range(8, 16) * u * scale;
    const double h = w * 0.45;
    const QColor wall = Far(Wallpaper(), far), roof = Far(RoofColour(), far);
    if (random_.Chance(0.3)) {
      painter_.setBrush(wall);
      painter_.drawRect(QRectF(x, y - h * 2.2, w * 0.3, h * 2.2));
      QPolygonF spire;
      spire << QPointF(x, y - h * 2.2) << QPointF(x + w * 0.15, y - h * 4.2)
            << QPointF(x + w * 0.3, y - h * 2.2);
      painter_.setBrush(roof);
      painter_.drawPolygon(spire);
      continue;
    }
    painter_.setBrush(wall);
    painter_.drawRect(QRectF(x, y - h, w, h + 1.5 * u));
    QPolygonF ridge;
    ridge << QPointF(x - w * 0.06, y - h) << QPointF(x + w * 0.2, y - h * 1.7)
          << QPointF(x + w * 0.8, y - h * 1.7) << QPointF(x + w * 1.06, y - h);
    painter_.setBrush(roof);
    painter_.drawPolygon(ridge);
  }
  // The air between softens the line where land and sky meet.
  const double reach = 22 * u * scale;
  QLinearGradient band(0, y - reach, 0, y + reach);
  band.setColorAt(0, WithAlpha(haze, 0));
  band.setColorAt(0.5, WithAlpha(haze, 0.42 * (1.0 - 0.7 * nearness)));
  band.setColorAt(1, WithAlpha(haze, 0));
  painter_.fillRect(QRectF(0, y - reach, W, reach * 2), band);
}

void Scene::Lawn(double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, Far(Grass(), 0.4));
  g.setColorAt(1, Lit(Scale(Grass(), 0.95)));
  painter_.fillRect(QRectF(0, top, W, bottom - top), g);
  // The mower's stripes, a few metres wide and laid straight across the ground at a slant to
  // the view; patches of lusher and thinner grass; near the camera the grain of the blades.
  // All of it in metres on the ground, so it shrinks with distance as it should.
  const double f = Focal(), turn = random_.Range(-0.6, 0.6);
  const double ct = std::cos(turn), st = std::sin(turn), stripe = random_.Range(2.5, 4.0);
  const double mown = mownLawns ? random_.Range(0.02, 0.045) : 0.0;
  const uint32_t seed = random_.Next();
  painter_.end();
  const int y0 = std::max(0, static_cast<int>(std::max(top, horizon + 1)));
  const int y1 = std::min(image_.height(), static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y) {
    const double metre = (y - horizon) / kEyeHeight, z = f / metre;
    // Stripes narrower than a couple of pixels blur into one tone.
    const double clear = std::clamp(metre * stripe / 4.0 - 0.5, 0.0, 1.0);
    const double fine = std::clamp((metre - 2.0) / 8.0, 0.0, 1.0);
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      const double gx = (x - vanishX) / metre;
      const double across = (gx * ct + z * st) / stripe;
      // A soft edge between the stripes, where the mower turned.
      const double band = std::clamp(std::sin(across * std::numbers::pi) * 3.0, -1.0, 1.0);
      double k = 1.0 + band * mown * clear + (ValueNoise(gx / 18.0, z / 18.0, seed) - 0.5) * 0.16;
      // The grain is laid at a slant to the noise's own lattice, which would otherwise show.
      if (fine > 0)
        k += (Fbm((gx * 0.8 + z * 0.6) / 0.3, (z * 0.8 - gx * 0.6) / 0.5, 2, seed + 5) - 0.5) *
             0.14 * fine;
      const QRgb c = row[x];
      row[x] = qRgb(std::clamp(static_cast<int>(qRed(c) * k), 0, 255),
                    std::clamp(static_cast<int>(qGreen(c) * k), 0, 255),
                    std::clamp(static_cast<int>(qBlue(c) * k), 0, 255));
    }
  }
  Restart();
  // Tufts and seed heads standing up, more and larger near the camera.
  const QColor blade = Lit(Scale(Grass(), 0.78));
  for (int i = 0; i < 900; ++i) {
    const double t = random_.Uniform();
    const double y = top + (bottom - top) * std::sqrt(t);
    const double h = std::max(0.8, Metre(y) * 0.12);
    const double x = random_.Range(0, W);
    painter_.setPen(
        QPen(random_.Chance(0.5) ? blade : Lit(Scale(Grass(), 1.12)), std::max(0.6, h * 0.3)));
    painter_.drawLine(QPointF(x, y), QPointF(x + random_.Range(-0.5, 0.5) * h, y - h));
  }
  painter_.setPen(Qt::NoPen);
  if (top <= horizon + 1) FarCountry(top);
}

void Scene::Paving(double top, double bottom, const QColor& colour) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, Far(colour, 0.3));
  g.setColorAt(1, Face(colour, 2));
  painter_.fillRect(QRectF(0, top, W, bottom - top), g);
  // Flagstones: joints across at even depths, and joints running to the vanishing point.
  const double e = std::max(1.0, bottom - horizon);
  const double zTop = e / std::max(1.0, top - horizon);
  const double slab = 60 * u;
  painter_.save();
  painter_.setClipRect(QRectF(0, top, W, bottom - top));
  const QColor joint = Lit(Scale(colour, 0.72));
  for (double z = 1.0; z < zTop; z += 0.25 * z) {
    const double y = horizon + e / z;
    // Joints closer together than a few pixels blur into the paving's tone.
    const double gap = e / z - e / (z * 1.25);
    painter_.setPen(
        QPen(WithAlpha(joint, std::clamp(gap / (8 * u), 0.0, 1.0)), std::max(0.5, 1.6 * u / z)));
    painter_.drawLine(QPointF(0, y), QPointF(W, y));
    // A slab here and there a little lighter or darker.
    painter_.setPen(Qt::NoPen);
    const double yNext = horizon + e / (z * 1.25);
    for (int k = 0; k < 6; ++k) {
      const double wx = std::floor(random_.Range(-W, W) * z / slab) * slab;
      QPolygonF one;
      one << QPointF(vanishX + wx / (z * 1.25), yNext)
          << QPointF(vanishX + (wx + slab) / (z * 1.25), yNext)
          << QPointF(vanishX + (wx + slab) / z, y) << QPointF(vanishX + wx / z, y);
      painter_.setBrush(
          WithAlpha(random_.Chance(0.5) ? QColor(255, 250, 240) : QColor(40, 36, 30), 0.08));
      painter_.drawPolygon(one);
    }
  }
  QLinearGradient fade(0, top, 0, horizon + e);
  fade.setColorAt(0, WithAlpha(joint, 0));
  fade.setColorAt(0.3, WithAlpha(joint, 0.6));
  fade.setColorAt(1, joint);
  painter_.setPen(QPen(QBrush(fade), 1.0 * u));
  for (double wx = -40 * slab; wx < 40 * slab; wx += slab)
    painter_.drawLine(QPointF(vanishX + wx / zTop, top), QPointF(vanishX + wx, horizon + e));
  painter_.restore();
}

void Scene::Texture(const QPainterPath& area, Surface surface) {
  const QRect box = area.boundingRect().toAlignedRect().intersected(image_.rect());
  if (box.isEmpty()) return;
  // Where the area lies, as a mask the size of its box.
  QImage mask(box.size(), QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter m(&mask);
    m.setRenderHint(QPainter::Antialiasing);
    m.translate(-box.topLeft());
    m.fillPath(area, Qt::black);
  }
  painter_.end();
  const uint32_t seed = random_.Next();
  for (int y = box.top(); y <= box.bottom(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const uchar* inside = mask.constScanLine(y - box.top());
    // The material's scale where it lies: a metre is this many pixels.
    const double metre = std::max(0.6 * u, Metre(y));
    for (int x = box.left(); x <= box.right(); ++x) {
      const int cover = inside[x - box.left()];
      if (cover == 0) continue;
      double f = 1.0;
      switch (surface) {
        case Surface::Rock: {
          // Beds of rock lying across the face, gullies running down it, and the grain of
          // the stone.
          const double beds = Fbm(x / (70 * u), y / (9 * u), 4, seed);
          const double gully = Fbm(x / (22 * u), y / (70 * u), 3, seed + 3);
          const double grain = Fbm(x / (6 * u), y / (3 * u), 2, seed + 5);
          f = (0.72 + 0.5 * beds) * (0.78 + 0.3 * std::clamp((gully - 0.35) * 3, 0.0, 1.0)) +
              (grain - 0.5) * 0.18;
          break;
        }
        case Surface::Sand: {
          // Ripples left by the wind or the tide, closer together with distance.
          // Ripples lie in patches where the wind or the water left them; between, the sand
          // is smooth, trodden and drier or damper by turns.
          const double n = Fbm(x / (30 * u), y / (12 * u), 3, seed);
          const double patch =
              std::clamp((Fbm(x / (90 * u), y / (25 * u), 2, seed + 7) - 0.45) * 5, 0.0, 1.0);
          const double ripple = std::sin((y + n * 30 * u) / std::max(0.8, metre * 0.12));
          f = 0.96 + 0.05 * ripple * patch * std::min(1.0, metre / (2 * u)) + (n - 0.5) * 0.16;
          break;
        }
        case Surface::Turf: {
          // Blades and tussocks: fine streaks upright, patches of lusher and drier grass.
          const double patch = Fbm(x / (50 * u), y / (14 * u), 3, seed);
          const double blades = ValueNoise(x / std::max(0.7, metre * 0.03),
                                           y / std::max(1.0, metre * 0.12), seed + 9);
          f = 0.86 + 0.26 * patch + 0.14 * (blades - 0.5) * std::min(1.0, metre / (3 * u));
          break;
        }
        case Surface::Hedge: {
          // Clipped leaves: small clumps, lit on top.
          const double leaves = Fbm(x / (2.5 * u), y / (2.5 * u), 2, seed);
          const double above = Fbm(x / (2.5 * u), (y - 1.5 * u) / (2.5 * u), 2, seed);
          f = 0.8 + 0.4 * leaves + (leaves - above) * 4;
          break;
        }
      }
      const double a = cover / 255.0;
      f = 1.0 + (f - 1.0) * a;
      const QRgb c = row[x];
      row[x] = qRgb(std::clamp(static_cast<int>(qRed(c) * f), 0, 255),
                    std::clamp(static_cast<int>(qGreen(c) * f), 0, 255),
                    std::clamp(static_cast<int>(qBlue(c) * f), 0, 255));
    }
  }
  Restart();
}

void Scene::Foreground(double top) {
  soften_ = top;
  QLinearGradient g(0, top, 0, H);
  g.setColorAt(0, Lit(Grass(), 0.9));
  g.setColorAt(1, Lit(Grass(), 0.62));
  QPainterPath bank(QPointF(0, H));
  for (int i = 0; i <= 24; ++i)
    bank.lineTo(W * i / 24.0, top + (Fbm(i / 5.0, 2.5, 2, random_.Next() & 0xFF) - 0.5) * 10 * u);
  bank.lineTo(W, H);
  bank.closeSubpath();
  painter_.fillPath(bank, g);
  // Clumps of blades: dark ones at the back of each clump, lit ones in front.
  const QColor dry = season == Season::Autumn || season == Season::Winter ? QColor(170, 150, 96)
                                                                          : QColor(150, 170, 90);
  const int clumps = static_cast<int>(W / (2.2 * u));
  for (int i = 0; i < clumps; ++i) {
    const double x = random_.Range(-10, W + 10);
    const double y = random_.Range(top, H + 10 * u);
    const double h = (6 + 26 * (y - top) / std::max(1.0, H - top)) * u * random_.Range(0.7, 1.3);
    for (int b = 0; b < 5; ++b) {
      const double lean = random_.Range(-0.5, 0.5) * h;
      const double shade = b < 2 ? 0.6 : random_.Range(0.85, 1.2);
      const QColor colour = random_.Chance(0.15) ? dry : Grass();
      painter_.setPen(
          QPen(Lit(Scale(colour, shade)), std::max(0.7, h * 0.06), Qt::SolidLine, Qt::RoundCap));
      // A blade bends with its height: two straight pieces are enough to show it.
      const QPointF root(x + b * 0.8 * u, y), knee(x + lean * 0.3, y - h * 0.6);
      painter_.drawLine(root, knee);
      painter_.drawLine(knee, QPointF(x + lean, y - h));
    }
  }
  painter_.setPen(Qt::NoPen);
  if (season == Season::Spring || season == Season::Summer) {
    static const QColor kFlowers[] = {QColor(250, 250, 250), QColor(250, 220, 60),
                                      QColor(220, 70, 80), QColor(170, 120, 210)};
    for (int i = 0; i < 50; ++i) {
      const double y = random_.Range(top + (H - top) * 0.2, H);
      const double r = (1 + 3 * (y - top) / std::max(1.0, H - top)) * u;
      painter_.setBrush(Lit(kFlowers[random_.Int(0, 3)]));
      painter_.drawEllipse(QPointF(random_.Range(0, W), y - r * 3), r, r * 0.8);
    }
  }
}

void Scene::CastShadow(double x, double ground, double width, double height) {
  // Cast away from the light, long when the sun is low, foreshortened on the ground.
  const double dx = -lightX * height * shadowLength;
  const double dy = (backlit ? 0.25 : -0.12) * height * shadowLength;
  const double alpha = overcast ? 0.12 : time == Time::Night ? 0.18 : 0.34;
  QPolygonF shadow;
  shadow << QPointF(x - width / 2, ground) << QPointF(x + width / 2, ground)
         << QPointF(x + width / 2 + dx, ground + dy) << QPointF(x - width / 2 + dx, ground + dy);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor(20, 26, 40, static_cast<int>(alpha * 255)));
  painter_.drawPolygon(shadow);
}

void Scene::Tree(double x, double ground, double size, bool conifer, double distance) {
  painter_.setPen(Qt::NoPen);
  if (size > 6 * u && distance < 0.3) {
    // The tree's shadow: an ellipse thrown away from the light.
    const double len = size * 1.6 * shadowLength;
    const QPointF at(x - lightX * len * 0.6, ground + (backlit ? 0.2 : -0.05) * len);
    // Bare branches let most of the light through.
    painter_.setBrush(QColor(20, 30, 20,
                             overcast                               ? 30
                             : season == Season::Winter && !conifer ? 28
                                                                    : 80));
    painter_.drawEllipse(at, size * 0.7 + len * 0.3, size * 0.18);
  }
  const QColor trunk = Far(QColor(82, 64, 50), distance);
  const bool detailed = size > 10 * u;
  if (conifer) {
    // Tiers of drooping branches, darker on the side away from the light.
    const int tiers = detailed ? 6 : 3;
    for (int t = 0; t < tiers; ++t) {
      const double y0 = ground - size * 0.2 - size * 2.4 * t / tiers;
      const double half = size * 0.75 * (1.0 - 0.8 * t / tiers);
      // Each tier's foot is a fringe of drooping branch tips.
      QPainterPath tier;
      tier.moveTo(x, y0 - size * 0.9);
      tier.lineTo(x + half, y0);
      const int tips = detailed ? 7 : 3;
      for (int k = 1; k <= tips; ++k) {
        const double tx = x + half - 2 * half * k / tips;
        tier.lineTo(tx + half / tips, y0 - size * random_.Range(0.08, 0.16));
        tier.lineTo(tx, y0 + size * random_.Range(-0.02, 0.04));
      }
      tier.closeSubpath();
      QLinearGradient g(x - half, 0, x + half, 0);
      const QColor needles(44, 80, 52);
      g.setColorAt(0, Far(Scale(needles, lightX < 0 ? 1.15 : 0.7), distance));
      g.setColorAt(1, Far(Scale(needles, lightX < 0 ? 0.7 : 1.15), distance));
      painter_.fillPath(tier, g);
    }
    painter_.setBrush(trunk);
    painter_.drawRect(QRectF(x - size * 0.07, ground - size * 0.25, size * 0.14, size * 0.25));
    return;
  }
  painter_.setBrush(trunk);
  QPainterPath stem;
  stem.moveTo(x - size * 0.1, ground);
  stem.lineTo(x - size * 0.05, ground - size * 1.2);
  stem.lineTo(x + size * 0.05, ground - size * 1.2);
  stem.lineTo(x + size * 0.1, ground);
  stem.closeSubpath();
  painter_.drawPath(stem);
  if (season == Season::Winter) {
    // Bare branches forking twice.
    painter_.setPen(QPen(trunk, std::max(0.5, size * 0.05), Qt::SolidLine, Qt::RoundCap));
    for (int b = 0; b < 7; ++b) {
      const double a = -std::numbers::pi / 2 + random_.Range(-1.0, 1.0);
      const QPointF from(x, ground - size * random_.Range(0.6, 1.2));
      const QPointF mid = from + QPointF(std::cos(a), std::sin(a)) * size * random_.Range(0.4, 0.7);
      painter_.drawLine(from, mid);
      painter_.setPen(QPen(trunk, std::max(0.4, size * 0.025)));
      for (int k = 0; k < 3; ++k) {
        const double a2 = a + random_.Range(-0.6, 0.6);
        painter_.drawLine(mid, mid + QPointF(std::cos(a2), std::sin(a2)) * size * 0.4);
      }
      painter_.setPen(QPen(trunk, std::max(0.5, size * 0.05)));
    }
    painter_.setPen(Qt::NoPen);
    return;
  }
  // A crown of leafy masses, dark within, and over them clumps of leaves lit on the light's side
  // and from above.
  const QColor leaves = Foliage();
  const QPointF crown(x, ground - size * 1.45);
  std::vector<std::pair<QPointF, double>> masses;
  for (int k = 0; k < (detailed ? 7 : 5); ++k) {
    const QPointF at = crown + QPointF(random_.Range(-0.6, 0.6), random_.Range(-0.55, 0.3)) * size;
    masses.emplace_back(at, random_.Range(0.3, 0.5) * size);
  }
  if (!detailed) {
    // Far away: the crown's mass and its lit side.
    painter_.setBrush(Far(Scale(leaves, 0.85), distance));
    for (const auto& [at, r] : masses) painter_.drawEllipse(at, r, r * 0.9);
    painter_.setBrush(Far(Scale(leaves, 1.1), distance));
    for (const auto& [at, r] : masses)
      painter_.drawEllipse(at + QPointF(lightX * r * 0.25, -r * 0.25), r * 0.6, r * 0.5);
    return;
  }
  // The shaded heart of the crown, a little inside its edge.
  painter_.setBrush(Far(Scale(leaves, 0.45), distance));
  for (const auto& [at, r] : masses) painter_.drawEllipse(at, r * 0.85, r * 0.75);
  // Boughs forking from the trunk into each mass, seen through the gaps in the leaves.
  const QPointF fork(x, ground - size * 0.95);
  for (const auto& [at, r] : masses) {
    painter_.setPen(QPen(Far(Scale(QColor(70, 56, 46), 0.8), distance), std::max(0.6, size * 0.035),
                         Qt::SolidLine, Qt::RoundCap));
    const QPointF elbow = fork + (at - fork) * 0.55 + QPointF(random_.Range(-0.1, 0.1) * size, 0);
    painter_.drawLine(fork, elbow);
    painter_.setPen(QPen(Far(Scale(QColor(70, 56, 46), 0.8), distance), std::max(0.5, size * 0.02),
                         Qt::SolidLine, Qt::RoundCap));
    painter_.drawLine(elbow,
                      at + QPointF(random_.Range(-0.3, 0.3) * r, random_.Range(-0.3, 0.2) * r));
  }
  painter_.setPen(Qt::NoPen);
  // Sprays of leaves all over each mass, their outline ragged where they stand clear of it:
  // dark underneath and inside, lit where they face the light and the sky.
  const int sprays = std::min(300, static_cast<int>(size / u * 3.5));
  for (int k = 0; k < sprays; ++k) {
    const auto& [at, r] =
        masses[static_cast<size_t>(random_.Int(0, static_cast<int>(masses.size()) - 1))];
    const double a = random_.Range(0, 2 * std::numbers::pi);
    const double d = std::pow(random_.Uniform(), 0.4) * r;
    const QPointF leaf = at + QPointF(std::cos(a) * d, std::sin(a) * d * 0.85);
    const double facing = (std::cos(a) * lightX - std::sin(a) * 0.7) * d / r;
    const double lit = std::clamp(0.72 + 0.5 * facing + random_.Range(-0.12, 0.12), 0.4, 1.35);
    painter_.setBrush(Far(Scale(leaves, backlit ? 0.55 + lit * 0.3 : lit), distance));
    const double c = size * random_.Range(0.035, 0.075);
    painter_.drawEllipse(leaf, c, c * random_.Range(0.6, 0.9));
  }
}

void Scene::TreeRow(double ground, double x0, double x1, double size, double distance) {
  // Trees of every age in clumps and spinneys with open ground between, and a second rank a
  // little behind, smaller and paler with the distance.
  const uint32_t seed = random_.Next();
  for (int rank = 1; rank >= 0; --rank) {
    const double behind = rank * 4 * u, scale = rank ? 0.7 : 1.0;
    const double veil = std::min(0.85, distance + rank * 0.12);
    for (double x = x0; x < x1; x += size * scale * random_.Range(0.45, 1.2)) {
      const double clump = Fbm(x / (size * 3.0), rank * 5.3, 2, seed);
      if (clump < 0.38 && random_.Chance(0.8)) continue;
      Tree(x, ground - behind - random_.Range(0, 3) * u,
           size * scale * random_.Range(0.55, 1.4) * (0.7 + clump * 0.6), random_.Chance(0.15),
           veil);
    }
  }
  // Scrub and young growth along the foot hide the gaps between the trunks: in winter a haze
  // of bare twigs.
  if (season == Season::Winter) {
    painter_.setPen(QPen(Far(QColor(96, 80, 70), distance), std::max(0.5, size * 0.02)));
    for (double x = x0; x < x1; x += size * random_.Range(0.05, 0.2)) {
      const double h = size * random_.Range(0.1, 0.35);
      const QPointF tip(x + random_.Range(-0.4, 0.4) * h, ground - h);
      painter_.drawLine(QPointF(x, ground), tip);
      painter_.drawLine((QPointF(x, ground) + tip) / 2,
                        tip + QPointF(random_.Range(-0.4, 0.4) * h, h * 0.3));
    }
    painter_.setPen(Qt::NoPen);
    return;
  }
  painter_.setPen(Qt::NoPen);
  const QColor scrub = Scale(Grass(), 0.55);
  for (double x = x0 - size * 0.3; x < x1 + size * 0.3; x += size * random_.Range(0.2, 0.45)) {
    const double r = size * random_.Range(0.18, 0.42);
    painter_.setBrush(Far(Scale(scrub, random_.Range(0.8, 1.1)), distance));
    painter_.drawEllipse(QPointF(x, ground - r * 0.4), r, r * 0.7);
    painter_.setBrush(Far(Scale(scrub, 1.3), distance));
    painter_.drawEllipse(QPointF(x + lightX * r * 0.3, ground - r * 0.7), r * 0.5, r * 0.35);
  }
}

}  // namespace art
