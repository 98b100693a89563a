/*
 * Runs the whole program through fixtures::Program and checks it from start-up to shutdown: disc
 * data and stored option bits are written first, the frame is created, then windows, dialogs and
 * saved options are inspected. FrameTest wraps one Program and adds helpers that write and read
 * the option value in the user and machine copies. Any test that opens the exit dialog first
 * installs Press as the modal handler, so the dialog's exec is answered by a queued button click.
 * The data-problem tests build a fresh Program for each case, so no file left by one case is seen
 * by the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "control/control_window.h"
#include "explore/explore_window.h"
#include "platform/instance_lock.h"
#include "screens/exit_dialog.h"
#include "screens/start_window.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace {

using frame::OptionBits;
using Root = platform::SettingsStore::Root;

// Answers the exit dialog by pressing one of its buttons while it runs modally.
std::function<int(QDialog&)> Press(QPushButton* TExitInfoDlg::*button) {
  // The member pointer is captured by value, so the returned handler can press the same button on
  // every exit dialog it is given.
  return [button](QDialog& dialog) {
    auto& exitDialog = static_cast<TExitInfoDlg&>(dialog);
    // singleShot with a zero delay queues the click, so it runs only once exec's own event loop is
    // turning and the dialog is actually running.
    QTimer::singleShot(0, &dialog, [&exitDialog, button] { (exitDialog.*button)->click(); });
    return dialog.exec();
  };
}

class FrameTest : public testing::Test {
 protected:
  // The key is created before the write because writes to the store need an existing key and fail
  // otherwise.
  void Store(Root root, uint32_t value) {
    ASSERT_TRUE(run_.store.CreateKey(root, OptionBits::kKeyPath));
    ASSERT_TRUE(run_.store.WriteValue(root, OptionBits::kKeyPath, OptionBits::kValueName, value));
  }
  // Returns nullopt when the value is missing or is not a 32-bit decimal number.
  std::optional<uint32_t> Stored(Root root) const {
    return run_.store.ReadValue(root, OptionBits::kKeyPath, OptionBits::kValueName);
  }
  app::WindowSet& windows() { return *run_.windows; }

  fixtures::Program run_;
};

TEST_F(FrameTest, RunsFromStartToExitAndSavesTheOptions) {
  fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()),
                      QByteArray("Extra\n"));
  // The machine copy lacks kUserMusic, which the user copy has, so the checks below show which
  // copy was read.
  Store(Root::Machine, OptionBits::kNoHelpAtStart | OptionBits::kScrollingTitles);
  Store(Root::User,
        OptionBits::kNoHelpAtStart | OptionBits::kUserMusic | OptionBits::kScrollingTitles);

  run_.Create();
  ASSERT_FALSE(run_.frame->Quitting());
  EXPECT_TRUE(run_.dialogs.messages.empty());
  EXPECT_TRUE(run_.gazetteer.Loaded());
  EXPECT_EQ(run_.gazetteer.ExtraText(), "Extra\n");
  THVHomeWin& home = *windows().HVHomeWin;
  // The user copy decides the options shown.
  EXPECT_TRUE(home.MusicOn->isChecked());
  // Checked because the user copy has kUserMusic, which the machine copy does not.
  EXPECT_TRUE(home.MusicIHaveLoaded->isChecked());
  EXPECT_TRUE(home.RadioButton2->isChecked());

  windows().HVStartWin->show();
  // WaitFor is needed because home becomes visible only after the start sequence has run through
  // the event loop.
  ASSERT_TRUE(fixtures::WaitFor([&] { return home.isVisible(); }));
  EXPECT_FALSE(windows().HVStartWin->isVisible());
  EXPECT_FALSE(run_.frame->FirstTimeInit());
  EXPECT_TRUE(run_.frame->StartSequenceOver());

  // These changes drop kUserMusic and kScrollingTitles and add kMusicOff and kCaptions, while
  // kNoHelpAtStart is left alone, which gives the expected value below.
  home.MusicOn->setChecked(false);
  home.RadioButton3->setChecked(true);
  home.StandardMusic->setChecked(true);
  // Installed before the click, because CloseBtn opens the exit dialog modally and this handler
  // must answer it with ExitBtn.
  run_.dialogs.modal = Press(&TExitInfoDlg::ExitBtn);
  home.CloseBtn->click();

  EXPECT_EQ(run_.dialogs.modalCount, 1);
  EXPECT_TRUE(run_.frame->Quitting());
  EXPECT_FALSE(home.isVisible());
  EXPECT_FALSE(home.isEnabled());
  // Quitting unloads the gazetteer.
  EXPECT_FALSE(run_.gazetteer.Loaded());
  // Bits 2 and 16 set, 4 and 8 clear, bit 1 as it was, in both copies.
  const uint32_t expected =
      OptionBits::kNoHelpAtStart | OptionBits::kMusicOff | OptionBits::kCaptions;
  // Both copies end up with one value, even though they started out different.
  EXPECT_EQ(Stored(Root::User), expected);
  EXPECT_EQ(Stored(Root::Machine), expected);
}

TEST_F(FrameTest, ALogoutOrCtrlCLeavesThroughTheQuitPath) {
  fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
  // Each signal gets its own start; the user copy is reset to 0 each time, so kMusicOff alone is
  // the saved result of unchecking MusicOn.
  for (const int signalNumber : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signalNumber);
    Store(Root::User, 0);
    ASSERT_TRUE(run_.Start());
    windows().HVHomeWin->show();
    windows().HVHomeWin->MusicOn->setChecked(false);
    // The handler is installed after the window changes, so the quit path has those options to
    // save.
    run_.frame->QuitOnTerminationSignals();
    // raise returns once the signal is delivered, but the quit itself happens later, which is why
    // the next line waits.
    ASSERT_EQ(::raise(signalNumber), 0);
    ASSERT_TRUE(fixtures::WaitFor([&] { return run_.frame->Quitting(); }));
    EXPECT_FALSE(windows().HVHomeWin->isVisible());
    EXPECT_EQ(Stored(Root::User), OptionBits::kMusicOff);
    // The marker is let go: another instance may start.
    platform::InstanceLock next(run_.Folder(), QStringLiteral("VantiqoPelmoryRunning"));
    EXPECT_EQ(next.Acquire(), platform::InstanceLock::Result::kAcquired);
  }
}

TEST_F(FrameTest, LaysTheWindowsOutForTheScreen) {
  fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
  struct Case {
    int width, height;
    QRect start;
    int leftColumn, miniMap;
  };
  // Worked example at 800 wide: the close button starts at 356 + 384 = 740 and ends at column 799;
  // at 1024 it starts at 455 + 491 = 946 and ends at 1023.
  const Case cases[] = {{800, 600, QRect(219, 140, 362, 201), 356, 384},
                        {1024, 768, QRect(280, 179, 463, 257), 455, 491}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The screen is set before Create, which lays the windows out from it.
    run_.system.screen = {c.width, c.height, 24};
    run_.Create();
    ASSERT_FALSE(run_.frame->Quitting());
    EXPECT_EQ(windows().HVStartWin->geometry(), c.start);
    EXPECT_EQ(windows().HVHomeWin->geometry(), QRect(0, 0, c.width, c.height));
    EXPECT_EQ(windows().HVHomeWin->LeftColumnWidth(), c.leftColumn);
    EXPECT_EQ(windows().HVHomeWin->MiniMapWidth(), c.miniMap);
    EXPECT_EQ(windows().HVHomeWin->CloseBtn->geometry().left(), c.leftColumn + c.miniMap);
    EXPECT_EQ(windows().HVHomeWin->CloseBtn->geometry().right(), c.width - 1);
  }
}

TEST_F(FrameTest, CancelReturnsToTheWindowThatAsked) {
  fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
  ASSERT_TRUE(run_.Start());
  // Every exit request in this test is answered with Cancel.
  run_.dialogs.modal = Press(&TExitInfoDlg::CancelBtn);

  struct Case {
    int returnWindow;
    QWidget* shownAfter;
  };
  // With kReturnNone the home window stays up; with kReturnExplore, cancelling brings back
  // HVExplore.
  const Case cases[] = {{frame::AppFrame::kReturnNone, windows().HVHomeWin},
                        {frame::AppFrame::kReturnExplore, windows().HVExplore}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returnWindow);
    windows().HVHomeWin->show();
    run_.frame->SetReturnWindow(c.returnWindow);
    windows().RequestExit();
    EXPECT_FALSE(run_.frame->Quitting());
    EXPECT_TRUE(c.shownAfter->isVisible());
    EXPECT_TRUE(windows().HVHomeWin->isEnabled());
    // Cancelling resets the return window, so a stale choice does not carry over to the next exit
    // request.
    EXPECT_EQ(run_.frame->ReturnWindow(), frame::AppFrame::kReturnNone);
    // Hidden so that the next case starts with only the home window shown.
    c.shownAfter->hide();
  }
  // One dialog for each case.
  EXPECT_EQ(run_.dialogs.modalCount, 2);
  EXPECT_FALSE(windows().ExitInfoDlg->isVisible());
}

TEST(FrameDataTest, DataProblemsEndTheProgramWithTheirMessage) {
  const QByteArray good = fixtures::GazetteerBytes(data::AssembleTables(fixtures::SmallEdition()));
  const QByteArray kPipe = "(a named pipe)";
  // The table is either missing, one byte short, or a named pipe.
  const std::pair<std::optional<QByteArray>, const char*> cases[] = {
      {std::nullopt, "Cannot read data file - is Vantiqo Pelmory correctly installed?"},
      {good.left(good.size() - 1),
       "Data file not understood - is Vantiqo Pelmory correctly installed?"},
      // Reading a pipe would wait for ever, before any window is up.
      {kPipe, "Cannot read data file - is Vantiqo Pelmory correctly installed?"},
  };
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(message);
    // A new Program for each case, so files from one case do not reach the next.
    fixtures::Program run;
    // The map pictures are there: the mini-map is read before the table.
    fixtures::WriteMapTiles(run.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    const QString table = run.Disc() + "/BTab.dat";
    // mkfifo needs the folder to exist, so it is made first; the other cases get their folder from
    // WriteFile.
    if (file == kPipe) {
      ASSERT_TRUE(QDir().mkpath(run.Disc()));
      ASSERT_EQ(::mkfifo(QFile::encodeName(table).constData(), 0600), 0);
    } else if (file) {
      fixtures::WriteFile(table, *file);
    }
    run.Create();

    EXPECT_TRUE(run.frame->Quitting());
    // The start sequence counts as over even when it ended in an error.
    EXPECT_TRUE(run.frame->StartSequenceOver());
    ASSERT_EQ(run.dialogs.messages.size(), 1u);
    EXPECT_EQ(run.dialogs.messages[0].title, "Vantiqo Pelmory Error");
    EXPECT_EQ(run.dialogs.messages[0].text, message);
    EXPECT_FALSE(run.gazetteer.Loaded());
    EXPECT_FALSE(run.windows->HVExplore->IsSetUp());  // no later set-up step ran
  }
}

TEST(FrameDataTest, ASideTextThatIsAPipeCountsAsAbsent) {
  // The whole disc is written, and then the side text alone is replaced by a pipe.
  fixtures::Program run;
  fixtures::WriteDisc(run.Disc(), data::AssembleTables(fixtures::SmallEdition()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(run.Disc() + "/ExtraText.txt").constData(), 0600), 0);
  ASSERT_TRUE(run.Start());
  // Start still succeeds; the pipe is not read and yields no text.
  EXPECT_FALSE(run.gazetteer.ExtraText().has_value());
}

}  // namespace
