#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <vector>

#include "atlas-make/art/place_names.h"
#include "atlas-make/art/scene_painter.h"

namespace {

TEST(PlaceNames, TheTownIsTheNameBeforeTheComma) {
  const std::pair<const char*, const char*> cases[] = {
      {"Fennick, Pelmory", "Fennick"},
      {"Cape Corran, Derizaz", "Cape Corran"},
      {"London Government Row", "London Government Row"},
      {"Fennick", "Fennick"},
      {"Fennick ,Pelmory, Roduzir", "Fennick"},
  };
  for (const auto& [name, town] : cases) EXPECT_EQ(art::TownName(name), town) << name;
}

// A town is named by its whole words as written; every way of looking for towns agrees.
TEST(PlaceNames, ATextNamesATownByItsWholeWords) {
  const QStringList towns = {"Fennick", "Cape Corran", "Cape", "Blackthorn", "Elwen"};
  struct Case {
    const char* text;
    std::vector<int> named;  // by number in `towns`
    const char* without;
  };
  const Case cases[] = {
      {"The walk to Fennick.", {0}, "The walk to ."},
      {"Fennick's decoy, north of Fennick", {0}, "'s decoy, north of "},
      {"Fennickton and Fenn", {}, "Fennickton and Fenn"},
      {"Beyond Cape Corran lies the cape", {1, 2}, "Beyond  lies the cape"},
      {"Cape Corrans", {2}, " Corrans"},
      {"blackthorn hedges below Blackthorn", {3}, "blackthorn hedges below "},
      {"St Elwen prayed", {4}, "St  prayed"},
      {"", {}, ""},
  };
  const art::TownFinder finder(towns);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(finder.Named(c.text), c.named);
    for (int t = 0; t < towns.size(); ++t) {
      const bool named = std::find(c.named.begin(), c.named.end(), t) != c.named.end();
      EXPECT_EQ(art::NamesTown(c.text, towns[t]), named) << towns[t].toStdString();
    }
    EXPECT_EQ(art::WithoutTowns(c.text, towns), c.without);
  }
}

// A caption that names a neighbour paints the picture it paints without the name, even when
// the name holds a word that would choose a subject ("Abbey", "Bay", "Mill").
TEST(PlaceNames, ANeighboursNameChangesNothingInThePicture) {
  const QStringList towns = {"Hollin Abbey", "Wendle Bay", "Calder Mill", "Greyholt"};
  const std::pair<const char*, const char*> captions[] = {
      {"Looking north", "The road from Hollin Abbey crosses the fields."},
      {"Looking north", "Fine weather over Wendle Bay at dusk."},
      {"Calder Mill", "A view."},
  };
  for (const auto& [title, body] : captions) {
    SCOPED_TRACE(body);
    art::SceneRequest named{title, body, "", 0, 0, false, 11, towns};
    art::SceneRequest plain{
        art::WithoutTowns(title, towns), art::WithoutTowns(body, towns), "", 0, 0, false, 11, {}};
    art::SceneRequest unstripped = named;
    unstripped.otherTowns.clear();
    EXPECT_NE(art::ChooseSubject(unstripped), art::ChooseSubject(plain));  // the name would count
    EXPECT_EQ(art::ChooseSubject(named), art::ChooseSubject(plain));
    EXPECT_EQ(art::PaintScene(named), art::PaintScene(plain));
  }
}

}  // namespace
