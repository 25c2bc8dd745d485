/*
 * Keeps a bot's health for one life and runs what follows its death: rewards, limbs, score and
 * respawn. Damage arrives through the hub's EventEnemyDeductHealth. For a local enemy DeductHealth
 * subtracts it and handles the death on the spot. For a networked one it sends ApplyDamageRemote
 * to all clients; each lowers its own copy, and the master alone answers exhausted health with
 * Kill_RPC, which plays the death and, on the master, reports the score. Both paths end in
 * DeactiveGameobject, which leaves a local enemy inactive and switches a networked one off and on
 * again.
 */
#include "ai/Enemy_Health.h"

#include <algorithm>
#include <climits>

#include "ai/Enemy_Dismemberment.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_Reset.h"
#include "ai/Enemy_TakeDamage.h"
#include "ai/ProbsPoolManager.h"
#include "ai/Spawner.h"
#include "core/save/SaveManager.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "player/PlayerNetwork.h"

using net::Net;

void Enemy_Health::AddRpcs(net::RpcTable& t) {
  // These names must match the strings passed to view->RPC in DeductHealth and ApplyDamageRemote.
  t.Add("ApplyDamageRemote", &Enemy_Health::ApplyDamageRemote);
  t.Add("Kill_RPC", &Enemy_Health::Kill_RPC);
}

// ---- life ----------------------------------------------------------------------------------------------

void Enemy_Health::OnEnable() {
  isLive = true;
  // Drawn once per life, so the kind of drop is settled before the fight; DropItem reads it at
  // death.
  chanceInt = engine::Random::Range(0, dropChance);
  enemyHealth = maxHealth;
  enemyMaster = GetComponent<Enemy_Master>();
  dismemberment = GetComponent<Enemy_Dismemberment>();
  _playerNetworkInfo = GetComponent<PlayerNetworkInfo>();
  enemyReset = GetComponent<Enemy_Reset>();
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDeductHealth.Subscribe(this, &Enemy_Health::DeductHealth);
}

void Enemy_Health::OnDisable() {
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDeductHealth.Unsubscribe(this, &Enemy_Health::DeductHealth);
}

void Enemy_Health::DeductHealth(int healthChange, int killerID, int killerTeamID, int killerWeaponID,
                                int bodyPart) {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  if (hub->networked) {
    if (net::NetView* view = hub->pv.get()) {
      view->RPC("ApplyDamageRemote", net::RpcTarget::All, static_cast<std::int32_t>(healthChange),
                static_cast<std::int32_t>(killerID), static_cast<std::int32_t>(killerTeamID),
                static_cast<std::int32_t>(killerWeaponID), static_cast<std::int32_t>(bodyPart));
    } else {
      engine::Debug::LogError("Enemy_Health: " + gameObject().name() + " is networked but has no view");
    }
    return;
  }
  // A local enemy dies once: hits on it while it waits for its deactivation change nothing.
  if (enemyHealth <= 0) return;
  // A negative change counts as 0 and can't heal. With 30 health a hit of 50 leaves -20, which
  // goes on into the death steps below.
  enemyHealth -= std::clamp(healthChange, 0, kMaxHitDamage);
  if (enemyHealth > 0) return;
  if (Nuvio_Control* hud = Nuvio_Control::Static()) hud->OdulVerOyunIci(prize);
  // The routine waits kDeactivateSeconds before it touches the object, which leaves the steps
  // below an active enemy to work on.
  StartRoutine(DeactiveGameobject());
  DropItem();
  if (Enemy_Dismemberment* limbs = dismemberment.get()) limbs->DismemberObject();
  AddXp();
  // Set before the death event, so subscribers read 0 and not the negative rest of the last hit.
  enemyHealth = 0;
  if (Spawner* ghost = Spawner::Static()) ghost->GhostBotDied(gameObject());
  hub->CallEventEnemyDie();
}

