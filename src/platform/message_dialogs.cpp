/*
 * Implements the dialogs interface with real Qt windows. Each method builds a modal dialog on the
 * stack, runs it with exec, and turns its result into the interface's return value. The message
 * boxes and the print and page set-up dialogs are kept above other windows.
 */
#include "platform/message_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>

namespace platform {

void MessageDialogs::ShowMessage(Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon == Icon::Error     ? QMessageBox::Critical
                  : icon == Icon::Warning ? QMessageBox::Warning
                                          : QMessageBox::Information,
                  title, text, QMessageBox::Ok);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

bool MessageDialogs::AskRetryOrCancel(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Retry | QMessageBox::Cancel);
  // Retry is the default button, so Enter retries; the result is true only when exec returns
  // Cancel.
  box.setDefaultButton(QMessageBox::Retry);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  return box.exec() == QMessageBox::Cancel;
}

int MessageDialogs::ExecModal(QDialog& dialog) {
  return dialog.exec();
}

void MessageDialogs::Beep() {
  QApplication::beep();
}

QString MessageDialogs::GetOpenFileName(const QString& title, const QString& folder,
                                        const QString& filter) {
  // The dialog has no parent window, and Qt returns an empty string when the user cancels.
  return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
}

bool MessageDialogs::ExecPrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer);
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  // Any result other than Accepted counts as cancelled.
  return dialog.exec() == QDialog::Accepted;
}

bool MessageDialogs::ExecPageSetupDialog(QPrinter& printer) {
  QPageSetupDialog dialog(&printer);
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
