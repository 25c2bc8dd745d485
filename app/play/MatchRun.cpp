#include "app/play/MatchRun.h"

#include "app/play/LogPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ai/Enemy_Health.h"
#include "ai/Enemy_Master.h"
#include "app/play/FramePacer.h"
#include "app/play/HudPrinter.h"
#include "app/play/MatchPilot.h"
#include "app/play/PlayOptions.h"
#include "app/play/PropWatch.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "lobby/ConnectMenu.h"
#include "match/AIPlayerIDBase.h"
#include "match/MapRegistry.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerNetworkInfo.h"
#include "match/RoomController.h"
#include "match/SpawnManager.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"
#include "platform/net/Net.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/ColorMarkup.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "scenes/EnemyBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/RoomControllerBuilder.h"

using net::Net;

namespace {

constexpr float kFrame = 1.f / 60.f;
// The stand-in pilot: the soldier paces this far to each side of its spawn point, once every few seconds.
constexpr float kPaceMetres = 1.f;
constexpr float kPaceSeconds = 4.f;
// The body parts a bot's death reports for the killer's credit: a head hit, any other hit.
constexpr int kBotHeadPart = 2;
constexpr int kBotBodyPart = 1;
// The training bots of an offline match: this many, this far in front of the first spawn point, this
// far apart.
constexpr int kTrainingBots = 3;
constexpr float kBotsAhead = 7.f;
constexpr float kBotsApart = 2.5f;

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
  MatchPrinter(float botKillEvery, const std::string& chat, bool online)
      : botKillEvery_(botKillEvery), online_(online), pilot_(chat, online) {}

