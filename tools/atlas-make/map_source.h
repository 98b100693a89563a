#pragma once

// The map description an edition's author writes for the builder to paint the island map.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "atlas-make/art/island_map.h"

namespace builder {

// The capital's built-up area is drawn round it up to this radius, so that a slip of the
// keyboard cannot turn the whole island into town.
inline constexpr int kMaxCapitalRadius = 250;

// Reads a map description (editions/README.md): the island's coast, islands, rivers, borders,
// county and capital names and the island's other places. Every point and name lies on the
// painted map. Problems are appended, each naming the file, the field and the entry.
art::MapDescription ReadMapDescription(const QString& path, std::vector<std::string>& problems);
// The same for the description's text; `name` names the file in problems.
art::MapDescription ParseMapDescription(const QByteArray& json, const std::string& name,
                                        std::vector<std::string>& problems);

}  // namespace builder
