/*
 * Keeps the saved region number, the service's preferred region and the label in step: Press saves
 * the number that LoadSaved later reads back.
 */
#include "lobby/ServerRegions.h"

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "platform/net/Net.h"

const char* ServerRegions::RegionOf(int number) {
  // Both ends are tested before the cast, which would turn -1 into a huge index.
  if (number < 0 || number >= static_cast<int>(kRegions.size())) return nullptr;
  return kRegions[static_cast<std::size_t>(number)];
}

void ServerRegions::Press(int number, const engine::Ref<ui::Label>& label) {
  const char* region = RegionOf(number);
  if (!region) return;  // the buttons pass 0..4 only
  SaveManager::SetInt(kSaveKey, number);
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
  net::Net::SetPreferredRegion(region);
  if (ui::Label* l = label.get()) l->setText(std::string(kLabelPrefix) + region);
}

void ServerRegions::LoadSaved(const engine::Ref<ui::Label>& label) {
  if (const char* region = RegionOf(SaveManager::GetInt(kSaveKey, 0))) net::Net::SetPreferredRegion(region);
  // The text comes from the service, so after a saved 7 it shows the region still preferred.
  if (ui::Label* l = label.get()) l->setText(kLabelPrefix + net::Net::PreferredRegion());
}
