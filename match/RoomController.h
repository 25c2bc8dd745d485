// The match controller: the authority of one map scene, online or offline (an offline match is an
// offline room in which this client is alone and master). The lobby creates it from its template
// ("_RoomController", instance "_RoomController(Clone)") when a map scene has loaded, at the map's
// welcome-camera pose, with the map's spawn points copied in; it lives until the scene is left.
//
// Definitions are split by concern: RoomController.cpp (creation, the five set-up steps, heartbeat and
// take-over, per-frame duties, membership events, the leave road, bots), RoomControllerClock.cpp (the
// round clock and status machine), RoomControllerRoster.cpp (roster and bot records),
// RoomControllerFeed.cpp (the kill feed), RoomControllerSpawn.cpp (spawn and respawn of the local
// soldier).
//
// What callers may rely on:
// - Static() and GameSettings::rc are this controller while it lives (Static from creation, rc from
//   the first set-up step); both read as absent once it is destroyed.
// - Set-up runs once, one step per frame end; step 0 resumes the room's message dispatch (the lobby
//   paused it for the load) and then takes network view id 100, so messages held during the load,
//   calls to the controller included, arrive from the next frame on and find it. Per-frame and
//   fixed-step work does nothing until doneSetup.
// - Step 2 writes a fresh round (status 0, a new "ReferenceTime", "RT" 270, scores 0, "AIspawn" 0)
//   only on the master of a room without "ReferenceTime"; every other client, and a client that became
//   master while loading, reads the running round from the room.
// - The master sends "SendMasterState" every 2 s; a heartbeat counts only when the server stamped its
//   sender as master. Every other client counts the master's silence down once a second and, after the
//   fourth silent check with more than one player in the room, the master's successor (next higher
//   actor number, wrapping to the lowest) asks the room service for the role. The service decides;
//   a refused request changes nothing and the next second asks again.
// - The clock runs in FixedUpdate on Net::Time(): elapsed = (network time as a float) - referenceTime,
//   tenths = elapsed x 10 rounded half to even; remaining = phase length - tenths / 10 (the phase length
//   is "RoundDuration" while playing, 7 s in the result phase). Only the master ends phases and writes
//   "GameStatus", "ReferenceTime" and "RT" (270 after each phase change, the truncated remaining time
//   every 5 s); every client runs its phase-change actions once per change of status.
// - Remote counts and feed lines from peers act only within what the sender may do (see the handlers);
//   feed texts from peers are cut to 64 characters and their colour markup is escaped.
// - Leaving the room (or losing it) shows the HUD's connection-lost panel and loads scene 1 after 1 s.
// - Spawn: PrepareRespawn(team, wasSwitched) sets the camera (a team join: the welcome camera at its
//   set-up pose and "Team", "PlayerHP" -1, "PlayerArmor" -1 in one write; a death, -killer id: the
//   welcome camera orbiting the killer, or the soldier's body when the killer is gone) and, while the
//   round plays, restarts the respawn countdown (waitBeforeRespawn seconds, then currentRespawnTime -1
//   and the HUD's forced-spawn buttons). SpawnPlayer(team) draws a point of the team's list ("TDM":
//   an index from [0, count - 1), so never a list's last point unless it is the only one; "FFA": |r|
//   with r from [2 - c, c - 2) over both lists, c their total length; any other mode: none), creates the
//   soldier there over the network at the first spawn and moves, shows and PoolSpawns it at later ones
//   (a campaign level uses the saved checkpoint's pose instead), then switches the welcome camera off
//   and restarts the 30 s purchase window; an index a list does not hold gives no point. Every step is
//   guarded: with no point a first spawn creates nothing and a respawn leaves the soldier hidden, and the
//   welcome camera still goes off and the purchase window still starts. SpawnPlayer with a team other
//   than 1 or 2 makes a spectator ("Team" 0, the welcome camera at its set-up pose).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/NetBehaviour.h"
#include "platform/net/Player.h"
#include "player/WeaponStats.h"

class BuyMenu;
class FPSMouseLook;
class MultiplayerChat;
class Networked_Spawner;
class OptionsSettings;
class PlayerNetwork;
class PlayerNetworkInfo;
class Scoreboard;

