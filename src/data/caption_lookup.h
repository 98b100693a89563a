#pragma once

// What a word double-clicked in a caption looks for among the place names.

#include <QLatin1String>
#include <QString>

namespace data {

// The capital as captions name it. Its places are its districts ("London City"), so a click on
// the word under a landscape photo looks for the government quarter.
inline constexpr QLatin1String kCapitalWord("London");

// What a word double-clicked in a caption is looked up as: a town's name is followed by a
// comma in the place names ("Fennick" finds "Fennick, Pelmory"), and the capital under a
// landscape photo stands for the government quarter ("London Gov").
QString CaptionLookupText(const QString& word, bool landscape);

}  // namespace data
