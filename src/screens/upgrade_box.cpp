/*
 * Builds the upgrade box from shared box parts. StyleBox gives the window its look and returns the
 * OK button, BoxPanel gives the raised panel, and the texts go on the panel at fixed positions.
 * The product name and the two bullet lines get their fonts from Fitted, each with a test that the
 * text ends at or before the panel's inner right edge. A click on the web address first signals
 * that the program should be minimised, then opens the buying page. The show and hide events keep
 * showing_ in step with the screen.
 */
#include "screens/upgrade_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "frame/app_frame.h"
#include "platform/web_launch.h"
#include "screens/box_parts.h"
#include "theme/theme.h"

using namespace screens;

TUpgradeBox::TUpgradeBox(frame::AppFrame& frame) : QDialog(nullptr), frame_(frame) {
  setObjectName(QStringLiteral("UpgradeBox"));
  OKButton = StyleBox(*this, QStringLiteral("Upgrade to explore the whole of mainland Roduzir"));
  QWidget* panel = BoxPanel(*this, QRect(10, 10, 346, 283));
  const QFont bold = theme::PixelFont(theme::kTextFamily, kBoxTextPixels, true);
  constexpr int kRight = 338;  // the panel's inner right edge
  const QString product = QStringLiteral("Upgrade to the full Vantiqo Roduzir");
  // The test passes when the bold name, starting at x 88, ends by 338, which leaves it at most 250
  // pixels of advance.
  ProductName = BoxLine(panel, product, {88, 14}, Fitted(bold, [&](const QFontMetrics& m) {
                          return 88 + m.horizontalAdvance(product) <= kRight;
                        }));
  StaticText1 =
      BoxText(panel,
              QStringLiteral("Vantiqo Pelmory covers Pelmory, Derizaz and central London in 224 "
                             "photographs of 73 places."),
              QRect(88, 44, 241, 49));
  StaticText2 =
      BoxText(panel,
              QStringLiteral("For 19.95 crowns, Vantiqo Roduzir adds every greyed place on the "
                             "map: over 9,000 photographs of 2,400 places, including:"),
              QRect(16, 112, 315, 65), true);
  const QString coast = QStringLiteral("* The entire coast, usually in steps of 10 miles or less");
  const QString towns = QStringLiteral("* Virtually every city and town");
  // One font serves both bullet lines so that they match. The test measures the wider of the two
  // from x 20, so that line may advance at most 318 pixels.
  const QFont points = Fitted(font(), [&](const QFontMetrics& m) {
    return 20 + std::max(m.horizontalAdvance(coast), m.horizontalAdvance(towns)) <= kRight;
  });
  Label3 = BoxLine(panel, coast, {20, 188}, points);
  Label1 = BoxLine(panel, towns, {20, 212}, points);
  const Contact contact = ContactLine(
      panel, 252, 190, kRight,
      QStringLiteral("Click to minimize application and show buying page on our website"));
  Label2 = contact.telephone;
  Label4 = contact.address;
  Label4->setObjectName(QStringLiteral("Label4"));
  // A click on the address label runs Label4Click.
  LinkClicks(*Label4, [this] { Label4Click(); });
}

void TUpgradeBox::FormCreate() {
  // The environment check runs here in the creation handler rather than in the constructor.
  frame_.EnsureEnvironmentChecked();
}

void TUpgradeBox::Label4Click() {
  // The signal goes out before the page is opened, so the screens are asked to minimise before the
  // browser comes up.
  emit minimiseRequested();
  platform::OpenWebPage(kMakerSite + QStringLiteral("/PAGE5.htm"));
}

void TUpgradeBox::showEvent(QShowEvent* event) {
  // The box is centred on its screen before the base class shows it; with no screen it stays where
  // it was.
  if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  showing_ = true;
  QDialog::showEvent(event);
}

void TUpgradeBox::hideEvent(QHideEvent* event) {
  showing_ = false;
  QDialog::hideEvent(event);
}
