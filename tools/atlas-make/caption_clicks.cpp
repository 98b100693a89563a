/*
 * Checks that a double-click on a town word in a photo caption leads to the right place, by
 * building the disc's tables from the edition and running the same lookups against them.
 * CheckCaptionClicks maps each on-disc place name back to its index in the edition, then tries
 * each place whose town part is one word and compares what is found with the place itself. A
 * second lookup checks the capital's word in its landscape form. Every failure is appended to
 * `problems` as text.
 */
#include "atlas-make/caption_clicks.h"

#include <QString>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

#include "atlas-make/art/place_names.h"
#include "atlas-make/disc_builder.h"
#include "data/caption_lookup.h"
#include "data/gazetteer.h"

namespace builder {
namespace {

// Each byte becomes one character, so these keys compare equal to the names the gazetteer gives
// back.
QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Quote(const QString& text) {
  const std::string written = text.toStdString();
  return "\"" + written + "\"";
}

// A town that one double-click selects: letters only.
bool OneWord(const QString& town) {
  // An empty town fails, and so do "St Ives" (the space) and "Ross-on-Wye" (the hyphens).
  return !town.isEmpty() &&
         std::all_of(town.begin(), town.end(), [](QChar c) { return c.isLetter(); });
}

// A place of the capital: its name's first word is the capital's ("London City").
bool OfTheCapital(const QString& name) {
  // With "London" as the word, "London City" and "London" match, but "Londonderry" does not, since
  // its seventh character is a letter.
  const qsizetype end = data::kCapitalWord.size();
  return name.startsWith(data::kCapitalWord, Qt::CaseInsensitive) &&
         (name.size() == end || !name[end].isLetter());
}

}  // namespace

void CheckCaptionClicks(const Edition& edition, std::vector<std::string>& problems) {
  const auto problem = [&](size_t place, const std::string& what) {
    problems.push_back(kSourceFile.toStdString() + ": " + PlaceLabel(edition, place) +
                       ": name: " + what);
  };
  data::Gazetteer disc;
  // Every lookup below needs the built tables, so a failure while deriving or loading them ends
  // the check with a single problem.
  try {
    if (!disc.UseTables(DeriveEdition(edition).tables))
      throw std::runtime_error("the tables do not hold together");
  } catch (const std::exception& error) {
    problems.push_back(kSourceFile.toStdString() + ": places: " + error.what());
    return;
  }
  // The source's place of each place on the disc; names are distinct.
  std::map<QString, size_t> source;
  for (size_t p = 0; p < edition.places.size(); ++p) source[Latin1(edition.places[p].name)] = p;
  const auto found = [&](const QString& typed) -> std::optional<size_t> {
    // The typed text is looked up the way the program does it, and the name of the place found is
    // mapped back to its source index; a name missing from the map counts as nothing found.
    const auto place = source.find(disc.PlaceName(disc.FindPlaceByName(typed)));
    if (place == source.end()) return std::nullopt;
    return place->second;
  };

  std::optional<size_t> capitalPlace;
  for (size_t p = 0; p < edition.places.size(); ++p) {
    const QString name = Latin1(edition.places[p].name);
    // A problem with the capital is reported against the first place of the capital, in edition
    // order.
    if (OfTheCapital(name) && !capitalPlace) capitalPlace = p;
    const QString town = art::TownName(name);
    if (!OneWord(town)) continue;
    // Beside a portrait photo every word is looked up as a town; under a landscape photo too,
    // but for the capital's (below).
    const QString typed = data::CaptionLookupText(town, false);
    const std::optional<size_t> place = found(typed);
    const std::string click =
        "a double-click on " + Quote(town) + " in a caption looks for " + Quote(typed);
    // Finding another place is always a problem; finding nothing is a problem only for a "Town,
    // County" name.
    if (place && *place != p)
      problem(p, click + " and finds " + PlaceLabel(edition, *place) + " instead");
    else if (!place && name.contains(QLatin1Char(',')))
      problem(p, click + " and finds no place");
  }
  if (capitalPlace) {
    const QString typed = data::CaptionLookupText(data::kCapitalWord, true);
    if (!found(typed))
      problem(*capitalPlace, "a double-click on " + Quote(QString(data::kCapitalWord)) +
                                 " under a landscape photo looks for " + Quote(typed) +
                                 ", which finds no place; the government quarter's name must "
                                 "start with it");
  }
}

}  // namespace builder
