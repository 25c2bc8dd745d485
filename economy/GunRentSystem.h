// A floor weapon of a map scene: a trigger volume that offers the player one primary weapon. While the
// player stands inside, the match HUD shows its take-weapon button for that weapon; nothing is bought,
// rented or saved.
//
// Callers may rely on:
// - When it starts, weaponID becomes the weapon's primary index: gun + 2 (2 MP5, 3 UMP, 4 P90).
// - A collider tagged "Player" entering the volume calls Nuvio_Control::GetWeaponButton(true,
//   weaponID) on the HUD of the scene, and leaving it GetWeaponButton(false, weaponID); other colliders
//   and a scene without a HUD change nothing.
#pragma once

#include "platform/engine/Component.h"

class GunRentSystem : public engine::Component {
 public:
  enum class Type { mp5 = 0, ump45 = 1, p90 = 2 };

  Type gun = Type::mp5;
  int weaponID = 0;

  void Start() override;
  void OnTriggerEnter(physics::Collider& other) override;
  void OnTriggerExit(physics::Collider& other) override;

 private:
  void Offer(physics::Collider& other, bool show) const;
};