class RoomController : public net::NetBehaviour {
  NET_RPC_METHODS(RoomController, net::NetBehaviour) { AddRpcs(t); }

 public:
  // One kill-feed line.
  struct ActionReport {
    ActionReport(std::string left, int middle, std::string right, std::string leftColor,
                 std::string rightColor, float time, int streak)
        : leftText(std::move(left)),
          middleText(middle),
          rightText(std::move(right)),
          leftTextColor(std::move(leftColor)),
          rightTextColor(std::move(rightColor)),
          timer(time),
          strike(streak) {}
    std::string leftText;                       // the killer, or empty
    int middleText = -1;                        // weapon icon number; -1 none
    std::string rightText;                      // the victim, or the whole text of a join or leave line
    std::string leftTextColor, rightTextColor;  // colour markup (GameSettings' team and HUD colours)
    float timer = 5.f;                          // seconds the line still lives
    int strike = 0;                             // the killer's streak at the kill
  };

  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  static constexpr std::int32_t kViewId = 100;
  static constexpr float kResultSeconds = 7.f;
  static constexpr std::int32_t kPhaseStartRT = 270;
  static constexpr float kFeedLineSeconds = 5.f;
  static constexpr int kPurchaseSeconds = 30;
  static constexpr float kApplyWeaponsDelay = 0.035f;

  static RoomController* Static();

  // ---- fields, in the order of the controller's record ------------------------------------------------
  std::vector<WeaponStats> weapons;  // the weapon catalogue (template data)
  bool resetledi = false;            // the result screen was skipped in this result phase
  std::string playerTemplate;        // the soldier's template name (template data)
  engine::Ref<engine::Camera> welcomeCamera;
  audio::ClipRef buySound, cashRegisterSound;
  Objects teamASpawnPoints, teamBSpawnPoints;           // as long as the loaded map's lists
  std::vector<net::Player> teamAPlayers, teamBPlayers;  // created empty; nothing fills them
  Objects teamAPlayersAll, teamBPlayersAll;             // roster entries of each team, most kills first
  std::string spectatorNames;
  bool showScoreBoard = false, showBuyMenu = false, showOptions = false;
  bool eneteredBuySpot = false;
  bool leavingRoom = false;
  engine::Ref<PlayerNetwork> ourPlayer;
  std::vector<engine::Ref<PlayerNetwork>> otherPlayers;
  engine::Ref<engine::GameObject> welcomeCameraTransform;  // the welcome camera's object (its transform)
  engine::Vec3 defaultCamPos{0.f};
  engine::Quat defaultCamRot{1.f, 0.f, 0.f, 0.f};
  float distance = 5.f;  // crosshair spread
  float redScreenFade = 0.f, hitTopFade = 0.f, hitBottomFade = 0.f, hitLeftFade = 0.f, hitRightFade = 0.f;
  bool doingHitDetector = false;
  float updateInterval = 1.f, accum = 0.f;
  int frames = 0;
  float timeleft = 0.f;
  float roundDuration = 0.f;
  float referenceTime = 0.f;
  float currentRoundTime = 0.f;
  float seconds = 0.f, minutes = 0.f;
  std::string roundTimeString = "00:00";
  int teamAScore = 0, teamBScore = 0;
  int ourTeam = 0;
  std::string currentGameMode;
  int currentRespawnTime = -1;
  int currentGameStatus = 0;
  int currentKillLimit = -1;
  net::Player winningPlayer;
  int totalCash = 0;
  int currentHP = 0, currentArmor = 0;
  int previousGameStatus = 0;
  bool doneSetup = false;
  int waitBeforeRespawn = 3;
  std::vector<ActionReport> actionReports;  // oldest first
  int actionReportsPosted = 0;              // lines added since creation: the newest are the last ones
  engine::Ref<MultiplayerChat> mc;
  engine::Ref<OptionsSettings> os;
  engine::Ref<Networked_Spawner> networkedSpawner;
  engine::Ref<Scoreboard> sb;
  engine::Ref<BuyMenu> bm;
  engine::Ref<audio::AudioSource> audioSource;
  engine::Ref<FPSMouseLook> cameraMouseLook;
  bool nationFight = false;
  int timeToPurchase = 0;
  std::array<std::string, 4> dostIsimler;
  std::string leftText_nation, rightText_nation;
  bool singleMode = false;
  std::optional<std::string> aiName;  // none: the last read found no name
  int aiCountryID = 0, aiKillCount = 0, aiDeathCount = 0, aiWeaponIndex = 0;
  float masterAFKtimeout = 3.f;
  Objects playersAI;  // the roster: every soldier and bot object

