// The online bot spawner: a networked component beside the match controller with which the master fills
// the room with its six bots, three per team, once per room. The controller finds it among its siblings
// at set-up.
//
// Callers may rely on:
// - SpawnMobs(masterTeamID) logs "SpawnMobs" and starts the creation routine. On the master of a room
//   whose "AIspawn" is readable and not 1, it writes "AIspawn" 1 at once (a second call creates nothing)
//   and creates the six bots one by one, the enemy team first: a master on team 2 waits 3 to 4 s, then
//   slots 0, 3, 1, 4, 2, 5; any other master waits 1 to 2 s, then slots 3, 0, 4, 1, 5, 2; 1 to 2 s
//   between two bots. Anywhere else it takes the bots found in the scene into playersCurrent a frame
//   later and flips the scoreboard five times, 0.2 s apart.
// - CreateMod(teamID, slot), while connected and in a room: draws the identity (IsimVer: the saved
//   "rakipName" + slot, else "Player " and a number below 100000; "rakipUlke" + slot, else 0; a weapon
//   0..9) and writes it to the room's records, creates the room object "SoldierA" (team 1) or "SoldierB"
//   at a uniformly drawn spawn point of its team, then sets its name, buffers its id, sets its country,
//   buffers its collider tags, and arms it (SetNameFlag, GetWeaponIndex). A missing part skips the rest
//   of that bot.
// - MasterDegisti does nothing: a new master creates no bots (they belong to the room).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/net/NetBehaviour.h"

class Mob;

class Networked_Spawner : public net::NetBehaviour {
 public:
  static constexpr int kSlots = 6;
  static constexpr const char* kTemplateA = "SoldierA";
  static constexpr const char* kTemplateB = "SoldierB";

  static Networked_Spawner* Static();

  std::array<engine::Ref<engine::GameObject>, kSlots> playersCurrent;
  std::vector<engine::Ref<Mob>> mobs;
  std::vector<std::string> olusanNames = std::vector<std::string>(kSlots);
  std::vector<int> countryID = std::vector<int>(kSlots, 0);
  bool isRespawnable = false;

  void Awake() override;

  void SpawnMobs(int masterTeamID);
  void CreateMod(int teamID, int playerID);
  void IsimVer(int playerID, int teamID);
  void MasterDegisti();

 private:
  engine::Routine Spawn(int masterTeamID);
  engine::Routine FindMobs();
};
