#include "app/play/MatchRun.h"

#include "app/play/LogPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "ai/Mob.h"
#include "ai/Spawner.h"
#include "app/play/FramePacer.h"
#include "app/play/HudPrinter.h"
#include "app/play/MatchPilot.h"
#include "app/play/PlayOptions.h"
#include "app/play/PropWatch.h"
#include "app/play/TouchPilot.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "economy/QuestController.h"
#include "lobby/ConnectMenu.h"
#include "match/MapRegistry.h"
#include "match/Networked_Spawner.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RakipIsimB.h"
#include "match/RoomController.h"
#include "match/SpawnManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"
#include "platform/net/Net.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/ColorMarkup.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/PlayerWeapons.h"
#include "player/SoldierAnimation.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/RoomControllerBuilder.h"

using net::Net;

namespace {

constexpr float kFrame = 1.f / 60.f;
// The stand-in pilot aims at enemy bots within this range.
constexpr float kAimRange = 40.f;
// A revived bot's place is printed once it stands at a spawn point, or this long after its revival.
constexpr double kRespawnReport = 2.0;
constexpr const char* kNoPoint = "no spawn point";

// Counts the hits the local player deals a fighter, from its hub's damage events.
class HitTally : public engine::Component {
 public:
  int* hits = nullptr;
  void OnEnable() override {
    hub_ = GetComponent<Enemy_Master>();
    if (Enemy_Master* hub = hub_.get()) hub->EventEnemyDeductHealth.Subscribe(this, &HitTally::Hit);
  }
  void OnDisable() override {
    if (Enemy_Master* hub = hub_.get()) hub->EventEnemyDeductHealth.Unsubscribe(this, &HitTally::Hit);
  }
  void Hit(int /*health*/, int killerID, int, int, int) {
    if (hits && killerID == Net::LocalPlayer().actorNumber()) ++*hits;
  }

