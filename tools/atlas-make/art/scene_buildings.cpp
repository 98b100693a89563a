// The drawing kit's buildings: walls of stone, brick or render, windows, roofs, towers and
// porticoes, in perspective and lit from the picture's one light.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "atlas-make/art/scene.h"

namespace art {
namespace {

// A building turned about its near corner, in the camera's space: a point `along` the front
// from the near corner, `back` along the side and `up` from the ground, in pixels at the near
// corner's distance, and where it falls in the picture.
struct Turned {
  double vanishX, horizon, focal;
  double cornerX, ground;  // the near corner's foot
  int side;                // 1 when the near corner is the front's right end
  double c, s;             // the turn's cosine and sine

  QPointF At(double along, double back, double up) const {
    const double x = cornerX - vanishX - side * along * c + side * back * s;
    const double z = focal + along * s + back * c;
    return {vanishX + focal * x / z, horizon + focal * (ground - up - horizon) / z};
  }
  // How many pixels a pixel at the near corner becomes at that point.
  double ScaleAt(double along, double back) const { return focal / (focal + along * s + back * c); }
};

// A face's corners in the order the Facade and Roof calls take them: lower left, upper left,
// upper right, lower right.
QPolygonF Quad(QPointF lowerLeft, QPointF upperLeft, QPointF upperRight, QPointF lowerRight) {
  QPolygonF q;
  q << lowerLeft << upperLeft << upperRight << lowerRight;
  return q;
}

// The transform from a face's own coordinates (faceW wide, faceH high, y down) to its outline.
bool FaceTransform(const QPolygonF& outline, double faceW, double faceH, QTransform& out) {
  QPolygonF face;
  face << QPointF(0, faceH) << QPointF(0, 0) << QPointF(faceW, 0) << QPointF(faceW, faceH);
  return QTransform::quadToQuad(face, outline, out);
}

// How a building turns about its near corner: the corner at the end whose side face the light
// falls on, if that side can be seen from the camera, else the other; false when neither can.
bool TurnOf(const Scene& scene, const Building& b, Turned& out) {
  if (b.turn <= 0 || b.roofKind == Building::Roof::Battlemented) return false;
  const double focal = scene.Focal();
  const double c = std::cos(b.turn), s = std::sin(b.turn);
  const int preferred = scene.lightX > 0 ? 1 : -1;
  for (const int side : {preferred, -preferred}) {
    const double cornerX = side > 0 ? b.x + b.w : b.x;
    // The side face shows while the corner lies short of the side's vanishing point.
    if (side * (cornerX - scene.vanishX) > 0.6 * focal * s / c) continue;
    out = Turned{scene.vanishX, scene.horizon, focal, cornerX, b.ground, side, c, s};
    return true;
  }
  return false;
}

// How one window looks: lit or dark, how much sky its glass mirrors, its glazing bars, and
// whether a blind or curtains are drawn.
struct Glazing {
  bool lit = false;
  double reflect = 0.4;  // 0 the dark room behind, 1 the sky
  int panes = 2;         // panes across each sash
  enum class Cover { None, Blind, Curtains } cover = Cover::None;
  double drop = 0.4;  // how far down a blind is drawn
};

// A sash window in its reveal: frame, glass, glazing bars, a blind or curtains, the sill; the
// lintel over it in `dressing`, the stone or brick round the openings.
void PaintWindow(Scene& s, const QRectF& r, const Glazing& look, const QColor& dressing) {
  QPainter& p = s.P();
  Random& random = s.R();
  p.setPen(Qt::NoPen);
  if (r.width() < 2.5 * s.u || r.height() < 3 * s.u) {
    p.setBrush(look.lit ? QColor(255, 206, 120)
                        : MixColour(s.Lit(QColor(50, 56, 70)), s.skyLow, look.reflect * 0.4));
    p.drawRect(r);
    return;
  }
  const double frame = std::max(0.5, r.width() * 0.1);
  // The lintel over the opening and the reveal's shadow, then the frame.
  p.setBrush(dressing);
  p.drawRect(
      QRectF(r.left() - frame * 1.2, r.top() - frame * 2.2, r.width() + frame * 2.4, frame * 1.8));
  p.setBrush(QColor(20, 20, 24, 90));
  p.drawRect(r.adjusted(-frame * 0.6, -frame * 0.6, frame * 0.6, frame * 0.8));
  p.setBrush(s.Lit(QColor(236, 232, 222)));
  p.drawRect(r);
  const QRectF glass = r.adjusted(frame, frame, -frame, -frame);
  QLinearGradient g(glass.topLeft(), glass.bottomRight());
  if (look.lit) {
    // Rooms lit by lamps of different warmth, some dim.
    static const QRgb kRooms[][2] = {{qRgb(255, 226, 150), qRgb(230, 160, 80)},
                                     {qRgb(255, 240, 200), qRgb(240, 200, 130)},
                                     {qRgb(210, 150, 80), qRgb(150, 90, 50)},
                                     {qRgb(220, 232, 240), qRgb(160, 180, 200)},
                                     {qRgb(255, 200, 120), qRgb(190, 110, 60)}};
    const auto& room = kRooms[random.Int(0, 4)];
    g.setColorAt(0, QColor(room[0]));
    g.setColorAt(1, QColor(room[1]));
  } else {
    // The sky mirrored in the upper panes, more in some windows than others; the room's dark
    // below.
    const double sky = s.Dark() ? look.reflect * 0.2 : look.reflect;
    g.setColorAt(0, MixColour(s.Lit(QColor(60, 70, 86)), s.skyLow, 0.1 + sky * 0.75));
    g.setColorAt(0.5, MixColour(s.Lit(QColor(44, 50, 62)), s.skyTop, sky * 0.45));
    g.setColorAt(1, s.Lit(QColor(30, 34, 44)));
  }
  p.setBrush(g);
  p.drawRect(glass);
  if (look.cover == Glazing::Cover::Blind) {
    // A pale blind drawn part way down, a shadow line at its hem.
    const double h = glass.height() * look.drop;
    p.setBrush(look.lit ? QColor(250, 220, 170) : s.Lit(QColor(226, 216, 194)));
    p.drawRect(QRectF(glass.left(), glass.top(), glass.width(), h));
    p.setBrush(QColor(20, 20, 24, 70));
    p.drawRect(QRectF(glass.left(), glass.top() + h, glass.width(), std::max(0.5, frame * 0.3)));
  } else if (look.cover == Glazing::Cover::Curtains) {
    static const QColor kCurtains[] = {QColor(150, 50, 44), QColor(200, 180, 140),
                                       QColor(60, 80, 110), QColor(120, 130, 90)};
    const QColor cloth = kCurtains[random.Int(0, 3)];
    p.setBrush(look.lit ? QColor(cloth.red(), cloth.green(), cloth.blue(), 170)
                        : s.Lit(Scale(cloth, 0.8)));
    const double w = glass.width() * random.Range(0.18, 0.32);
    p.drawRect(QRectF(glass.left(), glass.top(), w, glass.height()));
    p.drawRect(QRectF(glass.right() - w, glass.top(), w, glass.height()));
  }
  // The recess: the head and the jamb away from the light throw shade on the glass.
  p.setBrush(QColor(10, 12, 20, look.lit ? 50 : 80));
  p.drawRect(QRectF(glass.left(), glass.top(), glass.width(), glass.height() * 0.14));
  p.drawRect(QRectF(s.lightX > 0 ? glass.left() : glass.right() - glass.width() * 0.16, glass.top(),
                    glass.width() * 0.16, glass.height()));
  // The meeting rails of the sashes, and the glazing bars where the panes are big enough to
  // show them.
  const QColor bar = s.Lit(QColor(230, 226, 216));
  p.setBrush(bar);
  p.drawRect(QRectF(glass.left(), glass.top() + glass.height() * 0.48, glass.width(),
                    std::max(0.5, frame * 0.5)));
  const double thin = std::max(0.4, frame * 0.25);
  if (glass.width() / look.panes > 2.5 * s.u) {
    for (int i = 1; i < look.panes; ++i)
      p.drawRect(QRectF(glass.left() + glass.width() * i / look.panes - thin / 2, glass.top(), thin,
                        glass.height()));
    const int down =
        std::max(1, static_cast<int>(glass.height() * 0.5 / (glass.width() / look.panes) + 0.3));
    for (int half = 0; half < 2; ++half)
      for (int i = 1; i < down; ++i)
        p.drawRect(QRectF(glass.left(),
                          glass.top() + glass.height() * (half * 0.5 + 0.5 * i / down) - thin / 2,
                          glass.width(), thin));
  } else {
    p.drawRect(QRectF(glass.center().x() - frame * 0.3, glass.top(), frame * 0.6, glass.height()));
  }
  // The sill, lit on top and throwing a thin shadow.
  p.setBrush(dressing);
  p.drawRect(QRectF(r.left() - frame, r.bottom(), r.width() + frame * 2, frame * 1.2));
  p.setBrush(QColor(20, 20, 24, 60));
  p.drawRect(
      QRectF(r.left() - frame, r.bottom() + frame * 1.2, r.width() + frame * 2, frame * 1.2));
}

}  // namespace

Masonry Scene::MasonryOf(const QColor& colour) {
  if (colour.red() > colour.green() + 35 && colour.red() > colour.blue() + 45 &&
      colour.lightness() < 190)
    return Masonry::Brick;
  if (colour.lightness() > 212 || colour.saturation() > 90) return Masonry::Render;
  return Masonry::Stone;
}

void Scene::Courses(const QRectF& r, const QColor& colour, double course, Masonry kind) {
  painter_.setPen(Qt::NoPen);
  if (kind == Masonry::Render) {
    // Smooth render: only the weather's streaks below the sills and at the foot.
    for (int i = 0; i < 5; ++i) {
      const double x = r.left() + random_.Range(0, r.width());
      QLinearGradient streak(0, r.top(), 0, r.bottom());
      streak.setColorAt(0, QColor(60, 50, 40, 0));
      streak.setColorAt(1, QColor(60, 50, 40, 22));
      painter_.setBrush(streak);
      painter_.drawRect(QRectF(x, r.top(), r.width() * random_.Range(0.05, 0.2), r.height()));
    }
    return;
  }
  const bool brick = kind == Masonry::Brick;
  if (brick) course *= 0.45;
  if (course < 1.1) return;
  const QColor joint = brick ? Scale(colour, 1.25) : Scale(colour, 0.7);
  const bool smooth = painter_.testRenderHint(QPainter::Antialiasing);
  int row = 0;
  for (double y = r.top(); y < r.bottom(); y += course, ++row) {
    const double h = std::min(course, r.bottom() - y);
    double x = r.left() - (row % 2 ? course : 0) * (brick ? 1.0 : random_.Range(0.5, 1.5));
    while (x < r.right()) {
      const double len = brick ? course * 2.1 : course * random_.Range(1.4, 3.2);
      const double tone = random_.Range(brick ? 0.86 : 0.9, brick ? 1.1 : 1.08);
      const double x0 = std::max(x, r.left()), x1 = std::min(x + len, r.right());
      if (x1 > x0) {
        painter_.setBrush(WithAlpha(Scale(colour, tone), 0.9));
        painter_.drawRect(QRectF(x0, y, x1 - x0 - course * 0.1, h - course * 0.12));
      }
      x += len;
    }
    painter_.setBrush(WithAlpha(joint, 0.5));
    painter_.drawRect(QRectF(r.left(), y + h - course * 0.12, r.width(), course * 0.12));
  }
  painter_.setRenderHint(QPainter::Antialiasing, smooth);
}

void Scene::Stonework(const QPainterPath& area, const QColor& colour, double course) {
  painter_.save();
  painter_.setClipPath(area);
  Courses(area.boundingRect(), colour, course, MasonryOf(colour));
  painter_.restore();
}

void Scene::Window(const QRectF& r, bool lit) {
  Glazing look;
  look.lit = lit;
  look.reflect = random_.Range(0.2, 0.6);
  PaintWindow(*this, r, look, Lit(QColor(226, 220, 206)));
}

void Scene::Facade(const QPolygonF& outline, double faceW, double faceH, const QColor& colour,
                   int facing, int columns, int rows, bool door, bool slits) {
  QTransform toFace;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Face(colour, facing));
  painter_.drawPolygon(outline);
  // A gable end's outline runs lower left, upper left, the gable's apex, upper right, lower
  // right: its wall is the four corners without the apex, and the gable above stays plain.
  const QPolygonF wall =
      outline.size() == 5 ? QPolygonF{outline[0], outline[1], outline[3], outline[4]} : outline;
  if (faceW < 1 || faceH < 1 || !FaceTransform(wall, faceW, faceH, toFace)) return;
  painter_.save();
  painter_.setTransform(toFace, true);
  const QRectF face(0, 0, faceW, faceH);
  painter_.setClipRect(face);
  const QColor base = Face(colour, facing);
  const int storeys = std::max(1, rows);
  Courses(face, base, std::clamp(faceH / (storeys * 9.0), 1.0, 7.0 * u), MasonryOf(colour));
  // Grime at the foot, light along the top.
  QLinearGradient weather(0, 0, 0, faceH);
  weather.setColorAt(0, QColor(255, 255, 240, 14));
  weather.setColorAt(0.8, QColor(0, 0, 0, 0));
  weather.setColorAt(1, QColor(30, 26, 20, 50));
  painter_.fillRect(face, weather);
  painter_.setPen(Qt::NoPen);
  // Stone weathers unevenly: broad patches a shade lighter or darker, and damp and moss rising
  // from the foot where rain splashes.
  if (faceW > 20 * u) {
    for (int k = 0; k < 4; ++k) {
      const QPointF at(random_.Range(0, faceW), random_.Range(0, faceH));
      const double r = random_.Range(0.15, 0.4) * std::max(faceW, faceH);
      QRadialGradient patch(at, r);
      const int shade = random_.Chance(0.5) ? 255 : 30;
      patch.setColorAt(0, QColor(shade, shade, shade - 10, 20));
      patch.setColorAt(1, QColor(shade, shade, shade - 10, 0));
      painter_.fillRect(QRectF(at - QPointF(r, r), at + QPointF(r, r)).intersected(face), patch);
    }
    const double foot = std::min(faceH * 0.12, 14 * u);
    for (double x = 0; x < faceW; x += foot * 0.5) {
      const double rise = foot * random_.Range(0.3, 1.0);
      QLinearGradient damp(0, faceH - rise, 0, faceH);
      damp.setColorAt(0, QColor(60, 70, 40, 0));
      damp.setColorAt(1, QColor(60, 70, 40, 70));
      painter_.fillRect(QRectF(x, faceH - rise, foot * 0.6, rise), damp);
    }
  }
  // A string course under each floor and a plinth.
  painter_.setBrush(Scale(base, 0.82));
  painter_.drawRect(QRectF(0, faceH - faceH * 0.04, faceW, faceH * 0.04));
  if (columns > 0 && rows > 0) {
    const double cw = faceW / columns, rh = faceH / rows;
    const int doorColumn = door ? columns / 2 : -1;
    // Each building its own windows: taller or squatter, and after dark its own share of lit
    // rooms, floor by floor. Floors differ as they do on a real front: the first floor's
    // windows tallest, the attic's small, the ground floor's between.
    const double tall = random_.Range(0.44, 0.62), wide = random_.Range(0.36, 0.5);
    const double busy = time == Time::Night ? random_.Range(0.1, 0.8) : random_.Range(0.05, 0.5);
    const int panes = random_.Chance(0.7) ? 3 : 2;
    // The sky's reflection sweeps across the glass in a broad band.
    const double sweep = random_.Range(0, 6.3), sweepStep = random_.Range(0.4, 1.1);
    const QColor dressing = MasonryOf(colour) == Masonry::Brick
                                ? Lit(Scale(QColor(210, 200, 180), facing == 0 ? 1.0 : 0.85))
                                : Scale(base, 1.08);
    for (int row = 0; row < rows; ++row) {
      const double floorLit = std::clamp(busy + random_.Range(-0.3, 0.3), 0.0, 1.0);
      const bool attic = rows >= 3 && row == 0;
      const bool first = rows >= 2 && row == rows - 2;
      const double hFloor = attic ? 0.62 : first ? 1.22 : 1.0;
      const double wFloor = attic ? 0.86 : 1.0;
      const double winH = std::min(rh * tall * hFloor, rh * 0.76);
      const double top = rh * (row + (attic ? 0.28 : first ? 0.12 : 0.2));
      for (int c = 0; c < columns; ++c) {
        if (row == rows - 1 && c == doorColumn) continue;
        const QRectF window =
            slits ? QRectF(cw * (c + 0.45), rh * (row + 0.3), cw * 0.1, rh * 0.4)
                  : QRectF(cw * (c + 0.5 - wide * wFloor / 2), top, cw * wide * wFloor, winH);
        if (slits) {
          Window(window, Dark() && random_.Chance(floorLit));
        } else {
          Glazing look;
          look.lit = Dark() && random_.Chance(floorLit);
          look.reflect = std::clamp(
              0.4 + 0.35 * std::sin(sweep + (c + row * 0.6) * sweepStep) + random_.Range(-0.1, 0.1),
              0.0, 1.0);
          look.panes = attic ? 2 : panes;
          const double cover = random_.Uniform();
          look.cover = cover < 0.16   ? Glazing::Cover::Blind
                       : cover < 0.28 ? Glazing::Cover::Curtains
                                      : Glazing::Cover::None;
          look.drop = random_.Range(0.2, 0.7);
          PaintWindow(*this, window, look, dressing);
        }
        // Rain running off the sill leaves a darker streak below it.
        if (window.width() > 3 * u) {
          QLinearGradient streak(0, window.bottom(), 0, window.bottom() + rh * 0.45);
          streak.setColorAt(0, QColor(40, 34, 28, 46));
          streak.setColorAt(1, QColor(40, 34, 28, 0));
          painter_.fillRect(QRectF(window.left() + window.width() * 0.1, window.bottom(),
                                   window.width() * 0.8, rh * 0.45),
                            streak);
        }
      }
    }
    if (door) {
      const QRectF frame(cw * (doorColumn + 0.25), faceH - rh * 0.78, cw * 0.5, rh * 0.78);
      painter_.setBrush(QColor(20, 20, 24, 90));
      painter_.drawRect(frame.adjusted(-cw * 0.05, -cw * 0.05, cw * 0.05, 0));
      static const QColor kDoors[] = {QColor(40, 60, 90), QColor(110, 30, 34), QColor(40, 70, 50),
                                      QColor(70, 50, 36), QColor(30, 30, 32)};
      painter_.setBrush(Dark() && random_.Chance(0.5) ? QColor(250, 200, 120)
                                                      : Lit(kDoors[random_.Int(0, 4)], 0.9));
      painter_.drawRect(frame.adjusted(cw * 0.04, cw * 0.04, -cw * 0.04, 0));
      painter_.setBrush(Lit(QColor(236, 230, 216)));
      painter_.drawRect(QRectF(frame.left() - cw * 0.08, faceH - faceH * 0.03,
                               frame.width() + cw * 0.16, faceH * 0.03));
    }
  }
  painter_.restore();
}

