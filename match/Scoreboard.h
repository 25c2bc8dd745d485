// The scoreboard beside the match controller: hands the HUD over when the map starts, chooses the
// team in quick play (and starts the room's bots on the master), presses a team button in ghost mode,
// and refills the HUD's two team tables and score labels one second after each time it is enabled.
//
// Callers may rely on:
// - The match controller enables it exactly while its showScoreBoard flag is set and sets `rc` to
//   itself in its first set-up step.
// - Start, once: the save flags and the scene paths (found by name, so the HUD's objects are active
//   then), the hand-over (NuvioGecAc), the component switched off, the ghost-mode press
//   (GhostModeControl). In time: the hand-over at start (the HUD's Nuvio_Control and RewardSystem on
//   "GameManager/UI Root" enabled), the ghost press at 0.5 s, the team choice from 0.3 s ("Team" at
//   once, the HUD's UlkeIsimUpdate 0.1 s later, PrepareRespawn(team, true) and, on the master of an
//   online room that is no campaign level, Networked_Spawner::SpawnMobs 1.1 s after the choice).
// - The team choice runs only with "QuickPlayMode" 1 (the default) and polls every 0.1 s until the
//   client is in a room. The smaller side is chosen (the ghost bots' lists in ghost mode, else the
//   controller's team lists); equal sizes, or no controller, draw Random::Range(1, 3). Without a
//   controller the respawn request and the bots are skipped.
// - A fill shows the first five entries of each team in roster order: the own soldier's row green
//   with its "Kills" and "Deaths", other players' rows with theirs, bots' rows with their room
//   records and the flag of FindSpriteID; names are cut and escaped (PeerText::Name), and a country
//   index outside the country table counts as 0. A player without "Kills" or "Deaths" ends that
//   team's fill at its row. Ghost tables show the ghost bots' names, both rows' counters and the
//   opponent's flag on rows 0 to 3.
// - The developer's kill-count log lines ("MyKills-1 : ", "MyKills0 : ", "MyKills1 : ") are written
//   only for rows whose name is the developer nickname of data/developer.json (none when the file
//   names none).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"

class Nuvio_Control;
class RewardSystem;
class RoomController;
class Spawner;
class PlayerInfo;

class Scoreboard : public engine::Component {
  ENGINE_NAMED_METHODS(Scoreboard, engine::Component) {
    t.Add("ScoreboardClose", &Scoreboard::ScoreboardClose);
    t.Add("TeamA", &Scoreboard::TeamA);
    t.Add("TeamB", &Scoreboard::TeamB);
    t.Add("FFF_Join", &Scoreboard::FFF_Join);
    t.Add("Options", &Scoreboard::Options);
    t.Add("LeaveRoom", &Scoreboard::LeaveRoom);
  }

 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  static constexpr int kShownRows = 5;
  static constexpr int kGhostFlagRows = 4;
  static constexpr int kOtherFlag = 105;  // the flag picture of a bot country outside the table

  static constexpr const char* kUiRootPath = "GameManager/UI Root";
  static constexpr const char* kTeamATablePath = "GameManager/UI Root/TDM/Scoreboard/PolicePanel/Tablo";
  static constexpr const char* kTeamBTablePath = "GameManager/UI Root/TDM/Scoreboard/RebelPanel/Tablo";
  static constexpr const char* kTDMPath = "GameManager/UI Root/TDM";
  static constexpr const char* kFFAPath = "GameManager/UI Root/FFA";
  static constexpr const char* kTeamAScorePath = "GameManager/UI Root/TDM/Scoreboard/TeamA/PoliceScore";
  static constexpr const char* kTeamBScorePath = "GameManager/UI Root/TDM/Scoreboard/TeamB/RebelScore";
  static constexpr const char* kSpawnerPath = "GameManager/BotSystem/Spawner";

  engine::Ref<RoomController> rc;
  engine::Ref<engine::GameObject> policeTablo, rebelTablo;
  engine::Ref<engine::GameObject> TDMpanel, FFApanel;
  engine::Ref<ui::Label> policeScore, rebelScore;
  engine::Ref<Nuvio_Control> nuvio_controlScript;
  engine::Ref<RewardSystem> rewardSystem_script;
  engine::Ref<Spawner> spawnerScript;
  bool ghostMode = false;
  bool singleMode = false;
  Objects playersGhostTeamA, playersGhostTeamB;
  bool scoreboardTemizleA = true, scoreboardTemizleB = true;
  int masterTeamID = 0;

  // The flag picture of a bot's country number: the table for 1 to 15, 105 for any other number.
  static int FindSpriteID(int countryID);

  void Start() override;
  void OnEnable() override;

  // ---- handlers bound to buttons ------------------------------------------------------------------------
  void ScoreboardClose();
  void TeamA();
  void TeamB();
  void FFF_Join();
  void Options();
  void LeaveRoom();

  // The fill: both tables (or the ghost tables) and the two score labels.
  void ScoreboardWindowNuvio();

 private:
  engine::Routine NuvioGecAc();
  engine::Routine OtoSpawn();
  engine::Routine GhostModeControl();
  engine::Routine ScoreboardYenile();

  int ChooseTeam() const;
  void DisplayTeamPlayersNuvio(const Objects& players);
  void DisplayTeamPlayersNuvio_B(const Objects& players);
  void DisplayTeamPlayersNuvio_Ghost_A(const Objects& players);
  void DisplayTeamPlayersNuvio_Ghost_B(const Objects& players);
  // One team table (or ghost table) from its list, container and flag objects.
  void FillTable(const Objects& players, bool& clear, engine::GameObject* table, const Objects& flags);
  void FillGhostTable(const Objects& players, bool& clear, engine::GameObject* table, const Objects& flags,
                      const std::vector<std::string>& names, const char* lengthLine);
  std::vector<PlayerInfo*> Rows(engine::GameObject* table) const;
  // The HUD's flag objects of a table; none without a HUD.
  const Objects& Flags(bool teamA) const;
  void LogDeveloperKills(const std::string& name, const char* prefix, const std::string& kills) const;
};
