#include <gtest/gtest.h>

#include <QImage>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "atlas-make/art/scene.h"
#include "atlas-make/art/scene_painter.h"
#include "atlas-make/disc_builder.h"

namespace {

// A request whose keywords choose the subject; the seed (a photo code's) sets light and season.
art::SceneRequest Request(const char* keywords, bool portrait, uint32_t seed) {
  art::SceneRequest request;
  request.keywords = QString::fromLatin1(keywords);
  request.title = QStringLiteral("A view");
  request.portrait = portrait;
  request.seed = seed;
  return request;
}

// The share of 16 x 16 blocks whose brightness varies by no more than 3 levels: large flat
// areas of one colour, which a photograph of a real place hardly has.
double FlatShare(const QImage& image) {
  int flat = 0, blocks = 0;
  for (int by = 0; by + 16 <= image.height(); by += 16) {
    for (int bx = 0; bx + 16 <= image.width(); bx += 16) {
      int low = 255, high = 0;
      for (int y = by; y < by + 16; ++y) {
        for (int x = bx; x < bx + 16; ++x) {
          const int grey = qGray(image.pixel(x, y));
          low = std::min(low, grey);
          high = std::max(high, grey);
        }
      }
      ++blocks;
      if (high - low <= 3) ++flat;
    }
  }
  return static_cast<double>(flat) / blocks;
}

// One word that chooses each subject, in the enumeration's order.
constexpr const char* kSubjectKeywords[] = {
    "lighthouse", "castle",  "ruin",       "church",  "cathedral", "harbour",  "beach",
    "cliff",      "town",    "hall",       "garden",  "maze",      "works",    "windmill",
    "bridge",     "railway", "monument",   "stones",  "barrow",    "down",     "lake",
    "river",      "forest",  "television", "theatre", "stadium",   "festival", "zoo",
    "prison",     "pier",    "palace",     "skyline", ""};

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
      for (int y = 0; y < photo.height(); y += 16) {
        for (int x = 0; x < photo.width(); x += 16) colours.push_back(photo.pixel(x, y));
      }
      std::sort(colours.begin(), colours.end());
      EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 200) << title;
    }
  }
}

TEST(ScenePainter, EverySubjectPaintsAViewOfManyTonesAtBothGeometries) {
  ASSERT_EQ(std::size(kSubjectKeywords), static_cast<size_t>(art::Subject::Landscape) + 1);
  for (size_t i = 0; i < std::size(kSubjectKeywords); ++i) {
    const auto subject = static_cast<art::Subject>(i);
    // Seeds that give different times of day, seasons and weather.
    for (const uint32_t seed : {3u, 1234567u}) {
      for (const bool portrait : {false, true}) {
        const art::SceneRequest request = Request(kSubjectKeywords[i], portrait, seed);
        ASSERT_EQ(art::ChooseSubject(request), subject) << kSubjectKeywords[i];
        const QImage view = art::PaintScene(request);
        EXPECT_EQ(view.size(), portrait ? QSize(400, 600) : QSize(768, 512));
        EXPECT_LT(FlatShare(view), 0.4)
            << kSubjectKeywords[i] << " seed " << seed << (portrait ? " portrait" : " landscape");
      }
    }
  }
}

TEST(ScenePainter, TheSameRequestPaintsTheSameBytesOnAnyNumberOfThreads) {
  std::vector<art::SceneRequest> requests;
  for (const char* keywords : {"harbour", "castle", "town", "lake", "skyline"})
    requests.push_back(Request(keywords, requests.size() % 2 == 1, 77u + requests.size()));
  const auto paint = [&](unsigned threads) {
    std::vector<QImage> views(requests.size());
    builder::OnAllCores(
        requests.size(), [&](size_t i) { views[i] = art::PaintScene(requests[i]); }, threads);
    return views;
  };
  const std::vector<QImage> alone = paint(1), together = paint(4);
  for (size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(alone[i], together[i]) << requests[i].keywords.toStdString();
    EXPECT_EQ(alone[i], art::PaintScene(requests[i])) << requests[i].keywords.toStdString();
  }
}