void Scene::Wall(const QRectF& r, const QColor& colour, int columns, int rows, double shade) {
  Facade(Quad(r.bottomLeft(), r.topLeft(), r.topRight(), r.bottomRight()), r.width(), r.height(),
         Scale(colour, shade), 0, columns, rows, false);
}

void Scene::Roof(const QPolygonF& slope, double length, double run, const QColor& colour,
                 int facing) {
  painter_.setPen(Qt::NoPen);
  const QColor base = Face(colour, facing);
  painter_.setBrush(base);
  painter_.drawPolygon(slope);
  QTransform toRoof;
  if (length < 1 || run < 1 || !FaceTransform(slope, length, run, toRoof)) return;
  painter_.save();
  painter_.setTransform(toRoof, true);
  painter_.setClipRect(QRectF(0, 0, length, run));
  // Slates or tiles in courses from the ridge (top) to the eaves: each course a little
  // different, each slate's lower edge dark with the shadow of the next.
  const double course = std::clamp(run / 12.0, 1.2, 5.0 * u);
  const bool tiles = colour.red() > colour.blue() + 30;
  for (double y = 0; y < run; y += course) {
    painter_.setBrush(WithAlpha(Scale(base, random_.Range(0.9, 1.08)), 0.8));
    painter_.drawRect(QRectF(0, y, length, course));
    painter_.setBrush(WithAlpha(Scale(base, 0.6), 0.6));
    painter_.drawRect(QRectF(0, y + course * 0.8, length, course * 0.2));
    const double slate = course * (tiles ? 1.1 : 1.6);
    painter_.setBrush(WithAlpha(Scale(base, 0.7), 0.45));
    for (double x = random_.Range(0, slate); x < length; x += slate)
      painter_.drawRect(QRectF(x, y, std::max(0.4, course * 0.12), course));
    if (tiles && random_.Chance(0.3)) {  // lichen
      painter_.setBrush(WithAlpha(Lit(QColor(150, 150, 90)), 0.35));
      painter_.drawEllipse(QPointF(random_.Range(0, length), y + course / 2), course * 2, course);
    }
  }
  // Light on the ridge, shade under the eaves.
  QLinearGradient g(0, 0, 0, run);
  g.setColorAt(0, QColor(255, 255, 240, 30));
  g.setColorAt(1, QColor(0, 0, 0, 40));
  painter_.fillRect(QRectF(0, 0, length, run), g);
  painter_.restore();
}

