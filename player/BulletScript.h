// The projectile that ghost-mode bots fire at soldiers.
//
// Callers may rely on:
// - From its start ghostMessage[0] is 50, the damage every projectile carries; bulletDamage is not read.
// - A collider entering the projectile's trigger counts only when its object is tagged "Player" and
//   carries a soldier (PlayerNetwork): that soldier's DamageGhost gets ghostMessage and the projectile's
//   position (which applies the soldier's own checks: a dead soldier, a team-mate's remote copy outside
//   "FFA"), and the projectile's object is deactivated. Any other collider leaves it flying.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

class BulletScript : public engine::Component {
 public:
  static constexpr float kDamage = 50.f;
  static constexpr const char* kSoldierTag = "Player";

  std::vector<float> ghostMessage = std::vector<float>(2, 0.f);
  int bulletDamage = 50;

  void Start() override;
  void OnTriggerEnter(physics::Collider& other) override;
};
