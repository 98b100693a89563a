#pragma once

// The about box: the product, its maker and the system it runs on.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace frame {
class AppFrame;
class StartupFacts;
}  // namespace frame

// Shown modally from the context menus' "About..." entries.
class THVAboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit THVAboutBox(frame::AppFrame& frame);

  void FormCreate();

  // Set while the box is on screen, so that the map keeps it in front.
  bool AboutBoxShowing() const { return showing_; }

  // The machine line: the system and its version, the memory and the screen, as the
  // start-up checks found them ("Linux 6.01    Mem 1024MB    Screen 800x600 at 24bpp").
  static QString MachineLine(const frame::StartupFacts& facts);

  // The web address: a running slideshow stops, the program goes to the task bar and the
  // browser opens the maker's site.
  void Label1Click();

  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* StaticText1 = nullptr;
  QLabel* Label2 = nullptr;  // the telephone number
  QLabel* Label1 = nullptr;  // the web address
  QLabel* Copyright = nullptr;
  QLabel* MachineTitle = nullptr;
  QLabel* MachineDesc = nullptr;
  QPushButton* OKButton = nullptr;

 signals:
  // A running slideshow is to stop and hand over to the explore screen, and the program's
  // screens are to go to the task bar, before the browser comes up.
  void minimiseRequested();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  frame::AppFrame& frame_;
  bool showing_ = false;
};
