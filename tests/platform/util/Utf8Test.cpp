// The one UTF-8 check, on a table of byte sequences at the edges of each rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/util/Utf8.h"

TEST(Utf8, EverySequenceIsJudgedByTheTableOfWellFormedSequences) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t first;  // length of the sequence at the start (0: none)
    bool valid;         // the whole text
  };
  using S = std::string;
  // The rows stand on both sides of each limit. E0 9F BF would spell U+07FF, which DF BF already
  // holds in two bytes, so it is overlong, while E0 A0 80 is U+0800, the first to need three. ED
  // A0 80 would be U+D800, the first surrogate, and F4 90 80 80 would be U+110000, one past the
  // end. The NUL row gives its length because a plain literal would end at the NUL.
  const Case cases[] = {
      {"1 byte", "A", 1, true},
      {"1 byte, NUL", S("\0", 1), 1, true},
      {"1 byte, the last", "\x7F", 1, true},
      {"2 bytes, the first", "\xC2\x80", 2, true},
      {"2 bytes, the last", "\xDF\xBF", 2, true},
      {"3 bytes, the first", "\xE0\xA0\x80", 3, true},
      {"3 bytes, euro sign", "\xE2\x82\xAC", 3, true},
      {"3 bytes, just below the surrogates", "\xED\x9F\xBF", 3, true},
      {"3 bytes, just above the surrogates", "\xEE\x80\x80", 3, true},
      {"3 bytes, the last", "\xEF\xBF\xBF", 3, true},
      {"4 bytes, the first", "\xF0\x90\x80\x80", 4, true},
      {"4 bytes, G clef", "\xF0\x9D\x84\x9E", 4, true},
      {"4 bytes, U+10FFFF", "\xF4\x8F\xBF\xBF", 4, true},
      {"mixed text", "Çağrı €𝄞 ok", 2, true},
      {"empty", "", 0, true},
      {"overlong 2 bytes (C0)", "\xC0\x80", 0, false},
      {"overlong 2 bytes (C1)", "\xC1\xBF", 0, false},
      {"overlong 3 bytes", "\xE0\x80\x80", 0, false},
      {"overlong 3 bytes, the last", "\xE0\x9F\xBF", 0, false},
      {"overlong 4 bytes", "\xF0\x80\x80\x80", 0, false},
      {"overlong 4 bytes, the last", "\xF0\x8F\xBF\xBF", 0, false},
      {"surrogate, the first", "\xED\xA0\x80", 0, false},
      {"surrogate, low half", "\xED\xB0\x80", 0, false},
      {"surrogate, the last", "\xED\xBF\xBF", 0, false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0, false},
      {"lead F5", "\xF5\x80\x80\x80", 0, false},
      {"lead F8 (5 bytes)", "\xF8\x88\x80\x80\x80", 0, false},
      {"lead FF", "\xFF", 0, false},
      {"truncated 2 bytes", "\xC2", 0, false},
      {"truncated 3 bytes", "\xE2\x82", 0, false},
      {"truncated 4 bytes", "\xF0\x9D\x84", 0, false},
      {"truncated at the end of a text", "ab\xE2\x82", 1, false},
      {"a continuation byte replaced", "\xE2\x82\x41", 0, false},
      {"a continuation byte replaced, 4 bytes", "\xF0\x9D\xC2\x9E", 0, false},
      {"stray continuation", "\x80", 0, false},
      {"stray continuation, the last", "\xBF", 0, false},
      {"stray continuation inside a text", "a\x80z", 1, false},
      {"one continuation too many", "\xC2\x80\x80", 2, false},
  };
  // The two expected answers are independent: a text cut short after "ab" still starts with a
  // sequence of one byte though the whole is invalid, and the empty text is valid with no sequence
  // at all.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Exactly the case's bytes on the heap: a read past them shows under the address sanitizer.
    const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    // In the empty row the vector's data may be null, so a length of 0 has to be settled without
    // reading a byte.
    EXPECT_EQ(util::Utf8SequenceLength(bytes.data(), bytes.size()), c.first);
    EXPECT_EQ(util::IsUtf8(bytes.data(), bytes.size()), c.valid);
    // The string forms must agree with the pointer forms; the 0 is the offset at which the
    // sequence starts.
    EXPECT_EQ(util::Utf8SequenceLength(c.bytes, 0), c.first);
    EXPECT_EQ(util::IsUtf8(c.bytes), c.valid);
  }
  EXPECT_EQ(util::Utf8SequenceLength("ab€", 2), 3u) << "a sequence inside a text";
  EXPECT_EQ(util::Utf8SequenceLength("ab", 2), 0u) << "past the end there is none";
}

TEST(Utf8, APrefixCountsCharactersAndNeverSplitsASequence) {
  struct Case {
    const char* what;
    std::string_view text;
    std::size_t chars;
    std::string_view prefix;
  };
  // The count is in characters, so two letters of two bytes each give a prefix of four bytes. A
  // byte that begins no whole sequence counts as one character: in the text cut short, a count of
  // 2 takes the letter and E2 and leaves 82 out. The four-byte sign and the b are separate
  // literals because b is a hex digit and would be read into the escape.
  const Case cases[] = {
      {"shorter than the count", "ab", 5, "ab"},
      {"ascii", "abcdef", 3, "abc"},
      {"two-byte letters", "\xC3\xA7\xC3\xB6z", 2, "\xC3\xA7\xC3\xB6"},
      {"a four-byte sign",
       "a\xF0\x9F\x98\x80"
       "b",
       2, "a\xF0\x9F\x98\x80"},
      {"a stray byte counts as one", "\x80\x80z", 2, "\x80\x80"},
      {"a sequence cut short by the end", "a\xE2\x82", 2, "a\xE2"},
      {"none", "abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(util::Utf8Prefix(c.text, c.chars), c.prefix) << c.what;
}
