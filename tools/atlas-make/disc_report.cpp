/*
 * Loads a disc folder's BTab.dat, with its ExtraText.txt and StartHere.txt, through
 * data::Gazetteer and writes a plain-text report of it to a QTextStream. ReportDisc drives the
 * whole report. When Load fails, Unreadable turns the loader's error, together with checks on the
 * folder and the table file, into a single reason line. Otherwise ReportDisc prints the header and
 * a per-place table whose cells come from Target and Flags. It then prints totals per tour, per
 * timeline period, for portraits and per show, using Count to tally the views that pass a test.
 * The mention column relies on towns being filled in place order, because the indices that
 * art::TownFinder::Named returns are used directly as place numbers.
 */
#include "atlas-make/disc_report.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "atlas-make/art/place_names.h"
#include "data/gazetteer.h"
#include "data/timeline.h"
#include "data/tours.h"

namespace builder {
namespace {

// Renders a step or route target as a table cell: any negative value means no target and prints as
// a dash, so -1 gives "-" and 12 gives "12".
QString Target(int p) {
  return p < 0 ? QStringLiteral("-") : QString::number(p);
}

// Builds a six-character cell with one position per flag in the fixed order N S E W I B, and a dot
// wherever the flag is clear. For example, a place with only north and east steps reads "N.E...".
// The first five positions come from StepFlags and the last from ShowFlags.
QString Flags(const data::PlaceRecord& place) {
  QString flags;
  flags += place.StepFlags & data::kStepNorth ? QLatin1Char('N') : QLatin1Char('.');
  flags += place.StepFlags & data::kStepSouth ? QLatin1Char('S') : QLatin1Char('.');
  flags += place.StepFlags & data::kStepEast ? QLatin1Char('E') : QLatin1Char('.');
  flags += place.StepFlags & data::kStepWest ? QLatin1Char('W') : QLatin1Char('.');
  flags += place.StepFlags & data::kInsetPlace ? QLatin1Char('I') : QLatin1Char('.');
  flags += place.ShowFlags & data::kShowBeautiful ? QLatin1Char('B') : QLatin1Char('.');
  return flags;
}

// Places and views whose views pass the test.
template <typename Test>
std::pair<int, int> Count(const data::Gazetteer& g, Test test) {
  int places = 0, views = 0;
  for (int p = 0; p < g.PlaceCount(); ++p) {
    int here = 0;
    // The views of place p occupy the half-open range FirstViewOf..EndViewOf, so a place with no
    // views adds nothing and is not counted.
    for (int v = g.FirstViewOf(p); v < g.EndViewOf(p); ++v) here += test(g.View(v)) ? 1 : 0;
    views += here;
    // A place counts once however many of its views pass: three passing views add 3 to views but
    // only 1 to places.
    places += here > 0 ? 1 : 0;
  }
  return {places, views};
}

// Why the gazetteer of a disc cannot be read, in the user's terms.
QString Unreadable(const QString& discFolder, const QString& table, data::GazetteerError error) {
  // The folder is checked before the error code is looked at, so a missing folder, or a file given
  // in its place, is reported as such whatever the loader said.
  const QFileInfo folder(discFolder);
  if (!folder.exists()) return QStringLiteral("there is no folder %1").arg(discFolder);
  if (!folder.isDir()) return QStringLiteral("%1 is a file, not a disc folder").arg(discFolder);
  switch (error) {
    case data::GazetteerError::CannotOpen: {
      // CannotOpen is narrowed down step by step: first no table at all, then a table that is not
      // a regular file, then a real open attempt to get the system's error text. If the open
      // succeeds here, only the generic message is left.
      if (!QFileInfo::exists(table)) return QStringLiteral("%1 holds no BTab.dat").arg(discFolder);
      if (!QFileInfo(table).isFile()) return QStringLiteral("%1 is not a file").arg(table);
      QFile file(table);
      if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot open %1: %2").arg(table, file.errorString());
      return QStringLiteral("cannot read %1").arg(table);
    }
    case data::GazetteerError::NotUnderstood:
      return QStringLiteral(
                 "%1 is not a gazetteer the program understands: it is damaged, cut short or of "
                 "another kind")
          .arg(table);
    case data::GazetteerError::OutOfMemory:
      return QStringLiteral("not enough memory to load %1").arg(table);
    // None drops out of the switch, as does any value the switch does not name, and both end in
    // the generic message below.
    case data::GazetteerError::None:
      break;
  }
  return QStringLiteral("cannot read %1").arg(table);
}

}  // namespace

bool ReportDisc(const QString& discFolder, QTextStream& out) {
  data::Gazetteer g;
  // The three file names are built by plain concatenation with a slash, so discFolder is used
  // exactly as given and is not normalised.
  const QString root = discFolder + QLatin1Char('/');
  const QString table = root + QStringLiteral("BTab.dat");
  const data::GazetteerError error =
      g.Load(table, root + QStringLiteral("ExtraText.txt"), root + QStringLiteral("StartHere.txt"));
  // On failure only the one reason line is written before false is returned, so no partial table
  // ever follows it.
  if (error != data::GazetteerError::None) {
    out << "cannot report on " << discFolder << ": " << Unreadable(discFolder, table, error)
        << "\n";
    return false;
  }
  const data::GazetteerTables& t = g.Tables();
  // The header is stored as a Latin-1 byte string and is decoded as such before printing.
  out << QString::fromLatin1(t.HeaderText.c_str()) << "\n"
      << g.PlaceCount() << " places, " << g.ViewCount() << " views, map " << g.MapWidth() << " x "
      << g.MapHeight() << "\n";
  if (g.ExtraText())
    out << "extra text: " << QString::fromLatin1(g.ExtraText()->c_str()).trimmed() << "\n";
  if (g.StartHereText())
    out << "start here: " << QString::fromLatin1(g.StartHereText()->c_str()).trimmed() << "\n";
  out << "flags: N S E W steps, I inset place, B beautiful-scenes show; mentioned: captions of "
         "other places that name the place's town\n\n";

  // How often each town is named in the captions of other places, where a double-click on it
  // may take the reader.
  QStringList towns;
  // towns is filled in place order, so towns[p] is the town of place p. Both the finder and the
  // lookups in the loop below depend on that indexing.
  for (int p = 0; p < g.PlaceCount(); ++p) towns << art::TownName(g.PlaceName(p));
  const art::TownFinder finder(towns);
  std::vector<int> mentioned(static_cast<size_t>(g.PlaceCount()), 0);
  int naming = 0;
  for (int v = 0; v < g.ViewCount(); ++v) {
    // Mentions are compared by town name, not by place number, so a caption naming its own town is
    // skipped, and so is one naming any other place that shares that town.
    const QString& own = towns[g.View(v).Place];
    bool namesAnother = false;
    // The title and body are joined with a space so that the last word of the title and the first
    // word of the body are not read as one word.
    for (const int p : finder.Named(g.TitleLine(v) + QLatin1Char(' ') + g.Body(v))) {
      if (towns[p] == own) continue;
      ++mentioned[static_cast<size_t>(p)];
      namesAnother = true;
    }
    // naming counts captions, not mentions: a caption naming three other towns adds 1 here, and 1
    // to each of those three entries of mentioned.
    naming += namesAnother ? 1 : 0;
  }

  // The header uses the same format and field widths as each row below, so the columns line up. In
  // QString::arg a negative width pads on the right (left-aligned) and a positive width pads on
  // the left.
  out << QStringLiteral("%1  %2 %3 %4  %5 %6 %7 %8 %9 %10 %11 %12\n")
             .arg(QStringLiteral("#"), 3)
             .arg(QStringLiteral("name"), -28)
             .arg(QStringLiteral("x"), 5)
             .arg(QStringLiteral("y"), 5)
             .arg(QStringLiteral("flags"), -6)
             .arg(QStringLiteral("views"), 5)
             .arg(QStringLiteral("N"), 4)
             .arg(QStringLiteral("S"), 4)
             .arg(QStringLiteral("E"), 4)
             .arg(QStringLiteral("W"), 4)
             .arg(QStringLiteral("clockwise"), 9)
             .arg(QStringLiteral("mentioned"), 9);
  for (int p = 0; p < g.PlaceCount(); ++p) {
    // std::find stops at the first match, so if p appeared more than once on the route only its
    // first position would be used.
    const auto route = std::find(data::kCoastRoute.begin(), data::kCoastRoute.end(), p);
    // clockwise is the route entry that follows p's, with the modulo wrapping the last entry round
    // to the first. A place not on kCoastRoute gets -1, which Target prints as a dash.
    const int clockwise =
        route == data::kCoastRoute.end()
            ? -1
            : data::kCoastRoute[static_cast<size_t>(route - data::kCoastRoute.begin() + 1) %
                                data::kCoastRoute.size()];
    out << QStringLiteral("%1  %2 %3 %4  %5 %6 %7 %8 %9 %10 %11 %12\n")
               .arg(p, 3)
               .arg(g.PlaceName(p), -28)
               .arg(g.Place(p).x, 5)
               .arg(g.Place(p).y, 5)
               .arg(Flags(g.Place(p)), -6)
               .arg(g.EndViewOf(p) - g.FirstViewOf(p), 5)
               .arg(Target(g.StepNorth(p, false)), 4)
               .arg(Target(g.StepSouth(p, false)), 4)
               .arg(Target(g.StepEast(p, false)), 4)
               .arg(Target(g.StepWest(p, false)), 4)
               .arg(Target(clockwise), 9)
               .arg(mentioned[static_cast<size_t>(p)], 9);
  }
  // count_if over mentioned gives the number of places named by at least one other place's
  // caption.
  out << naming << " of " << g.ViewCount() << " captions name another place; "
      << std::count_if(mentioned.begin(), mentioned.end(), [](int n) { return n > 0; }) << " of "
      << g.PlaceCount() << " places are named in the captions of others\n";

  out << "\ntours                                  places  views\n";
  for (const data::Tour& tour : data::kTours) {
    // A view belongs to a tour when it shares any bit with either of the tour's two masks; a
    // disabled tour is still counted and only marked as disabled.
    const auto [places, views] = Count(g, [&](const data::ViewRecord& v) {
      return (v.TopicMaskA & tour.maskA) != 0 || (v.TopicMaskB & tour.maskB) != 0;
    });
    out << QStringLiteral("%1 %2 %3 %4%5\n")
               .arg(tour.tile, 2)
               .arg(QString::fromLatin1(tour.title.data(),
                                        static_cast<qsizetype>(tour.title.size())),
                    -35)
               .arg(places, 6)
               .arg(views, 6)
               .arg(tour.enabled ? QString() : QStringLiteral("  (disabled)"));
  }

  const int latest = g.LatestDatedYear();
  out << "\ntimeline periods (latest dated year " << latest << ")  places  views\n";
  for (size_t k = 0; k < data::kPeriodBoundaries.size(); ++k) {
    const int from = data::kPeriodBoundaries[k];
    // Period k runs from its own boundary up to the next one, and the last period runs up to
    // latest. Both ends are inclusive in the test below, so with boundaries 1000 and 1500 the
    // first period takes the years 1000 to 1500.
    const int to = k + 1 < data::kPeriodBoundaries.size() ? data::kPeriodBoundaries[k + 1] : latest;
    const auto [places, views] =
        Count(g, [&](const data::ViewRecord& v) { return v.Year >= from && v.Year <= to; });
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(static_cast<int>(k) + 1, 2)
               .arg(QString::fromLatin1(data::kPeriodNames[k].data(),
                                        static_cast<qsizetype>(data::kPeriodNames[k].size())),
                    -35)
               .arg(places, 6)
               .arg(views, 6);
  }
  const auto [undatedPlaces, undated] =
      Count(g, [](const data::ViewRecord& v) { return v.Year == data::kNoDate; });
  out << QStringLiteral("   %1 %2 %3\n")
             .arg(QStringLiteral("undated"), -35)
             .arg(undatedPlaces, 6)
             .arg(undated, 6);

  const auto [portraitPlaces, portraits] =
      Count(g, [](const data::ViewRecord& v) { return (v.TopicMaskB & data::kPortrait) != 0; });
  out << "\nportrait views: " << portraits << " of " << g.ViewCount() << " at " << portraitPlaces
      << " places\n";

  out << "\nshows                                  places\n";
  // kNames is indexed by kind, and its three entries carry the labels 0, 1 and 2.
  for (int kind = data::kShowBeautifulScenes; kind <= data::kShowEverywhere; ++kind) {
    // ShowCount reports the list that BuildShowList built last, so the build must come before each
    // count.
    g.BuildShowList(kind);
    static const char* const kNames[] = {"0 Beautiful Roduzir", "1 Round-Coast Trip",
                                         "2 Everywhere"};
    out << QStringLiteral("%1 %2\n")
               .arg(QString::fromLatin1(kNames[kind]), -38)
               .arg(g.ShowCount(), 6);
  }
  // The round-coast list is built again on its own, then its length is compared with the route:
  // equal counts print "intact" and any other count prints "broken".
  g.BuildShowList(data::kShowRoundCoast);
  out << "coast route: " << g.ShowCount() << " of " << data::kCoastRoute.size()
      << " entries are places with a coast view"
      << (g.ShowCount() == static_cast<int>(data::kCoastRoute.size()) ? " (intact)\n"
                                                                      : " (broken)\n");
  return true;
}

}  // namespace builder
