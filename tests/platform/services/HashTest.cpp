#include <gtest/gtest.h>

#include "platform/services/Hash.h"

// The published BLAKE2b-256 digests: a keyed, truncated or differently sized hash would differ.
TEST(Hash, Blake2b256MatchesTheReferenceDigests) {
  EXPECT_EQ(services::Blake2b256Hex(""), "0e5751c026e543b2e8ab2eb06099daa1d1e5df47778f7787faab45cdf12fe3a8");
  EXPECT_EQ(services::Blake2b256Hex("abc"),
            "bddd813c634239723171ef3fee98579b94964e3bb1cb3e427262c8c068d52319");
  EXPECT_EQ(services::Blake2b256Hex(std::string("a\0b", 3)).size(), 64u);
  EXPECT_NE(services::Blake2b256Hex(std::string("a\0b", 3)), services::Blake2b256Hex("a"))
      << "every byte counts, zeros included";
}
