// Whole match clients (tests/match/MatchWorld.h) that also know the fighter templates and a stand-in
// soldier, and helpers that set fighters up the way the bot spawner, the bot identity and the soldier
// set-up will: ids, names and teams on the identity cards, the bots' room records, the local soldier.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "match/AIPlayerIDBase.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/PlayerWeapons.h"
#include "scenes/EnemyBuilder.h"
#include "tests/match/MatchWorld.h"

namespace enemytest {

using engine::Engine;
using matchtest::MatchWorld;
using matchtest::RoomRequest;
using net::Net;

inline constexpr int kGunID = 12;  // the kill-feed icon of the stand-in soldier's gun

// Records the soldier's kill credit of a bot, "AddKillAI_Remote", as it reaches each client.
class KillCreditProbe : public net::NetBehaviour {
  NET_RPC_METHODS(KillCreditProbe, net::NetBehaviour) {
    t.Add("AddKillAI_Remote", &KillCreditProbe::AddKillAI_Remote);
  }

 public:
  struct Call {
    int killerID, bodyPart;
    bool fromMaster;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  void AddKillAI_Remote(std::int32_t killerID, std::int32_t bodyPart, const net::RpcInfo& info) {
    calls.push_back({killerID, bodyPart, info.senderWasMaster});
  }
};

// The parts of a soldier the enemies touch: its view, identity card, weapons with a current gun.
inline engine::GameObject* BuildSoldier(Engine& e) {
  engine::GameObject* root = e.CreateGameObject("TestSoldier");
  root->setTag("Player");
  root->AddComponent<net::NetView>();
  auto* soldier = root->AddComponent<PlayerNetwork>();
  root->AddComponent<PlayerNetworkInfo>();
  root->AddComponent<KillCreditProbe>();
  soldier->playerWeapons = root->AddComponent<PlayerWeapons>();
  auto* gun = e.CreateGameObject("Gun", &root->transform())->AddComponent<FPSWeapon>();
  gun->wSettings.gunID = kGunID;
  soldier->playerWeapons->currentSelectedWeapon = gun;
  return root;
}

// Listens to a fighter's hub the way its other components do: the damage events and the deaths.
class HubProbe : public engine::Component {
 public:
  std::vector<std::string> damage;
  int deaths = 0;
  engine::Ref<Enemy_Master> hub;
  void OnEnable() override {
    hub = GetComponent<Enemy_Master>();
    hub->EventEnemyDeductHealth.Subscribe(this, &HubProbe::Damaged);
    hub->EventEnemyDie.Subscribe(this, &HubProbe::Died);
  }
  void OnDisable() override {
    if (!hub) return;
    hub->EventEnemyDeductHealth.Unsubscribe(this, &HubProbe::Damaged);
    hub->EventEnemyDie.Unsubscribe(this, &HubProbe::Died);
  }
  void Damaged(int health, int killer, int team, int weapon, int part) {
    damage.push_back(std::to_string(health) + "/" + std::to_string(killer) + "/" + std::to_string(team) +
                     "/" + std::to_string(weapon) + "/" + std::to_string(part));
  }
  void Died() { ++deaths; }
};

inline Enemy_Health* LocalEnemy() {
  engine::GameObject* go =
      Engine::Current().Instantiate("LocalEnemy", engine::Vec3(0.f, 0.f, 6.f), engine::IdentityQuat());
  go->AddComponent<HubProbe>();
  return go->GetComponent<Enemy_Health>();
}

inline HubProbe& Probe(const Enemy_Health* fighter) {
  return *fighter->GetComponent<HubProbe>();
}

class EnemyWorld : public MatchWorld {
 public:
  int Client(const std::string& name, const RoomRequest& r = {}) {
    const int c = AddClient(name, [] {
      EnemyBuilder::Register(Engine::Current());
      Engine::Current().RegisterTemplate("TestSoldier", BuildSoldier);
    });
    JoinAndSetUp(c, r);
    return c;
  }

  // The client's own soldier, seen by everyone; becomes its match controller's ourPlayer.
  void Soldier(int client) {
    WithRc(client, [](RoomController& rc) {
      engine::GameObject* go = Net::Instantiate("TestSoldier", engine::Vec3(0.f), engine::IdentityQuat());
      rc.ourPlayer = go->GetComponent<PlayerNetwork>();
    });
  }

  // The master creates a bot room object; fixtures name it on every client (see CardAll).
  void Bot(int master, const std::string& templateName, int slot, const std::string& name, int weapon) {
    WithRc(master, [&](RoomController& rc) {
      engine::GameObject* go = Net::InstantiateRoomObject(templateName, engine::Vec3(2.f * slot, 0.f, 8.f),
                                                          engine::IdentityQuat());
      ASSERT_NE(go, nullptr);
      go->setName(name);
      const int team = go->GetComponent<PlayerNetworkInfo>()->teamID;
      rc.AddBotsInfoToRoom(AIPlayerIDBase + slot, name, 0, team, weapon);
    });
    bots_.push_back({templateName, slot, name, weapon});
  }

  // On every client: the soldiers' cards carry their owners' ids, names and teams (the soldier set-up),
  // the bots' their ids, names and weapons (the bot identity), then the roster is rebuilt.
  void CardAll() {
    Step(3);
    for (int c = 0; c < h.clientCount(); ++c) {
      WithRc(c, [&](RoomController& rc) {
        for (PlayerNetwork* soldier : Engine::Current().FindObjectsOfType<PlayerNetwork>()) {
          auto* card = soldier->GetComponent<PlayerNetworkInfo>();
          const net::Player owner = soldier->view()->owner();
          card->playerID = owner.actorNumber();
          card->playerName = owner.nickname();
          const net::Value* team = owner.Get("Team");
          card->teamID = team && team->Get<std::int32_t>() ? *team->Get<std::int32_t>() : 0;
        }
        std::size_t n = 0;
        for (Enemy_Master* hub : Engine::Current().FindObjectsOfType<Enemy_Master>()) {
          if (!hub->networked) continue;
          ASSERT_LT(n, bots_.size());
          auto* card = hub->GetComponent<PlayerNetworkInfo>();
          card->playerID = AIPlayerIDBase + bots_[n].slot;
          card->playerName = bots_[n].name;
          card->weaponIndex = bots_[n].weapon;
          ++n;
        }
        ASSERT_EQ(n, bots_.size()) << "every bot arrived";
        rc.RefreshPlayerList_AI();
      });
    }
  }

  // The fighter whose card carries `playerID` on the current client.
  static Enemy_Health* Fighter(int playerID) {
    for (PlayerNetworkInfo* card : Engine::Current().FindObjectsOfType<PlayerNetworkInfo>(true)) {
      if (card->playerID == playerID) return card->GetComponent<Enemy_Health>();
    }
    ADD_FAILURE() << "no fighter " << playerID;
    return nullptr;
  }
  // A hit collider of a fighter by name ("Head", "Torso", "Legs").
  static engine::GameObject* Part(const engine::Component& fighter, const std::string& name) {
    for (engine::Transform* child : fighter.transform().children()) {
      if (child->gameObject().name() == name) return &child->gameObject();
    }
    ADD_FAILURE() << "no part " << name;
    return nullptr;
  }
  // What the local player's gun sends to a hit collider.
  static void Shoot(engine::GameObject* part, float damage) {
    part->SendMessage("ProcessDamage", std::vector<float>{damage, static_cast<float>(GameSettings::ourTeam)});
  }

 private:
  struct BotInfo {
    std::string templateName;
    int slot;
    std::string name;
    int weapon;
  };
  std::vector<BotInfo> bots_;
};

}  // namespace enemytest
