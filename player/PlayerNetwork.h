// The networked soldier: the component at the root of every human soldier of a match. The match
// controller creates one per player through the room service (Net::Instantiate of the soldier
// template), so every client holds a copy: the owner's copy carries the first-person view and writes the
// state stream; remote copies show the third-person model and follow the stream. The object stays for
// the whole match and is reused at every respawn.
//
// Definitions: PlayerNetwork.cpp (set-up, per-frame work, the effect calls), PlayerNetworkStream.cpp
// (the state stream, its buffer and the interpolation of remote copies), PlayerNetworkDamage.cpp (the
// hit boxes, the damage requests and the master's resolution), PlayerNetworkDeath.cpp (death, kill
// credit, the kill camera and the respawn of the reused soldier), PlayerNetworkPresentation.cpp (name
// tags, nation names and uniforms, the flag, footsteps).
//
// Callers may rely on:
// - Set-up runs once, in Start, on every client, in this order: speeds, names and modes, unreliable
//   stream, the links between soldier, loadout, movement and animation (then PlayerWeapons::QuickSetup),
//   the object's name (the owner's nickname) and layer (13 in a campaign, else 2); then the owner's part
//   (weapon set-up routine, one write of "PlayerArmor", "PlayerHP" 1000 and "Strike" 0, the HUD's panels,
//   the first-person view, the tag "Player", the main camera and OnPlayerSpawn with it) or the remote
//   part (owner-only components off, the third-person model, SetBoxes 0.5 s later, the match
//   controller's otherPlayers); then team and player id from the owner, country and name, and the look:
//   look playerID % 3 of team A for team 1, of team B for any other team.
// - The stream carries, in order: position, aim point (weapon camera + its forward x 100), weapon index,
//   firing flag, movement state, health, armour. A message that is short or of other kinds changes
//   nothing; a weapon index outside the loadout is ignored (no switch); the movement state is clamped to
//   0..4. Each message read is stored, stamped with its send time, at the front of the 20-entry buffer.
// - A remote copy stands where InterpolatePosition puts it: 0.37 s behind the network clock, between the
//   two buffered states around that moment, at the newest state when that is older (no extrapolation).
// - "FireRemoteRPC", "DoReloadRemote", "RecoveryParticleRPC" and "PoolSpawnRPC" act only when the server
//   stamped the soldier's owner as their sender; anything else is logged and ignored.
// - OnPlayerSpawn is raised once per owner set-up with the main camera (Camera::main(): the soldier's
//   weapon camera once the welcome camera is off).
// - Presentation (remote copies): the name tag is hidden for a dead soldier and, when the local player
//   has a team, for another team's soldier or in "FFA"; otherwise shown and turned to the main camera.
//   Its text and colour (red for an opponent, green for a team-mate) are refreshed every 2 s (3 s in a
//   nation match, with the nation names by owner actor number 0..3 and the nation uniforms). Names are
//   cut and escaped (PeerText::Name); a country index outside the country table counts as 0 for the
//   flag and the emblem; a footstep plays a random clip of the state's array but its last (one clip:
//   that clip), and an empty array plays nothing.
// Damage (every request goes to all clients as "DamageRemote" or "DamageRemoteFromAI"):
// - ApplyDamage and DamageGhost send nothing for a dead soldier, nor for a team-mate's remote copy
//   outside "FFA"; DamageAI only checks death. The float arrays need the entries they read (DamageGhost
//   one, DamageAI three; truncated towards zero, clamped into an int, not-a-number as 0); a shorter one
//   sends nothing.
// - A request acts on a client only when the server's stamp allows it: "DamageRemote" when its killer id
//   is the sender's actor number, and a fall's record (body part -35) only from the soldier's owner;
//   "DamageRemoteFromAI" with killer 99 from the owner or the master, a bot id (500000..500005) from the
//   master when a roster entry carries it, a human id from that player. A record of any length but four
//   changes nothing. A refused request is logged as a warning and changes nothing.
// - Only the master resolves: health and armour from the owner's "PlayerHP" and "PlayerArmor" (absent:
//   hpOnStart and playerArmor), GetDMG and ArmorRule in 64 bits clamped into an int (so a huge damage
//   kills, and a negative one does nothing), both written back in one write (armour at least 0); at
//   health 0 or below "KillPlayer" (a player or a fall) or "KillPlayerYeni" (a bot, a trap, a ghost
//   bullet) goes to all. A dead soldier drops every request after the hit feedback.
// Death and kill credit ("KillPlayer", "KillPlayerYeni", "AddKillAI_Remote", "KilledFromAI" act only
// when the server stamped their sender as master, the master's own copy included):
// - Every client lays the soldier down (playerKilled, movement collider off, colliders tagged "Death");
//   the victim's client fills the HUD's kill camera, counts "Deaths_Stat" and prepares the respawn; the
//   client that is master when the call arrives counts "Deaths", "Kills", "Strike" and the team scores;
//   the killer's client pays experience, coins, the streak, the feed line and the in-match cash. A fall
//   is no kill: its victim posts the "down" line and pays nothing.
// - PoolSpawnRPC (from the owner only) brings every copy back to life with full health and armour.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ParticleSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/NetBehaviour.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "player/DamageValues.h"
#include "player/PlayerWeapons.h"

