// One client alone with AI fighters on a test floor: a 60 x 60 m floor (top at y = 0) with its navigation
// mesh, the fighter templates registered, an offline room in which the client is master (so online bots
// think here), and stand-ins of what fighters meet: soldiers (tagged "Player", a capsule on the fighters'
// layer, an identity card and a soldier component whose health the rig sets), walls and hit colliders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/EnemyLayers.h"
#include "ai/Enemy_Attack.h"
#include "ai/Enemy_DestinationReached.h"
#include "ai/Enemy_Detection.h"
#include "ai/Enemy_Master.h"
#include "ai/Enemy_NavPause.h"
#include "ai/Enemy_NavPursue.h"
#include "ai/Enemy_NavWander.h"
#include "match/AIPlayerIDBase.h"
#include "match/PlayerNetworkInfo.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavWorld.h"
#include "platform/net/Net.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "player/PlayerNetwork.h"
#include "scenes/EnemyBuilder.h"

namespace rigtest {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using net::Net;

// Records the hub's events as its components hear them, in order.
class EventProbe : public engine::Component {
 public:
  std::vector<std::string> heard;
  std::vector<int> damage;  // the amounts of EventEnemyDeductHealth
  engine::Ref<Enemy_Master> hub;
  void OnEnable() override {
    hub = GetComponent<Enemy_Master>();
    hub->EventEnemyRunning.Subscribe(this, &EventProbe::Running);
    hub->EventEnemyIdle.Subscribe(this, &EventProbe::Idle);
    hub->EventEnemyWalking.Subscribe(this, &EventProbe::Walking);
    hub->EventEnemyReachedNavTarget.Subscribe(this, &EventProbe::Reached);
    hub->EventEnemyAttack.Subscribe(this, &EventProbe::Attack);
    hub->EventEnemyReload.Subscribe(this, &EventProbe::Reload);
    hub->EventEnemyStopMove.Subscribe(this, &EventProbe::StopMove);
    hub->EventEnemyLostTarget.Subscribe(this, &EventProbe::Lost);
    hub->EventEnemyReset.Subscribe(this, &EventProbe::Reset);
    hub->EventEnemyDeductHealth.Subscribe(this, &EventProbe::Damaged);
  }
  void OnDisable() override {
    hub->EventEnemyRunning.Unsubscribe(this, &EventProbe::Running);
    hub->EventEnemyIdle.Unsubscribe(this, &EventProbe::Idle);
    hub->EventEnemyWalking.Unsubscribe(this, &EventProbe::Walking);
    hub->EventEnemyReachedNavTarget.Unsubscribe(this, &EventProbe::Reached);
    hub->EventEnemyAttack.Unsubscribe(this, &EventProbe::Attack);
    hub->EventEnemyReload.Unsubscribe(this, &EventProbe::Reload);
    hub->EventEnemyStopMove.Unsubscribe(this, &EventProbe::StopMove);
    hub->EventEnemyLostTarget.Unsubscribe(this, &EventProbe::Lost);
    hub->EventEnemyReset.Unsubscribe(this, &EventProbe::Reset);
    hub->EventEnemyDeductHealth.Unsubscribe(this, &EventProbe::Damaged);
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : heard) n += e == event;
    return n;
  }
  void Clear() {
    heard.clear();
    damage.clear();
  }

 private:
  void Running() { heard.push_back("Running"); }
  void Idle() { heard.push_back("Idle"); }
  void Walking() { heard.push_back("Walking"); }
  void Reached() { heard.push_back("Reached"); }
  void Attack() { heard.push_back("Attack"); }
  void Reload() { heard.push_back("Reload"); }
  void StopMove() { heard.push_back("StopMove"); }
  void Lost() { heard.push_back("Lost"); }
  void Reset() { heard.push_back("Reset"); }
  void Damaged(int health, int, int, int, int) {
    heard.push_back("Damage");
    damage.push_back(health);
  }
};

class FighterRig {
 public:
  static constexpr float kFrame = 0.02f;