void Scene::GableRoof(double left, double right, double eaves, double height,
                      const QColor& colour) {
  // A long roof seen from its side: the near slope, hipped in a little at each end.
  const double over = 4 * u, inset = height * 0.25;
  Roof(Quad(QPointF(left - over, eaves), QPointF(left + inset, eaves - height),
            QPointF(right - inset, eaves - height), QPointF(right + over, eaves)),
       right - left, height * 1.4, colour, 2);
  painter_.setBrush(QColor(20, 20, 24, 80));
  painter_.drawRect(QRectF(left, eaves, right - left, std::max(1.0, height * 0.06)));
}

void Scene::Battlements(double left, double right, double top, double size, const QColor& colour) {
  painter_.setPen(Qt::NoPen);
  for (double x = left; x + size <= right + 0.5; x += size * 2) {
    painter_.setBrush(Face(colour, 0));
    painter_.drawRect(QRectF(x, top - size, size, size));
    painter_.setBrush(Face(colour, 2));
    painter_.drawRect(QRectF(x, top - size, size, size * 0.18));
    painter_.setBrush(Face(colour, lightX > 0 ? -1 : 1));
    painter_.drawRect(QRectF(lightX > 0 ? x : x + size * 0.82, top - size, size * 0.18, size));
  }
  painter_.setBrush(QColor(20, 20, 24, 70));
  painter_.drawRect(QRectF(left, top, right - left, size * 0.25));
}

