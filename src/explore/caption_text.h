#pragma once

// The words under or beside a photo.

#include <QString>
#include <QStringList>

namespace data {
class Gazetteer;
}

namespace explore {

// A caption: bold title paragraphs, then the body as a plain paragraph.
struct CaptionText {
  QStringList titles;
  QString body;
};

// The caption of view v. Under a landscape photo the title is one line, "Place: Title";
// beside a portrait photo it is "Place:", then "Title", then an empty line.
CaptionText CaptionFor(const data::Gazetteer& gazetteer, int view, bool portrait);

}  // namespace explore
