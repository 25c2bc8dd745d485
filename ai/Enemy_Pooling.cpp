/*
 * Reuses enemies that were placed in advance instead of creating them. A request names a type
 * number, which selects a list; a routine takes an inactive entry, moves it, activates it and then
 * resets it, with waits between the steps. The active state is the only record of which entries
 * are in use, so deactivating an enemy is what returns it to the pool.
 */
#include "ai/Enemy_Pooling.h"

#include "ai/Enemy_Reset.h"
#include "core/singletons/LastWoken.h"

Enemy_Pooling* Enemy_Pooling::Instance() {
  return LastWoken<Enemy_Pooling>::Get();
}

// A name's position is its type number and the index into pools, so the order must not change:
// "wolf_0" is 13. Fewer names than kTypes would still compile and leave null pointers at the end,
// which the comparison in TypeOfList cannot take.
const std::array<const char*, Enemy_Pooling::kTypes>& Enemy_Pooling::ListNames() {
  static const std::array<const char*, kTypes> names{"skeleton0",
                                                     "skeleton1",
                                                     "skeleton2",
                                                     "skeletonArcher0",
                                                     "skeletonArcher1",
                                                     "skeletonArcherBoss",
                                                     "minotaur_0",
                                                     "minotaur_1",
                                                     "minotaur_2",
                                                     "minotaur_Boss",
                                                     "magicTortoise_0",
                                                     "magicTortoise_1",
                                                     "magicTortoise_Boss",
                                                     "wolf_0",
                                                     "wolf_1",
                                                     "wolf_Boss",
                                                     "Cobra_0",
                                                     "Cobra_1",
                                                     "Cobra_2",
                                                     "Cobra_Boss",
                                                     "Manticore_0",
                                                     "Manticore_1",
                                                     "Bat_0",
                                                     "Bat_1",
                                                     "Bat_2",
                                                     "Bat_Boss",
                                                     "BatMelee_0",
                                                     "Cobra_Ranger"};
  return names;
}

int Enemy_Pooling::TypeOfList(const std::string& listName) {
  // The match is exact, including case: "wolf_0" gives 13, "Wolf_0" gives -1, and SpawnRoutine
  // drops a request for -1.
  for (int i = 0; i < kTypes; ++i) {
    if (listName == ListNames()[static_cast<std::size_t>(i)]) return i;
  }
  return -1;
}

void Enemy_Pooling::Start() {
  LastWoken<Enemy_Pooling>::Set(this);
}

void Enemy_Pooling::SpawnEnemy(const engine::Vec3& pos, int enemyNumber) {
  StartRoutine(SpawnRoutine(pos, enemyNumber));
}

// The position is taken by value because the routine goes on after SpawnEnemy has returned, when
// the caller's vector may be gone.
engine::Routine Enemy_Pooling::SpawnRoutine(engine::Vec3 pos, int enemyNumber) {
  if (enemyNumber < 0 || enemyNumber >= kTypes) {
    co_await engine::NextFrame();
    co_return;
  }
  // Held as a Ref, not a plain pointer, because the object may be destroyed during a wait; it is
  // tested again after each one before use.
  engine::Ref<engine::GameObject> taken;
  for (const engine::Ref<engine::GameObject>& entry : pools[static_cast<std::size_t>(enemyNumber)]) {
    if (entry && !entry->activeInHierarchy()) {
      taken = entry;
      break;
    }
  }
  if (!taken) {
    co_await engine::NextFrame();
    co_return;
  }
  // Moved while still inactive, so the enemy does not appear at its old place and its enable steps
  // already find the new position.
  taken->transform().setPosition(pos);
  co_await engine::WaitSeconds(kPlaceSeconds);
  if (!taken) co_return;
  taken->SetActive(true);
  co_await engine::WaitSeconds(kActivateSeconds);
  if (!taken) co_return;
  // Comes last, about 0.3 s after the request, because the reset is meant for an enemy whose
  // components have already been enabled.
  if (Enemy_Reset* reset = taken->GetComponent<Enemy_Reset>()) reset->EnemyReset(pos);
  co_await engine::NextFrame();
}

void Enemy_Pooling::ResetEnemyPooling() {
  for (const auto& list : pools) {
    for (const engine::Ref<engine::GameObject>& entry : list) {
      // Entries already inactive are simply set inactive again, and empty references are skipped.
      if (entry) entry->SetActive(false);
    }
  }
}
