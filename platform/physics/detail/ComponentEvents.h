// Private to platform/physics: how physics events reach an object's components.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace physics::detail {

// Calls `call` on every component of `go` that still exists, disabled ones included, in the order the
// object holds them when the call begins. Nothing reaches an object being destroyed; a component a
// handler destroys is skipped, and one a handler adds waits for the next event.
template <class F>
void SendToComponents(engine::GameObject* go, F&& call) {
  if (!go || go->destroyRequested()) return;
  std::vector<engine::Ref<engine::Component>> targets;
  targets.reserve(go->components().size());
  for (const auto& c : go->components()) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    engine::Component* c = ref.get();
    if (c && !c->destroyRequested()) call(*c);
  }
}

}  // namespace physics::detail
