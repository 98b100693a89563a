#include "atlas-make/art/scene_painter.h"

#include <array>
#include <cstddef>

#include "atlas-make/art/scene.h"
#include "atlas-make/art/subject_painters.h"

namespace art {

namespace {

// Paints one subject on the scene; `text` is the view's keywords, title and body in lower case.
using Painter = void (*)(Scene& scene, const QString& text);

struct SubjectPainter {
  Subject subject;
  Painter paint;
};

// The painter of each subject, in the order of the Subject enumeration.
constexpr SubjectPainter kPainters[] = {
    {Subject::Lighthouse, [](Scene& s, const QString& text) { PaintLighthouse(s, text); }},
    {Subject::Castle,
     [](Scene& s, const QString& text) {
       PaintCastle(s, text, Has(text, {"ruin", "roofless", "broken"}));
     }},
    {Subject::Ruin, [](Scene& s, const QString&) { PaintRuin(s); }},
    {Subject::Church, [](Scene& s, const QString& text) { PaintChurch(s, text, false); }},
    {Subject::Cathedral, [](Scene& s, const QString& text) { PaintChurch(s, text, true); }},
    {Subject::Harbour, [](Scene& s, const QString& text) { PaintHarbour(s, text); }},
    {Subject::Beach, [](Scene& s, const QString& text) { PaintBeach(s, text); }},
    {Subject::Cliffs, [](Scene& s, const QString& text) { PaintCliffs(s, text); }},
    {Subject::Town, [](Scene& s, const QString& text) { PaintTown(s, text); }},
    {Subject::StatelyHome, [](Scene& s, const QString& text) { PaintStatelyHome(s, text, false); }},
    {Subject::Garden, [](Scene& s, const QString& text) { PaintGarden(s, text, false); }},
    {Subject::Maze, [](Scene& s, const QString& text) { PaintGarden(s, text, true); }},
    {Subject::Industry, [](Scene& s, const QString& text) { PaintIndustry(s, text); }},
    {Subject::Windmill, [](Scene& s, const QString& text) { PaintWindmill(s, text); }},
    {Subject::Bridge, [](Scene& s, const QString& text) { PaintBridge(s, text); }},
    {Subject::Railway, [](Scene& s, const QString& text) { PaintRailway(s, text); }},
    {Subject::Monument, [](Scene& s, const QString& text) { PaintMonument(s, text); }},
    {Subject::Stones, [](Scene& s, const QString&) { PaintStones(s); }},
    {Subject::Barrow, [](Scene& s, const QString& text) { PaintBarrow(s, text); }},
    {Subject::Downs, [](Scene& s, const QString& text) { PaintDowns(s, text); }},
    {Subject::Lake, [](Scene& s, const QString& text) { PaintLake(s, text); }},
    {Subject::River, [](Scene& s, const QString& text) { PaintRiver(s, text); }},
    {Subject::Forest, [](Scene& s, const QString&) { PaintForest(s); }},
    {Subject::Tower, [](Scene& s, const QString& text) { PaintSkyline(s, text, true); }},
    {Subject::Theatre, [](Scene& s, const QString& text) { PaintTheatre(s, text); }},
    {Subject::Sport, [](Scene& s, const QString& text) { PaintSport(s, text); }},
    {Subject::Festival, [](Scene& s, const QString& text) { PaintFestival(s, text); }},
    {Subject::Animals, [](Scene& s, const QString& text) { PaintAnimals(s, text); }},
    {Subject::Prison, [](Scene& s, const QString&) { PaintPrison(s); }},
    {Subject::Pier, [](Scene& s, const QString&) { PaintPier(s); }},
    {Subject::Palace, [](Scene& s, const QString& text) { PaintStatelyHome(s, text, true); }},
    {Subject::Skyline, [](Scene& s, const QString& text) { PaintSkyline(s, text, false); }},
    {Subject::Landscape, [](Scene& s, const QString& text) { PaintLandscape(s, text); }},
};

constexpr bool EverySubjectInOrder() {
  for (size_t i = 0; i < std::size(kPainters); ++i) {
    if (kPainters[i].subject != static_cast<Subject>(i)) return false;
  }
  return std::size(kPainters) == static_cast<size_t>(Subject::Landscape) + 1;
}
static_assert(EverySubjectInOrder(), "one painter for each subject, in the enumeration's order");

}  // namespace

Subject ChooseSubject(const SceneRequest& request) {
  const QString title = request.title.toLower();
  const QString all =
      (request.keywords + QLatin1Char(' ') + request.title + QLatin1Char(' ') + request.body)
          .toLower();
  // The title names the subject most surely, then the source's keywords, then the body.
  for (const QString& text : {request.keywords.toLower(), title, all}) {
    if (text.isEmpty()) continue;
    if (Has(text, {"city from", "river at dusk", "skyline", "lights of london"}))
      return Subject::Skyline;
    if (Has(text, {"lighthouse", "light ", "pharos", "signal tower", "coastguard", "fog "}))
      return Subject::Lighthouse;
    if (Has(text, {"maze"})) return Subject::Maze;
    if (Has(text, {"pier"})) return Subject::Pier;
    if (Has(text, {"bridge", "toll"})) return Subject::Bridge;
    if (Has(text, {"stones", "stone circle"})) return Subject::Stones;
    if (Has(text, {"barrow", "mound", "ramparts", "hill fort"})) return Subject::Barrow;
    if (Has(text, {"white horse", "down"})) return Subject::Downs;
    if (Has(text, {"windmill", "windpump", "dowden mill"})) return Subject::Windmill;
    if (Has(text, {"prison", "gaol"})) return Subject::Prison;
    if (Has(text, {"tallest tower", "television", "newspaper offices", "meridian"}))
      return Subject::Tower;
    if (Has(text, {"festival", "fair", "regatta", "show", "tournament", "dressing", "filming"}))
      return Subject::Festival;
    if (Has(text, {"zoo", "penguin", "deer", "horses"})) return Subject::Animals;
    if (Has(text, {"castle", "keep", "gatehouse", "siege", "the tower", "traitors"}))
      return Subject::Castle;
    if (Has(text, {"ruin", "abbey", "chapter house", "hermit", "roofless"})) return Subject::Ruin;
    if (Has(text, {"cathedral", "minster", "dome", "coronation", "poets"}))
      return Subject::Cathedral;
    if (Has(text, {"church", "chapel", "spire", "holy well", "almshouse"})) return Subject::Church;
    if (Has(text, {"station", "railway", "terminus", "train", "tram"})) return Subject::Railway;
    if (Has(text, {"stadium", "racecourse", "cricket", "golf", "grandstand", "surf"}))
      return Subject::Sport;
    if (Has(text, {"theatre", "cinema", "opera", "concert", "exchange\"", "corn exchange"}))
      return Subject::Theatre;
    if (Has(text, {"palace",         "parliament",     "clock tower", "horse guards",
                   "guildhall",      "royal exchange", "bank of",     "customs house",
                   "central courts", "mansion house",  "jewel",       "warders",
                   "museum",         "gallery",        "hospital",    "school",
                   "college",        "printing house", "goldsmiths",  "drapers",
                   "police",         "fleet",          "ink"}))
      return Subject::Palace;
    if (Has(text, {"monument", "memorial", "column", "cross", "signpost", "roman wall", "temple"}))
      return Subject::Monument;
    if (Has(text, {"harbour", "quay", "port", "fishing boats", "fish market", "lifeboat",
                   "dockyard", "boats"}))
      return Subject::Harbour;
    if (Has(text, {"beach", "sands", "cove", "dunes", "huts", "bay"})) return Subject::Beach;
    if (Has(text, {"inlet", "creek"})) return Subject::River;
    if (Has(text, {"cliff", "stack", "ness", "point", "land's end", "wreck", "seal"}))
      return Subject::Cliffs;
    if (Has(text, {"mill", "brickworks", "kilns", "salt pans", "engine house", "chimney",
                   "rope house", "press", "works"}))
      return Subject::Industry;
    if (Has(text, {"hall", "house", "manor", "orangery", "crescent", "pump room"}))
      return Subject::StatelyHome;
    if (Has(text, {"garden", "park", "pagoda", "botanic", "fishponds", "cloisters"}))
      return Subject::Garden;
    if (Has(text, {"mere", "lake", "pond", "moat", "lagoon", "boathouse", "sailing"}))
      return Subject::Lake;
    if (Has(text, {"estuary", "river", "embankment", "marsh", "saltings", "decoy", "hide", "salt",
                   "inlet", "creek", "meets the bay"}))
      return Subject::River;
    if (Has(text, {"forest", "oak"})) return Subject::Forest;
    if (Has(text, {"market", "street", "square", "town", "village", "cottages", "arcade", "shop",
                   "inn", "hotel", "restaurant", "coffee", "chop house", "green", "arms"}))
      return Subject::Town;
  }
  // The topics decide when no word does.
  const uint32_t a = request.topicMaskA, b = request.topicMaskB;
  if (a & (1u << 5)) return Subject::Castle;
  if (a & (1u << 6)) return Subject::Cliffs;
  if (b & (1u << 3)) return Subject::Church;
  if (a & (1u << 11)) return Subject::Garden;
  if (a & (1u << 4)) return Subject::Industry;
  if (a & (1u << 26)) return Subject::StatelyHome;
  if (a & ((1u << 30) | (1u << 31))) return Subject::Railway;
  if (a & (1u << 7)) return Subject::Downs;
  return Subject::Landscape;
}

QImage PaintScene(const SceneRequest& request) {
  QImage image(request.portrait ? 400 : 768, request.portrait ? 600 : 512, QImage::Format_RGB32);
  image.fill(Qt::white);
  const Subject subject = ChooseSubject(request);
  const QString text =
      (request.keywords + QLatin1Char(' ') + request.title + QLatin1Char(' ') + request.body)
          .toLower();
  Scene scene(image, request, subject);
  kPainters[static_cast<size_t>(subject)].paint(scene, text);
  scene.Finish();
  return image;
}

}  // namespace art
