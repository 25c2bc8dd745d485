/*
 * Checks that Base64 text decodes to the bytes it came from and that malformed text is refused.
 */
#include <gtest/gtest.h>

#include "platform/services/Base64.h"

using services::Base64Decode;
using services::Base64Encode;

TEST(Base64, RoundTripsEveryLengthAndByte) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // Lengths 0 to 7 meet every remainder by three, so results with no, one and two padding
  // characters all occur.
  for (std::size_t n = 0; n <= 7; ++n) {
    const std::string part = all.substr(0, n);
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << n;
  }
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
  EXPECT_EQ(Base64Encode("Man"), "TWFu");
  EXPECT_EQ(Base64Encode("Ma"), "TWE=");
  EXPECT_EQ(Base64Encode("M"), "TQ==");
}

TEST(Base64, RefusesNonCanonicalText) {
  for (const char* bad : {"TWF", "TW=u", "TQ==TQ==", "T!==", "====", "TWFu\n"}) {
    EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
  }
}