engine::Routine Enemy_Health::DeactiveGameobject() {
  co_await engine::WaitSeconds(kDeactivateSeconds);
  const Enemy_Master* hub = enemyMaster.get();
  // Read before the object is switched off, since the choice between going for good and respawning
  // depends on it.
  const bool networked = hub && hub->networked;
  // Deactivating ends this routine at its next wait; there is none after it.
  gameObject().SetActive(false);
  if (!networked) {
    // A ghost-mode bot goes for good, so that its spawner creates it again.
    if (Spawner* ghost = Spawner::Static()) ghost->GhostBotDown(gameObject());
    co_return;
  }
  gameObject().SetActive(true);  // the enabled components run their set-up again: a new life
  // Comes after the reactivation, when OnEnable has already restored enemyHealth and isLive.
  if (Enemy_Reset* reset = enemyReset.get()) reset->CallEnemyReset();
}

// ---- rewards -------------------------------------------------------------------------------------------

void Enemy_Health::DropItem() {
  ProbsPoolManager* pool = ProbsPoolManager::Instance();
  if (!pool) return;
  const engine::Vec3 at = transform().position();
  if (!dropRandom) return pool->DropMoneyBox(at);
  // The ranges work as a table over chanceInt. With dropChance 20 the draw is 0 to 19: 2 to 4 give
  // money, 5 to 8 ammo, 9 to 11 armor, 12 to 15 health, and 16 to 19 nothing.
  if (chanceInt == 0) {
    // A second draw of 0, 1 or 2 drops the bag on 1 and 2, so two times in three; the health kit
    // below works alike.
    moneyBagChance = engine::Random::Range(0, 3);
    if (moneyBagChance != 0) pool->DropMoneyBagVideo(at);
  } else if (chanceInt == 1) {
    healthKitChance = engine::Random::Range(0, 3);
    if (healthKitChance != 0) pool->DropHealthKit(at);
  } else if (chanceInt <= 4) {
    pool->DropMoneyBox(at);
  } else if (chanceInt <= 8) {
    pool->DropAmmoBox(at);
  } else if (chanceInt <= 11) {
    pool->DropArmorBox(at);
  } else if (chanceInt <= 15) {
    pool->DropHealthBox(at);
  }
}

void Enemy_Health::AddXp() {
  // Added in a wider type and clamped, so a total already at INT_MAX stays there and doesn't wrap
  // to a negative number.
  const long long sum = static_cast<long long>(SaveManager::GetInt("ToplananEXP", 0)) + unitXp;
  toplananXP = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  SaveManager::SetInt("ToplananEXP", toplananXP);
}

// ---- an online bot's damage and death ----------------------------------------------------------------

std::string Enemy_Health::RefusalOf(int killerID, int killerTeamID, int bodyPart, const net::RpcInfo& info) {
  // An empty result means the damage is accepted. This range check comes first and so binds the
  // master's messages too.
  if (bodyPart < Enemy_TakeDamage::kMinMultiplier || bodyPart > Enemy_TakeDamage::kMaxMultiplier)
    return "body part " + std::to_string(bodyPart) + " is no hit collider's";
  if (info.senderWasMaster) return "";
  // Only the master runs the bots and the impacts; anyone else deals damage as itself.
  if (killerID != info.sender.actorNumber())
    return "killer " + std::to_string(killerID) + " is not the sender";
  // A sender whose "Team" property is absent or not a 32-bit integer must claim team 0.
  const net::Value* team = info.sender.Get("Team");
  const std::int32_t* own = team ? team->Get<std::int32_t>() : nullptr;
  if (killerTeamID != (own ? *own : 0))
    return "team " + std::to_string(killerTeamID) + " is not the sender's";
  return "";
}

void Enemy_Health::ApplyDamageRemote(std::int32_t damage, std::int32_t killerID, std::int32_t killerTeamID,
                                     std::int32_t killerWeaponID, std::int32_t bodyPart,
                                     const net::RpcInfo& info) {
  if (const std::string why = RefusalOf(killerID, killerTeamID, bodyPart, info); !why.empty()) {
    engine::Debug::LogWarning("Enemy_Health: \"ApplyDamageRemote\" from actor " +
                              std::to_string(info.sender.actorNumber()) + " ignored: " + why);
    return;
  }
  // Health may run below zero here, since hits keep arriving until the kill message does; the wide
  // type and the INT_MIN floor prevent overflow.
  const long long left = static_cast<long long>(enemyHealth) - std::clamp(damage, 0, kMaxHitDamage);
  enemyHealth = static_cast<int>(std::max<long long>(left, INT_MIN));
  // From 40 health, two hits of 30 leave 10 and then -20, and the second one triggers the kill. A
  // third still subtracts but stops here, because isLive is already false.
  if (enemyHealth > 0 || !Net::IsMasterClient() || !isLive) return;
  Enemy_Master* hub = enemyMaster.get();
  net::NetView* view = hub ? hub->pv.get() : nullptr;
  if (!view) return;
  isLive = false;  // one kill per life, also when the call below runs this client's copy at once
  view->RPC("Kill_RPC", net::RpcTarget::All, killerID, killerTeamID, killerWeaponID, bodyPart);
}

