#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/window_set.h"
#include "control/control_window.h"
#include "explore/explore_window.h"
#include "frame/app_frame.h"
#include "frame/explore_state.h"
#include "screens/help_window.h"
#include "screens/start_window.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace {

class HelpWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    fixtures::WritePhotos(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    ASSERT_TRUE(run_.Start());
  }
  THVHelpWin& help() { return *run_.windows->HVHelpWin; }
  static void Key(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
  }

  fixtures::Program run_;
};

TEST_F(HelpWindowTest, TheTextIsFormattedOnceWithItsTitleAndHeadings) {
  QTextDocument* text = help().HelpText->document();
  const QTextBlock title = text->firstBlock();
  EXPECT_EQ(title.text(), "Using Vantiqo Pelmory");
  EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const QFont body = QTextCursor(title.next().next()).charFormat().font();
  const QFont titleFont = QTextCursor(title).charFormat().font();
  EXPECT_TRUE(titleFont.bold());
  EXPECT_GT(titleFont.pixelSize(), body.pixelSize());
  EXPECT_FALSE(body.bold());
  for (const QString& heading : THVHelpWin::kHeadings) {
    SCOPED_TRACE(heading.toStdString());
    const QTextCursor found = text->find("        " + heading);
    ASSERT_FALSE(found.isNull());
    QTextCursor inside(text);
    inside.setPosition(found.selectionEnd() - 1);
    EXPECT_TRUE(inside.charFormat().font().bold());
  }
  // The copying section is gone: the text ends with the printing section (and the empty line
  // that stood before the copying section's heading).
  EXPECT_FALSE(text->toPlainText().contains("Copying To Other Applications"));
  EXPECT_TRUE(text->toPlainText().trimmed().endsWith("the part of the map you see."));
}

TEST_F(HelpWindowTest, F1ShowsAndHidesItAndOtherKeysReachTheScreenBelow) {
  THVExplore& explore = *run_.windows->HVExplore;
  run_.explore->SetCurrentPlace(0);
  run_.windows->HVHomeWin->hide();
  explore.show();
  explore.EHelp->trigger();  // F1's entry in the screen's menu
  ASSERT_TRUE(help().isVisible());
  // A key in the help window goes on to the explore screen: Space shows the next view.
  const int tab = run_.explore->CurrentTab();
  Key(help(), Qt::Key_Space);
  EXPECT_EQ(run_.explore->CurrentTab(), tab + 1);
  Key(*help().HelpText, Qt::Key_F1);
  EXPECT_FALSE(help().isVisible());
}

TEST_F(HelpWindowTest, TheStartUpChoiceIsKeptWhenTheWindowCloses) {
  help().show();
  help().NoHelpBox->setChecked(true);
  help().hide();
  EXPECT_TRUE(run_.frame->StateBits().GetStateBit(frame::OptionBits::kNoHelpAtStart));
  help().show();
  help().NoHelpBox->setChecked(false);
  help().hide();
  EXPECT_FALSE(run_.frame->StateBits().GetStateBit(frame::OptionBits::kNoHelpAtStart));
}

TEST(HelpAtStartTest, TheSequenceEndsWithTheHelpUnlessItWasTurnedOff) {
  for (const bool off : {false, true}) {
    SCOPED_TRACE(off);
    fixtures::Program run;
    fixtures::WriteDisc(run.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    run.Create();
    run.frame->StateBits().SetStateBit(frame::OptionBits::kNoHelpAtStart, off, true);
    run.windows->HVStartWin->show();
    ASSERT_TRUE(fixtures::WaitFor([&] { return run.windows->HVHomeWin->isVisible(); }));
    EXPECT_EQ(run.windows->HVHelpWin->isVisible(), !off);
  }
}

}  // namespace
