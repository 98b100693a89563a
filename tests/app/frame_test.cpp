#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/app_frame.h"
#include "control/control_window.h"
#include "data/gazetteer.h"
#include "explore/explore_window.h"
#include "platform/settings_store.h"
#include "screens/exit_dialog.h"
#include "screens/start_window.h"
#include "support/fake_dialogs.h"
#include "support/fake_system.h"
#include "support/fixtures.h"

namespace {

using app::OptionBits;
using Root = platform::SettingsStore::Root;

bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
  QDeadlineTimer deadline(milliseconds);
  while (!done() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// Answers the exit dialog by pressing one of its buttons while it runs modally.
std::function<int(QDialog&)> Press(QPushButton* TExitInfoDlg::*button) {
  return [button](QDialog& dialog) {
    auto& exitDialog = static_cast<TExitInfoDlg&>(dialog);
    QTimer::singleShot(0, &dialog, [&exitDialog, button] { (exitDialog.*button)->click(); });
    return dialog.exec();
  };
}

class FrameTest : public testing::Test {
 protected:
  FrameTest() : store_(dir_.path() + "/user", dir_.path() + "/machine") {
    system_.runtimeFolder = dir_.path();
    system_.programFile = Disc() + "/vantiqo-pelmory";
  }

  QString Disc() const { return dir_.path() + "/cd"; }
  void Start() {
    frame_ = std::make_unique<app::AppFrame>(system_, dialogs_, store_, gazetteer_);
    frame_->CreateWindows();
  }
  void Store(Root root, uint32_t value) {
    ASSERT_TRUE(store_.CreateKey(root, OptionBits::kKeyPath));
    ASSERT_TRUE(store_.WriteValue(root, OptionBits::kKeyPath, OptionBits::kValueName, value));
  }
  std::optional<uint32_t> Stored(Root root) const {
    return store_.ReadValue(root, OptionBits::kKeyPath, OptionBits::kValueName);
  }

  QTemporaryDir dir_;
  fixtures::FakeSystem system_;
  fixtures::FakeDialogs dialogs_;
  platform::SettingsStore store_;
  data::Gazetteer gazetteer_;
  std::unique_ptr<app::AppFrame> frame_;
};

TEST_F(FrameTest, RunsFromStartToExitAndSavesTheOptions) {
  fixtures::WriteDisc(Disc(), data::AssembleTables(fixtures::SmallEdition()),
                      QByteArray("Extra\n"));
  Store(Root::Machine, OptionBits::kNoHelpAtStart | OptionBits::kScrollingTitles);
  Store(Root::User,
        OptionBits::kNoHelpAtStart | OptionBits::kUserMusic | OptionBits::kScrollingTitles);

  Start();
  ASSERT_FALSE(frame_->Quitting()) << dialogs_.messages.front().text.toStdString();
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(gazetteer_.Loaded());
  EXPECT_EQ(gazetteer_.ExtraText(), "Extra\n");
  THVHomeWin& home = *frame_->HVHomeWin;
  // The user copy decides the options shown.
  EXPECT_TRUE(home.MusicOn->isChecked());
  EXPECT_TRUE(home.MusicIHaveLoaded->isChecked());
  EXPECT_TRUE(home.RadioButton2->isChecked());

  frame_->HVStartWin->show();
  ASSERT_TRUE(WaitFor([&] { return home.isVisible(); }));
  EXPECT_FALSE(frame_->HVStartWin->isVisible());
  EXPECT_FALSE(frame_->FirstTimeInit());
  EXPECT_TRUE(frame_->StartSequenceOver());

  home.MusicOn->setChecked(false);
  home.RadioButton3->setChecked(true);
  home.StandardMusic->setChecked(true);
  dialogs_.modal = Press(&TExitInfoDlg::ExitBtn);
  home.CloseBtn->click();

  EXPECT_EQ(dialogs_.modalCount, 1);
  EXPECT_TRUE(frame_->Quitting());
  EXPECT_FALSE(home.isVisible());
  EXPECT_FALSE(home.isEnabled());
  EXPECT_FALSE(gazetteer_.Loaded());
  // Bits 2 and 16 set, 4 and 8 clear, bit 1 as it was, in both copies.
  const uint32_t expected =
      OptionBits::kNoHelpAtStart | OptionBits::kMusicOff | OptionBits::kCaptions;
  EXPECT_EQ(Stored(Root::User), expected);
  EXPECT_EQ(Stored(Root::Machine), expected);
}

TEST_F(FrameTest, LaysTheWindowsOutForTheScreen) {
  fixtures::WriteDisc(Disc(), data::AssembleTables(fixtures::SmallEdition()));
  struct Case {
    int width, height;
    QRect start;
    int leftColumn, miniMap;
  };
  const Case cases[] = {{800, 600, QRect(219, 140, 362, 201), 356, 384},
                        {1024, 768, QRect(280, 179, 463, 257), 455, 491}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    system_.screen = {c.width, c.height, 24};
    Start();
    ASSERT_FALSE(frame_->Quitting());
    EXPECT_EQ(frame_->HVStartWin->geometry(), c.start);
    EXPECT_EQ(frame_->HVHomeWin->geometry(), QRect(0, 0, c.width, c.height));
    EXPECT_EQ(frame_->HVHomeWin->LeftColumnWidth(), c.leftColumn);
    EXPECT_EQ(frame_->HVHomeWin->MiniMapWidth(), c.miniMap);
    EXPECT_EQ(frame_->HVHomeWin->CloseBtn->geometry().left(), c.leftColumn + c.miniMap);
    EXPECT_EQ(frame_->HVHomeWin->CloseBtn->geometry().right(), c.width - 1);
    frame_.reset();
  }
}

TEST_F(FrameTest, CancelReturnsToTheWindowThatAsked) {
  fixtures::WriteDisc(Disc(), data::AssembleTables(fixtures::SmallEdition()));
  Start();
  ASSERT_FALSE(frame_->Quitting());
  frame_->InitOtherWindows();
  dialogs_.modal = Press(&TExitInfoDlg::CancelBtn);

  struct Case {
    int returnWindow;
    QWidget* shownAfter;
  };
  const Case cases[] = {{app::AppFrame::kReturnNone, frame_->HVHomeWin},
                        {app::AppFrame::kReturnExplore, frame_->HVExplore}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.returnWindow);
    frame_->HVHomeWin->show();
    frame_->SetReturnWindow(c.returnWindow);
    frame_->RequestExit();
    EXPECT_FALSE(frame_->Quitting());
    EXPECT_TRUE(c.shownAfter->isVisible());
    EXPECT_TRUE(frame_->HVHomeWin->isEnabled());
    EXPECT_EQ(frame_->ReturnWindow(), app::AppFrame::kReturnNone);
    c.shownAfter->hide();
  }
  EXPECT_EQ(dialogs_.modalCount, 2);
  EXPECT_FALSE(frame_->ExitInfoDlg->isVisible());
}

TEST_F(FrameTest, DataProblemsEndTheProgramWithTheirMessage) {
  const QByteArray good = fixtures::GazetteerBytes(data::AssembleTables(fixtures::SmallEdition()));
  const std::pair<std::optional<QByteArray>, const char*> cases[] = {
      {std::nullopt, "Cannot read data file - is Vantiqo Pelmory correctly installed?"},
      {good.left(good.size() - 1),
       "Data file not understood - is Vantiqo Pelmory correctly installed?"},
  };
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(message);
    QTemporaryDir dir;
    fixtures::FakeSystem system;
    system.runtimeFolder = dir.path();
    system.programFile = dir.path() + "/cd/vantiqo-pelmory";
    if (file) fixtures::WriteFile(dir.path() + "/cd/BTab.dat", *file);
    fixtures::FakeDialogs dialogs;
    platform::SettingsStore store(dir.path() + "/user", dir.path() + "/machine");
    data::Gazetteer gazetteer;
    app::AppFrame frame(system, dialogs, store, gazetteer);
    frame.CreateWindows();

    EXPECT_TRUE(frame.Quitting());
    EXPECT_TRUE(frame.StartSequenceOver());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Vantiqo Pelmory Error");
    EXPECT_EQ(dialogs.messages[0].text, message);
    EXPECT_FALSE(gazetteer.Loaded());
    EXPECT_FALSE(frame.HVExplore->IsSetUp());  // no later set-up step ran
  }
}

}  // namespace
