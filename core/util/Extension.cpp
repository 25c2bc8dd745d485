// Guards, parsing, numbers and list helpers.
#include "core/util/Extension.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/util/NumberText.h"

// Draws one index from 0 to 35, so kLetters must hold at least 36 characters.
std::string Extension::GetRandomLetter(engine::RandomGenerator& random) {
  const int index = random.Range(0, 36);
  return std::string(1, kLetters[static_cast<std::size_t>(index)]);
}

// A result of 0 can mean a parsed zero or unreadable text; the logged warning is the only thing
// that tells them apart.
int Extension::ToInt(std::string_view text) {
  if (auto v = util::ParseInt(text)) return *v;
  engine::Debug::LogWarning("Can't parse this string: " + std::string(text));
  return 0;
}

float Extension::ToFloat(std::string_view text) {
  if (auto v = util::ParseFloat(text)) return *v;
  engine::Debug::LogWarning("Can't parse this string: " + std::string(text));
  return 0.f;
}

// Searches for the words anywhere in the text and in any letter case, so "Value: TRUE" gives true.
// "true" is tested first and wins when both words occur. Absent text gives false silently, while
// text with neither word also logs an error.
bool Extension::ParseBool(const std::optional<std::string>& text) {
  if (!text) return false;
  std::string lower = *text;
  for (char& c : lower) c = CharToLower(c);
  if (lower.find("true") != std::string::npos) return true;
  if (lower.find("false") != std::string::npos) return false;
  engine::Debug::LogError("Not converting to bool!");
  return false;
}

// Maps 5 from 0..10 onto 100..200 as 0.5 * 100 + 100 = 150. Nothing is clamped, so 15 gives 250.
// min1 and max1 must differ, because their distance is the divisor.
float Extension::Remap(float value, float min1, float max1, float min2, float max2) {
  return (value - min1) / (max1 - min1) * (max2 - min2) + min2;
}

float Extension::Remap(RemapType type, float value, float min1, float max1, float min2, float max2) {
  // The 24 orders of the four bounds: lexicographic, with the first and third swapped so that f3 is
  // the plain order.
  static const std::array<std::array<int, 4>, 24> kOrders = [] {
    std::array<std::array<int, 4>, 24> orders{};
    std::array<int, 4> p{0, 1, 2, 3};
    // p must start sorted, because next_permutation then passes through all 24 orders exactly
    // once.
    for (auto& o : orders) {
      o = p;
      std::next_permutation(p.begin(), p.end());
    }
    std::swap(orders[0], orders[2]);
    return orders;
  }();
  const int t = static_cast<int>(type);
  // A type outside the table yields this marker value instead of an out-of-bounds read.
  if (t < 0 || t >= 24) return -1e11f;
  const float bounds[4] = {min1, max1, min2, max2};
  // After the swap, entry 0 holds 0, 2, 1, 3, so that type calls Remap(value, min1, min2, max1,
  // max2).
  const auto& o = kOrders[static_cast<std::size_t>(t)];
  return Remap(value, bounds[o[0]], bounds[o[1]], bounds[o[2]], bounds[o[3]]);
}

// Tries divisors downwards from the smaller number, so the first hit is the greatest: 12 and 18
// fail from 12 to 7 and return 6. The loop is skipped, giving 1, when either number is below 2.
int Extension::GCD(int a, int b) {
  for (int d = std::min(a, b); d >= 2; --d) {
    if (a % d == 0 && b % d == 0) return d;
  }
  return 1;
}

// Turns counter-clockwise for positive degrees with y pointing up: (1, 0) by 90 gives about (0,
// 1).
engine::Vec2 Extension::Rotate(const engine::Vec2& v, float degrees) {
  const float r = degrees * engine::kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Blends each cell on its own, so a point between two rotations is in general not a pure rotation.
engine::Mat4 Extension::MatrixLerp(const engine::Mat4& a, const engine::Mat4& b, float t) {
  engine::Mat4 out;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) out[col][row] = engine::Lerp(a[col][row], b[col][row], t);
  }
  return out;
}

bool Extension::IsValidJson(const std::optional<std::string>& text) {
  if (!text || text->size() < 2) return false;
  std::string_view s = *text;
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // Trimming may have emptied the view, and front() on an empty view is undefined.
  if (s.size() < 2) return false;
  // The outer brackets are checked before parsing, so bare values such as 12, which the parser
  // would accept, are refused.
  const bool object = s.front() == '{' && s.back() == '}';
  const bool array = s.front() == '[' && s.back() == ']';
  if (!object && !array) return false;
  try {
    const nlohmann::json parsed = nlohmann::json::parse(s);
    return !parsed.is_discarded();
  } catch (const nlohmann::json::exception& e) {
    // Malformed text makes the parser throw; the exception ends here as a log line and a false
    // result.
    engine::Debug::Log(e.what());
    return false;
  }
}
