#pragma once

// The painted photos' drawing kit: a picture's canvas, light and chance, and what scenes share.
//
// Every picture is a view from a camera some ten metres above the ground, looking level: the
// horizon is at eye height, a thing standing on the ground at y is drawn at (y - horizon) /
// kEyeHeight pixels a metre, and lines running away from the camera meet at (vanishX, horizon).
// One light shines on each picture: the sun (or the moon, or an overcast sky) from the side of
// `lightX`, in the picture or behind the camera; lit faces, shade, cast shadows and highlights
// on water all follow it.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <functional>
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
// The colour with its opacity set (0 clear to 1 solid).
QColor WithAlpha(QColor c, double alpha);
QColor Scale(const QColor& c, double f);

// The camera's height above the ground, in metres.
inline constexpr double kEyeHeight = 10.0;

// The camera's focal length, in pixels for each pixel of the picture's width: about a 50 degree
// view.
inline constexpr double kFocal = 1.1;

// The walls' finish: dressed stone in courses, brick in bond, or smooth render.
enum class Masonry { Stone, Brick, Render };

// What a natural surface is made of, for its texture.
enum class Surface { Rock, Sand, Turf, Hedge };

// A building seen in three-quarter view: its front face square to the camera, one side face
// running towards the vanishing point, a roof and its chimneys; or, when `turn` is set, turned
// away from the camera about its near corner, front and side each running to a vanishing point
// of its own.
struct Building {
  double x = 0, ground = 0;  // the front face's lower left corner
  double w = 100, h = 60;    // the front face
  double depth = 0.8;        // how far the side runs back: 0 none, 0.8 as deep as the front
  QColor wall, roof;
  int columns = 3, rows = 2;  // windows on the front
  bool slits = false;         // narrow openings, as in a tower, instead of sash windows
  enum class Roof { Gable, Hipped, Flat, Battlemented } roofKind = Roof::Gable;
  double pitch = 0.45;  // roof height for the front's height
  int chimneys = 1;
  bool door = true;
  double turn = 0;  // radians the front is turned from square to the camera
};

// Everything one picture is painted with: its canvas, light, season and random choices. The
// light, season, horizon and sun are chosen when it is made; each drawing call takes its random
// choices in the order it draws, so the same request always paints the same picture.
class Scene {
 public:
  Scene(QImage& image, const SceneRequest& request, Subject subject);

  QPainter& P() { return painter_; }
  Random& R() { return random_; }

  double W = 0, H = 0, u = 1, horizon = 0, vanishX = 0;
  Time time = Time::Midday;
  Season season = Season::Summer;
  bool overcast = false;
  QColor skyTop, skyLow, haze, sunColour, tint;
  double sunX = 0.7, sunY = 0.3;
  // The light: from the right when positive; `backlit` when the sun stands in the picture
  // behind the subject (morning, evening and sunset), else behind the camera; the shadows are
  // `shadowLength` times as long as what casts them is high.
  double lightX = 0.7, shadowLength = 0.6;
  bool backlit = false;

  bool Dark() const { return time == Time::Night || time == Time::Dusk; }
  bool SunInSky() const;

  // A colour as the light of this picture shows it, shaded by `f` (1 lit, below 1 in shade).
  QColor Lit(const QColor& base, double f = 1.0) const;
  // A face of something solid: `facing` -1 looks left, 0 at the camera, 1 right, 2 up.
  QColor Face(const QColor& base, int facing) const;
  // Farther things fade into the haze.
  QColor Far(const QColor& base, double distance) const;
  // Pixels a metre for something standing on the ground at y.
  double Metre(double y) const;
  // Haze for something standing at y: none in front, most at the horizon.
  double DistanceAt(double y) const;

  QColor Grass() const;
  QColor Foliage();
  QColor Stone();

  // --- Sky, sea and land (scene_nature.cpp).

  void Sky();
  void Clouds();
  // Fair-weather clouds with flat shaded bases and sunlit heaped tops.
  void HeapedClouds();
  // A ridge of hills whose top is at about `top`, over the whole width down to `bottom`.
  // `woods` sets whether woods and fields mottle its slopes (a chalk down's face is open turf).
  void Hills(double top, double bottom, double amplitude, const QColor& colour, double distance,
             uint32_t seed, bool woods = true);
  // Open water from `top` to `bottom`: waves in perspective, glitter under the sun.
  void Sea(double top, double bottom);
  // Calm water (a lake or river) from `top` down, mirroring the sky.
  void StillWater(double top, double bottom, const QColor& deep);
  // The mirror image of what stands above `waterline`, broken by ripples, laid on the water
  // below it down to `bottom`.
  void Reflect(double waterline, double bottom);
  // The camera's focal length in pixels, and where a point on the ground `x` metres across
  // and `z` metres away from the camera is in the picture (scene_fields.cpp).
  double Focal() const;
  QPointF OnGround(double x, double z) const;
  // How far from the camera, in metres, the ground is that shows at row y of the picture; so
  // that a painter can set something where it will show, whatever the horizon's height.
  double GroundDistance(double y) const;
  // The outline of a path `width` metres wide on the ground, winding away from `near` to `far`
  // metres with its middle at `middle(z)` metres across.
  QPolygonF WindingPath(double near, double far, double width,
                        const std::function<double(double)>& middle) const;
  // Fields and grass from `top` down in perspective, with hedgerows between them; without
  // hedges, a lawn (scene_fields.cpp).
  void Land(double top, double bottom, bool hedges = true);
  // The far edge of the land at y: woods, hedgerows and now and then a roof or a spire breaking
  // the line, softened into the sky by the haze between.
  void FarCountry(double y);
  // Grass from `top` down, in the stripes of the mower when `mownLawns` is set (for gardens,
  // sports grounds and the lawns of great houses; rough grass has none).
  void Lawn(double top, double bottom);
  bool mownLawns = false;
  // Paving or a street surface from `top` down, in perspective.
  void Paving(double top, double bottom, const QColor& colour);
  // Gives what is already painted inside `area` the texture of its material, at the material's
  // scale for its distance, lit from the picture's light.
  void Texture(const QPainterPath& area, Surface surface);
  // Long grass, seed heads and flowers in front of the camera, a little out of focus.
  void Foreground(double top);