 private:
  engine::Ref<Enemy_Master> hub_;
};

const char* TeamName(int team) {
  return team == 1 ? "A" : team == 2 ? "B" : "none";
}

std::string Where(const engine::Vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

const char* StatusText(int status) {
  switch (status) {
    case 0: return "playing";
    case 1: return "team A won";
    case 2: return "team B won";
    default: return "draw";
  }
}

// Watches the match controller once a frame and prints what changed.
class MatchPrinter {
 public:
  MatchPrinter(engine::Engine& game, bool bots, bool ghost, const std::string& chat, bool online)
      : bots_(bots), ghost_(ghost), online_(online), hudPilot_(chat, online), touchPilot_(game) {}

  void Frame() {
    RoomController* rc = RoomController::Static();
    if (!rc || !rc->doneSetup) return;
    if (!ready_) Ready(*rc);
    if (!clockRunning_) {
      // Nothing to show before the first fixed step has worked the clock out.
      clockRunning_ = rc->currentRoundTime != 0.f;
      if (!clockRunning_) return;
    }
    if (rc->currentGameStatus != status_) {
      // A new round: the post-round screens will spawn the player again, whatever countdown the round's
      // end stopped; until they exist, this does.
      if (rc->currentGameStatus == 0 && team_ != 0) {
        awaitingCountdown_ = false;
        pendingSpawn_ = true;
        roundSpawn_ = true;
      }
      status_ = rc->currentGameStatus;
      if (status_ == 0) {
        std::printf("status: 0 (playing), a round from net %.2f\n", rc->referenceTime);
      } else {
        std::printf("status: %d (%s), scores %d:%d, at net %.2f\n", status_, StatusText(status_),
                    rc->teamAScore, rc->teamBScore, rc->referenceTime);
        if (status_ == team_) CountWin();
      }
    }
    if (rc->teamAScore != scoreA_ || rc->teamBScore != scoreB_) {
      scoreA_ = rc->teamAScore;
      scoreB_ = rc->teamBScore;
      std::printf("scores: A %d : B %d\n", scoreA_, scoreB_);
    }
    const int second = static_cast<int>(std::ceil(rc->currentRoundTime));
    if (second != second_) {
      second_ = second;
      if (status_ == 0) {
        std::printf("clock: %s\n", rc->roundTimeString.c_str());
      } else {
        std::printf("clock: result, %d s left\n", std::max(second, 0));
      }
    }
    PrintNewLines(*rc);
    Bots(*rc);
    GhostCounters();
    TeamChoice(*rc);
    Soldier(*rc);
    touchPilot_.Frame(*rc);
    Pilot(*rc);
    PrintGuns(*rc);
    if (online_) PrintOthers(*rc);
    hud_.Frame();
    hudPilot_.Frame(*rc);
  }

  void MasterSwitched(const net::Player& master) {
    const RoomController* rc = RoomController::Static();
    if (master.isLocal() && rc && rc->lastMasterStateTime > 0) {
      std::printf("master: actor %d (me) takes over, %.1f s after the last heartbeat\n", master.actorNumber(),
                  Net::Time() - rc->lastMasterStateTime);
    } else {
      std::printf("master: actor %d%s\n", master.actorNumber(), master.isLocal() ? " (me)" : "");
    }
  }

 private:
  void Ready(RoomController& rc) {
    ready_ = true;
    status_ = rc.currentGameStatus;
    const engine::Vec3 p = rc.transform().position();
    std::printf(
        "match: controller \"%s\" at (%.1f, %.1f, %.1f), spawn points A %zu, B %zu; %s, round %.0f s; %s\n",
        rc.gameObject().name().c_str(), p.x, p.y, p.z, rc.teamASpawnPoints.size(), rc.teamBSpawnPoints.size(),
        rc.currentGameMode.c_str(), rc.roundDuration, Net::IsMasterClient() ? "master" : "not master");
    std::printf("status: %d (%s), a %s from net %.2f\n", status_, StatusText(status_),
                status_ == 0 ? "round" : "result", rc.referenceTime);
    // --no-bots: the room's bot spawner is taken off the controller before the team choice asks it.
    if (!bots_) rc.networkedSpawner = nullptr;
  }

  // The scoreboard's team choice (which also calls the bot spawner on the master): once it has written
  // "Team", the spawn waits for the respawn countdown its join starts. In a ghost match the side is the
  // team button the scoreboard presses, which creates the ghost teams around it; the automatic choice
  // beside it draws its own side before the ghost bots exist, so the spawn follows the button.
  void TeamChoice(RoomController& rc) {
    if (team_ == 0 && ghost_) {
      const Nuvio_Control* hud = Nuvio_Control::Static();
      const int side = hud ? hud->ghostPlayerTeamInt : 0;
      if (side != 1 && side != 2) return;
      team_ = side;
      std::printf("match: the ghost match's team button gives team %s\n", TeamName(team_));
      awaitingCountdown_ = true;
    }
    if (team_ == 0) {
      const net::Value* v = Net::LocalPlayer().Get("Team");
      const std::int32_t* t = v ? v->Get<std::int32_t>() : nullptr;
      if (!t || (*t != 1 && *t != 2)) return;
      team_ = *t;
      std::printf("match: the team choice gives team %s\n", TeamName(team_));
      awaitingCountdown_ = true;
    }
    if (awaitingCountdown_ && rc.currentRespawnTime > 0) {
      awaitingCountdown_ = false;
      pendingSpawn_ = true;
    }
  }

  void PrintNewLines(RoomController& rc) {
    const int fresh =
        std::min<int>(rc.actionReportsPosted - posted_, static_cast<int>(rc.actionReports.size()));
    posted_ = rc.actionReportsPosted;
    for (int i = static_cast<int>(rc.actionReports.size()) - fresh;
         i < static_cast<int>(rc.actionReports.size()); ++i) {
      const RoomController::ActionReport& l = rc.actionReports[static_cast<std::size_t>(i)];
      const std::string left = ui::ColorMarkup::Strip(l.leftText);
      const std::string right = ui::ColorMarkup::Strip(l.rightText);
      if (l.middleText < 0) {
        std::printf("feed: %s%s%s\n", left.c_str(), left.empty() ? "" : " ", right.c_str());
      } else {
        std::printf("feed: %s [%d] %s (streak %d)\n", left.c_str(), l.middleText, right.c_str(), l.strike);
      }
    }
  }

  // The room's bots (by id) and this client's ghost bots (by object), with their names and teams.
  struct Fighter {
    std::string key;  // "bot <id>" or "ghost <object>": a re-created ghost bot is a new one
    Enemy_Master* hub;
    const Enemy_Health* health;
    std::string name;
    int team;
  };
  static std::vector<Fighter> Fighters() {
    std::vector<Fighter> out;
    for (Enemy_Master* hub : engine::Engine::Current().FindObjectsOfType<Enemy_Master>()) {
      const auto* health = hub->GetComponent<Enemy_Health>();
      if (!health) continue;
      if (const auto* card = hub->GetComponent<PlayerNetworkInfo>(); card && hub->GetComponent<Mob>()) {
        if (!card->playerName.empty())
          out.push_back(
              {"bot " + std::to_string(card->playerID), hub, health, card->playerName, card->teamID});
      } else if (const auto* tag = hub->GetComponentInChildren<RakipIsimB>(true)) {
        const ui::Label* label = tag->nameText.get();
        out.push_back({"ghost " + std::to_string(hub->gameObject().instanceId()), hub, health,
                       label ? label->text() : hub->gameObject().name(), tag->teamID});
      }
    }
    return out;
  }

  // The ghost-mode counters the round result reads, when they change.
  void GhostCounters() {
    const Spawner* spawner = ghost_ ? Spawner::Static() : nullptr;
    if (!spawner || (spawner->ghostKill == ghostKill_ && spawner->ghostDeath == ghostDeath_)) return;
    ghostKill_ = spawner->ghostKill;
    ghostDeath_ = spawner->ghostDeath;
    std::printf("ghost: kills %d, deaths %d\n", ghostKill_, ghostDeath_);
  }

  // The room's bots as this client shows them: each one's arrival, its deaths and, a moment after its
  // revival, where it stands again (the spawn point of its team it stands at, when it does).
  void Bots(const RoomController& rc) {
    const double now = Net::Time();
    for (const Fighter& f : Fighters()) {
      BotSeen& seen = bots[f.key];
      const Enemy_Health* health = f.health;
      const engine::Vec3 at = f.hub->transform().position();
      if (!seen.announced) {
        seen.announced = true;
        f.hub->gameObject().AddComponent<HitTally>()->hits = &hits_;
        std::printf("bot: \"%s\" (team %s) joined at %s\n", f.name.c_str(), TeamName(f.team),
                    Where(at).c_str());
      }
      const bool dead = health->enemyHealth <= 0;
      if (dead && !seen.dead) {
        std::printf("bot: \"%s\" (team %s) dies at %s\n", f.name.c_str(), TeamName(f.team),
                    Where(at).c_str());
        seen.revivedAt = 0;
      } else if (!dead && seen.dead) {
        seen.revivedAt = now;
      }
      seen.dead = dead;
      // Where it stands once its reset has placed it (a point of its team), or after kRespawnReport.
      const std::string point = seen.revivedAt > 0 ? PointName(rc, at) : "";
      if (seen.revivedAt > 0 && (point != kNoPoint || now - seen.revivedAt >= kRespawnReport)) {
        seen.revivedAt = 0;
        std::printf("bot: \"%s\" (team %s) back at %s %s\n", f.name.c_str(), TeamName(f.team), point.c_str(),
                    Where(at).c_str());
      }
    }
  }

  static std::string PointName(const RoomController& rc, const engine::Vec3& at) {
    for (const auto* list : {&rc.teamASpawnPoints, &rc.teamBSpawnPoints}) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::GameObject* p = (*list)[i].get();
        if (p && engine::Distance(p->transform().position(), at) < 0.5f)
          return std::string("point ") + (list == &rc.teamASpawnPoints ? "A" : "B") + std::to_string(i);
      }
    }
    return kNoPoint;
  }

