/*
 * Paints a view's picture by removing the other towns' names from the title and body, choosing a
 * subject from the cleaned request, and calling that subject's painter through a table indexed by
 * the Subject value. kPainters must hold one entry per enumerator, in enumeration order; the
 * static_assert checks this at compile time, so a subject added without an entry, or in the wrong
 * place, fails to build. Each painter gets the Scene that wraps a white canvas, plus one
 * lower-cased string of keywords, title and body for its own word tests. Scene::Finish runs after
 * the painter.
 */
#include "atlas-make/art/scene_painter.h"

#include <array>
#include <cstddef>

#include "atlas-make/art/place_names.h"
#include "atlas-make/art/scene.h"
#include "atlas-make/art/subject_painters.h"

namespace art {

namespace {

// Paints one subject on the scene; `text` is the view's keywords, title and body in lower case.
using Painter = void (*)(Scene& scene, const QString& text);

// Keeps the subject beside its painter so the compile-time check can confirm that each entry's
// position matches its subject.
struct SubjectPainter {
  Subject subject;
  Painter paint;
};

// The painter of each subject, in the order of the Subject enumeration.
constexpr SubjectPainter kPainters[] = {
    {Subject::Lighthouse, [](Scene& s, const QString& text) { PaintLighthouse(s, text); }},
    {Subject::Castle,
     [](Scene& s, const QString& text) {
       // The third argument is whether Has finds one of these ruin words in the text.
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
    {Subject::Garden, [](Scene& s, const QString& text) { PaintGarden(s, text); }},
    {Subject::Maze, [](Scene& s, const QString& text) { PaintMaze(s, text); }},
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

// Checks that each entry's subject equals its index, then that the table ends at Landscape, the
// last enumerator. A missing or misplaced middle entry fails the first test, and a missing tail
// fails the second.
constexpr bool EverySubjectInOrder() {
  for (size_t i = 0; i < std::size(kPainters); ++i) {
    if (kPainters[i].subject != static_cast<Subject>(i)) return false;
  }
  return std::size(kPainters) == static_cast<size_t>(Subject::Landscape) + 1;
}
static_assert(EverySubjectInOrder(), "one painter for each subject, in the enumeration's order");

}  // namespace

QImage PaintScene(const SceneRequest& asked) {
  // Everything below reads the texts without the other towns' names.
  SceneRequest request = asked;
  // The names are removed before ChooseSubject, so a caption that names another town cannot steer
  // the subject. The copy leaves the caller's request untouched.
  request.title = WithoutTowns(asked.title, asked.otherTowns);
  request.body = WithoutTowns(asked.body, asked.otherTowns);
  // Cleared once the names are gone, so the Scene and the painters receive an empty list.
  request.otherTowns.clear();
  QImage image(request.portrait ? 400 : 768, request.portrait ? 600 : 512, QImage::Format_RGB32);
  image.fill(Qt::white);
  const Subject subject = ChooseSubject(request);
  // Single spaces keep words of adjacent fields from running together, and lower case lets
  // painters match words whatever their capitalisation.
  const QString text =
      (request.keywords + QLatin1Char(' ') + request.title + QLatin1Char(' ') + request.body)
          .toLower();
  Scene scene(image, request, subject);
  // The cast is a valid index because the static_assert ties each enumerator to the entry at its
  // position.
  kPainters[static_cast<size_t>(subject)].paint(scene, text);
  scene.Finish();
  return image;
}

}  // namespace art
