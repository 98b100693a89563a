#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "atlas-make/art/place_names.h"
#include "atlas-make/art/scene.h"
#include "atlas-make/art/scene_painter.h"
#include "data/tours.h"

namespace art {
namespace {

struct SubjectWords {
  Subject subject;
  std::vector<const char*> words;
};

// The words that choose a subject, tried in this order: the first subject with one of its
// words in the text is the one painted (so "castle harbour" shows the castle, and an inlet
// or a creek is a river even where the text names a cliff).
const SubjectWords kSubjectWords[] = {
    {Subject::Skyline, {"city from", "river at dusk", "skyline", "lights of london"}},
    {Subject::Lighthouse, {"lighthouse", "light ", "pharos", "signal tower", "coastguard", "fog "}},
    {Subject::Maze, {"maze"}},
    {Subject::Pier, {"pier"}},
    {Subject::Bridge, {"bridge", "toll"}},
    {Subject::Stones, {"stones", "stone circle"}},
    {Subject::Barrow, {"barrow", "mound", "ramparts", "hill fort"}},
    {Subject::Downs, {"white horse", "down"}},
    {Subject::Windmill, {"windmill", "windpump", "dowden mill"}},
    {Subject::Prison, {"prison", "gaol"}},
    {Subject::Tower, {"tallest tower", "television", "newspaper offices", "meridian"}},
    {Subject::Festival,
     {"festival", "fair", "regatta", "show", "tournament", "dressing", "filming"}},
    {Subject::Animals, {"zoo", "penguin", "deer", "horses"}},
    {Subject::Castle,
     {"castle", "its keep", "the keep", "gatehouse", "siege", "the tower", "traitors"}},
    // An abbey church still in use is a church, or a cathedral when it is a minster.
    {Subject::Cathedral, {"minster abbey"}},
    {Subject::Church, {"abbey church"}},
    {Subject::Ruin, {"ruin", "abbey", "chapter house", "hermit", "roofless"}},
    {Subject::Cathedral, {"cathedral", "minster", "dome", "coronation", "poets"}},
    {Subject::Church, {"church", "chapel", "spire", "holy well", "almshouse"}},
    // A mill pond is water, not the mill.
    {Subject::Lake, {"mill pond"}},
    // A lifeboat station is a harbour's, not a railway's.
    {Subject::Harbour, {"lifeboat"}},
    {Subject::Railway, {"station", "railway", "terminus", "train", "tram"}},
    {Subject::Sport, {"stadium", "racecourse", "cricket", "golf", "grandstand", "surf"}},
    {Subject::Theatre, {"theatre", "cinema", "opera", "concert", "exchange\"", "corn exchange"}},
    {Subject::Palace, {"palace",         "parliament",     "clock tower", "horse guards",
                       "guildhall",      "royal exchange", "bank of",     "customs house",
                       "central courts", "mansion house",  "jewel",       "warders",
                       "museum",         "gallery",        "hospital",    "school",
                       "college",        "printing house", "goldsmiths",  "drapers",
                       "police",         "fleet",          "ink"}},
    {Subject::Monument,
     {"monument", "memorial", "column", "cross ", "cross.", "cross,", "signpost", "roman wall",
      "temple"}},
    {Subject::Harbour,
     {"harbour", "quay", "port", "fishing boats", "fish market", "lifeboat", "dockyard", "boats"}},
    {Subject::Beach, {"beach", "sands", "cove", "dunes", "huts", "bay"}},
    {Subject::River, {"inlet", "creek"}},
    {Subject::Cliffs, {"cliff", "stack", "ness", "point", "land's end", "wreck", "seal"}},
    {Subject::Industry,
     {"mill", "brickworks", "kilns", "salt pans", "engine house", "chimney", "rope house", "press",
      "works"}},
    {Subject::StatelyHome, {"hall", "house", "manor", "orangery", "crescent", "pump room"}},
    {Subject::Garden, {"garden", "park", "pagoda", "botanic", "fishponds", "cloisters"}},
    {Subject::Lake, {"mere", "lake", "pond", "moat", "lagoon", "boathouse", "sailing"}},
    {Subject::River,
     {"estuary", "river", "embankment", "marsh", "saltings", "decoy", "hide", "salt", "inlet",
      "creek", "meets the bay", "ferry"}},
    {Subject::Forest, {"forest", "oak"}},
    {Subject::Town,
     {"market", "street", "square", "town", "village", "cottages", "arcade", "shop", "inn", "hotel",
      "restaurant", "coffee", "chop house", "green", "arms"}},
};

struct TopicSubject {
  uint32_t maskA;
  uint32_t maskB;
  Subject subject;
};

// A subject chosen by the topics of a tour, by the tour's title.
constexpr TopicSubject ByTour(std::string_view title, Subject subject) {
  for (const data::Tour& tour : data::kTours) {
    if (tour.title == title) return {tour.maskA, tour.maskB, subject};
  }
  throw "no tour of that title";  // stops the compiler: the table below names a tour wrongly
}

// When no word decides: the first of these tours that the view belongs to.
constexpr TopicSubject kTopicSubjects[] = {
    ByTour("Castles", Subject::Castle),        ByTour("Coast", Subject::Cliffs),
    ByTour("Worship", Subject::Church),        ByTour("Gardens and Parks", Subject::Garden),
    ByTour("Big Industry", Subject::Industry), ByTour("Stately Homes", Subject::StatelyHome),
    ByTour("Old Transport", Subject::Railway), ByTour("Transport", Subject::Railway),
    ByTour("Distant Views", Subject::Downs),
};

}  // namespace

Subject ChooseSubject(const SceneRequest& request) {
  const QString title = WithoutTowns(request.title, request.otherTowns).toLower();
  const QString all = (request.keywords + QLatin1Char(' ') + title + QLatin1Char(' ') +
                       WithoutTowns(request.body, request.otherTowns))
                          .toLower();
  // The source's keywords name the subject most surely, then the title, then all the texts.
  // Each text ends in a space, so that a word the table gives with the space after it (such as
  // "cross ", which is not "crossing") is found at the end too.
  const QChar end(QLatin1Char(' '));
  for (const QString& text : {request.keywords.toLower() + end, title + end, all + end}) {
    if (text.trimmed().isEmpty()) continue;
    for (const SubjectWords& entry : kSubjectWords) {
      if (Has(text, entry.words)) return entry.subject;
    }
  }
  for (const TopicSubject& entry : kTopicSubjects) {
    if ((request.topicMaskA & entry.maskA) != 0 || (request.topicMaskB & entry.maskB) != 0)
      return entry.subject;
  }
  return Subject::Landscape;
}

}  // namespace art
