// An online bot's own state stream: the world rotation of its chest bone, which carries the upper-body
// aim the master's attack applies. It is an observed component of the bot's network view, after the
// pose replication.
//
// Callers may rely on: the writer (the master's copy) sends one quaternion per update, the identity when
// the bot has no chest bone, so the stream keeps its shape; a reader sets its chest bone's world
// rotation to it as it arrives and ignores a message that carries no quaternion there.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/net/NetBehaviour.h"

class Enemy_Serialize : public net::NetBehaviour {
 public:
  engine::Ref<anim::Animator> playerAnimator;
  engine::Transform* chest = nullptr;

  void Start() override;
  void OnSerializeView(net::NetStream& stream, const net::StreamInfo& info) override;
};
