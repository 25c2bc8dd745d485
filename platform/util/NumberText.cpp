/*
 * Converts ints and floats to text and back through std::to_chars and std::from_chars, which
 * ignore the locale. The parsers trim and deal with signs and special names themselves, then hand
 * the rest to WholeText, which insists that every character is used. Failures return an empty
 * optional and fill `why` when the caller passed one.
 */
#include "platform/util/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace util {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

void Set(std::string* why, const char* text) {
  if (why) *why = text;
}

// std::from_chars over the whole text; a value out of range or any other text fails with its reason.
template <class T>
std::optional<T> WholeText(std::string_view s, std::string* why, const char* outOfRange, const char* notOne) {
  T value{};
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  // Out of range is tested first so that it gets its own reason. The end pointer matters as well:
  // for "12abc" from_chars succeeds but stops after "12".
  if (r.ec == std::errc::result_out_of_range) {
    Set(why, outOfRange);
    return std::nullopt;
  }
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    Set(why, notOne);
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string FormatInt(int value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  // to_chars writes no terminating zero, so the length comes from r.ptr.
  return std::string(buf, r.ptr);
}

std::string FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::optional<int> ParseInt(std::string_view text, std::string* why) {
  std::string_view s = Trim(text);
  // from_chars reads a "-" itself but no "+", and no sign after one.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') {
      Set(why, "the text is not a decimal integer");
      return std::nullopt;
    }
  }
  return WholeText<int>(s, why, "the value is outside the 32-bit integer range",
                        "the text is not a decimal integer");
}

std::optional<float> ParseFloat(std::string_view text, std::string* why) {
  // A copy is needed to change the commas, and v below is a view into it. "1,5" reads as 1.5,
  // while "1,234.5" becomes "1.234.5" and fails at the second point.
  std::string s(text);
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  std::string_view v = Trim(s);
  bool negative = false;
  if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
    negative = v.front() == '-';
    v.remove_prefix(1);
  }
  // A second sign is refused here because from_chars would accept a "-": "--5" would otherwise
  // come out as 5.
  if (v.empty() || v.front() == '+' || v.front() == '-') {
    Set(why, "the text is not a number");
    return std::nullopt;
  }
  // A sign before NaN is accepted and dropped.
  if (EqualsIgnoreCase(v, "nan")) return std::numeric_limits<float>::quiet_NaN();
  if (EqualsIgnoreCase(v, "infinity") || EqualsIgnoreCase(v, "inf")) {
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  }
  // Only plain decimal forms: digits, one point, an optional exponent.
  for (char c : v) {
    // This also keeps from_chars from taking forms of its own such as "nan(1)".
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
      Set(why, "the text is not a number");
      return std::nullopt;
    }
  }
  const auto out =
      WholeText<float>(v, why, "the value is outside the float range", "the text is not a number");
  if (!out) return std::nullopt;
  return negative ? -*out : *out;
}

}  // namespace util