QTransform Scene::FrontTurn(const Building& b) {
  Turned t;
  QTransform out;
  if (!TurnOf(*this, b, t)) return out;
  const auto front = [&](double fromLeft, double up) {
    return t.At(t.side > 0 ? b.w - fromLeft : fromLeft, 0, up);
  };
  QPolygonF square;
  square << QPointF(b.x, b.ground) << QPointF(b.x, b.ground - b.h)
         << QPointF(b.x + b.w, b.ground - b.h) << QPointF(b.x + b.w, b.ground);
  if (!QTransform::quadToQuad(
          square, Quad(front(0, 0), front(0, b.h), front(b.w, b.h), front(b.w, 0)), out))
    out.reset();
  return out;
}

bool Scene::BuildTurned(const Building& b) {
  Turned t;
  if (!TurnOf(*this, b, t)) return false;
  const int side = t.side;
  const double w = b.w, h = b.h, d = b.depth * b.w;
  // Points of the front and its eaves from the picture's left to right.
  const auto front = [&](double fromLeft, double up) {
    return t.At(side > 0 ? w - fromLeft : fromLeft, 0, up);
  };
  const auto eave = [&](double fromLeft, double back) {
    return t.At(side > 0 ? w - fromLeft : fromLeft, back, h);
  };
  CastShadow(b.x + b.w / 2, b.ground, b.w * (1 + b.depth * 0.3), b.h * 0.9);
  const bool gable = b.roofKind == Building::Roof::Gable;
  const bool pitched = gable || b.roofKind == Building::Roof::Hipped;
  const double rise = pitched ? b.h * b.pitch : 0;
  // The side face at the near corner, and its gable.
  const QPointF nb = t.At(0, 0, 0), nt = t.At(0, 0, h), bb = t.At(0, d, 0), bt = t.At(0, d, h);
  Facade(side > 0 ? Quad(nb, nt, bt, bb) : Quad(bb, bt, nt, nb), d, h, b.wall, side,
         std::max(1, static_cast<int>(b.columns * b.depth * 0.7)), b.rows, false, b.slits);
  painter_.setPen(Qt::NoPen);
  if (gable) {
    QPolygonF end;
    end << nt << t.At(0, d / 2, h + rise) << bt;
    painter_.setBrush(Face(b.wall, side));
    painter_.drawPolygon(end);
  }
  Facade(Quad(front(0, 0), front(0, h), front(w, h), front(w, 0)), w, h, b.wall, 0, b.columns,
         b.rows, b.door, b.slits);
  if (!pitched) {
    painter_.setBrush(Face(Scale(b.wall, 0.9), 0));
    painter_.drawPolygon(Quad(front(-2 * u, h), front(-2 * u, h + 4 * u),
                              front(w + 2 * u, h + 4 * u), front(w + 2 * u, h)));
    return true;
  }
  const double over = std::max(1.0, w * 0.03), hip = gable ? 0 : w * 0.22;
  const QPointF ridgeNear = t.At(-over + hip, d / 2, h + rise);
  const QPointF ridgeFar = t.At(w + over - hip, d / 2, h + rise);
  const QPointF ridgeL = side > 0 ? ridgeFar : ridgeNear, ridgeR = side > 0 ? ridgeNear : ridgeFar;
  // The back slope, then the chimneys on the ridge, then the front slope.
  Roof(Quad(eave(-over, d), ridgeL, ridgeR, eave(w + over, d)), w, d / 2, b.roof, 0);
  const double k = t.ScaleAt(w / 2, d / 2);
  for (int c = 0; c < b.chimneys; ++c) {
    const double at01 = b.chimneys == 1 ? random_.Range(0.2, 0.8) : (c == 0 ? 0.15 : 0.85);
    const QPointF at = ridgeL + (ridgeR - ridgeL) * at01;
    const double cw = std::max(2.0, w * 0.07 * k), ch = std::max(3.0, h * 0.32 * k);
    painter_.setBrush(Face(Scale(b.wall, 0.92), 0));
    painter_.drawRect(QRectF(at.x() - cw / 2, at.y() - ch * 0.7, cw, ch));
    painter_.setBrush(Face(Scale(b.wall, 0.92), side));
    painter_.drawRect(
        QRectF(side > 0 ? at.x() + cw * 0.2 : at.x() - cw / 2, at.y() - ch * 0.7, cw * 0.3, ch));
    painter_.setBrush(Lit(QColor(150, 80, 56)));
    painter_.drawRect(QRectF(at.x() - cw * 0.3, at.y() - ch * 0.9, cw * 0.22, ch * 0.2));
    painter_.drawRect(QRectF(at.x() + cw * 0.08, at.y() - ch * 0.88, cw * 0.22, ch * 0.18));
  }
  Roof(Quad(eave(-over, 0), ridgeL, ridgeR, eave(w + over, 0)), w, std::max(1.0, rise), b.roof, 2);
  if (!gable) {
    QPolygonF end;
    end << nt << ridgeNear << bt;
    painter_.setBrush(Face(b.roof, side));
    painter_.drawPolygon(end);
  }
  // Shade under the eaves.
  painter_.setBrush(QColor(20, 20, 24, 70));
  painter_.drawPolygon(Quad(front(0, h * 0.95), front(0, h), front(w, h), front(w, h * 0.95)));
  return true;
}

