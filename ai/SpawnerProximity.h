// A spawn zone of a campaign level: it waits until the player comes within `proximity` of it, releases
// its enemies from the level's pool in batches at its spawn points, then arms its door or switches on
// the next zone, and switches itself off. A zone is on while its object is active.
//
// Callers may rely on:
// - Switching the zone on (its object activated) sets originrepeatTime = repeatTime and myTransform,
//   and starts two routines: the player finder (at once and every 0.5 s while playerTransform is empty,
//   the object tagged "Player" becomes playerTransform) and the proximity poll (at once and every
//   0.5 s; a player strictly nearer than `proximity` starts the spawn routine and ends the poll).
// - The spawn routine fades the single-player music in, then releases repeatTime batches: entry i of a
//   batch (i below numberToSpawn) asks Enemy_Pooling::Instance() for one enemy of kind enemy[i] at a
//   spawn point drawn uniformly (its position kept in spawnPosition), then waits a frame and a random
//   time drawn between minDelay and maxDelay; each batch is followed by nextActiveDelay. A kind outside
//   0..27, an entry past the end of `enemy`, an empty spawnPoints or a level without a pool releases
//   nothing for that slot; the waits stay. 0.1 s after the last batch a door zone (isDoor) with a
//   doorScript fades the music out and arms the door (its component and trigger volume on); another
//   zone switches nextToActive on. Then the zone switches itself off.
// - Switching the zone off stops its routines at once; enemies already released stay.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

class DoorManager;

namespace VornakAI {

class SpawnerProximity : public engine::Component {
 public:
  // The enemy kinds; the value is the enemy pool's list number.
  enum class EnemyType {
    Skeleton_0,
    Skeleton_1,
    Skeleton_2,
    Skeleton_Archer_0,
    Skeleton_Archer_1,
    Skeleton_Archer_Boss,
    Minotaur_0,
    Minotaur_1,
    Minotaur_2,
    Minotaur_Boss,
    MagicTortoise_0,
    MagicTortoise_1,
    MagicTortoise_Boss,
    Wolf_0,
    Wolf_1,
    Wolf_Boss,
    Cobra_0,
    Cobra_1,
    Cobra_2,
    Cobra_Boss,
    Manticore_0,
    Manticore_1,
    Bat_0,
    Bat_1,
    Bat_2,
    Bat_Boss,
    BatMelee_0,
    CobraRanger_0,
  };
  // The kinds' names by value ("Skeleton_0" ... "CobraRanger_0"), as level data names them.
  static const std::vector<std::string>& EnemyTypeNames();

  static constexpr float kPollSeconds = 0.5f;
  static constexpr float kHandOverSeconds = 0.1f;

  // Transforms are held through their objects (a transform lives and dies with its object).
  engine::Ref<engine::GameObject> playerTransform;
  std::vector<EnemyType> enemy;
  int numberToSpawn = 0;
  int repeatTime = 0;
  int originrepeatTime = 0;
  float proximity = 0.f;
  float minDelay = 0.f, maxDelay = 0.f;
  engine::Ref<engine::GameObject> myTransform;
  engine::Vec3 spawnPosition{};
  std::vector<engine::Ref<engine::GameObject>> spawnPoints;
  engine::Ref<engine::GameObject> nextToActive;
  float nextActiveDelay = 0.f;
  bool isDoor = false;
  engine::Ref<DoorManager> doorScript;
  int spawnerHealth = 0;

  void OnEnable() override;
  void OnDisable() override;

  // The first two steps of the switch-on.
  void SetInitialReferences();
  // spawnerHealth = the health of the first pooled enemy of each kind of one batch, summed.
  void SpawnerHealthCounter();

 private:
  engine::Routine FindPlayer();
  engine::Routine ProximityPoll();
  engine::Routine Spawn();
};

}  // namespace VornakAI
