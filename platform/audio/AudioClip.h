// Sound clips: named assets with a length. Scenes and templates hand clips to sources; the library
// holds the clips of one client by name, so code can also find a clip by its name.
#pragma once

#include <map>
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

class ClipLibrary {
 public:
  static ClipLibrary& Current();
  // Adds (or replaces) a clip and returns it.
  ClipRef Register(const std::string& name, float length = 1.f);
  // The clip of that name, or null.
  ClipRef Find(const std::string& name) const;
  std::size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, ClipRef> clips_;
};

}  // namespace audio