void Scene::Build(const Building& b) {
  if (BuildTurned(b)) return;
  const double f = Focal();
  const QPointF vp(vanishX, horizon);
  // Points at the depth of the back (s) and of the ridge (sm) are the front's pulled towards
  // the vanishing point.
  const double s = f / (f + b.depth * b.w), sm = f / (f + b.depth * b.w / 2);
  const auto back = [&](QPointF p, double k) { return vp + (p - vp) * k; };
  const double top = b.ground - b.h, right = b.x + b.w;
  const QPointF fl(b.x, b.ground), fr(right, b.ground), tl(b.x, top), tr(right, top);
  CastShadow(b.x + b.w / 2, b.ground, b.w * (1 + b.depth * 0.3), b.h * 0.9);
  // The side face that shows: the right one left of the vanishing point, and so on.
  const int side = right < vanishX ? 1 : b.x > vanishX ? -1 : 0;
  const QPointF sideBase = side > 0 ? fr : fl, sideTop = side > 0 ? tr : tl;
  const double sideW = b.depth * b.w;
  const bool gable = b.roofKind == Building::Roof::Gable;
  const bool pitched = gable || b.roofKind == Building::Roof::Hipped;
  const double rise = pitched ? b.h * b.pitch : 0;
  const int sideColumns = std::max(1, static_cast<int>(b.columns * b.depth * 0.7));
  if (side != 0) {
    const QPointF bb = back(sideBase, s), bt = back(sideTop, s);
    const QPolygonF outline =
        side > 0 ? Quad(sideBase, sideTop, bt, bb) : Quad(bb, bt, sideTop, sideBase);
    Facade(outline, sideW, b.h, b.wall, side, sideColumns, b.rows, false, b.slits);
    if (gable) {
      // The gable end: a triangle of wall up to the ridge at mid-depth.
      QPolygonF end;
      end << sideTop << back(sideTop - QPointF(0, rise), sm) << bt;
      painter_.setBrush(Face(b.wall, side));
      painter_.drawPolygon(end);
    }
  }
  Facade(Quad(fl, tl, tr, fr), b.w, b.h, b.wall, 0, b.columns, b.rows, b.door, b.slits);
  if (b.roofKind == Building::Roof::Battlemented) {
    Battlements(b.x, right, top, std::max(2.0, b.w / 14), b.wall);
    return;
  }
  if (!pitched) {
    painter_.setBrush(Face(Scale(b.wall, 0.9), 0));
    painter_.drawRect(QRectF(b.x - 2 * u, top - 4 * u, b.w + 4 * u, 4 * u));
    return;
  }
  const double over = std::max(1.0, b.w * 0.03);
  const double hip = gable ? 0 : b.w * 0.22;
  const QPointF ridgeL = back(QPointF(b.x - over + hip, top - rise), sm);
  const QPointF ridgeR = back(QPointF(right + over - hip, top - rise), sm);
  // The back slope shows when the camera looks down on the roof.
  Roof(Quad(back(QPointF(b.x - over, top), s), ridgeL, ridgeR, back(QPointF(right + over, top), s)),
       b.w, b.w * b.depth / 2, b.roof, 0);
  // Chimney stacks on the ridge, lit on one side, with pots.
  for (int c = 0; c < b.chimneys; ++c) {
    const double t = b.chimneys == 1 ? random_.Range(0.2, 0.8) : (c == 0 ? 0.15 : 0.85);
    const QPointF at = ridgeL + (ridgeR - ridgeL) * t;
    const double cw = std::max(2.0, b.w * 0.07), ch = std::max(3.0, b.h * 0.32);
    painter_.setBrush(Face(Scale(b.wall, 0.92), 0));
    painter_.drawRect(QRectF(at.x() - cw / 2, at.y() - ch * 0.7, cw, ch));
    painter_.setBrush(Face(Scale(b.wall, 0.92), lightX > 0 ? -1 : 1));
    painter_.drawRect(
        QRectF(lightX > 0 ? at.x() - cw / 2 : at.x() + cw * 0.2, at.y() - ch * 0.7, cw * 0.3, ch));
    painter_.setBrush(Lit(QColor(150, 80, 56)));
    painter_.drawRect(QRectF(at.x() - cw * 0.3, at.y() - ch * 0.9, cw * 0.22, ch * 0.2));
    painter_.drawRect(QRectF(at.x() + cw * 0.08, at.y() - ch * 0.88, cw * 0.22, ch * 0.18));
  }
  Roof(Quad(QPointF(b.x - over, top), ridgeL, ridgeR, QPointF(right + over, top)), b.w,
       std::max(1.0, rise), b.roof, 2);
  if (!gable && side != 0) {
    // The hipped end, a triangle of roof.
    QPolygonF end;
    end << sideTop << (side > 0 ? ridgeR : ridgeL) << back(sideTop, s);
    painter_.setBrush(Face(b.roof, side));
    painter_.drawPolygon(end);
  }
  // Shade under the eaves.
  painter_.setBrush(QColor(20, 20, 24, 70));
  painter_.drawRect(QRectF(b.x, top, b.w, std::max(1.0, b.h * 0.05)));
}

