#include "control/control_window.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app_frame.h"
#include "app/app_name.h"
#include "app/window_style.h"
#include "map/map_window.h"

THVHomeWin::THVHomeWin(app::AppFrame& frame) : frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("HVHomeWin"));
  setWindowTitle(app::kNationalTitle + QStringLiteral(" Home/Control Screen"));
  CreateControls();
  if (frame_.FirstTimeInit() && !frame_.Quitting()) SetUp();
}

void THVHomeWin::CreateControls() {
  ProdTitle = new QLabel(app::kProductTitle, this);
  ProdTitle->setObjectName(QStringLiteral("ProdTitle"));
  ProdTitle->setAlignment(Qt::AlignCenter);

  CloseBtn = new QPushButton(QStringLiteral("Exit"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setToolTip(QStringLiteral("Exit application"));
  connect(CloseBtn, &QPushButton::clicked, this, &THVHomeWin::CloseBtnClick);

  // The show options live on the Slideshow tab; they hold their state from start-up on.
  optionsBox_ = new QWidget(this);
  optionsBox_->hide();
  auto* options = new QVBoxLayout(optionsBox_);
  MusicOn = new QCheckBox(QStringLiteral("Music"), optionsBox_);
  MusicOn->setObjectName(QStringLiteral("MusicOn"));
  RadioButton1 = new QRadioButton(QStringLiteral("Product text"), optionsBox_);
  RadioButton2 = new QRadioButton(QStringLiteral("Scrolling titles"), optionsBox_);
  RadioButton3 = new QRadioButton(QStringLiteral("Captions"), optionsBox_);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
  for (QWidget* control :
       {static_cast<QWidget*>(MusicOn), static_cast<QWidget*>(RadioButton1),
        static_cast<QWidget*>(RadioButton2), static_cast<QWidget*>(RadioButton3)})
    options->addWidget(control);

  MusicMenu = new QMenu(this);
  auto* musicGroup = new QActionGroup(MusicMenu);
  StandardMusic = MusicMenu->addAction(QStringLiteral("&Standard Music"));
  MusicIHaveLoaded = MusicMenu->addAction(QStringLiteral("&Music I Have Loaded"));
  for (QAction* item : {StandardMusic, MusicIHaveLoaded}) {
    item->setCheckable(true);
    musicGroup->addAction(item);
  }
}

void THVHomeWin::SetUp() {
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;

  const int w = frame_.ScreenWidth();
  const int h = frame_.ScreenHeight();
  app::StyleFullScreenWindow(*this, frame_);
  setWindowState(Qt::WindowMaximized);

  leftColumnWidth_ = w * 356 / 800;
  miniMapWidth_ = w * 384 / 800;
  ProdTitle->setGeometry(0, 0, leftColumnWidth_, h * 60 / 600);
  QFont titleFont = ProdTitle->font();
  titleFont.setPixelSize(27);
  titleFont.setBold(true);
  ProdTitle->setFont(titleFont);

  const int exitLeft = leftColumnWidth_ + miniMapWidth_;
  CloseBtn->setGeometry(exitLeft, h * 8 / 600, w - exitLeft, 30);

  ApplyStoredOptions();

  frame_.LoadGazetteer();
  if (frame_.Quitting()) return;
  TMapWin::CheckMapTiles(frame_);
}

void THVHomeWin::ApplyStoredOptions() {
  const app::OptionBits& state = frame_.StateBits();
  MusicOn->setChecked(!state.GetStateBit(app::OptionBits::kMusicOff));
  StandardMusic->setChecked(true);
  if (state.GetStateBit(app::OptionBits::kUserMusic)) MusicIHaveLoaded->setChecked(true);
  RadioButton1->setChecked(true);
  if (state.GetStateBit(app::OptionBits::kScrollingTitles)) RadioButton2->setChecked(true);
  if (state.GetStateBit(app::OptionBits::kCaptions)) RadioButton3->setChecked(true);
}

THVHomeWin::Options THVHomeWin::CurrentOptions() const {
  return {MusicOn->isChecked(), MusicIHaveLoaded->isChecked(), RadioButton2->isChecked(),
          RadioButton3->isChecked()};
}

void THVHomeWin::ClearActiveControl() {
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void THVHomeWin::CloseBtnClick() {
  frame_.RequestExit();
}
