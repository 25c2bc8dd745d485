// The AI fighter templates, from data/enemies.json (EnemyCatalogue): what the editor placed on each
// fighter's object, written in code, and the projectile templates ranged local fighters fire.
//
// Register adds one template per catalogue entry under its template name, so Net::InstantiateRoomObject
// ("SoldierA", ...) or Engine::Instantiate("LocalEnemy") builds it, one per projectile ("GhostBullet":
// a trigger sphere on a body without gravity, BulletScript and BulletAutoDestroy), and sets the ragdoll
// layer's pair rules on the client's physics world (EnemyLayers). A fighter's root, on the fighters'
// layer, carries in this order: for an online bot its network view (observing the pose replication and
// Enemy_Serialize), its identity card with the template's team and the tag "Player"; its capsule; the
// hub, Enemy_Info, Enemy_Health, the navigation agent, the animator (the entry's controller of
// data/anim/enemy.json), an audio source, Enemy_Sounds, Enemy_Animation, Enemy_Attack,
// Enemy_Detection (an entry with earlierVariants: Enemy_Attack1_Backup, Enemy_Detection1_Backup),
// Enemy_NavPursue, Enemy_NavWander, Enemy_DestinationReached, Enemy_NavPause, Enemy_Reset,
// Enemy_Dismemberment; an online bot also Mob and Enemy_Serialize, a ghost-mode bot RakipIsimB with its team.
// An online bot's agent, perception, pursuit, wander, arrival and pause start switched off (its identity
// switches them on where the master is). Its children: "Bar" (the hub's barTransform); one object per hit
// collider on the hit-box layer, tagged "HitBox", with a box and Enemy_TakeDamage; "SightPoint" (perception's
// head); "Emitter" (the attack's muzzle point); the ragdoll chain "Hips/..." ending in "Chest" (the
// animator's bone), each ragdoll bone with a box, a body and Enemy_RagdollActivation, the limbs under the
// chest; "Meshes/Body<i>" (mesh renderers, the reset's choice); "SpawnEffect"; "NameLabel"; an online bot's
// "Flag" and its ten weapon models under "Chest/Weapons" (each an Enemy_Weapon from data/bot_weapons.json
// with its "Muzzle"); a ranged local fighter's "Bullet"; a campaign enemy's "CollisionField".
//
// Callers may rely on: nothing here throws once the catalogue has loaded; a missing animation controller
// is logged and leaves the fighter without an animator controller.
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
  static engine::GameObject* Build(engine::Engine& engine, const EnemyCatalogue::Entry& entry,
                                   const EnemyCatalogue& catalogue = EnemyCatalogue::Shipped());
  // Builds one projectile; with autoDestroy it ends its own life after the template's timeOut.
  static engine::GameObject* BuildProjectile(engine::Engine& engine,
                                             const EnemyCatalogue::Projectile& projectile, bool autoDestroy);
};
