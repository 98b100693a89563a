/*
 * Builds a fixed-size modal box that offers the larger edition. Every text is a label placed at
 * fixed pixel positions on a raised panel. The program's icon is painted at the panel's top left,
 * and an OK button accepts the dialog. The web address label gets its own colour, a hand cursor
 * and a tooltip. Showing the box centres it on its screen and sets showing_, and hiding clears
 * showing_.
 */
#include "screens/upgrade.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "app/app_frame.h"
#include "app/window_style.h"
#include "art/icon.h"

namespace {

// Word wrap is on only for boxes taller than 24 pixels. The 49- and 65-pixel texts wrap; the 20-
// and 22-pixel lines stay on one line. Text starts at the top, either centred or flush left.
QLabel* Text(QWidget* parent, const QString& text, const QRect& geometry, bool centred = false) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setWordWrap(geometry.height() > 24);
  label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  return label;
}

// The program's icon as a picture of its own.
class IconPicture final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The icon is drawn to fill the widget's own rectangle, so the 55 by 70 geometry given below
  // decides its size.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    art::PaintProgramIcon(painter, rect());
  }
};

}  // namespace

TUpgradeBox::TUpgradeBox(app::AppFrame& frame) : QDialog(nullptr), frame_(frame) {
  frame_.Register(this);
  setObjectName(QStringLiteral("UpgradeBox"));
  setWindowTitle(QStringLiteral("Upgrade to explore the whole of mainland Roduzir"));
  // With CustomizeWindowHint, only the listed hints decide what the title bar carries.
  // WindowStaysOnTopHint keeps the box above the program's other windows.
  setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                 Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  setModal(true);
  // Every child below is placed in absolute pixels, so the box cannot be resized.
  setFixedSize(368, 344);
  app::SetWindowColours(*this, app::kWindowBlue);
  QFont font(QStringLiteral("DejaVu Sans"));
  // The size is set in pixels rather than points, so the text keeps its size relative to the fixed
  // pixel layout.
  font.setPixelSize(14);
  setFont(font);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(10, 10, 346, 283);
  (new IconPicture(panel))->setGeometry(10, 10, 55, 70);
  ProductName =
      Text(panel, QStringLiteral("Upgrade to the full Vantiqo Roduzir"), QRect(88, 14, 250, 22));
  // The bold font is a copy of the box's font, so the product name differs only in weight.
  QFont bold = font;
  bold.setBold(true);
  ProductName->setFont(bold);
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
  Label3 = Text(panel, QStringLiteral("* The entire coast, usually in steps of 10 miles or less"),
                QRect(20, 188, 320, 20));
  Label1 = Text(panel, QStringLiteral("* Virtually every city and town"), QRect(20, 212, 320, 20));
  Label2 = Text(panel, QStringLiteral("Tel 0147 555 0192   Web: "), QRect(18, 252, 172, 20));
  Label4 = Text(panel, QStringLiteral("www.vantiqo.example"), QRect(190, 252, 150, 20));
  Label4->setObjectName(QStringLiteral("Label4"));
  // WindowText is the palette role that a QLabel draws its text with, so this colours only the web
  // address.
  QPalette link = Label4->palette();
  link.setColor(QPalette::WindowText, QColor(236, 215, 19));
  Label4->setPalette(link);
  Label4->setCursor(Qt::PointingHandCursor);
  Label4->setToolTip(
      QStringLiteral("Click to minimize application and show buying page on our website"));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(137, 304, 92, 30);
  // Being the default button, OK is pressed by the Enter key.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  frame_.EnsureEnvironmentChecked();
}

void TUpgradeBox::showEvent(QShowEvent* event) {
  // The box is centred on the screen it is on before the base class shows it; with no screen it
  // stays where it was. For example, on a 1920 by 1080 screen the centre is (959, 539) and the
  // box's centre is (183, 171), giving a top left of (776, 368).
  if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  // showing_ is set before the base class handles the event, so it is already true while the box
  // comes up.
  showing_ = true;
  QDialog::showEvent(event);
}

void TUpgradeBox::hideEvent(QHideEvent* event) {
  showing_ = false;
  QDialog::hideEvent(event);
}
