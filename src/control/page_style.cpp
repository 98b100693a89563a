#include "control/page_style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include "frame/window_style.h"
#include "theme/theme.h"

namespace control {

void StylePage(QWidget& page) {
  frame::SetWindowColours(page, theme::kWindowBlue);
  page.setFont(theme::PixelFont(theme::kTextFamily, kPageTextPixels));
}

void KeepStandardColours(QWidget& control) {
  // Each colour is set on its own, since a palette handed over whole would give way to the
  // page's colours wherever it holds the application's.
  const QPalette standard = QGuiApplication::palette();
  QPalette look = control.palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
      look.setColor(group, role, standard.color(group, role));
  }
  control.setPalette(look);
}

QLabel* MakePageLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(theme::PixelFont(theme::kTextFamily, kPageLabelPixels, true));
  label->resize(kPageLabelWidth, kPageLabelHeight);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

}  // namespace control
