/*
 * Start reads the stored index and hands the matching texture to the material.
 */
#include "core/language/FlagSystem.h"

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"
#include "core/util/Extension.h"

FlagSystem* FlagSystem::Static() {
  return LastWoken<FlagSystem>::Get();
}

void FlagSystem::Awake() {
  LastWoken<FlagSystem>::Set(this);
}

void FlagSystem::Start() {
  FlagYerlestir();
}

void FlagSystem::FlagYerlestir() {
  const int stored = SaveManager::GetInt("UlkeInt", 0);
  ulkeInt = Extension::HaveIndex(flags, stored) ? stored : 0;
  // Checked again because an empty list does not hold index 0 either; the material then keeps its
  // texture.
  if (flagMaterial && Extension::HaveIndex(flags, ulkeInt))
    flagMaterial->mainTexture = flags[static_cast<std::size_t>(ulkeInt)];
}
