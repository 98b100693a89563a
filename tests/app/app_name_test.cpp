#include <gtest/gtest.h>

#include "app/app_name.h"

namespace {

TEST(ExpandAppName, ReplacesOnlyTheFirstToken) {
  const std::pair<QString, QString> cases[] = {
      {"Set screen area to at least 800 x 600", "Set screen area to at least 800 x 600"},
      {"APPNAME is already running", "Vantiqo Pelmory is already running"},
      {"Is APPNAME or APPNAME running?", "Is Vantiqo Pelmory or APPNAME running?"},
      {"", ""},
  };
  for (const auto& [text, expanded] : cases)
    EXPECT_EQ(app::ExpandAppName(text), expanded) << text.toStdString();
}

TEST(ExpandAppName, LimitsTextAndTitle) {
  EXPECT_EQ(app::ExpandAppName(QString(300, 'x') + "APPNAME").size(), 255);
  EXPECT_EQ(app::BoxTitle(" Error"), "Vantiqo Pelmory Error");
  EXPECT_EQ(app::BoxTitle(QString(80, 'x')).size(), 63);
}

}  // namespace
