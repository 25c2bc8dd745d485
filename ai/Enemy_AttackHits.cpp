// Enemy_Attack: the hits. An online bot's hit-scan shot with its hit roll, the melee strike and the
// remote attack call, and their damage to soldiers and to other bots.
#include <string>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_Reset.h"
#include "ai/Enemy_Sounds.h"
#include "ai/Enemy_TakeDamage.h"
#include "core/sound/ParticleManager.h"
#include "match/PlayerNetworkInfo.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/HitBox.h"
#include "player/PlayerNetwork.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// These must equal the tags on the colliders. ShotRaycast takes either of the first two as a
// soldier, OnEnemyAttackRemote only the first.
constexpr const char* kSoldierBodyTag = "Body";
constexpr const char* kSoldierTargetTag = "BodyAI";
constexpr const char* kFriendTag = "Dost";

void Blood(const physics::RaycastHit& hit) {
  if (ParticleManager* particles = ParticleManager::Static()) particles->BloodParticle(hit.point, hit.normal);
}

}  // namespace

// Takes the first foreign hit, so it relies on RaycastAll listing the hits nearest first. When it
// returns false, out is untouched.
bool Enemy_Attack::CastPastSelf(const Vec3& origin, const Vec3& direction, physics::RaycastHit& out) const {
  for (const physics::RaycastHit& h : physics::Physics::RaycastAll(origin, direction, kShotRange)) {
    if (h.transform() && h.transform()->IsChildOf(transform())) continue;
    out = h;
    return true;
  }
  return false;
}

// Asking also starts the aim: it refreshes openFireTime, which keeps the chest on the target, and
// sets readyToFire, which lets the timer climb. The timer begins at 1.0, so the first ray is
// refused; one step later it is 1.1 and the next decision can fire.
bool Enemy_Attack::StillAiming() {
  openFireTime = kOpenFireTime;
  readyToFire = true;
  return readyToFireTimer <= kAimingGate;
}

void Enemy_Attack::FireShot() {
  Enemy_Master* hub = enemyMaster.get();
  if (hub) {
    hub->CallEventEnemyStopMove();
    hub->CallEventEnemyAttack();
  }
  DecreaseBullet();
  RPC("RemoteAttackGraphics", net::RpcTarget::All);
}

void Enemy_Attack::ShotRaycast() {
  AimToTarget();
  const GameObject* emitter = bulletEmitter.get();
  if (!emitter) return;
  fireDirection_AutoFire = emitter->transform().forward() * kShotLength;
  firePoint_AutoFire = emitter->transform().position();
  hit_AutoFire = physics::RaycastHit{};
  if (!CastPastSelf(firePoint_AutoFire, fireDirection_AutoFire, hit_AutoFire)) return;
  GameObject* struck = hit_AutoFire.gameObject();
  if (struck->CompareTag(kSoldierBodyTag) || struck->CompareTag(kSoldierTargetTag)) {
    if (StillAiming()) return;
    DecreaseBullet();
    if (Enemy_Master* hub = enemyMaster.get()) {
      hub->CallEventEnemyStopMove();
      hub->CallEventEnemyAttack();
    }
    RPC("RemoteAttackGraphics", net::RpcTarget::All);
    // Uses the distance to attackTarget measured in TryToAttack, whoever was struck. Must run
    // before SoldierRoll, which reads hitChance: at 30 with iqSeviye 10 it is 60 - 10 = 50, so
    // rolls below 50 hit.
    HitChanceHesapla(targetDistance);
    SoldierRoll(hit_AutoFire);
  } else if (Enemy_Reset* other = struck->GetComponentInParent<Enemy_Reset>()) {
    if (StillAiming()) return;
    FireShot();
    randomHit = engine::Random::Range(0, 100);
    // A bot-on-bot shot rolls against the chance the last shot at a soldier left.
    if (randomHit >= hitChance) return;
    const auto* card = other->GetComponent<PlayerNetworkInfo>();
    if (card && card->teamID == OwnTeam()) return;
    DamageBot(other->gameObject());
    Blood(hit_AutoFire);
  } else if (!struck->CompareTag(kFriendTag)) {
    // Something else stands in the way: the aim is let go and the hub told, with no round spent.
    readyToFire = false;
    if (Enemy_Master* hub = enemyMaster.get()) hub->CallEventEnemyLostTarget();
  } else {
    // A "Dost" collider beneath an Enemy_Reset does not get here, as the branch for fighters is
    // tested first. The roll uses the chance already in hitChance; no distance is looked up.
    if (StillAiming()) return;
    FireShot();
    SoldierRoll(hit_AutoFire);
  }
}

