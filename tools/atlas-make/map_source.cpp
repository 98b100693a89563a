/*
 * Turns a map description's JSON into an art::MapDescription, checking every field and appending a
 * problem for each fault with the file name, field and entry number. Parsing goes on after a
 * problem, so one run reports the faults of all fields. A rejected line or label still takes its
 * place in the result, empty or partly filled. Points reads a line of [x, y] pairs and Label a
 * name with whole-number coordinates, and both reject positions off the map. List treats an absent
 * field as an empty list.
 */
#include "atlas-make/map_source.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "atlas-make/edition.h"

namespace builder {
namespace {

using Problems = std::vector<std::string>;

// Twelve significant digits without trailing zeros: 120 prints as "120" and 12.5 as "12.5".
std::string Number(double value) {
  return QString::number(value, 'g', 12).toStdString();
}

// Every position of the description lies on the painted map.
bool OnMap(double x, double y) {
  // Both ends are included, so (3072, 4864) is on the map.
  return x >= 0 && x <= kMaxMapWidth && y >= 0 && y <= kMaxMapHeight;
}

const std::string& MapBounds() {
  static const std::string bounds = "the map runs from (0, 0) to (" + std::to_string(kMaxMapWidth) +
                                    ", " + std::to_string(kMaxMapHeight) + ")";
  return bounds;
}

// A line of points; `where` names it ("map.json: rivers: entry 3").
std::vector<QPointF> Points(const QJsonValue& value, const std::string& where, Problems& problems) {
  if (!value.isArray()) {
    problems.push_back(where + ": must be a list of [x, y] points");
    return {};
  }
  std::vector<QPointF> points;
  const QJsonArray array = value.toArray();
  for (qsizetype i = 0; i < array.size(); ++i) {
    const QJsonArray pair = array[i].toArray();
    const std::string point = where + ": point " + std::to_string(i + 1);
    if (!array[i].isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) {
      problems.push_back(point + ": must be [x, y]");
      // The first bad point ends the line with an empty result, so a broken line gives one problem
      // and no points.
      return {};
    }
    const double x = pair[0].toDouble(), y = pair[1].toDouble();
    if (!OnMap(x, y)) {
      problems.push_back(point + ": (" + Number(x) + ", " + Number(y) + ") lies off the map; " +
                         MapBounds());
      return {};
    }
    points.emplace_back(x, y);
  }
  return points;
}

// A name with its position: {"name", "x", "y"}.
art::MapLabel Label(const QJsonValue& value, const std::string& where, Problems& problems) {
  art::MapLabel label;
  const QJsonObject object = value.toObject();
  if (!value.isObject()) {
    problems.push_back(where + ": must be {\"name\", \"x\", \"y\"}");
    return label;
  }
  const QJsonValue name = object.value(QLatin1String("name"));
  if (!name.isString())
    problems.push_back(where + ": name: must be a text");
  else
    label.name = name.toString();
  int* const coordinates[] = {&label.x, &label.y};
  const char* const fields[] = {"x", "y"};
  bool whole = true;
  for (int i = 0; i < 2; ++i) {
    const QJsonValue number = object.value(QLatin1String(fields[i]));
    const double v = number.toDouble(0.5);
    // Accepts 12 or 12.0 and rejects 12.5, a missing field (read as 0.5), text, and anything of a
    // million or more in size, which keeps the int cast in range.
    if (!number.isDouble() || v != std::trunc(v) || !(std::abs(v) < 1e6)) {
      problems.push_back(where + ": " + fields[i] + ": must be a whole number");
      whole = false;
    } else {
      *coordinates[i] = static_cast<int>(v);
    }
  }
  // Only checked when both coordinates were read, so a bad coordinate is not also reported as off
  // the map.
  if (whole && !OnMap(label.x, label.y))
    problems.push_back(where + ": (" + std::to_string(label.x) + ", " + std::to_string(label.y) +
                       ") lies off the map; " + MapBounds());
  return label;
}

// A list field of the description; absent means empty.
QJsonArray List(const QJsonObject& root, const char* field, const std::string& name,
                Problems& problems) {
  const QJsonValue value = root.value(QLatin1String(field));
  // A field of the wrong type is reported and, like an absent one, read as an empty list.
  if (!value.isUndefined() && !value.isArray())
    problems.push_back(name + ": " + field + ": must be a list");
  return value.toArray();
}

// Entries are counted from 1: index 2 of rivers in map.json gives "map.json: rivers: entry 3".
std::string Entry(const std::string& name, const char* field, qsizetype i) {
  return name + ": " + field + ": entry " + std::to_string(i + 1);
}

}  // namespace

art::MapDescription ReadMapDescription(const QString& path, Problems& problems) {
  const std::string name = QFileInfo(path).fileName().toStdString();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    problems.push_back(name + ": cannot be read (" + file.errorString().toStdString() + ")");
    return {};
  }
  return ParseMapDescription(file.readAll(), name, problems);
}

art::MapDescription ParseMapDescription(const QByteArray& json, const std::string& name,
                                        Problems& problems) {
  art::MapDescription map;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  // Text that is not JSON, or a document whose top level is a list, gives one problem and an empty
  // description.
  if (!document.isObject()) {
    problems.push_back(name + ": not a JSON object (" + error.errorString().toStdString() + ")");
    return map;
  }
  const QJsonObject root = document.object();
  const size_t before = problems.size();
  map.coast = Points(root.value(QLatin1String("coast")), name + ": coast", problems);
  // Only when reading the coast raised nothing, so a missing or broken coast is not also reported
  // as too short; two valid points get this problem.
  if (map.coast.size() < 3 && problems.size() == before)
    problems.push_back(name + ": coast: needs at least three points");
  for (const char* field : {"islands", "rivers", "borders"}) {
    std::vector<std::vector<QPointF>>& lines = std::string(field) == "islands"  ? map.islands
                                               : std::string(field) == "rivers" ? map.rivers
                                                                                : map.borders;
    const QJsonArray list = List(root, field, name, problems);
    for (qsizetype i = 0; i < list.size(); ++i)
      lines.push_back(Points(list[i], Entry(name, field, i), problems));
  }
  const QJsonArray counties = List(root, "counties", name, problems);
  for (qsizetype i = 0; i < counties.size(); ++i)
    map.counties.push_back(Label(counties[i], Entry(name, "counties", i), problems));
  if (root.contains(QLatin1String("capital"))) {
    const QJsonValue capital = root.value(QLatin1String("capital"));
    map.capital = Label(capital, name + ": capital", problems);
    const QJsonValue radius = capital.toObject().value(QLatin1String("radius"));
    if (!radius.isUndefined()) {
      // -1 as the default makes a non-number fail the range test; 250 is accepted, 0 and 2.5 are
      // not.
      const double r = radius.toDouble(-1);
      if (!radius.isDouble() || r != std::trunc(r) || r < 1 || r > kMaxCapitalRadius)
        problems.push_back(name + ": capital: radius: must be a whole number from 1 to " +
                           std::to_string(kMaxCapitalRadius));
      else
        map.capitalRadius = static_cast<int>(r);
    }
  }
  const QJsonArray places = List(root, "places", name, problems);
  for (qsizetype i = 0; i < places.size(); ++i) {
    const art::MapLabel label = Label(places[i], Entry(name, "places", i), problems);
    // Places from the description are never inset.
    map.places.push_back({label.name, label.x, label.y, false});
  }
  return map;
}

}  // namespace builder