  // The stand-in pilot's aim, in place of the touch input: the weapon camera turns straight to the
  // nearest enemy bot whose torso it sees within kAimRange (the first bot it takes on and every third after
  // it, to its head) and the trigger is held while there is one; the gun's own hits then take the bot's
  // damage road.
  void Pilot(RoomController& rc) {
    PlayerNetwork* soldier = rc.ourPlayer.get();
    PlayerWeapons* weapons = soldier ? soldier->playerWeapons.get() : nullptr;
    engine::GameObject* cam = weapons ? weapons->playerCamera.get() : nullptr;
    if (!cam || !cam->activeInHierarchy() || soldier->playerKilled || rc.currentGameStatus != 0) {
      GameSettings::mobileFiring = false;
      return;
    }
    const engine::Vec3 eye = cam->transform().position();
    const engine::GameObject* target = nullptr;
    const Enemy_Master* targetBot = nullptr;
    float best = kAimRange;
    for (const Fighter& f : Fighters()) {
      if (f.team == team_ || f.health->enemyHealth <= 0) continue;
      const bool head = f.hub == aimed_.get() ? aimHead_ : (engaged_ + 1) % 3 == 1;
      for (engine::Transform* part : f.hub->transform().children()) {
        if (part->gameObject().name() != (head ? "Head" : "Torso")) continue;
        const float distance = engine::Distance(eye, part->position());
        if (distance >= best || !InSight(*soldier, *f.hub, eye, part->position())) continue;
        best = distance;
        target = &part->gameObject();
        targetBot = f.hub;
      }
    }
    if (targetBot && targetBot != aimed_.get()) {
      aimed_ = const_cast<Enemy_Master*>(targetBot);
      aimHead_ = ++engaged_ % 3 == 1;
    }
    if (target) cam->transform().LookAt(target->transform().position());
    GameSettings::mobileFiring = target != nullptr;

    FPSWeapon* gun = weapons->currentSelectedWeapon.get();
    AimOnce(*weapons, gun);
    if (gun != lastGun_.get()) {
      lastGun_ = gun;
      lastMagazine_ = gun ? gun->bulletsLeft : 0;
    }
    if (gun && gun->bulletsLeft < lastMagazine_) shots_ += lastMagazine_ - gun->bulletsLeft;
    if (gun) lastMagazine_ = gun->bulletsLeft;
  }

