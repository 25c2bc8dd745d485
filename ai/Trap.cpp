/*
 * Hits the soldier behind an entering player collider with a message filled in Start, so a later
 * change to trapDamage does not reach it.
 */
#include "ai/Trap.h"

#include "platform/physics/Collider.h"
#include "player/PlayerNetwork.h"

void Trap::Start() {
  trapMessage = {static_cast<float>(trapDamage), 0.f};
}

void Trap::OnTriggerEnter(physics::Collider& other) {
  if (!other.CompareTag("Player")) return;
  PlayerNetwork* soldier = other.GetComponent<PlayerNetwork>();
  if (!soldier) soldier = other.GetComponentInParent<PlayerNetwork>();
  if (soldier) soldier->DamageGhost(trapMessage, transform().position());
}
