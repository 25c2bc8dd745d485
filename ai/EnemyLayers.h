// The physics layers of AI fighters and their masks, in one place.
//
// Callers may rely on:
// - A fighter's own collider (the capsule on its root that perception finds and sight lines meet) is on
//   kFighter, the layer rays leave out by default, as a soldier's root is: shots pass it and meet the hit
//   colliders inside. A campaign soldier stands on kCampaignSoldier.
// - Hit colliders of bots are on kHitBox: every ray meets them, sight lines (kSight) do not, so a line
//   towards a fighter meets the fighter's own collider rather than a hit box before it.
// - Ragdoll bones and limbs are on kRagdoll, which touches neither fighters nor itself (EnemyLayers::Apply
//   sets that pair rule on a physics world), so a body turned physical inside its own capsule falls
//   instead of being thrown out of it.
#pragma once

#include "platform/physics/Layers.h"

namespace physics {
class PhysicsWorld;
}

struct EnemyLayers {
  static constexpr int kFighter = physics::kIgnoreRaycastLayer;  // 2
  static constexpr int kRagdoll = 9;
  static constexpr int kHitBox = 10;
  static constexpr int kCampaignSoldier = 13;

  // What perception collects: fighters of a match and the campaign's soldier.
  static constexpr physics::LayerMask kPlayer =
      physics::LayerBit(kFighter) | physics::LayerBit(kCampaignSoldier);
  // What a sight line meets: everything but hit colliders and ragdoll parts.
  static constexpr physics::LayerMask kSight =
      physics::kAllLayers & ~physics::LayerBit(kHitBox) & ~physics::LayerBit(kRagdoll);

  // The pair rules above, on `world`.
  static void Apply(physics::PhysicsWorld& world);
};
