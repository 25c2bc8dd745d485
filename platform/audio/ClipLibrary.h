// The clips of one client by name, so code can find a clip by its name.
#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioClip.h"

namespace audio {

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
