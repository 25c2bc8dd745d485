// Reading the frame on the screen back as a picture (a screenshot to share). Nothing is drawn headless,
// so the frame is a picture of its own: the same for the same frame number and screen size, a gradient
// of red across, green up and blue by frame, so tests and the run get real, stable pixels.
//
// Callers may rely on:
// - ReadScreenPixels(x, y, width, height) gives an RGB24 texture of that rectangle of the current
//   frame (pixels counted from the lower-left corner, rows stored top first); the part of the
//   rectangle off the screen stays black, and an empty or negative size gives a 0 x 0 texture.
// - Every read is recorded for the client (captures()): the frame, the rectangle, and the objects of
//   the widgets visible then, in draw order, as paths from their root ("UI Root/Share/Text"), so a test
//   can tell what the picture shows.
// - EncodeToPNG gives the texture as a PNG file (services::EncodePng): RGB for RGB24, RGBA otherwise;
//   the empty text for a texture without pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Texture.h"

namespace ui {

class ScreenCapture {
 public:
  struct Capture {
    std::uint64_t frame = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::string> visible;
  };

  static Texture ReadScreenPixels(int x, int y, int width, int height);
  static std::string EncodeToPNG(const Texture& texture);
  // The headless frame's pixel at (x, y) of a screen of that size in that frame.
  static Color32 FramePixel(int x, int y, int screenWidth, int screenHeight, std::uint64_t frame);

  static const std::vector<Capture>& captures();
  static void ClearCaptures();
};

}  // namespace ui
