/*
 * Picks the fighter an AI bot goes after and reports it through the hub as a new or a lost target.
 * Update gates the work, CarryOutDetection paces it, and the search splits in two: OnlineSearch
 * gathers living opponents and takes the nearest, while LocalSearch takes the first acceptable
 * candidate. Both hand their pick to CanPotentialTargetBeSeen, which raises the event. The routine
 * started on enable sets quickFind when the sight period ends, and from then on sight lines are
 * skipped.
 */
#include "ai/Enemy_Detection.h"

#include <limits>
#include <optional>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RakipIsimB.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerNetwork.h"

namespace {

constexpr const char* kCandidateTag = "Player";

// A fighter's health: a bot's Enemy_Health, else a soldier's PlayerNetwork; none for anything else.
std::optional<int> HealthOf(const engine::GameObject& go) {
  if (const auto* bot = go.GetComponent<Enemy_Health>()) return bot->enemyHealth;
  if (const auto* soldier = go.GetComponent<PlayerNetwork>()) return soldier->currentHP;
  return std::nullopt;
}

// Team 0 stands for an object without a card, so callers can't tell it from a card whose teamID is
// 0.
int TeamOf(const engine::GameObject& go) {
  const auto* card = go.GetComponent<PlayerNetworkInfo>();
  return card ? card->teamID : 0;
}

}  // namespace

void Enemy_Detection::OnEnable() {
  SetIniticalReferences();
}

void Enemy_Detection::OnDisable() {
  // A period cut short here must not finish during the next life and set quickFind too early.
  StopRoutine(quickFindRoutine_);
  if (Enemy_Master* hub = enemyMaster.get())
    hub->EventEnemyDie.Unsubscribe(this, &Enemy_Detection::DisableThis);
}

void Enemy_Detection::SetIniticalReferences() {
  enemies.clear();
  enemyMaster = GetComponent<Enemy_Master>();
  Enemy_Master* hub = enemyMaster.get();
  if (hub) hub->CallEventEnemyLostTarget();
  enemyAttack = GetComponent<Enemy_Attack>();
  if (hub && hub->networked) _playerNetworkInfo = GetComponent<PlayerNetworkInfo>();
  const auto* label = GetComponent<RakipIsimB>();
  // Stays 0 for a networked bot, whose team is read from its card, and for a local enemy without a
  // label.
  ghostTeam_ = hub && !hub->networked && label ? label->teamID : 0;
  myTransform = &transform();
  if (!head) head = &gameObject();
  checkRate = engine::Random::Range(0.3f, 0.5f);
  quickFindRoutine_ = StartRoutine(QuickFindStart());
  if (hub) hub->EventEnemyDie.Subscribe(this, &Enemy_Detection::DisableThis);
}

engine::Routine Enemy_Detection::QuickFindStart() {
  quickFind = false;
  co_await engine::WaitSeconds(kSightSeconds);
  quickFind = true;
}

void Enemy_Detection::DisableThis() {
  setEnabled(false);
}

void Enemy_Detection::Update() {
  const Enemy_Master* hub = enemyMaster.get();
  if (!hub || hub->stopAI) return;
  // One brain per bot: only the master's copy of an online bot decides.
  if (hub->networked && !net::Net::IsMasterClient()) return;
  CarryOutDetection();
}

void Enemy_Detection::CarryOutDetection() {
  const Enemy_Master* hub = enemyMaster.get();
  if (!hub || engine::Time::time() <= nextCheck) return;
  // With checkRate 0.4, a search at time 10.0 allows the next one in the first frame after 10.4.
  nextCheck = engine::Time::time() + checkRate;
  if (hub->networked) {
    OnlineSearch();
  } else {
    LocalSearch();
  }
}

