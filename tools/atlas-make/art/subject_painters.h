#pragma once

// The painters of each subject, by theme; the scene painter's table picks one for a view.

#include <QString>
#include <functional>

#include "atlas-make/art/lens.h"
#include "atlas-make/art/scene.h"

namespace art {

// coast_painters.cpp: lighthouses, harbours, beaches, cliffs and piers.
void PaintLighthouse(Scene& s, const QString& text);
void PaintHarbour(Scene& s, const QString& text);
void PaintBeach(Scene& s, const QString& text);
void PaintCliffs(Scene& s, const QString& text);
void PaintPier(Scene& s);

// castle_painter.cpp: a castle in three-quarter view, whole or ruined.
void PaintCastle(Scene& s, const QString& text, bool ruined);

// building_painters.cpp: ruins, churches and windmills.
void PaintRuin(Scene& s);
void PaintChurch(Scene& s, const QString& text, bool cathedral);
void PaintWindmill(Scene& s, const QString& text);

// estate_painters.cpp: country houses and palaces, mills and works, prisons.
void PaintStatelyHome(Scene& s, const QString& text, bool palace);
void PaintIndustry(Scene& s, const QString& text);
void PaintPrison(Scene& s);

// church_painters.cpp: a cathedral in its close or among a city's buildings; a parish church
// or chapel in its churchyard.
void PaintCathedral(Scene& s, const QString& text);
void PaintParishChurch(Scene& s, const QString& text);

// country_painters.cpp: gardens, stones, barrows, downs, water, animals, farmland.
void PaintGarden(Scene& s, const QString& text);
void PaintStones(Scene& s);
void PaintBarrow(Scene& s, const QString& text);
void PaintDowns(Scene& s, const QString& text);
void PaintLake(Scene& s, const QString& text);
void PaintRiver(Scene& s, const QString& text);
void PaintAnimals(Scene& s, const QString& text);
void PaintLandscape(Scene& s, const QString& text);

// maze_and_forest_painters.cpp: a hedge maze from its entrance, the inside of a wood, and a
// cloister's garth.
void PaintMaze(Scene& s, const QString& text);
void PaintForest(Scene& s);
void PaintCloister(Scene& s);

// town_painters.cpp: streets, bridges, railways, monuments, skylines, theatres, sport, fairs.
void PaintTown(Scene& s, const QString& text);
void PaintBridge(Scene& s, const QString& text);
void PaintRailway(Scene& s, const QString& text);
void PaintMonument(Scene& s, const QString& text);
void PaintSkyline(Scene& s, const QString& text, bool modern);
void PaintTheatre(Scene& s, const QString& text);
void PaintSport(Scene& s, const QString& text);
void PaintFestival(Scene& s, const QString& text);

// station_painter.cpp: a station seen along its platform, under a train shed or a canopy.
void PaintStation(Scene& s, const QString& text);

// street_view.cpp: a street seen from its pavement, for the town's views and its festivals.
struct StreetView {
  Lens lens;
  double half;  // from the middle of the road to the house fronts, in metres
  double end;   // how far the street runs before the buildings across its end
};
// Paints the sky, the street and its fronts; returns how it is laid out. The street runs `end`
// metres (when given) to the buildings across it; `beyond` paints what rises behind them, after
// the sky and before the street.
StreetView PaintStreet(Scene& s, const QString& text, double end = 0,
                       const std::function<void(const Lens&)>& beyond = nullptr);
// People on the pavements, or anywhere in the street when `onRoad`, far ones first.
void StreetPeople(Scene& s, const StreetView& street, int count, bool onRoad);

}  // namespace art
