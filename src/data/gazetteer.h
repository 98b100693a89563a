#pragma once

// The gazetteer: the edition's places and photographs, and every query the screens make on them.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/caption_search.h"
#include "data/gazetteer_file.h"

namespace platform {
class Dialogs;
}

namespace data {

// Kinds of show list.
enum ShowKind : int {
  kNoShow = -1,
  kShowBeautifulScenes = 0,  // "Beautiful Roduzir"
  kShowRoundCoast = 1,       // "Round-Coast Trip"
  kShowEverywhere = 2,       // "Everywhere"
  kShowFoundSet = 3,         // the last found set
};

// The coast places of this edition in clockwise order round the region's coast; stepping
// clockwise follows it forward, anticlockwise backward, closed into a ring.
inline constexpr std::array<int16_t, 22> kCoastRoute = {0,  3,  7,  16, 19, 23, 33, 35, 41, 50, 54,
                                                        61, 63, 66, 68, 72, 28, 13, 10, 9,  4,  8};

// The places and views of the edition, loaded once from the data root, with the side texts
// and the run-time state that selections keep on them (found set and show list).
class Gazetteer {
 public:
  // Loads "BTab.dat" and the two side texts. On an error nothing is kept.
  GazetteerError Load(const QString& tablePath, const QString& extraTextPath,
                      const QString& startHerePath);
  // Takes tables made in memory (by the edition builder or a test); false, keeping nothing,
  // when an index points outside its table. The side texts are left absent.
  bool UseTables(GazetteerTables tables);
  // Frees the tables, the side texts and the selection arrays.
  void Release();

  bool Loaded() const { return !tables_.PlaceTable.empty(); }
  const GazetteerTables& Tables() const { return tables_; }
  int PlaceCount() const { return tables_.PlaceCount(); }
  int ViewCount() const { return tables_.ViewCount(); }
  int MapWidth() const { return tables_.MapWidth; }
  int MapHeight() const { return tables_.MapHeight; }

  // Places flagged for the city inset, in table order, at most kMaxInsetPlaces.
  const std::vector<int16_t>& InsetPlaces() const { return insetPlaces_; }
  // First lines of "ExtraText.txt" and "StartHere.txt"; absent when missing or empty.
  const std::optional<std::string>& ExtraText() const { return extraText_; }
  const std::optional<std::string>& StartHereText() const { return startHereText_; }
  void ReleaseStartHereText() { startHereText_.reset(); }

  // The first line of a text file as a line-reading call with a limit of maxChars characters
  // gives it: the line break stays part of the text when it comes within the limit. Absent
  // when the file cannot be opened or the line holds nothing but a line break.
  static std::optional<std::string> ReadFirstLine(const QString& path, int maxChars);

  // --- Records. Place(p) and View(v) hand out the raw records to callers that have checked
  // the index with HasPlace or HasView; every other query takes any index and answers -1,
  // an empty text or false for one outside its table, and once the tables are released.
  bool HasPlace(int p) const { return p >= 0 && p < PlaceCount(); }
  bool HasView(int v) const { return v >= 0 && v < ViewCount(); }
  const PlaceRecord& Place(int p) const {
    Q_ASSERT(HasPlace(p));
    return tables_.PlaceTable[static_cast<size_t>(p)];
  }
  const ViewRecord& View(int v) const {
    Q_ASSERT(HasView(v));
    return tables_.ViewTable[static_cast<size_t>(v)];
  }

  // --- Captions. Texts are Latin-1; views of a place run from its first view up to, not
  // including, its end view.
  int FirstViewOf(int p) const { return HasPlace(p) ? Place(p).FirstView : -1; }
  int EndViewOf(int p) const;
  QString PlaceName(int p) const;
  // "Place: View title": the title string that starts every caption.
  QString ViewTitle(int v) const;
  QString TitleLine(int v) const;
  QString Body(int v) const;
  bool IsPortrait(int v) const { return HasView(v) && (View(v).TopicMaskB & kPortrait) != 0; }
  bool FoundMark(int v) const { return HasView(v) && (View(v).TopicMaskB & kFoundMark) != 0; }

  // --- Names.
  // Clears the list and fills it with every place name in alphabetical order.
  void FillPlaceNames(QStringList& list) const;
  // The place whose name starts with the typed text (any letter case), or -1.
  int16_t FindPlaceByName(const QString& text) const;
  // The photo's path relative to the data root, such as "1\12\P034.JPG".
  QString PhotoFileName(int v) const;

