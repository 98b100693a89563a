#pragma once

// The help window's text: a title, an introduction and the sections, one paragraph a line,
// paragraphs apart by an empty line, each heading indented by eight spaces.

#include <QString>

namespace screens {

QString HelpText();

}  // namespace screens
