// The ghost-mode bot-team spawner: one per map scene, on "GameManager/BotSystem/Spawner" (the map
// scene builder attaches it). It keeps the two score counters of a ghost-mode match that the round
// result, the HUD and the scoreboard read, and creates the local bot teams when the player's side is
// chosen.
//
// Callers may rely on:
// - Static() is the spawner that woke last on this client (set when its object is first active), and
//   reads as absent once it is destroyed with its scene.
// - When it starts it reads the save store: ghostMode = "ghostMode" != 0, singleMode =
//   "SingleMode" != 0 (both default 0).
// - Resetle() zeroes ghostKill and ghostDeath (the master calls it at every new round).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Material.h"

class Spawner : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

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
  // The test switch's placeholder in the last live slot of a team.
  void TeamNewUpdate();
};
