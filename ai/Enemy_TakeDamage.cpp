/*
 * Passes hits on one collider to the fighter's hub as health-deduction events. Player hits enter
 * through ProcessDamage and bot hits through ProcessDamageAI, and both bring the damage into range
 * with Truncated first. The hub found in OnEnable serves both, and its death event leads back to
 * RemoveThis.
 */
#include "ai/Enemy_TakeDamage.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "match/RoomController.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Net.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/PlayerWeapons.h"

namespace {

// The kill-feed icon of the local soldier's current weapon; none without a soldier or a weapon.
std::optional<int> LocalGunID() {
  RoomController* rc = RoomController::Static();
  PlayerNetwork* soldier = rc ? rc->ourPlayer.get() : nullptr;
  PlayerWeapons* weapons = soldier ? soldier->playerWeapons.get() : nullptr;
  FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr;
  if (!gun || !gun->wSettings) return std::nullopt;
  return gun->wSettings->gunID;
}

// A float turned into an int toward zero, kept within lo..hi (so no value is out of an int's range).
int Truncated(float value, int lo, int hi) {
  // NaN fails both comparisons below and would reach the cast, where the result is undefined.
  if (std::isnan(value)) return lo;
  if (value <= static_cast<float>(lo)) return lo;
  // INT32_MAX becomes 2147483648 as a float, so >= also stops the first value that an int cannot
  // hold.
  if (value >= static_cast<float>(hi)) return hi;
  return static_cast<int>(value);
}

}  // namespace

void Enemy_TakeDamage::OnEnable() {
  enemyMaster = gameObject().GetComponentInParent<Enemy_Master>();
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  // A networked bot's collider is left alone here; for colliders listed in hitBox, Enemy_Reset's
  // spawn protection switches them off and on again.
  if (!hub->networked) {
    if (auto* collider = GetComponent<physics::Collider>()) collider->setEnabled(true);
    if (auto* body = GetComponent<physics::RigidBody>(); body && body->IsSleeping()) body->WakeUp();
  }
  hub->EventEnemyDie.Subscribe(this, &Enemy_TakeDamage::RemoveThis);
}

void Enemy_TakeDamage::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_TakeDamage::RemoveThis);
}

void Enemy_TakeDamage::ProcessDamage(const std::vector<float>& messages) {
  Enemy_Master* hub = enemyMaster.get();
  // An infinite damage is dropped here, whereas ProcessDamageAI has no such test: there infinity
  // is clamped to the maximum and NaN becomes 0.
  if (!hub || messages.size() < 2 || !std::isfinite(messages[0])) return;
  const std::optional<int> gunID = LocalGunID();
  if (!gunID) return;
  hub->CallEventEnemyDeductHealth(Truncated(messages[0], 0, Enemy_Health::kMaxHitDamage),
                                  net::Net::LocalPlayer().actorNumber(),
                                  Truncated(messages[1], INT32_MIN, INT32_MAX), *gunID, damageMultiplier);
}

void Enemy_TakeDamage::ProcessDamageAI(float damage, int killerID, int killerTeamID, int weaponIndex) {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  // The weapon id sent is the index shifted by five, so index 2 arrives as 7.
  hub->CallEventEnemyDeductHealth(Truncated(damage, 0, Enemy_Health::kMaxHitDamage), killerID, killerTeamID,
                                  weaponIndex + 5, damageMultiplier);
}

void Enemy_TakeDamage::RemoveThis() {
  if (!shouldRemoveCollider) return;
  if (auto* collider = GetComponent<physics::Collider>()) collider->setEnabled(false);
  Enemy_Master* hub = enemyMaster.get();
  if (hub && !hub->networked) {
    if (auto* body = GetComponent<physics::RigidBody>()) body->Sleep();
  }
}
