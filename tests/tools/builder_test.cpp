#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "atlas-make/art/place_names.h"
#include "atlas-make/disc_builder.h"
#include "atlas-make/disc_report.h"
#include "atlas-make/edition.h"
#include "atlas-make/map_source.h"
#include "atlas-make/tunes.h"
#include "data/gazetteer.h"
#include "data/tours.h"
#include "pictures/keystream.h"
#include "pictures/scramble_keys.h"
#include "support/fixtures.h"

namespace {

// Everything under a folder, by path relative to it: a file's bytes, a link's target, "<folder>"
// for a folder. Links are not followed.
std::map<QString, QByteArray> Tree(const QString& root) {
  std::map<QString, QByteArray> tree;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    const QString path = QDir(root).relativeFilePath(info.filePath());
    tree[path] = info.isSymLink() ? "-> " + info.symLinkTarget().toUtf8()
                 : info.isDir()   ? QByteArray("<folder>")
                                  : fixtures::ReadFile(info.filePath());
  }
  return tree;
}

// The paths whose entries differ between two trees, for a short failure message.
std::string Changes(const std::map<QString, QByteArray>& before,
                    const std::map<QString, QByteArray>& after) {
  std::string changes;
  for (const auto& [path, bytes] : before) {
    if (!after.count(path))
      changes += "gone: " + path.toStdString() + "\n";
    else if (after.at(path) != bytes)
      changes += "changed: " + path.toStdString() + "\n";
  }
  for (const auto& [path, bytes] : after) {
    if (!before.count(path)) changes += "new: " + path.toStdString() + "\n";
  }
  return changes;
}

// The entries of `tree` that lie outside `folder` (relative to the same root).
std::map<QString, QByteArray> Outside(std::map<QString, QByteArray> tree, const QString& folder) {
  std::erase_if(tree, [&](const auto& entry) {
    return entry.first == folder || entry.first.startsWith(folder + "/");
  });
  return tree;
}

// True when the program's own loader reads the disc.
bool Loads(const QString& disc) {
  data::Gazetteer g;
  return g.Load(disc + "/BTab.dat", disc + "/ExtraText.txt", disc + "/StartHere.txt") ==
         data::GazetteerError::None;
}

// What lies beside a disc while a build runs or after it failed: work folders and the lock.
QStringList Leftovers(const QString& disc) {
  const QFileInfo info(disc);
  return QDir(info.absolutePath())
      .entryList({info.fileName() + ".building-*", info.fileName() + ".atlas-make-lock"},
                 QDir::AllEntries | QDir::Hidden | QDir::System);
}

bool OnRoute(int i) {
  return std::find(data::kCoastRoute.begin(), data::kCoastRoute.end(), i) !=
         data::kCoastRoute.end();
}

// A source that builds: 73 places north to south whose coast-route entries lie down an eastern
// shore and back up a western one, each with a coast view, and two inset places in the city.
QJsonObject Source() {
  QJsonArray places;
  for (int i = 0; i < 75; ++i) {
    const bool inset = i >= 73;
    const bool west = i == 28 || i == 13 || i == 10 || i == 9 || i == 4 || i == 8;
    const int x = inset        ? 2350 + (i - 73) * 20
                  : OnRoute(i) ? (west ? 500 : 2000)
                               : 1200 + (i % 5) * 40;
    const int y = inset ? 3880 : 40 + i * 40;
    QJsonArray topics;
    topics.append(OnRoute(i) ? "Coast" : "Worship");
    QJsonArray views;
    views.append(QJsonObject{{"title", "First view"},
                             {"body", "A fine prospect."},
                             {"year", 1800 + i},
                             {"topics", topics}});
    views.append(QJsonObject{{"title", "Second view"},
                             {"body", "Another."},
                             {"year", "undated"},
                             {"portrait", i % 4 == 0}});
    places.append(QJsonObject{{"name", QString::fromStdString(fixtures::PlaceName(i))},
                              {"x", x},
                              {"y", y},
                              {"inset", inset},
                              {"views", views}});
  }
  return QJsonObject{{"header", "Test edition"},
                     {"extraText", "See the whole island."},
                     {"map", QJsonObject{{"width", 3072}, {"height", 4864}}},
                     {"places", places}};
}

// Changes place i of the source.
void EditPlace(QJsonObject& source, int i, const std::function<void(QJsonObject&)>& edit) {
  QJsonArray places = source["places"].toArray();
  QJsonObject place = places[i].toObject();
  edit(place);
  places[i] = place;
  source["places"] = places;
}

// Changes view v of place i.
void EditView(QJsonObject& source, int i, int v, const std::function<void(QJsonObject&)>& edit) {
  EditPlace(source, i, [&](QJsonObject& place) {
    QJsonArray views = place["views"].toArray();
    QJsonObject view = views[v].toObject();
    edit(view);
    views[v] = view;
    place["views"] = views;
  });
}

class BuilderTest : public testing::Test {
 protected:
  QString SourceDir() const { return dir_.path() + "/source"; }
  QString Disc() const { return dir_.path() + "/cd"; }

  void Write(const QJsonObject& source) {
    fixtures::WriteFile(SourceDir() + "/edition.json", QJsonDocument(source).toJson());
  }

  // Reads and validates the source; the problems found.
  std::vector<std::string> Check(const QJsonObject& source, builder::Edition* edition = nullptr) {
    Write(source);
    std::vector<std::string> problems;
    builder::Edition read = builder::ReadEdition(SourceDir(), problems);
    if (problems.empty()) builder::ValidateEdition(read, problems);
    if (edition != nullptr) *edition = read;
    return problems;
  }

  // Builds the source into `disc` (the test's disc folder when empty).
  bool Build(const QJsonObject& source, QString* error = nullptr, const QString& disc = {},
             QStringList* warnings = nullptr) {
    builder::Edition edition;
    const std::vector<std::string> problems = Check(source, &edition);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    QString message;
    QStringList written;
    builder::DiscBuilder builder;
    const bool built = builder.Build(edition, disc.isEmpty() ? Disc() : disc, message, written);
    if (error != nullptr) *error = message;
    if (warnings != nullptr) *warnings = builder.Warnings();
    return built;
  }

