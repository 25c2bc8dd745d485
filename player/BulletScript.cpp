/*
 * Start fills slot 0 of the message that a trigger contact later passes to the soldier.
 */
#include "player/BulletScript.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "player/PlayerNetwork.h"

void BulletScript::Start() {
  ghostMessage[0] = kDamage;
}

void BulletScript::OnTriggerEnter(physics::Collider& other) {
  engine::GameObject& go = other.gameObject();
  // The active check makes a projectile already spent on one soldier ignore further contacts.
  if (!gameObject().activeInHierarchy() || !go.CompareTag(kSoldierTag)) return;
  PlayerNetwork* soldier = go.GetComponent<PlayerNetwork>();
  if (!soldier) return;
  soldier->DamageGhost(ghostMessage, transform().position());
  gameObject().SetActive(false);
}
