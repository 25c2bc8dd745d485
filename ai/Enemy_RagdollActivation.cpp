/*
 * Turns one bone from an inert part of the animated body into a falling physics object when the
 * fighter dies. OnEnable puts the bone back into its inert state, so a fighter that is activated
 * again starts without the effects of its last death. The death event starts a routine that makes
 * the collider solid first and frees the body after a short delay.
 */
#include "ai/Enemy_RagdollActivation.h"

#include "ai/Enemy_Master.h"
#include "platform/engine/Engine.h"

void Enemy_RagdollActivation::OnEnable() {
  enemyMaster = gameObject().GetComponentInParent<Enemy_Master>();
  myCollider = GetComponent<physics::Collider>();
  myRigidbody = GetComponent<physics::RigidBody>();
  if (physics::RigidBody* body = myRigidbody.get()) {
    body->setKinematic(true);
    body->setUseGravity(false);
  }
  if (physics::Collider* collider = myCollider.get()) collider->setEnabled(false);
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Subscribe(this, &Enemy_RagdollActivation::ActivateRagdoll);
}

void Enemy_RagdollActivation::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_RagdollActivation::ActivateRagdoll);
}

void Enemy_RagdollActivation::ActivateRagdoll() {
  // A death raised while the fighter is inactive starts no routine and leaves the bone inert.
  if (gameObject().activeInHierarchy()) StartRoutine(Activate());
}

engine::Routine Enemy_RagdollActivation::Activate() {
  if (physics::Collider* collider = myCollider.get()) {
    collider->setTrigger(false);
    collider->setEnabled(true);
  }
  co_await engine::WaitSeconds(kPhysicalDelay);
  physics::RigidBody* body = myRigidbody.get();
  if (!body) co_return;
  body->setKinematic(false);
  body->setUseGravity(true);
  if (!addForce) co_return;
  randomUp = static_cast<float>(engine::Random::Range(2000, 10000));
  randomRight = static_cast<float>(engine::Random::Range(2000, 10000));
  // With tersGuc clear and a draw of 5000, the push is 5000 against the bone's right axis. Both
  // directions follow the bone's own rotation, not the world's.
  body->AddForce(transform().right() * (tersGuc ? randomRight : -randomRight));
  body->AddForce(transform().up() * -randomUp);
}
