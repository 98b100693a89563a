#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

#include "atlas-make/disc_builder.h"
#include "atlas-make/disc_report.h"
#include "atlas-make/edition.h"
#include "atlas-make/map_source.h"
#include "data/gazetteer.h"
#include "data/tours.h"
#include "pictures/keystream.h"
#include "pictures/scramble_keys.h"
#include "support/fixtures.h"

namespace {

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

  bool Build(const QJsonObject& source, QString* error = nullptr) {
    builder::Edition edition;
    const std::vector<std::string> problems = Check(source, &edition);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    QString message;
    QStringList written;
    const bool built = builder::DiscBuilder().Build(edition, Disc(), message, written);
    if (error != nullptr) *error = message;
    return built;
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
  EXPECT_TRUE(
      report.contains("coast route: 22 of 22 entries are places with a coast view (intact)"));
}

TEST_F(BuilderTest, ProblemsNameThePlaceViewAndField) {
  using Edit = std::function<void(QJsonObject&)>;
  const std::pair<Edit, const char*> cases[] = {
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
  };
  EXPECT_TRUE(Check(Source()).empty());
  for (const auto& [edit, expected] : cases) {
    QJsonObject source = Source();
    edit(source);
    const std::vector<std::string> problems = Check(source);
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    EXPECT_NE(all.find(expected), std::string::npos) << "expected: " << expected << "\ngot:\n"
                                                     << all;
  }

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

TEST_F(BuilderTest, AFailedBuildLeavesTheOldDiscAsItWas) {
  fixtures::WriteFile(Disc() + "/BTab.dat", "old table");
  fixtures::WriteFile(Disc() + "/vantiqo-pelmory", "program");
  QDir().mkpath(dir_.path() + "/cd.building-999/B");  // left by a build that was killed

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
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList({"cd", "source"}));
}

TEST_F(BuilderTest, ARebuildReplacesTheEditionsOwnFilesOnly) {
  QDir().mkpath(SourceDir());
  QImage photo(50, 50, QImage::Format_RGB32);
  photo.fill(Qt::green);
  ASSERT_TRUE(photo.save(SourceDir() + "/p.png"));
  QJsonObject source = Source();
  source["startHere"] = "Belford";
  EditView(source, 2, 0, [](QJsonObject& v) {
    v["image"] = "p.png";
    v["photo"] = "ZZ01";
  });
  fixtures::WriteFile(Disc() + "/vantiqo-pelmory", "program");
  ASSERT_TRUE(Build(source));
  EXPECT_TRUE(QFile::exists(Disc() + "/Z/ZZ/P001.JPG"));
  EXPECT_EQ(fixtures::ReadFile(Disc() + "/StartHere.txt"), "Belford");

  source.remove("startHere");
  EditView(source, 2, 0, [](QJsonObject& v) { v.remove("photo"); });
  ASSERT_TRUE(Build(source));
  EXPECT_FALSE(QFile::exists(Disc() + "/Z"));
  EXPECT_FALSE(QFile::exists(Disc() + "/StartHere.txt"));
  EXPECT_EQ(fixtures::ReadFile(Disc() + "/vantiqo-pelmory"), "program");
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
