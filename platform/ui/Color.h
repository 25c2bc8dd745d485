// Colours of the widget kit: Color holds four floats (0..1), Color32 four bytes.
//
// Conversions round to the nearest byte, so a Color32 survives a round trip through Color unchanged.
// Hex forms are upper-case "RRGGBB" or "RRGGBBAA"; parsing accepts either case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

struct Color32;

struct Color {
  float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  Color(const Color32& c);  // NOLINT: implicit, as colours convert freely in the kit
  bool operator==(const Color&) const = default;

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c);  // NOLINT
  bool operator==(const Color32&) const = default;

  // Packed as 0xAARRGGBB (alpha in the top byte).
  std::uint32_t Packed() const;
  static Color32 FromPacked(std::uint32_t argb);
};

// "RRGGBB" or "RRGGBBAA" (six or eight hex digits, nothing else); nullopt otherwise.
std::optional<Color32> ParseHexColor(std::string_view hex);
// Eight upper-case hex digits.
std::string ToHexRGBA(const Color32& c);
// Six upper-case hex digits, alpha left out.
std::string ToHexRGB(const Color32& c);

}  // namespace ui