  // Gives the source a map description for the builder to paint: an island from the west edge
  // to x 2600, which holds every place of Source(), changed by `edit`.
  void PaintedMap(QJsonObject& source, const std::function<void(QJsonObject&)>& edit = {}) {
    QJsonArray coast;
    for (int x = 10; x < 2600; x += 50) coast.append(QJsonArray{x, 10});
    for (int y = 10; y < 4850; y += 50) coast.append(QJsonArray{2600, y});
    for (int x = 2600; x > 10; x -= 50) coast.append(QJsonArray{x, 4850});
    for (int y = 4850; y > 10; y -= 50) coast.append(QJsonArray{10, y});
    QJsonObject map{
        {"coast", coast},
        {"counties", QJsonArray{QJsonObject{{"name", "NORTH"}, {"x", 1500}, {"y", 800}}}},
        {"capital", QJsonObject{{"name", "CAPITAL"}, {"x", 2372}, {"y", 3892}, {"radius", 70}}},
        {"places", QJsonArray{QJsonObject{{"name", "Greyhithe"}, {"x", 1000}, {"y", 3500}}}}};
    if (edit) edit(map);
    fixtures::WriteFile(SourceDir() + "/map.json", QJsonDocument(map).toJson());
    QJsonObject size = source["map"].toObject();
    size["description"] = "map.json";
    source["map"] = size;
  }

  // The source with a small picture for every view, which builds faster than painted ones.
  QJsonObject QuickSource() {
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(QColor(200, 180, 40));
    EXPECT_TRUE(QDir().mkpath(SourceDir()));
    EXPECT_TRUE(photo.save(SourceDir() + "/quick.png"));
    QJsonObject source = Source();
    for (int i = 0; i < 75; ++i) {
      for (int v = 0; v < 2; ++v)
        EditView(source, i, v, [](QJsonObject& view) { view["image"] = "quick.png"; });
    }
    return source;
  }

  QTemporaryDir dir_;
};

TEST_F(BuilderTest, BuildsADiscThatTheProgramLoads) {
  QImage photo(90, 40, QImage::Format_RGB32);
  photo.fill(QColor(30, 120, 200));
  ASSERT_TRUE(QDir().mkpath(SourceDir() + "/photos"));
  ASSERT_TRUE(photo.save(SourceDir() + "/photos/sea.png"));
  QJsonObject source = Source();
  EditView(source, 5, 0, [](QJsonObject& view) {
    view["photo"] = "QQ01";
    view["image"] = "photos/sea.png";
    view["shows"] = QJsonArray{"Beautiful Roduzir"};
  });
  EditView(source, 6, 1, [](QJsonObject& view) { view["image"] = "photos/sea.png"; });  // landscape
  EditView(source, 8, 1, [](QJsonObject& view) { view["image"] = "photos/sea.png"; });  // portrait
  // Two captions of other places name the third place's town; its own caption does not count.
  const QString named = QString::fromStdString(fixtures::PlaceName(2));
  for (const int place : {2, 6, 9})
    EditView(source, place, 0, [&](QJsonObject& view) { view["body"] = "Towards " + named + "."; });
  fixtures::WriteFile(Disc() + "/vantiqo-pelmory", "program");
  ASSERT_TRUE(Build(source));

  data::Gazetteer g;
  ASSERT_EQ(g.Load(Disc() + "/BTab.dat", Disc() + "/ExtraText.txt", Disc() + "/StartHere.txt"),
            data::GazetteerError::None);
  EXPECT_EQ(g.PlaceCount(), 75);
  EXPECT_EQ(g.ViewCount(), 150);
  EXPECT_EQ(g.ExtraText(), "See the whole island.");
  EXPECT_FALSE(g.StartHereText());
  EXPECT_EQ(fixtures::ReadFile(Disc() + "/vantiqo-pelmory"), "program");  // kept

  // Show flags as given (the step flags have a test of their own below).
  for (int p = 0; p < g.PlaceCount(); ++p) {
    EXPECT_EQ((g.Place(p).ShowFlags & data::kShowBeautiful) != 0,
              g.PlaceName(p).toStdString() == fixtures::PlaceName(5));
  }
  ASSERT_EQ(g.InsetPlaces().size(), 2u);
  EXPECT_EQ(g.PlaceName(g.InsetPlaces()[0]).toStdString(), fixtures::PlaceName(73));
  EXPECT_EQ(g.PlaceName(0).toStdString(), fixtures::PlaceName(0));
  QStringList names;
  g.FillPlaceNames(names);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  }));

  // Photos from images: scrambled under their codes, a colour JPEG of the slot's size.
  int written = 0;
  for (int v = 0; v < g.ViewCount(); ++v) {
    const QString path = Disc() + "/" + g.PhotoFileName(v).replace('\\', '/');
    if (!QFile::exists(path)) continue;
    ++written;
    QByteArray bytes = fixtures::ReadFile(path);
    const QString keyName = g.PhotoFileName(v).section('\\', -1);
    EXPECT_TRUE(QImage::fromData(bytes).isNull());  // scrambled
    pictures::ScramblePhoto(bytes, keyName.toLatin1().constData());
    const QImage image = QImage::fromData(bytes, "JPG");
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_EQ(image.size(), g.IsPortrait(v) ? QSize(400, 600) : QSize(768, 512));
  }
  EXPECT_EQ(written, 150);  // three from the image, the rest painted
  // The photo with the author's code is the author's blue picture, cropped and scaled.
  QByteArray given = fixtures::ReadFile(Disc() + "/Q/QQ/P001.JPG");
  pictures::ScramblePhoto(given, "P001.JPG");
  const QColor centre = QImage::fromData(given, "JPG").pixelColor(384, 256);
  EXPECT_NEAR(centre.red(), 30, 8);
  EXPECT_NEAR(centre.green(), 120, 8);
  EXPECT_NEAR(centre.blue(), 200, 8);

  QString report;
  QTextStream out(&report);
  ASSERT_TRUE(builder::ReportDisc(Disc(), out));
  EXPECT_TRUE(report.contains("75 places, 150 views"));
  for (int i = 0; i < 75; ++i) {
    const QString name = QString::fromStdString(fixtures::PlaceName(i));
    const QStringList rows =
        report.split('\n').filter(QRegularExpression("^ *\\d+  " + name + " "));
    ASSERT_EQ(rows.size(), 1) << name.toStdString();
    EXPECT_EQ(rows[0].split(' ', Qt::SkipEmptyParts).last(), name == named ? "2" : "0")
        << rows[0].toStdString();
  }
  EXPECT_TRUE(report.contains("2 of 150 captions name another place; 1 of 75 places are named"))
      << report.toStdString();
  EXPECT_TRUE(
      report.contains("coast route: 22 of 22 entries are places with a coast view (intact)"));
}

