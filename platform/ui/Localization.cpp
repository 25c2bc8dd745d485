/*
 * The returned language is a reference into the current engine's service, so a later setLanguage
 * shows through it.
 */
#include "platform/ui/Localization.h"

#include "platform/engine/Engine.h"

namespace ui {

const std::string& Localization::language() {
  return engine::Engine::Current().Service<Localization>().current;
}

void Localization::setLanguage(const std::string& name) {
  engine::Engine::Current().Service<Localization>().current = name;
}

}  // namespace ui
