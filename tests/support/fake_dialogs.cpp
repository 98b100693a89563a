#include "support/fake_dialogs.h"

#include <QDialog>

namespace fixtures {

void FakeDialogs::ShowMessage(Icon icon, const QString& title, const QString& text) {
  messages.push_back({icon, title, text});
}

bool FakeDialogs::AskRetryOrCancel(const QString& title, const QString& text) {
  // Logged with the error icon, so retry prompts show up in the same list as plain messages.
  messages.push_back({Icon::Error, title, text});
  if (retryCancelAnswers.empty()) return true;
  const bool cancel = retryCancelAnswers.front();
  retryCancelAnswers.pop_front();
  return cancel;
}

QString FakeDialogs::GetOpenFileName(const QString& /*title*/, const QString& folder,
                                     const QString& filter) {
  // Every folder is kept in order, but only the latest filter is kept.
  openFileFolders.push_back(folder);
  openFileFilter = filter;
  if (openFileAnswers.empty()) return {};
  QString answer = openFileAnswers.front();
  openFileAnswers.pop_front();
  return answer;
}

int FakeDialogs::ExecModal(QDialog& dialog) {
  ++modalCount;
  return modal ? modal(dialog) : QDialog::Rejected;
}

bool FakeDialogs::ExecPrintDialog(QPrinter& printer) {
  ++printDialogs;
  return printDialog && printDialog(printer);
}

bool FakeDialogs::ExecPageSetupDialog(QPrinter& printer) {
  ++pageSetupDialogs;
  return pageSetupDialog && pageSetupDialog(printer);
}

}  // namespace fixtures