  // Whether the first collider on the line from `eye` to `at` (the soldier's own left out) is the bot's.
  static bool InSight(const PlayerNetwork& soldier, const Enemy_Master& bot, const engine::Vec3& eye,
                      const engine::Vec3& at) {
    const float distance = engine::Distance(eye, at);
    for (const physics::RaycastHit& h : physics::Physics::RaycastAll(eye, at - eye, distance + 0.5f)) {
      if (h.transform()->IsChildOf(soldier.transform())) continue;
      return h.transform()->IsChildOf(bot.transform());
    }
    return false;
  }

  // Once a second with shots in it: the shots and the hits on the bots, that second's and in all, then
  // the field of view and the gun's "magazine / reserve".
  void PrintGuns(const RoomController& rc) {
    const int second = static_cast<int>(Net::Time());
    if (second == gunsSecond_) return;
    gunsSecond_ = second;
    if (shots_ == printedShots_ && hits_ == printedHits_) return;
    std::printf("guns: %d shots, %d hits (%d shots, %d hits in all)\n", shots_ - printedShots_,
                hits_ - printedHits_, shots_, hits_);
    printedShots_ = shots_;
    printedHits_ = hits_;
    const PlayerNetwork* soldier = rc.ourPlayer.get();
    const PlayerWeapons* weapons = soldier ? soldier->playerWeapons.get() : nullptr;
    const FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr;
    if (gun && gun->wSettings)
      std::printf("gun: field of view %s, %s\n", Fov(*weapons).c_str(), Ammo(*gun).c_str());
  }

  // The spawn button, until the spawn screens exist: once the countdown has run out in a round that
  // plays, and again after each death; then the touch pilot plays the soldier.
  void Soldier(RoomController& rc) {
    const PlayerNetwork* own = rc.ourPlayer.get();
    const bool dead = own && own->playerKilled;
    if (dead && !wasDead_) pendingSpawn_ = true;
    wasDead_ = dead;
    if (pendingSpawn_ && rc.currentGameStatus == 0 && (roundSpawn_ || rc.currentRespawnTime == -1)) {
      pendingSpawn_ = false;
      roundSpawn_ = false;
      rc.SpawnPlayer(team_);
      // The spawn screens' way back to the in-game HUD after a round's result, until they exist.
      Nuvio_Control* hud = Nuvio_Control::Static();
      if (hud && !(hud->inGamePanel && hud->inGamePanel->activeSelf())) hud->ScoreboardClose();
      PrintSpawn(rc);
      reportStand_ = true;
      return;
    }
    PlayerNetwork* soldier = rc.ourPlayer.get();
    if (!soldier || !soldier->thisT || !soldier->gameObject().activeInHierarchy()) return;
    if (reportStand_) {
      reportStand_ = false;
      const auto armourLevel = PlayerNetwork::PropInt(Net::LocalPlayer(), "ArmorLv");
      std::printf("soldier: \"%s\" stands at %s, armour %d (\"ArmorLv\" %d)\n",
                  soldier->gameObject().name().c_str(), Where(soldier->transform().position()).c_str(),
                  soldier->playerArmor, armourLevel.value_or(-1));
    }
  }

