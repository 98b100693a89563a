#include "control/control_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "art/button_glyphs.h"
#include "control/control_layout.h"
#include "control/show_tab.h"
#include "data/gazetteer.h"
#include "frame/app_frame.h"
#include "frame/app_name.h"
#include "frame/explore_state.h"
#include "frame/window_style.h"
#include "map/tile_check.h"

namespace {

// Where exploring starts when the user goes to the explore screen before choosing a place.
constexpr int kHomePointX = 1476;
constexpr int kHomePointY = 2510;

}  // namespace

THVHomeWin::THVHomeWin(frame::AppFrame& frame, frame::ExploreState& state)
    : frame_(frame), state_(state) {
  setObjectName(QStringLiteral("HVHomeWin"));
  setWindowTitle(frame::kNationalTitle + QStringLiteral(" Home/Control Screen"));
  CreateControls();
}

void THVHomeWin::FormCreate() {
  if (frame_.FirstTimeInit() && !frame_.Quitting()) SetUp();
}

void THVHomeWin::CreateControls() {
  ProdTitle = new QLabel(frame::kProductTitle, this);
  ProdTitle->setObjectName(QStringLiteral("ProdTitle"));
  ProdTitle->setAlignment(Qt::AlignCenter);

  CloseBtn = new QPushButton(QStringLiteral("Exit"), this);
  CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
  CloseBtn->setToolTip(QStringLiteral("Exit application"));
  connect(CloseBtn, &QPushButton::clicked, this, &THVHomeWin::exitRequested);

  IconImage = new QToolButton(this);
  IconImage->setObjectName(QStringLiteral("IconImage"));
  IconImage->setToolTip(QStringLiteral("Go to explore screen (Home key)"));
  IconImage->setFocusPolicy(Qt::NoFocus);
  IconImage->setAutoRaise(true);
  connect(IconImage, &QToolButton::clicked, this, &THVHomeWin::IconImageClick);

  // The show options live on the Slideshow page; they hold their state from start-up on.
  showSheet_ = new control::ShowTab(this);
  showSheet_->hide();
  MusicOn = showSheet_->MusicOn;
  RadioButton1 = showSheet_->RadioButton1;
  RadioButton2 = showSheet_->RadioButton2;
  RadioButton3 = showSheet_->RadioButton3;
  MusicMenu = showSheet_->MusicPopupMenu;
  StandardMusic = showSheet_->StandardMusic;
  MusicIHaveLoaded = showSheet_->MusicIHaveLoaded;
}

void THVHomeWin::SetUp() {
  frame_.EnsureEnvironmentChecked();
  if (frame_.Quitting()) return;

  const frame::StartupFacts& facts = frame_.Facts();
  frame::StyleFullScreenWindow(*this, facts);

  leftColumnWidth_ = facts.ScaleX(356);
  miniMapWidth_ = facts.ScaleX(384);
  ProdTitle->setGeometry(0, 0, leftColumnWidth_, facts.ScaleY(60));
  ProdTitle->setFont(theme::PixelFont(theme::kTextFamily, 27, true));

  const int exitLeft = leftColumnWidth_ + miniMapWidth_;
  CloseBtn->setGeometry(exitLeft, facts.ScaleY(8), facts.ScreenWidth() - exitLeft, 30);

  // The icon button at the bottom left, under the page tabs.
  const int left = control::IconImageLeft(facts.ScreenWidth());
  const QSize icon(68, 36);
  const int z = std::min(control::HomeTabsLeft(facts.ScreenWidth()), 12);
  IconImage->setGeometry(QRect(QPoint(left, facts.ScreenHeight() - z - icon.height()), icon));
  IconImage->setIcon(
      QPixmap::fromImage(art::DrawGlyph(art::Glyph::kToExplore, icon, devicePixelRatioF())));
  IconImage->setIconSize(icon);

  ApplyStoredOptions();

  frame_.LoadGazetteer();
  if (frame_.Quitting()) return;
  CheckMapTiles(frame_);
}

void THVHomeWin::ApplyStoredOptions() {
  const frame::OptionBits& state = frame_.StateBits();
  MusicOn->setChecked(!state.GetStateBit(frame::OptionBits::kMusicOff));
  StandardMusic->setChecked(true);
  if (state.GetStateBit(frame::OptionBits::kUserMusic)) MusicIHaveLoaded->setChecked(true);
  RadioButton1->setChecked(true);
  if (state.GetStateBit(frame::OptionBits::kScrollingTitles)) RadioButton2->setChecked(true);
  if (state.GetStateBit(frame::OptionBits::kCaptions)) RadioButton3->setChecked(true);
}

THVHomeWin::Options THVHomeWin::CurrentOptions() const {
  return {MusicOn->isChecked(), MusicIHaveLoaded->isChecked(), RadioButton2->isChecked(),
          RadioButton3->isChecked()};
}

void THVHomeWin::ClearActiveControl() {
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void THVHomeWin::IconImageClick() {
  const data::Gazetteer& g = frame_.Gazetteer();
  const bool within = state_.ExploreWithinSet();
  const int16_t current = state_.CurrentPlace();
  if (!g.HasPlace(current)) {
    state_.SetCurrentPlace(within ? g.NearestFoundPlace(kHomePointX, kHomePointY, -1)
                                  : g.NearestPlace(kHomePointX, kHomePointY, -1));
    state_.SetArrivalMode(0);
  } else if (within) {
    // A place of the set stays where it is; another goes to the set's nearest.
    const data::PlaceRecord& place = g.Place(current);
    state_.SetCurrentPlace(g.NearestFoundPlace(place.x, place.y, -1));
  }
  if (!g.HasPlace(state_.CurrentPlace())) return;
  emit exploreRequested();
}

void THVHomeWin::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Home && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
    IconImageClick();
    return;
  }
  QWidget::keyPressEvent(event);
}
