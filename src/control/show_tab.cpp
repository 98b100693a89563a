#include "control/show_tab.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "control/page_style.h"
#include "control/tab_layouts.h"
#include "control/tile_panel.h"
#include "frame/window_style.h"
#include "theme/theme.h"

namespace control {
namespace {

constexpr QSize kTileSize(150, 140);
constexpr int kTitleRows = 3;
// Design positions of the panel of tiles and of the options under it.
constexpr QPoint kShowPanelPosition(8, 32);
constexpr QPoint kOptionBoxPosition(8, 322);

struct ShowTile {
  QPoint position;  // in ShowPanel
  const char* title;
  const char* hint;
};
const std::array<ShowTile, ShowTab::kShowCount> kShowTiles = {{
    {{4, 4}, "Beautiful Roduzir", "Sample many varied beautiful scenes"},
    {{156, 4}, "Round-Coast Trip", "Move clockwise around the coast"},
    {{4, 146}, "Everywhere", "See images of all places covered"},
    {{156, 146},
     "Last set found by\nSearch, Timeline\nor Tour",
     "See the last found set as a slideshow"},
}};
// The last found set as a show; there is none to show until something has been found.
constexpr int kLastSetShow = 3;

// The options' controls inside OptionBox: the caption styles in a column on the left, the
// seconds and the music on the right.
constexpr QSize kRadioSize(120, 20);
constexpr int kRadioLeft = 8;
constexpr int kFirstRadioTop = 18;
constexpr int kRadioPitch = 20;
constexpr QRect kSpinRect(136, 18, 44, 23);
constexpr QRect kSecondsRect(184, 19, 122, 20);
constexpr QRect kMusicRect(136, 50, 70, 20);
constexpr QRect kMusicButtonRect(210, 51, 19, 17);

QRadioButton* MakeStyle(QGroupBox* box, int row, const char* name, const QString& caption,
                        const QString& hint) {
  auto* button = new QRadioButton(caption, box);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  button->setGeometry(QRect(QPoint(kRadioLeft, kFirstRadioTop + row * kRadioPitch), kRadioSize));
  return button;
}

}  // namespace

ShowTab::ShowTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ShowSheet"));
  StylePage(*this);

  Label8 = MakePageLabel(this, QStringLiteral("Label8"), QStringLiteral("Choose a show"));
  Label9 = MakePageLabel(this, QStringLiteral("Label9"),
                         QStringLiteral("Then click place to start on map..."));

  ShowPanel = new QFrame(this);
  ShowPanel->setObjectName(QStringLiteral("ShowPanel"));
  ShowPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  ShowPanel->setGeometry(QRect(kShowPanelPosition, kShowPanelSize));
  for (int n = 0; n < kShowCount; ++n) {
    const ShowTile& show = kShowTiles[static_cast<size_t>(n)];
    // Shows 0 and 3 light, 1 and 2 mid grey: the tiles alternate like a chequer board.
    const bool light = n == 0 || n == 3;
    auto* tile =
        new TilePanel(ShowPanel, QStringLiteral("ShowPanel%1").arg(n), n, kTileSize,
                      light ? theme::kTileLight : theme::kTileMid,
                      QString::fromLatin1(show.title).split(QLatin1Char('\n')), kTitleRows);
    tile->move(show.position);
    tile->setToolTip(QString::fromLatin1(show.hint));
    tiles_[static_cast<size_t>(n)] = tile;
  }
  tiles_[kLastSetShow]->setEnabled(false);
  TabToDummy2 = new QLineEdit(ShowPanel);
  TabToDummy2->setObjectName(QStringLiteral("TabToDummy2"));
  TabToDummy2->setReadOnly(true);
  TabToDummy2->setFrame(false);
  // No size: it is there to hold the focus, not to be seen; hidden, it could not.
  TabToDummy2->setGeometry(0, 0, 0, 0);