TEST_F(BuilderTest, ProblemsNameThePlaceViewAndField) {
  using Edit = std::function<void(QJsonObject&)>;
  const std::pair<Edit, std::string> cases[] = {
      {[](QJsonObject& s) {
         EditView(s, 3, 0, [](QJsonObject& v) { v["body"] = QString(210, 'x'); });
       },
       "view 1 \"First view\": caption: "},
      {[](QJsonObject& s) {
         EditPlace(s, 7, [](QJsonObject& p) {
           p["name"] = QString::fromStdString(fixtures::PlaceName(2)).toUpper();
         });
       },
       "name: the same as place 3"},
      {[](QJsonObject& s) { EditPlace(s, 7, [](QJsonObject& p) { p["x"] = 3072; }); },
       "is outside the map"},
      {[](QJsonObject& s) {
         EditPlace(s, 7, [](QJsonObject& p) {
           QJsonArray views;
           for (int i = 0; i < 111; ++i)
             views.append(QJsonObject{{"title", "V"}, {"body", "B"}, {"year", 1900}});
           p["views"] = views;
         });
       },
       "views: 111 views, at most 110"},
      {[](QJsonObject& s) { EditPlace(s, 20, [](QJsonObject& p) { p["inset"] = true; }); },
       "inset: an inset place must lie within"},
      {[](QJsonObject& s) {
         EditView(s, 3, 0, [](QJsonObject& v) { v["photo"] = "AB12"; });
         EditView(s, 4, 1, [](QJsonObject& v) { v["photo"] = "AB12"; });
       },
       "photo: code \"AB12\" is also used by place 4"},
      {[](QJsonObject& s) { EditView(s, 3, 0, [](QJsonObject& v) { v["photo"] = "ab"; }); },
       "photo: must be four"},
      {[](QJsonObject& s) {
         EditView(s, 35, 0, [](QJsonObject& v) { v["topics"] = QJsonArray{"Castles"}; });
       },
       "coast route: entry 8 (place 35 north to south) is place 36"},
      {[](QJsonObject& s) {
         // Swap east and west: the route then runs anticlockwise.
         QJsonArray places = s["places"].toArray();
         for (int i = 0; i < 73; ++i) {
           QJsonObject p = places[i].toObject();
           p["x"] = 2500 - p["x"].toInt();
           places[i] = p;
         }
         s["places"] = places;
       },
       "the route runs anticlockwise"},
      {[](QJsonObject& s) {
         EditView(s, 3, 0, [](QJsonObject& v) { v["topics"] = QJsonArray{"Castels"}; });
       },
       "topics: unknown topic \"Castels\""},
      {[](QJsonObject& s) {
         EditView(s, 3, 0, [](QJsonObject& v) { v["topics"] = QJsonArray{"Government"}; });
       },
       "the tour \"Government\" is disabled"},
      {[](QJsonObject& s) {
         EditView(s, 3, 0, [](QJsonObject& v) { v["shows"] = QJsonArray{"Everywhere"}; });
       },
       "shows: unknown show \"Everywhere\""},
      {[](QJsonObject& s) { EditView(s, 3, 0, [](QJsonObject& v) { v["year"] = "1850s"; }); },
       "year: must be a whole number"},
      {[](QJsonObject& s) { EditView(s, 3, 0, [](QJsonObject& v) { v["colour"] = "red"; }); },
       "colour: unknown field"},
      {[](QJsonObject& s) {
         EditPlace(s, 40, [](QJsonObject& p) {
           p["x"] = 2005;  // place 41 is at (2000, 1680)
           p["y"] = 1670;
         });
       },
       "closer than 16 pixels"},
      {[](QJsonObject& s) { EditPlace(s, 40, [](QJsonObject& p) { p["name"] = "Bel: ford"; }); },
       "name: must not hold a colon"},
      {[](QJsonObject& s) {
         EditView(s, 3, 0, [](QJsonObject& v) { v["image"] = "missing.jpg"; });
       },
       "image: no file \"missing.jpg\""},
      // Texts: Latin-1 without control characters, shown in messages as the author wrote them.
      {[](QJsonObject& s) {
         EditView(s, 3, 0, [](QJsonObject& v) { v["body"] = QString("Open \u0085 daily."); });
       },
       "body: \"Open <U+0085> daily.\" holds U+0085, which is not a printable Latin-1 character"},
      {[](QJsonObject& s) { EditPlace(s, 7, [](QJsonObject& p) { p["name"] = "Łódź"; }); },
       "place 8: name: \"Łódź\" holds U+0141 \"Ł\", which is not a printable Latin-1"},
      // A character beyond U+FFFF is one character, not two halves.
      {[](QJsonObject& s) { EditPlace(s, 7, [](QJsonObject& p) { p["name"] = "Keep 🏰"; }); },
       "place 8: name: \"Keep 🏰\" holds U+1F3F0 \"🏰\", which is not a printable Latin-1"},
      // Names: two letters first, and the same name in any letter case or with spaces round it.
      {[](QJsonObject& s) { EditPlace(s, 7, [](QJsonObject& p) { p["name"] = "A Coruna"; }); },
       "place 8 \"A Coruna\": name: must start with two letters"},
      {[](QJsonObject& s) {
         EditPlace(s, 7, [](QJsonObject& p) { p["name"] = "Zürich"; });
         EditPlace(s, 8, [](QJsonObject& p) { p["name"] = "ZÜRICH"; });
       },
       "place 9 \"ZÜRICH\": name: the same as place 8 \"Zürich\""},
      {[](QJsonObject& s) {
         EditPlace(s, 7, [](QJsonObject& p) {
           p["name"] = QString::fromStdString(fixtures::PlaceName(2)) + "  ";
         });
       },
       "name: the same as place 3"},
      // The files the source names must be what they are for.
      {[this](QJsonObject& s) {
         fixtures::WriteFile(SourceDir() + "/tune.mid", "RIFF\x10\0\0\0WAVEfmt ");
         s["music"] = QJsonObject{{"jingle", "tune.mid"}};
       },
       "music: jingle: \"tune.mid\" is not a Standard MIDI File"},
      {[this](QJsonObject& s) {
         fixtures::WriteFile(SourceDir() + "/broken.png", "not a picture");
         EditView(s, 3, 1, [](QJsonObject& v) { v["image"] = "broken.png"; });
       },
       "view 2 \"Second view\": image: \"broken.png\" cannot be read as a picture"},
      // The map the builder paints: numbers on the map, and every place on land.
      {[this](QJsonObject& s) {
         PaintedMap(s, [](QJsonObject& m) {
           QJsonArray coast = m["coast"].toArray();
           coast[3] = QJsonArray{30720, 10};
           m["coast"] = coast;
         });
       },
       "map.json: coast: point 4: (30720, 10) lies off the map"},
      {[this](QJsonObject& s) {
         PaintedMap(s, [](QJsonObject& m) {
           m["capital"] =
               QJsonObject{{"name", "CAPITAL"}, {"x", 2372}, {"y", 3892}, {"radius", 7000}};
         });
       },
       "map.json: capital: radius: must be a whole number from 1 to 250"},
      {[this](QJsonObject& s) {
         PaintedMap(s, [](QJsonObject& m) {
           m["counties"] = QJsonArray{QJsonObject{{"name", "NORTH"}, {"x", 1500}, {"y", 3.5}}};
         });
       },
       "map.json: counties: entry 1: y: must be a whole number"},
      {[this](QJsonObject& s) {
         PaintedMap(s);
         EditPlace(s, 20, [](QJsonObject& p) { p["x"] = 2900; });
       },
       "place 21 \"" + fixtures::PlaceName(20) + "\": x, y: (2900, 840) lies in the sea"},
  };
  EXPECT_TRUE(Check(Source()).empty());
  {
    QJsonObject painted = Source();
    PaintedMap(painted);
    const std::vector<std::string> problems = Check(painted);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
  for (const auto& [edit, expected] : cases) {
    QJsonObject source = Source();
    edit(source);
    const std::vector<std::string> problems = Check(source);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_NE(all.find(expected), std::string::npos) << "expected: " << expected << "\ngot:\n"
                                                     << all;
  }

  // Problems of the files the source names are found with the rest of the edition's, all at
  // once.
  QJsonObject slips = Source();
  PaintedMap(slips, [](QJsonObject& m) {
    m["capital"] = QJsonObject{{"name", "CAPITAL"}, {"x", 2372}, {"y", 3892}, {"radius", 7000}};
  });
  EditView(slips, 3, 1, [](QJsonObject& v) { v["image"] = "broken.png"; });
  EditView(slips, 4, 0, [](QJsonObject& v) { v["body"] = QString(210, 'x'); });
  std::string all;
  for (const std::string& p : Check(slips)) all += p + "\n";
  for (const char* expected : {"radius: must be", "cannot be read as a picture", "caption: "})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\ngot:\n" << all;

  // Twenty-one inset places are one too many.
  QJsonObject crowded = Source();
  QJsonArray places = crowded["places"].toArray();
  for (int i = 0; i < 19; ++i)
    places.append(QJsonObject{
        {"name", QString("Ward %1").arg(QChar('A' + i))},
        {"x", 2342 + (i % 7) * 9},
        {"y", 3894 + (i / 7) * 9},
        {"inset", true},
        {"views", QJsonArray{QJsonObject{{"title", "Street"}, {"body", "B"}, {"year", 1990}}}}});
  crowded["places"] = places;
  const std::vector<std::string> problems = Check(crowded);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.back().find("21 inset places, at most 20"), std::string::npos)
      << problems.back();
}