  // A round our team won counts for the quests and the menu's win box, as the result screen will.
  void CountWin() {
    QuestController* quests = QuestController::instance();
    if (!quests) return;
    quests->WinEkle(0);
    std::printf(
        "script: the won round counts for the win box, \"Prize\" %d (standing in for the result screen)\n",
        SaveManager::GetInt("Prize"));
  }

  void PrintSpawn(RoomController& rc) {
    const PlayerNetwork* soldier = rc.ourPlayer.get();
    if (!soldier || !soldier->gameObject().activeSelf()) {
      std::printf("spawn: no spawn point for team %s\n", TeamName(team_));
      return;
    }
    spawnPos_ = soldier->transform().position();
    spawnRight_ = soldier->transform().right();
    spawnTime_ = Net::Time();
    std::string point = rc.singleMode ? "the saved checkpoint" : "point";
    for (const auto* list : {&rc.teamASpawnPoints, &rc.teamBSpawnPoints}) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::GameObject* p = (*list)[i].get();
        if (p && engine::Distance(p->transform().position(), spawnPos_) < 1e-3f)
          point = std::string("point ") + (list == &rc.teamASpawnPoints ? "A" : "B") + std::to_string(i);
      }
    }
    std::printf("spawn: team %s at %s %s\n", TeamName(team_), point.c_str(), Where(spawnPos_).c_str());
  }

  // The aim button, pressed once when the first gun is ready; the frame after, what the press did.
  void AimOnce(const PlayerWeapons& weapons, const FPSWeapon* gun) {
    if (!gun || !gun->wSettings) return;
    if (!aimPressed_) {
      if (!gun->doneTaking) return;
      GameSettings::mobileAiming = true;
      aimPressed_ = true;
      return;
    }
    if (aimReported_ || GameSettings::mobileAiming) return;
    aimReported_ = true;
    std::printf("aim: %s, field of view %s easing to %s, %s\n", weapons.isAimed ? "aimed" : "not aimed",
                Fov(weapons).c_str(), Number(GameSettings::currentFOV).c_str(), Ammo(*gun).c_str());
  }

  static std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
  }
  static std::string Fov(const PlayerWeapons& weapons) {
    const engine::Camera* view = weapons.mainPlayerCamera.get();
    return Number(view ? view->fieldOfView : GameSettings::currentFOV);
  }
  // What the HUD shows of the gun: the live counts in its record.
  static std::string Ammo(const FPSWeapon& gun) {
    return std::to_string(gun.wSettings->bulletsPerClip) + " / " +
           std::to_string(gun.wSettings->reserveBullets);
  }

  // Once a second, where this client shows every other soldier (its interpolated position).
  void PrintOthers(const RoomController& rc) {
    for (const auto& ref : rc.otherPlayers) {
      const PlayerNetwork* other = ref.get();
      const SoldierAnimation* body = other ? other->soldierAnimation.get() : nullptr;
      if (!body) continue;
      const bool down = body->isKilled;
      bool& wasDown = bodiesDown_[other->playerID];
      if (down != wasDown) {
        wasDown = down;
        PrintRagdoll(*other, *body);
      }
    }
    const int second = static_cast<int>(Net::Time());
    if (second == othersSecond_) return;
    othersSecond_ = second;
    for (const auto& ref : rc.otherPlayers) {
      const PlayerNetwork* other = ref.get();
      if (!other || other->m_TimestampCount == 0) continue;
      const PlayerNetworkInfo* card = other->_playerNetworkInfo.get();
      std::printf("other: \"%s\" (actor %d, team %s) at %s\n", other->gameObject().name().c_str(),
                  other->playerID, TeamName(card ? card->teamID : 0),
                  Where(other->transform().position()).c_str());
      const SoldierAnimation* body = other->soldierAnimation.get();
      const anim::Animator* animator = body ? body->playerAnimator.get() : nullptr;
      if (!animator || !body->doneSetup) continue;
      const char* pose = animator->GetBool("Pistol")  ? "pistol"
                         : animator->GetBool("Knife") ? "knife"
                         : animator->GetBool("Rifle") ? "rifle"
                                                      : "none";
      std::printf("body: \"%s\" Vertical %.2f, Horizontal %.2f, movementState %d, state %s, pose %s%s\n",
                  other->gameObject().name().c_str(), animator->GetFloat("Vertical"),
                  animator->GetFloat("Horizontal"), body->movementState,
                  animator->GetCurrentAnimatorStateInfo().name.c_str(), pose,
                  body->isKilled ? ", fallen" : "");
    }
  }

  static void PrintRagdoll(const PlayerNetwork& other, const SoldierAnimation& body) {
    int falling = 0;
    float lowest = 1e9f;
    for (const auto& ref : body.ragdollObjeleri) {
      const physics::RigidBody* piece = ref.get();
      if (!piece) continue;
      falling += !piece->isKinematic() && piece->useGravity();
      lowest = std::min(lowest, piece->transform().position().y);
    }
    if (body.isKilled) {
      std::printf("body: \"%s\" falls as a ragdoll: %d of %zu pieces under gravity, lowest at %.2f\n",
                  other.gameObject().name().c_str(), falling, body.ragdollObjeleri.size(), lowest);
    } else {
      std::printf("body: \"%s\" stands again, its ragdoll kinematic\n", other.gameObject().name().c_str());
    }
  }

  struct BotSeen {
    bool announced = false, dead = false;
    double revivedAt = 0;
  };
  bool bots_, ghost_;
  int ghostKill_ = 0, ghostDeath_ = 0;
  std::map<std::string, BotSeen> bots;
  engine::Ref<Enemy_Master> aimed_;  // the bot the pilot last took on
  bool aimHead_ = false;
  int engaged_ = 0;
  engine::Ref<FPSWeapon> lastGun_;
  int lastMagazine_ = 0;
  int shots_ = 0, hits_ = 0, printedShots_ = 0, printedHits_ = 0;
  int gunsSecond_ = -1;
  bool online_;
  HudPrinter hud_;
  MatchPilot hudPilot_;
  int team_ = 0;
  bool awaitingCountdown_ = false;
  bool pendingSpawn_ = false;
  bool roundSpawn_ = false;  // the spawn of a new round, which waits for no countdown
  bool reportStand_ = false;
  bool wasDead_ = false;
  TouchPilot touchPilot_;
  std::map<int, bool> bodiesDown_;  // per actor: its body lay as a ragdoll at the last look
  engine::Vec3 spawnPos_{0.f}, spawnRight_{1.f, 0.f, 0.f};
  bool aimPressed_ = false, aimReported_ = false;
  double spawnTime_ = 0;
  int othersSecond_ = -1;
  bool ready_ = false;
  bool clockRunning_ = false;
  int status_ = 0;
  int scoreA_ = 0, scoreB_ = 0;
  int second_ = -1;
  int posted_ = 0;
};

