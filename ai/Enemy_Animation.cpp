/*
 * Turns the events of the fighter's Enemy_Master into animator parameters. Walking, running and
 * idling set the bools "Wander" and "isPursuing"; attacks, hits, reloads and an animated death
 * fire triggers. OnEnable finds both components and subscribes, and OnDisable removes the same
 * handlers. With a ragdoll death the animator is switched off instead, and later events then
 * change nothing.
 */
#include "ai/Enemy_Animation.h"

#include "ai/Enemy_Master.h"

void Enemy_Animation::OnEnable() {
  enemyMaster = GetComponent<Enemy_Master>();
  myAnimator = GetComponent<anim::Animator>();
  // DisableAnimator may have left it off after a ragdoll death; without this a fighter enabled
  // again would not animate.
  if (anim::Animator* animator = myAnimator.get()) animator->setEnabled(true);
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  // The choice is kept for OnDisable, which must remove the handler that was added even if
  // isRagdollActive has changed since.
  ragdollDeath_ = isRagdollActive;
  if (ragdollDeath_) {
    hub->EventEnemyDie.Subscribe(this, &Enemy_Animation::DisableAnimator);
  } else {
    hub->EventEnemyDie.Subscribe(this, &Enemy_Animation::SetAnimationToDeath);
  }
  hub->EventEnemyWalking.Subscribe(this, &Enemy_Animation::SetAnimationToWalk);
  hub->EventEnemyReachedNavTarget.Subscribe(this, &Enemy_Animation::SetAnimationToIdle);
  hub->EventEnemyIdle.Subscribe(this, &Enemy_Animation::SetAnimationToIdle);
  hub->EventEnemyAttack.Subscribe(this, &Enemy_Animation::SetAnimationToAttack);
  hub->EventEnemyDeductHealth.Subscribe(this, &Enemy_Animation::SetAnimationToStruck);
  hub->EventEnemyRunning.Subscribe(this, &Enemy_Animation::SetAnimationToRun);
  hub->EventEnemyReload.Subscribe(this, &Enemy_Animation::SetAnimationToReload);
}

void Enemy_Animation::OnDisable() {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  if (ragdollDeath_) {
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_Animation::DisableAnimator);
  } else {
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_Animation::SetAnimationToDeath);
  }
  hub->EventEnemyWalking.Unsubscribe(this, &Enemy_Animation::SetAnimationToWalk);
  hub->EventEnemyReachedNavTarget.Unsubscribe(this, &Enemy_Animation::SetAnimationToIdle);
  hub->EventEnemyIdle.Unsubscribe(this, &Enemy_Animation::SetAnimationToIdle);
  hub->EventEnemyAttack.Unsubscribe(this, &Enemy_Animation::SetAnimationToAttack);
  hub->EventEnemyDeductHealth.Unsubscribe(this, &Enemy_Animation::SetAnimationToStruck);
  hub->EventEnemyRunning.Unsubscribe(this, &Enemy_Animation::SetAnimationToRun);
  hub->EventEnemyReload.Unsubscribe(this, &Enemy_Animation::SetAnimationToReload);
}

// Gives nullptr for a missing or switched-off animator, so the setters below need only one test.
anim::Animator* Enemy_Animation::Live() const {
  anim::Animator* animator = myAnimator.get();
  return animator && animator->enabled() ? animator : nullptr;
}

void Enemy_Animation::SetAnimationToWalk() {
  if (anim::Animator* a = Live()) {
    // The other bool is cleared first, so walking and pursuing are not both true at any point.
    a->SetBool("isPursuing", false);
    a->SetBool("Wander", true);
  }
}

void Enemy_Animation::SetAnimationToRun() {
  if (anim::Animator* a = Live()) {
    a->SetBool("Wander", false);
    a->SetBool("isPursuing", true);
  }
}

void Enemy_Animation::SetAnimationToIdle() {
  if (anim::Animator* a = Live()) {
    a->SetBool("Wander", false);
    a->SetBool("isPursuing", false);
  }
}

void Enemy_Animation::SetAnimationToAttack() {
  if (anim::Animator* a = Live()) a->SetTrigger("Attack");
}

// The event's five numbers are ignored: every hit plays the same reaction, whatever its size.
void Enemy_Animation::SetAnimationToStruck(int, int, int, int, int) {
  if (anim::Animator* a = Live()) a->SetTrigger("Struck");
}

void Enemy_Animation::SetAnimationToDeath() {
  if (anim::Animator* a = Live()) a->SetTrigger("Death");
}

void Enemy_Animation::SetAnimationToReload() {
  if (anim::Animator* a = Live()) a->SetTrigger("Reload");
}

void Enemy_Animation::DisableAnimator() {
  if (anim::Animator* a = myAnimator.get()) a->setEnabled(false);
}