// A double-click on a town's word in a caption finds its place: the builder refuses an edition
// where the word would find another place or none, or where the capital's word would find
// nothing.
TEST_F(BuilderTest, ACaptionClickFindsThePlaceItNames) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, QString>> names;  // places renamed
    const char* problem;                         // nullptr: the edition passes
  };
  const Case cases[] = {
      {"towns with counties and a government quarter",
       {{3, "Ashby, North"}, {20, "Ashford, South"}, {73, "London Gov Row"}, {74, "London Tower"}},
       nullptr},
      {"a town in two counties",
       {{3, "Ashby, North"}, {20, "ASHBY, South"}},
       "place 21 \"ASHBY, South\": name: a double-click on \"ASHBY\" in a caption looks for "
       "\"ASHBY,\" and finds place 4 \"Ashby, North\" instead"},
      // "Ashby: ..." comes before "Ashby, ..." in the name order, where the search stops.
      {"a place that is the town without a county",
       {{3, "Ashby"}, {20, "Ashby, South"}},
       "place 21 \"Ashby, South\": name: a double-click on \"Ashby\" in a caption looks for "
       "\"Ashby,\" and finds no place"},
      {"the capital without its government quarter",
       {{73, "London City"}, {74, "London Tower"}},
       "place 74 \"London City\": name: a double-click on \"London\" under a landscape photo "
       "looks for \"London Gov\", which finds no place; the government quarter's name must start "
       "with it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QJsonObject source = Source();
    for (const auto& [place, name] : c.names)
      EditPlace(source, place, [&](QJsonObject& p) { p["name"] = name; });
    const std::vector<std::string> problems = Check(source);
    if (c.problem == nullptr) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u) << problems.front();
      EXPECT_EQ(problems.front(), std::string("edition.json: ") + c.problem);
    }
  }
}