void Enemy_Health::Kill_RPC(std::int32_t killerID, std::int32_t killerTeamID, std::int32_t killerWeaponID,
                            std::int32_t bodyPart, const net::RpcInfo& info) {
  if (!info.senderWasMaster) {
    engine::Debug::LogWarning("Enemy_Health: \"Kill_RPC\" from actor " +
                              std::to_string(info.sender.actorNumber()) +
                              " ignored: the sender is not the master");
    return;
  }
  // Must run before the report below: on the master it also sets killerStrike and credits the
  // killer.
  killerName = FindKiller(killerID, killerTeamID, bodyPart);
  if (Enemy_Dismemberment* limbs = dismemberment.get()) limbs->DismemberObject();
  // A client whose copy still had health left is brought to 0 as well, so the copies agree on the
  // death.
  enemyHealth = 0;
  if (Enemy_Master* hub = enemyMaster.get()) hub->CallEventEnemyDie();
  if (gameObject().activeInHierarchy()) StartRoutine(DeactiveGameobject());
  // Each client plays the death, but the score is kept by the master alone; otherwise one death
  // would be reported once per client.
  if (!Net::IsMasterClient()) return;
  RoomController* rc = RoomController::Static();
  PlayerNetworkInfo* card = _playerNetworkInfo.get();
  if (!rc || !card) return;
  // Body part 2 shows the headshot icon in place of the weapon.
  rc->GhostReportKill(killerName, card->playerName, bodyPart == 2 ? kHeadshotIcon : killerWeaponID,
                      card->teamID, killerTeamID, killerStrike);
  // The count stops at INT_MAX, and the raised value is the one passed on to the room.
  if (card->deathCount < INT_MAX) card->deathCount += 1;
  rc->AddAIDeath(card->playerID, card->deathCount);
}

std::string Enemy_Health::FindKiller(int killerID, int killerTeamID, int bodyPart) {
  // Other clients credit nobody and get back whatever name the field already holds.
  if (!Net::IsMasterClient()) return killerName;
  RoomController* rc = RoomController::Static();
  bool found = false;
  // A copy: the credit calls below may rebuild the roster.
  const RoomController::Objects roster = rc ? rc->playersAI : RoomController::Objects{};
  for (const auto& entry : roster) {
    engine::GameObject* go = entry.get();
    PlayerNetworkInfo* card = go ? go->GetComponent<PlayerNetworkInfo>() : nullptr;
    if (!card || card->playerID != killerID) continue;
    if (PlayerNetwork* soldier = go->GetComponent<PlayerNetwork>()) {
      // AddXp writes to this device's save, so it runs just when the killer is the player on this
      // device.
      if (killerID == Net::LocalPlayer().actorNumber()) AddXp();
      rc->AddTeamScoreAI(killerTeamID);
      // The soldier's kill credit: its master counts the kill and streak, its owner pays the reward.
      soldier->AddKillAI(killerID, bodyPart);
      const net::NetView* view = soldier->view();
      // The network nickname is preferred; the card's name stands in when the soldier has no view.
      killerName = view ? view->owner().nickname() : card->playerName;
      killerStrike = card->strike;
      return killerName;
    }
    // The records' copies reach this client's card at once: keep the counts as they stood.
    const int kills = card->killCount, strike = card->strike;
    rc->AddAIKill(card->playerID, kills);
    rc->AddTeamScoreAI(killerTeamID);
    rc->UpdateStrikeForAI(card->playerID, strike);
    killerName = card->playerName;
    killerStrike = strike;
    found = true;
  }
  // Reached with no match when the roster is empty, there is no room controller, or no card bears
  // the killer's id. Resetting the streak keeps an earlier killer's value out of the report.
  if (!found) {
    killerName = kUnknownKiller;
    killerStrike = 0;
  }
  return killerName;
}
