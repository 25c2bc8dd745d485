/*
 * Resolves the host environment through the current engine; a folder that was set wins even when
 * empty, since only the optional is tested.
 */
#include "platform/services/AppEnvironment.h"

#include "platform/engine/Engine.h"

namespace services {

AppEnvironment& AppEnvironment::Current() {
  return engine::Engine::Current().Service<AppEnvironment>();
}

std::string AppEnvironment::legacyPreferencesFolder() const {
  if (legacyFolder_) return *legacyFolder_;
  return "/data/data/" + engine::Application::identifier() + "/shared_prefs";
}

}  // namespace services