TEST_F(BuilderTest, AFailedBuildLeavesTheOldDiscAsItWas) {
  fixtures::WriteFile(Disc() + "/BTab.dat", "old table");
  fixtures::WriteFile(Disc() + "/.atlas-make-manifest", "BTab.dat\n");
  fixtures::WriteFile(Disc() + "/vantiqo-pelmory", "program");
  QDir().mkpath(dir_.path() + "/cd.building-99999999/B");  // left by a build that was killed

  QImage photo(50, 50, QImage::Format_RGB32);
  photo.fill(Qt::red);
  QDir().mkpath(SourceDir());
  ASSERT_TRUE(photo.save(SourceDir() + "/p.png"));
  QJsonObject source = Source();
  EditView(source, 2, 0, [](QJsonObject& v) { v["image"] = "p.png"; });
  builder::Edition edition;
  ASSERT_TRUE(Check(source, &edition).empty());
  // The image goes away between the check and the build: the build stops half-way.
  fixtures::WriteFile(SourceDir() + "/p.png", "not an image any more");
  QString error;
  QStringList written;
  EXPECT_FALSE(builder::DiscBuilder().Build(edition, Disc(), error, written));
  EXPECT_TRUE(error.contains("p.png")) << error.toStdString();
  EXPECT_EQ(fixtures::ReadFile(Disc() + "/BTab.dat"), "old table");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"cd", "source"}));
}

