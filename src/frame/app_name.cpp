/*
 * Puts the product title into message text and box titles, replacing only the first APPNAME and
 * clipping the text after the substitution.
 */
#include "frame/app_name.h"

namespace frame {

QString ExpandAppName(const QString& text) {
  static const QString token = QStringLiteral("APPNAME");
  QString expanded = text;
  const qsizetype at = expanded.indexOf(token);
  if (at >= 0) expanded.replace(at, token.size(), kProductTitle);
  return expanded.left(255);
}

QString BoxTitle(const QString& suffix) {
  return (kProductTitle + suffix).left(63);
}

}  // namespace frame
