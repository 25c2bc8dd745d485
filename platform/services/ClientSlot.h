// The one replaceable instance of an interface that a client uses: an outside service's stand-in, or
// the game's own hook installed from above (the services' facades).
//
// Callers may rely on: Current() is the embedded Default until Install puts another in its place;
// Install(nullptr) puts a fresh Default back. One slot per interface and client (an engine service).
#pragma once

#include <memory>

#include "platform/engine/Engine.h"

namespace services {

template <class Interface, class Default>
class ClientSlot {
 public:
  static Interface& Current() { return *Slot().held; }
  static void Install(std::shared_ptr<Interface> instance) {
    Slot().held = instance ? std::move(instance) : std::make_shared<Default>();
  }

 private:
  struct Holder {
    std::shared_ptr<Interface> held = std::make_shared<Default>();
  };
  static Holder& Slot() { return engine::Engine::Current().Service<Holder>(); }
};

}  // namespace services