void Scene::House(double x, double ground, double w, double h, QColor wall, QColor roof) {
  Building b;
  b.x = x;
  b.ground = ground;
  b.w = w;
  b.h = h;
  b.depth = random_.Range(0.5, 1.0);
  b.wall = wall;
  b.roof = roof;
  b.columns = std::max(1, static_cast<int>(w / (18 * u)));
  b.rows = std::max(1, static_cast<int>(h / (22 * u)));
  b.roofKind = random_.Chance(0.2) ? Building::Roof::Hipped : Building::Roof::Gable;
  b.pitch = random_.Range(0.4, 0.6);
  b.chimneys = random_.Int(1, 2);
  Build(b);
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
  if (!round) {
    Building b;
    b.x = cx - w / 2;
    b.ground = ground;
    b.w = w;
    b.h = h;
    b.depth = 1.0;
    b.wall = stone;
    b.columns = std::max(1, static_cast<int>(w / (30 * u)));
    b.rows = std::max(2, static_cast<int>(h / (24 * u)));
    b.slits = true;
    b.roofKind = top == 0 ? Building::Roof::Battlemented : Building::Roof::Flat;
    b.chimneys = 0;
    b.door = false;
    Build(b);
  } else {
    CastShadow(cx, ground, w, h);
    const QRectF body(cx - w / 2, ground - h, w, h);
    painter_.save();
    painter_.setClipRect(body);
    painter_.fillRect(body, Lit(stone));
    Courses(body, Lit(stone), std::clamp(h / 40.0, 1.0, 6.0 * u), MasonryOf(stone));
    // The round of the wall: shade on the side away from the light, a highlight near the
    // lit edge.
    QLinearGradient g(body.left(), 0, body.right(), 0);
    const QColor dark(10, 14, 30, backlit ? 170 : 130), clear(0, 0, 0, 0);
    const QColor bright(255, 250, 230, 40);
    g.setColorAt(0, lightX > 0 ? dark : clear);
    g.setColorAt(lightX > 0 ? 0.65 : 0.35, lightX > 0 ? bright : bright);
    g.setColorAt(1, lightX > 0 ? clear : dark);
    painter_.fillRect(body, g);
    painter_.restore();
    painter_.setPen(Qt::NoPen);
    for (double y = ground - h * 0.8; y < ground - h * 0.15; y += h * 0.22)
      Window(QRectF(cx - w * 0.06, y, w * 0.12, h * 0.08), Dark() && random_.Chance(0.4));
    if (top == 0) Battlements(cx - w / 2, cx + w / 2, ground - h, w / 7, stone);
  }
  if (top == 1) {
    // A spire: two faces showing, the lit and the shaded, with courses of slates.
    const QPointF apex(cx, ground - h - w * 2.4);
    const QPolygonF left =
        Quad(QPointF(cx - w / 2, ground - h), apex, apex, QPointF(cx, ground - h));
    const QPolygonF right =
        Quad(QPointF(cx, ground - h), apex, apex, QPointF(cx + w / 2, ground - h));
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Face(QColor(110, 112, 122), -1));
    painter_.drawPolygon(left);
    painter_.setBrush(Face(QColor(110, 112, 122), 1));
    painter_.drawPolygon(right);
    painter_.setPen(QPen(QColor(20, 20, 30, 60), std::max(0.5, 0.6 * u)));
    for (double t = 0.06; t < 0.95; t += 0.06) {
      const double y = ground - h - w * 2.4 * t, half = w / 2 * (1 - t);
      painter_.drawLine(QPointF(cx - half, y), QPointF(cx + half, y));
    }
  } else if (top == 2) {
    QPainterPath cone;
    cone.moveTo(cx - w * 0.58, ground - h);
    cone.lineTo(cx, ground - h - w * 0.95);
    cone.lineTo(cx + w * 0.58, ground - h);
    cone.closeSubpath();
    QLinearGradient g(cx - w * 0.58, 0, cx + w * 0.58, 0);
    g.setColorAt(0, Face(QColor(90, 96, 110), -1));
    g.setColorAt(1, Face(QColor(90, 96, 110), 1));
    painter_.fillPath(cone, g);
    painter_.setBrush(QColor(20, 20, 24, 70));
    painter_.setPen(Qt::NoPen);
    painter_.drawRect(QRectF(cx - w / 2, ground - h, w, std::max(1.0, h * 0.03)));
  }
}

