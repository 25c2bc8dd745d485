/*
 * Checks the conversions between numbers and text in both directions. Tables hold texts the
 * parsers must accept or refuse, together with the reason given for a refused integer, and the
 * exact texts that floats must produce. The last test joins both directions: it formats a value,
 * parses the text and expects the same value, sign and text again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/util/NumberText.h"

using namespace util;

TEST(NumberText, IntegersParseLikeTheStoreExpects) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // Outer spaces and leading zeros are accepted, but only one sign, directly before the digits.
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
  // negating it would give a wider type.
  const Case cases[] = {
      {"12", 12},
      {" -7 ", -7},
      {"+3", 3},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt},
      {"12a", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.5", std::nullopt},
      {"1 2", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {" +0012 ", 12},
      {"+-5", std::nullopt},
      {"-+5", std::nullopt},
      {"- 5", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_EQ(ParseInt(c.text, &why), c.value);
    // A reason is given exactly when the parse fails, so a success must leave the text empty.
    EXPECT_EQ(why.empty(), c.value.has_value());
  }
  std::string why;
  // This text is both too large and ends in a letter, and the range reason wins. In the next one
  // the second sign comes before any digit, so the format reason wins.
  ParseInt("99999999999x", &why);
  EXPECT_EQ(why, "the value is outside the 32-bit integer range") << "the range is judged first";
  ParseInt("+-99999999999", &why);
  EXPECT_EQ(why, "the text is not a decimal integer");
}

TEST(NumberText, FloatsAcceptCommaOrPointAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // A comma stands for the decimal point and not for grouping, so 1,000.5 would have two points
  // and is refused. 1e50 is refused because a float ends near 3.4e38.
  const Case cases[] = {
      {"0.15", 0.15f},       {"0,15", 0.15f},           {" -2.5e3 ", -2500.f},  {"+.5", 0.5f},
      {"5.", 5.f},           {"1E-05", 1e-5f},          {"abc", std::nullopt},  {"", std::nullopt},
      {"--1", std::nullopt}, {"1,000.5", std::nullopt}, {"0x10", std::nullopt}, {"1e50", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseFloat(c.text), c.value);
  }
  // NaN is unequal to itself, so it cannot sit in the table above.
  EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
  EXPECT_EQ(ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
}

TEST(NumberText, FloatTextIsShortestAndReadsBackExactly) {
  EXPECT_EQ(FormatFloat(0.15f), "0.15");
  EXPECT_EQ(FormatFloat(1.f), "1");
  EXPECT_EQ(FormatFloat(-0.5f), "-0.5");
  // The texts an earlier version wrote (captured from it): every saved float keeps its bytes.
  const std::pair<float, const char*> earlier[] = {
      {0.1f, "0.1"},
      {1e-7f, "1e-07"},
      {1.17549435e-38f, "1.1754944e-38"},
      {123456.789f, "123456.79"},
      {16777216.f, "16777216"},
      {1e21f, "1e+21"},
      {1e15f, "1e+15"},
      {-2.5e-5f, "-2.5e-05"},
      {1e-4f, "1e-04"},
      {0.001f, "0.001"},
      {12345678.f, "12345678"},
      {-0.f, "-0"},
  };
  for (const auto& [value, text] : earlier) EXPECT_EQ(FormatFloat(value), text);
  EXPECT_EQ(FormatInt(-2147483647 - 1), "-2147483648");
  const float samples[] = {0.1f + 0.2f, 1e-7f, 3.4028235e38f, 1.17549435e-38f, 123456.789f, -0.f, 1e-45f};
  for (float f : samples) {
    SCOPED_TRACE(FormatFloat(f));
    const auto back = ParseFloat(FormatFloat(f));
    ASSERT_TRUE(back);
    // Zero and negative zero compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(*back), std::signbit(f));
    EXPECT_EQ(*back, f);
    EXPECT_EQ(FormatFloat(*back), FormatFloat(f)) << "an unchanged value gives an unchanged text";
  }
  EXPECT_EQ(*ParseFloat(FormatFloat(std::numeric_limits<float>::infinity())),
            std::numeric_limits<float>::infinity());
}
