#include "support/fake_dialogs.h"

#include <QDialog>

namespace fixtures {

void FakeDialogs::ShowMessage(Icon icon, const QString& title, const QString& text) {
  messages.push_back({icon, title, text});
}

bool FakeDialogs::AskRetryOrCancel(const QString& title, const QString& text) {
  messages.push_back({Icon::Error, title, text});
  if (retryCancelAnswers.empty()) return true;
  const bool cancel = retryCancelAnswers.front();
  retryCancelAnswers.pop_front();
  return cancel;
}

int FakeDialogs::ExecModal(QDialog& dialog) {
  ++modalCount;
  return modal ? modal(dialog) : QDialog::Rejected;
}

}  // namespace fixtures
