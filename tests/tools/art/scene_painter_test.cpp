#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

#include "atlas-make/art/scene_painter.h"

namespace {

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
      // Words count at the start of a word only: "across" holds no "cross".
      {"Across the bay", "", "", 0, 0, Subject::Beach},
      {"The lighthouse", "", "", 0, 0, Subject::Lighthouse},
      // Earlier subjects in the word table win within one text.
      {"Lighthouse by the castle", "", "", 0, 0, Subject::Lighthouse},
      {"The castle harbour", "", "", 0, 0, Subject::Castle},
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

}  // namespace