// A rebuild replaces the files the builder wrote, and keeps every other file where it is: the
// program, and the author's own files, inside the builder's folders too. A file the builder did
// not write that lies where the edition now puts one stops the build before anything is
// written.
TEST_F(BuilderTest, ARebuildReplacesTheEditionsOwnFilesOnly) {
  QJsonObject source = QuickSource();
  source["startHere"] = "Belford";
  EditView(source, 2, 0, [](QJsonObject& v) { v["photo"] = "ZZ01"; });
  fixtures::WriteFile(Disc() + "/vantiqo-pelmory", "program");
  ASSERT_TRUE(Build(source));
  EXPECT_TRUE(QFile::exists(Disc() + "/Z/ZZ/P001.JPG"));
  EXPECT_EQ(fixtures::ReadFile(Disc() + "/StartHere.txt"), "Belford");
  const QByteArray manifest = fixtures::ReadFile(Disc() + "/.atlas-make-manifest");
  EXPECT_TRUE(manifest.contains("\nZ/ZZ/P001.JPG\n")) << manifest.toStdString();
  EXPECT_FALSE(manifest.contains("vantiqo-pelmory"));

  // The author's files, among the builder's and beside them.
  const std::map<QString, QByteArray> own = {{"Z/ZZ/notes.txt", "about the photo"},
                                             {"000/readme.txt", "about the map"},
                                             {"notes/todo.txt", "to do"}};
  for (const auto& [path, bytes] : own) fixtures::WriteFile(Disc() + "/" + path, bytes);
  ASSERT_TRUE(QDir().mkpath(Disc() + "/extras"));

  source.remove("startHere");
  EditView(source, 2, 0, [](QJsonObject& v) { v.remove("photo"); });
  for (const bool olderManifest : {true, false}) {
    SCOPED_TRACE(olderManifest ? "a manifest of the top-level entries" : "a manifest of files");
    if (olderManifest) {
      // An older builder listed only the top level: its folders hold its files by their names.
      QByteArray top;
      for (const QString& entry : QDir(Disc()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry != "vantiqo-pelmory" && entry != "notes" && entry != "extras")
          top += entry.toUtf8() + "\n";
      fixtures::WriteFile(Disc() + "/.atlas-make-manifest", top);
    }
    ASSERT_TRUE(Build(source));
    EXPECT_TRUE(Loads(Disc()));
    EXPECT_FALSE(QFile::exists(Disc() + "/Z/ZZ/P001.JPG"));
    EXPECT_FALSE(QFile::exists(Disc() + "/StartHere.txt"));
    EXPECT_EQ(fixtures::ReadFile(Disc() + "/vantiqo-pelmory"), "program");
    for (const auto& [path, bytes] : own)
      EXPECT_EQ(fixtures::ReadFile(Disc() + "/" + path), bytes) << path.toStdString();
    EXPECT_TRUE(QFileInfo(Disc() + "/extras").isDir());
    EXPECT_TRUE(Leftovers(Disc()).isEmpty()) << Leftovers(Disc()).join(" ").toStdString();
  }

  // A start-here text written by hand is where the edition now puts its own.
  fixtures::WriteFile(Disc() + "/StartHere.txt", "by hand");
  const std::map<QString, QByteArray> before = Tree(dir_.path() + "/cd");
  source["startHere"] = "Corford";
  QString error;
  EXPECT_FALSE(Build(source, &error));
  EXPECT_TRUE(error.contains("\"StartHere.txt\", which atlas-make did not make"))
      << error.toStdString();
  EXPECT_EQ(Changes(before, Tree(dir_.path() + "/cd")), "");
  EXPECT_TRUE(Leftovers(Disc()).isEmpty());
}

// Each kind of target either is refused with a message, touching nothing, or builds into the
// real disc folder, removing nothing but the builder's own files.
struct TargetCase {
  const char* what;
  std::function<QString(const QString& root)> setUp;  // makes the scene; the target as given
  const char* refusal;  // part of the message, or nullptr when it builds
  const char* disc;     // when it builds: the real disc folder, relative to the case's root
  const char* warning = nullptr;  // part of a warning the build gives
};

class TargetTest : public BuilderTest {
 protected:
  void Run(const TargetCase& c) {
    SCOPED_TRACE(c.what);
    const QString root = dir_.path() + "/" + QString(c.what).replace(' ', '-');
    ASSERT_TRUE(QDir().mkpath(root));
    const QString target = c.setUp(root);
    const std::map<QString, QByteArray> before = Tree(root);
    const QString cwd = QDir::currentPath();
    QString error;
    QStringList warnings;
    const bool built = Build(source_, &error, target, &warnings);
    QDir::setCurrent(cwd);
    const std::map<QString, QByteArray> after = Tree(root);
    if (c.refusal != nullptr) {
      EXPECT_FALSE(built);
      EXPECT_TRUE(error.contains(c.refusal)) << error.toStdString();
      EXPECT_EQ(Changes(before, after), "");
      return;
    }
    ASSERT_TRUE(built) << error.toStdString();
    const QString disc = root + "/" + c.disc;
    EXPECT_TRUE(Loads(disc));
    // Nothing outside the disc went, and nothing in it that the builder did not write.
    const std::map<QString, QByteArray> outside = Outside(after, c.disc);
    for (const auto& [path, bytes] : Outside(before, c.disc)) {
      EXPECT_TRUE(outside.count(path) && outside.at(path) == bytes) << path.toStdString();
    }
    const QString prefix = QString(c.disc) + "/";
    const QByteArray manifest = before.count(prefix + ".atlas-make-manifest")
                                    ? before.at(prefix + ".atlas-make-manifest")
                                    : QByteArray();
    const QList<QByteArray> own = manifest.split('\n');
    for (const auto& [path, bytes] : before) {
      const QString inDisc = path.mid(prefix.size());
      if (path.startsWith(prefix) && inDisc != ".atlas-make-manifest" &&
          !own.contains(inDisc.toUtf8())) {
        EXPECT_TRUE(after.count(path) && after.at(path) == bytes) << path.toStdString();
      }
    }
    const QString warned = warnings.join("\n");
    if (c.warning == nullptr) {
      EXPECT_TRUE(warnings.isEmpty()) << warned.toStdString();
      EXPECT_TRUE(Leftovers(disc).isEmpty()) << Leftovers(disc).join(" ").toStdString();
    } else {
      EXPECT_TRUE(warned.contains(c.warning)) << warned.toStdString();
    }
  }

  void SetUp() override { source_ = QuickSource(); }
  QJsonObject source_;
};

TEST_F(TargetTest, IsRefusedOrBuildsIntoTheRealDisc) {
  const TargetCase cases[] = {
      {"a regular file",
       [](const QString& root) {
         fixtures::WriteFile(root + "/README.md", "read me");
         return root + "/README.md";
       },
       "is a file, not a disc folder", nullptr},
      {"a folder of other files",
       [](const QString& root) {
         fixtures::WriteFile(root + "/docs/notes.txt", "notes");
         fixtures::WriteFile(root + "/docs/vantiqo-pelmory", "program");
         return root + "/docs";
       },
       "\"notes.txt\", which atlas-make did not make", nullptr},
      {"a link to nothing",
       [](const QString& root) {
         QFile::link(root + "/gone", root + "/cd");
         return root + "/cd";
       },
       "is a link to nothing", nullptr},
      {"a link to a disc",
       [](const QString& root) {
         fixtures::WriteFile(root + "/real/vantiqo-pelmory", "program");
         QFile::link(root + "/real", root + "/cd");
         return root + "/cd";
       },
       nullptr, "real"},
      {"a trailing slash", [](const QString& root) { return root + "/cd/"; }, nullptr, "cd"},
      {"the current folder",
       [](const QString& root) {
         QDir().mkpath(root + "/cd");
         QDir::setCurrent(root + "/cd");
         return QString(".");
       },
       nullptr, "cd"},
      {"a missing parent", [](const QString& root) { return root + "/new/deeper/cd"; }, nullptr,
       "new/deeper/cd"},
  };
  for (const TargetCase& c : cases) Run(c);
  // The link is still the link, to the disc it pointed to.
  EXPECT_EQ(QFileInfo(dir_.path() + "/a-link-to-a-disc/cd").symLinkTarget(),
            dir_.path() + "/a-link-to-a-disc/real");
}

// Permission bits do not hold for root, who runs these tests on the build machine.
TEST_F(TargetTest, ReadOnlyFoldersAreRefusedOrReported) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not hold for root";
  const TargetCase cases[] = {
      {"a read-only parent",
       [](const QString& root) {
         QDir().mkpath(root + "/locked");
         ::chmod(QFile::encodeName(root + "/locked").constData(), 0555);
         return root + "/locked/cd";
       },
       "Permission denied", nullptr},
      // The new disc takes its place, and the old disc that cannot be removed is reported.
      {"a read-only disc",
       [](const QString& root) {
         fixtures::WriteFile(root + "/cd/.atlas-make-manifest", "BTab.dat\n");
         fixtures::WriteFile(root + "/cd/BTab.dat", "old table");
         ::chmod(QFile::encodeName(root + "/cd").constData(), 0555);
         return root + "/cd";
       },
       nullptr, "cd", "the old disc could not be removed and is left at"},
  };
  for (const TargetCase& c : cases) Run(c);
  for (const QString& folder : QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QDirIterator it(dir_.path() + "/" + folder, QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    ::chmod(QFile::encodeName(dir_.path() + "/" + folder).constData(), 0755);
    while (it.hasNext()) ::chmod(QFile::encodeName(it.next()).constData(), 0755);
  }
}

// Two builds into one disc: the one started later is refused while the first runs, and the
// first one's work is left alone, so the disc that stays is whole. Builds of other processes
// that are gone leave work folders that a build removes; one whose process runs is kept.
TEST_F(BuilderTest, OneBuildAtATimeIntoADisc) {
  const QJsonObject source = QuickSource();
  builder::Edition edition;
  ASSERT_TRUE(Check(source, &edition).empty());
  const QString gone = dir_.path() + "/cd.building-99999999";
  const QString running = dir_.path() + "/cd.building-" + QString::number(getppid());
  fixtures::WriteFile(gone + "/BTab.dat", "killed");
  fixtures::WriteFile(running + "/BTab.dat", "still building");

  std::promise<void> started, resume;
  std::shared_future<void> resumed = resume.get_future().share();
  bool first = true;
  builder::DiscBuilder paused([&](const QString&, int, int) {
    if (!std::exchange(first, false)) return;
    started.set_value();
    resumed.wait_for(std::chrono::seconds(60));
  });
  QString firstError;
  QStringList firstWritten;
  bool firstBuilt = false;
  std::thread firstBuild(
      [&] { firstBuilt = paused.Build(edition, Disc(), firstError, firstWritten); });
  bool resuming = false;
  const auto finishFirst = [&] {
    if (!std::exchange(resuming, true)) resume.set_value();
    if (firstBuild.joinable()) firstBuild.join();
  };
  const auto finishOnFailure = qScopeGuard(finishFirst);
  ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);

  // The first build has begun writing its work folder; the second build finishes first.
  const QString work = dir_.path() + "/cd.building-" + QString::number(getpid());
  EXPECT_TRUE(QFile::exists(work + "/BTab.dat"));
  QString error;
  QStringList written;
  EXPECT_FALSE(builder::DiscBuilder().Build(edition, Disc(), error, written));
  EXPECT_TRUE(error.contains("another atlas-make is building")) << error.toStdString();
  EXPECT_TRUE(QFile::exists(work + "/BTab.dat"));

  finishFirst();
  ASSERT_TRUE(firstBuilt) << firstError.toStdString();
  EXPECT_TRUE(Loads(Disc()));
  const QStringList listed = QString::fromUtf8(fixtures::ReadFile(Disc() + "/.atlas-make-manifest"))
                                 .split('\n', Qt::SkipEmptyParts);
  for (const QString& path : listed)
    EXPECT_TRUE(QFile::exists(Disc() + "/" + path)) << path.toStdString();
  EXPECT_EQ(listed.size(), 150 + 3 + 1);  // photos, BTab.dat, the two tunes, the extra text
  EXPECT_FALSE(QFile::exists(gone));
  EXPECT_EQ(fixtures::ReadFile(running + "/BTab.dat"), "still building");
  EXPECT_EQ(Leftovers(Disc()), QStringList{QFileInfo(running).fileName()});
}

