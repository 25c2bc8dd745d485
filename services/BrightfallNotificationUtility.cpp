/*
 * Builds emoji as UTF-8 text from code points. Icons come from a table indexed by the enum value;
 * flags come from decoding the country text, shifting each character into the regional-indicator
 * range and encoding it again. Both ways end in Utf8, which answers unencodable values with an
 * empty text, so callers can append its result unchecked.
 */
#include "services/BrightfallNotificationUtility.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/util/Utf8.h"

namespace BrightfallNotifications {

namespace {

constexpr char32_t kRegionalOffset = 127397;  // "A" (U+0041) + this = U+1F1E6, the regional letter A

struct IconText {
  char32_t first;
  char32_t second;  // 0: none
};

// The position is the enum's numeric value, so the rows must keep the order of
// BrightfallTextIcons; a row put in the middle would shift every later icon.
constexpr std::array<IconText, 23> kIcons = {{
    {0x1F381, 0},       {0x1F525, 0}, {0x1F3C6, 0}, {0x2694, 0xFE0F}, {0x1F389, 0}, {0x23F0, 0},
    {0x1F4B0, 0},       {0x1F4CB, 0}, {0x1F511, 0}, {0x1F4E6, 0},     {0x1F3AB, 0}, {0x1F0CF, 0},
    {0x2620, 0xFE0F},   {0x1F947, 0}, {0x1F948, 0}, {0x1F949, 0},     {0x1F44D, 0}, {0x1F44E, 0},
    {0x1F9B6, 0x1F3FD}, {0x1F64B, 0}, {0x1F4EB, 0}, {0x1F91D, 0},     {0x1F929, 0},
}};

// The code point of the well-formed sequence of `length` bytes at `s`.
char32_t Decode(const unsigned char* s, std::size_t length) {
  if (length == 1) return s[0];
  // The mask strips the length marker from the lead byte: for 3 bytes 0xFF >> 4 leaves the low
  // four bits. E2 82 AC gives 2, then 0x82, then 0x20AC.
  char32_t cp = s[0] & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) cp = (cp << 6) | (s[i] & 0x3F);
  return cp;
}

}  // namespace

std::string BrightfallNotificationUtility::Utf8(char32_t cp) {
  std::string out;
  // Surrogates and values above U+10FFFF have no UTF-8 form.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return out;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // U+1F381 comes out as F0 9F 8E 81.
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
  return out;
}

std::string BrightfallNotificationUtility::ToIconString(BrightfallTextIcons icon) {
  const int index = static_cast<int>(icon);
  // Checked on the signed value, so a negative one is caught before the cast to size_t would make
  // it huge.
  if (index < 0 || index >= static_cast<int>(kIcons.size())) return {};
  const IconText& t = kIcons[static_cast<std::size_t>(index)];
  return Utf8(t.first) + (t.second ? Utf8(t.second) : std::string());
}

std::string BrightfallNotificationUtility::IsoCountryCodeToFlagEmoji(const std::string& country) {
  std::vector<char32_t> characters;
  const auto* bytes = reinterpret_cast<const unsigned char*>(country.data());
  for (std::size_t at = 0; at < country.size();) {
    const std::size_t length = util::Utf8SequenceLength(country, at);
    // A length of 0 marks a malformed sequence; without this return `at` would stand still and the
    // loop never end.
    if (length == 0) return {};
    characters.push_back(Decode(bytes + at, length));
    at += length;
    // Tested inside the loop, so a long text is given up at its sixth character.
    if (characters.size() > 5) return {};
  }
  std::string out;
  for (char32_t c : characters) {
    if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
    // 't' becomes 'T' (0x54), and 0x54 + 0x1F1A5 is U+1F1F9. Characters that aren't letters are
    // shifted as well; a sum above U+10FFFF adds nothing, because Utf8 returns an empty text.
    out += Utf8(c + kRegionalOffset);
  }
  return out;
}

}  // namespace BrightfallNotifications
