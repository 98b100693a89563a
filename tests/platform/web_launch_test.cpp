#include "platform/web_launch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/browser_stand_in.h"

namespace {

using platform::HandlerCommand;

const QString kSite = QStringLiteral("www.vantiqo.example");

// An address with no "://" counts as http and keeps all its text as the rest; an https address
// loses its scheme and the separator.
TEST(WebLaunch, TheSchemeIsSplitOffOrHttp) {
  const auto plain = platform::SplitWebTarget(kSite);
  EXPECT_EQ(plain.scheme, QStringLiteral("http"));
  EXPECT_EQ(plain.rest, kSite);
  const auto secure =
      platform::SplitWebTarget(QStringLiteral("https://www.vantiqo.example/PAGE5.htm"));
  EXPECT_EQ(secure.scheme, QStringLiteral("https"));
  EXPECT_EQ(secure.rest, QStringLiteral("www.vantiqo.example/PAGE5.htm"));
}

// Only the first %1, %u or %U is filled with the address; a later one stays as literal text. When
// the line has no such code, the address is added as the last argument. An empty line gives an
// empty command.
TEST(WebLaunch, TheExecLineBecomesTheCommand) {
  struct Case {
    const char* exec;
    QStringList command;
  };
  const Case cases[] = {
      {"browser %1", {"browser", kSite}},
      {"browser %1 --then %1", {"browser", kSite, "--then", "%1"}},
      {"browser --new-window", {"browser", "--new-window", kSite}},
      {"browser %u", {"browser", kSite}},
      {"browser %U %u", {"browser", kSite, "%u"}},
      {"browser --url=%u", {"browser", QStringLiteral("--url=") + kSite}},
      // Codes a web address does not fill go, and an argument made only of one with them.
      {"browser %f --icon%i %U", {"browser", "--icon", kSite}},
      {"browser 100%% %u", {"browser", "100%", kSite}},
      {R"("/opt/my browser/run" "say \"hi\" \\ \$x"   %u)",
       {"/opt/my browser/run", R"(say "hi" \ $x)", kSite}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HandlerCommand(QString::fromUtf8(c.exec), kSite), c.command) << c.exec;
}

// Creates the parent folders first, so entries can be written into nested folders such as
// apps/vendor.
void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The first mimeapps.list that names an installed program decides; within it the first
// installed entry; the desktop's own list comes before the plain one in each folder.
TEST(WebLaunch, TheDefaultHandlerIsTheFirstInstalledOfTheFirstListThatNamesOne) {
  QTemporaryDir dir;
  const QString root = dir.path();
  const QString entry = QStringLiteral("[Desktop Entry]\nExec=x %u\n");
  Write(root + "/apps/one.desktop", entry.toUtf8());
  Write(root + "/apps/vendor/two.desktop", entry.toUtf8());
  Write(root + "/more/three.desktop", entry.toUtf8());
  Write(root + "/user/mimeapps.list",
        "[Added Associations]\nx-scheme-handler/http=three.desktop;\n"
        "[Default Applications]\nx-scheme-handler/http=gone.desktop;vendor-two.desktop;\n"
        "x-scheme-handler/ftp=gone.desktop;\n");
  Write(root + "/user/kiosk-mimeapps.list",
        "[Default Applications]\nx-scheme-handler/mailto=one.desktop\n");
  Write(root + "/system/mimeapps.list",
        "[Default Applications]\nx-scheme-handler/ftp=three.desktop\n"
        "x-scheme-handler/https=one.desktop\n");
  platform::HandlerFolders folders;
  folders.mimeappsFolders = {root + "/user", root + "/system"};
  folders.applicationsFolders = {root + "/apps", root + "/more"};
  folders.desktopNames = {"kiosk"};

  EXPECT_EQ(platform::DefaultHandlerEntry("http", folders), root + "/apps/vendor/two.desktop");
  EXPECT_EQ(platform::DefaultHandlerEntry("HTTPS", folders), root + "/apps/one.desktop");
  EXPECT_EQ(platform::DefaultHandlerEntry("ftp", folders), root + "/more/three.desktop");
  EXPECT_EQ(platform::DefaultHandlerEntry("mailto", folders), root + "/apps/one.desktop");
  EXPECT_EQ(platform::DefaultHandlerEntry("gopher", folders), QString());
  folders.desktopNames.clear();
  EXPECT_EQ(platform::DefaultHandlerEntry("mailto", folders), QString());
}

// The registered program really starts, detached, with the address without its scheme.
TEST(WebLaunch, OpenWebPageStartsTheRegisteredProgram) {
  struct Case {
    const char* exec;  // after the script's own name
    const char* target;
    QStringList arguments;
  };
  const Case cases[] = {
      {"--new-window %1", "www.vantiqo.example", {"--new-window", kSite}},
      {"%1 %1", "www.vantiqo.example", {kSite, "%1"}},
      {"--new-window", "www.vantiqo.example", {"--new-window", kSite}},
      {"%u", "http://www.vantiqo.example/PAGE5.htm", {"www.vantiqo.example/PAGE5.htm"}},
  };
  for (const Case& c : cases) {
    fixtures::BrowserStandIn desktop;
    desktop.Register("http", desktop.QuotedScript() + " " + c.exec);
    EXPECT_TRUE(platform::OpenWebPage(QString::fromUtf8(c.target))) << c.exec;
    EXPECT_EQ(desktop.RecordedArguments(), c.arguments) << c.exec;
  }
}

// kSite has no scheme, so it is looked up as http; a program registered only for https does not
// count.
TEST(WebLaunch, WithoutARegisteredProgramNothingHappens) {
  fixtures::BrowserStandIn desktop;
  desktop.Register("https", desktop.QuotedScript() + " %u");
  EXPECT_FALSE(platform::OpenWebPage(kSite));
  // A registered program that is not there to start.
  desktop.Register("http", "/nonexistent/browser %u");
  EXPECT_FALSE(platform::OpenWebPage(kSite));
  EXPECT_FALSE(desktop.Ran());
}

}  // namespace
