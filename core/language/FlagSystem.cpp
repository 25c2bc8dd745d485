#include "core/language/FlagSystem.h"

#include "core/save/SaveManager.h"
#include "core/util/Extension.h"

namespace {
thread_local engine::Ref<FlagSystem> tStatic;  // the one created last on this client
}  // namespace

FlagSystem* FlagSystem::Static() {
  return tStatic.get();
}

void FlagSystem::Awake() {
  tStatic = this;
}

void FlagSystem::Start() {
  FlagYerlestir();
}

void FlagSystem::FlagYerlestir() {
  const int stored = SaveManager::GetInt("UlkeInt", 0);
  ulkeInt = Extension::HaveIndex(flags, stored) ? stored : 0;
  if (flagMaterial && Extension::HaveIndex(flags, ulkeInt))
    flagMaterial->mainTexture = flags[static_cast<std::size_t>(ulkeInt)];
}