TEST(ScenePainter, TheSubjectFollowsKeywordsThenTitleThenBodyThenTopics) {
  using art::Subject;
  struct Case {
    const char* title;
    const char* body;
    const char* keywords;
    uint32_t topicMaskA;
    uint32_t topicMaskB;
    Subject subject;
  };
  const Case cases[] = {
      // Words count at the start of a word only: "across" holds no "cross"; and "cross" is a
      // whole word, at the end of a text too, not the start of "crossing".
      {"Across the bay", "", "", 0, 0, Subject::Beach},
      {"The market cross", "", "", 0, 0, Subject::Monument},
      {"The chain ferry", "Carts and cars make the crossing.", "", 0, 0, Subject::River},
      {"The lighthouse", "", "", 0, 0, Subject::Lighthouse},
      // Earlier subjects in the word table win within one text.
      {"Lighthouse by the castle", "", "", 0, 0, Subject::Lighthouse},
      {"The castle harbour", "", "", 0, 0, Subject::Castle},
      // A lifeboat station is on the harbour, not the railway.
      {"Lifeboat station", "", "", 0, 0, Subject::Harbour},
      // "keeps" is not a castle's keep; an abbey church in use is no ruin.
      {"Bank of the realm", "It keeps the nation's gold.", "", 0, 0, Subject::Palace},
      {"Radworth", "Its keep still stands.", "", 0, 0, Subject::Castle},
      {"The abbey church", "The townsfolk bought it.", "", 0, 0, Subject::Church},
      {"The abbey ruins", "", "", 0, 0, Subject::Ruin},
      // A mill pond is the water, not the mill.
      {"Mill pond", "Swans glide past the old mill.", "", 0, 0, Subject::Lake},
      // The source's keywords before the title, the title before the body.
      {"The harbour", "", "castle", 0, 0, Subject::Castle},
      {"The old pier", "Beyond it stands the lighthouse.", "", 0, 0, Subject::Pier},
      {"Looking north", "The abbey ruin.", "", 0, 0, Subject::Ruin},
      // The topics decide when no word does: a topic bit, then the fallback.
      {"Looking north", "A fine prospect.", "", 1u << 5, 0, Subject::Castle},
      {"Looking north", "A fine prospect.", "", 0, 1u << 3, Subject::Church},
      {"Looking north", "A fine prospect.", "", 1u << 31, 0, Subject::Railway},
      {"Looking north", "A fine prospect.", "", 0, 0, Subject::Landscape},
  };
  for (const Case& c : cases) {
    const art::SceneRequest request{QString::fromLatin1(c.title),
                                    QString::fromLatin1(c.body),
                                    QString::fromLatin1(c.keywords),
                                    c.topicMaskA,
                                    c.topicMaskB,
                                    false,
                                    0,
                                    {}};
    EXPECT_EQ(art::ChooseSubject(request), c.subject) << c.title << " / " << c.keywords;
  }
}

// A turned building keeps its near corner where it was placed; its far end, being farther off,
// is shorter, nearer the horizon and pulled in. The light chooses which corner is near, so the
// seeds try both. Unturned, its front stays square to the camera.
TEST(ScenePainter, ATurnedBuildingRecedesFromItsNearCorner) {
  std::set<bool> nearSides;
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    QImage image(768, 512, QImage::Format_RGB32);
    art::Scene scene(image, Request("hall", false, seed), art::Subject::StatelyHome);
    art::Building b;
    b.x = scene.vanishX - 150;
    b.w = 300;
    b.h = 80;
    b.ground = scene.H * 0.75;
    b.depth = 0.4;
    EXPECT_TRUE(scene.FrontTurn(b).isIdentity());
    b.turn = 0.4;
    const QTransform turn = scene.FrontTurn(b);
    ASSERT_FALSE(turn.isIdentity()) << seed;
    const QPointF left = turn.map(QPointF(b.x, b.ground));
    const QPointF right = turn.map(QPointF(b.x + b.w, b.ground));
    const double leftH = left.y() - turn.map(QPointF(b.x, b.ground - b.h)).y();
    const double rightH = right.y() - turn.map(QPointF(b.x + b.w, b.ground - b.h)).y();
    const bool nearRight = std::abs(right.x() - (b.x + b.w)) < 0.01;
    nearSides.insert(nearRight);
    const QPointF nearFoot = nearRight ? right : left, farFoot = nearRight ? left : right;
    EXPECT_NEAR(nearFoot.x(), nearRight ? b.x + b.w : b.x, 0.01) << seed;
    EXPECT_NEAR(nearFoot.y(), b.ground, 0.01) << seed;
    EXPECT_LT(nearRight ? leftH : rightH, nearRight ? rightH : leftH) << seed;
    EXPECT_LT(farFoot.y(), b.ground) << seed;
    EXPECT_LT(std::abs(farFoot.x() - nearFoot.x()), b.w) << seed;
  }
  EXPECT_EQ(nearSides.size(), 2u);
}

}  // namespace
