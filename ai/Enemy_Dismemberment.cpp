/*
 * Throws a fighter's limbs off and later puts them back, using arrays that share one index per
 * limb. Start records the local poses, DismemberObject and MemberObject start the delayed
 * routines, and Member relies on the recorded poses to undo what Dismember did.
 */
#include "ai/Enemy_Dismemberment.h"

#include "ai/Enemy_Master.h"
#include "platform/engine/Engine.h"

namespace {
// Gives null for an index past the end as well as for an empty entry, so a shorter parallel array
// skips that part of the limb.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

void Enemy_Dismemberment::Start() {
  // Recorded once: a later run could find limbs already detached and store those poses as the
  // originals.
  if (!dismembermentActive || recorded_) return;
  recorded_ = true;
  originPosition.clear();
  originRotation.clear();
  for (const auto& limb : objectToDismember) {
    const engine::GameObject* go = limb.get();
    // A missing limb still gets an entry, which keeps later indices lined up with
    // objectToDismember.
    originPosition.push_back(go ? go->transform().localPosition() : engine::Vec3(0.f));
    originRotation.push_back(go ? go->transform().localRotation() : engine::IdentityQuat());
  }
}

void Enemy_Dismemberment::DismemberObject() {
  if (!dismembermentActive) return;
  randomUp = static_cast<float>(engine::Random::Range(1000, 1500));
  if (gameObject().activeInHierarchy()) StartRoutine(Dismember());
}

void Enemy_Dismemberment::MemberObject() {
  if (!dismembermentActive) return;
  if (gameObject().activeInHierarchy()) StartRoutine(Member());
}

engine::Routine Enemy_Dismemberment::Dismember() {
  co_await engine::WaitSeconds(kDetachDelay);
  // The push follows the up axis of the fighter that holds the hub.
  const Enemy_Master* hub = gameObject().GetComponentInParent<Enemy_Master>();
  const engine::Vec3 up = hub ? hub->transform().up() : transform().up();
  for (std::size_t i = 0; i < objectToDismember.size(); ++i) {
    if (physics::Collider* c = At(collider, i)) c->setEnabled(true);
    physics::RigidBody* body = At(_rigidbody, i);
    if (body) {
      body->setUseGravity(true);
      body->setKinematic(false);
    }
    if (engine::GameObject* limb = objectToDismember[i].get()) limb->transform().SetParent(nullptr, true);
    // The push comes last because a kinematic body doesn't respond to forces.
    if (body) body->AddForce(up * randomUp);
  }
}

engine::Routine Enemy_Dismemberment::Member() {
  co_await engine::WaitSeconds(kAttachDelay);
  for (std::size_t i = 0; i < objectToDismember.size(); ++i) {
    if (physics::Collider* c = At(collider, i)) c->setEnabled(false);
    if (physics::RigidBody* body = At(_rigidbody, i)) {
      body->setUseGravity(false);
      body->setKinematic(true);
    }
    engine::GameObject* limb = objectToDismember[i].get();
    if (!limb) continue;
    engine::GameObject* parent = At(parentTransform, i);
    limb->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    // A local pose is relative to the parent, so it is written after the limb has been attached
    // again.
    if (i < originPosition.size()) limb->transform().setLocalPosition(originPosition[i]);
    if (i < originRotation.size()) limb->transform().setLocalRotation(originRotation[i]);
  }
}
