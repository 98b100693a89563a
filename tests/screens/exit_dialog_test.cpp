#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

#include "app/window_set.h"
#include "control/control_window.h"
#include "frame/app_frame.h"
#include "screens/exit_dialog.h"
#include "support/fixtures.h"
#include "support/program.h"

namespace {

class ExitDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    fixtures::WriteDisc(run_.Disc(), data::AssembleTables(fixtures::SmallEdition()));
    ASSERT_TRUE(run_.Start());
    run_.windows->HVHomeWin->show();
  }
  TExitInfoDlg& dialog() { return *run_.windows->ExitInfoDlg; }
  // The dialog shown as the program shows it, and what `user` does while it is up; the
  // result once it closes, or Rejected when it stays up for two seconds.
  void Answer(const std::function<void()>& user) {
    run_.dialogs.modal = [this, user](QDialog& shown) {
      shown.show();
      user();
      if (!fixtures::WaitFor([&] { return !shown.isVisible(); }, 2000)) shown.reject();
      return shown.result();
    };
  }

  fixtures::Program run_;
};

TEST_F(ExitDialogTest, LeftAloneItClosesAsExitWhenTheJingleEnds) {
  Answer([] {});
  run_.windows->RequestExit();
  EXPECT_EQ(dialog().result(), QDialog::Accepted);
  EXPECT_TRUE(run_.frame->Quitting());
}

TEST_F(ExitDialogTest, AClickInTheTextKeepsItOpenAndCancelStopsTheJingle) {
  Answer([this] {
    EXPECT_TRUE(dialog().JinglePlayer.IsPlaying());
    QWidget* text = dialog().TextDisplay->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), text->mapToGlobal(QPoint(20, 20)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &press);
    EXPECT_FALSE(dialog().AutoExit());
    // Well past the quarter-second jingle, still up.
    fixtures::WaitFor([] { return false; }, fixtures::kTuneMs + 400);
    EXPECT_TRUE(dialog().isVisible());
    dialog().CancelBtn->click();
  });
  run_.windows->RequestExit();
  EXPECT_EQ(dialog().result(), QDialog::Rejected);
  EXPECT_FALSE(run_.frame->Quitting());
  EXPECT_FALSE(dialog().JinglePlayer.IsPlaying());

  // Asked again, it plays from the start and would close by itself again.
  Answer([this] { EXPECT_TRUE(dialog().AutoExit()); });
  run_.windows->RequestExit();
  EXPECT_TRUE(run_.frame->Quitting());
}

}  // namespace
