/*
 * Holds the current engine's sync object in a slot that starts with the default.
 */
#include "core/save/CloudProfileSync.h"

#include "platform/engine/Engine.h"

namespace {
struct CloudSlot {
  std::shared_ptr<CloudProfileSync> sync = std::make_shared<NoCloudProfileSync>();
};
}  // namespace

CloudProfileSync& CloudProfileSync::Current() {
  return *engine::Engine::Current().Service<CloudSlot>().sync;
}

// Null is replaced by a default object because Current dereferences the slot unchecked.
void CloudProfileSync::Install(std::shared_ptr<CloudProfileSync> sync) {
  engine::Engine::Current().Service<CloudSlot>().sync =
      sync ? std::move(sync) : std::make_shared<NoCloudProfileSync>();
}
