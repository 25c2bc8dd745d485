/*
 * Passes a trigger contact on to a monster's sight check, climbing from the touched "eyes" object
 * to its parent.
 */
#include "ai/PlayerForAI.h"

#include "ai/Monster.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void PlayerForAI::OnTriggerEnter(physics::Collider& other) {
  if (other.gameObject().name() != "eyes") return;
  engine::Transform* parent = other.transform().parent();
  if (parent == nullptr) return;
  if (auto* monster = parent->gameObject().GetComponent<Monster>()) monster->CheckSight();
}
