// Whole match clients (tests/match/MatchWorld.h) that also know the fighter templates, and helpers that
// set fighters up the way the bot spawner and the bot identity will: ids, names and teams on the
// identity cards, the bots' room records; the local soldier comes from the soldier template.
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

inline constexpr int kGunID = 12;  // the kill-feed icon of the gun the fixture puts in a soldier's hand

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
  // A client whose guns fire only on the trigger, so the fixtures decide every shot.
  int Client(const std::string& name, RoomRequest r = {}) {
    r.manualFire = true;
    const int c = AddClient(name, [] { EnemyBuilder::Register(Engine::Current()); });
    JoinAndSetUp(c, r);
    return c;
  }

  // The client's own soldier from the soldier template, seen by everyone, on the team its "Team" names
  // (team A without one), with a gun in hand whose kill-feed icon is kGunID.
  void Soldier(int client) {
    const int team = Get<int>(client, [] {
      const net::Value* v = Net::LocalPlayer().Get("Team");
      const std::int32_t* team = v ? v->Get<std::int32_t>() : nullptr;
      return team && (*team == 1 || *team == 2) ? *team : 1;
    });
    Spawn(client, team);
    WithRc(client, [](RoomController& rc) {
      PlayerWeapons* weapons = rc.ourPlayer->playerWeapons.get();
      auto* gun = Engine::Current().CreateGameObject("Gun", &weapons->transform())->AddComponent<FPSWeapon>();
      weapons->primaryWeapons.at(0).gunID = kGunID;
      // A loaded gun, which the HUD's status pass leaves alone (it steps an empty one away).
      weapons->primaryWeapons[0].bulletsPerClip = 30;
      weapons->primaryWeapons[0].reserveBullets = 90;
      gun->wSettings = &weapons->primaryWeapons[0];
      weapons->currentSelectedWeapon = gun;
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
