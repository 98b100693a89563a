#pragma once

// The pieces the about and upgrade boxes are made of: their frame, texts, icon and web link.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QDialog;
class QFontMetrics;
class QLabel;
class QPushButton;
class QWidget;

namespace screens {

// The boxes' text size in pixels.
inline constexpr int kBoxTextPixels = 14;

// A fixed 368 x 344 dialog that stays on top, with only the system menu in its title bar, in
// the dark blue with white text, and its default OK button below the panel.
QPushButton* StyleBox(QDialog& box, const QString& caption);

// The raised panel that holds a box's contents, with the program's icon at its top left.
QWidget* BoxPanel(QDialog& box, const QRect& geometry);

// Wrapped text in a box of its own, left-aligned or centred.
QLabel* BoxText(QWidget* parent, const QString& text, const QRect& geometry, bool centred = false);

// A one-line label at `at` in `font`, as wide as its text.
QLabel* BoxLine(QWidget* parent, const QString& text, QPoint at, const QFont& font);

// The font, a pixel smaller at a time, until `fits` holds for its metrics: no desktop font
// leaves a line cut off, and lines that belong together share one size.
QFont Fitted(QFont font, const std::function<bool(const QFontMetrics&)>& fits);

// The maker's telephone number and web address on one line at height `y`, the address at `x`
// or just after the number and no further right than `right`; the address in the link yellow
// with a hand cursor and the hint.
struct Contact {
  QLabel* telephone = nullptr;
  QLabel* address = nullptr;
};
Contact ContactLine(QWidget* panel, int y, int x, int right, const QString& hint);

// Calls `clicked` when the label is clicked with the left button.
void LinkClicks(QLabel& label, std::function<void()> clicked);

// The maker's web site, without a scheme.
inline const QString kMakerSite = QStringLiteral("www.vantiqo.example");

}  // namespace screens
