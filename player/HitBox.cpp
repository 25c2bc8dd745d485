/*
 * Both damage calls take the same path: find the soldier, classify the hit point in the root's
 * local frame, overwrite slot 2 when there is a direction, and pass the request to the soldier.
 */
#include "player/HitBox.h"

#include "platform/engine/Transform.h"
#include "player/PlayerNetwork.h"

void HitBox::AssignVariables(PlayerNetwork* soldier, BodyPart part) {
  playerNetwork = soldier;
  bodyPart = part;
}

std::optional<int> HitBox::HitDirection(const PlayerNetwork& soldier, const engine::Vec3& hitPoint) {
  // The soldier sets thisT in its Start; until then its component transform is used.
  const engine::Transform& root = soldier.thisT ? *soldier.thisT : soldier.transform();
  cameraRelative = root.InverseTransformPoint(hitPoint);
  const float x = cameraRelative.x;
  // Depth decides only inside the centre strip: x 0.1 with z -0.2 gives 2, while x 0.3 with z -0.2
  // gives 4.
  if (x > -kCentreLine && x < kCentreLine) return cameraRelative.z > 0.f ? 1 : 2;
  if (x < -kCentreLine) return 3;
  if (x > kCentreLine) return 4;
  return std::nullopt;
}

void HitBox::Damage(DamageValues values, const engine::Vec3& hitPoint, const engine::Transform& shooter) {
  PlayerNetwork* soldier = playerNetwork.get();
  if (!soldier) return;
  if (const auto direction = HitDirection(*soldier, hitPoint)) values[2] = *direction;
  soldier->ApplyDamage(values, shooter.position());
}

void HitBox::DamageFromAI(std::vector<float>& values, const engine::Vec3& hitPoint, int killerID,
                          int /*weaponIndex*/) {
  PlayerNetwork* soldier = playerNetwork.get();
  if (!soldier || values.size() < 3) return;
  if (const auto direction = HitDirection(*soldier, hitPoint)) values[2] = static_cast<float>(*direction);
  soldier->DamageAI(values, killerID, transform().position());
}
