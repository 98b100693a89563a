#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/dialogs.h"

namespace fixtures {

// Answers the program's dialogs from a script and records what was shown.
class FakeDialogs final : public platform::Dialogs {
 public:
  struct Message {
    Icon icon;
    QString title;
    QString text;
  };

  void ShowMessage(Icon icon, const QString& title, const QString& text) override;
  bool AskRetryOrCancel(const QString& title, const QString& text) override;
  int ExecModal(QDialog& dialog) override;
  void Beep() override { ++beeps; }
  QString GetOpenFileName(const QString& title, const QString& folder,
                          const QString& filter) override;
  bool ExecPrintDialog(QPrinter& printer) override;
  bool ExecPageSetupDialog(QPrinter& printer) override;

  std::vector<Message> messages;
  std::deque<bool> retryCancelAnswers;  // true: Cancel; an empty queue answers Cancel
  // Runs the program's own modal dialogs; by default the dialog is rejected unseen.
  std::function<int(QDialog&)> modal;
  int modalCount = 0;
  int beeps = 0;
  // The files the user chooses, one per file dialog (an empty queue cancels), and the folder
  // and filter each dialog opened with.
  std::deque<QString> openFileAnswers;
  std::vector<QString> openFileFolders;
  QString openFileFilter;
  // The print and page set-up dialogs: each answers true to print (or accept); unset, the
  // user cancels. The counts say how often each was shown.
  std::function<bool(QPrinter&)> printDialog;
  std::function<bool(QPrinter&)> pageSetupDialog;
  int printDialogs = 0;
  int pageSetupDialogs = 0;
};

}  // namespace fixtures
