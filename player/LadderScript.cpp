/*
 * Turns trigger enters and exits into AssignLadder and RemoveLadder calls that carry this volume's
 * transform.
 */
#include "player/LadderScript.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/FPSController.h"

namespace {

// Gives null for another tag, and also for a tagged collider whose object has no movement
// component; both callers then do nothing.
FPSController* SoldierMovement(const physics::Collider& other) {
  return other.CompareTag("Player") ? other.GetComponent<FPSController>() : nullptr;
}

}  // namespace

void LadderScript::Start() {
  if (auto* box = GetComponent<physics::BoxCollider>()) box->setTrigger(true);
}

void LadderScript::OnTriggerEnter(physics::Collider& other) {
  if (FPSController* movement = SoldierMovement(other)) movement->AssignLadder(&transform());
}

void LadderScript::OnTriggerExit(physics::Collider& other) {
  if (FPSController* movement = SoldierMovement(other)) movement->RemoveLadder(&transform());
}