// A work folder that loses part of itself during the build (as an older builder's sweep could
// do it) is not put in the disc's place.
TEST_F(BuilderTest, AWorkFolderThatLostFilesDoesNotReplaceTheDisc) {
  const QJsonObject source = QuickSource();
  ASSERT_TRUE(Build(source));
  const std::map<QString, QByteArray> before = Tree(Disc());
  builder::Edition edition;
  ASSERT_TRUE(Check(source, &edition).empty());
  const QString work = dir_.path() + "/cd.building-" + QString::number(getpid());
  builder::DiscBuilder builder([&](const QString&, int done, int total) {
    if (done == total) QFile::remove(work + "/BTab.dat");
  });
  QString error;
  QStringList written;
  EXPECT_FALSE(builder.Build(edition, Disc(), error, written));
  EXPECT_TRUE(error.contains("lost 1 of its")) << error.toStdString();
  EXPECT_TRUE(error.contains("BTab.dat")) << error.toStdString();
  EXPECT_EQ(Changes(before, Tree(Disc())), "");
  EXPECT_TRUE(Leftovers(Disc()).isEmpty());
}

TEST(MusicFiles, OnlyStandardMidiFilesPass) {
  const QByteArray tune = builder::SignatureTune().midi;
  const auto changed = [&](int at, const QByteArray& bytes) {
    return QByteArray(tune).replace(at, bytes.size(), bytes);
  };
  // An unknown chunk before the tracks is passed over.
  QByteArray alien = tune;
  alien.insert(14, QByteArray("XFIH\0\0\0\2ab", 10));
  const std::pair<QByteArray, const char*> cases[] = {
      {tune, nullptr},
      {alien, nullptr},
      {QByteArray(), "begin with the header"},
      {QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16), "begin with the header"},
      {changed(4, QByteArray("\0\0\0\7", 4)), "begin with the header"},
      {changed(10, QByteArray("\0\0", 2)), "announces format 1 with 0 tracks"},
      {changed(8, QByteArray("\0\0", 2)), "announces format 0 with"},
      {tune.left(tune.size() - 10), "cut short"},
      {tune.left(14), "cut short"},
  };
  for (const auto& [bytes, why] : cases) {
    std::string problem;
    EXPECT_EQ(builder::IsStandardMidiFile(bytes, problem), why == nullptr) << problem;
    if (why != nullptr) {
      EXPECT_NE(problem.find(why), std::string::npos) << problem;
    }
  }
}

TEST(DiscReport, SaysWhyItCannotReadADisc) {
  QTemporaryDir dir;
  fixtures::WriteFile(dir.path() + "/file", "a file");
  QDir().mkpath(dir.path() + "/empty");
  fixtures::WriteFile(dir.path() + "/damaged/BTab.dat", "not a gazetteer");
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "there is no folder"},
      {"file", "is a file, not a disc folder"},
      {"empty", "holds no BTab.dat"},
      {"damaged", "is not a gazetteer the program understands"},
  };
  for (const auto& [folder, why] : cases) {
    QString report;
    QTextStream out(&report);
    EXPECT_FALSE(builder::ReportDisc(dir.path() + "/" + folder, out));
    out.flush();
    EXPECT_TRUE(report.contains(why)) << report.toStdString();
  }
}

// The step flags, from a small edition laid out as a plus sign: Middleham in the middle and a
// place 400 pixels to its west and east, and the ends of the plus to its north and south. A step
// takes a place within 45 degrees of its direction, the diagonal included: with the ends 400
// pixels away every end and arm see each other on the diagonal; one pixel farther, the ends no
// longer lie east or west of the arms; one pixel nearer, no longer north or south.
TEST(StepFlags, LeadWhereAPlaceLiesWithinTheDirection) {
  struct Place {
    const char* name;
    int x;
    int y;
    const char* steps;  // "NSEW", a dot for a step that goes nowhere
  };
  struct Layout {
    const char* what;
    std::vector<Place> places;
  };
  const Layout layouts[] = {
      {"ends on the diagonals",
       {{"Northcote", 1000, 1000, ".SEW"},
        {"Westby", 600, 1400, "NSE."},
        {"Middleham", 1000, 1400, "NSEW"},
        {"Eastwick", 1400, 1400, "NS.W"},
        {"Southend", 1000, 1800, "N.EW"}}},
      {"ends a pixel farther",
       {{"Northcote", 1000, 999, ".S.."},
        {"Westby", 600, 1400, "NSE."},
        {"Middleham", 1000, 1400, "NSEW"},
        {"Eastwick", 1400, 1400, "NS.W"},
        {"Southend", 1000, 1801, "N..."}}},
      {"ends a pixel nearer",
       {{"Northcote", 1000, 1001, ".SEW"},
        {"Westby", 600, 1400, "..E."},
        {"Middleham", 1000, 1400, "NSEW"},
        {"Eastwick", 1400, 1400, "...W"},
        {"Southend", 1000, 1799, "N.EW"}}},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.what);
    builder::Edition edition;
    edition.headerText = "Steps";
    edition.mapWidth = 3072;
    edition.mapHeight = 4864;
    for (const Place& place : layout.places) {
      builder::ViewEntry view;
      view.view.title = "View";
      view.view.body = "A view.";
      edition.places.push_back({place.name, place.x, place.y, false, {view}});
    }
    const builder::DerivedEdition derived = builder::DeriveEdition(edition);
    data::Gazetteer g;
    ASSERT_TRUE(g.UseTables(derived.tables));
    ASSERT_EQ(g.PlaceCount(), static_cast<int>(layout.places.size()));
    for (int p = 0; p < g.PlaceCount(); ++p) {
      const uint8_t flags = g.Place(p).StepFlags;
      std::string steps = "....";
      if (flags & data::kStepNorth) steps[0] = 'N';
      if (flags & data::kStepSouth) steps[1] = 'S';
      if (flags & data::kStepEast) steps[2] = 'E';
      if (flags & data::kStepWest) steps[3] = 'W';
      const std::string name = g.PlaceName(p).toStdString();
      const auto expected = std::find_if(layout.places.begin(), layout.places.end(),
                                         [&](const Place& place) { return name == place.name; });
      ASSERT_NE(expected, layout.places.end()) << name;
      EXPECT_EQ(steps, expected->steps) << name;
    }
  }
}

