#pragma once

// The lines a text box shows, for printing what is on the screen.

#include <vector>

#include "platform/print_layout.h"

class QTextDocument;

namespace frame {

// Each line of the document as laid out in its box (a wrapped paragraph gives several), an
// empty paragraph as an empty line, each with the look of the character in its middle: centred
// or not, the size in the printer's points, bold, italic.
std::vector<platform::DisplayLine> DisplayLines(QTextDocument& document);

}  // namespace frame
