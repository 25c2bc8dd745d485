// UTF-8 well-formedness: the one check for every text that must not carry a broken sequence into a
// file, a file name or a message.
//
// Callers may rely on:
// - Well-formed means Unicode's table of well-formed byte sequences: a lead byte C2..F4 followed by the
//   continuation bytes its range allows. Stray continuation bytes (80..BF), overlong forms (C0, C1,
//   E0 80..9F, F0 80..8F), surrogates (ED A0..BF, U+D800..U+DFFF), code points above U+10FFFF
//   (F4 90.., F5..FF) and a sequence cut short by the end of the text are refused.
// - Neither function reads a byte at or past `size`; an empty text is well-formed.
// - No state, no locale, no allocation: safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace util {

// The length (1..4) of the well-formed sequence that starts at bytes[0], or 0 when none starts there
// (and for size 0).
std::size_t Utf8SequenceLength(const std::uint8_t* bytes, std::size_t size);
// The same for the sequence starting at text[at] (0 when `at` is not inside the text).
inline std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  return Utf8SequenceLength(reinterpret_cast<const std::uint8_t*>(text.data()) + at, text.size() - at);
}

// True when the whole text is well-formed UTF-8.
bool IsUtf8(const std::uint8_t* bytes, std::size_t size);
inline bool IsUtf8(std::string_view text) {
  return IsUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The first `chars` characters of `text` (a byte that starts no well-formed sequence counts as one, so
// a well-formed text is never cut inside a sequence); the whole text when it is shorter.
std::string_view Utf8Prefix(std::string_view text, std::size_t chars);

}  // namespace util
