#include "screens/upgrade_box.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "art/icon.h"
#include "frame/app_frame.h"
#include "frame/window_style.h"

namespace {

// The box's text, as the about box's.
constexpr int kTextPixels = 14;

// Wrapped text in a box of its own.
QLabel* Text(QWidget* parent, const QString& text, const QRect& geometry, bool centred = false) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setWordWrap(true);
  label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  return label;
}

// A one-line label at `at`, as wide as its text; the font steps down a pixel at a time until
// the text ends by `right`, so that no font leaves it cut off.
QLabel* Line(QWidget* parent, const QString& text, QPoint at, int right, const QFont& font) {
  auto* label = new QLabel(text, parent);
  QFont fitted = font;
  while (fitted.pixelSize() > 9 && QFontMetrics(fitted).horizontalAdvance(text) > right - at.x())
    fitted.setPixelSize(fitted.pixelSize() - 1);
  label->setFont(fitted);
  label->move(at);
  label->adjustSize();
  return label;
}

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

}  // namespace

TUpgradeBox::TUpgradeBox(frame::AppFrame& frame) : QDialog(nullptr), frame_(frame) {
  setObjectName(QStringLiteral("UpgradeBox"));
  setWindowTitle(QStringLiteral("Upgrade to explore the whole of mainland Roduzir"));
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                 Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setModal(true);
  setFixedSize(368, 344);
  frame::SetWindowColours(*this, theme::kWindowBlue);
  const QFont font = theme::PixelFont(theme::kTextFamily, kTextPixels);
  setFont(font);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(10, 10, 346, 283);
  (new IconPicture(panel))->setGeometry(10, 10, 55, 70);
  const QFont bold = theme::PixelFont(theme::kTextFamily, kTextPixels, true);
  constexpr int kRight = 338;  // the panel's inner right edge
  ProductName =
      Line(panel, QStringLiteral("Upgrade to the full Vantiqo Roduzir"), {88, 14}, kRight, bold);
  StaticText1 =
      Text(panel,
           QStringLiteral("Vantiqo Pelmory covers Pelmory, Derizaz and central London in 224 "
                          "photographs of 73 places."),
           QRect(88, 44, 241, 49));
  StaticText2 =
      Text(panel,
           QStringLiteral("For 19.95 crowns, Vantiqo Roduzir adds every greyed place on the map: "
                          "over 9,000 photographs of 2,400 places, including:"),
           QRect(16, 112, 315, 65), true);
  Label3 = Line(panel, QStringLiteral("* The entire coast, usually in steps of 10 miles or less"),
                {20, 188}, kRight, font);
  Label1 = Line(panel, QStringLiteral("* Virtually every city and town"), {20, 212}, kRight, font);
  Label2 = Line(panel, QStringLiteral("Tel 0147 555 0192   Web: "), {18, 252}, kRight, font);
  // The address follows the telephone line, at 190 or just after it.
  Label4 = Line(panel, QStringLiteral("www.vantiqo.example"),
                {std::max(190, Label2->geometry().right() + 1), 252}, kRight, font);
  Label4->setObjectName(QStringLiteral("Label4"));
  QPalette link = Label4->palette();
  link.setColor(QPalette::WindowText, theme::kLinkYellow);
  Label4->setPalette(link);
  Label4->setCursor(Qt::PointingHandCursor);
  Label4->setToolTip(
      QStringLiteral("Click to minimize application and show buying page on our website"));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(137, 304, 92, 30);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TUpgradeBox::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

void TUpgradeBox::showEvent(QShowEvent* event) {
  if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  showing_ = true;
  QDialog::showEvent(event);
}

void TUpgradeBox::hideEvent(QHideEvent* event) {
  showing_ = false;
  QDialog::hideEvent(event);
}