  // The respawn countdown, stopped when a round ends.
  engine::RoutineHandle respawnCountdown;
  // Network time of the last heartbeat that counted here, from another client (0 before any).
  double lastMasterStateTime = 0;

  // ---- engine steps --------------------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // ---- windows and bots ---------------------------------------------------------------------------------
  void ShowScoreboard();
  void OpenBuyMenu();
  void BotStop();
  void BotPlay();

  // ---- round clock and status ---------------------------------------------------------------------------
  void GetTeamScores();
  // Starts a phase (master): status 0 starts a round with fresh scores, 1..3 a result phase.
  void ResetGameStatus(int statusIndex, const net::Player& wp);
  void AddTeamScoreAI(int teamID);
  void MVP_Control();
  void ResetKillDeathsFromScript();
  // Seconds left in a phase of `phaseLength` started at `reference` when the network clock reads
  // `networkTime`: the clock formula above, in 32-bit floats.
  static float PhaseTimeLeft(float phaseLength, double networkTime, float reference);
  // "mm:ss" of the remaining time, whole seconds rounded up, minutes wrapping at 60.
  static std::string ClockText(float timeLeft);

  // ---- roster and bot records ---------------------------------------------------------------------------
  void RefreshPlayerList_AI();
  void AddBotsInfoToRoom(int playerID, const std::string& playerName, int countryID, int teamID,
                         int weaponIndex);
  void JoinedTeamAI(int team, const std::string& name);
  void AddAIKill(int playerID, int killCount);
  void AddKillForPlayer(int playerID, int killCount);
  void UpdateStrikeForPlayer(int playerID, int strikeCount);
  void UpdateStrikeForAI(int playerID, int strikeCount);
  void AddAIDeath(int playerID, int deathCount);
  std::optional<std::string> GetAIName(int playerID);
  int GetAICountryID(int playerID);
  int GetAIKillCount(int playerID);
  int GetAIDeathCount(int playerID);
  int GetAIWeaponIndex(int playerID);
  void AIRespawn();
  bool IsRespanwable() const;

  // ---- kill feed ----------------------------------------------------------------------------------------
  void ReportKill(const std::string& killedName, int weaponID, int killedTeam, int strikeCount);
  void ReportKill_Nation(int killedID, int weaponID, int killedTeam);
  void GhostReportKill(const std::string& killerName, const std::string& killedNameGhost, int weaponIDGhost,
                       int killedTeamGhost, int ourTeamGhost, int strike);
  void JoinedTeam(int team);

  // ---- spawn and respawn of the local soldier -----------------------------------------------------------
  void PrepareRespawn(int team, bool wasSwitched);
  void SpawnPlayer(int team);
  // The spawn point SpawnPlayer draws for `team` in the current mode (one draw); nullptr for none.
  engine::GameObject* ChooseSpawnPoint(int team);

  // ---- in-match cash (this client's; not saved, not sent) -----------------------------------------------
  static constexpr int kAmmoRefillType = -1;
  static constexpr int kAmmoRefillPrice = 100;
  int GetCash() const { return totalCash; }
  // Pays a kill by the body part of the last hit on the victim: 500 for -1 (none recorded), 150 for
  // the head (0), 100 for 1 and above, nothing below -1 (a fall).
  void AddKillCash(int bodyPart);
  // The round winner's prize: 500 cash 0.35 s after a status change names this client "WinningPlayer"
  // (the clock always writes none, so only a round ended for a player would pay it).
  static constexpr int kWinnerCash = 500;
  static constexpr float kWinnerCashDelay = 0.35f;
  // Takes a purchase's price: kAmmoRefillType takes 100 with buySound when the cash covers it (else
  // nothing); 1, 2, 3 take the buy menu's price of that slot with cashRegisterSound when it has one
  // (0 or more). Only the refill tests the balance: the buyers test it first.
  void SubstractCash(int type);

