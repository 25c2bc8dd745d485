// Locale-free number text: the exact forms the game writes into its files and reads back, whatever
// the device's locale.
//
// Callers may rely on:
// - FormatInt is the plain decimal form ("-12"). FormatFloat is the shortest text that reads back to
//   the same float (std::to_chars), with "." as the decimal point, and "NaN", "Infinity", "-Infinity"
//   for the special values, so an unchanged value always gives an unchanged text.
// - ParseInt takes a decimal integer with blanks around it and an optional sign; anything else, or a
//   value outside 32 bits, fails with a description in `why`.
// - ParseFloat first replaces every "," by "." (texts written under a decimal-comma locale read back),
//   then takes blanks, a sign, digits with one decimal point, an exponent, or "NaN" / "Infinity" /
//   "Inf" in any case; anything else, or a value outside the float range, fails with a description.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace util {

std::string FormatInt(int value);
std::string FormatFloat(float value);
std::optional<int> ParseInt(std::string_view text, std::string* why = nullptr);
std::optional<float> ParseFloat(std::string_view text, std::string* why = nullptr);

}  // namespace util
