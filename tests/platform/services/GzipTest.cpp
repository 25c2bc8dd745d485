// gzip through zlib: round trips, the output limit, and streams that are damaged or cut short.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/Gzip.h"

using services::GzipCompress;
using services::GzipDecompress;

// Each input is packed twice to show equal output, then unpacked with a limit of its exact size
// and of one byte less.
TEST(Gzip, BytesRoundTripThroughAStableStream) {
  std::string noise;
  // A small generator whose 32-bit product wraps, giving the same poorly compressible bytes on
  // each run. It takes the top byte because the low bits repeat quickly: x = 1 gives 0, and the
  // next x, 1015568748, gives 60.
  for (std::uint32_t x = 1; noise.size() < 300000; x = x * 1664525u + 1013904223u)
    noise += static_cast<char>(x >> 24);
  for (const std::string& bytes :
       {std::string(), std::string("hello"), std::string("a\0b\xff", 4), std::string(1 << 20, 'z'), noise}) {
    SCOPED_TRACE(bytes.size());
    const std::string stream = GzipCompress(bytes);
    EXPECT_EQ(stream.substr(0, 10), std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10))
        << "a gzip member without time stamp or name";
    EXPECT_EQ(GzipCompress(bytes), stream);
    EXPECT_EQ(GzipDecompress(stream, bytes.size()), bytes) << "a limit of exactly the size";
    // For an empty string, size() - 1 would wrap to the largest size_t and be no limit at all.
    if (!bytes.empty()) {
      EXPECT_EQ(GzipDecompress(stream, bytes.size() - 1), std::nullopt) << "one byte over the limit";
    }
  }
  EXPECT_LT(GzipCompress(std::string(1 << 20, 'z')).size(), 2000u);
}

TEST(Gzip, DamagedOrShortStreamsGiveNothing) {
  const std::string text(5000, 'q');
  const std::string stream = GzipCompress(text + "tail");
  std::string flipped = stream;
  // The trailer is four checksum bytes and four length bytes, so the sixth from the end is the
  // checksum's third. The packed data stays intact, and the comparison at the end has to catch the
  // change.
  flipped[flipped.size() - 6] ^= 0x01;  // inside the checksum of the trailer
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not gzip", "plain text, not packed"},
      {"header only", stream.substr(0, 10)},
      {"cut short", stream.substr(0, stream.size() - 3)},
      {"checksum wrong", flipped},
  };
  for (const auto& [what, bad] : cases) {
    SCOPED_TRACE(what);
    // The limit is far above the 5004 bytes of text, so it cannot be the reason for a refusal.
    EXPECT_EQ(GzipDecompress(bad, 1 << 20), std::nullopt);
  }
  EXPECT_EQ(GzipDecompress(stream + "after", 1 << 20), text + "tail")
      << "bytes after the member are not read";
}
