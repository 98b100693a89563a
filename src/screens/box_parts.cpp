/*
 * Builds the common parts of the program's fixed-size dialog boxes: the window style and OK
 * button, a raised panel carrying the program icon, wrapped or single-line labels, and a contact
 * line whose font shrinks to fit. A caller styles the box first, then builds its panel and places
 * labels on it. Each widget or filter made here is a child of the box, panel or label passed in,
 * so Qt deletes it with them. Label clicks arrive through an event filter.
 */
#include "screens/box_parts.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "art/icon.h"
#include "frame/window_style.h"
#include "theme/theme.h"

namespace screens {
namespace {

// The program's icon as a picture of its own.
class IconPicture final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    art::PaintProgramIcon(painter, rect());
  }
};

// A left-button click on the watched label.
class ClickFilter final : public QObject {
 public:
  ClickFilter(QObject* parent, std::function<void()> clicked)
      : QObject(parent), clicked_(std::move(clicked)) {}

 protected:
  // Only a left-button release counts, and it is consumed, so the label itself never sees that
  // release.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      clicked_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> clicked_;
};

}  // namespace

QPushButton* StyleBox(QDialog& box, const QString& caption) {
  box.setWindowTitle(caption);
  // CustomizeWindowHint with only the title and system-menu hints asks for a title bar without
  // minimise or maximise buttons.
  box.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                     Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  box.setModal(true);
  // The OK button at y 304 and the callers' panels are laid out in this fixed 368 by 344 space.
  box.setFixedSize(368, 344);
  frame::SetWindowColours(box, theme::kWindowBlue);
  box.setFont(theme::PixelFont(theme::kTextFamily, kBoxTextPixels));

  auto* ok = new QPushButton(QStringLiteral("OK"), &box);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setGeometry(137, 304, 92, 30);
  ok->setDefault(true);
  // accept closes the box with an accepted result.
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  return ok;
}

QWidget* BoxPanel(QDialog& box, const QRect& geometry) {
  auto* panel = new QFrame(&box);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(geometry);
  (new IconPicture(panel))->setGeometry(10, 10, 55, 70);
  return panel;
}

QLabel* BoxText(QWidget* parent, const QString& text, const QRect& geometry, bool centred) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setWordWrap(true);
  label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  return label;
}

QLabel* BoxLine(QWidget* parent, const QString& text, QPoint at, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->move(at);
  // adjustSize fits the label to its text in the font just set, so the font must come first.
  label->adjustSize();
  return label;
}

// Steps the pixel size down by one while fits says no, stopping at 9 even if the text still does
// not fit. The font must be sized in pixels: for a point-sized font, pixelSize is -1 and the loop
// never runs.
QFont Fitted(QFont font, const std::function<bool(const QFontMetrics&)>& fits) {
  while (font.pixelSize() > 9 && !fits(QFontMetrics(font))) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

Contact ContactLine(QWidget* panel, int y, int x, int right, const QString& hint) {
  constexpr int kTelephoneX = 18;
  const QString telephone = QStringLiteral("Tel 0147 555 0192   Web: ");
  // The address starts at x or just after the telephone text, whichever is further right.
  const auto addressAt = [&](const QFontMetrics& m) {
    return std::max(x, kTelephoneX + m.horizontalAdvance(telephone));
  };
  // For example, with right 340 and x 192, the font shrinks until the address ends at 340 or
  // sooner, or until it reaches 9 pixels.
  const QFont font = Fitted(panel->font(), [&](const QFontMetrics& m) {
    return addressAt(m) + m.horizontalAdvance(kMakerSite) <= right;
  });
  QLabel* number = BoxLine(panel, telephone, {kTelephoneX, y}, font);
  // The fitted font's metrics are measured again, so the address sits where the fit was checked.
  QLabel* address = BoxLine(panel, kMakerSite, {addressAt(QFontMetrics(font)), y}, font);
  QPalette link = address->palette();
  link.setColor(QPalette::WindowText, theme::kLinkYellow);
  address->setPalette(link);
  address->setCursor(Qt::PointingHandCursor);
  address->setToolTip(hint);
  return {number, address};
}

void LinkClicks(QLabel& label, std::function<void()> clicked) {
  // The filter is a child of the label and is deleted with it.
  label.installEventFilter(new ClickFilter(&label, std::move(clicked)));
}

}  // namespace screens
