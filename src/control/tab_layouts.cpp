#include "control/tab_layouts.h"

#include <algorithm>

#include "theme/theme.h"

namespace control {

TimelinePageLayout LayOutTimelinePage(QSize sheet, int w, int label4Height, int label5Height) {
  TimelinePageLayout l;
  // The strip, its panel of dates and the scroll bar under them take 338 pixels; what is
  // left is shared above and below.
  l.s = (sheet.height() - 338) / 2;
  const int labelLeft = theme::ScaleX(w, 24);
  l.label4 = QPoint(labelLeft, (l.s - label4Height) / 2);
  l.label5 = QPoint(labelLeft, sheet.height() - (label5Height + l.s) / 2);

  const int margin = theme::ScaleX(w, 2);
  l.scrollBox = QRect(margin, l.s, sheet.width() - 2 * margin, kTimeScrollBoxHeight);
  // At scroll position 200 * k the picture of period k + 1 stands in the middle.
  l.stripShift = (l.scrollBox.width() - 200) / 2;
  l.stripWidth = 2 * l.stripShift + kTimeStripWidth;
  l.stripScrollMax = std::max(0, l.stripWidth - l.scrollBox.width());

  const int panelTop = l.scrollBox.top() + l.scrollBox.height() - kFromToOverlap;
  // Taken from the panel's design width, before it is widened to the viewport.
  l.fromToShift = (l.scrollBox.width() - kFromToPanelSize.width()) / 2;
  l.fromToPanel =
      QRect(l.scrollBox.left(), panelTop, l.scrollBox.width(), kFromToPanelSize.height());
  l.scrollBar =
      QRect(l.scrollBox.left(), l.fromToPanel.top() + l.fromToPanel.height() + kScrollBarGap,
            l.scrollBox.width(), kTimeScrollBarHeight);
  return l;
}

TourPageLayout LayOutTourPage(QSize sheet, int w, int h, int label6Height, int label7Height) {
  TourPageLayout l;
  const int g = theme::ScaleY(h, 6);
  l.label6 = QPoint(theme::ScaleX(w, 24), g);
  l.label7 = QPoint(l.label6.x(), sheet.height() - g - label7Height);
  const int left = theme::ScaleX(w, 2);
  const int top = 2 * g + label6Height;
  l.tourBox = QRect(left, top, sheet.width() - 2 * left, l.label7.y() - top - g);
  return l;
}

ShowPageLayout LayOutShowPage(QSize sheet, int h, QSize showPanel, int optionBoxHeight,
                              int label8Height, int label9Height) {
  ShowPageLayout l;
  l.s = std::min((sheet.width() - showPanel.width()) / 2, kShowLeftMost);
  l.k = theme::ScaleY(h, 30) - 28;
  l.r = sheet.height() - showPanel.height() - optionBoxHeight - label8Height - label9Height - l.k;
  l.label8Top = l.r / 4;
  l.showPanelTop = l.label8Top + label8Height + l.r / 4;
  l.optionBoxTop = theme::ScaleY(h, 30) + l.showPanelTop + showPanel.height() - 28;
  l.label9Top = sheet.height() - l.r / 4 - label9Height;
  return l;
}

}  // namespace control
