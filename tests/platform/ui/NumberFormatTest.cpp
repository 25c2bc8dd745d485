/*
 * Tables of numbers and their expected texts pin down the three formatters of NumberFormat.
 * Grouped is tested with a separator passed in and with the one it takes from the current Device,
 * while Float and Fixed are called with no separator at all.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/services/Device.h"
#include "platform/ui/NumberFormat.h"

using ui::NumberFormat;

TEST(NumberFormat, GroupedIsThePriceFormatWithNoTextForZero) {
  struct Case {
    long long value;
    const char* separator;
    const char* text;
  };
  // Digits are grouped from the right and the minus sign is not counted, so -999 gets no
  // separator. The magnitude of LLONG_MIN does not fit in a long long, so plain negation would
  // overflow.
  const Case cases[] = {
      {0, ",", ""},
      {7, ",", "7"},
      {999, ",", "999"},
      {1500, ",", "1,500"},
      {12000, ",", "12,000"},
      {1234567, ".", "1.234.567"},
      {-1500, ",", "-1,500"},
      {-999, ",", "-999"},
      {LLONG_MIN, ",", "-9,223,372,036,854,775,808"},
      {25000, "\u00A0", "25\u00A0000"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Grouped(c.value, c.separator), c.text) << c.value;
}

TEST(NumberFormat, GroupedTakesTheDevicesSeparatorWithCommaWhenTheLocaleGivesNone) {
  engine::Engine e;
  auto& device = services::Device::Current();
  device.setLocale("tr-TR");
  EXPECT_EQ(NumberFormat::Grouped(1500), "1.500");
  device.setLocale("xx-YY");
  EXPECT_EQ(NumberFormat::Grouped(1500), "1,500");
  device.setNumberGroupSeparator("'");
  EXPECT_EQ(NumberFormat::Grouped(1500), "1'500");
  // The explicit separator is withdrawn first, so that the en-US check depends on the locale
  // alone.
  device.setNumberGroupSeparator(std::nullopt);
  device.setLocale("en-US");
  EXPECT_EQ(NumberFormat::Grouped(1500), "1,500");
}

TEST(NumberFormat, FloatAndFixedWriteFiguresAsTheCardShowsThem) {
  struct FloatCase {
    double value;
    const char* text;
  };
  // 45.3f widened to double is not exactly 45.3, so the short text depends on rounding. The
  // exponent form appears at 1.5E+07 and 1E-05, while 1234567 and 0.0001 stay plain.
  const FloatCase floats[] = {
      {45.3f, "45.3"},
      {0.1f, "0.1"},
      {280.f, "280"},
      {0.f, "0"},
      {-2.5f, "-2.5"},
      {1234567.f, "1234567"},
      {15000000.f, "1.5E+07"},
      {0.00001f, "1E-05"},
      {0.0001f, "0.0001"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
  };
  for (const FloatCase& c : floats) EXPECT_EQ(NumberFormat::Float(c.value), c.text) << c.value;

  // Fixed pads with zeros up to the given number of decimals; with 0 decimals the point goes too.
  EXPECT_EQ(NumberFormat::Fixed(1.0 / 10.0, 2), "0.10");
  EXPECT_EQ(NumberFormat::Fixed(1.0 / 0.01, 2), "100.00");
  EXPECT_EQ(NumberFormat::Fixed(1.0 / 3.0, 2), "0.33");
  EXPECT_EQ(NumberFormat::Fixed(2.0, 0), "2");
}
