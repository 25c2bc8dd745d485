/*
 * Computes the pixels of a requested screen rectangle from a formula and packs textures into PNG
 * bytes. A read first appends a record of the frame, rectangle and visible widgets to a log
 * reached through the current engine, then fills the texture. The capture accessors work on that
 * same log.
 */
#include "platform/ui/ScreenCapture.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/services/Png.h"
#include "platform/ui/Widget.h"

namespace ui {

namespace {

struct CaptureLog {
  std::vector<ScreenCapture::Capture> captures;
};

CaptureLog& Log() {
  return engine::Engine::Current().Service<CaptureLog>();
}

std::string PathOf(const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

// Spreads 0..size-1 over 0..255 in whole numbers: value 2 of size 5 gives 2 * 255 / 4 = 127. The
// size test keeps a one-pixel screen from dividing by zero.
std::uint8_t Ramp(int value, int size) {
  return static_cast<std::uint8_t>(size > 1 ? value * 255 / (size - 1) : 0);
}

}  // namespace

Color32 ScreenCapture::FramePixel(int x, int y, int screenWidth, int screenHeight, std::uint64_t frame) {
  // Blue repeats every 256 frames, so frame 256 looks like frame 0.
  return Color32(Ramp(x, screenWidth), Ramp(y, screenHeight), static_cast<std::uint8_t>(frame % 256));
}

Texture ScreenCapture::ReadScreenPixels(int x, int y, int width, int height) {
  engine::Engine& e = engine::Engine::Current();
  Capture record;
  record.frame = e.time().frameCount;
  record.x = x;
  record.y = y;
  record.width = std::max(width, 0);
  record.height = std::max(height, 0);
  for (engine::GameObject* root : e.RootObjects()) {
    for (const Widget* w : Widget::DrawOrder(root->transform()))
      record.visible.push_back(PathOf(w->gameObject()));
  }
  Log().captures.push_back(record);

  Texture t("Screenshot", record.width, record.height);
  t.format = TextureFormat::RGB24;
  // Black goes in first, so the pixels skipped below as off screen keep it.
  t.pixels.assign(static_cast<std::size_t>(record.width) * record.height, Color32(0, 0, 0));
  const int screenW = engine::Screen::width(), screenH = engine::Screen::height();
  for (int row = 0; row < record.height; ++row) {
    const int sy = y + (record.height - 1 - row);  // stored top first, counted from the bottom
    if (sy < 0 || sy >= screenH) continue;
    for (int col = 0; col < record.width; ++col) {
      const int sx = x + col;
      if (sx < 0 || sx >= screenW) continue;
      t.pixels[static_cast<std::size_t>(row) * record.width + col] =
          FramePixel(sx, sy, screenW, screenH, record.frame);
    }
  }
  return t;
}

std::string ScreenCapture::EncodeToPNG(const Texture& texture) {
  // The pixel count must match the size, so a picture loaded by name, which holds no pixels, gives
  // the empty text.
  if (texture.width <= 0 || texture.height <= 0 ||
      texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height)
    return {};
  services::PngImage image;
  image.width = texture.width;
  image.height = texture.height;
  image.channels = texture.format == TextureFormat::RGB24 ? 3 : 4;
  image.pixels.reserve(texture.pixels.size() * image.channels);
  for (const Color32& p : texture.pixels) {
    image.pixels.push_back(static_cast<char>(p.r));
    image.pixels.push_back(static_cast<char>(p.g));
    image.pixels.push_back(static_cast<char>(p.b));
    if (image.channels == 4) image.pixels.push_back(static_cast<char>(p.a));
  }
  return services::EncodePng(image);
}

const std::vector<ScreenCapture::Capture>& ScreenCapture::captures() {
  // This is the log itself, not a copy: later reads and ClearCaptures change what the caller sees.
  return Log().captures;
}

void ScreenCapture::ClearCaptures() {
  Log().captures.clear();
}

}  // namespace ui
