// The ghost-mode bot-team spawner: one per map scene, on "GameManager/BotSystem/Spawner" (the map
// scene builder attaches it with the map's team spawn points, the two team materials and the ghost
// templates of data/enemies.json). It creates the local bot teams of a ghost-mode match when the
// player's side is chosen, names them, re-creates those that are gone, and keeps the two score counters
// that the round result, the HUD and the scoreboard read.
//
// Callers may rely on:
// - Static() is the spawner that woke last on this client (set when its object is first active), and
//   reads as absent once it is destroyed with its scene.
// - When it starts it reads the save store: ghostMode = "ghostMode" != 0, singleMode =
//   "SingleMode" != 0 (both default 0).
// - Resetle() zeroes ghostKill and ghostDeath (the master calls it at every new round).
// - RakipOlustur(teamID) logs "RakipOlustur". In ghost mode (and not single mode) the player takes team A
//   for a teamID other than 0 (ghostTeamID 1), else team B (ghostTeamID 0); the bots of an earlier call
//   are destroyed; every template of the opposing team becomes a bot (row count 2, outline (0.8, 0, 0,
//   1)), then every template of the player's team but the last (row count 1, outline (0, 0.58, 0, 1));
//   each creation logs "Team A Bot" or "Team B Bot", redraws the names of both teams (IsimVer), stands
//   the bot at a uniformly drawn point of its team, writes its name into its RakipIsimB and, for the
//   player's team-mates, tags its hit colliders "Dost" (the player's gun does not hurt them). The last
//   live slot of the player's team keeps the placeholder bosOyuncu. In every mode the spawner's one
//   re-creation routine (OleniYarat) is started unless it runs already.
// - OleniYarat, every second: logs "OleniYarat()", and for each live slot whose bot is gone logs
//   "Gebermis A" or "Gebermis B", waits 2 s and creates that template again at a point of its team with
//   the name its slot holds. The live slots start as the placeholder, so outside ghost mode nothing is
//   ever created.
// - GhostBotDied: the death of a live bot of the opposing team adds 1 to ghostDeath (the player's
//   side's score). GhostBotDown: a dead live bot (deactivated by its health) is destroyed, with the limbs
//   and projectile it left in the scene, so that the routine re-creates it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Color.h"
#include "platform/ui/Material.h"

class Spawner : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  static constexpr const char* kOutlineColor = "_OutlineColor";
  static constexpr ui::Color kFoeOutline{0.8f, 0.f, 0.f, 1.f};
  static constexpr ui::Color kFriendOutline{0.f, 0.58f, 0.f, 1.f};
  static constexpr float kPassSeconds = 1.f;
  static constexpr float kRecreateSeconds = 2.f;

  static Spawner* Static();

  bool ghostMode = false;
  bool singleMode = false;
  std::vector<std::string> teamAplayers, teamBplayers;  // bot template names of each team (scene data)
  Objects teamAplayersCurrent, teamBplayersCurrent;     // live bots by template index
  Objects teamApos, teamBpos;                           // spawn points of each team (scene data)
  std::shared_ptr<ui::Material> teamAmaterial, teamBmaterial;
  std::vector<std::string> olusanNamesA, olusanNamesB;  // display names by template index
  int gelenPos = 0;
  int teamAsayisi = 0, teamBsayisi = 0;  // scoreboard rows of each team's bots
  int ghostTeamID = 0;                   // 1 when the player took team A, else 0
  int ghostKill = 0;
  int ghostDeath = 0;
  std::vector<int> killSayisiTeamA, deathSayisiTeamA, killSayisiTeamB, deathSayisiTeamB;
  bool ghostModeTest = false;
  engine::Ref<engine::GameObject> bosOyuncu;

  void Awake() override;
  void Start() override;

  void Resetle();
  // Creates both ghost teams; the player takes team A for a teamID other than 0, else team B.
  void RakipOlustur(int teamID);
  void IsimVer();
  // The test switch's placeholder in the last live slot of a team.
  void TeamNewUpdate();
  void RakipNameColorUpdate();
  engine::Routine OleniYarat();

  // Calls of a fighter's health (see above).
  void GhostBotDied(const engine::GameObject& bot);
  void GhostBotDown(engine::GameObject& bot);

 private:
  // Team 1 or 2's parts.
  struct Team {
    std::vector<std::string>& templates;
    Objects& current;
    Objects& points;
    std::shared_ptr<ui::Material>& material;
    std::vector<std::string>& names;
    int& rows;
    const char* letter;
  };
  Team TeamOf(int team);
  void CreateBot(int team, std::size_t index, int rows, const ui::Color& outline);
  // A copy of template `index` at a drawn point of its team, labelled `name`, stored as live bot `index`.
  engine::GameObject* Place(int team, std::size_t index, const std::string& name);
  void DestroyBot(engine::GameObject& bot);
  int PlayerTeam() const { return ghostTeamID == 1 ? 1 : 2; }

  bool recreating_ = false;
};
