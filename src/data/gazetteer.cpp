/*
 * Holds the loaded gazetteer tables and the selections made on them, and answers name,
 * nearest-place and step queries. Load or UseTables installs the tables, and ResetSelections sizes
 * six per-place link arrays to -1. A selection (years, topics, caption search) sets or clears the
 * found-mark bit of views. BuildFoundChains then links the places with a marked view into a
 * north-to-south chain and a route chain. ApplyCoastRoute relinks the route in coast order, and
 * BuildShowList builds a separate show chain of one kind.
 */
#include "data/gazetteer.h"

#include <QFile>
#include <algorithm>

#include "platform/data_path.h"
#include "platform/dialogs.h"

namespace data {

GazetteerError Gazetteer::Load(const QString& tablePath, const QString& extraTextPath,
                               const QString& startHerePath) {
  // Releasing first means any failure below leaves nothing loaded.
  Release();
  QFile file(tablePath);
  if (!platform::IsDataFile(tablePath) || !file.open(QIODevice::ReadOnly))
    return GazetteerError::CannotOpen;
  GazetteerTables read;
  const GazetteerError error = ReadGazetteer(file, read);
  file.close();
  if (error != GazetteerError::None) return error;
  UseTables(std::move(read));  // the reader has checked the indices
  // Both texts are optional: a missing or empty file leaves them unset and does not fail the load.
  extraText_ = ReadFirstLine(extraTextPath, 255);
  startHereText_ = ReadFirstLine(startHerePath, 199);
  return GazetteerError::None;
}

bool Gazetteer::UseTables(GazetteerTables tables) {
  Release();
  // An empty place table, or one whose indices fail the check, is refused, and the Release above
  // leaves the gazetteer empty.
  if (tables.PlaceTable.empty() || !CheckTableIndices(tables)) return false;
  tables_ = std::move(tables);
  // Inset places are collected in table order, north to south, and only the first kMaxInsetPlaces
  // of them are kept.
  for (int p = 0; p < PlaceCount() && static_cast<int>(insetPlaces_.size()) < kMaxInsetPlaces;
       ++p) {
    if (tables_.PlaceTable[static_cast<size_t>(p)].StepFlags & kInsetPlace)
      insetPlaces_.push_back(static_cast<int16_t>(p));
  }
  // Must come after tables_ is set, because it sizes the link arrays by PlaceCount and clears the
  // found marks of the new views.
  ResetSelections();
  return true;
}

void Gazetteer::Release() {
  tables_ = GazetteerTables{};
  insetPlaces_ = {};
  extraText_.reset();
  startHereText_.reset();
  foundPrev_ = foundNext_ = routePrev_ = routeNext_ = showPrev_ = showNext_ = {};
  foundHead_ = foundTail_ = showHead_ = showTail_ = showStart_ = -1;
  showListKind_ = -1;
  showCount_ = 0;
  showGeneration_ = -1;
  coastRouteApplied_ = false;
}

void Gazetteer::ResetSelections() {
  const size_t places = static_cast<size_t>(PlaceCount());
  for (auto* links : {&foundPrev_, &foundNext_, &routePrev_, &routeNext_, &showPrev_, &showNext_})
    links->assign(places, -1);
  for (ViewRecord& view : tables_.ViewTable) view.TopicMaskB &= ~kFoundMark;
  foundHead_ = foundTail_ = showHead_ = showTail_ = showStart_ = -1;
}

std::optional<std::string> Gazetteer::ReadFirstLine(const QString& path, int maxChars) {
  QFile file(path);
  if (!platform::IsDataFile(path) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    return std::nullopt;
  // The line keeps its newline if one was read; text mode has already turned \r\n into \n.
  const QByteArray line = file.readLine(maxChars + 1);
  // An empty file, or a first line that is only a newline, counts as no text.
  if (line.isEmpty() || line == "\n") return std::nullopt;
  return line.toStdString();
}

}  // namespace data

// ---------------------------------------------------------------------------------------
// Captions

namespace data {
namespace {

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Length of a zero-terminated string that starts at `offset` of a caption area.
int CaptionStringLength(const ViewRecord& view, int offset) {
  int length = 0;
  while (offset + length < kCaptionBytes && view.Text[offset + length] != '\0') ++length;
  return length;
}

// Squared distances are taken in 64 bits: a point off the map, such as a click far outside
// it, is then still compared correctly.
int64_t Square(int64_t value) {
  return value * value;
}

// The searches along a chain (found set, show list) only take places nearer than this.
constexpr int64_t kChainSearchLimit = int64_t{8000} * 8000;

int64_t Distance2(const PlaceRecord& place, int x, int y) {
  return Square(int64_t{x} - place.x) + Square(int64_t{y} - place.y);
}

// Whole-chain walks are bounded by the number of places, so a chain that has been closed
// into a ring (the coast route) or broken cannot keep a walk going.
struct Candidate {
  // One place offered to StepWalk: its map position and its table index.
  int x = 0;
  int y = 0;
  int16_t place = -1;
};

// The step search: walk the candidates in their sorted order to the first one inside the
// cone of the direction (diagonal included); then go on while the distance along the
// direction alone could still beat the best, keeping a candidate inside the cone that is
// strictly nearer. `along` and `across` give a candidate's offsets from the start.
template <typename Next>
int16_t StepWalk(int x0, int y0, bool alongY, Next next) {
  Candidate c;
  // Only squared offsets are compared, so the cone test along2 >= across2 means |along| >=
  // |across|, with the 45-degree diagonals included.
  const auto offsets = [&](const Candidate& k, int64_t& along2, int64_t& across2) {
    const int64_t dx2 = Square(int64_t{k.x} - x0);
    const int64_t dy2 = Square(int64_t{k.y} - y0);
    along2 = alongY ? dy2 : dx2;
    across2 = alongY ? dx2 : dy2;
  };
  int64_t along2 = 0;
  int64_t across2 = 0;
  bool found = false;
  while (next(c)) {
    offsets(c, along2, across2);
    // Example, stepping south from (0,0): (5,3) has along2 9 below across2 25 and is passed over.
    // (2,4) gives 16 >= 4 and becomes the first best, at distance 20.
    if (along2 >= across2) {
      found = true;
      break;
    }
  }
  if (!found) return -1;
  int16_t best = c.place;
  int64_t bestD = along2 + across2;
  while (next(c)) {
    offsets(c, along2, across2);
    // The stop assumes candidates come in order of growing distance along the direction, as the
    // table and east-west index give them. In the example, (0,5) with along2 25 > 20 ends the
    // walk.
    if (along2 > bestD) break;
    if (across2 > along2) continue;
    // Only a strictly nearer candidate replaces the best, so on a tie the one met first stays.
    if (along2 + across2 < bestD) {
      best = c.place;
      bestD = along2 + across2;
    }
  }
  return best;
}

// Links the places for which `member` holds into a chain in table order (north to south);
// the others get no links. Returns how many were linked; head and tail are -1 for none.
template <typename Member>
int ChainInTableOrder(int places, std::vector<int16_t>& prev, std::vector<int16_t>& next,
                      int16_t& head, int16_t& tail, Member member) {
  int count = 0;
  int16_t previous = -1;
  head = tail = -1;
  for (int p = 0; p < places; ++p) {
    const auto i = static_cast<size_t>(p);
    next[i] = -1;
    if (!member(p)) {
      prev[i] = -1;
      continue;
    }
    prev[i] = previous;
    if (previous == -1)
      head = static_cast<int16_t>(p);
    else
      next[static_cast<size_t>(previous)] = static_cast<int16_t>(p);
    tail = previous = static_cast<int16_t>(p);
    ++count;
  }
  return count;
}

}  // namespace

int Gazetteer::EndViewOf(int p) const {
  // A place's views are contiguous, and every view in the group holds the first view of the next
  // group; the last group holds -1 and ends at ViewCount.
  if (!HasPlace(p)) return -1;
  const int next = View(FirstViewOf(p)).NextPlaceView;
  return next == -1 ? ViewCount() : next;
}

QString Gazetteer::PlaceName(int p) const {
  if (!HasPlace(p)) return {};
  const ViewRecord& view = View(FirstViewOf(p));
  // The caption begins "name: ", so TitleOffset - 2 is the name's length; the string length caps
  // it if a zero comes sooner.
  return QString::fromLatin1(view.Text,
                             std::min(view.TitleOffset - 2, CaptionStringLength(view, 0)));
}

QString Gazetteer::ViewTitle(int v) const {
  if (!HasView(v)) return {};
  return QString::fromLatin1(View(v).Text, CaptionStringLength(View(v), 0));
}

QString Gazetteer::TitleLine(int v) const {
  if (!HasView(v)) return {};
  const ViewRecord& view = View(v);
  return QString::fromLatin1(view.Text + view.TitleOffset,
                             CaptionStringLength(view, view.TitleOffset));
}

QString Gazetteer::Body(int v) const {
  if (!HasView(v)) return {};
  const ViewRecord& view = View(v);
  return QString::fromLatin1(view.Text + view.BodyOffset,
                             CaptionStringLength(view, view.BodyOffset));
}

// v must be a valid view index; no range check is made here.
void Gazetteer::SetFoundMark(int v, bool on) {
  uint32_t& mask = tables_.ViewTable[static_cast<size_t>(v)].TopicMaskB;
  mask = on ? (mask | kFoundMark) : (mask & ~kFoundMark);
}

// ---------------------------------------------------------------------------------------
// Names

void Gazetteer::FillPlaceNames(QStringList& list) const {
  list.clear();
  // Each NextPlaceView jumps to the next place's first view, so the walk yields one name per place
  // in name order and stops at the last group's -1.
  for (int v = 0; v >= 0 && v < ViewCount(); v = View(v).NextPlaceView) {
    const ViewRecord& view = View(v);
    list.append(QString::fromLatin1(view.Text,
                                    std::min(view.TitleOffset - 2, CaptionStringLength(view, 0))));
  }
}

int16_t Gazetteer::FindPlaceByName(const QString& text) const {
  if (text.isEmpty() || !Loaded()) return -1;
  const QByteArray typed = text.toLatin1();
  const char first = Upper(typed[0]);
  // A single typed letter starts at its prefix with A; for example, "f" uses the FA entry.
  const char second = typed.size() > 1 ? Upper(typed[1]) : 'A';
  if (first < 'A' || first > 'Z' || second < 'A' || second > 'Z') return -1;

  // This entry is -1 when every name sorts before the prefix, and the loop then never runs.
  int v = tables_.NameIndex[static_cast<size_t>((first - 'A') * 26 + (second - 'A'))];
  while (v >= 0 && v < ViewCount()) {
    // Compare over the typed text, ignoring case, but never beyond the caption area: the
    // title string ends with a zero inside it, which stops every longer text.
    const ViewRecord& view = View(v);
    int order = 0;
    for (qsizetype i = 0; i < typed.size() && order == 0; ++i) {
      const auto a = static_cast<unsigned char>(Upper(typed[i]));
      const auto b = i < kCaptionBytes ? static_cast<unsigned char>(Upper(view.Text[i])) : 0;
      order = a < b ? -1 : (a > b ? 1 : 0);
    }
    if (order == 0) return view.Place;
    // The name chain is in NameBefore order, so once the typed text sorts before a name, no later
    // name can match; a match is a prefix match, as "fen" finds "Fennick".
    if (order < 0) return -1;
    v = view.NextPlaceView;
  }
  return -1;
}

QString Gazetteer::PhotoFileName(int v) const {
  if (!HasView(v)) return {};
  const char* code = View(v).PhotoCode;
  QString name;
  // Code "AB12" gives "A\AB\P012.JPG": the first character, the first two, then P0 and the last
  // two.
  name += QLatin1Char(code[0]);
  name += QLatin1Char('\\');
  name += QLatin1Char(code[0]);
  name += QLatin1Char(code[1]);
  name += QStringLiteral("\\P0");
  name += QLatin1Char(code[2]);
  name += QLatin1Char(code[3]);
  name += QStringLiteral(".JPG");
  return name;
}

// ---------------------------------------------------------------------------------------
// Nearest places

int16_t Gazetteer::NearestPlace(int x, int y, int radius) const {
  if (!Loaded()) return -1;
  // The row index is only where the walk starts; a point off the map starts at its edge.
  const int row = std::clamp(y, 0, MapHeight() - 1);
  const int16_t start = tables_.RowIndex[static_cast<size_t>(row)];
  int16_t best = start;
  int64_t bestD = Distance2(Place(start), x, y);
  // The table runs north to south, so moving away from start only widens the vertical gap; once
  // its square alone is not below the best, no further place can be nearer.
  for (int j = start - 1; j >= 0 && Square(int64_t{y} - Place(j).y) < bestD; --j) {
    const int64_t d = Distance2(Place(j), x, y);
    if (d < bestD) {
      best = static_cast<int16_t>(j);
      bestD = d;
    }
  }
  for (int j = start + 1; j < PlaceCount() && Square(int64_t{y} - Place(j).y) < bestD; ++j) {
    const int64_t d = Distance2(Place(j), x, y);
    if (d < bestD) {
      best = static_cast<int16_t>(j);
      bestD = d;
    }
  }
  // A radius of -1 means no limit; otherwise the best place counts only within the radius, e.g.
  // radius 10 accepts a squared distance of up to 100.
  return (radius == -1 || int64_t{radius} * radius >= bestD) ? best : int16_t{-1};
}

int16_t Gazetteer::NearestFoundPlace(int x, int y, int radius) const {
  if (!Loaded()) return -1;
  int16_t best = -1;
  // Starting at the chain search limit means a place that far or farther is never taken; an empty
  // set, or only distant places, gives -1.
  int64_t bestD = kChainSearchLimit;
  int steps = 0;
  for (int16_t p = foundHead_; p != -1 && steps < PlaceCount(); p = FoundNext(p), ++steps) {
    const int64_t d = Distance2(Place(p), x, y);
    if (d < bestD) {
      best = p;
      bestD = d;
    }
  }
  if (best == -1) return -1;
  return (radius == -1 || int64_t{radius} * radius >= bestD) ? best : int16_t{-1};
}

int16_t Gazetteer::NearestShowPlace(int x, int y) const {
  if (!Loaded()) return -1;
  int16_t best = -1;
  int64_t bestD = kChainSearchLimit;
  int steps = 0;
  // The coast show chain is a ring, so the walk ends at showTail_ rather than at a -1 link.
  for (int16_t p = showHead_; p != -1 && steps < PlaceCount(); ++steps) {
    const int64_t d = Distance2(Place(p), x, y);
    if (d < bestD) {
      best = p;
      bestD = d;
    }
    if (p == showTail_) break;
    p = ShowNext(p);
  }
  return best;
}

// ---------------------------------------------------------------------------------------
// Steps

int16_t Gazetteer::ChainStep(const std::vector<int16_t>& links, int16_t from, int start) const {
  // Coming back to the start means a ring has been walked all the way round, which ends the step
  // just as a chain's end does.
  const int16_t next = links[static_cast<size_t>(from)];
  return next == start ? int16_t{-1} : next;
}

int16_t Gazetteer::StepAlongTable(int p, bool withinSet, int direction) const {
  if (!HasPlace(p)) return -1;
  // Candidates: the places before (north) or after (south) p in table order, or along the
  // found set's table-order chain.
  const std::vector<int16_t>& links = direction < 0 ? foundPrev_ : foundNext_;
  int16_t at = static_cast<int16_t>(p);
  int steps = 0;
  return StepWalk(Place(p).x, Place(p).y, true, [&](Candidate& c) {
    // The step counter bounds the walk at PlaceCount candidates, even on a ring.
    if (++steps > PlaceCount()) return false;
    if (withinSet) {
      at = ChainStep(links, at, p);
    } else {
      const int next = at + direction;
      at = next >= 0 && next < PlaceCount() ? static_cast<int16_t>(next) : int16_t{-1};
    }
    if (at < 0) return false;
    c = {Place(at).x, Place(at).y, at};
    return true;
  });
}

int16_t Gazetteer::StepAlongEastWest(int p, bool withinSet, int direction) const {
  // Candidates: the east-west index entries before (west) or after (east) p's own, with
  // their own positions, or the found set's second chain.
  if (!HasPlace(p)) return -1;
  if (withinSet) {
    const std::vector<int16_t>& links = direction < 0 ? routePrev_ : routeNext_;
    int16_t at = static_cast<int16_t>(p);
    int steps = 0;
    return StepWalk(Place(p).x, Place(p).y, false, [&](Candidate& c) {
      if (++steps > PlaceCount() || (at = ChainStep(links, at, p)) < 0) return false;
      c = {Place(at).x, Place(at).y, at};
      return true;
    });
  }
  // The walk starts from the place's own position in the east-west index, so p itself is never a
  // candidate.
  int e = Place(p).EastWestPosition;
  return StepWalk(Place(p).x, Place(p).y, false, [&](Candidate& c) {
    e += direction;
    if (e < 0 || e >= PlaceCount()) return false;
    const EastWestEntry& entry = tables_.EastWestIndex[static_cast<size_t>(e)];
    c = {entry.x, entry.y, entry.place};
    return true;
  });
}

int16_t Gazetteer::StepNorth(int p, bool withinSet) const {
  return StepAlongTable(p, withinSet, -1);
}
int16_t Gazetteer::StepSouth(int p, bool withinSet) const {
  return StepAlongTable(p, withinSet, 1);
}
int16_t Gazetteer::StepWest(int p, bool withinSet) const {
  return StepAlongEastWest(p, withinSet, -1);
}
int16_t Gazetteer::StepEast(int p, bool withinSet) const {
  return StepAlongEastWest(p, withinSet, 1);
}

int16_t Gazetteer::StepClockwise(int p) const {
  // Both rotations need the coast route; a place outside the found set moves onto the nearest
  // found place instead.
  if (!coastRouteApplied_ || !HasPlace(p)) return -1;
  if (IsFoundPlace(p)) return routeNext_[static_cast<size_t>(p)];
  return NearestFoundPlace(Place(p).x, Place(p).y, -1);
}

int16_t Gazetteer::StepAnticlockwise(int p) const {
  if (!coastRouteApplied_ || !HasPlace(p)) return -1;
  if (IsFoundPlace(p)) return routePrev_[static_cast<size_t>(p)];
  return NearestFoundPlace(Place(p).x, Place(p).y, -1);
}

// ---------------------------------------------------------------------------------------
// Found set

bool Gazetteer::IsFoundPlace(int p) const {
  if (!HasPlace(p)) return false;
  const auto i = static_cast<size_t>(p);
  // A lone found place has no links, so being the head is what marks it.
  return foundPrev_[i] != -1 || foundNext_[i] != -1 || foundHead_ == p;
}

int Gazetteer::BuildFoundChains() {
  const int count =
      ChainInTableOrder(PlaceCount(), foundPrev_, foundNext_, foundHead_, foundTail_, [&](int p) {
        for (int v = FirstViewOf(p); v < EndViewOf(p); ++v) {
          if (FoundMark(v)) return true;
        }
        return false;
      });

  // The second chain: the same places from west to east.
  int16_t previous = -1;
  // Membership here is read from the table-order links, taken in east-west index order; the ends
  // of this chain keep -1 links.
  for (const EastWestEntry& entry : tables_.EastWestIndex) {
    const auto i = static_cast<size_t>(entry.place);
    routeNext_[i] = -1;
    if (foundPrev_[i] != -1 || foundNext_[i] != -1) {
      routePrev_[i] = previous;
      if (previous != -1) routeNext_[static_cast<size_t>(previous)] = entry.place;
      previous = entry.place;
    } else {
      routePrev_[i] = -1;
    }
  }
  // The new generation lets a show list built from an older found set be told apart, and the route
  // links just rewritten no longer hold the coast route.
  ++foundSetGeneration_;
  coastRouteApplied_ = false;
  return count;
}

int Gazetteer::SelectByYears(int from, int to) {
  // An empty or reversed range (to <= from) is refused with -1. Otherwise both ends are included,
  // and the count of places with a marked view is returned.
  if (to <= from || !Loaded()) return -1;
  for (int v = 0; v < ViewCount(); ++v) SetFoundMark(v, View(v).Year >= from && View(v).Year <= to);
  return BuildFoundChains();
}

int Gazetteer::SelectByTopics(uint32_t maskA, uint32_t maskB) {
  // A view is found when it shares any bit with either mask.
  if ((maskA == 0 && maskB == 0) || !Loaded()) return -1;
  for (int v = 0; v < ViewCount(); ++v)
    SetFoundMark(v, (View(v).TopicMaskA & maskA) != 0 || (View(v).TopicMaskB & maskB) != 0);
  return BuildFoundChains();
}

void Gazetteer::ApplyCoastRoute(platform::Dialogs& dialogs) {
  if (!Loaded()) return;
  // previous starts at the last route entry, so the first found route place gets that entry as its
  // previous link, and that entry, if in range, gets the place as its next. With the last entry
  // found, this closes a ring.
  int16_t previous = kCoastRoute.back();
  int mismatches = 0;
  for (const int16_t q : kCoastRoute) {
    if (IsFoundPlace(q)) {
      routePrev_[static_cast<size_t>(q)] = previous;
      if (previous < PlaceCount()) routeNext_[static_cast<size_t>(previous)] = q;
      previous = q;
    } else if (++mismatches > 20) {
      dialogs.ShowMessage(platform::Dialogs::Icon::Error,
                          QStringLiteral("Vantiqo Roduzir Internal Error"),
                          QStringLiteral("List mis-match: place %1 not in found set").arg(q));
    }
  }
  coastRouteApplied_ = true;
}

// ---------------------------------------------------------------------------------------
// Show list

void Gazetteer::BuildShowList(int kind) {
  if (!Loaded()) return;
  showCount_ = 0;
  showListKind_ = kind;
  // Only a found-set show list records the generation, so it can be compared with a later
  // BuildFoundChains; every other kind gets -1.
  showGeneration_ = kind == kShowFoundSet ? foundSetGeneration_ : -1;

  if (kind == kShowRoundCoast) {
    int16_t previous = kCoastRoute.back();
    for (const int16_t q : kCoastRoute) {
      // showListKind_ is already set, so NextShowView filters by coast views; a route place joins
      // only if it is in this edition and has at least one.
      if (q >= PlaceCount() || NextShowView(q, -1) == -1) continue;
      showPrev_[static_cast<size_t>(q)] = previous;
      if (previous < PlaceCount()) showNext_[static_cast<size_t>(previous)] = q;
      previous = q;
      ++showCount_;
    }
    // The ends are the route's own first and last entries, whether or not they joined.
    showHead_ = kCoastRoute.front();
    showTail_ = kCoastRoute.back();
    return;
  }

  showCount_ =
      ChainInTableOrder(PlaceCount(), showPrev_, showNext_, showHead_, showTail_, [&](int p) {
        switch (kind) {
          case kShowBeautifulScenes:
            return (Place(p).ShowFlags & kShowBeautiful) != 0;
          case kShowEverywhere:
            return true;
          case kShowFoundSet:
            return IsFoundPlace(p);
          default:
            return false;
        }
      });
}

int16_t Gazetteer::NextShowView(int p, int previous) const {
  if (!HasPlace(p)) return -1;
  const int first = FirstViewOf(p);
  const int end = EndViewOf(p);
  // A previous view outside the place's own gives nothing (the one just before the place
  // starts it from its first view, as -1 does).
  if (previous != -1 && (previous < first - 1 || previous >= end)) return -1;
  int i = previous == -1 ? first : previous + 1;
  switch (showListKind_) {
    case kShowBeautifulScenes:
      while (i < end && !(View(i).TopicMaskB & kTopicBeautiful)) ++i;
      break;
    case kShowRoundCoast:
      while (i < end && !(View(i).TopicMaskA & kTopicRoundCoast)) ++i;
      break;
    case kShowEverywhere:
      if (previous != -1) return -1;
      break;
    case kShowFoundSet:
      while (i < end && !FoundMark(i)) ++i;
      break;
    default:
      return -1;
  }
  return i < end ? static_cast<int16_t>(i) : int16_t{-1};
}

int16_t Gazetteer::RemoveFromShowList(int p) {
  if (!HasPlace(p)) return -1;
  // With one place or fewer left, the list is rebuilt from its kind, restarting the show. The
  // method returns p when the rebuilt list holds exactly one place, and showStart_ otherwise.
  if (showCount_ <= 1) {
    if (showListKind_ == kNoShow) return -1;
    BuildShowList(showListKind_);
    return showCount_ == 1 ? static_cast<int16_t>(p) : showStart_;
  }
  const auto i = static_cast<size_t>(p);
  const int16_t prev = showPrev_[i];
  const int16_t next = showNext_[i];
  --showCount_;
  // Unlinking leaves p with no links; when p was an end, the head or tail moves to its neighbour.
  if (prev != -1) showNext_[static_cast<size_t>(prev)] = next;
  if (next != -1) showPrev_[static_cast<size_t>(next)] = prev;
  if (showHead_ == p) showHead_ = next;
  if (showTail_ == p) showTail_ = prev;
  showPrev_[i] = showNext_[i] = -1;
  // The coast ring goes on to the next place, while other lists continue from the show place
  // nearest to the removed one.
  if (showListKind_ == kShowRoundCoast) return next;
  return NearestShowPlace(Place(p).x, Place(p).y);
}

// ---------------------------------------------------------------------------------------
// Timeline

int Gazetteer::LatestDatedYear() const {
  constexpr int kFirstYear = 1990;
  constexpr int kYears = 200;
  // Counts dated views per year for the 200 years from 1990; years outside that range are left out
  // of the count.
  std::array<int, kYears> histogram{};
  int undated = 0;
  for (const ViewRecord& view : tables_.ViewTable) {
    if (view.Year == kNoDate) ++undated;
    if (view.Year >= kFirstYear && view.Year < kFirstYear + kYears)
      ++histogram[static_cast<size_t>(view.Year - kFirstYear)];
  }
  int most = 0;
  int mostYear = kFirstYear;
  for (int i = 0; i < kYears; ++i) {
    if (histogram[static_cast<size_t>(i)] > most) {
      most = histogram[static_cast<size_t>(i)];
      mostYear = kFirstYear + i;
    }
  }
  // When undated views outnumber the busiest year, the cut is kNoDate; otherwise it is the busiest
  // year itself, the earliest one on equal counts.
  const int cut = undated > most ? kNoDate : mostYear;
  int latest = 1997;
  for (const ViewRecord& view : tables_.ViewTable) {
    // Takes the latest year below the cut, never below 1997. Example: 40 views in 2003, 25 in 2004
    // and 10 undated give a cut of 2003, so a view from 2002 yields 2002.
    if (view.Year < cut && view.Year > latest) latest = view.Year;
  }
  return latest;
}

}  // namespace data
