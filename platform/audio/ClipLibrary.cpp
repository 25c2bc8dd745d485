#include "platform/audio/ClipLibrary.h"

#include "platform/engine/Engine.h"

namespace audio {

ClipLibrary& ClipLibrary::Current() {
  return engine::Engine::Current().Service<ClipLibrary>();
}

ClipRef ClipLibrary::Register(const std::string& name, float length) {
  auto c = MakeClip(name, length);
  clips_[name] = c;
  return c;
}

ClipRef ClipLibrary::Find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

}  // namespace audio
