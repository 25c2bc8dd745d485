// One ragdoll bone of an AI fighter (an object below the fighter's root): kinematic and without its
// collider while the fighter lives, physical from its death on.
//
// Callers may rely on:
// - Enabled, it finds the hub among its parents, takes its own collider and rigid body and makes them
//   inert (body kinematic without gravity, collider off), then listens to the death.
// - At the death the collider is made solid and switched on at once; kPhysicalDelay later the body
//   falls (not kinematic, gravity on) and, with addForce, is pushed sideways by randomRight along its
//   right axis (the other way when tersGuc is clear) and down by randomUp, each drawn from
//   [2000, 10000) and applied as a continuous force.
// - Missing parts skip their steps; deactivating the fighter stops a pending step.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

class Enemy_Master;

class Enemy_RagdollActivation : public engine::Component {
 public:
  static constexpr float kPhysicalDelay = 0.1f;

  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<physics::Collider> myCollider;
  engine::Ref<physics::RigidBody> myRigidbody;
  bool addForce = false;
  float randomUp = 0.f;
  float randomRight = 0.f;
  bool tersGuc = false;

  void OnEnable() override;
  void OnDisable() override;

  void ActivateRagdoll();

 private:
  engine::Routine Activate();
};
