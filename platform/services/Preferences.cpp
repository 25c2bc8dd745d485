/*
 * Looks the store up through the current engine on every call.
 */
#include "platform/services/Preferences.h"

#include "platform/engine/Engine.h"

namespace services {

PreferenceStore& Preferences::Store() {
  return engine::Engine::Current().Service<PreferenceStore>();
}

}  // namespace services
