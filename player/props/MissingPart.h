// The one warning a scene prop gives when its object lacks what it drives (a material, a light, an
// animator): logged the first time the prop finds it missing, never again for that prop, so a
// mis-built prop does nothing and leaves one line in the log instead of one per frame.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

class MissingPart {
 public:
  // Logs "<object>: <prop> has no <part>; it does nothing" the first time only.
  void Report(const engine::Component& prop, const char* propName, const char* part) {
    if (reported_) return;
    reported_ = true;
    engine::Debug::LogWarning(prop.gameObject().name() + ": " + propName + " has no " + part +
                              "; it does nothing");
  }
  bool reported() const { return reported_; }

 private:
  bool reported_ = false;
};
