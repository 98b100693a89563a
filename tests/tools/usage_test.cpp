// atlas-make's help and manual page, made from one description.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "atlas-make/usage.h"

namespace {

TEST(AtlasMakeUsage, RoffEscapeKeepsTextFromReadingAsRequests) {
  const struct {
    const char* text;
    const char* roff;
  } cases[] = {
      {"plain words", "plain words"},
      {"atlas-make", "atlas\\-make"},
      {"a\\b", "a\\eb"},
      {".atlas-make-manifest", "\\&.atlas\\-make\\-manifest"},
      {"'quoted'", "\\&'quoted'"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(builder::RoffEscape(c.text), c.roff) << c.text;
}

// Every line of the page is a known macro or text that cannot start a request, so man renders
// all of it; every command of the help has its own entry in the page.
TEST(AtlasMakeUsage, ManualPageHasOnlyKnownRequestsAndEveryCommand) {
  const std::string page = builder::ManualPage("2026-01-02", "1.3");
  std::istringstream lines(page);
  std::string line;
  int entries = 0;
  while (std::getline(lines, line)) {
    ASSERT_FALSE(line.empty());
    if (line[0] == '.') {
      const std::string request = line.substr(0, line.find(' '));
      EXPECT_TRUE(request == ".TH" || request == ".SH" || request == ".TP" || request == ".br")
          << line;
      if (request == ".TP") ++entries;
    }
    EXPECT_NE(line[0], '\'') << line;
  }
  EXPECT_EQ(page.rfind(".TH ATLAS\\-MAKE 1 \"2026\\-01\\-02\" \"Vantiqo Pelmory 1.3\"", 0), 0u);

  const std::string help = builder::HelpText();
  int commands = 0;
  for (size_t at = help.find("\n  atlas-make "); at != std::string::npos;
       at = help.find("\n  atlas-make ", at + 1))
    ++commands;
  EXPECT_EQ(entries, commands);
  EXPECT_EQ(help.rfind(builder::UsageLines(), 0), 0u);
}

}  // namespace