  // ---- remote calls (handlers; every client) ------------------------------------------------------------
  void SendMasterState(const net::RpcInfo& info);
  void PostActivityRemote(const std::string& leftText, std::int32_t middleText, const std::string& rightText,
                          std::int32_t leftColorRef, std::int32_t rightColorRef, std::int32_t strike);
  void PostActivityRemote_Nation(std::int32_t killerID, std::int32_t middleText, std::int32_t killedID,
                                 std::int32_t leftColorRef, std::int32_t rightColorRef);
  void AddAIKillToPlayerInfo(std::int32_t playerID, std::int32_t killCount, const net::RpcInfo& info);
  void UpdateStrikeToPlayerInfo(std::int32_t playerID, std::int32_t strikeCount, const net::RpcInfo& info);
  void AddAIStrikeToPlayerInfo(std::int32_t playerID, std::int32_t strikeCount, const net::RpcInfo& info);
  void AddAIDeathPlayerInfo(std::int32_t playerID, std::int32_t deathCount, const net::RpcInfo& info);

  // ---- room service callbacks ---------------------------------------------------------------------------
  void OnPlayerEnteredRoom(const net::Player& player) override;
  void OnPlayerLeftRoom(const net::Player& player) override;
  void OnLeftRoom() override;
  void OnRoomPropertiesChanged(const net::PropertyChange& change) override;
  void OnPlayerPropertiesChanged(const net::Player& target, const net::PropertyChange& change) override;

 private:
  static void AddRpcs(net::RpcTable& t);

  // Room properties of the types the match writes; none when missing or of another type (floats
  // accept any number).
  static std::optional<std::int32_t> RoomInt(const std::string& key);
  static std::optional<float> RoomFloat(const std::string& key);
  static std::optional<std::int32_t> PlayerInt(const net::Player& p, const std::string& key);

  // Set-up and the self-restarting routines (each starts a fresh copy of itself while the controller
  // is live; they end with its scene).
  engine::Routine Setup();
  void SetupStep0();
  void SetupStep1();
  void SetupStep2();
  void SetupStep3();
  void SetupStep4();
  engine::Routine SendMasterState_Routine();
  engine::Routine CheckMasterIsAFK();
  engine::Routine RoundTimeUpdate();
  engine::Routine ResetPlayersKillsDeaths();
  engine::Routine WinnerCash();
  engine::Routine LoadMenuAfterLeaving();
  // Sets or clears every roster bot's stop flag and puts it back at a spawn point of its team.
  void StopBots(bool stop);
  // The actor number of the master's successor among `actors` (any order); 0 when there is none.
  static std::int32_t SuccessorOf(std::int32_t master, const std::vector<std::int32_t>& actors);

  // Clock parts.
  void ResultPhaseStep();
  void PlayingPhaseStep();
  int DecideResult();
  void RestoreWelcomeCamera();

  // Roster parts: the roster entries whose identity card carries `playerID`, last to first.
  std::vector<PlayerNetworkInfo*> CardsOf(int playerID) const;
  // Bot records: the key of `family` for a bot id, or none for an id outside the six slots.
  static std::optional<std::string> BotRecordKey(const std::string& family, int playerID);

  // Feed parts.
  // A line whose texts are ready to show (cut and escaped): roster refresh, colours, the limit.
  void PostActivityLine(std::string leftText, int middleText, std::string rightText, int leftColorRef,
                        int rightColorRef, int strike);
  void AddLine(ActionReport line);
  // The local join and leave lines: the player's name (a peer text) and the fixed rest.
  void PostLocalLine(const std::string& name, const std::string& rest);
  void AdvanceLineTimers(float dt);
  void FillDostIsimler();
  std::string NationName(int actor) const;

  // Spawn parts.
  engine::Routine RespawnCountdown();
  engine::Routine PurchaseTimer();
  void SwitchWelcomeCamera(bool on);

  engine::RoutineHandle resetKillsRoutine_;
  engine::RoutineHandle purchaseTimer_;
};
