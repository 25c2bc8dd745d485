// The pickups a campaign level keeps ready for its enemies' drops (boxes of ammunition, health, armour
// and money, the video money bag and health kit), one per level.
//
// Callers may rely on:
// - Instance() is the pool of the loaded level, set when its object wakes, and reads as absent in a
//   scene without one (its drops are then skipped by the callers).
// - A box drop shows the first box of its list (list order) that is not active in the scene, at `pos`;
//   with none free nothing happens. A box is free again once its own pickup hides it.
// - DropMoneyBagVideo and DropHealthKit show their single object and move it to `pos` only while the
//   rewarded-video facade (KilnAds::Static()) reports a video ready (gostermeyeHazir); a new drop moves
//   the same object.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class ProbsPoolManager : public engine::Component {
 public:
  static ProbsPoolManager* Instance();

  std::vector<engine::Ref<engine::GameObject>> ammoBoxs, healtBoxs, armorBoxs, moneyBoxs;
  engine::Ref<engine::GameObject> moneyBags;
  engine::Ref<engine::GameObject> healthKit;

  void Awake() override;

  // Each shows the next free pickup of its kind at `pos`.
  void DropAmmoBox(const engine::Vec3& pos);
  void DropHealthBox(const engine::Vec3& pos);
  void DropArmorBox(const engine::Vec3& pos);
  void DropMoneyBox(const engine::Vec3& pos);
  void DropMoneyBagVideo(const engine::Vec3& pos);
  void DropHealthKit(const engine::Vec3& pos);
};
