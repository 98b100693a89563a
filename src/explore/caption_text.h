#pragma once

// The words under or beside a photo, and the place name a double-clicked word stands for.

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

// What a word double-clicked in a caption is looked up as: a town's name is followed by a
// comma in the place names ("Fennick, Pelmory"), and "London" under a landscape photo stands
// for the government quarter.
QString CaptionLookupText(const QString& word, bool landscape);

}  // namespace explore