class ComboManager;
class FPSController;
class FPSMouseLook;
class PlayerNetworkInfo;
class RakipSkinChange;
class SoldierAnimation;

namespace physics {
class CharacterController;
class Collider;
}  // namespace physics

class PlayerNetwork : public net::NetBehaviour {
  NET_RPC_METHODS(PlayerNetwork, net::NetBehaviour) { AddRpcs(t); }
  ENGINE_NAMED_METHODS(PlayerNetwork, net::NetBehaviour) {
    t.Add("PlayWalkingSoundInvoke", &PlayerNetwork::PlayWalkingSoundInvoke);
  }

 public:
  // One received position with the network time at which its owner sent it.
  struct State {
    double timestamp = 0;
    engine::Vec3 pos{0.f};
    engine::Quat rot{0.f, 0.f, 0.f, 0.f};  // not used
  };

  static constexpr int kBufferedStates = 20;
  static constexpr int kLayer = 2;
  static constexpr int kCampaignLayer = 13;
  static constexpr float kAimDistance = 100.f;
  static constexpr int kMovementStates = 5;  // 0 normal .. 4 on a ladder
  static constexpr int kNoPlayer = 99;       // the killer id of ghost bullets, traps and melee bots
  static constexpr int kFallBodyPart = -35;
  static constexpr int kHeadshotIcon = 22;
  static constexpr int kBotWeaponIconBase = 5;  // a bot's weapon index + 5 is its kill-feed icon
  static constexpr int kRespawnRefills = 5;  // magazines a respawn adds to the selected primary and secondary

  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  using Colliders = std::vector<engine::Ref<physics::Collider>>;

  // Raised once per owner set-up with the main camera.
  static thread_local engine::Event<engine::Camera*> OnPlayerSpawn;

