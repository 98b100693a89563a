#include "atlas-make/art/place_names.h"

#include <algorithm>

namespace art {
namespace {

bool WordStart(const QString& text, qsizetype at) {
  return at == 0 || !text[at - 1].isLetter();
}

// Whether the text names the town at `at`: the town's words, with no letter on either side.
bool NamedAt(const QString& text, const QString& town, qsizetype at) {
  const qsizetype end = at + town.size();
  return !town.isEmpty() && QStringView(text).sliced(at).startsWith(town) && WordStart(text, at) &&
         (end == text.size() || !text[end].isLetter());
}

// Where the text names the town from `from` on, or -1.
qsizetype FindTown(const QString& text, const QString& town, qsizetype from) {
  if (town.isEmpty()) return -1;
  for (qsizetype at = text.indexOf(town, from); at >= 0; at = text.indexOf(town, at + 1)) {
    if (NamedAt(text, town, at)) return at;
  }
  return -1;
}

// The letters from `at` up to the first character that is not one.
QStringView WordAt(const QString& text, qsizetype at) {
  qsizetype end = at;
  while (end < text.size() && text[end].isLetter()) ++end;
  return QStringView(text).sliced(at, end - at);
}

}  // namespace

QString TownName(const QString& name) {
  return name.section(QLatin1Char(','), 0, 0).trimmed();
}

bool NamesTown(const QString& text, const QString& town) {
  return FindTown(text, town, 0) >= 0;
}

QString WithoutTowns(QString text, const QStringList& towns) {
  for (const QString& town : towns) {
    for (qsizetype at = FindTown(text, town, 0); at >= 0; at = FindTown(text, town, at))
      text.remove(at, town.size());
  }
  return text;
}

TownFinder::TownFinder(const QStringList& towns) : towns_(towns) {
  for (qsizetype t = 0; t < towns_.size(); ++t)
    byFirstWord_.insert(WordAt(towns_[t], 0).toString(), static_cast<int>(t));
}

std::vector<int> TownFinder::Named(const QString& text) const {
  std::vector<int> named;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!WordStart(text, at)) continue;
    const QStringView word = WordAt(text, at);
    for (auto t = byFirstWord_.constFind(word.toString());
         t != byFirstWord_.cend() && t.key() == word; ++t) {
      if (NamedAt(text, towns_[t.value()], at)) named.push_back(t.value());
    }
  }
  std::sort(named.begin(), named.end());
  named.erase(std::unique(named.begin(), named.end()), named.end());
  return named;
}

}  // namespace art
