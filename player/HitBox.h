// One hit collider of a soldier (head, torso or a limb): turns a hit on it into a damage request on the
// soldier it belongs to.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class HitBox : public engine::Component {
 public:
  // A bot's shot on this collider: the hit direction into values[2], then the soldier's DamageAI.
  void DamageFromAI(std::vector<float>& values, const engine::Vec3& hitPoint, int killerID, int weaponIndex);
};