  // --- Nearest places (radius -1: unlimited).
  int16_t NearestPlace(int x, int y, int radius) const;
  int16_t NearestFoundPlace(int x, int y, int radius) const;
  int16_t NearestShowPlace(int x, int y) const;

  // --- Steps to the nearest place in a direction; within the set, only found places count.
  int16_t StepNorth(int p, bool withinSet) const;
  int16_t StepSouth(int p, bool withinSet) const;
  int16_t StepWest(int p, bool withinSet) const;
  int16_t StepEast(int p, bool withinSet) const;
  // Round the coast; -1 unless the coast route is applied.
  int16_t StepClockwise(int p) const;
  int16_t StepAnticlockwise(int p) const;

  // --- Found set.
  bool FoundSetExists() const { return foundHead_ != -1; }
  bool IsFoundPlace(int p) const;
  int16_t FoundHead() const { return foundHead_; }
  int16_t FoundTail() const { return foundTail_; }
  int16_t FoundNext(int p) const { return HasPlace(p) ? foundNext_[static_cast<size_t>(p)] : -1; }
  int FoundSetGeneration() const { return foundSetGeneration_; }
  bool CoastRouteApplied() const { return coastRouteApplied_; }
  // Views dated from..to (inclusive); the number of places found, -1 when to <= from.
  int SelectByYears(int from, int to);
  // Views with any of the topic bits; -1 when both masks are 0.
  int SelectByTopics(uint32_t maskA, uint32_t maskB);
  // Words in the captions; -1 when there is nothing to search or no set to search in.
  // (Defined with the text matching in caption_search.cpp.)
  int SearchCaptions(SearchRequest& request);
  // Lays the coast route over the found set's second chain.
  void ApplyCoastRoute(platform::Dialogs& dialogs);

  // --- Show list.
  void BuildShowList(int kind);
  int16_t NextShowView(int p, int previous) const;
  bool ShowListNotEmpty() const { return showCount_ > 0 && showHead_ != -1; }
  int16_t RemoveFromShowList(int p);
  // The place the list starts again from once it has run out; a place outside the table is
  // ignored.
  void SetShowStart(int p) {
    if (HasPlace(p)) showStart_ = static_cast<int16_t>(p);
  }
  int ShowListKind() const { return showListKind_; }
  int ShowCount() const { return showCount_; }
  int ShowGeneration() const { return showGeneration_; }
  int16_t ShowStart() const { return showStart_; }
  int16_t ShowHead() const { return showHead_; }
  int16_t ShowTail() const { return showTail_; }
  int16_t ShowNext(int p) const { return HasPlace(p) ? showNext_[static_cast<size_t>(p)] : -1; }

  // The latest photo year for the timeline.
  int LatestDatedYear() const;

 private:
  void ResetSelections();
  void SetFoundMark(int v, bool on);
  // Builds both found-set chains from the views' marks; the number of places found.
  int BuildFoundChains();
  // North (-1) or south (+1), and west (-1) or east (+1).
  int16_t StepAlongTable(int p, bool withinSet, int direction) const;
  int16_t StepAlongEastWest(int p, bool withinSet, int direction) const;
  // The next place along a chain, -1 at its end or once it comes back round to `start`.
  int16_t ChainStep(const std::vector<int16_t>& links, int16_t from, int start) const;

  GazetteerTables tables_;
  std::vector<int16_t> insetPlaces_;
  std::optional<std::string> extraText_;
  std::optional<std::string> startHereText_;

  // Found set: a north-to-south chain and a west-to-east (or coast-route) chain of the
  // places with at least one found view.
  std::vector<int16_t> foundPrev_, foundNext_, routePrev_, routeNext_;
  int16_t foundHead_ = -1, foundTail_ = -1;
  int foundSetGeneration_ = 0;
  bool coastRouteApplied_ = false;
  // Show list: the slideshow's chain of places.
  std::vector<int16_t> showPrev_, showNext_;
  int16_t showHead_ = -1, showTail_ = -1;
  int showListKind_ = -1;
  int showCount_ = 0;
  int showGeneration_ = -1;
  int16_t showStart_ = -1;
};

}  // namespace data
