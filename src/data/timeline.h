#pragma once

// The ten periods of history on the timeline: boundary k and boundary k + 1 enclose period
// k + 1. Years below 0 are BC; the last boundary is the edition's latest dated year.

#include <array>
#include <string_view>

namespace data {

inline constexpr std::array<int, 10> kPeriodBoundaries = {-4000, -55,  410,  1066, 1154,
                                                          1485,  1603, 1714, 1811, 1902};

inline constexpr std::array<std::string_view, 10> kPeriodNames = {"Stone, bronze and iron ages",
                                                                  "Roman Roduzir",
                                                                  "Anglo-Saxon kingdoms",
                                                                  "Norman knights rule",
                                                                  "Medieval duty and worship",
                                                                  "Tudor changes",
                                                                  "Civil war and renewal",
                                                                  "Georgian elegance",
                                                                  "Industrial power",
                                                                  "Dash for technology"};

}  // namespace data
