/*
 * Carries an object's pose from the controller's copy to the others. OnSerializeView writes the
 * pose, or reads it into a stored target; Update then moves the transform towards that target each
 * frame, and does nothing on the controller or before a first pose has arrived.
 */
#include "platform/net/NetTransformSync.h"

#include "platform/engine/Engine.h"

namespace net {

void NetTransformSync::OnSerializeView(NetStream& stream, const StreamInfo&) {
  engine::Transform& t = transform();
  if (stream.isWriting()) {
    if (syncPosition) stream.SendNext(t.position());
    if (syncRotation) stream.SendNext(t.rotation());
    return;
  }
  // Reading into local copies means a message that fails at the rotation leaves the old position
  // target in place too.
  engine::Vec3 p = targetPosition_;
  engine::Quat q = targetRotation_;
  if (syncPosition && !stream.Serialize(p)) return;
  if (syncRotation && !stream.Serialize(q)) return;
  targetPosition_ = p;
  targetRotation_ = q;
  if (!hasTarget_) {
    // The first pose places the copy; smoothing from wherever the template put it would show a slide.
    if (syncPosition) t.setPosition(p);
    if (syncRotation) t.setRotation(q);
  }
  hasTarget_ = true;
}

void NetTransformSync::Update() {
  if (!hasTarget_ || isMine()) return;
  engine::Transform& t = transform();
  // At 60 frames a second and smoothing 15, f is 15/60 = 0.25, a quarter of the remaining way.
  const float f = smoothing <= 0.f ? 1.f : engine::Clamp01(engine::Time::deltaTime() * smoothing);
  if (syncPosition) {
    const bool jump = f >= 1.f || engine::Distance(t.position(), targetPosition_) > teleportDistance;
    t.setPosition(jump ? targetPosition_ : engine::Lerp(t.position(), targetPosition_, f));
  }
  if (syncRotation)
    t.setRotation(f >= 1.f ? targetRotation_ : engine::Slerp(t.rotation(), targetRotation_, f));
}

}  // namespace net
