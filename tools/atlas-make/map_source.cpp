#include "atlas-make/map_source.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace builder {
namespace {

std::vector<QPointF> Points(const QJsonValue& value, const std::string& where,
                            std::vector<std::string>& problems) {
  std::vector<QPointF> points;
  for (const QJsonValue item : value.toArray()) {
    const QJsonArray pair = item.toArray();
    if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
      problems.push_back(where + ": every point must be [x, y]");
      return {};
    }
    points.emplace_back(pair[0].toDouble(), pair[1].toDouble());
  }
  return points;
}

art::MapLabel Label(const QJsonObject& object) {
  return {object.value(QLatin1String("name")).toString(), object.value(QLatin1String("x")).toInt(),
          object.value(QLatin1String("y")).toInt()};
}

}  // namespace

art::MapDescription ReadMapDescription(const QString& path, std::vector<std::string>& problems) {
  art::MapDescription map;
  const std::string name = QFileInfo(path).fileName().toStdString();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    problems.push_back(name + ": cannot be read");
    return map;
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (!document.isObject()) {
    problems.push_back(name + ": not a JSON object (" + error.errorString().toStdString() + ")");
    return map;
  }
  const QJsonObject root = document.object();
  map.coast = Points(root.value(QLatin1String("coast")), name + ": coast", problems);
  if (map.coast.size() < 3) problems.push_back(name + ": coast: needs at least three points");
  for (const char* field : {"islands", "rivers", "borders"}) {
    std::vector<std::vector<QPointF>>& lines = std::string(field) == "islands"  ? map.islands
                                               : std::string(field) == "rivers" ? map.rivers
                                                                                : map.borders;
    for (const QJsonValue line : root.value(QLatin1String(field)).toArray())
      lines.push_back(Points(line, name + ": " + field, problems));
  }
  for (const QJsonValue county : root.value(QLatin1String("counties")).toArray())
    map.counties.push_back(Label(county.toObject()));
  const QJsonObject capital = root.value(QLatin1String("capital")).toObject();
  map.capital = Label(capital);
  map.capitalRadius = capital.value(QLatin1String("radius")).toInt(70);
  for (const QJsonValue place : root.value(QLatin1String("places")).toArray()) {
    const art::MapLabel label = Label(place.toObject());
    map.places.push_back({label.name, label.x, label.y, false});
  }
  return map;
}

}  // namespace builder