void PrintLoadedMap(engine::Engine& game, const engine::SceneInfo& scene) {
  const SpawnManager* spawns = SpawnManager::Static();
  const nav::NavMesh* mesh = game.Service<nav::NavWorld>().navMesh();
  std::printf("hand-off: scene %d \"%s\" loaded: %zu objects, %zu colliders, %d navigation polygons\n",
              scene.buildIndex, scene.name.c_str(), game.objectCount(),
              physics::PhysicsWorld::Of(game).colliderCount(), mesh ? mesh->polygonCount() : 0);
  if (spawns) {
    std::printf("hand-off: map spawn points A %zu, B %zu; buy spots %zu; ladders %zu\n",
                spawns->SpawnPointsA.size(), spawns->SpawnPointsB.size(), spawns->BuySpots.size(),
                spawns->Ladders.size());
  }
  PropWatch::Print(game, "loaded");
}

}  // namespace

int MatchRun::Run(engine::Engine& game, const PlayOptions& options, int frames) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // lines reach a pipe as they are printed
  const bool online = !options.server.empty();
  const std::string map = online ? options.roomMap : !options.mapName.empty() ? options.mapName : "Ice Town";

  auto log = LogPrinter::Install(game);
  RoomControllerBuilder::Register(game);  // the boot has registered the menu scene
  engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
  game.Step(kFrame);
  ConnectMenu* menu = game.FindObjectOfType<ConnectMenu>();
  if (!menu) {
    std::fprintf(stderr, "play: the menu scene has no lobby\n");
    return PlayOptions::kRunFailed;
  }
  menu->playerName = options.nickname;
  // A ghost match, as the one-against-one start will choose it: saved before the room; a run without
  // --ghost puts back an earlier ghost run's setting.
  if (options.ghost || SaveManager::GetInt("ghostMode", 0) != 0)
    SaveManager::SetInt("ghostMode", options.ghost ? 1 : 0);

  MatchPrinter printer(game, options.bots, options.ghost, options.chat, online);
  Net::Events().joinedRoom.Subscribe([] {
    const net::Value* mapName = Net::RoomProperty("MapName");
    std::printf("hand-off: joined room \"%s\" as actor %d%s, loading \"%s\"\n", Net::RoomName().c_str(),
                Net::LocalPlayer().actorNumber(), Net::IsMasterClient() ? " (master)" : "",
                mapName && mapName->Is<std::string>() ? mapName->Get<std::string>()->c_str() : "?");
  });
  Net::Events().masterSwitched.Subscribe([&printer](const net::Player& p) { printer.MasterSwitched(p); });
  game.scenes().sceneLoaded.Subscribe([&game](const engine::SceneInfo& s) {
    if (s.buildIndex > MenuSceneBuilder::kBuildIndex) PrintLoadedMap(game, s);
  });

  if (online && !Net::SetServerAddress(options.server)) {
    std::fprintf(stderr, "play: --server %s is not host:port\n", options.server.c_str());
    return PlayOptions::kUsageError;
  }
  if (!online) Net::SetOfflineMode(true);
  // The run's player has been through the first-play tutorial: the HUD runs an ordinary match.
  SaveManager::SetInt("Tutor", 1);
  const std::string room = online ? options.room : "";
  std::printf("hand-off: asking for %s room of \"%s\"%s, rounds of %.0f s\n", online ? "the" : "an offline",
              map.c_str(), room.empty() ? "" : (" named \"" + room + "\"").c_str(), options.roundDuration);
  menu->StartRoutine(menu->JoinCreateRoom(room, map, 8, "TDM", options.roundDuration, -1, true));

  // The searching bar's label, and the load's progress (the label goes with the menu scene).
  std::string loadingText;
  const engine::Ref<ui::Label> label = menu->loadingText;
  const engine::Ref<ConnectMenu> lobby = menu;
  std::shared_ptr<engine::AsyncOperation> load;
  int percent = -1;
  FramePacer pacer(game, kFrame);
  bool wasReady = false;
  for (int frame = 0; frame < frames; ++frame) {
    if (online) {
      pacer.Step();
    } else {
      game.Step(kFrame);
    }
    if (const ui::Label* l = label.get(); l && l->text() != loadingText) {
      loadingText = l->text();
      std::printf("hand-off: %s\n", loadingText.c_str());
    }
    if (lobby && lobby->ao) load = lobby->ao;
    if (load && static_cast<int>(load->progress * 100.f) != percent) {
      percent = static_cast<int>(load->progress * 100.f);
      const std::string shown = "%" + std::to_string(percent);
      if (shown != loadingText) std::printf("hand-off: %s\n", shown.c_str());
    }
    const RoomController* rc = RoomController::Static();
    const bool ready = rc && rc->doneSetup;
    wasReady = wasReady || ready;
    std::string failure = GameSettings::errorText;
    if (failure.empty() && wasReady && !Net::InRoom()) failure = "the room was left";
    if (failure.empty() && online && !ready && pacer.Elapsed() > options.timeout)
      failure = "no match within " + std::to_string(static_cast<int>(options.timeout)) + " s";
    if (!failure.empty()) {
      log->Flush();
      std::fprintf(stderr, "play: match%s%s: %s\n", online ? " on " : "", options.server.c_str(),
                   failure.c_str());
      return PlayOptions::kRunFailed;
    }
    printer.Frame();
  }
  PropWatch::Print(game, "at the end");
  log->Flush();
  return 0;
}
