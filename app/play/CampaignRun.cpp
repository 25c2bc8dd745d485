#include "app/play/CampaignRun.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "ai/Checkpoint.h"
#include "ai/CheckpointManager.h"
#include "ai/DoorManager.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Pooling.h"
#include "ai/Enemy_TakeDamage.h"
#include "ai/MonsterSpawnerManager.h"
#include "ai/ProbsPoolManager.h"
#include "app/play/LogPrinter.h"
#include "app/play/PlayOptions.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "lobby/SinglePlayer.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"
#include "platform/net/Net.h"
#include "player/PlayerNetwork.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/RoomControllerBuilder.h"

using net::Net;
using VornakAI::SpawnerProximity;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kWalkSpeed = 6.f;  // metres per second
constexpr float kArrived = 0.3f;

std::string Where(const engine::Vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
  return text;
}

// The pilot along the road of a level: one target at a time.
class RoadPilot {
 public:
  // One frame; true once the end point has saved its number.
  bool Frame(RoomController& rc) {
    PlayerNetwork* soldier = rc.ourPlayer.get();
    if (!soldier || !soldier->gameObject().activeInHierarchy()) return false;
    Watch();
    Shoot();
    engine::Vec3 target;
    if (!Target(target)) return false;
    engine::Transform& t = soldier->transform();
    const engine::Vec3 goal = target;
    target = NextCorner(t.position(), goal);
    const engine::Vec3 to = target - t.position();
    const float distance = engine::Distance(target, t.position());
    if (distance > kArrived) {
      const float step = std::min(distance, kWalkSpeed * kFrame);
      t.setPosition(t.position() + to * (step / distance));
    }
    return ended_;
  }

 private:
  // The first corner of the navigation path to `goal` that is not where the soldier stands: the
  // soldier's controller stops at walls, so the pilot goes round them (through the open doors).
  static engine::Vec3 NextCorner(const engine::Vec3& from, const engine::Vec3& goal) {
    const nav::NavPath path = nav::CalculatePath(from, goal);
    if (path.status != nav::PathStatus::Complete) return goal;
    for (const engine::Vec3& corner : path.corners) {
      const engine::Vec3 flat{corner.x - from.x, 0.f, corner.z - from.z};
      if (engine::Distance(flat, engine::Vec3{0.f}) > 0.5f) return {corner.x, from.y, corner.z};
    }
    return goal;
  }

  // Where to go: the zone that is on (until it is done), the door it armed, else the end point.
  bool Target(engine::Vec3& out) {
    MonsterSpawnerManager* zones = MonsterSpawnerManager::instance();
    if (!zones) return false;
    for (const auto& z : zones->allSpawners) {
      if (z && z->gameObject().activeSelf()) {
        out = z->transform().position();
        return true;
      }
    }
    if (AliveEnemies() > 0) return false;  // finish the fight before moving on
    for (const auto& d : zones->doors) {
      if (d && d->enabled() && d->collider && d->collider->enabled()) {
        out = d->transform().position() + engine::Vec3{0.f, 0.5f, 0.f};
        return true;
      }
    }
    for (Checkpoint* spot : engine::Engine::Current().FindObjectsOfType<Checkpoint>()) {
      if (spot->endGamePoint) {
        out = spot->transform().position() + engine::Vec3{0.f, 0.5f, 0.f};
        return true;
      }
    }
    return false;
  }

  int AliveEnemies() const {
    int n = 0;
    if (Enemy_Pooling* pool = Enemy_Pooling::Instance()) {
      for (const auto& list : pool->pools) {
        for (const auto& enemy : list) {
          const Enemy_Health* health = enemy ? enemy->GetComponent<Enemy_Health>() : nullptr;
          if (enemy && enemy->activeSelf() && health && health->enemyHealth > 0) ++n;
        }
      }
    }
    return n;
  }

  // Prints what changed: zones, doors, enemies out of the pool, pickups, the end point.
  void Watch() {
    if (MonsterSpawnerManager* zones = MonsterSpawnerManager::instance()) {
      for (const auto& z : zones->allSpawners) {
        if (!z) continue;
        const bool on = z->gameObject().activeSelf();
        if (on && !zonesOn_.count(z.get())) {
          std::printf("zone: \"%s\" wakes (%zu kinds, %d batches)\n", z->gameObject().name().c_str(),
                      z->enemy.size(), z->repeatTime);
          zonesOn_.insert(z.get());
        } else if (!on && zonesOn_.count(z.get())) {
          std::printf("zone: \"%s\" done\n", z->gameObject().name().c_str());
          zonesOn_.erase(z.get());
        }
      }
      for (const auto& d : zones->doors) {
        if (!d || !d->animator) continue;
        const bool open = d->animator->GetBool("open");
        if (open && !doorsOpen_.count(d.get()))
          std::printf("door: \"%s\" opens\n", d->gameObject().name().c_str());
        if (open) doorsOpen_.insert(d.get());
        if (!open) doorsOpen_.erase(d.get());
      }
    }
    if (Enemy_Pooling* pool = Enemy_Pooling::Instance()) {
      for (const auto& list : pool->pools) {
        for (const auto& enemy : list) {
          if (!enemy) continue;
          const bool out = enemy->activeSelf();
          if (out && !out_.count(enemy.get())) {
            std::printf("enemy: \"%s\" out of the pool at %s\n",
                        enemy->transform().parent()->gameObject().name().c_str(),
                        Where(enemy->transform().position()).c_str());
            out_.insert(enemy.get());
          } else if (!out) {
            out_.erase(enemy.get());
          }
        }
      }
    }
    if (ProbsPoolManager* pickups = ProbsPoolManager::Instance()) {
      int lying = 0;
      for (const auto* list :
           {&pickups->ammoBoxs, &pickups->healtBoxs, &pickups->armorBoxs, &pickups->moneyBoxs}) {
        for (const auto& box : *list) lying += box && box->activeSelf() ? 1 : 0;
      }
      if (lying != pickups_) std::printf("pickups: %d boxes on the ground\n", lying);
      pickups_ = lying;
    }
    const int saved = SaveManager::GetInt("Checkpoint", 0);
    if (!ended_ && saved >= 3) {
      ended_ = true;
      std::printf("end point: reached, \"Checkpoint\" = %d\n", saved);
    }
  }

