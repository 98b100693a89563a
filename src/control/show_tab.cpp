#include "control/show_tab.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <utility>

#include "art/button_glyphs.h"
#include "art/show_pictures.h"
#include "control/page_style.h"
#include "control/tab_layouts.h"
#include "control/tile_panel.h"
#include "data/gazetteer.h"
#include "frame/app_name.h"
#include "frame/window_style.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/midi_guard.h"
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
// The show the Tab key chooses when none was chosen before.
constexpr int kRoundCoastShow = 1;
constexpr int kGridColumns = 2;
// How see-through the last set's picture is while there is no set to show.
constexpr qreal kUnavailablePictureOpacity = 0.3;

// The music dialog.
const QString kMusicDialogTitle =
    QStringLiteral("Load MIDI file of new music for Vantiqo slideshows");
const QString kMusicFilter = QStringLiteral("MIDI music file (*.mid *.MID *.midi *.MIDI)");
// No tune comes near this; a larger file is something else with a MIDI name.
constexpr qint64 kLargestMusicFile = 64 * 1024 * 1024;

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

int ShowTileForKey(int chosen, int key) {
  const bool arrow =
      key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
  if (!arrow) return -1;
  if (chosen < 0 || chosen >= ShowTab::kShowCount) return 0;
  const bool left = chosen % kGridColumns == 0;
  const bool top = chosen < kGridColumns;
  switch (key) {
    case Qt::Key_Left:
      return left ? -1 : chosen - 1;
    case Qt::Key_Right:
      return left ? chosen + 1 : -1;
    case Qt::Key_Up:
      return top ? -1 : chosen - kGridColumns;
    default:  // Down
      return top ? chosen + kGridColumns : -1;
  }
}

ShowTab::ShowTab(QWidget* parent, data::Gazetteer& gazetteer, platform::Dialogs& dialogs,
                 QString userMusicPath)
    : QWidget(parent),
      gazetteer_(gazetteer),
      dialogs_(dialogs),
      userMusicPath_(std::move(userMusicPath)) {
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
    connect(tile, &TilePanel::clicked, this, &ShowTab::ChooseShow);
    tiles_[static_cast<size_t>(n)] = tile;
  }
  tiles_[kLastSetShow]->Picture->setGraphicsEffect(new QGraphicsOpacityEffect);
  UpdateLastSetTile();
  TabToDummy2 = new QLineEdit(ShowPanel);
  TabToDummy2->setObjectName(QStringLiteral("TabToDummy2"));
  TabToDummy2->setReadOnly(true);
  TabToDummy2->setFrame(false);
  // No size: it is there to hold the focus, not to be seen; hidden, it could not.
  TabToDummy2->setGeometry(0, 0, 0, 0);
  TabToDummy2->installEventFilter(this);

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
  connect(CSpinEdit1, &QSpinBox::valueChanged, this, &ShowTab::secondsChanged);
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
  connect(MusicPopupMenu, &QMenu::aboutToShow, this, &ShowTab::MusicPopupMenuPopup);
  connect(LoadNewMusicFile, &QAction::triggered, this, &ShowTab::LoadNewMusicFileClick);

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

// ---------------------------------------------------------------------------------------
// The shows

void ShowTab::ChooseShow(int n) {
  if (n < 0 || n >= kShowCount) return;
  if (n == kLastSetShow && !gazetteer_.FoundSetExists()) return;
  if (n != chosen_) {
    if (chosen_ != -1) tiles_[static_cast<size_t>(chosen_)]->SetChosen(false);
    tiles_[static_cast<size_t>(n)]->SetChosen(true);
    chosen_ = n;
    TabToDummy2->setFocus(Qt::OtherFocusReason);
  }
  // The coast tour's set is in coast order: shown, it goes round the coast.
  const int kind = n == kLastSetShow && gazetteer_.CoastRouteApplied()
                       ? static_cast<int>(data::kShowRoundCoast)
                       : n;
  gazetteer_.BuildShowList(kind);
  emit miniMapClearRequested();
  emit showListFlashRequested();
}

void ShowTab::ShowSheetShow() {
  if (chosen_ == kLastSetShow && gazetteer_.ShowGeneration() != gazetteer_.FoundSetGeneration()) {
    if (gazetteer_.FoundSetExists()) {
      ChooseShow(kLastSetShow);
    } else {
      // The set it showed is gone and nothing was found since: the show is no longer chosen
      // and its list empties, so that neither stands for a set the user cannot see.
      tiles_[kLastSetShow]->SetChosen(false);
      chosen_ = -1;
      gazetteer_.BuildShowList(data::kShowFoundSet);
    }
  }
  if (!gazetteer_.ShowListNotEmpty()) {
    if (chosen_ != -1) ChooseShow(chosen_);
  } else {
    emit showListFlashRequested();
  }
  UpdateLastSetTile();
}

