/*
 * Keeps the fullscreen flag, the quality level and a log of resolution requests, and passes width
 * and height on to the engine's screen.
 */
#include "platform/services/Display.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace services {

Display& Display::Current() {
  return engine::Engine::Current().Service<Display>();
}

void Display::SetResolution(int width, int height, bool fullScreen) {
  engine::Screen::SetResolution(width, height);
  fullScreen_ = fullScreen;
  requests_.push_back(ResolutionRequest{width, height, fullScreen});
}

void Display::SetQualityLevel(int index) {
  // With six levels, 9 becomes 5 and -3 becomes 0.
  quality_ = std::clamp(index, 0, levelCount() - 1);
}

const std::string& Display::levelName(int index) const {
  return kLevelNames[static_cast<std::size_t>(std::clamp(index, 0, levelCount() - 1))];
}

}  // namespace services
