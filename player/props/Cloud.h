// A cloud's record: its speed, its object and follower, and the local position it started at. No
// behaviour reads it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Cloud : public engine::Component {
 public:
  float m_MoveSpeed = 0.f;
  engine::Ref<engine::GameObject> m_Cloud;
  engine::Ref<engine::GameObject> m_CloudFollower;
  engine::Vec3 m_OriginalLocalPos{0.f, 0.f, 0.f};
};
