/*
 * Turns trigger enter and exit into one HUD call that differs only in its show flag.
 */
#include "economy/GunRentSystem.h"

#include "match/Nuvio_Control.h"
#include "platform/physics/Collider.h"

void GunRentSystem::Start() {
  // Overwrites any weaponID set earlier, so set gun instead.
  weaponID = static_cast<int>(gun) + 2;
}

void GunRentSystem::OnTriggerEnter(physics::Collider& other) {
  Offer(other, true);
}

void GunRentSystem::OnTriggerExit(physics::Collider& other) {
  Offer(other, false);
}

void GunRentSystem::Offer(physics::Collider& other, bool show) const {
  if (!other.CompareTag("Player")) return;
  if (Nuvio_Control* hud = Nuvio_Control::Static()) hud->GetWeaponButton(show, weaponID);
}
