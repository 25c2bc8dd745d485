/*
 * Serves drops from objects already in the scene, so nothing is created or destroyed here. The box
 * methods search their list through DropFirstFree, while the two video pickups share
 * DropAfterVideo and its check for a ready video.
 */
#include "ai/ProbsPoolManager.h"

#include "core/singletons/LastWoken.h"
#include "services/KilnAds.h"

namespace {

void DropFirstFree(const std::vector<engine::Ref<engine::GameObject>>& boxes, const engine::Vec3& pos) {
  for (const engine::Ref<engine::GameObject>& box : boxes) {
    // The active flag is the sole record of use: with box 0 shown and boxes 1 and 2 hidden, box 1
    // is taken.
    if (box && !box->activeInHierarchy()) {
      box->SetActive(true);
      box->transform().setPosition(pos);
      return;
    }
  }
}

void DropAfterVideo(const engine::Ref<engine::GameObject>& pickup, const engine::Vec3& pos) {
  KilnAds* ads = KilnAds::Static();
  // With no video ready, a pickup shown earlier stays where it is.
  if (!ads || !ads->gostermeyeHazir || !pickup) return;
  pickup->SetActive(true);
  pickup->transform().setPosition(pos);
}

}  // namespace

ProbsPoolManager* ProbsPoolManager::Instance() {
  return LastWoken<ProbsPoolManager>::Get();
}

void ProbsPoolManager::Awake() {
  LastWoken<ProbsPoolManager>::Set(this);
}

void ProbsPoolManager::DropAmmoBox(const engine::Vec3& pos) {
  DropFirstFree(ammoBoxs, pos);
}

void ProbsPoolManager::DropHealthBox(const engine::Vec3& pos) {
  DropFirstFree(healtBoxs, pos);
}

void ProbsPoolManager::DropArmorBox(const engine::Vec3& pos) {
  DropFirstFree(armorBoxs, pos);
}

void ProbsPoolManager::DropMoneyBox(const engine::Vec3& pos) {
  DropFirstFree(moneyBoxs, pos);
}

void ProbsPoolManager::DropMoneyBagVideo(const engine::Vec3& pos) {
  DropAfterVideo(moneyBags, pos);
}

void ProbsPoolManager::DropHealthKit(const engine::Vec3& pos) {
  DropAfterVideo(healthKit, pos);
}
