/*
 * Builds the about box from the shared box parts and fills in its machine line each time it is
 * shown. The constructor lays the labels out on a fixed panel. showEvent formats the start-up
 * facts, shrinks the font until that line fits its label, centres the box on its screen and marks
 * it showing; hideEvent clears the mark. A click on the web address emits minimiseRequested before
 * the browser is asked to open the site.
 */
#include "screens/about_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "frame/app_frame.h"
#include "frame/startup_facts.h"
#include "platform/web_launch.h"
#include "screens/box_parts.h"
#include "theme/theme.h"

using namespace screens;

THVAboutBox::THVAboutBox(frame::AppFrame& frame) : QDialog(nullptr), frame_(frame) {
  setObjectName(QStringLiteral("HVAboutBox"));
  OKButton = StyleBox(*this, QStringLiteral("About Vantiqo Pelmory"));
  QWidget* panel = BoxPanel(*this, QRect(10, 10, 348, 283));
  constexpr int kRight = 340;  // the panel's inner right edge
  const QFont bold = theme::PixelFont(theme::kTextFamily, kBoxTextPixels, true);
  ProductName = BoxLine(panel, QStringLiteral("Vantiqo Pelmory"), {92, 28}, bold);
  Version = BoxLine(panel, QStringLiteral("Version 1.3"), {258, 28}, font());
  StaticText1 = BoxText(panel,
                        QStringLiteral("Explore the whole of mainland Roduzir: upgrade to "
                                       "Vantiqo Roduzir."),
                        QRect(16, 88, 315, 49), true);
  // With y 140 and x 192, the address starts no further left than 192 and must end by kRight.
  const Contact contact =
      ContactLine(panel, 140, 192, kRight,
                  QStringLiteral("Click to minimize application and show our website"));
  Label2 = contact.telephone;
  Label1 = contact.address;
  Label1->setObjectName(QStringLiteral("Label1"));
  // The lambda captures this; the filter holding it is a child of Label1, so it is deleted along
  // with the box's widgets.
  LinkClicks(*Label1, [this] { Label1Click(); });
  Copyright = BoxText(panel,
                      QStringLiteral("Copyright \u00A9 2026 Vantiqo Software Ltd.\nAll rights "
                                     "reserved."),
                      QRect(16, 172, 315, 48), true);
  MachineTitle = BoxLine(panel, QStringLiteral("Machine:"), {16, 228}, font());
  MachineDesc = BoxText(panel, QString(), QRect(12, 252, 325, 20), true);
  MachineDesc->setObjectName(QStringLiteral("MachineDesc"));
}

void THVAboutBox::FormCreate() {
  frame_.EnsureEnvironmentChecked();
}

QString THVAboutBox::MachineLine(const frame::StartupFacts& facts) {
  // OsVersion holds the major number in its high byte and the minor number in its low byte:
  // 6*256+1 = 1537 prints "Linux 6.01", because %2.2d pads the minor number to two digits.
  return QString::asprintf("%s %1.1d.%2.2d    Mem %dMB    Screen %dx%d at %dbpp", "Linux",
                           facts.OsVersion() / 256, facts.OsVersion() % 256, facts.MemoryMB(),
                           facts.ScreenWidth(), facts.ScreenHeight(), facts.ColourDepth());
}

void THVAboutBox::Label1Click() {
  // The signal goes out before the browser is started, and a failed open is not reported to
  // anyone.
  emit minimiseRequested();
  platform::OpenWebPage(kMakerSite);
}

void THVAboutBox::showEvent(QShowEvent* event) {
  // The text is set on every show from the frame's facts, before the width check that depends on
  // it.
  MachineDesc->setText(MachineLine(frame_.Facts()));
  // A long line on a narrow font keeps to its box, a pixel smaller at a time.
  const QString line = MachineDesc->text();
  MachineDesc->setFont(Fitted(font(), [&](const QFontMetrics& m) {
    return m.horizontalAdvance(line) <= MachineDesc->width();
  }));
  // The box is centred on the screen it is on; with no screen it stays where it was.
  if (const QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  showing_ = true;
  QDialog::showEvent(event);
}

void THVAboutBox::hideEvent(QHideEvent* event) {
  showing_ = false;
  QDialog::hideEvent(event);
}
