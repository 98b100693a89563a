#include "screens/about_box.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/window_set.h"
#include "control/control_window.h"
#include "explore/explore_window.h"
#include "frame/app_frame.h"
#include "map/map_window.h"
#include "screens/upgrade_box.h"
#include "support/browser_stand_in.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace {

class AboutBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
  }
  THVAboutBox& box() { return *run_.windows->HVAboutBox; }

  // A left click on a label, as the user makes it.
  static void Click(QLabel& label) {
    const QPointF at(4, 4);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, label.mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(&label, &event);
    }
  }

  fixtures::Program run_;
};

// The machine line is written afresh on each showing from what the start-up checks found.
TEST_F(AboutBoxTest, TheMachineLineNamesTheSystemMemoryAndScreen) {
  struct Case {
    platform::SystemFacts::Version version;
    uint64_t memory;
    platform::SystemFacts::Screen screen;
    const char* line;
  };
  const Case cases[] = {
      {{4, 10}, 64ull << 20, {800, 600, 16}, "Linux 4.10    Mem 64MB    Screen 800x600 at 16bpp"},
      {{5, 1}, 1ull << 30, {1024, 768, 24}, "Linux 5.01    Mem 1024MB    Screen 1024x768 at 24bpp"},
      {{6, 0},
       (16ull << 30) + 12345,
       {1280, 1024, 32},
       "Linux 6.00    Mem 16384MB    Screen 1280x1024 at 32bpp"},
  };
  for (const Case& c : cases) {
    run_.system.version = c.version;
    run_.system.memory = c.memory;
    run_.system.screen = c.screen;
    run_.Create();
    ASSERT_FALSE(run_.frame->Quitting()) << c.line;
    box().show();
    EXPECT_EQ(box().MachineDesc->text(), QString::fromLatin1(c.line));
    // The whole line stays inside its box.
    EXPECT_LE(QFontMetrics(box().MachineDesc->font()).horizontalAdvance(c.line),
              box().MachineDesc->width())
        << c.line;
    box().hide();
  }
}

// The about entries of the control screen's, the explore screen's and the map's menus show
// the box modally, marked as showing while it is up; OK closes it.
TEST_F(AboutBoxTest, EveryAboutEntryShowsTheBox) {
  ASSERT_TRUE(run_.Start());
  app::WindowSet& windows = *run_.windows;
  EXPECT_EQ(box().size(), QSize(368, 344));
  EXPECT_EQ(box().windowTitle(), QStringLiteral("About Vantiqo Pelmory"));
  EXPECT_EQ(box().Label1->palette().color(QPalette::WindowText), QColor(236, 215, 19));
  std::vector<bool> showing;
  run_.dialogs.modal = [&](QDialog& dialog) {
    EXPECT_EQ(&dialog, static_cast<QDialog*>(&box()));
    dialog.show();
    showing.push_back(box().AboutBoxShowing() &&
                      box().MachineDesc->text().startsWith("Linux 6.01"));
    box().OKButton->click();
    return dialog.result();
  };
  for (QAction* about : {windows.HVHomeWin->About, windows.HVExplore->About, windows.MapWin->About})
    about->trigger();
  EXPECT_EQ(showing, std::vector<bool>(3, true));
  EXPECT_FALSE(box().AboutBoxShowing());
  EXPECT_EQ(box().result(), QDialog::Accepted);
}

// Both links put the program's screens and the box on the task bar, then open their page of
// the maker's site in the desktop's browser; the box returns with the program.
TEST_F(AboutBoxTest, TheLinksMinimiseTheProgramAndOpenTheSite) {
  ASSERT_TRUE(run_.Start());
  app::WindowSet& windows = *run_.windows;
  struct Case {
    QLabel* link;
    const char* page;
  };
  const Case cases[] = {{box().Label1, "www.vantiqo.example"},
                        {windows.UpgradeBox->Label4, "www.vantiqo.example/PAGE5.htm"}};
  for (const Case& c : cases) {
    fixtures::BrowserStandIn desktop;
    desktop.Register("http", desktop.QuotedScript() + " %u");
    QWidget& linkBox = *c.link->window();
    windows.HVExplore->showNormal();
    linkBox.show();
    Click(*c.link);
    EXPECT_TRUE(windows.HVExplore->windowState() & Qt::WindowMinimized) << c.page;
    EXPECT_TRUE(linkBox.windowState() & Qt::WindowMinimized) << c.page;
    EXPECT_EQ(desktop.RecordedArguments(), QStringList{QString::fromLatin1(c.page)});
    // Restoring the program brings the box back with it.
    windows.HVExplore->showNormal();
    EXPECT_FALSE(linkBox.windowState() & Qt::WindowMinimized) << c.page;
    linkBox.hide();
  }
}

}  // namespace