  // ---- fields, in the order of the soldier's record -----------------------------------------------
  engine::Ref<PlayerNetworkInfo> _playerNetworkInfo;
  engine::Ref<engine::GameObject> recoveryGO;
  engine::Ref<audio::ParticleSystem> recoveryParticle;
  int gelenDamage = 0;
  engine::Ref<physics::CharacterController> characterController;
  engine::Ref<engine::GameObject> hitBoxForAI;
  int mapIndex = 0;
  engine::Ref<RakipSkinChange> rakipSkinChangeScript;
  std::array<std::string, 4> dostIsimler, rakipIsimler;
  engine::Ref<ComboManager> comboManagerScript;
  engine::Ref<SoldierAnimation> soldierAnimation;
  engine::Ref<engine::GameObject> spawnEffectGO;
  engine::Ref<audio::ParticleSystem> spawnEffectParticle;
  engine::Ref<engine::GameObject> soldierBody0;  // the body of the look chosen at set-up
  engine::Ref<engine::GameObject> armaMeshRenderer, playerFlagMeshRenderer;
  Objects teamALookGO, teamBLookGO;  // the three looks of each team
  std::shared_ptr<ui::Texture> formaTextureA, formaTextureB;
  engine::Ref<PlayerWeapons> playerWeapons;
  engine::Ref<engine::GameObject> firstPersonView;
  engine::Ref<engine::GameObject> nameLabelTransform;  // the name tag's object (its transform)
  engine::Ref<ui::Label> nameLabel;
  engine::Ref<audio::AudioSource> playerAudio, walkingAudio;
  std::vector<audio::ClipRef> hitSound, walkingSounds, walkingSoundsWater, ladderSounds;
  Colliders headHitBoxes, torsoHitBoxes, limbsHitBoxes;
  engine::Vec3 playerPos{0.f}, aimPos{0.f};
  engine::Vec3 smoothAimPos{0.f};
  float positionSmoother = 17.5f;
  float d = 0.f;
  engine::Ref<FPSController> fpsController;
  engine::Ref<FPSMouseLook> localMouseLook;
  engine::Ref<FPSMouseLook> cameraMouseLook;
  engine::Transform* thisT = nullptr;  // the soldier root, once set up (it lives as long as this)
  int playerID = 0;
  bool playerKilled = false;
  int currentWeaponIndex = -1, previousWeaponIndex = -1;
  bool isFiringRemote = false;
  int playerTeam = 0;
  int ulkeInt = 0, rakipUlkeInt = 0;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> mainCameraT;  // the main camera's object (its transform)
  int lastWeaponID = 0;
  int lastBodyPart = -1;
  std::string ghostRakip0Isim;
  double interpolationBackTime = 0.37;
  std::array<State, kBufferedStates> m_BufferedState{};
  int m_TimestampCount = 0;
  int movementStateLocal = -1;
  bool onWater = false;
  int receivedMovementState = -1;
  float stepLength = 0.f;
  bool ghostMode = false, singleMode = false;
  std::vector<std::shared_ptr<ui::Texture>> bayrakTextures;
  bool nationFightSkinUpdate = false, nationFight = false;
  float originWalkSpeed = 0.f, originRunSpeed = 0.f;
  int playerArmor = 0;
  int hpOnStart = 1000;
  int currentHP = 1000, currentArmor = 0;
  int currentHP_remote = 1000, currentArmor_remote = 0;

  // ---- engine and stream steps ---------------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnSerializeView(net::NetStream& stream, const net::StreamInfo& info) override;

  // Places a remote copy on its buffered states (every frame, before the rest of its frame work).
  void InterpolatePosition();

  // ---- effect calls: the owner sends, every other copy replays --------------------------------------
  void FireSingleRemote();
  void FireRemoteRPC(const net::RpcInfo& info);
  void DoReload();
  void DoReloadRemote(const net::RpcInfo& info);
  void RecoveryParticleRemote();
  void RecoveryParticleRPC(const net::RpcInfo& info);

  // ---- damage requests -------------------------------------------------------------------------------
  // A player's hit or a fall on this soldier: "DamageRemote"(values, local actor number, from).
  void ApplyDamage(DamageValues values, const engine::Vec3& fromPosition);
  // A ghost bullet, a trap or a melee bot: "DamageRemoteFromAI"({a, a, a, 1}, 99, from), a = values[0].
  void DamageGhost(const std::vector<float>& values, const engine::Vec3& fromPosition);
  // A networked bot's shot: "DamageRemoteFromAI"({a, a, c, 1}, killerID, from), a and c elements 0, 2.
  void DamageAI(const std::vector<float>& values, int killerID, const engine::Vec3& fromPosition);

  // ---- damage resolution (handlers; every client) ---------------------------------------------------
  void DamageRemote(const std::vector<std::int32_t>& values, std::int32_t killerID, const engine::Vec3& from,
                    const net::RpcInfo& info);
  void DamageRemoteFromAI(const std::vector<std::int32_t>& values, std::int32_t killerID,
                          const engine::Vec3& from, const net::RpcInfo& info);
  // The body-part formula: a negative damage counts by its size; head x multiplier x 3, torso x
  // multiplier, anything else (damage / 3) x multiplier x 2, divisions truncated; in 64 bits, the result
  // clamped into 0..INT_MAX.
  static int GetDMG(int damage, int bodyPart, int multiplier);
  // The armour rule for `damage` on `hp` and `armor`: armour of at least half the damage loses that half
  // and health the other half; 0 < armour < half absorbs its own points (gelenDamage takes what goes
  // through) and drops to 0; no armour lets everything through. Results clamped into an int.
  static void ArmorRule(int damage, int& hp, int& armor, int& gelenDamage);
  void DamageIndicator(const engine::Vec3& from);
  void PlayHitSound();
  // An int property of a room player; none when the player, the key or an int under it is missing.
  static std::optional<std::int32_t> PropInt(const net::Player& player, const char* key);
  template <class C>
  static bool HaveIndex(const C& collection, int index) {
    return !collection.empty() && index >= 0 && static_cast<std::size_t>(index) < collection.size();
  }

