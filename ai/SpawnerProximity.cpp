/*
 * Runs one spawn zone from waiting to hand-over. Enabling it starts two polls, one looking for the
 * player and one measuring the distance. The first time the player is near enough, the second poll
 * starts Spawn and ends. Spawn releases its batches through the enemy pool, then opens a door or
 * wakes the next object and switches its own object off, and disabling stops whatever still runs.
 */
#include "ai/SpawnerProximity.h"

#include "ai/DoorManager.h"
#include "ai/Enemy_Health.h"
#include "ai/Enemy_Pooling.h"
#include "core/sound/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"

namespace VornakAI {

namespace {

void SingleplayerMusic(bool play) {
  if (SoundController* sound = SoundController::Static()) sound->BackgroundMusic_Singleplayer(play);
}

}  // namespace

const std::vector<std::string>& SpawnerProximity::EnemyTypeNames() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<std::string> names{"Skeleton_0",
                                              "Skeleton_1",
                                              "Skeleton_2",
                                              "Skeleton_Archer_0",
                                              "Skeleton_Archer_1",
                                              "Skeleton_Archer_Boss",
                                              "Minotaur_0",
                                              "Minotaur_1",
                                              "Minotaur_2",
                                              "Minotaur_Boss",
                                              "MagicTortoise_0",
                                              "MagicTortoise_1",
                                              "MagicTortoise_Boss",
                                              "Wolf_0",
                                              "Wolf_1",
                                              "Wolf_Boss",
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
                                              "CobraRanger_0"};
  return names;
}

void SpawnerProximity::SetInitialReferences() {
  // Spawn counts this copy down and leaves repeatTime untouched, so each enabling starts with the
  // full number of batches.
  originrepeatTime = repeatTime;
  myTransform = &gameObject();
}

void SpawnerProximity::OnEnable() {
  // Must precede the routines: Spawn reads the batch counter set here.
  SetInitialReferences();
  StartRoutine(FindPlayer());
  StartRoutine(ProximityPoll());
}

void SpawnerProximity::OnDisable() {
  // Switching only the component off ends the zone too.
  StopAllRoutines();
}

engine::Routine SpawnerProximity::FindPlayer() {
  while (true) {
    // Keeps looking after a success, so a player object that goes away is replaced by the next one
    // found.
    if (!playerTransform) {
      if (engine::GameObject* player = engine::FindWithTag("Player")) playerTransform = player;
    }
    co_await engine::WaitSeconds(kPollSeconds);
  }
}

engine::Routine SpawnerProximity::ProximityPoll() {
  while (true) {
    if (playerTransform &&
        engine::Distance(transform().position(), playerTransform->transform().position()) < proximity) {
      StartRoutine(Spawn());
      // Ending here limits the zone to one Spawn per enabling; walking out and back in starts no
      // second.
      co_return;
    }
    co_await engine::WaitSeconds(kPollSeconds);
  }
}

engine::Routine SpawnerProximity::Spawn() {
  SingleplayerMusic(true);
  while (originrepeatTime > 0) {
    // The index i is both the release count and the slot in enemy. With numberToSpawn 3 and two
    // batches, slots 0 to 2 are used twice, for at most 6 enemies.
    for (int i = 0; i < numberToSpawn; ++i) {
      // The data's checks keep both lists filled; a slot without a kind or a point releases nothing.
      if (!spawnPoints.empty()) {
        const int point = engine::Random::Range(0, static_cast<int>(spawnPoints.size()));
        const engine::Ref<engine::GameObject>& at = spawnPoints[static_cast<std::size_t>(point)];
        if (at) spawnPosition = at->transform().position();
        Enemy_Pooling* pool = Enemy_Pooling::Instance();
        if (at && pool && i < static_cast<int>(enemy.size()))
          pool->SpawnEnemy(spawnPosition, static_cast<int>(enemy[static_cast<std::size_t>(i)]));
      }
      // Keeps two releases out of the same frame even when the drawn delay is 0. A slot that
      // released nothing waits as well.
      co_await engine::NextFrame();
      co_await engine::WaitSeconds(engine::Random::Range(minDelay, maxDelay));
    }
    // Also waited after the last batch, so the hand-over comes nextActiveDelay plus
    // kHandOverSeconds after that batch ends.
    co_await engine::WaitSeconds(nextActiveDelay);
    --originrepeatTime;
  }
  co_await engine::WaitSeconds(kHandOverSeconds);
  // The flag alone picks the branch: with isDoor set, nextToActive is not used. The music stops
  // only for a door and plays on into a following zone.
  if (isDoor) {
    if (DoorManager* door = doorScript.get()) {
      SingleplayerMusic(false);
      door->setEnabled(true);
      if (physics::Collider* volume = door->collider.get()) volume->setEnabled(true);
    }
  } else if (engine::GameObject* next = nextToActive.get()) {
    next->SetActive(true);
  }
  // Has to come last: switching the object off runs OnDisable, which stops this very routine.
  gameObject().SetActive(false);
}

// Adds up the health of one batch, not of all repeats, reading the first pooled object of each
// slot's kind as the sample. Slots whose samples have 100, 100 and 250 give 450.
void SpawnerProximity::SpawnerHealthCounter() {
  spawnerHealth = 0;
  Enemy_Pooling* pool = Enemy_Pooling::Instance();
  if (!pool) return;
  for (int i = 0; i < numberToSpawn && i < static_cast<int>(enemy.size()); ++i) {
    const int kind = static_cast<int>(enemy[static_cast<std::size_t>(i)]);
    // The kind indexes the pools below, so a value outside their range is skipped first.
    if (kind < 0 || kind >= Enemy_Pooling::kTypes) continue;
    const auto& list = pool->pools[static_cast<std::size_t>(kind)];
    if (list.empty() || !list.front()) continue;
    if (auto* health = list.front()->GetComponent<Enemy_Health>()) spawnerHealth += health->enemyHealth;
  }
}

}  // namespace VornakAI
