/*
 * Builds the Search page: two group boxes of search terms and options, Search and New search
 * buttons, and a found-count line. Controls are created at fixed design sizes, and LayOut
 * positions them from screen-scaled margins. A search copies the four texts and three switches
 * into a request for the gazetteer. A negative result only beeps. Otherwise the mini-map is
 * cleared, the found-set box is re-checked against the gazetteer, the count is shown and
 * announced, and a non-empty result asks the mini-map to flash. Showing the page and New search
 * both reset the announced count to zero.
 */
#include "control/search_tab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "control/page_style.h"
#include "data/caption_search.h"
#include "data/gazetteer.h"
#include "platform/dialogs.h"
#include "theme/theme.h"

namespace control {
namespace {

// Design sizes of the controls that keep their size on every screen.
constexpr QSize kLookImageSize(97, 59);
constexpr QSize kButtonSize(80, 25);
constexpr int kEditHeight = 22;
// The first box of each pair, at 800 pixels of screen width, and the alternative beside it.
constexpr int kTermWidth = 163;
constexpr int kAlternativeWidth = 112;
constexpr int kCheckHeight = 20;
constexpr QSize kAndSize(30, 20);
constexpr QSize kOrSize(24, kEditHeight);
constexpr int kCaseCheckWidth = 160;
constexpr int kFoundSetCheckWidth = 205;
constexpr int kAllTextWidth = 120;
constexpr int kTitleOnlyWidth = 95;
constexpr QSize kFoundReportSize(200, 20);
constexpr int kLabel3Width = 260;

// Creates a child control and gives it an object name, a size and a tooltip in one call.
template <typename Control>
Control* Make(QWidget* parent, const char* name, QSize size, const QString& hint = {}) {
  auto* control = new Control(parent);
  control->setObjectName(QLatin1String(name));
  control->resize(size);
  control->setToolTip(hint);
  return control;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, int width, const QString& hint) {
  return Make<QLineEdit>(parent, name, QSize(width, kEditHeight), hint);
}

QLabel* MakeWord(QWidget* parent, const char* name, const QString& text, QSize size) {
  auto* word = Make<QLabel>(parent, name, size);
  word->setText(text);
  word->setAlignment(Qt::AlignCenter);
  return word;
}

}  // namespace

SearchTab::SearchTab(QWidget* parent, data::Gazetteer& gazetteer, platform::Dialogs& dialogs)
    : QWidget(parent), gazetteer_(gazetteer), dialogs_(dialogs) {
  setObjectName(QStringLiteral("SearchSheet"));
  StylePage(*this);

  LookImage = Make<QLabel>(this, "LookImage", kLookImageSize);

  // The group boxes get their geometry only in LayOut.
  STextBox = Make<QGroupBox>(this, "STextBox", QSize());
  STextBox->setTitle(QStringLiteral("Text to find:"));
  FText0 = MakeTextBox(STextBox, "FText0", kTermWidth, QStringLiteral("Text to search for"));
  OR1 = MakeWord(STextBox, "OR1", QStringLiteral("OR"), kOrSize);
  FText1 = MakeTextBox(STextBox, "FText1", kAlternativeWidth, QStringLiteral("Alternative text"));
  AND1 = MakeWord(STextBox, "AND1", QStringLiteral("AND"), kAndSize);
  // AND is right-aligned because LayOut puts its right edge at the first column's end.
  AND1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FText2 =
      MakeTextBox(STextBox, "FText2", kTermWidth, QStringLiteral("Text that must also be found"));
  OR2 = MakeWord(STextBox, "OR2", QStringLiteral("OR"), kOrSize);
  FText3 =
      MakeTextBox(STextBox, "FText3", kAlternativeWidth, QStringLiteral("Alternative extra text"));
  CaseCheckBox =
      Make<QCheckBox>(STextBox, "CaseCheckBox", QSize(kCaseCheckWidth, kCheckHeight),
                      QStringLiteral("Match only capital-capital and lower-lower case letters"));
  CaseCheckBox->setText(QStringLiteral("Case sensitive match"));

  SWhereBox = Make<QGroupBox>(this, "SWhereBox", QSize());
  SWhereBox->setTitle(QStringLiteral("Where to look:"));
  AllTextButton =
      Make<QRadioButton>(SWhereBox, "AllTextButton", QSize(kAllTextWidth, kCheckHeight));
  AllTextButton->setText(QStringLiteral("All caption text"));
  // All caption text is the starting choice, and New search returns to it.
  AllTextButton->setChecked(true);
  TitleOnlyButton =
      Make<QRadioButton>(SWhereBox, "TitleOnlyButton", QSize(kTitleOnlyWidth, kCheckHeight));
  TitleOnlyButton->setText(QStringLiteral("Titles only"));
  FSetCheckBox =
      Make<QCheckBox>(SWhereBox, "FSetCheckBox", QSize(kFoundSetCheckWidth, kCheckHeight),
                      QStringLiteral("Search only in last search, timeline or tour set"));
  FSetCheckBox->setText(QStringLiteral("Only search in last found set"));
  // Until a search, the timeline or a tour has found a set, there is none to search in.
  FSetCheckBox->setEnabled(false);

  SearchButton = Make<QPushButton>(this, "SearchButton", kButtonSize, QStringLiteral("Run search"));
  SearchButton->setText(QStringLiteral("Search"));
  ClearButton =
      Make<QPushButton>(this, "ClearButton", kButtonSize, QStringLiteral("Clear search settings"));
  ClearButton->setText(QStringLiteral("New search"));

  FoundReport = Make<QLabel>(this, "FoundReport", kFoundReportSize);
  FoundReport->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // ShowFoundCount, unlike SetFoundCount, emits nothing, so construction announces no count.
  ShowFoundCount(0);
  Label3 = MakePageLabel(this, QStringLiteral("Label3"),
                         QStringLiteral("Click map to explore found set..."));
  // Label3 keeps the height MakePageLabel gave it and takes its own width.
  Label3->resize(kLabel3Width, Label3->height());
  Label3->setAlignment(Qt::AlignCenter);

  connect(SearchButton, &QPushButton::clicked, this, &SearchTab::SearchButtonClick);
  connect(ClearButton, &QPushButton::clicked, this, &SearchTab::ClearButtonClick);
  // Enter in any of the four boxes runs the search.
  for (QLineEdit* box : {FText0, FText1, FText2, FText3})
    connect(box, &QLineEdit::returnPressed, this, &SearchTab::SearchButtonClick);
}

void SearchTab::ShowFoundCount(int places) {
  FoundReport->setText(QStringLiteral("%1 places found").arg(places));
}

void SearchTab::SetFoundCount(int places) {
  ShowFoundCount(places);
  emit searchCountChanged(places);
}

void SearchTab::EnableFoundSetBox() {
  // Reads the gazetteer each time, since searches, the timeline or tours may have created or
  // dropped the set.
  const bool exists = gazetteer_.FoundSetExists();
  // Greyed, the box must not stay checked: every search would then look in a set that is not
  // there, and the user could not uncheck it.
  if (!exists) FSetCheckBox->setChecked(false);
  FSetCheckBox->setEnabled(exists);
}

void SearchTab::SearchSheetShow() {
  EnableFoundSetBox();
  // Each showing starts with a count of 0, announced to listeners.
  SetFoundCount(0);
}

void SearchTab::SearchSheetHide() {
  emit miniMapClearRequested();
}

void SearchTab::SearchButtonClick() {
  data::SearchRequest request;
  const std::array<const QLineEdit*, 4> boxes = {FText0, FText1, FText2, FText3};
  // Box t fills request term t, matching the (0 OR 1) AND (2 OR 3) order.
  for (size_t t = 0; t < boxes.size(); ++t)
    request.terms[t] = data::SearchTermBytes(boxes[t]->text());
  request.caseSensitive = CaseCheckBox->isChecked();
  request.titlesOnly = TitleOnlyButton->isChecked();
  request.withinFoundSet = FSetCheckBox->isChecked();

  // A negative count leaves the page, the count and the mini-map unchanged apart from the beep.
  const int found = gazetteer_.SearchCaptions(request);
  if (found < 0) {
    dialogs_.Beep();
    return;
  }
  emit miniMapClearRequested();
  // The search may have just created a found set, enabling the box.
  EnableFoundSetBox();
  SetFoundCount(found);
  // An empty result clears the map but asks for no flash.
  if (found > 0) emit foundSetFlashRequested();
}

void SearchTab::ClearButtonClick() {
  for (QLineEdit* box : {FText0, FText1, FText2, FText3}) box->clear();
  CaseCheckBox->setChecked(false);
  AllTextButton->setChecked(true);
  // The found set itself is not touched; only the choice to search within it is reset.
  FSetCheckBox->setChecked(false);
  EnableFoundSetBox();
  SetFoundCount(0);
  emit miniMapClearRequested();
  // Focus returns to the first term so typing can start at once.
  FText0->setFocus(Qt::OtherFocusReason);
}

void SearchTab::LayOut(QSize sheet, int w, int h) {
  const int m = theme::ScaleX(w, 4);
  const int c = theme::ScaleY(h, 8);
  const int d = theme::ScaleY(h, 10);
  const int a = theme::ScaleY(h, 15);

  // Label3 is centred horizontally, d above the page's bottom edge.
  Label3->move(sheet.width() / 2 - Label3->width() / 2, sheet.height() - d - Label3->height());
  // FoundReport is left-aligned with Label3, d above it, then shifted 6 pixels down.
  FoundReport->move(Label3->x(), Label3->y() - d - FoundReport->height() + 6);
  LookImage->setGeometry(c, c, kLookImageSize.width(), kLookImageSize.height());

  // The text box starts c below the look image, which itself sits c from the top.
  int y = LookImage->height() + 2 * c;
  STextBox->setGeometry(m, y, sheet.width() - 2 * m - 1, theme::ScaleY(h, 145));
  y = y + STextBox->height() + 2 * d;
  // The where-to-look box matches the text box's width; its height is a scaled part plus a fixed
  // 55.
  SWhereBox->setGeometry(m, y, STextBox->width(), theme::ScaleY(h, 50) + 55);

  // Search is right-aligned with the where-to-look box and sits a below it.
  SearchButton->move(SWhereBox->x() + SWhereBox->width() - SearchButton->width(),
                     SWhereBox->height() + y + a);
  // New search shares Search's x and sits above the text box.
  ClearButton->move(SearchButton->x(), STextBox->y() - ClearButton->height() - a + 12);
  const int cx = SWhereBox->width() / 2;

  // The four text boxes, two by two, with room under them for the case box.
  const int e = STextBox->height() - (2 * FText0->height() + CaseCheckBox->height() + 32);
  y = e / 2;
  const int firstRow = y;
  y = y + FText0->height() + 6;
  // Only AND1's y is set here; its x follows once the column width is known.
  AND1->move(AND1->x(), y);
  y = y + 26;
  const int secondRow = y;

  const int t = theme::ScaleX(w, kTermWidth);
  // x is the first column's right edge.
  const int x = t + 3 * m / 2;
  FText0->setGeometry(3 * m / 2, firstRow, t, FText0->height());
  FText2->setGeometry(3 * m / 2, secondRow, t, FText2->height());
  AND1->move(x - AND1->width(), AND1->y());
  OR1->move(x + 3, firstRow);
  OR2->move(x + 3, secondRow);
  // The alternatives start 31 past x and stretch to a right margin of 3m/2.
  const int alternativeWidth = STextBox->width() - (x + 31) - 3 * m / 2;
  FText1->setGeometry(x + 31, firstRow, alternativeWidth, FText1->height());
  FText3->setGeometry(x + 31, secondRow, alternativeWidth, FText3->height());

  // The case box is centred, e/6 above the box's bottom; with e = 49 and a height of 20 that is y
  // = 145 - 8 - 20 = 117.
  CaseCheckBox->move(cx - CaseCheckBox->width() / 2,
                     STextBox->height() - e / 6 - CaseCheckBox->height());

  // f is the where-to-look box's spare height. The radio buttons sit at (f + 1)/2, and the
  // found-set box sits (f + 1)/4 above the bottom.
  const int f = SWhereBox->height() - AllTextButton->height() - FSetCheckBox->height();
  TitleOnlyButton->move(cx + 41, (f + 1) / 2);
  AllTextButton->move(cx - 135, TitleOnlyButton->y());
  FSetCheckBox->move(cx - FSetCheckBox->width() / 2,
                     SWhereBox->height() - FSetCheckBox->height() - (f + 1) / 4);
}

}  // namespace control
