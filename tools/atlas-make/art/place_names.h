#pragma once

// Place names as the builder's artwork reads them: the town a name stands for, and a caption's
// words with the names of towns taken out.

#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

// The town of a place name: the part before the comma ("Fennick" of "Fennick, Pelmory"), or the
// whole name when it has none ("London City"). The island map writes it beside the place's dot.
QString TownName(const QString& name);

// Whether the text names the town as a whole word, written as the town is ("Fennick" in "north
// of Fennick," and "Fennick's", not in "Fennickton"; "Blackthorn", not the "blackthorn" of a
// hedge).
bool NamesTown(const QString& text, const QString& town);

// The text without every place where it names one of the towns.
QString WithoutTowns(QString text, const QStringList& towns);

// Many towns looked for at once, each as NamesTown looks for it, by the words of the text: the
// cost follows the length of the text, not the number of towns.
class TownFinder {
 public:
  explicit TownFinder(const QStringList& towns);

  // The towns the text names, by their number in the list, in increasing order.
  std::vector<int> Named(const QString& text) const;

 private:
  QStringList towns_;
  QMultiHash<QString, int> byFirstWord_;
};

}  // namespace art