  void Frame(engine::Engine& game) {
    RoomController* rc = RoomController::Static();
    if (!rc || !rc->doneSetup) return;
    if (!ready_) Ready(*rc);
    if (!clockRunning_) {
      // Nothing to show before the first fixed step has worked the clock out.
      clockRunning_ = rc->currentRoundTime != 0.f;
      if (!clockRunning_) return;
    }
    if (rc->currentGameStatus != status_) {
      // A new round: the post-round screens will spawn the player again; until they exist, this does.
      // The post-round screens spawn the player whatever countdown the round's end stopped.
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
    ScriptBotKill(game, *rc);
    TeamChoice(*rc);
    Soldier(*rc);
    Pilot(*rc);
    PrintGuns();
    if (online_) PrintOthers(*rc);
    hud_.Frame();
    pilot_.Frame(*rc);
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
  }

  // The scoreboard's team choice: once it has written "Team", the spawn waits for the respawn countdown
  // its join starts.
  void TeamChoice(RoomController& rc) {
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

  // Scripted kills, until the room's bots exist: turn about, a bot's kill (its team's point and feed
  // line, as a bot's death sends them) and a bot killed by the local soldier (the credit a bot's death
  // asks of the master, every third by a head hit).
  void ScriptBotKill(engine::Engine& game, RoomController& rc) {
    if (botKillEvery_ <= 0.f || !Net::IsMasterClient() || rc.currentGameStatus != 0) return;
    const double now = Net::Time();
    if (nextKill_ == 0) nextKill_ = now + botKillEvery_;
    if (now < nextKill_) return;
    nextKill_ = now + botKillEvery_;
    PlayerNetwork* soldier = rc.ourPlayer.get();
    if (++scriptedKills_ % 2 == 0 && soldier && soldier->gameObject().activeInHierarchy() &&
        !soldier->playerKilled) {
      ScriptOwnKill(*soldier);
      return;
    }
    if (!online_) return;  // offline the training bots die for real
    const int killer = game.random().Range(1, 3);
    const int victim = 3 - killer;
    const std::string killerName =
        std::string("Bot ") + (killer == 1 ? "A" : "B") + std::to_string(game.random().Range(1, 4));
    const std::string victimName =
        std::string("Bot ") + (victim == 1 ? "A" : "B") + std::to_string(game.random().Range(1, 4));
    std::printf("script: %s scores for team %s (standing in for the room's bots)\n", killerName.c_str(),
                killer == 1 ? "A" : "B");
    rc.AddTeamScoreAI(killer);
    rc.GhostReportKill(killerName, victimName, 5, victim, killer, 1);
  }

  void ScriptOwnKill(PlayerNetwork& soldier) {
    const bool head = ++ownKills_ % 3 == 0;
    std::printf("script: \"%s\" kills a bot%s (standing in for the room's bots)\n",
                soldier.gameObject().name().c_str(), head ? " by a head hit" : "");
    soldier.AddKillAI(Net::LocalPlayer().actorNumber(), head ? kBotHeadPart : kBotBodyPart);
    // The lifetime kill count, until the kill combos count it.
    SaveManager::SetInt("Kills_Stat", SaveManager::GetInt("Kills_Stat") + 1);
  }

  // The spawn button, until the spawn screens exist: once the countdown has run out in a round that
  // plays; then the stand-in pilot paces the soldier so the others see it move.
  void Soldier(RoomController& rc) {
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
      std::printf("soldier: \"%s\" stands at %s\n", soldier->gameObject().name().c_str(),
                  Where(soldier->transform().position()).c_str());
      if (!online_ && bots_.empty()) PlaceBots(rc);
    }
    if (rc.currentGameStatus != 0) return;
    const float phase = static_cast<float>(Net::Time() - spawnTime_) * 6.2831853f / kPaceSeconds;
    soldier->transform().setPosition(spawnPos_ + spawnRight_ * (kPaceMetres * std::sin(phase)));
  }

  void PrintSpawn(RoomController& rc) {
    const PlayerNetwork* soldier = rc.ourPlayer.get();
    if (!soldier || !soldier->gameObject().activeSelf()) {
      std::printf("spawn: no spawn point for team %s\n", TeamName(team_));
      return;
    }
    spawnPos_ = soldier->transform().position();
    spawnRight_ = soldier->transform().right();
    spawnForward_ = soldier->transform().forward();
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

  // The training bots of an offline match, room objects of the other team standing in a row in front of
  // the first spawn point; until the bot identity exists, this gives them their ids, names and records.
  void PlaceBots(RoomController& rc) {
    const int team = team_ == 1 ? 2 : 1;
    const char* templateName = team == 1 ? "SoldierA" : "SoldierB";
    for (int i = 0; i < kTrainingBots; ++i) {
      const int slot = (team == 1 ? 0 : 3) + i;
      const engine::Vec3 at = spawnPos_ + spawnForward_ * kBotsAhead +
                              spawnRight_ * (kBotsApart * static_cast<float>(i - (kTrainingBots - 1) / 2));
      engine::GameObject* bot =
          Net::InstantiateRoomObject(templateName, at, engine::LookRotation(-spawnForward_));
      if (!bot) continue;
      const std::string name = std::string("Bot ") + TeamName(team) + std::to_string(i + 1);
      bot->setName(name);
      PlayerNetworkInfo* card = bot->GetComponent<PlayerNetworkInfo>();
      if (card) {
        card->playerID = AIPlayerIDBase + slot;
        card->playerName = name;
        card->weaponIndex = i;
      }
      bot->AddComponent<HitTally>()->hits = &hits_;
      rc.AddBotsInfoToRoom(AIPlayerIDBase + slot, name, 0, team, i);
      bots_.emplace_back(bot->GetComponent<Enemy_Health>());
      std::printf("bot: \"%s\" (team %s) stands at %s\n", name.c_str(), TeamName(team), Where(at).c_str());
    }
    rc.RefreshPlayerList_AI();
  }

  // The stand-in pilot's aim: the weapon camera turns straight to the nearest living bot's torso and the
  // trigger is held while there is one.
  void Pilot(RoomController& rc) {
    if (bots_.empty()) return;
    PlayerNetwork* soldier = rc.ourPlayer.get();
    PlayerWeapons* weapons = soldier ? soldier->playerWeapons.get() : nullptr;
    engine::GameObject* cam = weapons ? weapons->playerCamera.get() : nullptr;
    if (!cam || !cam->activeInHierarchy() || rc.currentGameStatus != 0) {
      GameSettings::mobileFiring = false;
      return;
    }
    const engine::Vec3 eye = cam->transform().position();
    const engine::GameObject* target = nullptr;
    for (const auto& ref : bots_) {
      const Enemy_Health* bot = ref.get();
      if (!bot || !bot->gameObject().activeInHierarchy() || bot->enemyHealth <= 0) continue;
      for (engine::Transform* part : bot->transform().children()) {
        if (part->gameObject().name() != "Torso") continue;
        if (!target ||
            engine::Distance(eye, part->position()) < engine::Distance(eye, target->transform().position()))
          target = &part->gameObject();
      }
    }
    if (target) cam->transform().LookAt(target->transform().position());
    GameSettings::mobileFiring = target != nullptr;

    FPSWeapon* gun = weapons->currentSelectedWeapon.get();
    if (gun != lastGun_.get()) {
      lastGun_ = gun;
      lastMagazine_ = gun ? gun->bulletsLeft : 0;
    }
    if (gun && gun->bulletsLeft < lastMagazine_) shots_ += lastMagazine_ - gun->bulletsLeft;
    if (gun) lastMagazine_ = gun->bulletsLeft;
  }

  // Once a second with shots in it: the shots and the hits on the bots, that second's and in all.
  void PrintGuns() {
    const int second = static_cast<int>(Net::Time());
    if (second == gunsSecond_) return;
    gunsSecond_ = second;
    if (shots_ == printedShots_ && hits_ == printedHits_) return;
    std::printf("guns: %d shots, %d hits (%d shots, %d hits in all)\n", shots_ - printedShots_,
                hits_ - printedHits_, shots_, hits_);
    printedShots_ = shots_;
    printedHits_ = hits_;
  }

  // Once a second, where this client shows every other soldier (its interpolated position).
  void PrintOthers(const RoomController& rc) {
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
    }
  }

  float botKillEvery_;
  int scriptedKills_ = 0, ownKills_ = 0;
  bool online_ = false;
  HudPrinter hud_;
  MatchPilot pilot_;
  int team_ = 0;
  bool awaitingCountdown_ = false;
  bool pendingSpawn_ = false;
  bool roundSpawn_ = false;  // the spawn of a new round, which waits for no countdown
  bool reportStand_ = false;
  engine::Vec3 spawnPos_{0.f}, spawnRight_{1.f, 0.f, 0.f}, spawnForward_{0.f, 0.f, 1.f};
  std::vector<engine::Ref<Enemy_Health>> bots_;
  engine::Ref<FPSWeapon> lastGun_;
  int lastMagazine_ = 0;
  int shots_ = 0, hits_ = 0, printedShots_ = 0, printedHits_ = 0;
  int gunsSecond_ = -1;
  double spawnTime_ = 0;
  int othersSecond_ = -1;
  bool ready_ = false;
  bool clockRunning_ = false;
  int status_ = 0;
  int scoreA_ = 0, scoreB_ = 0;
  int second_ = -1;
  int posted_ = 0;
  double nextKill_ = 0;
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
  EnemyBuilder::Register(game);
  engine::SceneManager::LoadScene(MenuSceneBuilder::kBuildIndex);
  game.Step(kFrame);
  ConnectMenu* menu = game.FindObjectOfType<ConnectMenu>();
  if (!menu) {
    std::fprintf(stderr, "play: the menu scene has no lobby\n");
    return PlayOptions::kRunFailed;
  }
  menu->playerName = options.nickname;

  MatchPrinter printer(options.botKillEvery, options.chat, online);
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
    printer.Frame(game);
  }
  PropWatch::Print(game, "at the end");
  log->Flush();
  return 0;
}
