#include "screens/upgrade_box.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <functional>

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

// A one-line label at `at` in `font`, as wide as its text.
QLabel* Line(QWidget* parent, const QString& text, QPoint at, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->move(at);
  label->adjustSize();
  return label;
}

// The font, a pixel smaller at a time, until `fits` holds for its metrics: no desktop font
// leaves a line cut off, and lines that belong together share one size.
QFont Fitted(QFont font, const std::function<bool(const QFontMetrics&)>& fits) {
  while (font.pixelSize() > 9 && !fits(QFontMetrics(font))) font.setPixelSize(font.pixelSize() - 1);
  return font;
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
  const QString product = QStringLiteral("Upgrade to the full Vantiqo Roduzir");
  ProductName = Line(panel, product, {88, 14}, Fitted(bold, [&](const QFontMetrics& m) {
                       return 88 + m.horizontalAdvance(product) <= kRight;
                     }));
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
  const QString coast = QStringLiteral("* The entire coast, usually in steps of 10 miles or less");
  const QString towns = QStringLiteral("* Virtually every city and town");
  const QFont points = Fitted(font, [&](const QFontMetrics& m) {
    return 20 + std::max(m.horizontalAdvance(coast), m.horizontalAdvance(towns)) <= kRight;
  });
  Label3 = Line(panel, coast, {20, 188}, points);
  Label1 = Line(panel, towns, {20, 212}, points);
  // The address follows the telephone line, at 190 or just after it.
  const QString telephone = QStringLiteral("Tel 0147 555 0192   Web: ");
  const QString address = QStringLiteral("www.vantiqo.example");
  const auto addressAt = [&](const QFontMetrics& m) {
    return std::max(190, 18 + m.horizontalAdvance(telephone));
  };
  const QFont contact = Fitted(font, [&](const QFontMetrics& m) {
    return addressAt(m) + m.horizontalAdvance(address) <= kRight;
  });
  Label2 = Line(panel, telephone, {18, 252}, contact);
  Label4 = Line(panel, address, {addressAt(QFontMetrics(contact)), 252}, contact);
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
