#pragma once

// The exit dialog: the product's closing information, with Exit and Cancel.

#include <QDialog>

#include "platform/midi_player.h"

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
  platform::MidiPlayer JinglePlayer;
  // Whether the end of the jingle closes the dialog as Exit would: set on each showing,
  // cleared once the user touches the text.
  bool AutoExit() const { return autoExit_; }

  // The credits, in five sections, each introduced by a heading line.
  static QString CreditsText();

 signals:
  // The dialog is up: the main windows are to be hidden.
  void shown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void JinglePlayerNotify();

  frame::AppFrame& frame_;
  bool autoExit_ = false;
};
