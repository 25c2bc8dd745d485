/*
 * Holds one engine's file layer, POSIX by default; installing null restores that default, while
 * pointers handed out earlier keep the old layer alive.
 */
#include "platform/services/Files.h"
#include "platform/services/PosixFileLayer.h"

#include "platform/engine/Engine.h"

namespace services {

Files::Files() : layer_(std::make_shared<PosixFileLayer>()) {}

std::shared_ptr<FileLayer> Files::Shared() {
  return engine::Engine::Current().Service<Files>().layer_;
}

void Files::Install(std::shared_ptr<FileLayer> layer) {
  auto& self = engine::Engine::Current().Service<Files>();
  self.layer_ = layer ? std::move(layer) : std::make_shared<PosixFileLayer>();
}

}  // namespace services