  // ---- death and kill credit (handlers; every client) ----------------------------------------------
  void KillPlayer(std::int32_t killerID, const net::RpcInfo& info);
  void KillPlayerYeni(std::int32_t killerID, const net::RpcInfo& info);
  // A human (this soldier's owner, actor killerID) killed a bot: "AddKillAI_Remote" to all.
  void AddKillAI(int killerID, int bodyPart);
  void AddKillAI_Remote(std::int32_t killerID, std::int32_t bodyPart, const net::RpcInfo& info);
  void KilledFromAI(const std::string& killerName, const net::RpcInfo& info);

  // ---- respawn, hit boxes, presentation ------------------------------------------------------------
  // Announces the respawn of the reused soldier to every client ("PoolSpawnRPC", the sender included).
  void PoolSpawn();
  void PoolSpawnRPC(const net::RpcInfo& info);
  // Five magazines for the selected primary and secondary guns.
  void FillAmmo();
  // Binds and tags the soldier's hit colliders as friend or foe of the local team.
  void SetBoxes();
  // Fills the nation match's team-mate and opponent names.
  void SetDostDusmanIsim();
  // Puts the country's flag on the flag renderer.
  void FlagUpdate();
  // Restarts the footsteps for the movement state in movementStateLocal (the repetition by name of
  // PlayWalkingSoundInvoke, first after 0.09 s, every stepLength seconds).
  void RestartFootsteps();
  // One footstep.
  void PlayWalkingSoundInvoke();

 private:
  static void AddRpcs(net::RpcTable& t);

  void OwnerSetup();
  void RemoteSetup();
  void ChooseLook();
  void RemoteFrame();
  // The main camera, looked up again when the one held is gone or inactive; nullptr without one.
  engine::Camera* MainCamera();
  // True when the server stamped the soldier's owner as the sender; otherwise logs the refusal.
  bool FromOwner(const net::RpcInfo& info, const char* call) const;
  bool WeaponIndexInLoadout(int index) const;

  // Damage parts (PlayerNetworkDamage.cpp).
  // Why the stamped sender may not ask for this damage; empty when it may.
  std::string DamageRefusal(const std::vector<std::int32_t>& values, std::int32_t killerID,
                            const net::RpcInfo& info, bool fromAI) const;
  // DamageRefusal, logged when it refuses.
  bool Accepts(const char* call, const std::vector<std::int32_t>& values, std::int32_t killerID,
               const net::RpcInfo& info, bool fromAI) const;
  bool SendChecksPass() const;
  // The hit feedback: the owner's indicator and sound, a remote copy's flinch.
  void HitFeedback(const engine::Vec3& from);
  // The master's resolution; true when it killed.
  bool Resolve(const std::vector<std::int32_t>& values, std::int32_t killerID, bool fromAI);
  void TagBoxes(const std::string& tag);

  // Death parts (PlayerNetworkDeath.cpp).
  bool FromMaster(const net::RpcInfo& info, const char* call) const;
  // Every client: dead, movement collider off, colliders tagged "Death".
  void LayDown();
  // The victim's client after its kill camera: statistics, view and loadout off, the respawn.
  void VictimSteps(std::int32_t killerID);
  // The master: the victim's deaths and the killer's credit.
  void MasterCredit(std::int32_t killerID, bool byBot);
  // The killer's client: rewards, combo, streak, feed line, cash.
  void KillerSteps(std::int32_t killerID, bool byBot);
  // Experience, statistics, coins and the quest count of one kill, head or not.
  void PayKill(bool head);
  void ComboCheck();

  engine::Routine WeaponSetupControl();
  engine::Routine SetBoxesAfterSetup();
  engine::Routine KursunIslemez();
  engine::Routine DostDusmanIsimUpdate();
  // Presentation parts.
  void NameTagFrame();
  bool OpponentForTag() const;
  bool OpponentForUniform() const;
  void PaintUniform(bool opponent);
  // The flag texture of a country index (0 for one outside the table); nullptr without textures.
  std::shared_ptr<ui::Texture> FlagTexture(int country) const;
};
