/*
 * Turns physics impacts into damage for the AI fighter whose root carries the hub. OnTriggerEnter
 * filters bodies by mass and speed and raises the hub's damage event; the hub's death event
 * switches this object off.
 */
#include "ai/Enemy_CollisionField.h"

#include <climits>
#include <cmath>

#include "ai/Enemy_Master.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

void Enemy_CollisionField::OnEnable() {
  enemyMaster = transform().root().gameObject().GetComponent<Enemy_Master>();
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Subscribe(this, &Enemy_CollisionField::DisableThis);
}

void Enemy_CollisionField::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_CollisionField::DisableThis);
}

void Enemy_CollisionField::OnTriggerEnter(physics::Collider& other) {
  physics::RigidBody* body = other.attachedRigidbody();
  Enemy_Master* hub = enemyMaster.get();
  if (!body || !hub) return;
  rigidBodyStrikingMe = body;
  const engine::Vec3 v = body->velocity();
  // Speeds are compared as squares; the negated test also turns away a NaN speed.
  if (body->mass() < massRequirement || !(engine::SqrMagnitude(v) > speedRequirement * speedRequirement))
    return;
  const double damage = static_cast<double>(damageFactor) * body->mass() * engine::Magnitude(v);
  // Mass 60 at speed 10 with factor 0.1 gives 60; capping first keeps the cast within int range.
  damageToApply = damage >= INT_MAX ? INT_MAX : static_cast<int>(damage);
  hub->CallEventEnemyDeductHealth(damageToApply, 0, 0, 0, 1);
}

void Enemy_CollisionField::DisableThis() {
  gameObject().SetActive(false);
}
