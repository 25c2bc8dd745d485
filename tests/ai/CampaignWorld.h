// A bare campaign level on one engine: a player object, an enemy pool of plain inactive enemies, spawn
// zones, doors and the zone registry, built by hand so each test shows only the pieces it needs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/DoorManager.h"
#include "ai/Enemy_Pooling.h"
#include "ai/MonsterSpawnerManager.h"
#include "ai/SpawnerProximity.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace campaigntest {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using VornakAI::SpawnerProximity;
using Kind = SpawnerProximity::EnemyType;

// Fixed step length in seconds, so waits come out the same on every run: 0.1 s is five steps.
constexpr float kFrame = 0.02f;

struct CampaignWorld {
  CampaignWorld() {
    Engine::ConstructionScope scope(e);
    e.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    player = e.CreateGameObject("Player");
    player->setTag("Player");
    playerVolume = player->AddComponent<physics::BoxCollider>();
    // Starts far from the origin, so zones placed there with the default proximity stay quiet
    // until a test calls PlayerAt.
    player->transform().setPosition({0, 0, -100});
    pool = e.CreateGameObject("Enemy_Pooling")->AddComponent<Enemy_Pooling>();
    e.Step(kFrame);
  }

  // `count` inactive enemies of `kind` in the pool.
  std::vector<GameObject*> AddEnemies(Kind kind, int count) {
    // Enemies are made inactive, which is how the tests tell a free one from a spawned one:
    // Active() counts those switched on. The kind's number picks the list in the pool, so the pool
    // must still exist when this is called.
    Engine::ConstructionScope scope(e);
    std::vector<GameObject*> out;
    for (int i = 0; i < count; ++i) {
      GameObject* go =
          e.CreateGameObject("enemy" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(i));
      go->SetActive(false);
      pool->pools[static_cast<std::size_t>(kind)].push_back(go);
      out.push_back(go);
    }
    return out;
  }

  // An off zone at `at` with one spawn point at `at` + (0, 0, 1).
  SpawnerProximity* AddZone(const std::string& name, const Vec3& at, std::vector<Kind> kinds, int number,
                            int repeat, float proximity = 5.f) {
    Engine::ConstructionScope scope(e);
    GameObject* go = e.CreateGameObject(name);
    // Switched off before the component is added, so the fields below are filled while the zone is
    // inactive. The test or the registry turns it on later.
    go->SetActive(false);
    go->transform().setPosition(at);
    auto* z = go->AddComponent<SpawnerProximity>();
    z->enemy = std::move(kinds);
    z->numberToSpawn = number;
    z->repeatTime = repeat;
    z->proximity = proximity;
    // The point is an object of its own, placed in world coordinates; its name suggests a child,
    // but no parent is set, so moving the zone does not move it.
    GameObject* point = e.CreateGameObject(name + "/point");
    point->transform().setPosition(at + Vec3{0, 0, 1});
    z->spawnPoints = {point};
    return z;
  }

  DoorManager* AddDoor(const std::string& name) {
    Engine::ConstructionScope scope(e);
    GameObject* go = e.CreateGameObject(name);
    auto* d = go->AddComponent<DoorManager>();
    auto* box = go->AddComponent<physics::BoxCollider>();
    box->setTrigger(true);
    d->collider = box;
    d->animator = go->AddComponent<anim::Animator>();
    d->animator->setController(DoorManager::Controller());
    // Called last, once the collider, animator and controller are in place, so the door starts out
    // closed.
    d->Close();
    return d;
  }

  // The registry is returned as created. AddZone does not list zones in it, so a test adds them to
  // its vectors itself, as Level does.
  MonsterSpawnerManager* AddRegistry() {
    Engine::ConstructionScope scope(e);
    return e.CreateGameObject("MonsterSpawnerManager")->AddComponent<MonsterSpawnerManager>();
  }

  void StepFor(float seconds) { e.StepFor(seconds, kFrame); }
  void PlayerAt(const Vec3& p) { player->transform().setPosition(p); }
  // Counts by each object's own switch, whatever the state of a parent.
  static int Active(const std::vector<GameObject*>& enemies) {
    int n = 0;
    for (GameObject* g : enemies) n += g->activeSelf() ? 1 : 0;
    return n;
  }

  // The pointers below refer to objects created in this engine and are never deleted here, so they
  // must not be used after it is gone.
  Engine e;
  GameObject* player = nullptr;
  physics::BoxCollider* playerVolume = nullptr;
  Enemy_Pooling* pool = nullptr;
};

}  // namespace campaigntest
