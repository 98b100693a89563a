#pragma once

// The program's modal boxes and its beep as an interface, so that tests can answer them.

#include <QString>

class QDialog;
class QPrinter;

namespace platform {

// Every modal question the program asks goes through this interface, so that tests can
// answer it without a person and without a real window.
class Dialogs {
 public:
  enum class Icon { Error, Warning, Information };

  virtual ~Dialogs() = default;

  // An OK box.
  virtual void ShowMessage(Icon icon, const QString& title, const QString& text) = 0;
  // A box with Retry and Cancel; true when the user chose Cancel.
  virtual bool AskRetryOrCancel(const QString& title, const QString& text) = 0;
  // Shows one of the program's own dialogs modally and returns its result code.
  virtual int ExecModal(QDialog& dialog) = 0;
  // The system's default beep, for a request that cannot be carried out.
  virtual void Beep() = 0;
  // A file the user chooses to open, starting in `folder`, offered through `filter` (Qt's
  // "Description (*.a *.b)" form); empty when the user cancels.
  virtual QString GetOpenFileName(const QString& title, const QString& folder,
                                  const QString& filter) = 0;
  // The print dialog for `printer`; true when the user chose to print (the dialog has set the
  // printer up), false when they cancelled.
  virtual bool ExecPrintDialog(QPrinter& printer) = 0;
  // The page set-up dialog for `printer`; true when the user accepted the changes.
  virtual bool ExecPageSetupDialog(QPrinter& printer) = 0;
};

}  // namespace platform
