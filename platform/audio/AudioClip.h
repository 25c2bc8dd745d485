// Sound clips: named assets with a length. Scenes and templates hand clips to sources.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace audio {

struct AudioClip {
  std::string name;
  float length = 1.f;  // seconds
  AudioClip(std::string n, float len) : name(std::move(n)), length(len) {}
};

using ClipRef = std::shared_ptr<const AudioClip>;

// A clip that belongs to nobody's library (tests, builders).
inline ClipRef MakeClip(const std::string& name, float length = 1.f) {
  return std::make_shared<const AudioClip>(name, length);
}

}  // namespace audio
