#pragma once

// The caption words a double-click takes somewhere: a one-word town to its own place, and the
// capital under a landscape photo to its government quarter.

#include <string>
#include <vector>

#include "atlas-make/edition.h"

namespace builder {

// Lays out the disc's tables and makes the lookups a double-click on a caption word makes
// there. Each one-word town of a "Town, County" name must find its own place, and no one-word
// town may find another place; when the edition has places of the capital ("London City"), the
// capital's word under a landscape photo must find one. Every problem names the place and its
// name field. Needs an edition that passes every other check, since it builds its tables.
void CheckCaptionClicks(const Edition& edition, std::vector<std::string>& problems);

}  // namespace builder
