// The AI fighter templates, from data/enemies.json (EnemyCatalogue): what the editor placed on each
// enemy's object, written in code.
//
// Register adds one template per catalogue entry under its template name, so Net::InstantiateRoomObject
// ("SoldierA", ...) or Engine::Instantiate("LocalEnemy") builds it. A template's root carries, in this
// order: for a networked bot its network view (observing a pose replication, so the other clients
// follow the master's copy), its identity card with the template's team and the tag "Player"; then the
// hub (networked as the entry says, pv the root's view), Enemy_Info, Enemy_Health with the entry's
// numbers, Enemy_Reset and Enemy_Dismemberment. Its children are "Bar" (the hub's barTransform, at
// the entry's anchor) and one object per hit collider, tagged "HitBox", carrying a box collider and
// Enemy_TakeDamage with the collider's multiplier and removal flag.
//
// Callers may rely on: nothing here throws once the catalogue has loaded.
#pragma once

#include "ai/EnemyCatalogue.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class EnemyBuilder {
 public:
  static constexpr const char* kHitBoxTag = "HitBox";
  static constexpr const char* kBotTag = "Player";

  // Registers every template of `catalogue` (copied, so it need not outlive the engine).
  static void Register(engine::Engine& engine, const EnemyCatalogue& catalogue = EnemyCatalogue::Shipped());
  // Builds one fighter in `engine`'s active scene.
  static engine::GameObject* Build(engine::Engine& engine, const EnemyCatalogue::Entry& entry);
};
