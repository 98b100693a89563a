#pragma once

// The product's names and how they enter messages and box titles.

#include <QString>

namespace frame {

// The product title used in every window title and message.
inline const QString kProductTitle = QStringLiteral("Vantiqo Pelmory");
// The national product whose disc and internal messages this edition shares.
inline const QString kNationalTitle = QStringLiteral("Vantiqo Roduzir");

// Replaces the first "APPNAME" in text by the product title; later ones stay. The result
// is at most 255 characters.
QString ExpandAppName(const QString& text);

// Message-box title: the product title and a suffix such as " Error", at most 63 characters.
QString BoxTitle(const QString& suffix);

}  // namespace frame
