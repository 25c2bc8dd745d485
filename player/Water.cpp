/*
 * Routes trigger enter and exit through one helper that writes the soldier's flag, after testing
 * the tag and then the component, which may be missing.
 */
#include "player/Water.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/PlayerNetwork.h"

namespace {

void SetOnWater(const physics::Collider& other, bool value) {
  if (!other.CompareTag("Player")) return;
  if (PlayerNetwork* soldier = other.GetComponent<PlayerNetwork>()) soldier->onWater = value;
}

}  // namespace

void Water::OnTriggerEnter(physics::Collider& other) {
  SetOnWater(other, true);
}

void Water::OnTriggerExit(physics::Collider& other) {
  SetOnWater(other, false);
}
