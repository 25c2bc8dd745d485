/*
 * Publishes the match counters through LastWoken in Start rather than Awake, so Static() cannot
 * return this component before it has started.
 */
#include "economy/RewardSystem.h"

#include "core/save/SaveManager.h"
#include "core/singletons/LastWoken.h"

RewardSystem* RewardSystem::Static() {
  return LastWoken<RewardSystem>::Get();
}

void RewardSystem::Start() {
  LastWoken<RewardSystem>::Set(this);
}

void RewardSystem::RewardResetle() {
  killSayisi = doubleSayisi = tripleSayisi = quadroSayisi = pentaSayisi = headshotSayisi = victorySayisi = 0;
  SaveManager::SetInt("ToplananEXP", 0);
}
