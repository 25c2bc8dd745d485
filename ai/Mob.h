// The identity of an online bot on every client: player id, name, country flag, counts, weapon model
// and weapon figures, the name label, and the hand-over of the bot's thinking when the master changes.
// It sits on the bot's root beside the hub; the bot spawner (Networked_Spawner) creates the bot on the
// master, every other client receives it from the room.
//
// Callers may rely on:
// - The id reaches every client through the buffered "Remote_SendInfoToOthers", which acts only when
//   the server stamped its sender as master and the id is a bot slot's (AIPlayerIDBase + 0..5); name,
//   country, counts and weapon index come from the room's bot records (RoomController's getters).
// - When the bot first starts: on the master its perception, pursuit, wander, arrival and pause are
//   switched on; on every other client the identity fetch starts (kFetchDelay later the name, country
//   and counts are read, kFlagDelay after that SetNameFlag and GetWeaponIndex run); on both the
//   roster is rebuilt. A fetch that ran before the id arrived runs again when the id arrives.
// - GetWeaponIndex arms model weaponIndex of `weapons` (an index outside 0..count-1 arms nothing and
//   leaves the card and the template's figures as they were) and copies its Enemy_Weapon record into the
//   attack (damage, magazine, rate, muzzle flash) and the sounds (attack clip).
// - SetNameFlag: a bot of the local player's team shows its label (its name, markup escaped, in green)
//   and its country's flag on the flag renderer; any other bot hides its label. The label of a team-mate
//   bot turns to the main camera every frame.
// - Death hides the label; EventEnemyReset draws a new attack delay (waitForAttack from [0.5, 1]) and
//   shows a team-mate's label again.
// - When the master role reaches this client it switches the thinking on (perception, pursuit, wander,
//   arrival, pause, attack, animator, agent, limbs back), calls Networked_Spawner::MasterDegisti, runs
//   the identity fetch and buffers the id and the collider tags again. A client that loses the role
//   stops its agent's route (its copy follows the replicated pose from then on).
#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/net/NetBehaviour.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/Texture.h"

class Enemy_Attack;
class Enemy_DestinationReached;
class Enemy_Detection;
class Enemy_Dismemberment;
class Enemy_Health;
class Enemy_Master;
class Enemy_NavPause;
class Enemy_NavPursue;
class Enemy_NavWander;
class Enemy_Reset;
class Enemy_Sounds;
class PlayerNetworkInfo;

class Mob : public net::NetBehaviour {
  NET_RPC_METHODS(Mob, net::NetBehaviour) { t.Add("Remote_SendInfoToOthers", &Mob::Remote_SendInfoToOthers); }

 public:
  static constexpr float kFetchDelay = 0.5f;
  static constexpr float kFlagDelay = 1.f;
  static constexpr ui::Color kFriendLabel{0.f, 1.f, 0.f, 1.f};

  // ---- fields -----------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> nameLabelTransform;
  engine::Ref<ui::Label> nameLabel;
  engine::Ref<ui::MeshRenderer> playerFlagMeshRenderer;
  std::vector<std::shared_ptr<ui::Material>> dostFlagMaterial;  // by slot
  std::vector<std::shared_ptr<ui::Texture>> bayrakTextures;     // by country id
  std::vector<engine::Ref<engine::GameObject>> weapons;         // by weapon index, each with an Enemy_Weapon
  engine::Ref<engine::GameObject> selectedWeapon;
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<Enemy_Health> enemyHealth;
  engine::Ref<Enemy_Attack> enemyAttack;
  engine::Ref<Enemy_NavWander> enemyNavWander;
  engine::Ref<Enemy_DestinationReached> enemyDestinationReached;
  engine::Ref<Enemy_NavPursue> enemyNavPursue;
  engine::Ref<Enemy_Detection> enemyDetection;
  engine::Ref<Enemy_NavPause> enemyNavPause;
  engine::Ref<Enemy_Reset> enemyReset;
  engine::Ref<Enemy_Sounds> enemySound;
  engine::Ref<nav::NavMeshAgent> navMashAgent;
  engine::Ref<Enemy_Dismemberment> dismemberment;
  engine::Ref<anim::Animator> myAnimator;
  engine::Ref<PlayerNetworkInfo> playerNetworkInfo;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::GameObject> mainCameraT;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;
  void OnMasterClientSwitched(const net::Player& newMaster) override;

  void SendInfoToOthers(int playerID);
  void SetNameFlag();
  void GetWeaponIndex();

  // ---- remote calls (handlers; every client) -------------------------------------------------------------
  void Remote_SendInfoToOthers(std::int32_t playerID, const net::RpcInfo& info);

 private:
  void CacheSiblings();
  bool TeamMate() const;
  void ShowLabel(bool show);
  void HideLabel();
  void OnReset();
  engine::Routine IdentityFetch();

  bool fetched_ = false;  // a fetch has read the records
  int fetchedId_ = 0;     // the id it read them for
};