  // The soldier's gun, standing in for aiming and firing: every live enemy in play takes a torso hit.
  void Shoot() {
    Enemy_Pooling* pool = Enemy_Pooling::Instance();
    if (!pool) return;
    for (const auto& list : pool->pools) {
      for (const auto& enemy : list) {
        if (!enemy || !enemy->activeSelf()) continue;
        Enemy_Health* health = enemy->GetComponent<Enemy_Health>();
        if (!health || health->enemyHealth <= 0) continue;
        for (Enemy_TakeDamage* part : enemy->GetComponentsInChildren<Enemy_TakeDamage>()) {
          // Until the soldier carries its guns, the hit comes the way another fighter's does.
          part->ProcessDamageAI(50.f, Net::LocalPlayer().actorNumber(), GameSettings::ourTeam, 0);
          if (health->enemyHealth <= 0) {
            std::printf("enemy: \"%s\" killed\n", enemy->transform().parent()->gameObject().name().c_str());
          }
          break;
        }
      }
    }
  }

  std::set<const void*> zonesOn_, doorsOpen_, out_;
  int pickups_ = 0;
  bool ended_ = false;
};

}  // namespace

int CampaignRun::Run(engine::Engine& game, const PlayOptions& options, int frames) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  auto log = LogPrinter::Install(game);
  RoomControllerBuilder::Register(game);
  engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
  game.Step(kFrame);
  SinglePlayer* single = game.FindObjectOfType<SinglePlayer>();
  if (!single) {
    std::fprintf(stderr, "play: the menu scene has no single-player screen\n");
    return PlayOptions::kRunFailed;
  }
  SaveManager::SetInt("Tutor", 1);
  SaveManager::SetInt("Checkpoint", 0);
  SaveManager::SetInt("SingleMapLast", options.campaignLevel);
  single->Start();  // the opening again, on the saved progress
  std::printf("menu: single-player screen, level %d unlocked; start\n", single->lastMap);
  single->StartSinglePlayer();

  RoadPilot pilot;
  bool spawned = false;
  bool respawnAsked = false;
  // Without a team choice (a save that turned it off) the soldier is spawned after this many frames.
  constexpr int kNoTeamChoiceFrames = 600;
  for (int frame = 0; frame < frames; ++frame) {
    game.Step(kFrame);
    if (!GameSettings::errorText.empty()) {
      log->Flush();
      std::fprintf(stderr, "play: campaign: %s\n", GameSettings::errorText.c_str());
      return PlayOptions::kRunFailed;
    }
    RoomController* rc = RoomController::Static();
    if (!rc || !rc->doneSetup) continue;
    // The scoreboard's team choice asks for a respawn (which would take a soldier off the level); the
    // spawn screens' button, until they exist, spawns once its countdown has run out.
    respawnAsked = respawnAsked || rc->currentRespawnTime > 0;
    if (!spawned && (!respawnAsked || rc->currentRespawnTime != -1) && frame < kNoTeamChoiceFrames) continue;
    if (!spawned) {
      spawned = true;
      std::printf("hand-off: \"%s\" loaded in room \"%s\"; single mode %s\n",
                  engine::SceneManager::GetActiveScene().name.c_str(), Net::RoomName().c_str(),
                  rc->singleMode ? "on" : "off");
      rc->SpawnPlayer(1);
      const PlayerNetwork* soldier = rc->ourPlayer.get();
      std::printf("spawn: checkpoint %d at %s\n", CheckpointManager::savedCheckPointID,
                  soldier ? Where(soldier->transform().position()).c_str() : "nowhere");
      continue;
    }
    if (pilot.Frame(*rc)) {
      log->Flush();
      return 0;
    }
  }
  log->Flush();
  std::fprintf(stderr, "play: campaign: the end point was not reached in %d frames\n", frames);
  return PlayOptions::kRunFailed;
}
