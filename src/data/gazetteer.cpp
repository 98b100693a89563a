#include "data/gazetteer.h"

#include <QFile>

namespace data {

GazetteerError Gazetteer::Load(const QString& tablePath, const QString& extraTextPath,
                               const QString& startHerePath) {
  Release();
  QFile file(tablePath);
  if (!file.open(QIODevice::ReadOnly)) return GazetteerError::CannotOpen;
  const GazetteerError error = ReadGazetteer(file, tables_);
  file.close();
  if (error != GazetteerError::None) return error;

  for (int p = 0; p < PlaceCount() && static_cast<int>(insetPlaces_.size()) < kMaxInsetPlaces;
       ++p) {
    if (tables_.PlaceTable[static_cast<size_t>(p)].StepFlags & kInsetPlace)
      insetPlaces_.push_back(static_cast<int16_t>(p));
  }
  extraText_ = ReadFirstLine(extraTextPath, 255);
  startHereText_ = ReadFirstLine(startHerePath, 199);
  ResetSelections();
  return GazetteerError::None;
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
  foundHead_ = foundTail_ = showHead_ = showTail_ = showStart_ = -1;
}

std::optional<std::string> Gazetteer::ReadFirstLine(const QString& path, int maxChars) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  const QByteArray line = file.readLine(maxChars + 1);
  if (line.isEmpty() || line == "\n") return std::nullopt;
  return line.toStdString();
}

}  // namespace data
