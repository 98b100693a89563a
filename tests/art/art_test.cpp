/*
 * Checks the island map, the city pictures and the scene photos painted from the sample edition.
 * Pelmory reads the edition and its map description as the builder does and turns each place into
 * a MapPlace, which the map and city tests paint. The map test flashes each place's dot and then
 * undoes the flash, checking that the change stays local and is fully reversed. The city test
 * flood-fills each district to show that it touches no other district. The scene test checks each
 * photo's size, that it is not blank, and how a caption chooses its subject.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "art/city_pictures.h"
#include "art/island_map.h"
#include "art/palette.h"
#include "art/scene_painter.h"
#include "edition.h"
#include "map/canvas_fill.h"
#include "map_source.h"

namespace {

// The sample edition's places and map description, as the builder reads them.
struct Pelmory {
  Pelmory() {
    std::vector<std::string> problems;
    const QString folder = QStringLiteral(HV_SOURCE_DIR "/editions/pelmory");
    const builder::Edition edition = builder::ReadEdition(folder, problems);
    map = builder::ReadMapDescription(folder + "/map.json", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Names are converted as Latin-1, and every place is kept here, inset or not.
    for (const builder::PlaceEntry& place : edition.places)
      places.push_back({QString::fromLatin1(place.name.c_str()), place.x, place.y, place.inset});
  }
  art::MapDescription map;
  std::vector<art::MapPlace> places;
};

TEST(IslandMap, DotsFlashWithinThemselvesAndNothingElseLooksLikeThem) {
  const Pelmory pelmory;
  const QImage map = art::PaintIslandMap(pelmory.map, pelmory.places, 3072, 4864);
  ASSERT_EQ(map.format(), QImage::Format_Indexed8);
  ASSERT_EQ(map.size(), QSize(3072, 4864));

  // The palette holds the dot colour exactly, and no other entry near it or the flash colour.
  const QList<QRgb> palette = map.colorTable();
  ASSERT_EQ(palette.size(), 256);
  // Exactly one palette entry is the dot colour, so RecolourDot cannot hit a different entry by
  // mistake.
  EXPECT_EQ(std::count(palette.begin(), palette.end(), art::kDotYellow), 1);
  for (const QRgb c : palette) {
    if (c == art::kDotYellow) continue;
    EXPECT_FALSE(art::Close(c, art::kDotYellow)) << std::hex << c;
    EXPECT_FALSE(art::Close(c, art::kFlashColour)) << std::hex << c;
  }

  // Each place's dot is pale yellow; the flash and its undoing stay within 5 pixels of it.
  QImage canvas = map.convertToFormat(QImage::Format_RGB32);
  for (const art::MapPlace& place : pelmory.places) {
    SCOPED_TRACE(place.name.toStdString());
    const QPoint at(place.x, place.y);
    ASSERT_EQ(canvas.pixel(at), art::kDotYellow);
    // The corners are inclusive, so near is 11 x 11 pixels centred on the dot; before covers 31 x
    // 31.
    const QRect near(at - QPoint(5, 5), at + QPoint(5, 5));
    const QImage before = canvas.copy(near.adjusted(-10, -10, 10, 10));
    // A positive count shows the flash changed some pixels.
    EXPECT_GT(RecolourDot(canvas, at, art::kDotYellow, art::kFlashColour), 0);
    for (int y = near.top() - 10; y <= near.bottom() + 10; ++y) {
      for (int x = near.left() - 10; x <= near.right() + 10; ++x) {
        // before starts at near.left() - 10, so x = near.left() - 10 maps to column 0 of the copy.
        const bool changed =
            canvas.pixel(x, y) != before.pixel(x - near.left() + 10, y - near.top() + 10);
        if (changed) {
          ASSERT_TRUE(near.contains(x, y)) << x << "," << y;
        }
      }
    }
    RecolourDot(canvas, at, art::kFlashColour, art::kDotYellow);
    // The whole 31 x 31 area must match the copy exactly, so the flash is fully undone.
    EXPECT_EQ(canvas.copy(near.adjusted(-10, -10, 10, 10)), before);
  }
}

TEST(CityPictures, EachDistrictLiesUnderItsPlaceAndFillsAlone) {
  const Pelmory pelmory;
  std::vector<art::CityPlace> districts;
  for (const art::MapPlace& place : pelmory.places) {
    // Only inset places are districts of the city pictures.
    if (place.inset) districts.push_back({place.name, place.x, place.y});
  }
  ASSERT_GE(districts.size(), 8u);
  const art::CityPictures pictures = art::PaintCityPictures(districts);
  ASSERT_EQ(pictures.inset.size(), QSize(384, 276));
  ASSERT_EQ(pictures.miniature.size(), QSize(64, 46));
  EXPECT_EQ(pictures.miniature.pixel(9, 20), art::kMiniDistrict);

  const auto inset = [](const art::CityPlace& d) {
    // Converts a place's map position to a pixel of the inset picture.
    return data::CityBox::ToInset(QPoint(d.x, d.y));
  };
  for (const art::CityPlace& district : districts) {
    SCOPED_TRACE(district.name.toStdString());
    const QPoint at = inset(district);
    ASSERT_EQ(pictures.inset.pixel(at), art::kDistrictYellow);
    // A 4-connected fill of the district's colour from its place reaches no other place.
    QImage filled = pictures.inset.copy();
    std::vector<QPoint> todo{at};
    while (!todo.empty()) {
      const QPoint p = todo.back();
      todo.pop_back();
      if (!filled.rect().contains(p) || filled.pixel(p) != art::kDistrictYellow) continue;
      // Visited pixels are repainted in another colour, so the colour test rejects them and the
      // fill ends.
      filled.setPixel(p, 0xFFC0C0C0u);
      for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        todo.push_back(p + d);
    }
    for (const art::CityPlace& other : districts) {
      if (&other != &district) {
        // A district that is still yellow was not reached by this district's fill.
        EXPECT_EQ(filled.pixel(inset(other)), art::kDistrictYellow) << other.name.toStdString();
      }
    }
  }
}

TEST(ScenePainter, PhotosHaveTheGeometryOfTheirSlot) {
  for (const bool portrait : {false, true}) {
    for (const char* title :
         {"The lighthouse", "Radworth Castle", "The harbour", "Market square", "The yew maze"}) {
      art::SceneRequest request;
      request.title = QString::fromLatin1(title);
      request.portrait = portrait;
      request.seed = 7;
      const QImage photo = art::PaintScene(request);
      EXPECT_EQ(photo.size(), portrait ? QSize(400, 600) : QSize(768, 512)) << title;
      // A painted view, not a blank: many different colours.
      std::vector<QRgb> colours;
      // Every 16th pixel in each direction is sampled: 48 x 32 = 1536 samples for a wide photo and
      // 25 x 38 = 950 for a tall one, of which more than 200 must be distinct.
      for (int y = 0; y < photo.height(); y += 16) {
        for (int x = 0; x < photo.width(); x += 16) colours.push_back(photo.pixel(x, y));
      }
      std::sort(colours.begin(), colours.end());
      // After sorting, unique gathers the distinct colours at the front, so the distance to its
      // result is how many distinct colours there are.
      EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 200) << title;
    }
  }
  // The subject follows the words of the caption, not words inside other words.
  EXPECT_EQ(art::ChooseSubject({"Across the bay", "", "", 0, 0, false, 0}), art::Subject::Beach);
  EXPECT_EQ(art::ChooseSubject({"The lighthouse", "", "", 0, 0, false, 0}),
            art::Subject::Lighthouse);
}

}  // namespace