  explicit FighterRig(std::uint32_t seed = 7) : e(engine::EngineConfig::WithSeed(seed)) {
    EnemyBuilder::Register(e);
    Wall("Floor", Vec3(0.f, -0.5f, 0.f), Vec3(60.f, 1.f, 60.f));
    nav::NavMeshSource source;
    source.AddBox(Vec3(0.f, -0.5f, 0.f), Vec3(60.f, 1.f, 60.f));
    e.Service<nav::NavWorld>().SetNavMesh(nav::NavMesh::Build(source));
    EXPECT_TRUE(Net::SetOfflineMode(true));
    EXPECT_TRUE(Net::CreateRoom("Rig"));
    for (int i = 0; i < 10 && !Net::InRoom(); ++i) e.Step(kFrame);
    EXPECT_TRUE(Net::IsMasterClient());
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.Step(kFrame);
  }
  void StepFor(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // A static box (level geometry) on the default layer.
  GameObject* Wall(const std::string& name, const Vec3& center, const Vec3& size) {
    GameObject* go = e.CreateGameObject(name);
    go->transform().setPosition(center);
    auto* box = go->AddComponent<physics::BoxCollider>();
    box->setSize(size);
    box->setStatic(true);
    return go;
  }

  // An online bot of the room with its card's id; its thinking is on (this client is master) once it
  // has started.
  GameObject* Bot(const std::string& templateName, int slot, const Vec3& at) {
    GameObject* go = Net::InstantiateRoomObject(templateName, at, engine::IdentityQuat());
    EXPECT_NE(go, nullptr);
    go->GetComponent<PlayerNetworkInfo>()->playerID = AIPlayerIDBase + slot;
    return go;
  }
  // Registers `as`: the shipped template `from` carrying the earlier attack and perception.
  void EarlierVariants(const std::string& from, const std::string& as) {
    for (const EnemyCatalogue::Entry& shipped : EnemyCatalogue::Shipped().entries()) {
      if (shipped.templateName != from) continue;
      EnemyCatalogue::Entry entry = shipped;
      entry.templateName = as;
      entry.earlierVariants = true;
      e.RegisterTemplate(as, [entry](Engine& engine) { return EnemyBuilder::Build(engine, entry); });
      return;
    }
    ADD_FAILURE() << "no template " << from;
  }
  GameObject* Local(const std::string& templateName, const Vec3& at) {
    return e.Instantiate(templateName, at, engine::IdentityQuat());
  }

  // A soldier as fighters see it: root tagged "Player" on the fighters' layer with a capsule, an
  // identity card of `team`, a soldier component (switched off: the rig sets its health) and a torso hit
  // collider tagged "Body" on the default layer.
  GameObject* Soldier(const std::string& name, int team, const Vec3& at, int hp = 100) {
    GameObject* go = e.CreateGameObject(name);
    go->setTag("Player");
    go->setLayer(EnemyLayers::kFighter);
    go->transform().setPosition(at);
    auto* capsule = go->AddComponent<physics::CapsuleCollider>();
    capsule->setRadius(0.4f);
    capsule->setHeight(2.f);
    capsule->setCenter(Vec3(0.f, 1.f, 0.f));
    auto* card = go->AddComponent<PlayerNetworkInfo>();
    card->teamID = team;
    card->playerName = name;
    auto* soldier = go->AddComponent<PlayerNetwork>();
    soldier->setEnabled(false);
    soldier->currentHP = hp;
    GameObject* torso = e.CreateGameObject("Torso", &go->transform());
    torso->setTag("Body");
    torso->transform().setLocalPosition(Vec3(0.f, 1.2f, 0.f));
    torso->AddComponent<physics::BoxCollider>()->setSize(Vec3(0.5f, 0.7f, 0.3f));
    physics::Physics::SyncTransforms();
    return go;
  }

  // A started online bot made to only shoot: its target is what the test gives it, it does not move, it
  // decides at every chance (0.3 s) within 60 m.
  template <class Attack = Enemy_Attack>
  static Attack* OnlyShoots(GameObject* bot) {
    Of<Enemy_Detection>(bot)->setEnabled(false);
    Of<Enemy_NavPursue>(bot)->setEnabled(false);
    Of<Enemy_NavWander>(bot)->setEnabled(false);
    Of<Enemy_DestinationReached>(bot)->setEnabled(false);
    Of<Enemy_NavPause>(bot)->setEnabled(false);
    auto* attack = Of<Attack>(bot);
    attack->waitForAttack = 0.f;
    attack->attackRegularRange = 60.f;
    attack->attackRate = 0.3f;
    return attack;
  }

  static Enemy_Master* Hub(GameObject* go) { return go->GetComponent<Enemy_Master>(); }
  static EventProbe* Probe(GameObject* go) {
    EventProbe* p = go->GetComponent<EventProbe>();
    return p ? p : go->AddComponent<EventProbe>();
  }
  template <class T>
  static T* Of(GameObject* go) {
    return go->GetComponent<T>();
  }
  engine::RandomGenerator& random() { return e.random(); }

  Engine e;
};

}  // namespace rigtest
