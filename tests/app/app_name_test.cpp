/*
 * Checks that ExpandAppName replaces only the first APPNAME token and caps text at 255 characters,
 * and that BoxTitle puts the name first and caps titles at 63.
 */
#include <gtest/gtest.h>

#include "frame/app_name.h"

namespace {

TEST(ExpandAppName, ReplacesOnlyTheFirstToken) {
  const std::pair<QString, QString> cases[] = {
      {"Set screen area to at least 800 x 600", "Set screen area to at least 800 x 600"},
      {"APPNAME is already running", "Vantiqo Pelmory is already running"},
      {"Is APPNAME or APPNAME running?", "Is Vantiqo Pelmory or APPNAME running?"},
      {"", ""},
  };
  for (const auto& [text, expanded] : cases)
    EXPECT_EQ(frame::ExpandAppName(text), expanded) << text.toStdString();
}

TEST(ExpandAppName, LimitsTextAndTitle) {
  // The 300 characters already pass the cap, so the result is cut to 255.
  EXPECT_EQ(frame::ExpandAppName(QString(300, 'x') + "APPNAME").size(), 255);
  // The given title follows the name directly, its leading space included.
  EXPECT_EQ(frame::BoxTitle(" Error"), "Vantiqo Pelmory Error");
  EXPECT_EQ(frame::BoxTitle(QString(80, 'x')).size(), 63);
}

}  // namespace
