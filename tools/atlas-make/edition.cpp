/*
 * Turns an edition's JSON source into an Edition and checks it against the program's limits,
 * appending each fault as a line of text to a Problems list instead of stopping at the first.
 * ReadEdition opens the source and hands its bytes to ParseEdition. ParseEdition walks the root,
 * map, music and places objects through the Fields reader and ReadView, and leaves an empty or
 * zero value wherever a field fails, so that reading goes on. ValidateEdition then checks the
 * parsed Edition as a whole, and runs CheckCaptionClicks only when it found nothing else wrong.
 * Texts are held as Latin-1 byte strings and are turned back into readable text through Shown
 * whenever a message quotes them.
 */
#include "atlas-make/edition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "atlas-make/caption_clicks.h"
#include "atlas-make/map_source.h"
#include "data/city_box.h"
#include "data/gazetteer.h"
#include "data/tours.h"

namespace builder {
namespace {

using Problems = std::vector<std::string>;

// Wraps the text in double quotes; a quote already inside the text is not escaped.
std::string Quote(const std::string& text) {
  return "\"" + text + "\"";
}

bool ControlCharacter(char32_t c) {
  // Covers the C0 range 0x00 to 0x1F, and DEL (0x7F) together with the C1 range 0x80 to 0x9F.
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Texts go into the gazetteer byte for byte: one Latin-1 byte per character, no control
// characters (C0, DEL or C1).
bool PlainLatin1(char32_t c) {
  return c <= 0xFF && !ControlCharacter(c);
}

// The character that starts at text[i]: a character beyond U+FFFF takes two (a surrogate pair);
// a surrogate without its partner stands for itself.
char32_t CharacterAt(const QString& text, qsizetype i) {
  if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(text[i], text[i + 1]);
  // A lone surrogate is returned as its own 16-bit value, which Showable then rejects, so Shown
  // spells it out.
  return text[i].unicode();
}

qsizetype Width(char32_t c) {
  // Gives the number of UTF-16 units a character takes, so that loops stepping by it move past
  // both halves of a pair. A lone surrogate coming from CharacterAt counts as 1.
  return QChar::requiresSurrogates(c) ? 2 : 1;
}

// A character that shows as itself in a message: neither a control character nor a surrogate
// without its partner, which UTF-8 cannot carry.
bool Showable(char32_t c) {
  return !ControlCharacter(c) && !QChar::isSurrogate(c);
}

QString CodePoint(char32_t c) {
  // Gives at least four upper-case hex digits with zero padding: 0xE9 gives "U+00E9" and 0x1F600
  // gives "U+1F600".
  return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// A text as it appears in messages (UTF-8): as the author wrote it, with each character that
// would not show spelt out.
std::string Shown(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size();) {
    const char32_t c = CharacterAt(text, i);
    if (Showable(c))
      shown += QString::fromUcs4(&c, 1);
    else
      shown += QLatin1Char('<') + CodePoint(c) + QLatin1Char('>');
    i += Width(c);
  }
  return shown.toStdString();
}

// The same for a text held in Latin-1, as the gazetteer holds it.
std::string ShownLatin1(const std::string& text) {
  // Latin-1 decoding maps each byte to one character, so every byte of the stored text shows up in
  // the message.
  return Shown(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

bool AsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Two names are the same name when they differ only in letter case or in spaces at either end.
QString NameKey(const std::string& name) {
  // For example, "  Abc " and "ABC" both give the key "ABC". Case folding is done on the decoded
  // Latin-1 text, so accented letters fold as well.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).trimmed().toUpper();
}

uint32_t BigEndian(const QByteArray& bytes, qsizetype at, int size) {
  uint32_t value = 0;
  // Reads size bytes starting at offset at, most significant first, so the four bytes 00 00 00 06
  // give 6. The caller must make sure that at + size lies within bytes.
  for (int i = 0; i < size; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// Reads one field of an object, appending a problem when it has the wrong type.
class Fields {
 public:
  // Holds its own copy of the object and of the location prefix, plus a reference to the shared
  // problem list, which must outlive the Fields object.
  Fields(const QJsonObject& object, std::string where, Problems& problems)
      : object_(object), where_(std::move(where)), problems_(problems) {}

  void Problem(const std::string& field, const std::string& what) {
    // Every message has the shape where: field: what. For example, a bad x in the third place
    // reads as the source name followed by ": place 3: x: must be a whole number".
    problems_.push_back(where_ + ": " + field + ": " + what);
  }

  // Unknown fields are problems too, so that a misspelt field is not silently ignored.
  void Known(std::initializer_list<const char*> names) {
    for (const QString& key : object_.keys()) {
      if (std::none_of(names.begin(), names.end(),
                       [&](const char* n) { return key == QLatin1String(n); }))
        Problem(key.toStdString(), "unknown field");
    }
  }

  std::optional<std::string> Text(const char* field, bool required) {
    const QJsonValue value = object_.value(QLatin1String(field));
    // A JSON null counts as absent here, so "title": null is reported as missing rather than as a
    // wrong type.
    if (value.isUndefined() || value.isNull()) {
      if (required) Problem(field, "missing");
      return std::nullopt;
    }
    if (!value.isString()) {
      Problem(field, "must be a text");
      return std::nullopt;
    }
    const QString text = value.toString();
    // Every character must be printable Latin-1. The first one that is not ends the check with a
    // single problem naming its code point, and the whole text is dropped as nullopt rather than
    // kept in part.
    for (qsizetype i = 0; i < text.size();) {
      const char32_t c = CharacterAt(text, i);
      if (!PlainLatin1(c)) {
        const QString character =
            Showable(c) ? QStringLiteral(" \"%1\"").arg(QString::fromUcs4(&c, 1)) : QString();
        Problem(field, Quote(Shown(text)) + " holds " + CodePoint(c).toStdString() +
                           character.toStdString() +
                           ", which is not a printable Latin-1 character");
        return std::nullopt;
      }
      i += Width(c);
    }
    // toLatin1 loses nothing here, because every character has already passed the check above.
    return text.toLatin1().toStdString();
  }

  // A text field as the author wrote it, for naming what a problem concerns.
  std::string Written(const char* field) const {
    // Unlike Text, Written applies no checks and yields an empty string when the field is absent
    // or not a string, so it can be used to name a field that already failed.
    return Shown(object_.value(QLatin1String(field)).toString());
  }

  std::optional<int> Number(const char* field, bool required) {
    const QJsonValue value = object_.value(QLatin1String(field));
    // Unlike Text, a JSON null is not treated as absent here: it fails the isDouble test and is
    // reported as not being a whole number.
    if (value.isUndefined()) {
      if (required) Problem(field, "missing");
      return std::nullopt;
    }
    // Checked as a double first: a value beyond the range of int must not be converted.
    const double number = value.toDouble(0.5);
    if (!value.isDouble() || !(number >= -1e9 && number <= 1e9) || number != std::trunc(number)) {
      Problem(field, "must be a whole number");
      return std::nullopt;
    }
    return static_cast<int>(number);
  }

  bool Flag(const char* field) {
    const QJsonValue value = object_.value(QLatin1String(field));
    if (value.isUndefined()) return false;
    // An absent flag means false. A value that is not a boolean is reported, and toBool then reads
    // it as false.
    if (!value.isBool()) Problem(field, "must be true or false");
    return value.toBool();
  }

  std::vector<std::string> TextList(const char* field) {
    std::vector<std::string> list;
    const QJsonValue value = object_.value(QLatin1String(field));
    if (value.isUndefined()) return list;
    if (!value.isArray()) {
      Problem(field, "must be a list of texts");
      return list;
    }
    // Each item that is not a text adds its own problem, so a list holding two numbers reports
    // twice. Text items are kept as UTF-8, without the Latin-1 check that Text applies.
    for (const QJsonValue item : value.toArray()) {
      if (item.isString())
        list.push_back(item.toString().toStdString());
      else
        Problem(field, "must be a list of texts");
    }
    return list;
  }

  // A file named relative to the edition's folder, which must exist.
  QString File(const char* field, const QString& folder) {
    const QJsonValue value = object_.value(QLatin1String(field));
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isString()) {
      Problem(field, "must be a file name");
      return {};
    }
    // absoluteFilePath keeps an absolute name as it is and resolves a relative name against the
    // edition's folder.
    const QString path = QDir(folder).absoluteFilePath(value.toString());
    if (!QFileInfo(path).isFile()) {
      Problem(field, "no file " + Quote(Shown(value.toString())));
      return {};
    }
    // Returns the absolute path. An empty QString means no file, whether the field was absent or
    // at fault.
    return path;
  }

 private:
  QJsonObject object_;
  std::string where_;
  Problems& problems_;
};

void ReadView(const QJsonObject& object, const Edition& edition, PlaceEntry& place,
              const std::string& where, Problems& problems) {
  // Reads one view object into a ViewEntry and always appends it to place.views, even when some of
  // its fields failed, so the view numbers in later messages stay in step with the source.
  Fields f(object, where, problems);
  f.Known({"title", "body", "year", "topics", "shows", "portrait", "photo", "image", "scene"});
  ViewEntry entry;
  data::ViewSource& view = entry.view;
  view.title = f.Text("title", true).value_or("");
  view.body = f.Text("body", true).value_or("");

  const QJsonValue year = object.value(QLatin1String("year"));
  // The year is either the text "undated", stored as kNoDate, or a whole number. Any other text
  // falls through to Number and is reported as not being a whole number.
  if (year.isString() && year.toString() == QLatin1String("undated")) {
    view.year = data::kNoDate;
  } else if (const std::optional<int> number = f.Number("year", true)) {
    // The range -9999..2999 keeps the year inside int16_t. A year outside it is reported, and
    // view.year keeps the ViewSource default.
    if (*number < -9999 || *number > 2999)
      f.Problem("year", "must lie between -9999 and 2999, or be \"undated\"");
    else
      view.year = static_cast<int16_t>(*number);
  }

  // Each topic must match a tour title exactly, case included. Its two masks are ORed into the
  // view, so naming the same topic twice has no further effect.
  for (const std::string& topic : f.TextList("topics")) {
    const auto tour = std::find_if(data::kTours.begin(), data::kTours.end(),
                                   [&](const data::Tour& t) { return t.title == topic; });
    if (tour == data::kTours.end()) {
      f.Problem("topics", "unknown topic " + Quote(topic));
    } else if (!tour->enabled) {
      f.Problem("topics", "the tour " + Quote(topic) + " is disabled in the program");
    } else {
      view.topicMaskA |= tour->maskA;
      view.topicMaskB |= tour->maskB;
    }
  }
  // Shows 0 and 1 are chosen by the same view flags as the two tours of their name.
  for (const std::string& show : f.TextList("shows")) {
    // A show is accepted only under one of these two exact names, and it adds the masks of the
    // tour with that index.
    const int tour = show == "Beautiful Roduzir"  ? data::kBeautifulTour
                     : show == "Round-Coast Trip" ? data::kCoastTour
                                                  : -1;
    if (tour < 0) {
      f.Problem("shows",
                "unknown show " + Quote(show) +
                    " (a view can be flagged for \"Beautiful Roduzir\" or \"Round-Coast Trip\")");
      continue;
    }
    view.topicMaskA |= data::kTours[static_cast<size_t>(tour)].maskA;
    view.topicMaskB |= data::kTours[static_cast<size_t>(tour)].maskB;
  }

  view.portrait = f.Flag("portrait");
  if (const std::optional<std::string> code = f.Text("photo", false)) {
    // A code is valid when it is exactly four characters, each from A to Z or 0 to 9, such as
    // "AB12".
    const bool valid = code->size() == 4 && std::all_of(code->begin(), code->end(), [](char c) {
                         return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                       });
    if (valid) {
      view.photoCode = *code;
      // photoCodeGiven records that the source named a code, so ValidateEdition checks only the
      // codes that were given for duplicates.
      entry.photoCodeGiven = true;
    } else {
      f.Problem("photo", "must be four capital letters or digits");
    }
  }
  entry.imageFile = f.File("image", edition.folder);
  // A scene that is absent or fails the Latin-1 check becomes an empty QString.
  entry.scene = QString::fromStdString(f.Text("scene", false).value_or(""));
  place.views.push_back(std::move(entry));
}

// What a picture file named by the source is wrong with, or nothing when it reads as a picture.
std::string UnreadablePicture(const QString& path) {
  // The file counts as a picture only when QImageReader decodes a non-null image from it;
  // otherwise the reader's own error text goes into the message.
  QImageReader reader(path);
  if (!reader.read().isNull()) return {};
  return Quote(Shown(QFileInfo(path).fileName())) + " cannot be read as a picture (" +
         reader.errorString().toStdString() + ")";
}

// The same for a music file, which must be a Standard MIDI File.
std::string UnreadableMusic(const QString& path) {
  QFile file(path);
  std::string why;
  if (!file.open(QIODevice::ReadOnly))
    why = "cannot be read (" + file.errorString().toStdString() + ")";
  else if (IsStandardMidiFile(file.readAll(), why))
    return {};
  return Quote(Shown(QFileInfo(path).fileName())) + " " + why;
}

}  // namespace

bool IsStandardMidiFile(const QByteArray& bytes, std::string& why) {
  // At least 14 bytes are required: the tag "MThd", a 4-byte length that must be 6, then a 2-byte
  // format at offset 8 and a 2-byte track count at offset 10, all big-endian.
  if (bytes.size() < 14 || !bytes.startsWith("MThd") || BigEndian(bytes, 4, 4) != 6) {
    why = "is not a Standard MIDI File (it must begin with the header \"MThd\" of length 6)";
    return false;
  }
  const uint32_t format = BigEndian(bytes, 8, 2), tracks = BigEndian(bytes, 10, 2);
  // Format 0 must hold exactly one track, while formats 1 and 2 may hold any nonzero number. So
  // format 0 announcing 2 tracks is rejected, and so is any format above 2.
  if (format > 2 || tracks == 0 || (format == 0 && tracks != 1)) {
    why = "is not a Standard MIDI File (its header announces format " + std::to_string(format) +
          " with " + std::to_string(tracks) + " tracks)";
    return false;
  }
  // The tracks follow as chunks "MTrk"; chunks of other kinds are passed over.
  qsizetype at = 14;
  uint32_t found = 0;
  // Walks chunks, each an 8-byte head (a 4-byte type and a 4-byte length) followed by its body,
  // until as many MTrk chunks as announced have been found. Bytes after the last track are never
  // looked at.
  while (found < tracks) {
    // Fewer than 8 bytes left means the head of the next chunk is missing before all tracks were
    // found.
    if (bytes.size() - at < 8) {
      why = "is cut short: its header announces " + std::to_string(tracks) + " tracks, it holds " +
            std::to_string(found);
      return false;
    }
    const uint32_t length = BigEndian(bytes, at + 4, 4);
    // The comparison is done in 64 bits so that a huge declared length cannot wrap round. A body
    // running past the end is reported with the offset of its chunk.
    if (length > static_cast<uint64_t>(bytes.size() - at - 8)) {
      why = "is cut short in its chunk at byte " + std::to_string(at);
      return false;
    }
    if (bytes.mid(at, 4) == "MTrk") ++found;
    at += 8 + static_cast<qsizetype>(length);
  }
  return true;
}

std::vector<art::MapPlace> MapPlaces(const Edition& edition) {
  std::vector<art::MapPlace> places;
  for (const PlaceEntry& place : edition.places)
    places.push_back({QString::fromLatin1(place.name.c_str()), place.x, place.y, place.inset});
  return places;
}

std::string PlaceLabel(const Edition& edition, size_t place) {
  // Numbers are shown 1-based, so index 0 prints as "place 1", followed by the quoted name.
  return "place " + std::to_string(place + 1) + " " +
         Quote(ShownLatin1(edition.places[place].name));
}

std::string ViewLabel(const Edition& edition, size_t place, size_t view) {
  // The view number is 1-based as well and is followed by the quoted title, so index (2, 0) reads
  // "place 3 ... view 1 ...".
  return PlaceLabel(edition, place) + " view " + std::to_string(view + 1) + " " +
         Quote(ShownLatin1(edition.places[place].views[view].view.title));
}

Edition ReadEdition(const QString& folder, Problems& problems) {
  QFile file(QDir(folder).filePath(kSourceFile));
  // When the source cannot be opened, the result is an empty Edition with only its folder set,
  // plus one problem. Callers learn of the failure through the problem list, not through the
  // return value.
  if (!file.open(QIODevice::ReadOnly)) {
    problems.push_back(kSourceFile.toStdString() + ": cannot be read in " + folder.toStdString());
    Edition edition;
    edition.folder = QDir(folder).absolutePath();
    return edition;
  }
  return ParseEdition(file.readAll(), folder, problems);
}

Edition ParseEdition(const QByteArray& json, const QString& folder, Problems& problems) {
  Edition edition;
  // Each failed field leaves an empty or zero value and a problem, and reading goes on, so that
  // one run lists every fault it can find.
  edition.folder = QDir(folder).absolutePath();
  const std::string source = kSourceFile.toStdString();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  // Invalid JSON and valid JSON whose top level is not an object both end here. Only invalid JSON
  // adds the parser's message and the byte offset of the error.
  if (document.isNull() || !document.isObject()) {
    problems.push_back(source + ": not a JSON object" +
                       (document.isNull() ? " (" + error.errorString().toStdString() + " at byte " +
                                                std::to_string(error.offset) + ")"
                                          : ""));
    return edition;
  }
  const QJsonObject root = document.object();
  Fields f(root, source, problems);
  f.Known({"header", "extraText", "startHere", "map", "music", "places"});
  edition.headerText = f.Text("header", true).value_or("");
  edition.extraText = f.Text("extraText", false);
  edition.startHere = f.Text("startHere", false);

  // toObject gives an empty object when "map" is absent or is not an object, so the required width
  // and height are then reported as missing.
  const QJsonObject map = root.value(QLatin1String("map")).toObject();
  Fields m(map, source + ": map", problems);
  m.Known({"width", "height", "image", "description"});
  edition.mapWidth = m.Number("width", true).value_or(0);
  edition.mapHeight = m.Number("height", true).value_or(0);
  edition.mapImage = m.File("image", edition.folder);
  edition.mapDescription = m.File("description", edition.folder);
  // The clash is reported under "image" and both paths are kept; only the message records it.
  if (!edition.mapImage.isEmpty() && !edition.mapDescription.isEmpty())
    m.Problem("image", "give either a map image or a map description to paint, not both");

  const QJsonObject music = root.value(QLatin1String("music")).toObject();
  Fields mu(music, source + ": music", problems);
  mu.Known({"jingle", "show"});
  edition.jingle = mu.File("jingle", edition.folder);
  edition.showMusic = mu.File("show", edition.folder);

  const QJsonValue places = root.value(QLatin1String("places"));
  // Without a places list there is nothing more to read, but the header, map and music already
  // read are still returned.
  if (!places.isArray()) {
    f.Problem("places", "must be a list of places");
    return edition;
  }
  for (const QJsonValue value : places.toArray()) {
    // Places are numbered 1-based from the count read so far, so the third entry of the list is
    // "place 3".
    const std::string where = source + ": place " + std::to_string(edition.places.size() + 1);
    // A place that is not an object becomes an empty object, so it is reported through its missing
    // required fields.
    const QJsonObject object = value.toObject();
    Fields p(object, where, problems);
    p.Known({"name", "x", "y", "inset", "views"});
    PlaceEntry place;
    place.name = p.Text("name", true).value_or("");
    place.x = p.Number("x", true).value_or(0);
    place.y = p.Number("y", true).value_or(0);
    place.inset = p.Flag("inset");
    const std::string label = where + " " + Quote(p.Written("name"));
    const QJsonValue views = object.value(QLatin1String("views"));
    // When views is not a list, toArray yields an empty one, so the place is kept with no views;
    // ValidateEdition reports that as well.
    if (!views.isArray()) p.Problem("views", "must be a list of views");
    for (const QJsonValue view : views.toArray()) {
      const std::string viewWhere = label + " view " + std::to_string(place.views.size() + 1);
      if (!view.isObject())
        problems.push_back(viewWhere + ": must be an object");
      else
        ReadView(view.toObject(), edition, place, viewWhere, problems);
    }
    edition.places.push_back(std::move(place));
  }
  return edition;
}

void ValidateEdition(const Edition& e, Problems& problems) {
  // earlier records how many problems there were on entry, so that the caption check at the end
  // runs only when this pass added none.
  const size_t earlier = problems.size();
  const auto problem = [&](const std::string& where, const std::string& what) {
    problems.push_back(kSourceFile.toStdString() + ": " + where + ": " + what);
  };
  // The lengths are byte counts of the Latin-1 strings, which equal character counts because each
  // character is one byte.
  if (e.headerText.size() > static_cast<size_t>(data::kMaxHeaderText))
    problem("header", "at most " + std::to_string(data::kMaxHeaderText) + " characters");
  if (e.extraText && e.extraText->size() > 255) problem("extraText", "at most 255 characters");
  if (e.startHere && e.startHere->size() > 199) problem("startHere", "at most 199 characters");
  // The files the source names must be what they are for.
  if (!e.mapImage.isEmpty()) {
    if (const std::string why = UnreadablePicture(e.mapImage); !why.empty())
      problem("map: image", why);
  }
  for (const auto& [file, field] :
       {std::pair{e.jingle, "music: jingle"}, std::pair{e.showMusic, "music: show"}}) {
    if (file.isEmpty()) continue;
    if (const std::string why = UnreadableMusic(file); !why.empty()) problem(field, why);
  }
  art::MapDescription mapSource;
  bool mapSourceRead = false;
  if (!e.mapDescription.isEmpty()) {
    const size_t before = problems.size();
    mapSource = ReadMapDescription(e.mapDescription, problems);
    // The description counts as read only when ReadMapDescription added no problems, and the land
    // check further down uses it only in that case.
    mapSourceRead = problems.size() == before;
  }
  if (e.mapWidth < data::kMinMapSize || e.mapWidth > kMaxMapWidth ||
      e.mapHeight < data::kMinMapSize || e.mapHeight > kMaxMapHeight)
    problem("map", "must be from 1000 x 1000 up to " + std::to_string(kMaxMapWidth) + " x " +
                       std::to_string(kMaxMapHeight) + " pixels");

  size_t viewCount = 0;
  int insetCount = 0;
  // Keys go through NameKey, so names are matched without regard to case or outer spaces. emplace
  // keeps the first place, so the later of two duplicates is the one reported, against the earlier
  // one.
  std::map<QString, size_t> names;  // NameKey -> place
  // Each photo code maps to the label of the first view that used it, which is named when a later
  // view repeats the code.
  std::map<std::string, std::string> codes;
  for (size_t p = 0; p < e.places.size(); ++p) {
    const PlaceEntry& place = e.places[p];
    const std::string label = PlaceLabel(e, p);
    viewCount += place.views.size();
    // A name shorter than two characters fails, and so does one starting with anything other than
    // an ASCII letter, such as a digit or an accented letter.
    if (place.name.size() < 2 || !AsciiLetter(place.name[0]) || !AsciiLetter(place.name[1]))
      problem(label,
              "name: must start with two letters (A to Z), so that typing it finds the place");
    if (place.name.find(':') != std::string::npos) problem(label, "name: must not hold a colon");
    if (const auto [it, fresh] = names.emplace(NameKey(place.name), p); !fresh)
      problem(label, "name: the same as " + PlaceLabel(e, it->second));
    // The bounds are the map size given in the source, so x must lie in 0..width-1 and y in
    // 0..height-1.
    if (place.x < 0 || place.x >= e.mapWidth || place.y < 0 || place.y >= e.mapHeight)
      problem(label, "x, y: (" + std::to_string(place.x) + ", " + std::to_string(place.y) +
                         ") is outside the map");
    if (place.views.empty()) problem(label, "views: a place needs at least one view");
    if (place.views.size() > static_cast<size_t>(data::kMaxViewsPerPlace))
      problem(label, "views: " + std::to_string(place.views.size()) + " views, at most " +
                         std::to_string(data::kMaxViewsPerPlace));
    if (place.inset) {
      ++insetCount;
      if (!data::CityBox::Contains(QPoint(place.x, place.y)))
        problem(label, QStringLiteral("inset: an inset place must lie within x %1..%2, y %3..%4")
                           .arg(data::CityBox::kRect.left())
                           .arg(data::CityBox::kRect.right())
                           .arg(data::CityBox::kRect.top())
                           .arg(data::CityBox::kRect.bottom())
                           .toStdString());
    }
    for (size_t v = 0; v < place.views.size(); ++v) {
      const ViewEntry& view = place.views[v];
      if (!view.imageFile.isEmpty()) {
        if (const std::string why = UnreadablePicture(view.imageFile); !why.empty())
          problem(ViewLabel(e, p, v), "image: " + why);
      }
      if (!data::CaptionFits(place.name, view.view)) {
        // CaptionFits makes the decision, and this sum is only the figure shown. It adds the
        // lengths of the name, title and body, plus 2, 2 and 1 for the separators and the zero
        // byte. For example, lengths of 6, 10 and 100 give 121.
        const size_t bytes =
            place.name.size() + 2 + view.view.title.size() + 2 + view.view.body.size() + 1;
        problem(ViewLabel(e, p, v), "caption: " + std::to_string(bytes) +
                                        " bytes with separators and zeros, at most " +
                                        std::to_string(data::kCaptionBytes));
      }
      if (view.photoCodeGiven) {
        if (const auto [it, fresh] = codes.emplace(view.view.photoCode, ViewLabel(e, p, v)); !fresh)
          problem(ViewLabel(e, p, v),
                  "photo: code " + Quote(view.view.photoCode) + " is also used by " + it->second);
      }
    }
  }
  if (insetCount > data::kMaxInsetPlaces)
    problem("places", std::to_string(insetCount) + " inset places, at most " +
                          std::to_string(data::kMaxInsetPlaces));
  if (e.places.size() < static_cast<size_t>(data::kMinPlaceCount) ||
      e.places.size() > static_cast<size_t>(data::kMaxCount))
    problem("places", std::to_string(e.places.size()) + " places, the file needs 50 to 32000");
  if (viewCount < static_cast<size_t>(data::kMinViewCount) ||
      viewCount > static_cast<size_t>(data::kMaxCount))
    problem("places", std::to_string(viewCount) + " views in all, the file needs 100 to 32000");

  // Dots must not run into each other on the map: 16 pixels apart, 8 between inset places.
  std::vector<size_t> byY(e.places.size());
  // Places are sorted by y with a stable sort, so ties keep their source order. The pair check
  // below and the coast route both index the places through byY.
  std::iota(byY.begin(), byY.end(), size_t{0});
  std::stable_sort(byY.begin(), byY.end(),
                   [&](size_t a, size_t b) { return e.places[a].y < e.places[b].y; });
  for (size_t i = 0; i < byY.size(); ++i) {
    // The inner loop stops once the vertical gap reaches 16, because no pair that far apart in y
    // can lie closer than 16 pixels. The same window serves the smaller 8-pixel limit between
    // inset places.
    for (size_t j = i + 1; j < byY.size() && e.places[byY[j]].y - e.places[byY[i]].y < 16; ++j) {
      const PlaceEntry& a = e.places[byY[i]];
      const PlaceEntry& b = e.places[byY[j]];
      const int dx = a.x - b.x, dy = a.y - b.y;
      const int least = a.inset && b.inset ? 8 : 16;
      // Squared distances are compared, which avoids a square root. For example, (100,200) and
      // (110,205) give 125 < 256 and are reported, but if both places are inset then 125 >= 64 and
      // they pass.
      if (dx * dx + dy * dy < least * least)
        problem(PlaceLabel(e, byY[j]), "x, y: closer than " + std::to_string(least) +
                                           " pixels to " + PlaceLabel(e, byY[i]));
    }
  }

  // On a map the builder paints, every place lies on land: a dot in the sea is a slip in its
  // position. The land is the painter's own, detail of the coast included.
  if (mapSourceRead) {
    // The land mask is painted at the largest map size, not at the edition's own width and height.
    // It is indexed row by row, as y * kMaxMapWidth + x.
    const std::vector<uint8_t> land =
        art::LandMask(mapSource, MapPlaces(e), kMaxMapWidth, kMaxMapHeight);
    for (size_t p = 0; p < e.places.size(); ++p) {
      const PlaceEntry& place = e.places[p];
      if (place.x < 0 || place.x >= kMaxMapWidth || place.y < 0 || place.y >= kMaxMapHeight)
        continue;  // off the map, said above
      if (!land[static_cast<size_t>(place.y) * kMaxMapWidth + static_cast<size_t>(place.x)])
        problem(PlaceLabel(e, p), "x, y: (" + std::to_string(place.x) + ", " +
                                      std::to_string(place.y) +
                                      ") lies in the sea of the map that the builder paints");
    }
  }

  // The program's coast route names places by their position north to south: each entry must
  // be a place with a coast view, and the route must run clockwise round the coast.
  if (e.places.size() >
      static_cast<size_t>(*std::max_element(data::kCoastRoute.begin(), data::kCoastRoute.end()))) {
    // Route entries are indices into byY, the places sorted north to south, so an entry of 0 names
    // the northernmost place. The guard above requires more places than the largest entry, so that
    // byY[index] stays within range.
    const uint32_t coast = data::kTours[data::kCoastTour].maskA;
    long long area = 0;
    for (size_t i = 0; i < data::kCoastRoute.size(); ++i) {
      const size_t index = static_cast<size_t>(data::kCoastRoute[i]);
      const size_t p = byY[index];
      const PlaceEntry& place = e.places[p];
      const bool hasCoastView =
          std::any_of(place.views.begin(), place.views.end(),
                      [&](const ViewEntry& v) { return (v.view.topicMaskA & coast) != 0; });
      if (!hasCoastView)
        problem("coast route", "entry " + std::to_string(i + 1) + " (place " +
                                   std::to_string(index) + " north to south) is " +
                                   PlaceLabel(e, p) + ", which has no \"Coast\" view");
      const PlaceEntry& next =
          e.places[byY[static_cast<size_t>(data::kCoastRoute[(i + 1) % data::kCoastRoute.size()])]];
      // This accumulates the shoelace sum x_i*y_(i+1) - x_(i+1)*y_i round the ring, with the
      // modulo closing it, and long long keeps the products from overflowing. For example, the
      // points (0,0), (10,0) and (10,10), running east and then south, sum to 100.
      area += static_cast<long long>(place.x) * next.y - static_cast<long long>(next.x) * place.y;
    }
    // With y growing southward, a clockwise ring has a positive signed area.
    if (area <= 0) problem("coast route", "the route runs anticlockwise round the coast");
  } else {
    problem("coast route", "the program's coast route needs at least 73 places");
  }

  // Last, on the tables of an edition that holds together: the words of captions that a
  // double-click follows.
  if (problems.size() == earlier) CheckCaptionClicks(e, problems);
}

}  // namespace builder
