/*
 * Narrows trigger enters down to the eyes object and prompts the monster on its parent; without a
 * parent or a Monster there, nothing happens.
 */
#include "player/PlayerForAI.h"

#include "ai/Monster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

void PlayerForAI::OnTriggerEnter(physics::Collider& other) {
  const engine::GameObject& go = other.gameObject();
  if (go.name() != kEyes) return;
  const engine::Transform* parent = go.transform().parent();
  if (!parent) return;
  if (Monster* monster = parent->gameObject().GetComponent<Monster>()) monster->CheckSight();
}
