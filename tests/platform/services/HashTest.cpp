/*
 * Checks the two hash helpers against fixed hexadecimal digests, so that a change in algorithm,
 * output length or letter case shows up. Inputs that contain zero bytes are built with an explicit
 * length, because a plain literal would end at the first zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/services/Hash.h"

// The published BLAKE2b-256 digests: a keyed, truncated or differently sized hash would differ.
TEST(Hash, Blake2b256MatchesTheReferenceDigests) {
  EXPECT_EQ(services::Blake2b256Hex(""), "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8");
  EXPECT_EQ(services::Blake2b256Hex("abc"),
            "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319");
  // 32 digest bytes give 64 hexadecimal digits.
  EXPECT_EQ(services::Blake2b256Hex(std::string("a\0b", 3)).size(), 64u);
  EXPECT_NE(services::Blake2b256Hex(std::string("a\0b", 3)), services::Blake2b256Hex("a"))
      << "every byte counts, zeros included";
}

// RFC 1321's own test suite, and the lengths where the padding needs a second block.
TEST(Hash, Md5MatchesTheReferenceDigests) {
  // Padding adds at least nine bytes, one marker and an eight-byte length, to fill 64-byte blocks.
  // 55 + 9 = 64 fits one block while 56 needs two; 119 + 9 = 128 fits two while 120 needs three.
  // 63, 64 and 65 lie around the edge of the data block itself.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {std::string(55, '\0'), "c9ea3314b91c9fd4e38f9432064fd1f2"},
      {std::string(56, '\0'), "e3c4dd21a9171fd39d208efa09bf7883"},
      {std::string(63, '\0'), "65cecfb980d72fde57d175d6ec1c3f64"},
      {std::string(64, '\0'), "3b5d3c7d207e37dceeedd301e35e2e58"},
      {std::string(65, '\0'), "1ef5e829303a139ce967440e0cdca10c"},
      {std::string(119, '\0'), "8271cb2e6a546123b43096a2efce39d2"},
      {std::string(120, '\0'), "222f7d881ded1871724a1b9a1cb94247"},
  };
  for (const auto& [bytes, digest] : cases) {
    // The zero-filled inputs differ only in length, so the size is what identifies a failing case.
    SCOPED_TRACE(bytes.size());
    EXPECT_EQ(services::Md5Hex(bytes), digest);
  }
}