void Enemy_Attack::SoldierRoll(const physics::RaycastHit& hit) {
  randomHit = engine::Random::Range(0, 100);
  if (randomHit >= hitChance) return;
  PlayerNetwork* soldier =
      hit.gameObject() ? hit.gameObject()->GetComponentInParent<PlayerNetwork>() : nullptr;
  if (!soldier) return;
  const auto* card = soldier->GetComponent<PlayerNetworkInfo>();
  // A soldier without a card is not held to be a team mate, so it can be damaged.
  if (card && card->teamID == OwnTeam()) return;
  soldier->DamageAI(ghostMessage, OwnID(), myTransform->position());
  Blood(hit);
}

// Prefers the first entry of hitBox and searches the children only if that gives no
// Enemy_TakeDamage. A bot with neither takes no damage.
void Enemy_Attack::DamageBot(GameObject& bot) {
  Enemy_TakeDamage* intake = nullptr;
  if (const Enemy_Reset* reset = bot.GetComponent<Enemy_Reset>(); reset && !reset->hitBox.empty()) {
    if (physics::Collider* first = reset->hitBox.front().get())
      intake = first->GetComponent<Enemy_TakeDamage>();
  }
  if (!intake) intake = bot.GetComponentInChildren<Enemy_TakeDamage>(true);
  if (intake) intake->ProcessDamageAI(ghostMessage[0], OwnID(), OwnTeam(), OwnWeaponIndex());
}

// The offset is not normalised, so the test measures how far the target lies ahead along forward:
// 2 ahead and 3 aside passes with 2 > 0.5, 0.4 ahead does not.
bool Enemy_Attack::InFront(const GameObject& target) const {
  const Vec3 offset = target.transform().position() - myTransform->position();
  return glm::dot(offset, myTransform->forward()) > kFrontDot;
}

void Enemy_Attack::OnEnemyAttack() {
  const Enemy_Master* hub = enemyMaster.get();
  if (!hub) return;
  if (hub->networked) {
    // Each client's copy may reach this frame and send its own call; the handler lets only the
    // master's deal damage, so one strike is not counted once per client.
    RPC("OnEnemyAttackRemote", net::RpcTarget::All, static_cast<std::int32_t>(OwnID()));
    return;
  }
  GameObject* target = attackTarget.get();
  if (rangerClass || !target) return;
  // Checked again, since the target may have moved out of reach between the decision and the hit
  // frame.
  if (engine::Distance(myTransform->position(), target->transform().position()) > attackRegularRange) return;
  PlayerNetwork* soldier = target->GetComponent<PlayerNetwork>();
  if (!soldier) return;
  if (Enemy_Sounds* sounds = enemySound.get()) sounds->PlayAttack();
  if (InFront(*target)) soldier->DamageGhost(ghostMessage, myTransform->position());
}

void Enemy_Attack::OnEnemyAttackRemote(std::int32_t killerID, const net::RpcInfo& info) {
  const bool decides = net::Net::IsMasterClient();
  if (decides && (!info.senderWasMaster || killerID != OwnID())) {
    engine::Debug::LogWarning("Enemy_Attack: \"OnEnemyAttackRemote\" for " + std::to_string(killerID) +
                              " on " + gameObject().name() + " from actor " +
                              std::to_string(info.sender.actorNumber()) +
                              " deals nothing: only the master's call with the bot's own id does");
  }
  // On clients that are not master this is false without a warning; for a ranged bot they still
  // play the sound.
  const bool deals = decides && info.senderWasMaster && killerID == OwnID();
  Enemy_Sounds* sounds = enemySound.get();
  if (rangerClass) {
    if (sounds) sounds->PlayAttack();
    const GameObject* emitter = bulletEmitter.get();
    if (!deals || !emitter) return;
    const Vec3 direction =
        emitter->transform().localPosition() + emitter->transform().forward() * kShotLength;
    // Starts the ray a little ahead of the emitter: 0.001 of a forward scaled by 100 is 0.1 units.
    const Vec3 origin = emitter->transform().position() + direction * 0.001f;
    physics::RaycastHit hit;
    if (!CastPastSelf(origin, direction, hit)) return;
    GameObject* struck = hit.gameObject();
    // There is no roll on this path: hitChance plays no part and the ray alone decides who is
    // damaged.
    if (struck->CompareTag(kSoldierBodyTag)) {
      if (HitBox* box = struck->GetComponent<HitBox>())
        box->DamageFromAI(ghostMessage, hit.point, killerID, OwnWeaponIndex());
    } else if (Enemy_Reset* other = struck->GetComponentInParent<Enemy_Reset>()) {
      DamageBot(other->gameObject());
    }
    return;
  }
  if (!deals) return;
  GameObject* target = attackTarget.get();
  if (!target) {
    if (sounds) sounds->PlayAttack();
    return;
  }
  if (engine::Distance(myTransform->position(), target->transform().position()) > attackRegularRange) return;
  if (sounds) sounds->PlayAttack();
  if (!InFront(*target)) return;
  if (PlayerNetwork* soldier = target->GetComponent<PlayerNetwork>()) {
    soldier->DamageGhost(ghostMessage, myTransform->position());
  } else if (target->GetComponent<Enemy_Reset>()) {
    DamageBot(*target);
  }
}
