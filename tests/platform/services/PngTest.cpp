/*
 * Checks that images survive encoding and decoding unchanged, and that bad input is turned down:
 * decoding returns an empty result, encoding throws.
 */
#include "platform/services/Png.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Bytes vary with column, row and channel, so swapped axes or channels would show. Values wrap at
// 256: x 36, y 10, channel 3 gives 532, stored as 20.
services::PngImage Gradient(int width, int height, int channels) {
  services::PngImage image{width, height, channels, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < channels; ++c) image.pixels += static_cast<char>((x * 7 + y * 13 + c * 50) & 0xFF);
  return image;
}

}  // namespace

TEST(Png, RgbAndRgbaRoundTripWithTheSignatureAndStableBytes) {
  for (const int channels : {3, 4}) {
    const services::PngImage image = Gradient(37, 11, channels);
    const std::string file = services::EncodePng(image);
    EXPECT_EQ(file.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(file.substr(file.size() - 8, 4), "IEND");
    EXPECT_EQ(services::EncodePng(image), file);
    const auto back = services::DecodePng(file);
    ASSERT_TRUE(back) << channels;
    EXPECT_EQ(back->width, 37);
    EXPECT_EQ(back->height, 11);
    EXPECT_EQ(back->channels, channels);
    EXPECT_EQ(back->pixels, image.pixels);
  }
}

TEST(Png, DamagedOrOversizedFilesAreRefusedAndBadImagesThrow) {
  const std::string file = services::EncodePng(Gradient(16, 16, 3));
  std::string flipped = file;
  // 8 bytes of signature and 25 of IHDR put the next chunk at 33; offset 40 is the last letter of
  // its type, which the CRC covers too.
  flipped[40] = static_cast<char>(flipped[40] ^ 0x01);  // inside the IDAT: its CRC no longer holds
  EXPECT_FALSE(services::DecodePng(flipped));
  EXPECT_FALSE(services::DecodePng(file.substr(0, file.size() / 2)));
  EXPECT_FALSE(services::DecodePng("not a png"));
  EXPECT_FALSE(services::DecodePng(file, 255)) << "256 pixels above the limit";
  EXPECT_TRUE(services::DecodePng(file, 256));

  EXPECT_THROW(services::EncodePng({0, 4, 3, {}}), std::invalid_argument);
  // 8 bytes are right for 2 x 2 x 2, so the channel count alone is refused; the next image needs
  // 12 bytes and has 11.
  EXPECT_THROW(services::EncodePng({2, 2, 2, std::string(8, '\0')}), std::invalid_argument);
  EXPECT_THROW(services::EncodePng({2, 2, 3, std::string(11, '\0')}), std::invalid_argument);
}
