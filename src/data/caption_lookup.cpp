/*
 * Appends " Gov" to the capital word (any case) under a landscape photo, and a comma to any other
 * word.
 */
#include "data/caption_lookup.h"

namespace data {

QString CaptionLookupText(const QString& word, bool landscape) {
  if (landscape && word.compare(kCapitalWord, Qt::CaseInsensitive) == 0)
    return word + QLatin1String(" Gov");
  return word + QLatin1Char(',');
}

}  // namespace data
