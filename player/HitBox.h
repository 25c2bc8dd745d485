// One hit collider of a soldier (head, torso or a limb): turns a hit on it into a damage request on the
// soldier it belongs to. The soldier's SetBoxes attaches it to every collider of its three hit-collider
// lists and tells it its soldier and body part.
//
// Callers may rely on:
// - Damage writes the hit direction into slot 2 of the record, then asks the soldier's ApplyDamage with
//   the record and the shooter's position. DamageFromAI writes the direction into element 2 of the
//   caller's array (which keeps it: a bot reads it back as its last hit direction), then asks the
//   soldier's DamageAI with the array, the killer id and this collider's position; an array of fewer than
//   three entries does nothing, and the weapon index is not used.
// - The direction comes from the hit point in the soldier root's local space, kept in cameraRelative:
//   strictly within 0.14 of the centre line it is 1 (front, z above 0) or 2 (back); beyond -0.14 it is 3
//   (left), beyond 0.14 it is 4 (right); exactly at +-0.14 the slot keeps what the sender put there.
// - Without a soldier (never assigned, or gone) both calls do nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "player/DamageValues.h"

class PlayerNetwork;

namespace engine {
class Transform;
}

class HitBox : public engine::Component {
 public:
  enum class BodyPart { Head = 0, Torso = 1, Limbs = 2 };

  static constexpr float kCentreLine = 0.14f;

  BodyPart bodyPart = BodyPart::Head;
  engine::Ref<PlayerNetwork> playerNetwork;
  engine::Vec3 cameraRelative{0.f};

  void AssignVariables(PlayerNetwork* soldier, BodyPart part);
  void Damage(DamageValues values, const engine::Vec3& hitPoint, const engine::Transform& shooter);
  void DamageFromAI(std::vector<float>& values, const engine::Vec3& hitPoint, int killerID, int weaponIndex);

 private:
  // The direction of a hit at `hitPoint` on `soldier`; none exactly on a boundary of the rule above.
  std::optional<int> HitDirection(const PlayerNetwork& soldier, const engine::Vec3& hitPoint);
};
