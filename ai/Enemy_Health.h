// An AI fighter's health: damage intake, death, the rewards of a local kill, drops and the kill credit
// of an online bot. It sits on the fighter's root beside the hub and listens to EventEnemyDeductHealth.
//
// Callers may rely on:
// - Enabling sets isLive, draws chanceInt (0..dropChance-1), refills enemyHealth to maxHealth, looks up
//   the hub, the limbs, the identity card and the reset on its object, and subscribes DeductHealth;
//   disabling unsubscribes it. So a respawn (deactivate, activate) is a full reset.
// - A hit counts within 0..kMaxHitDamage. An enemy that is not networked dies once per life: a hit
//   while its health is 0 or below changes nothing. At the death it pays prize (the HUD's cash grant), starts
//   DeactiveGameobject, drops a pickup (skipped in a scene without a pickup pool), tears the limbs off, adds
//   unitXp to "ToplananEXP", sets health 0 and raises EventEnemyDie, in this order. The killer values of the
//   hit are not used.
// - An online bot deducts nothing itself: every damage event becomes "ApplyDamageRemote" to all
//   clients through the hub's view. Every client deducts; the master, once per life (isLive), sends
//   "Kill_RPC", and every client then dies the bot (FindKiller, limbs, health 0, EventEnemyDie,
//   DeactiveGameobject); the master also posts the kill-feed line and the bot's death record.
// - Authority: "ApplyDamageRemote" acts only when its body part is a hit collider's multiplier (1..2)
//   and, from anyone but the master, only with the sender's own actor number as killer and the
//   sender's "Team" as killer team (a bot id or killer 0 only from the master). "Kill_RPC" acts only
//   when the server stamped its sender as master. A refused
//   call changes nothing and is logged as a warning.
// - FindKiller credits only on the master: a human soldier of the roster with the killer's id gets the
//   team point and its soldier's AddKillAI (and the master's own kill its unitXp); a bot gets
//   its kill and streak records and the team point; nobody matching gives "Unknown" and credits no one.
// - DeactiveGameobject waits 2.5 s and deactivates the fighter; an online bot is activated again at
//   once and asked to respawn (Enemy_Reset::CallEnemyReset). A local fighter's death and deactivation are
//   reported to the ghost-mode spawner (Spawner::GhostBotDied, GhostBotDown), which counts and removes
//   its own bots.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/NetBehaviour.h"

class Enemy_Dismemberment;
class Enemy_Master;
class Enemy_Reset;
class PlayerNetworkInfo;

class Enemy_Health : public net::NetBehaviour {
  NET_RPC_METHODS(Enemy_Health, net::NetBehaviour) { AddRpcs(t); }

 public:
  // The largest damage one hit can legitimately carry: the 1000 of a weapon outside the catalogue
  // (above every weapon fully upgraded), doubled by a critical shot and by a head collider.
  static constexpr int kMaxHitDamage = 1000 * 2 * 2;
  static constexpr float kDeactivateSeconds = 2.5f;
  static constexpr int kHeadshotIcon = 22;  // the kill-feed icon of a kill by a head collider
  static constexpr const char* kUnknownKiller = "Unknown";

  // ---- fields, in declaration order ------------------------------------------------------------------
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<Enemy_Dismemberment> dismemberment;
  engine::Ref<PlayerNetworkInfo> _playerNetworkInfo;
  engine::Ref<Enemy_Reset> enemyReset;
  int enemyHealth = 1000;
  int maxHealth = 100;
  int prize = 0;  // cash for the kill of a local enemy
  bool dropRandom = false;
  int dropChance = 0;
  int chanceInt = 0;  // this life's drop draw
  int moneyBagChance = 0, healthKitChance = 0;
  int unitXp = 0;      // experience per kill
  int toplananXP = 0;  // what AddXp last wrote to "ToplananEXP"
  bool isLive = true;  // the master has not yet sent this online bot's kill in this life
  std::string killerName;
  int killerStrike = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Handler of EventEnemyDeductHealth.
  void DeductHealth(int healthChange, int killerID, int killerTeamID, int killerWeaponID, int bodyPart);

  // ---- remote calls (handlers; every client) -------------------------------------------------------------
  void ApplyDamageRemote(std::int32_t damage, std::int32_t killerID, std::int32_t killerTeamID,
                         std::int32_t killerWeaponID, std::int32_t bodyPart, const net::RpcInfo& info);
  void Kill_RPC(std::int32_t killerID, std::int32_t killerTeamID, std::int32_t killerWeaponID,
                std::int32_t bodyPart, const net::RpcInfo& info);

  // The killer's name; on the master it also credits the kill (see above).
  std::string FindKiller(int killerID, int killerTeamID, int bodyPart);
  void DropItem();
  void AddXp();
  engine::Routine DeactiveGameobject();

 private:
  static void AddRpcs(net::RpcTable& t);
  // Why the sender of "ApplyDamageRemote" may not deal this damage; empty when it may.
  static std::string RefusalOf(int killerID, int killerTeamID, int bodyPart, const net::RpcInfo& info);
};
