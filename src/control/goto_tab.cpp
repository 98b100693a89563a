/*
 * Builds the Go To page's controls and places them for the screen. LayOut first lets the two
 * labels and the check box size themselves to their text and font. It then hands those
 * measurements to LayOutGoToPage, which works out every rectangle, and applies the result. The
 * start image, the first label and the check box stack down from the top-left corner. The Go
 * button is anchored to the bottom-right corner, and the name box and the second label stack
 * upward from it. A press on the page itself is reported before Qt's default handling.
 */
#include "control/goto_tab.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "control/page_style.h"
#include "control/place_name_box.h"
#include "theme/theme.h"

namespace control {
namespace {

constexpr QSize kStartImageSize(34, 75);
constexpr QSize kGoButtonSize(75, 25);
constexpr int kNameItemHeight = 16;

}  // namespace

GoToLayout LayOutGoToPage(QSize sheet, int w, int h, const GoToSizes& sizes, int label1Width,
                          int label2Width, QSize markCheckBox) {
  // Margins scale from an 800 x 600 design with integer division: at w = 800 and h = 600 they are
  // m = 14, a = 15, b = 14 and c = 7, while w = 1024 gives m = 17 (17.92 truncated).
  const int m = w * 14 / 800, a = h * 15 / 600, b = h * 14 / 600, c = h * 7 / 600;
  GoToLayout l;
  l.startImage = QRect(QPoint(m, m), kStartImageSize);
  // Label1 starts 3m right of the start image's width, so at m = 14 its left edge is 42 + 34 = 76.
  l.label1 = QRect(3 * m + kStartImageSize.width(), a, label1Width, sizes.label1Height);
  // The check box is indented m under Label1 and sits 2c below Label1's bottom edge (Label1's top
  // is a).
  l.markCheckBox = QRect(QPoint(l.label1.left() + m, 2 * c + a + sizes.label1Height), markCheckBox);
  // At m = 14 and b = 14 on a 400 x 400 sheet, a 75 x 25 button lands at (311, 361).
  l.goButton = QRect(QPoint(sheet.width() - m - sizes.goButton.width(),
                            sheet.height() - b - sizes.goButton.height()),
                     sizes.goButton);
  const int comboHeight = h * 260 / 600;
  // The combo's bottom is c - 4 pixels above the Go button's top; continuing the example, its top
  // is 361 + 4 - 7 - 260 = 98.
  l.goToCombo =
      QRect(m, l.goButton.top() + 4 - c - comboHeight, sheet.width() - 2 * m, comboHeight);
  // Label2 sits c pixels above the combo, at the left margin.
  l.label2 = QRect(m, l.goToCombo.top() - c - sizes.label2Height, label2Width, sizes.label2Height);
  return l;
}

GoToTab::GoToTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GoToSheet"));
  StylePage(*this);
  const QFont labelFont = theme::PixelFont(theme::kTextFamily, kPageLabelPixels, true);

  StartImage = new QLabel(this);
  StartImage->setObjectName(QStringLiteral("StartImage"));
  StartImage->setFixedSize(kStartImageSize);

  Label1 = new QLabel(QStringLiteral("Click map to explore..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(labelFont);

  MarkCheckBox = new QCheckBox(QStringLiteral("Mark all places on map"), this);
  MarkCheckBox->setObjectName(QStringLiteral("MarkCheckBox"));
  MarkCheckBox->setToolTip(QStringLiteral("Mark on map all places covered"));

  Label2 = new QLabel(QStringLiteral("Or enter a place name and Go"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(labelFont);

  GoToCombo = new PlaceNameBox(this);
  GoToCombo->setObjectName(QStringLiteral("GoToCombo"));
  GoToCombo->setToolTip(QStringLiteral("Choose place"));
  GoToCombo->SetItemHeight(kNameItemHeight);

  GoButton = new QPushButton(QStringLiteral("Go"), this);
  GoButton->setObjectName(QStringLiteral("GoButton"));
  GoButton->setToolTip(QStringLiteral("Go to chosen place"));
  GoButton->resize(kGoButtonSize);
}

void GoToTab::LayOut(QSize sheet, int screenWidth, int screenHeight) {
  // adjustSize must run before the sizes are read, so the widths and heights passed to the
  // arithmetic match the labels' current font and text.
  for (QLabel* label : {Label1, Label2}) label->adjustSize();
  MarkCheckBox->adjustSize();
  // The Go button's size comes from the constant rather than from the widget, so LayOut never
  // depends on the button's current size.
  const GoToSizes sizes{Label1->height(), Label2->height(), kGoButtonSize};
  const GoToLayout l = LayOutGoToPage(sheet, screenWidth, screenHeight, sizes, Label1->width(),
                                      Label2->width(), MarkCheckBox->size());
  StartImage->setGeometry(l.startImage);
  Label1->setGeometry(l.label1);
  MarkCheckBox->setGeometry(l.markCheckBox);
  GoButton->setGeometry(l.goButton);
  GoToCombo->setGeometry(l.goToCombo);
  Label2->setGeometry(l.label2);
}

void GoToTab::mousePressEvent(QMouseEvent* event) {
  // The signal is emitted before the base handler runs, so listeners hear of the press even if the
  // event is later passed on to the parent.
  emit emptyPartPressed();
  QWidget::mousePressEvent(event);
}

}  // namespace control