void Scene::Portico(double cx, double ground, double w, double h, const QColor& stone) {
  painter_.setPen(Qt::NoPen);
  // The wall behind the columns, in the portico's shade, with a door.
  painter_.setBrush(Face(Scale(stone, 0.7), 0));
  painter_.drawRect(QRectF(cx - w / 2, ground - h * 0.95, w, h * 0.95));
  painter_.setBrush(Dark() ? QColor(240, 190, 110) : Lit(QColor(40, 36, 34)));
  painter_.drawRect(QRectF(cx - w * 0.08, ground - h * 0.45, w * 0.16, h * 0.42));
  const int columns = 6;
  const double cw = w * 0.07;
  for (int i = 0; i < columns; ++i) {
    const double x = cx - w / 2 + w * (i + 0.5) / columns;
    // Each column's shadow on the wall, then the column itself, round and lit from one side.
    painter_.setBrush(QColor(10, 14, 30, overcast ? 30 : 70));
    painter_.drawRect(QRectF(x - cw / 2 - lightX * cw * 1.2, ground - h * 0.9, cw, h * 0.9));
    QLinearGradient g(x - cw / 2, 0, x + cw / 2, 0);
    g.setColorAt(0, Face(stone, -1));
    g.setColorAt(lightX > 0 ? 0.7 : 0.3, Lit(stone, backlit ? 0.85 : 1.1));
    g.setColorAt(1, Face(stone, 1));
    painter_.fillRect(QRectF(x - cw / 2, ground - h * 0.9, cw, h * 0.9), g);
    painter_.setBrush(Face(stone, 0));
    painter_.drawRect(QRectF(x - cw * 0.7, ground - h * 0.92, cw * 1.4, h * 0.03));
    painter_.drawRect(QRectF(x - cw * 0.65, ground - h * 0.03, cw * 1.3, h * 0.03));
  }
  // The entablature, the shadow under it, and the pediment with its cornice.
  painter_.setBrush(Face(stone, 0));
  painter_.drawRect(QRectF(cx - w / 2 - 4 * u, ground - h, w + 8 * u, h * 0.1));
  painter_.setBrush(QColor(10, 14, 30, 60));
  painter_.drawRect(QRectF(cx - w / 2, ground - h * 0.9, w, h * 0.03));
  QPainterPath pediment;
  pediment.moveTo(cx - w / 2 - 6 * u, ground - h);
  pediment.lineTo(cx, ground - h - h * 0.35);
  pediment.lineTo(cx + w / 2 + 6 * u, ground - h);
  pediment.closeSubpath();
  painter_.fillPath(pediment, Face(stone, 2));
  QPainterPath tympanum;
  tympanum.moveTo(cx - w / 2 + 4 * u, ground - h - 2 * u);
  tympanum.lineTo(cx, ground - h - h * 0.35 + 5 * u);
  tympanum.lineTo(cx + w / 2 - 4 * u, ground - h - 2 * u);
  tympanum.closeSubpath();
  painter_.fillPath(tympanum, Face(Scale(stone, 0.9), 0));
  // Steps: lit treads, shaded risers.
  for (int i = 0; i < 3; ++i) {
    const double y = ground - h * 0.06 + i * h * 0.02;
    const double grow = (10 + i * 6) * u;
    painter_.setBrush(Face(stone, 2));
    painter_.drawRect(QRectF(cx - w / 2 - grow, y, w + grow * 2, h * 0.008 + 1));
    painter_.setBrush(Face(stone, 0));
    painter_.drawRect(QRectF(cx - w / 2 - grow, y + h * 0.008 + 1, w + grow * 2, h * 0.012));
  }
}

}  // namespace art
