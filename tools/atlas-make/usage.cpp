/*
 * Keeps the tool's whole command-line description as constant tables (a summary, a paragraph, one
 * entry per command with synopsis and description, and extra sections) and renders those tables in
 * two forms. HelpText folds the plain text to 78 columns with Fold, while ManualPage emits
 * man-macro roff, passing every text through RoffEscape and marking up synopses with RoffSynopsis.
 * UsageLines lists only the synopses and also opens the help text. A command added to kCommands
 * therefore appears in the usage lines, the help and the manual page alike.
 */
#include "atlas-make/usage.h"

#include <array>

namespace builder {

namespace {

struct Command {
  std::string_view synopsis;  // after "atlas-make "; <words> are placeholders
  std::string_view description;
};

struct Section {
  std::string_view title;
  std::string_view text;
};

constexpr std::string_view kSummary =
    "build the disc of a Vantiqo Pelmory edition from its source, and report on a disc";

constexpr std::string_view kDescription =
    "atlas-make turns an edition's source (a folder holding edition.json and the pictures, "
    "music and map description it names) into the disc that Vantiqo Pelmory reads: the "
    "gazetteer, the scrambled map tiles, mini-maps and photos, and the tunes. The program reads "
    "its data from its own folder, so the disc folder is where the program lies, or a folder "
    "that is copied there.";

constexpr std::array kCommands = {
    Command{"build <source folder> <disc folder>",
            "Checks the whole source before anything is written and reports every problem with "
            "the place, view and field it concerns. When the source holds together, builds the "
            "disc in a work folder beside the disc folder and puts it in place in one step, so "
            "a failed or interrupted build leaves the old disc as it was. The disc folder is a "
            "new or empty folder, a disc that atlas-make made, or a folder that holds only the "
            "program; anything else is refused and left alone. Files that atlas-make did not "
            "write are kept."},
    Command{"report <disc folder>",
            "Reads a disc with the program's own loader and prints it as a table: the places "
            "with their steps and how many captions of other places name each place's town, "
            "then counts for each tour, timeline period and show. When the disc cannot be "
            "read, says why."},
    Command{"contact-sheet [--before <photo folder>] <source folder> <picture file>",
            "Paints every photo of the edition with its caption onto one picture, for the "
            "edition's author to look over. The picture's format follows the file name's "
            "ending (.png, .jpg). With --before, a dozen views of different subjects instead, "
            "each as the photo folder holds it (left) beside today's painting (right)."},
    Command{"photos <source folder> <photo folder>",
            "Saves every photo of the edition as <photo code>.jpg (quality 85) in the photo "
            "folder, for example to keep a \"before\" set for contact-sheet --before."},
    Command{"--help", "Prints a summary of this description and exits."},
};

constexpr std::array kSections = {
    Section{"EXIT STATUS",
            "0 when the command did its work; 1 when the source has problems, the disc could "
            "not be written or read, or the picture could not be saved; 2 when the command line "
            "is not one of the forms above."},
    Section{"FILES",
            "edition.json in the source folder describes the edition: its map, music and places "
            "with their photos and captions (editions/README.md in the program's source gives "
            "every field). While a build runs it holds the lock "
            "<disc folder>.atlas-make-lock beside the disc, and a second build into the same "
            "disc is refused."},
};

// Words of a paragraph folded into lines of at most `width` characters after `indent` spaces.
std::string Fold(std::string_view text, size_t indent, size_t width) {
  std::string out;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 counts the space before the word. Because a line must be non-empty to be flushed, a
    // word wider than the width is never split but sits alone on an over-long line. Example with
    // indent 2 and width 8 on "aa bbb cc": "bbb" gives 2+2+1+3=8, which fits, but "cc" gives
    // 2+6+1+2=11, so "  aa bbb" is emitted.
    if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
      out += std::string(indent, ' ') + line + "\n";
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // After the last word, end equals the text's size, so start passes the end and the loop stops;
    // empty text yields an empty string.
    start = end + 1;
  }
  if (!line.empty()) out += std::string(indent, ' ') + line + "\n";
  return out;
}

// A synopsis in roff: the command words bold, the <placeholders> italic.
std::string RoffSynopsis(std::string_view synopsis) {
  std::string out = "\\fBatlas\\-make\\fR";
  size_t i = 0;
  while (i < synopsis.size()) {
    if (synopsis[i] == '<') {
      // The placeholder's inner text becomes one italic run without its brackets, spaces included.
      // For example, "<disc folder>" becomes "\fIdisc folder\fR".
      const size_t close = synopsis.find('>', i);
      out += " \\fI" + RoffEscape(synopsis.substr(i + 1, close - i - 1)) + "\\fR";
      i = close + 1;
    } else if (synopsis[i] == ' ') {
      ++i;
    } else {
      // A bare word runs to the next space and becomes bold, brackets included: "[--before" is
      // written as "\fB[\-\-before\fR".
      size_t end = synopsis.find(' ', i);
      if (end == std::string_view::npos) end = synopsis.size();
      out += " \\fB" + RoffEscape(synopsis.substr(i, end - i)) + "\\fR";
      i = end;
    }
  }
  return out;
}

}  // namespace

