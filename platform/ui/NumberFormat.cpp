/*
 * Digits come from std::to_string and std::to_chars, and the code here adds the separators, the
 * capital E and the words for values that are not finite.
 */
#include "platform/ui/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/services/Device.h"

namespace ui {

namespace {

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

std::string NumberFormat::Grouped(long long value, std::string_view separator) {
  if (value == 0) return "";
  // Magnitude as unsigned, so the most negative value has one too.
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits still to be written are a multiple of three: 1234567
    // gets one before indexes 1 and 4, giving 1,234,567 with a comma. Index 0 is excluded, or
    // 123456 would start with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string NumberFormat::Grouped(long long value) {
  return Grouped(value, services::Device::Current().numberGroupSeparator());
}

std::string NumberFormat::Float(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const float f = static_cast<float>(value);
  // Negative zero compares equal as well, so it never prints as "-0"; a double too small for a
  // float also ends here.
  if (f == 0.f) return "0";
  // Seven significant digits in the shortest of fixed and exponent form, trailing zeros dropped.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::string NumberFormat::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::clamp(decimals, 0, 9);
  // The largest double has 309 digits before the point; with a sign, the point and nine decimals
  // that makes 320 characters, so the buffer holds every finite value.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return NonFinite(value);
  return std::string(buffer, result.ptr);
}

}  // namespace ui
