// An AI fighter's limbs that fly off at its death and are put back at its respawn. The arrays are
// parallel, index i describing one limb; objectToDismember's length drives every loop (the others must
// be as long).
//
// Callers may rely on:
// - With dismembermentActive clear every operation does nothing.
// - When the component first starts it records each limb's local pose; respawns restore to it.
// - DismemberObject draws randomUp from [1000, 1500) and, kDetachDelay later, for each limb in order:
//   collider on, body falling, the limb moved to the scene root keeping its world pose, pushed along the
//   fighter's up axis by randomUp. Detached limbs stay in the scene when the fighter is deactivated.
// - MemberObject, kAttachDelay later, for each limb in order: collider off, body kinematic without
//   gravity, the limb back under its parentTransform entry at its recorded local pose.
// - Deactivating the fighter stops a pending step.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

class Enemy_Dismemberment : public engine::Component {
 public:
  static constexpr float kDetachDelay = 0.15f;
  static constexpr float kAttachDelay = 0.3f;

  bool dismembermentActive = false;
  std::vector<engine::Ref<engine::GameObject>> parentTransform;
  std::vector<engine::Ref<engine::GameObject>> objectToDismember;
  std::vector<engine::Ref<physics::Collider>> collider;
  std::vector<engine::Ref<physics::RigidBody>> _rigidbody;
  std::vector<engine::Vec3> originPosition;
  std::vector<engine::Quat> originRotation;
  float randomUp = 0.f;

  void Start() override;

  void DismemberObject();
  void MemberObject();

 private:
  engine::Routine Dismember();
  engine::Routine Member();
  bool recorded_ = false;
};
