/*
 * Checks that each city district painted into the inset picture lies under its own place and forms
 * its own area of district colour, using the districts of the sample edition that the builder
 * reads.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "art/city_pictures.h"
#include "atlas-make/edition.h"
#include "data/city_box.h"

namespace {

// The sample edition's city districts, as the builder reads them.
std::vector<art::CityPlace> SampleDistricts() {
  std::vector<std::string> problems;
  const builder::Edition edition =
      builder::ReadEdition(QStringLiteral(HV_SAMPLE_EDITION), problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::vector<art::CityPlace> districts;
  for (const builder::PlaceEntry& place : edition.places) {
    // Only places marked inset are districts.
    if (place.inset)
      districts.push_back({QString::fromLatin1(place.name.c_str()), place.x, place.y});
  }
  return districts;
}

TEST(CityPictures, EachDistrictLiesUnderItsPlaceAndFillsAlone) {
  const std::vector<art::CityPlace> districts = SampleDistricts();
  ASSERT_GE(districts.size(), 8u);
  const art::CityPictures pictures = art::PaintCityPictures(districts);
  ASSERT_EQ(pictures.inset.size(), QSize(384, 276));
  ASSERT_EQ(pictures.miniature.size(), QSize(64, 46));
  EXPECT_EQ(pictures.miniature.pixel(9, 20), art::kMiniDistrict);

  const auto inset = [](const art::CityPlace& d) {
    // Maps a district's map position to its pixel in the inset picture.
    return data::CityBox::ToInset(QPoint(d.x, d.y));
  };
  for (const art::CityPlace& district : districts) {
    SCOPED_TRACE(district.name.toStdString());
    const QPoint at = inset(district);
    ASSERT_EQ(pictures.inset.pixel(at), art::kDistrictYellow);
    // A 4-connected fill of the district's colour from its place reaches no other place.
    QImage filled = pictures.inset.copy();
    // An explicit stack drives the 4-connected flood fill, which starts at the district's own
    // pixel.
    std::vector<QPoint> todo{at};
    while (!todo.empty()) {
      const QPoint p = todo.back();
      todo.pop_back();
      if (!filled.rect().contains(p) || filled.pixel(p) != art::kDistrictYellow) continue;
      // Repainting visited pixels in another colour stops the fill from revisiting them.
      filled.setPixel(p, 0xFFC0C0C0u);
      for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        todo.push_back(p + d);
    }
    for (const art::CityPlace& other : districts) {
      if (&other != &district) {
        // If another district were reached, its pixel would no longer be yellow.
        EXPECT_EQ(filled.pixel(inset(other)), art::kDistrictYellow) << other.name.toStdString();
      }
    }
  }
}

}  // namespace
