/*
 * Runs the closing credits dialog: a frameless, modal 800 x 600 window with a silver title bar,
 * the credits in a read-only scrolling text box, and Exit and Cancel buttons that accept and
 * reject it. Each showing centres it, puts the focus on Exit, plays the jingle from the start and
 * arms autoExit_. When the player reports the end of the jingle while autoExit_ is still set, Exit
 * is clicked for the user. A mouse press, or the focus entering the text, disarms it, and hiding
 * stops and closes the player.
 */
#include "screens/exit_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "frame/app_frame.h"
#include "frame/app_name.h"
#include "frame/window_style.h"

namespace {

// A raised silver panel at `geometry`; being disabled, neither it nor any child, such as the title
// label, takes mouse or keyboard input.
QFrame* SilverBar(QWidget* parent, const QRect& geometry) {
  auto* bar = new QFrame(parent);
  bar->setFrameShape(QFrame::Panel);
  bar->setFrameShadow(QFrame::Raised);
  frame::SetWindowColours(*bar, theme::kPanelSilver, Qt::black);
  bar->setGeometry(geometry);
  bar->setEnabled(false);
  return bar;
}

}  // namespace

TExitInfoDlg::TExitInfoDlg(frame::AppFrame& frame) : QDialog(nullptr), frame_(frame) {
  setObjectName(QStringLiteral("ExitInfoDlg"));
  setWindowTitle(frame::kNationalTitle);
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  setModal(true);
  frame::SetWindowColours(*this, theme::kWindowBlue);
  setFixedSize(800, 600);

  QFrame* titlePanel = SilverBar(this, QRect(0, 0, 800, 36));
  ProdTitleLabel = new QLabel(frame::kProductTitle + QStringLiteral(" Credits"), titlePanel);
  ProdTitleLabel->setObjectName(QStringLiteral("ProdTitleLabel"));
  ProdTitleLabel->setFont(theme::PixelFont(theme::kTextFamily, 27));
  ProdTitleLabel->setAlignment(Qt::AlignCenter);
  ProdTitleLabel->setGeometry(0, 0, 800, 36);

  TextDisplay = new QTextEdit(this);
  TextDisplay->setObjectName(QStringLiteral("TextDisplay"));
  TextDisplay->setGeometry(4, 40, 792, 510);
  TextDisplay->setReadOnly(true);
  TextDisplay->setFrameShape(QFrame::NoFrame);
  TextDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette textPalette = TextDisplay->palette();
  textPalette.setColor(QPalette::Base, theme::kWindowBlue);
  textPalette.setColor(QPalette::Text, theme::kWindowText);
  TextDisplay->setPalette(textPalette);
  TextDisplay->document()->setDefaultFont(theme::PixelFont(theme::kTextFamily, 13));
  TextDisplay->setPlainText(CreditsText());

  ExitBtn = new QPushButton(QStringLiteral("Exit"), this);
  ExitBtn->setObjectName(QStringLiteral("ExitBtn"));
  ExitBtn->setToolTip(QStringLiteral("Exit the program"));
  ExitBtn->setGeometry(304, 559, 92, 32);
  // Exit is also what JinglePlayerNotify clicks to close the dialog.
  ExitBtn->setDefault(true);
  connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);

  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setToolTip(QStringLiteral("Return to the program"));
  CancelBtn->setGeometry(403, 560, 92, 30);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // When the jingle ends, JinglePlayerNotify decides whether to close the dialog as Exit.
  connect(&JinglePlayer, &platform::MidiPlayer::finished, this, &TExitInfoDlg::JinglePlayerNotify);
  // A click in the text or the focus going into it keeps the dialog open after the jingle.
  TextDisplay->installEventFilter(this);
  // Mouse presses land on the viewport, while focus-in events go to the text box itself, so both
  // are watched.
  TextDisplay->viewport()->installEventFilter(this);

  // The two bars flank the buttons symmetrically: 18 to 286 on the left and 514 to 782 on the
  // right.
  SilverBar(this, QRect(18, 567, 268, 15))->setObjectName(QStringLiteral("LeftBBar"));
  SilverBar(this, QRect(514, 567, 268, 15))->setObjectName(QStringLiteral("Panel1"));
}

void TExitInfoDlg::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

// Each heading is indented by eight spaces, so searching for three spaces plus the word finds the
// heading line and not the same word inside a paragraph, whose words are parted by single spaces.
void TExitInfoDlg::SetUpExitDialog() {
  QTextDocument* document = TextDisplay->document();
  for (const char* heading :
       {"   Upgrade", "   Visits", "   Copyright", "   Landowners", "   Disclaimer"}) {
    QTextCursor found = document->find(QString::fromLatin1(heading));
    if (found.isNull()) continue;
    // Four points larger than the text: in pixels at the display's resolution when the
    // size is set in pixels.
    QFont font = found.charFormat().font().resolve(document->defaultFont());
    if (font.pixelSize() > 0)
      font.setPixelSize(font.pixelSize() + qRound(4 * TextDisplay->logicalDpiY() / 72.0));
    else
      font.setPointSizeF(font.pointSizeF() + 4);
    font.setBold(true);
    QTextCharFormat format;
    format.setFont(font);
    // Only the found text changes: three of the eight leading spaces and the word.
    found.mergeCharFormat(format);
  }
  // With the cursor at the start, the view opens at the top of the credits.
  QTextCursor start(document);
  start.movePosition(QTextCursor::Start);
  TextDisplay->setTextCursor(start);
}

