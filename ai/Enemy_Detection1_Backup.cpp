#include "ai/Enemy_Detection1_Backup.h"

#include "ai/Enemy_Master.h"

void Enemy_Detection1_Backup::AddTransformToList(engine::GameObject* gelenEnemy) {
  if (!gelenEnemy) return;
  if (enemies.empty()) {
    enemies.emplace_back(gelenEnemy);
    return;
  }
  for (const auto& entry : enemies) {
    // An entry whose object is gone bears no name: it differs too.
    const engine::GameObject* go = entry.get();
    if (!go || go->name() != gelenEnemy->name()) {
      enemies.emplace_back(gelenEnemy);
      return;
    }
  }
}

void Enemy_Detection1_Backup::SightBlocked() {
  if (Enemy_Master* hub = enemyMaster.get()) hub->CallEventEnemyLostTarget();
}
