/*
 * Puts an AI fighter back into play, along two paths that part on the hub's networked flag.
 * Enabling caches the sibling components, picks a mesh from what they say and, for an online bot,
 * starts the protection routine. A respawn enters at CallEnemyReset and goes on to EnemyReset; a
 * local fighter then runs ResetHere directly, while an online one gets there through
 * RemoteEnemyReset on the master's copy alone. Tagging runs apart from this, from SetColliderTags
 * through a remote call to a delayed ApplyColliderTags.
 */
#include "ai/Enemy_Reset.h"

#include <string>

#include "ai/Enemy_Attack.h"
#include "ai/Enemy_DestinationReached.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_Dismemberment.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_NavPursue.h"
#include "ai/Enemy_NavWander.h"
#include "core/settings/GameSettings.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"

using net::Net;

namespace {
void RefuseCall(const char* call, const engine::GameObject& bot, const net::RpcInfo& info) {
  engine::Debug::LogWarning(std::string("Enemy_Reset: \"") + call + "\" on " + bot.name() + " from actor " +
                            std::to_string(info.sender.actorNumber()) +
                            " ignored: the sender is not the master");
}

// Accepts null, so a fighter that lacks one of the components still gets the others switched on.
void Enable(engine::Component* c) {
  if (c) c->setEnabled(true);
}
}  // namespace

void Enemy_Reset::AddMethods(engine::MethodTable& t) {
  // Invoke looks the method up by this string, so it must stay equal to the one in
  // RemoteSetColliderTags.
  t.Add("ApplyColliderTags", &Enemy_Reset::ApplyColliderTags);
}

void Enemy_Reset::AddRpcs(net::RpcTable& t) {
  t.Add("RemoteEnemyReset", &Enemy_Reset::RemoteEnemyReset);
  t.Add("RemoteSetColliderTags", &Enemy_Reset::RemoteSetColliderTags);
}

// The order matters: ChooseMesh reads the hub and the identity card that CacheSiblings finds, and
// SpawnProtection blinks the renderer that ChooseMesh stores.
void Enemy_Reset::OnEnable() {
  CacheSiblings();
  ChooseMesh();
  const Enemy_Master* hub = enemyMaster.get();
  if (hub && hub->networked) StartRoutine(SpawnProtection());
}

void Enemy_Reset::CacheSiblings() {
  enemyMaster = GetComponent<Enemy_Master>();
  enemyHealth = GetComponent<Enemy_Health>();
  enemyAttack = GetComponent<Enemy_Attack>();
  enemyNavWander = GetComponent<Enemy_NavWander>();
  enemyDestinationReached = GetComponent<Enemy_DestinationReached>();
  enemyNavPursue = GetComponent<Enemy_NavPursue>();
  enemyDetection = GetComponent<Enemy_Detection>();
  navMashAgent = GetComponent<nav::NavMeshAgent>();
  dismemberment = GetComponent<Enemy_Dismemberment>();
  myAnimator = GetComponent<anim::Animator>();
  playerNetworkInfo = GetComponent<PlayerNetworkInfo>();
}

void Enemy_Reset::ChooseMesh() {
  const Enemy_Master* hub = enemyMaster.get();
  if (characterMeshesGO.empty()) return;
  // A missing hub counts as a local fighter, here and in the reset methods.
  if (!hub || !hub->networked) {
    for (const auto& mesh : characterMeshesGO) {
      if (engine::GameObject* go = mesh.get()) go->SetActive(false);
    }
    // The result is used as an index without a check, so this relies on the integer Range leaving
    // out its upper bound: four meshes give 0 to 3.
    characterMeshID = engine::Random::Range(0, static_cast<int>(characterMeshesGO.size()));
    if (engine::GameObject* go = characterMeshesGO[static_cast<std::size_t>(characterMeshID)].get())
      go->SetActive(true);
    return;
  }
  // With fewer than three meshes nothing is switched and characterMesh keeps its earlier value.
  if (characterMeshesGO.size() < static_cast<std::size_t>(kOnlineMeshes)) return;
  for (int i = 0; i < kOnlineMeshes; ++i) {
    if (engine::GameObject* go = characterMeshesGO[static_cast<std::size_t>(i)].get()) go->SetActive(false);
  }
  const int id = playerNetworkInfo ? playerNetworkInfo->playerID : 0;
  // The second modulo keeps the index in 0..2 for a negative id, because % keeps the sign in C++:
  // -1 gives -1, then 2, then 2, while 7 gives 1, then 4, then 1.
  const int chosen = ((id % kOnlineMeshes) + kOnlineMeshes) % kOnlineMeshes;
  engine::GameObject* go = characterMeshesGO[static_cast<std::size_t>(chosen)].get();
  if (!go) return;
  go->SetActive(true);
  characterMesh = go->GetComponent<ui::MeshRenderer>();
}