// The sample edition that the release build puts on the disc passes every check the builder
// makes of a source: the source file, the whole edition, and the map description it paints.
TEST(SampleEdition, PassesTheBuildersChecks) {
  std::vector<std::string> problems;
  const builder::Edition edition =
      builder::ReadEdition(QStringLiteral(HV_SAMPLE_EDITION), problems);
  if (problems.empty()) builder::ValidateEdition(edition, problems);
  ASSERT_FALSE(edition.mapDescription.isEmpty());
  builder::ReadMapDescription(edition.mapDescription, problems);
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

// The sample edition names every place outside the capital "Town, County", the county being the
// one whose name on the map lies between the same borders as the place. The capital's places
// lie within its built-up circle and keep their district names ("London City").
TEST(SampleEdition, NamesEachPlaceByItsTownAndTheCountyItLiesIn) {
  std::vector<std::string> problems;
  const builder::Edition edition =
      builder::ReadEdition(QStringLiteral(HV_SAMPLE_EDITION), problems);
  const art::MapDescription map = builder::ReadMapDescription(edition.mapDescription, problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  ASSERT_FALSE(map.borders.empty());

  // The borders run west to east; a point lies south of each border that passes north of it,
  // taking a border as level beyond its ends.
  const auto band = [&](QPointF at) {
    int south = 0;
    for (const std::vector<QPointF>& border : map.borders) {
      const double x = std::clamp(at.x(), border.front().x(), border.back().x());
      for (size_t i = 0; i + 1 < border.size(); ++i) {
        const QPointF a = border[i], b = border[i + 1];
        if (x < a.x() || x > b.x()) continue;
        south += at.y() > a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()) ? 1 : 0;
        break;
      }
    }
    return south;
  };
  std::map<QString, int> countyBand;
  for (const art::MapLabel& county : map.counties)
    countyBand[county.name.toUpper()] = band(QPointF(county.x, county.y));

  std::map<QString, int> perCounty;
  for (const builder::PlaceEntry& place : edition.places) {
    const QString name = QString::fromLatin1(place.name.c_str());
    SCOPED_TRACE(name.toStdString());
    const QPointF at(place.x, place.y);
    if (QLineF(at, QPointF(map.capital.x, map.capital.y)).length() <= map.capitalRadius) {
      EXPECT_TRUE(name.startsWith(map.capital.name + ' ', Qt::CaseInsensitive));
      EXPECT_FALSE(name.contains(','));
      continue;
    }
    const QStringList parts = name.split(", ");
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(art::TownName(name), parts[0]);
    const QString county = parts[1].toUpper();
    ASSERT_EQ(countyBand.count(county), 1u)
        << "no county " << county.toStdString() << " on the map";
    EXPECT_EQ(band(at), countyBand[county]);
    EXPECT_NE(parts[0].toUpper(), county);  // no town is called after its county
    ++perCounty[county];
  }
  EXPECT_EQ(perCounty.size(), 2u);
}

TEST(MapPictures, TilesAndMiniMapsComeBackUnscrambled) {
  QImage map(3072, 4864, QImage::Format_Indexed8);
  map.setColorTable({qRgb(20, 60, 120), qRgb(90, 160, 70), qRgb(255, 255, 128)});
  for (int y = 0; y < map.height(); ++y) {
    uchar* row = map.scanLine(y);
    for (int x = 0; x < map.width(); ++x) row[x] = static_cast<uchar>((x / 64 + y / 64) % 3);
  }
  const std::map<QString, QImage> pieces = builder::CutMap(map, 3072, 4864);
  ASSERT_EQ(pieces.size(), 116u);
  const QImage& tile = pieces.at("000/207.bmp");
  EXPECT_EQ(tile.size(), QSize(512, 256));
  EXPECT_EQ(tile.format(), QImage::Format_Indexed8);
  EXPECT_EQ(tile.pixelIndex(10, 10), map.pixelIndex(2 * 512 + 10, 7 * 256 + 10));
  EXPECT_EQ(pieces.at("mimimi.bmp").size(), QSize(384, 600));
  // One palette of 256 entries for every picture, so that any scrambled byte is a colour.
  EXPECT_EQ(pieces.at("mimimi.bmp").colorTable(), tile.colorTable());
  EXPECT_EQ(tile.colorTable().size(), 256);
  EXPECT_EQ(tile.colorTable().mid(0, 3), map.colorTable());

  // Scrambled on the disc, unscrambled after loading, as the map window will do it.
  QTemporaryDir dir;
  QImage scrambled = tile.copy();
  pictures::DescrambleBitmap(scrambled, "207.bmp");
  ASSERT_TRUE(scrambled.save(dir.path() + "/207.bmp", "BMP"));
  QImage loaded(dir.path() + "/207.bmp");
  ASSERT_EQ(loaded.format(), QImage::Format_Indexed8);
  EXPECT_NE(std::memcmp(loaded.constScanLine(0), tile.constScanLine(0), 512), 0);
  pictures::DescrambleBitmap(loaded, "207.bmp");
  EXPECT_EQ(loaded.colorTable(), tile.colorTable());
  for (int y = 0; y < 256; ++y)
    ASSERT_EQ(std::memcmp(loaded.constScanLine(y), tile.constScanLine(y), 512), 0) << y;
}

}  // namespace
