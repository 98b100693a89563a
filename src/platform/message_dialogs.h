#pragma once

// The message boxes and modal dialogs as the user sees them (Qt's message box).

#include "platform/dialogs.h"

namespace platform {

// The dialogs interface on the application's standard modal message boxes.
class MessageDialogs final : public Dialogs {
 public:
  void ShowMessage(Icon icon, const QString& title, const QString& text) override;
  bool AskRetryOrCancel(const QString& title, const QString& text) override;
  int ExecModal(QDialog& dialog) override;
  void Beep() override;
  QString GetOpenFileName(const QString& title, const QString& folder,
                          const QString& filter) override;
  bool ExecPrintDialog(QPrinter& printer) override;
  bool ExecPageSetupDialog(QPrinter& printer) override;
};

}  // namespace platform
