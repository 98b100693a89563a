#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "atlas-make/art/island_map.h"
#include "atlas-make/art/palette.h"
#include "atlas-make/edition.h"
#include "atlas-make/map_source.h"
#include "data/map_colours.h"
#include "map/canvas_fill.h"

namespace {

// The sample edition's places and map description, as the builder reads them.
struct Pelmory {
  Pelmory() {
    std::vector<std::string> problems;
    const QString folder = QStringLiteral(HV_SAMPLE_EDITION);
    const builder::Edition edition = builder::ReadEdition(folder, problems);
    map = builder::ReadMapDescription(folder + "/map.json", problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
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
  EXPECT_EQ(std::count(palette.begin(), palette.end(), data::kPlaceDotYellow), 1);
  for (const QRgb c : palette) {
    if (c == data::kPlaceDotYellow) continue;
    EXPECT_FALSE(art::Close(c, data::kPlaceDotYellow)) << std::hex << c;
    EXPECT_FALSE(art::Close(c, data::kFlashColour)) << std::hex << c;
  }

  // Each place's dot is pale yellow; the flash and its undoing stay within 5 pixels of it.
  QImage canvas = map.convertToFormat(QImage::Format_RGB32);
  for (const art::MapPlace& place : pelmory.places) {
    SCOPED_TRACE(place.name.toStdString());
    const QPoint at(place.x, place.y);
    ASSERT_EQ(canvas.pixel(at), data::kPlaceDotYellow);
    const QRect near(at - QPoint(5, 5), at + QPoint(5, 5));
    const QImage before = canvas.copy(near.adjusted(-10, -10, 10, 10));
    EXPECT_GT(RecolourDot(canvas, at, data::kPlaceDotYellow, data::kFlashColour), 0);
    for (int y = near.top() - 10; y <= near.bottom() + 10; ++y) {
      for (int x = near.left() - 10; x <= near.right() + 10; ++x) {
        const bool changed =
            canvas.pixel(x, y) != before.pixel(x - near.left() + 10, y - near.top() + 10);
        if (changed) {
          ASSERT_TRUE(near.contains(x, y)) << x << "," << y;
        }
      }
    }
    RecolourDot(canvas, at, data::kFlashColour, data::kPlaceDotYellow);
    EXPECT_EQ(canvas.copy(near.adjusted(-10, -10, 10, 10)), before);
  }
}

// Land may run to the map's right and bottom edges: the relief there is shaded from within the
// map, like everywhere else.
TEST(IslandMap, LandRunsToTheMapsEdges) {
  // A coast well beyond the map's edges, in short steps that its detail cannot pull inside.
  art::MapDescription land;
  for (int x = -100; x < 500; x += 50) land.coast.emplace_back(x, -100);
  for (int y = -100; y < 400; y += 50) land.coast.emplace_back(500, y);
  for (int x = 500; x > -100; x -= 50) land.coast.emplace_back(x, 400);
  for (int y = 400; y > -100; y -= 50) land.coast.emplace_back(-100, y);
  const QImage map = art::PaintIslandMap(land, {}, 400, 300);
  ASSERT_EQ(map.size(), QSize(400, 300));
  for (const QPoint corner : {QPoint(399, 150), QPoint(200, 299), QPoint(399, 299)}) {
    const QRgb pixel = map.pixel(corner);
    EXPECT_GT(qGreen(pixel), qBlue(pixel)) << corner.x() << "," << corner.y();  // not the sea
  }
}

}  // namespace
