// Texts of the notifications: the emoji of a BrightfallTextIcons value and the flag emoji of a country
// code.
//
// Callers may rely on:
// - ToIconString gives the icon's emoji as UTF-8 (Gift U+1F381 ... StarStruck U+1F929, a few with a
//   variation selector or a skin tone); None and every value outside 0..22 give the empty text.
// - IsoCountryCodeToFlagEmoji: a text of more than 5 characters (code points), or one that is not
//   well-formed UTF-8, gives the empty text; otherwise the ASCII letters are upper-cased and every
//   character c becomes the one with code point c + 127397 ("tr" and "TR" both give the two
//   regional-indicator letters of the Turkish flag). A character that would leave Unicode's range is
//   dropped.
#pragma once

#include <string>

#include "services/BrightfallTextIcons.h"

namespace BrightfallNotifications {

class BrightfallNotificationUtility {
 public:
  static std::string ToIconString(BrightfallTextIcons icon);
  static std::string IsoCountryCodeToFlagEmoji(const std::string& country);
  // The UTF-8 bytes of one code point (U+0000..U+10FFFF, surrogates excluded; others give "").
  static std::string Utf8(char32_t codePoint);
};

}  // namespace BrightfallNotifications
