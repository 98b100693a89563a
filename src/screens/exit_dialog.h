#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace app {
class AppFrame;
}

// The exit dialog: the product's closing information, with Exit and Cancel. Every way out
// of the program passes through it.
class TExitInfoDlg final : public QDialog {
  Q_OBJECT

 public:
  explicit TExitInfoDlg(app::AppFrame& frame);

  // One-time set-up: formats the section headings of the credits.
  void SetUpExitDialog();

  QLabel* ProdTitleLabel = nullptr;
  QTextEdit* TextDisplay = nullptr;
  QPushButton* ExitBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  // The credits, in five sections, each introduced by a heading line.
  static QString CreditsText();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  app::AppFrame& frame_;
};
