// The enemy pool of a campaign level: every enemy the level can show is placed in advance, inactive,
// in one list per enemy type (the numbering of SpawnerProximity::EnemyType). Nothing is created or
// destroyed while the level runs: a free enemy is one whose object is inactive.
//
// Callers may rely on:
// - Instance() is the pool of the loaded level, set when the pool starts; nullptr without one (the
//   tutorial map): callers then release nothing.
// - SpawnEnemy(pos, n) starts one spawn routine and returns at once. The routine ends after a frame for
//   a type outside 0..27 or a list without a free entry (the request is dropped, nothing reported);
//   otherwise it takes the first free entry of the list, moves it to pos, 0.2 s later activates it (its
//   components' enable steps reset it), 0.1 s later calls its Enemy_Reset::EnemyReset(pos), then waits a
//   frame. Nothing marks the enemy as taken during the 0.2 s: two requests for one type within 0.2 s
//   take the same enemy, which shows once, at the later request's position.
// - ResetEnemyPooling deactivates every entry of every list. Running spawn routines go on: one waiting
//   to activate its enemy still does so afterwards.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

class Enemy_Pooling : public engine::Component {
 public:
  static constexpr int kTypes = 28;
  static constexpr float kPlaceSeconds = 0.2f;
  static constexpr float kActivateSeconds = 0.1f;

  static Enemy_Pooling* Instance();
  // The pool lists' names by type number ("skeleton0" ... "Cobra_Ranger"), as level data names them.
  static const std::array<const char*, kTypes>& ListNames();
  // The type number of a list name, -1 for none.
  static int TypeOfList(const std::string& listName);

  std::array<std::vector<engine::Ref<engine::GameObject>>, kTypes> pools;  // by type number

  void Start() override;

  void SpawnEnemy(const engine::Vec3& pos, int enemyNumber);
  void ResetEnemyPooling();

 private:
  engine::Routine SpawnRoutine(engine::Vec3 pos, int enemyNumber);
};
