/*
 * Converts colours between floats, bytes, a packed integer and hex text. The hex writers share
 * AppendByte, and ToHexRGBA extends what ToHexRGB returns. Parsing goes through HexValue and
 * rejects the whole text at the first wrong digit.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// Values outside 0 to 1 are clamped first, so the result fits a byte; 0.5 gives 127.5 and rounds
// to 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
constexpr char kHex[] = "0123456789ABCDEF";
void AppendByte(std::string& s, std::uint8_t v) {
  s += kHex[v >> 4];
  s += kHex[v & 15];
}
}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::uint32_t Color32::Packed() const {
  // Widened to unsigned before shifting: as an int, an alpha of 128 or more would reach the sign
  // bit.
  return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | b;
}

Color32 Color32::FromPacked(std::uint32_t argb) {
  return Color32(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                 static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24));
}

std::optional<Color32> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // The preset 255 makes six-digit colours opaque; "FF800040" replaces it with 64.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string ToHexRGBA(const Color32& c) {
  std::string s = ToHexRGB(c);
  AppendByte(s, c.a);
  return s;
}

std::string ToHexRGB(const Color32& c) {
  std::string s;
  AppendByte(s, c.r);
  AppendByte(s, c.g);
  AppendByte(s, c.b);
  return s;
}

}  // namespace ui
