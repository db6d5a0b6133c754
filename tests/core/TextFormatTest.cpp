// The one formatter: printf into a string, and table texts filled safely.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "src/core/TextFormat.h"

namespace {

TEST(TextFormat, TextfFormatsLongTexts) {
  EXPECT_EQ(core::textf("%i-%s", 3, "x"), "3-x");
  const std::string longText(1000, 'a');
  EXPECT_EQ(core::textf("%s!", longText.c_str()), longText + "!");
}

TEST(TextFormat, ATableTextFillsOnlyItsFirstConversionWithAValueOfItsType) {
  struct Case { const char* text; double value; const char* shown; } cases[] = {
      {"攻击+%d", 12.9, "攻击+12"},
      {"攻击+%i%%", 12, "攻击+12%"},
      {"暴击+%.1f%%", 2.25, "暴击+2.2%"},    // %.1f of 2.25 rounds as printf does
      {"%.0f点", 2.6, "3点"},
      {"%g倍", 1.5, "1.5倍"},
      {"%f", 1, "1.000000"},
      {"%d and %d", 5, "5 and %d"},          // a second conversion stays as it is
      {"%s%n%x", 5, "%s%n%x"},               // nothing printf could misread is handed on
      {"100%", 5, "100%"},                   // a lone trailing percent
      {"%%d", 5, "%d"},
      {"no conversion", 5, "no conversion"},
      {"", 5, ""},
      {"%.12f", 5, "%.12f"},                 // only one digit of precision is read
  };
  for (const Case& c : cases) EXPECT_EQ(core::fillTableText(c.text, c.value), c.shown) << c.text;
}

TEST(TextFormat, WholeValuesKeepEveryDigitAndNonFiniteNumbersShowAsZero) {
  EXPECT_EQ(core::fillTableText("%d", std::numeric_limits<int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(core::fillTableText("%d", -7), "-7");
  EXPECT_EQ(core::fillTableText("%.1f", 3), "3.0");
  EXPECT_EQ(core::fillTableText("%d", std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(core::fillTableText("%d", 1e300), "9223372036854775807");
  EXPECT_EQ(core::fillTableText("%f", std::numeric_limits<double>::quiet_NaN()), "0.000000");
}

}  // namespace
