#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/gazetteer_file.h"

namespace data {

// The places and views of the edition, loaded once from the data root, with the side texts
// and the run-time state that selections keep on them (found set and show list).
class Gazetteer {
 public:
  // Loads "BTab.dat" and the two side texts. On an error nothing is kept.
  GazetteerError Load(const QString& tablePath, const QString& extraTextPath,
                      const QString& startHerePath);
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

 private:
  void ResetSelections();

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
