/*
 * Carries the chest bone's world rotation between clients, using the bone that Start looks up
 * once.
 */
#include "ai/Enemy_Serialize.h"

#include "platform/engine/Transform.h"

void Enemy_Serialize::Start() {
  if (const anim::Animator* animator = playerAnimator.get()) chest = animator->GetBoneTransform("Chest");
}

void Enemy_Serialize::OnSerializeView(net::NetStream& stream, const net::StreamInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(chest ? chest->rotation() : engine::IdentityQuat());
    return;
  }
  engine::Quat rotation = engine::IdentityQuat();
  // The quaternion is read before chest is tested, so a reader without the bone still takes it off
  // the stream.
  if (!stream.Serialize(rotation) || !chest) return;
  chest->setRotation(rotation);
}
