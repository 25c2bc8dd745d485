#include "platform/ui/ScreenCapture.h"

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/Png.h"

TEST(ScreenCapture, TheFrameIsReadAsRgb24FromTheLowerLeftAndEncodedAsRgbPng) {
  engine::Engine e;
  engine::Screen::SetResolution(40, 30);
  e.Step(0.02f);
  const ui::Texture frame = ui::ScreenCapture::ReadScreenPixels(0, 0, 40, 30);
  ASSERT_EQ(frame.format, ui::TextureFormat::RGB24);
  ASSERT_EQ(frame.pixels.size(), 40u * 30u);
  // Rows are stored top first: the first stored row is the screen's top row (y = 29).
  const ui::Color32 topLeft =
      ui::ScreenCapture::FramePixel(0, 29, 40, 30, ui::ScreenCapture::captures()[0].frame);
  EXPECT_EQ(frame.pixels[0].r, topLeft.r);
  EXPECT_EQ(frame.pixels[0].g, topLeft.g);

  const auto png = services::DecodePng(ui::ScreenCapture::EncodeToPNG(frame));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->channels, 3);
  EXPECT_EQ(png->width, 40);
  EXPECT_EQ(static_cast<unsigned char>(png->pixels[0]), topLeft.r);

  // A rectangle partly off the screen is black there; an empty one gives no pixels.
  const ui::Texture off = ui::ScreenCapture::ReadScreenPixels(35, 0, 10, 1);
  ASSERT_EQ(off.pixels.size(), 10u);
  EXPECT_EQ(off.pixels[9].r + off.pixels[9].g + off.pixels[9].b, 0);
  EXPECT_TRUE(ui::ScreenCapture::ReadScreenPixels(0, 0, 0, 5).pixels.empty());
  EXPECT_EQ(ui::ScreenCapture::EncodeToPNG(ui::ScreenCapture::ReadScreenPixels(0, 0, -1, 5)), "");
}