std::string RoffEscape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // In roff, \e prints a literal backslash, and \- prints a real minus, so option names such as
    // --help copy correctly from the page.
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // The zero-width \& keeps a text that starts with a dot or an apostrophe from being read as a
  // roff request when it begins an output line.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string UsageLines() {
  std::string out;
  // Later synopses are indented by seven spaces, the length of "usage: ", so that all the forms
  // line up.
  for (size_t i = 0; i < kCommands.size(); ++i)
    out += std::string(i == 0 ? "usage: " : "       ") + "atlas-make " +
           std::string(kCommands[i].synopsis) + "\n";
  return out;
}

std::string HelpText() {
  std::string out = UsageLines();
  out += "\natlas-make: " + std::string(kSummary) + ".\n\n";
  out += Fold(kDescription, 0, 78);
  out += "\nCommands:\n";
  for (const Command& command : kCommands) {
    out += "  atlas-make " + std::string(command.synopsis) + "\n";
    out += Fold(command.description, 6, 78);
  }
  for (const Section& section : kSections) {
    std::string title(section.title);
    // Every letter after the first is lowercased, so the man-style "EXIT STATUS" reads "Exit
    // status" in the help text.
    for (size_t i = 1; i < title.size(); ++i)
      if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    // Section text is indented two spaces, while command descriptions above are indented six,
    // under their synopsis.
    out += "\n" + title + ":\n" + Fold(section.text, 2, 78);
  }
  return out;
}

std::string ManualPage(std::string_view date, std::string_view version) {
  // The .TH fields are the page name, section 1, the date, the source footer and the manual's
  // title; the caller's date and version pass through RoffEscape like every other text.
  std::string out = ".TH ATLAS\\-MAKE 1 \"" + RoffEscape(date) + "\" \"Vantiqo Pelmory " +
                    RoffEscape(version) + "\" \"User Commands\"\n";
  out += ".SH NAME\natlas\\-make \\- " + RoffEscape(kSummary) + "\n";
  out += ".SH SYNOPSIS\n";
  for (size_t i = 0; i < kCommands.size(); ++i)
    out += std::string(i == 0 ? "" : ".br\n") + RoffSynopsis(kCommands[i].synopsis) + "\n";
  out += ".SH DESCRIPTION\n" + RoffEscape(kDescription) + "\n";
  out += ".SH COMMANDS\n";
  for (const Command& command : kCommands)
    out += ".TP\n" + RoffSynopsis(command.synopsis) + "\n" + RoffEscape(command.description) + "\n";
  for (const Section& section : kSections)
    out += ".SH " + std::string(section.title) + "\n" + RoffEscape(section.text) + "\n";
  out += ".SH SEE ALSO\n\\fBvantiqo\\-pelmory\\fR(1)\n";
  return out;
}

}  // namespace builder
