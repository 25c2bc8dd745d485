// PlayerNetwork: the hit boxes, the damage requests every road of harm ends in, and their resolution
// on the master client.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "core/settings/GameSettings.h"
#include "match/AIPlayerIDBase.h"
#include "match/MatchRoomKeys.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "platform/physics/Collider.h"
#include "player/FPSWeapon.h"
#include "player/HitBox.h"
#include "player/PlayerNetwork.h"
#include "player/SoldierAnimation.h"

using net::Net;

namespace {

// The clamp happens in 64 bits, before the narrowing cast, so a value outside the int range ends
// at the nearest limit instead of wrapping round.
std::int32_t Clamp32(long long v) {
  return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// An element of a float damage array as the record's int: truncated towards zero, kept within an int,
// not-a-number as 0.
std::int32_t RecordInt(float v) {
  // Casting a float that does not fit an int is undefined in C++, so not-a-number and both ends
  // are dealt with before the cast. The limit is written as 2147483648 because a float cannot hold
  // INT32_MAX exactly.
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.f) return INT32_MAX;
  if (v <= -2147483648.f) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

bool IsBotId(std::int32_t id) {
  // The lower bound is tested first, so the subtraction only runs on ids at or above the base and
  // cannot overflow.
  return id >= AIPlayerIDBase && id - AIPlayerIDBase < MatchRoomKeys::kBotSlots;
}

bool RosterCarries(std::int32_t playerID) {
  const RoomController* rc = GameSettings::rc.get();
  // Without a room controller no bot can be confirmed, so DamageRefusal then turns down every
  // bot's request.
  if (!rc) return false;
  return std::any_of(rc->playersAI.begin(), rc->playersAI.end(), [playerID](const auto& entry) {
    const engine::GameObject* go = entry.get();
    const PlayerNetworkInfo* card = go ? go->GetComponent<PlayerNetworkInfo>() : nullptr;
    return card && card->playerID == playerID;
  });
}

// The kill-feed icon of the local soldier's gun in hand; none when a link is missing.
std::optional<int> LocalGunID() {
  const RoomController* rc = RoomController::Static();
  const PlayerNetwork* soldier = rc ? rc->ourPlayer.get() : nullptr;
  const PlayerWeapons* weapons = soldier ? soldier->playerWeapons.get() : nullptr;
  const FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr;
  if (!gun || !gun->wSettings) return std::nullopt;
  return gun->wSettings->gunID;
}

std::vector<std::int32_t> Record(std::int32_t a, std::int32_t b, std::int32_t c) {
  // The fourth value is the multiplier that Resolve hands to GetDMG, so requests built here are
  // never scaled by it.
  return {a, b, c, 1};
}

}  // namespace

// A missing player, a missing key and a value of another type all give the same empty result; each
// caller picks its own fallback, as Resolve does with hpOnStart and playerArmor.
std::optional<std::int32_t> PlayerNetwork::PropInt(const net::Player& player, const char* key) {
  const net::Value* v = player ? player.Get(key) : nullptr;
  const std::int32_t* i = v ? v->Get<std::int32_t>() : nullptr;
  if (!i) return std::nullopt;
  return *i;
}

// ---- hit boxes ---------------------------------------------------------------------------------------

void PlayerNetwork::SetBoxes() {
  // The tag is relative to the local player's team at the moment of the call, so the same soldier
  // can be tagged differently on two clients, and a team change shows only after another call.
  const std::string tag = playerTeam == GameSettings::ourTeam ? "Dost" : "Body";
  const std::pair<const Colliders*, HitBox::BodyPart> lists[] = {{&headHitBoxes, HitBox::BodyPart::Head},
                                                                 {&torsoHitBoxes, HitBox::BodyPart::Torso},
                                                                 {&limbsHitBoxes, HitBox::BodyPart::Limbs}};
  for (const auto& [list, part] : lists) {
    for (const auto& entry : *list) {
      physics::Collider* collider = entry.get();
      if (!collider) continue;
      engine::GameObject& go = collider->gameObject();
      // One record per collider, however often the team changes.
      HitBox* box = go.GetComponent<HitBox>();
      if (!box) box = go.AddComponent<HitBox>();
      box->AssignVariables(this, part);
      go.setTag(tag);
    }
  }
}

// Changes only the tags; the HitBox records that SetBoxes attached keep their soldier and body
// part.
void PlayerNetwork::TagBoxes(const std::string& tag) {
  for (const Colliders* list : {&headHitBoxes, &torsoHitBoxes, &limbsHitBoxes}) {
    for (const auto& entry : *list) {
      if (physics::Collider* collider = entry.get()) collider->gameObject().setTag(tag);
    }
  }
}

// ---- requests ------------------------------------------------------------------------------------------

bool PlayerNetwork::SendChecksPass() const {
  if (playerKilled) return false;
  // The owner's copy takes everything (falls, its own ghost and trap hits); a team-mate's copy takes
  // nothing outside free-for-all.
  if (isMine()) return true;
  return playerTeam != GameSettings::ourTeam || GameSettings::currentGameMode == "FFA";
}

void PlayerNetwork::ApplyDamage(DamageValues values, const engine::Vec3& fromPosition) {
  if (!SendChecksPass()) return;
  // The local actor number goes out as the killer id because DamageRefusal on the receiving side
  // compares it with the sender stamped by the server.
  RPC("DamageRemote", net::RpcTarget::All, std::vector<std::int32_t>(values.begin(), values.end()),
      Net::LocalPlayer().actorNumber(), fromPosition);
}

void PlayerNetwork::DamageGhost(const std::vector<float>& values, const engine::Vec3& fromPosition) {
  if (values.empty()) return;
  const std::int32_t a = RecordInt(values[0]);
  if (!SendChecksPass()) return;
  // The damage also fills the body-part slot, so it steers GetDMG's choice of branch: 60 is
  // neither head (0) nor torso (1) and resolves to 60 / 3 * 2 = 40.
  RPC("DamageRemoteFromAI", net::RpcTarget::All, Record(a, a, a), std::int32_t{kNoPlayer}, fromPosition);
}

void PlayerNetwork::DamageAI(const std::vector<float>& values, int killerID,
                             const engine::Vec3& fromPosition) {
  if (values.size() < 3) return;
  // Element 1 of the input is not used; as in DamageGhost, the damage itself takes the body-part
  // slot. Element 2 travels along, but Resolve does not read it.
  const std::int32_t a = RecordInt(values[0]), c = RecordInt(values[2]);
  if (playerKilled) return;
  RPC("DamageRemoteFromAI", net::RpcTarget::All, Record(a, a, c), static_cast<std::int32_t>(killerID),
      fromPosition);
}

// ---- who may ask -----------------------------------------------------------------------------------------

std::string PlayerNetwork::DamageRefusal(const std::vector<std::int32_t>& values, std::int32_t killerID,
                                         const net::RpcInfo& info, bool fromAI) const {
  // This test has to come first: the fall check below, Resolve and both handlers index the record
  // without testing its length again.
  if (values.size() != 4) return "a record of " + std::to_string(values.size()) + " values";
  const std::int32_t sender = info.sender.actorNumber();
  const net::NetView* v = view();
  const std::int32_t owner = v ? v->ownerActor() : 0;
  // An owner number of 0 stands for no known owner, so it must not match a sender that is also 0.
  const bool fromOwner = owner != 0 && sender == owner;
  if (!fromAI) {
    if (killerID != sender) return "killer " + std::to_string(killerID) + " is not the sender";
    if (values[1] == kFallBodyPart && !fromOwner) return "a fall comes only from the soldier's owner";
    return "";
  }
  if (killerID == kNoPlayer) {
    // Traps hit through the victim's own soldier, melee bots act on the master.
    if (fromOwner || info.senderWasMaster) return "";
    return "killer 99 comes only from the soldier's owner or the master";
  }
  if (IsBotId(killerID)) {
    // One brain per bot: only the master's copy of a bot attacks.
    if (!info.senderWasMaster) return "bot " + std::to_string(killerID) + " attacks only on the master";
    if (!RosterCarries(killerID)) return "no roster entry carries bot " + std::to_string(killerID);
    return "";
  }
  // Id 99 has already been answered above, so this covers the other human ids. Zero, negative ids
  // and ids past the bot range drop through to the last refusal.
  if (killerID > 0 && killerID < AIPlayerIDBase) {
    if (killerID == sender) return "";
    return "killer " + std::to_string(killerID) + " is not the sender";
  }
  return "killer " + std::to_string(killerID) + " is no player and no bot";
}

// ---- resolution --------------------------------------------------------------------------------------

int PlayerNetwork::GetDMG(int damage, int bodyPart, int multiplier) {
  // In 64 bits even INT32_MIN can be negated and the product of two ints cannot overflow. With
  // multiplier 1, a damage of 50 gives 150 on the head, 50 on the torso and 32 elsewhere.
  const long long d = damage, m = multiplier;
  long long result = 0;
  if (d < 0) {
    result = -d;  // a fall counts by its size alone
  } else if (bodyPart == 0) {
    result = static_cast<long long>(Clamp32(d * m)) * 3;
  } else if (bodyPart == 1) {
    result = d * m;
  } else {
    // The division comes before the multiplication, so its remainder is lost first: 50 / 3 is 16,
    // and multiplier 2 gives 16 * 2 * 2 = 64.
    result = static_cast<long long>(Clamp32((d / 3) * m)) * 2;
  }
  // A negative result (a negative multiplier) would heal: it counts as no damage.
  return static_cast<int>(std::clamp<long long>(result, 0, INT32_MAX));
}

// The damage is passed by value, which lets Resolve hand in gelenDamage both as the input and as
// the output reference.
void PlayerNetwork::ArmorRule(int damage, int& hp, int& armor, int& gelenDamage) {
  const long long half = damage / 2;
  long long health = hp, left = armor;
  // With 1000 health and a damage of 300, armour 200 covers the half of 150 and leaves 850 health
  // and 50 armour; armour 100 does not, so 200 goes through and leaves 800 health and no armour.
  if (left >= half) {
    left -= half;
    health -= half;
  } else if (left <= 0) {
    health -= damage;
  } else {
    const long long through = damage - left;
    health -= through;
    // Only this branch writes gelenDamage; in the other two the caller's value stays, which for
    // Resolve is the full damage from GetDMG.
    gelenDamage = Clamp32(through);
    left = 0;
  }
  hp = Clamp32(health);
  armor = Clamp32(left);
}

void PlayerNetwork::HitFeedback(const engine::Vec3& from) {
  if (isMine()) {
    DamageIndicator(from);
    if (fpsController) PlayHitSound();
  } else if (SoldierAnimation* body = soldierAnimation.get()) {
    body->DoHitMovement();
  }
}

bool PlayerNetwork::Resolve(const std::vector<std::int32_t>& values, std::int32_t killerID, bool fromAI) {
  if (!Net::IsMasterClient()) return false;
  const net::NetView* v = view();
  const net::Player owner = v ? v->owner() : net::Player();
  if (!owner) return false;
  // The owner's room properties are the starting point, not this copy's fields, so a client that
  // has just become master continues from the shared values.
  currentHP = PropInt(owner, "PlayerHP").value_or(hpOnStart);
  currentArmor = PropInt(owner, "PlayerArmor").value_or(playerArmor);
  gelenDamage = GetDMG(values[0], values[1], values[3]);
  ArmorRule(gelenDamage, currentHP, currentArmor, gelenDamage);
  // ArmorRule leaves armour that was already negative as it is, so the floor is applied before the
  // value is written back.
  currentArmor = std::max(currentArmor, 0);
  net::Properties props;
  props["PlayerHP"] = static_cast<std::int32_t>(currentHP);
  props["PlayerArmor"] = static_cast<std::int32_t>(currentArmor);
  owner.SetProperties(props);
  if (currentHP > 0) return false;
  RPC(fromAI ? "KillPlayerYeni" : "KillPlayer", net::RpcTarget::All, killerID);
  // Set at once on the master, so a further request that arrives before the kill call has run here
  // stops at the playerKilled test and cannot send a second kill.
  playerKilled = true;
  return true;
}

bool PlayerNetwork::Accepts(const char* call, const std::vector<std::int32_t>& values, std::int32_t killerID,
                            const net::RpcInfo& info, bool fromAI) const {
  // The reason text doubles as the verdict: an empty string means accepted, so every refusal in
  // DamageRefusal must return some text.
  const std::string why = DamageRefusal(values, killerID, info, fromAI);
  if (why.empty()) return true;
  engine::Debug::LogWarning(std::string("PlayerNetwork: \"") + call + "\" on " + gameObject().name() +
                            " from actor " + std::to_string(info.sender.actorNumber()) + " ignored: " + why);
  return false;
}

void PlayerNetwork::DamageRemote(const std::vector<std::int32_t>& values, std::int32_t killerID,
                                 const engine::Vec3& from, const net::RpcInfo& info) {
  if (!Accepts("DamageRemote", values, killerID, info, false)) return;
  if (!view()) return;
  // Feedback comes before the death test, so a hit on a dead soldier still plays it but goes no
  // further.
  HitFeedback(from);
  if (playerKilled) return;
  // Only the shooter's client notes its gun and the body part. This happens before Resolve, which
  // may send the kill call, so the values are in place for the credit that follows.
  if (killerID == Net::LocalPlayer().actorNumber()) {
    lastWeaponID = LocalGunID().value_or(0);
    lastBodyPart = values[1];
  }
  Resolve(values, killerID, false);
  const net::Player owner = view()->owner();
  // Every client refreshes its copy from the owner's properties here, not just the master; a
  // missing property leaves the old value standing.
  if (const auto hp = PropInt(owner, "PlayerHP")) currentHP = *hp;
  if (const auto armor = PropInt(owner, "PlayerArmor")) currentArmor = *armor;
}

void PlayerNetwork::DamageRemoteFromAI(const std::vector<std::int32_t>& values, std::int32_t killerID,
                                       const engine::Vec3& from, const net::RpcInfo& info) {
  if (!Accepts("DamageRemoteFromAI", values, killerID, info, true)) return;
  HitFeedback(from);
  if (playerKilled) return;
  if (killerID == Net::LocalPlayer().actorNumber()) {
    // Without a gun in hand the previous weapon id is kept, whereas DamageRemote resets it to 0.
    if (const auto gun = LocalGunID()) lastWeaponID = *gun;
    lastBodyPart = values[1];
  }
  Resolve(values, killerID, true);
}

// ---- feedback ------------------------------------------------------------------------------------------

void PlayerNetwork::DamageIndicator(const engine::Vec3& from) {
  if (Nuvio_Control* hud = Nuvio_Control::Static()) hud->ShowDamageIndicator(from, thisT);
}

void PlayerNetwork::PlayHitSound() {
  audio::AudioSource* source = playerAudio.get();
  if (!source) return;
  source->Stop();
  // With no hit sounds the source keeps the clip it already has, and Play restarts that one.
  if (!hitSound.empty())
    source->clip =
        hitSound[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(hitSound.size())))];
  source->Play();
}
