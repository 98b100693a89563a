#pragma once

// The exit dialog: the product's closing information, with Exit and Cancel.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

namespace frame {
class AppFrame;
}

// Every way out of the program passes through it; on showing, the screens behind it go.
class TExitInfoDlg final : public QDialog {
  Q_OBJECT

 public:
  explicit TExitInfoDlg(frame::AppFrame& frame);

  void FormCreate();
  // One-time set-up: formats the section headings of the credits.
  void SetUpExitDialog();

  QLabel* ProdTitleLabel = nullptr;
  QTextEdit* TextDisplay = nullptr;
  QPushButton* ExitBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  // The credits, in five sections, each introduced by a heading line.
  static QString CreditsText();

 signals:
  // The dialog is up: the main windows are to be hidden.
  void shown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  frame::AppFrame& frame_;
};
