#pragma once

#include <QString>
#include <string>
#include <vector>

#include "atlas-make/art/island_map.h"

namespace builder {

// Reads a map description (editions/README.md): the island's coast, islands, rivers, borders,
// county and capital names and the island's other places. Problems are appended.
art::MapDescription ReadMapDescription(const QString& path, std::vector<std::string>& problems);

}  // namespace builder
