#pragma once

// The painted photos' drawing kit: a picture's canvas, light and chance, and what scenes share.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "atlas-make/art/noise.h"
#include "atlas-make/art/scene_painter.h"

namespace art {

enum class Season { Spring, Summer, Autumn, Winter };
enum class Time { Morning, Midday, Afternoon, Evening, Sunset, Dusk, Night };

// Whether the text holds one of the words at the start of a word ("cross" is not in "across").
bool Has(const QString& text, std::span<const char* const> words);
inline bool Has(const QString& text, std::initializer_list<const char*> words) {
  return Has(text, std::span<const char* const>(words.begin(), words.size()));
}

QColor MixColour(const QColor& a, const QColor& b, double t);
QColor Scale(const QColor& c, double f);

// Everything one picture is painted with: its canvas, light, season and random choices. The
// light, season, horizon and sun are chosen when it is made; each drawing call takes its random
// choices in the order it draws, so the same request always paints the same picture.
class Scene {
 public:
  Scene(QImage& image, const SceneRequest& request, Subject subject);

  QPainter& P() { return painter_; }
  Random& R() { return random_; }

  double W = 0, H = 0, u = 1, horizon = 0;
  Time time = Time::Midday;
  Season season = Season::Summer;
  bool overcast = false;
  QColor skyTop, skyLow, haze, sunColour, tint;
  double sunX = 0.7, sunY = 0.3;

  bool Dark() const { return time == Time::Night || time == Time::Dusk; }

  // A colour as the light of this picture shows it, shaded by `f` (1 lit, below 1 in shade).
  QColor Lit(const QColor& base, double f = 1.0) const;
  // Farther things fade into the haze.
  QColor Far(const QColor& base, double distance) const;

  QColor Grass() const;
  QColor Foliage();
  QColor Stone();

  // --- Sky, sea and land.

  void Sky();
  void Clouds();
  // A ridge of hills whose top is at about `top`, over the whole width down to `bottom`.
  void Hills(double top, double bottom, double amplitude, const QColor& colour, double distance,
             uint32_t seed);
  void Sea(double top, double bottom);
  // Fields and grass from `top` down, with hedgerows across them.
  void Land(double top, double bottom, bool hedges = true);
  void Foreground(double top);

  // --- Trees.

  void Tree(double x, double ground, double size, bool conifer = false, double distance = 0);
  void TreeRow(double ground, double x0, double x1, double size, double distance);

  // --- Buildings.

  // A wall with windows from `top` to `ground`; lit windows after dark.
  void Wall(const QRectF& r, const QColor& colour, int columns, int rows, double shade = 1.0);
  void GableRoof(double left, double right, double eaves, double height, const QColor& colour);
  void Battlements(double left, double right, double top, double size, const QColor& colour);
  // A cottage or town house with a gable roof.
  void House(double x, double ground, double w, double h, QColor wall, QColor roof);
  QColor Wallpaper();
  QColor RoofColour();
  // A square or round tower, crenellated, with a spire or a cone when asked.
  void TowerAt(double cx, double ground, double w, double h, const QColor& stone, bool round,
               int top /*0 flat 1 spire 2 cone*/);
  // A classical front: steps, columns and a pediment.
  void Portico(double cx, double ground, double w, double h, const QColor& stone);

  // --- Boats and people.

  void Boat(double x, double water, double size, const QColor& hull, bool sail);
  void People(double y0, double y1, int count);

  // Final touches: a soft vignette and a fine grain, as on a photograph.
  void Finish();

 private:
  void SetLight();

  QImage& image_;
  QPainter painter_;
  Random random_;
};

}  // namespace art
