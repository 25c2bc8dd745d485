#include "core/facades/ServiceFacades.h"

#include "platform/engine/Engine.h"

namespace {
struct FacadeSlot {
  std::shared_ptr<ServiceFacades> facades = std::make_shared<NoServiceFacades>();
};
}  // namespace

ServiceFacades& ServiceFacades::Current() {
  return *engine::Engine::Current().Service<FacadeSlot>().facades;
}

void ServiceFacades::Install(std::shared_ptr<ServiceFacades> facades) {
  engine::Engine::Current().Service<FacadeSlot>().facades =
      facades ? std::move(facades) : std::make_shared<NoServiceFacades>();
}
