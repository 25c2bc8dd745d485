// An AI fighter's perception: chooses the fighter it is after. A few times a second it looks for
// candidates in a sphere around the fighter, picks one and, when the pick passes the sight rule, raises
// EventEnemySetNavTarget on the hub (the pick becomes myTarget and the attack's target); finding nobody
// raises EventEnemyLostTarget.
//
// Callers may rely on:
// - Each enable is a fresh start: an empty candidate list, EventEnemyLostTarget raised (no target),
//   checkRate drawn from [0.3, 0.5], a sight-test period of kSightSeconds, DisableThis subscribed to the
//   death. Disabling stops the period's routine and unsubscribes.
// - One search at most per frame, once game time passes nextCheck, never while the hub's stopAI is set;
//   an online bot searches only on the client that is master at that moment (one brain per bot).
// - An online bot hunts the nearest living candidate of the other team: objects tagged "Player" whose
//   collider lies within detecRadius on playerLayer, a bot alive by Enemy_Health::enemyHealth, a soldier
//   by PlayerNetwork::currentHP. It keeps its target while the attack's readyToFireTimer is 0.3 or more;
//   a sphere holding nobody loses it. tMin, the nearest of the last search that found anyone, is kept
//   across searches: a search that finds only team-mates takes it again while it lives.
// - A local enemy hunts the first "Player" object the scene search returns (a ghost-mode bot, which
//   carries its template's team on its RakipIsimB, skips candidates of that team); during the sight-test
//   period only those in the sphere that a sight line reaches, after it that object wherever it is.
// - The sight rule casts a line from head to the candidate's position on sightLayer: the candidate's
//   own collider or one of its children's first means seen; another collider first, not seen (the target
//   stays); nothing at all,
//   the target is lost. After the sight-test period every candidate counts as seen.
#pragma once

#include <vector>

#include "ai/EnemyLayers.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/physics/RaycastHit.h"

class Enemy_Attack;
class Enemy_Master;
class PlayerNetworkInfo;

class Enemy_Detection : public engine::Component {
 public:
  static constexpr float kSightSeconds = 2.f;
  static constexpr float kHoldWhileFiring = 0.3f;  // readyToFireTimer at which a bot keeps its target

  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  // ---- fields, in declaration order ------------------------------------------------------------------
  engine::Ref<Enemy_Master> enemyMaster;
  engine::Ref<Enemy_Attack> enemyAttack;
  engine::Transform* myTransform = nullptr;
  engine::Ref<PlayerNetworkInfo> _playerNetworkInfo;  // online bots only
  engine::Ref<engine::GameObject> head;  // where sight lines start; the fighter itself when unset
  physics::LayerMask playerLayer = EnemyLayers::kPlayer;
  physics::LayerMask sightLayer = EnemyLayers::kSight;
  float checkRate = 0.f;
  float nextCheck = 0.f;
  float detecRadius = 180.f;
  physics::RaycastHit hit;  // the last sight line's hit (valid for the frame it was cast in)
  bool quickFind = false;
  Objects enemies;
  engine::Ref<engine::GameObject> nearEnemyTransform;
  engine::Ref<engine::GameObject> tMin;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetIniticalReferences();
  void CarryOutDetection();
  bool CanPotentialTargetBeSeen(engine::GameObject* potentialTarget);
  virtual void AddTransformToList(engine::GameObject* gelenEnemy);
  engine::GameObject* GetClosestEnemy(const Objects& candidates);
  engine::Routine QuickFindStart();
  void DisableThis();

 protected:
  // An online bot's search keeps its target while the attack fires.
  virtual bool HoldsWhileFiring() const { return true; }
  // A sight line that meets another collider first: the live rule keeps the target.
  virtual void SightBlocked() {}

 private:
  void OnlineSearch();
  void LocalSearch();
  // A ghost-mode bot's team-mates are no candidates.
  bool OwnTeam(const engine::GameObject& candidate) const;

  engine::RoutineHandle quickFindRoutine_;
  int ghostTeam_ = 0;  // the template's team of a ghost-mode bot; 0 for any other local enemy
};