void ShowTab::ShowSheetHide() {
  emit miniMapClearRequested();
}

void ShowTab::TabToDummy2Enter() {
  if (gazetteer_.ShowListNotEmpty())
    emit showListFlashRequested();
  else
    ChooseShow(chosen_ != -1 ? chosen_ : kRoundCoastShow);
}

void ShowTab::UpdateLastSetTile() {
  TilePanel* tile = tiles_[kLastSetShow];
  const bool available = gazetteer_.FoundSetExists();
  tile->setEnabled(available);
  // The title turns silver by itself on a disabled tile; the picture fades.
  auto* fade = static_cast<QGraphicsOpacityEffect*>(tile->Picture->graphicsEffect());
  fade->setOpacity(kUnavailablePictureOpacity);
  fade->setEnabled(!available);
}

bool ShowTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TabToDummy2) {
    if (event->type() == QEvent::KeyPress) {
      const int show = ShowTileForKey(chosen_, static_cast<QKeyEvent*>(event)->key());
      if (show != -1) {
        ChooseShow(show);
        return true;
      }
    } else if (event->type() == QEvent::FocusIn) {
      // Only the Tab key counts as the user entering the grid; the focus that choosing a
      // show or a page change puts here does not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) TabToDummy2Enter();
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// The music

void ShowTab::MusicPopupMenuPopup() {
  const bool loaded = platform::IsDataFile(userMusicPath_);
  if (!loaded) StandardMusic->setChecked(true);
  MusicIHaveLoaded->setEnabled(loaded);
}

QString ShowTab::MusicDialogFolder() const {
  if (!lastMusicFolder_.isEmpty()) return lastMusicFolder_;
  const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  if (!music.isEmpty() && QFileInfo(music).isDir()) return music;
  return QDir::homePath();
}

void ShowTab::ShowMusicError(const QString& text) {
  dialogs_.ShowMessage(platform::Dialogs::Icon::Error,
                       frame::kNationalTitle + QStringLiteral(" Error"), text);
}

void ShowTab::LoadNewMusicFileClick() {
  const QString chosen =
      dialogs_.GetOpenFileName(kMusicDialogTitle, MusicDialogFolder(), kMusicFilter);
  if (chosen.isEmpty()) return;
  QFile source(chosen);
  if (!platform::IsDataFile(chosen) || !source.open(QIODevice::ReadOnly)) return;
  lastMusicFolder_ = QFileInfo(chosen).absolutePath();

  // Only a tune the slideshow can play is kept: anything else would leave the shows silent.
  QByteArray tune;
  platform::MidiGuard::Verdict verdict;
  if (source.size() > kLargestMusicFile) {
    verdict.reason = QStringLiteral("too large for a tune");
  } else {
    tune = source.readAll();
    verdict = platform::MidiGuard::Check(tune);
  }
  if (!verdict.playable) {
    ShowMusicError(QStringLiteral("Error: %1 is not a MIDI music file (%2); the slideshow music "
                                  "is unchanged.\n")
                       .arg(QDir::toNativeSeparators(chosen), verdict.reason));
    return;
  }

  // Written beside the earlier copy and put in its place only when whole, so that a copy that
  // fails keeps the music the user had. Unbuffered, a short write (a full disk) shows in the
  // count written; a buffered one can slip through to the commit unnoticed.
  const QFileInfo destination(userMusicPath_);
  QSaveFile copy(destination.absoluteFilePath());
  const bool copied = QDir().mkpath(destination.absolutePath()) &&
                      copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                      copy.write(tune) == tune.size() && copy.commit();
  if (!copied) {
    ShowMusicError(QStringLiteral("Error: failed to copy music file to destination %1 - check "
                                  "this directory is not write-protected, then try again.\n")
                       .arg(QDir::toNativeSeparators(destination.absoluteFilePath())));
    return;
  }
  MusicIHaveLoaded->setEnabled(true);
  MusicIHaveLoaded->setChecked(true);
}

void ShowTab::DrawPictures(qreal ratio) {
  for (TilePanel* tile : tiles_) {
    QLabel* picture = tile->Picture;
    picture->setPixmap(
        QPixmap::fromImage(art::DrawShowPicture(tile->Tag(), picture->size(), ratio)));
  }
  // The glyph shows the note with its own arrow, in place of the plain arrow it starts with.
  SpeedButton1->setArrowType(Qt::NoArrow);
  SpeedButton1->setIcon(
      QPixmap::fromImage(art::DrawGlyph(art::Glyph::kMusicMenu, SpeedButton1->size(), ratio)));
  SpeedButton1->setIconSize(SpeedButton1->size());
}

}  // namespace control