  // --- Trees (scene_nature.cpp).

  void Tree(double x, double ground, double size, bool conifer = false, double distance = 0);
  void TreeRow(double ground, double x0, double x1, double size, double distance);
  // The shadow cast on the ground by something `height` tall and `width` wide standing at x.
  void CastShadow(double x, double ground, double width, double height);

  // --- Buildings (scene_buildings.cpp).

  // A wall facing the camera with windows from `top` to `ground`; lit windows after dark.
  void Wall(const QRectF& r, const QColor& colour, int columns, int rows, double shade = 1.0);
  // A face's texture and windows painted into any four-sided outline (a face in perspective):
  // the outline's corners are the face's lower left, upper left, upper right and lower right;
  // a gable end's five (with the apex between the upper corners) paints its gable plain.
  void Facade(const QPolygonF& outline, double faceW, double faceH, const QColor& colour,
              int facing, int columns, int rows, bool door, bool slits = false);
  // Dressed stone (or brick) in courses over whatever outline `area` has, such as a ruin's.
  void Stonework(const QPainterPath& area, const QColor& colour, double course);
  void GableRoof(double left, double right, double eaves, double height, const QColor& colour);
  void Battlements(double left, double right, double top, double size, const QColor& colour);
  void House(double x, double ground, double w, double h, QColor wall, QColor roof);
  void Build(const Building& b);
  // The transform from a turned building's front, as if drawn square to the camera at (x,
  // ground) and w wide, to the front as Build turned it: for porticoes, wings and towers set on
  // that front. The identity when the building is not turned.
  QTransform FrontTurn(const Building& b);
  QColor Wallpaper();
  QColor RoofColour();
  // A square or round tower, crenellated, with a spire or a cone when asked.
  void TowerAt(double cx, double ground, double w, double h, const QColor& stone, bool round,
               int top /*0 flat 1 spire 2 cone*/);
  // A classical front: steps, columns and a pediment.
  void Portico(double cx, double ground, double w, double h, const QColor& stone);

  // --- Boats and people (scene_figures.cpp).

  void Boat(double x, double water, double size, const QColor& hull, bool sail);
  // People standing between y0 and y1, each as tall as a person is at their distance: in twos
  // and threes talking, walking together, or alone.
  void People(double y0, double y1, int count);
  // Someone standing or walking, turned a random way.
  void Person(double x, double feet, double height, const QColor& coat);

  // --- People and horses in a given pose (scene_figures.cpp).

  // How someone stands: `facing` -1 turned to the left, 0 to the camera, 1 to the right;
  // `stride` 0 standing to 1 in full stride; `back` seen from behind.
  struct Stance {
    double facing = 0, stride = 0;
    bool back = false;
  };
  void Person(double x, double feet, double height, const QColor& coat, const Stance& stance);
  // The colour of someone's clothes: the muted ones most people wear, a bright one now and then.
  QColor Coat();
  // How the `k`th of a group of `group` stands on a street or a platform, where people walk
  // along it (`way` 1 away from the camera, -1 towards it) or stand talking.
  Stance Passerby(bool walking, double way, int k, int group);
  enum class Gait { Stand, Graze, Gallop };
  enum class Rider { None, Jockey, Trooper };
  // A horse side on, its hooves on `ground` at x, `height` pixels to the withers, facing right
  // (1) or left (-1). `phase` (0 to 1) is the moment in its stride at the gallop; `colours` are
  // the rider's silks or tunic.
  void Horse(double x, double ground, double height, int facing, Gait gait, double phase,
             const QColor& coat, Rider rider = Rider::None, const QColor& colours = QColor());

  // Final touches: the lens's vignette and depth of field, and a colour grade for the time of
  // day and the season.
  void Finish();

  static Masonry MasonryOf(const QColor& colour);

 private:
  void SetLight();
  // Courses of `kind` over r in the (lit) colour of the wall.
  void Courses(const QRectF& r, const QColor& colour, double course, Masonry kind);
  void Window(const QRectF& r, bool lit);
  // Build for a turned building; false when the turn cannot show a side.
  bool BuildTurned(const Building& b);
  void Roof(const QPolygonF& slope, double length, double run, const QColor& colour, int facing);
  // Waves on water already painted from `top` to `bottom`, mirroring the sky: 1 for open sea,
  // less for calmer water.
  void Ripple(double top, double bottom, double strength);
  // Starts painting afresh after reading the canvas.
  void Restart();

  QImage& image_;
  QPainter painter_;
  Random random_;
  double soften_ = -1;  // the foreground out of focus from here down; -1 none
};

}  // namespace art
