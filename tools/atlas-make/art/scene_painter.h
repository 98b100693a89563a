#pragma once

// The painted photos: a view's caption and topics choose a subject, painted in the slot's size.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace art {

// What the picture painter needs to know of a view.
struct SceneRequest {
  QString title;     // the view's title line
  QString body;      // the caption's body
  QString keywords;  // the source's scene keywords, which override what the texts suggest
  uint32_t topicMaskA = 0;
  uint32_t topicMaskB = 0;
  bool portrait = false;
  uint32_t seed = 0;  // from the photo code: light, weather, season and viewpoint
  // The towns of the edition's other places: a caption that names one ("the walk to Hollin
  // Abbey") is painted as if it did not.
  QStringList otherTowns;
};

// The kinds of subject the painter can show; chosen from the keywords, the texts and the
// topics of a view.
enum class Subject {
  Lighthouse,
  Castle,
  Ruin,
  Church,
  Cathedral,
  Harbour,
  Beach,
  Cliffs,
  Town,
  StatelyHome,
  Garden,
  Maze,
  Industry,
  Windmill,
  Bridge,
  Railway,
  Monument,
  Stones,
  Barrow,
  Downs,
  Lake,
  River,
  Forest,
  Tower,
  Theatre,
  Sport,
  Festival,
  Animals,
  Prison,
  Pier,
  Palace,
  Skyline,
  Landscape
};

// The subject the texts and topics choose, the other towns' names left out.
Subject ChooseSubject(const SceneRequest& request);

// A painted view for a photo slot: 768 x 512, or 400 x 600 for a portrait.
QImage PaintScene(const SceneRequest& request);

}  // namespace art