void Enemy_Detection::OnlineSearch() {
  Enemy_Master* hub = enemyMaster.get();
  const std::vector<physics::Collider*> colliders =
      physics::Physics::OverlapSphere(myTransform->position(), detecRadius, playerLayer);
  // This comes before the firing hold, so an empty sphere loses the target even while the bot
  // shoots.
  if (colliders.empty()) return hub->CallEventEnemyLostTarget();
  // Firing lately: keep the target.
  if (const Enemy_Attack* attack = enemyAttack.get();
      HoldsWhileFiring() && attack && attack->readyToFireTimer >= kHoldWhileFiring)
    return;
  enemies.clear();
  // A bot without a card counts as team 0 and then skips candidates whose team reads 0.
  const int ownTeam = _playerNetworkInfo ? _playerNetworkInfo->teamID : 0;
  for (physics::Collider* collider : colliders) {
    if (!collider) continue;
    engine::GameObject& go = collider->gameObject();
    if (!go.CompareTag(kCandidateTag) || TeamOf(go) == ownTeam) continue;
    const std::optional<int> health = HealthOf(go);
    // Objects without any health component are left out here along with the dead ones.
    if (health && *health > 0) AddTransformToList(&go);
  }
  nearEnemyTransform = GetClosestEnemy(enemies);
  engine::GameObject* near = nearEnemyTransform.get();
  if (!near) return;
  // The pick may date from an earlier search, so its health is read again: at 0 or below the
  // target is lost, and with no health component the current target is left alone.
  const std::optional<int> health = HealthOf(*near);
  if (!health) return;
  if (*health > 0) {
    CanPotentialTargetBeSeen(near);
  } else {
    hub->CallEventEnemyLostTarget();
  }
}

void Enemy_Detection::LocalSearch() {
  Enemy_Master* hub = enemyMaster.get();
  if (quickFind) {
    // The first object that isn't a team-mate settles the search, with no test of distance or
    // health. If there is none, no event is raised and the target stays as it was.
    for (engine::GameObject* go : engine().FindGameObjectsWithTag(kCandidateTag)) {
      if (OwnTeam(*go)) continue;
      CanPotentialTargetBeSeen(go);
      return;
    }
    return;
  }
  const std::vector<physics::Collider*> colliders =
      physics::Physics::OverlapSphere(myTransform->position(), detecRadius, playerLayer);
  if (colliders.empty()) return hub->CallEventEnemyLostTarget();
  for (physics::Collider* collider : colliders) {
    if (!collider) continue;
    engine::GameObject& go = collider->gameObject();
    if (!go.CompareTag(kCandidateTag) || OwnTeam(go)) continue;
    // A candidate that fails the sight rule doesn't end the search. If the first is hidden and the
    // second visible, the second becomes the target.
    if (CanPotentialTargetBeSeen(&go)) return;
  }
}

bool Enemy_Detection::OwnTeam(const engine::GameObject& candidate) const {
  // Team 0 means no team here; without this test an ordinary local enemy would treat each
  // candidate without a card as a team-mate.
  return ghostTeam_ != 0 && TeamOf(candidate) == ghostTeam_;
}

bool Enemy_Detection::CanPotentialTargetBeSeen(engine::GameObject* potentialTarget) {
  Enemy_Master* hub = enemyMaster.get();
  if (!hub || !potentialTarget) return false;
  if (!quickFind) {
    const engine::Vec3 from = head ? head->transform().position() : myTransform->position();
    // Emptied first, so nothing from the previous sight line can be taken for this one's result.
    hit = physics::RaycastHit{};
    if (!physics::Physics::Linecast(from, potentialTarget->transform().position(), hit, sightLayer)) {
      hub->CallEventEnemyLostTarget();
      return false;
    }
    // The line meets the candidate when it meets any collider of its body: a soldier's hit colliders lie
    // on the default layer, in front of its root's capsule.
    const engine::Transform* struck = hit.transform();
    if (!struck || !struck->IsChildOf(potentialTarget->transform())) {
      SightBlocked();
      return false;
    }
  }
  hub->CallEventEnemySetNavTarget(potentialTarget);
  return true;
}

void Enemy_Detection::AddTransformToList(engine::GameObject* gelenEnemy) {
  enemies.emplace_back(gelenEnemy);
}

engine::GameObject* Enemy_Detection::GetClosestEnemy(const Objects& candidates) {
  float best = std::numeric_limits<float>::infinity();
  const engine::Vec3 here = myTransform ? myTransform->position() : transform().position();
  for (const auto& ref : candidates) {
    engine::GameObject* go = ref.get();
    if (!go) continue;
    const float d = engine::Distance(go->transform().position(), here);
    // The strict comparison keeps the earlier candidate on a tie: for distances 12, 7 and 7 the
    // second one wins. An infinite start lets the first finite distance in.
    if (d < best) {
      best = d;
      tMin = go;
    }
  }
  return tMin.get();
}
