#pragma once

// What the control screen's page tests share: looking controls up by name, and the check that
// no caption is cut off by its control.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRect>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

#include "data/gazetteer.h"
#include "support/fake_dialogs.h"

// Rectangles and points in failure messages. Every file of this test program that compares
// them includes this header, so that the program has one printer for each.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
  *os << "QPoint(" << p.x() << ", " << p.y() << ")";
}

namespace control_tests {

// The page's control of that name; the test fails when there is none.
template <typename Control = QWidget>
Control* Find(const QWidget& page, const char* name) {
  auto* control = page.findChild<Control*>(QLatin1String(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Where the named control lies in its parent; an empty rectangle when it is missing.
inline QRect Geometry(const QWidget& page, const char* name) {
  const QWidget* control = Find(page, name);
  return control ? control->geometry() : QRect();
}

// The control's caption: a button's or a label's text, a group box's title.
inline QString Caption(const QWidget& control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* box = qobject_cast<const QGroupBox*>(&control)) return box->title();
  return {};
}

// The page can be read: every caption fits its control, line by line, in the control's own
// font, and the controls whose arrows the style draws in the text colour (scroll bars, spin
// boxes, tool buttons) keep the standard dark text on their light faces, not the page's white.
inline void ExpectLegible(const QWidget& page) {
  const QColor standardText = QGuiApplication::palette().color(QPalette::WindowText);
  for (const QWidget* control : page.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&page)) continue;
    if (qobject_cast<const QScrollBar*>(control) ||
        qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QToolButton*>(control)) {
      SCOPED_TRACE(control->objectName().toStdString());
      EXPECT_EQ(control->palette().color(QPalette::WindowText), standardText);
    }
  }

  int checked = 0;
  for (const QWidget* control : page.findChildren<QWidget*>()) {
    const QString caption = Caption(*control);
    if (caption.isEmpty()) continue;
    SCOPED_TRACE(control->objectName().toStdString());
    ++checked;
    if (qobject_cast<const QAbstractButton*>(control)) {
      EXPECT_LE(control->sizeHint().width(), control->width());
      EXPECT_LE(control->sizeHint().height(), control->height());
      continue;
    }
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* box = qobject_cast<const QGroupBox*>(control)) {
      EXPECT_LT(metrics.horizontalAdvance(box->title()), box->width());
      continue;
    }
    const QRect room = static_cast<const QLabel*>(control)->contentsRect();
    const QStringList lines = caption.split(QLatin1Char('\n'));
    EXPECT_LE(static_cast<int>(lines.size()) * metrics.height(), room.height());
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), room.width());
  }
  EXPECT_GT(checked, 0);
}

// What the pages work on: a gazetteer (empty unless the test loads one), dialogs that count
// the beeps, and where the user's music would be kept (nowhere unless the test says).
struct PageWorld {
  data::Gazetteer gazetteer;
  fixtures::FakeDialogs dialogs;
  QString userMusicPath;

  // A fresh page on its own, given what its constructor asks for.
  template <typename Page>
  std::unique_ptr<Page> Make() {
    if constexpr (std::is_constructible_v<Page, QWidget*, data::Gazetteer&, platform::Dialogs&,
                                          QString>)
      return std::make_unique<Page>(nullptr, gazetteer, dialogs, userMusicPath);
    else if constexpr (std::is_constructible_v<Page, QWidget*, data::Gazetteer&,
                                               platform::Dialogs&>)
      return std::make_unique<Page>(nullptr, gazetteer, dialogs);
    else if constexpr (std::is_constructible_v<Page, QWidget*, data::Gazetteer&>)
      return std::make_unique<Page>(nullptr, gazetteer);
    else
      return std::make_unique<Page>(nullptr);
  }
};

// Where a page's control lies at the two screen sizes the program is tried at.
struct PlacedControl {
  const char* name;
  QRect at800, at1024;
};

// A fresh page laid out on the 800 x 600 and the 1024 x 768 screen's page; each control where
// the table puts it. The page laid out at the larger size is handed to `more` for further
// checks, when given.
template <typename Page>
void ExpectPlaced(const std::vector<PlacedControl>& controls,
                  const std::function<void(Page&, bool large)>& more = {}) {
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "1024 x 768" : "800 x 600");
    PageWorld world;
    const std::unique_ptr<Page> made = world.Make<Page>();
    Page& page = *made;
    if (large)
      page.LayOut(QSize(417, 558), 1024, 768);
    else
      page.LayOut(QSize(327, 430), 800, 600);
    for (const PlacedControl& c : controls) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(Geometry(page, c.name), large ? c.at1024 : c.at800);
    }
    if (more) more(page, large);
  }
}

}  // namespace control_tests