  OptionBox = new QGroupBox(QStringLiteral("Options:"), this);
  OptionBox->setObjectName(QStringLiteral("OptionBox"));
  OptionBox->setGeometry(QRect(kOptionBoxPosition, kOptionBoxSize));
  RadioButton1 = MakeStyle(OptionBox, 0, "RadioButton1", QStringLiteral("Product text"),
                           QStringLiteral("See large scrolling product text"));
  RadioButton2 = MakeStyle(OptionBox, 1, "RadioButton2", QStringLiteral("Scrolling titles"),
                           QStringLiteral("See large scrolling view titles"));
  RadioButton3 = MakeStyle(OptionBox, 2, "RadioButton3", QStringLiteral("Captions"),
                           QStringLiteral("See small static view titles"));
  RadioButton1->setChecked(true);

  const QString secondsHint = QStringLiteral("Time each image shows for");
  CSpinEdit1 = new QSpinBox(OptionBox);
  CSpinEdit1->setObjectName(QStringLiteral("CSpinEdit1"));
  CSpinEdit1->setGeometry(kSpinRect);
  CSpinEdit1->setRange(kMinSeconds, kMaxSeconds);
  CSpinEdit1->setValue(kFirstSeconds);
  CSpinEdit1->setToolTip(secondsHint);
  KeepStandardColours(*CSpinEdit1);
  // Only the arrows change it: its text takes no typing.
  if (auto* text = CSpinEdit1->findChild<QLineEdit*>()) text->setReadOnly(true);
  StaticText46 = new QLabel(QStringLiteral("Seconds per image"), OptionBox);
  StaticText46->setObjectName(QStringLiteral("StaticText46"));
  StaticText46->setGeometry(kSecondsRect);
  StaticText46->setToolTip(secondsHint);

  MusicOn = new QCheckBox(QStringLiteral("Music"), OptionBox);
  MusicOn->setObjectName(QStringLiteral("MusicOn"));
  MusicOn->setGeometry(kMusicRect);
  MusicOn->setChecked(true);

  MusicPopupMenu = new QMenu(this);
  MusicPopupMenu->setObjectName(QStringLiteral("MusicPopupMenu"));
  MusicPopupMenu->setToolTipsVisible(true);
  auto* musicGroup = new QActionGroup(MusicPopupMenu);
  StandardMusic = MusicPopupMenu->addAction(QStringLiteral("&Standard Music"));
  StandardMusic->setObjectName(QStringLiteral("StandardMusic"));
  StandardMusic->setToolTip(QStringLiteral("Play standard music during slideshows"));
  MusicIHaveLoaded = MusicPopupMenu->addAction(QStringLiteral("&Music I Have Loaded"));
  MusicIHaveLoaded->setObjectName(QStringLiteral("MusicIHaveLoaded"));
  MusicIHaveLoaded->setToolTip(QStringLiteral("Play music I loaded during slideshows"));
  for (QAction* item : {StandardMusic, MusicIHaveLoaded}) {
    item->setCheckable(true);
    musicGroup->addAction(item);
  }
  StandardMusic->setChecked(true);
  MusicPopupMenu->addSeparator();
  LoadNewMusicFile = MusicPopupMenu->addAction(QStringLiteral("&Load New Slideshow Music"));
  LoadNewMusicFile->setObjectName(QStringLiteral("LoadNewMusicFile"));
  LoadNewMusicFile->setToolTip(QStringLiteral("Load a midi file of new slideshow music"));

  SpeedButton1 = new QToolButton(OptionBox);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton1->setToolTip(QStringLiteral("Load new music for slideshows"));
  SpeedButton1->setGeometry(kMusicButtonRect);
  SpeedButton1->setArrowType(Qt::DownArrow);
  KeepStandardColours(*SpeedButton1);
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  // The menu opens as the button goes down, its top left at the button's bottom left.
  connect(SpeedButton1, &QToolButton::pressed, this, [this] {
    MusicPopupMenu->popup(SpeedButton1->mapToGlobal(QPoint(0, SpeedButton1->height())));
  });
}

void ShowTab::LayOut(QSize sheet, int /*w*/, int h) {
  const ShowPageLayout l = LayOutShowPage(sheet, h, ShowPanel->size(), OptionBox->height(),
                                          Label8->height(), Label9->height());
  Label8->move(l.s, l.label8Top);
  ShowPanel->move(l.s, l.showPanelTop);
  OptionBox->move(l.s, l.optionBoxTop);
  Label9->move(l.s, l.label9Top);
}

}  // namespace control