void Enemy_Reset::SetHitBoxes(bool on) {
  for (const auto& collider : hitBox) {
    if (physics::Collider* c = collider.get()) c->setEnabled(on);
  }
}

engine::Routine Enemy_Reset::SpawnProtection() {
  SetHitBoxes(false);
  if (ui::MeshRenderer* mesh = characterMesh.get()) mesh->setEnabled(false);
  co_await engine::WaitSeconds(kEffectDelay);
  if (engine::GameObject* effect = spawnEffectGO.get()) effect->SetActive(true);
  if (audio::ParticleSystem* particles = spawnEffectParticle.get()) {
    particles->Stop();
    particles->Clear();
    particles->Play();
  }
  int step = 0;
  if (ui::MeshRenderer* mesh = characterMesh.get()) mesh->setEnabled(false);
  while (step < kBlinkSteps) {
    co_await engine::WaitSeconds(kBlinkStep);
    ++step;
    // The last step is left out because 22 is even and would hide the mesh again; step 21 is the
    // last to set it.
    if (step < kBlinkSteps) {
      if (ui::MeshRenderer* mesh = characterMesh.get()) mesh->setEnabled(step % 2 == 1);
    }
  }
  SetHitBoxes(true);
}

void Enemy_Reset::CallEnemyReset() {
  PlayerNetworkInfo* card = playerNetworkInfo.get();
  RoomController* rc = RoomController::Static();
  if (!card || !rc) return;
  Enemy_Master* hub = enemyMaster.get();
  // The master's word: only its copy draws the point and sends the reset; every copy hears the reset.
  if (!hub || !hub->networked || Net::IsMasterClient()) {
    const RoomController::Objects& points = card->teamID == 1 ? rc->teamASpawnPoints : rc->teamBSpawnPoints;
    // An empty list leaves spanwPos as it was, so an earlier point is used again; with no earlier
    // point the reset is skipped, yet the event below is still raised.
    if (!points.empty())
      spanwPos = points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
    if (const engine::GameObject* point = spanwPos.get()) EnemyReset(point->transform().position());
  }
  if (hub) hub->CallEventEnemyReset();
}

void Enemy_Reset::EnemyReset(const engine::Vec3& pos) {
  const Enemy_Master* hub = enemyMaster.get();
  if (!hub || !hub->networked) return ResetHere(pos);
  if (Net::IsMasterClient()) RPC("RemoteEnemyReset", net::RpcTarget::All, pos);
}

void Enemy_Reset::ResetHere(const engine::Vec3& pos) {
  if (Enemy_Master* hub = enemyMaster.get()) hub->isNavPaused = false;
  Enable(enemyAttack.get());
  Enable(enemyNavWander.get());
  Enable(enemyDestinationReached.get());
  Enable(enemyNavPursue.get());
  Enable(enemyDetection.get());
  if (nav::NavMeshAgent* agent = navMashAgent.get()) {
    // Enabled before Warp, so that the move acts on an active agent.
    agent->setEnabled(true);
    agent->Warp(pos);
  }
  if (Enemy_Dismemberment* limbs = dismemberment.get()) limbs->MemberObject();
}

void Enemy_Reset::RemoteEnemyReset(const engine::Vec3& pos, const net::RpcInfo& info) {
  if (!info.senderWasMaster) return RefuseCall("RemoteEnemyReset", gameObject(), info);
  // The sender gets its own call back through RpcTarget::All, and that is how the master's copy
  // resets.
  if (Net::IsMasterClient()) return ResetHere(pos);
  // Wander, pursuit, arrival and the agent are not enabled on these copies, since the master does
  // the bot's walking.
  if (Enemy_Health* health = enemyHealth.get()) health->enemyHealth = health->maxHealth;
  if (Enemy_Dismemberment* limbs = dismemberment.get()) limbs->MemberObject();
  Enable(myAnimator.get());
  Enable(enemyAttack.get());
  Enable(enemyDetection.get());
}

void Enemy_Reset::SetColliderTags() {
  // Buffered, so a client that joins later receives it too and then waits its own kTagDelay.
  RPC("RemoteSetColliderTags", net::RpcTarget::AllBuffered);
}

void Enemy_Reset::RemoteSetColliderTags(const net::RpcInfo& info) {
  if (!info.senderWasMaster) return RefuseCall("RemoteSetColliderTags", gameObject(), info);
  // A delayed call rather than a routine: a respawn within the delay must not lose the tags.
  Invoke("ApplyColliderTags", kTagDelay);
}

void Enemy_Reset::ApplyColliderTags() {
  const PlayerNetworkInfo* card = playerNetworkInfo.get();
  // The team is compared when the delay ends, not when the call arrives; without an identity card
  // the bot counts as a foe.
  const bool friendly = card && card->teamID == GameSettings::ourTeam;
  for (const auto& collider : hitBox) {
    if (physics::Collider* c = collider.get()) c->gameObject().setTag(friendly ? kFriendTag : kFoeTag);
  }
}