// Centred on the whole geometry of its screen; without a screen it keeps its position.
void TExitInfoDlg::showEvent(QShowEvent* event) {
  if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  QDialog::showEvent(event);
  raise();
  ExitBtn->setFocus();
  // The jingle plays from the start each time; left alone, its end closes the dialog as Exit.
  JinglePlayer.Open(frame_.SignatureTunePath());
  JinglePlayer.Play();
  // Armed again on every showing, so a touch in the text during an earlier showing does not carry
  // over.
  autoExit_ = true;
  repaint();
  emit shown();
}

// The jingle ends whenever the dialog goes, by Exit, Cancel or the jingle itself; the next showing
// opens it again.
void TExitInfoDlg::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  JinglePlayer.Stop();
  JinglePlayer.Close();
}

// The isVisible check ignores a finished signal that arrives after the dialog is hidden; click()
// takes the same accept path as pressing Exit.
void TExitInfoDlg::JinglePlayerNotify() {
  if (autoExit_ && isVisible()) ExitBtn->click();
}

// A press or the focus entering disarms the automatic exit; the event still reaches the text box,
// which scrolls, selects and takes focus as usual.
bool TExitInfoDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
    autoExit_ = false;
  return QDialog::eventFilter(watched, event);
}

// Presses on the dialog itself, outside its children, disarm the automatic exit too.
void TExitInfoDlg::mousePressEvent(QMouseEvent* event) {
  autoExit_ = false;
  QDialog::mousePressEvent(event);
}

// Each heading line is indented eight spaces and parted from its text by an empty line;
// SetUpExitDialog searches for these words, so a renamed heading must be renamed in its list too.
QString TExitInfoDlg::CreditsText() {
  return QStringLiteral(
      "        Upgrade\n"
      "\n"
      "Vantiqo Pelmory is one region of Vantiqo Roduzir, the photographic atlas of the whole "
      "island. The full atlas covers every county from the northern moors to the southern "
      "capes: more than 2,400 places and over 9,000 photographs, each with its caption, on the "
      "same detailed map you have been exploring.\n"
      "\n"
      "Owners of Vantiqo Pelmory can upgrade to Vantiqo Roduzir for 19.95 crowns, post free. "
      "Telephone Vantiqo Software Ltd on 0147 555 0192 (weekdays 9 to 5), or order at "
      "www.vantiqo.example/upgrade.\n"
      "\n"
      "        Visits\n"
      "\n"
      "Vantiqo Pelmory does not give opening times, admission charges or access details. Many "
      "of the places shown are private homes, working farms or churches in regular use. Before "
      "setting off, please check the arrangements with the property itself, with a tourist "
      "information centre or in a current handbook, and respect the privacy of those who live "
      "there.\n"
      "\n"
      "        Copyright\n"
      "\n"
      "Program copyright Vantiqo Software Ltd. Photographs, captions and maps copyright "
      "Vantiqo Software Ltd and their photographers; all rights reserved. No part of this "
      "product may be copied, sold or distributed without written permission.\n"
      "\n"
      "The image display software is based in part on the work of the Independent JPEG Group.\n"
      "\n"
      "All trademarks are acknowledged as the property of their owners.\n"
      "\n"
      "        Landowners\n"
      "\n"
      "We thank the owners and keepers who allowed us to photograph their property: the Roduzir "
      "Heritage Trust, the Pelmory Castles Society, the Derizaz Estates Office, the Deans and "
      "Chapters of Pelchester and St Aldric's Cathedrals, the Friends of the Old Harbour, "
      "the Coastal Paths Association, the Capital Parks Board, the Museum of the Southern "
      "Counties, the Wayside Chapels Fund, the Mill Trust of Derizaz, the Lighthouse Keepers' "
      "Guild, and the many parish councils, farmers and householders who made us welcome.\n"
      "\n"
      "        Disclaimer\n"
      "\n"
      "Every care has been taken to make the information in this product accurate, but "
      "Vantiqo Software Ltd accepts no liability for errors, omissions or information that has "
      "gone out of date, nor for any loss or inconvenience that results. Please report errors "
      "by post to Vantiqo Software Ltd, 14 Quay Street, Pelchester, Roduzir.\n"
      "\n"
      "Photographs of Roduzir Heritage Trust properties are reproduced by kind permission of "
      "the Trust; they may not be reproduced for any other purpose.\n");
}
