// The text form of saved values and its readers, shared by the save store, the profile entries and
// the utilities.
//
// Callers may rely on:
// - FormatFloat gives the shortest text that reads back to the same float, with "." as the decimal
//   point whatever the device's locale, so an unchanged value always gives an unchanged text.
// - ParseInt takes a decimal integer with blanks around it and an optional sign; anything else, or a
//   value outside 32 bits, fails with a description.
// - ParseFloat first replaces every "," by "." (texts written under a decimal-comma locale read back),
//   then takes blanks, a sign, digits with one decimal point, an exponent, or "NaN" / "Infinity".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace valuetext {

std::string FormatInt(int value);
std::string FormatFloat(float value);
std::optional<int> ParseInt(std::string_view text, std::string* why = nullptr);
std::optional<float> ParseFloat(std::string_view text, std::string* why = nullptr);

}  // namespace valuetext
