// The AI fighter templates (data/enemies.json): for each template its kind (online bot, ghost-mode bot or
// campaign enemy), its team, the numbers of its health, perception, navigation and attack, its body
// (capsule, hit colliders, ragdoll bones, limbs, meshes), its animator controller and sounds; and the
// projectile templates ranged local fighters fire. The template builder (scenes/EnemyBuilder) makes
// objects from them.
//
// Callers may rely on: a loaded catalogue has unique template names and holds the two networked bots
// "SoldierA" (team 1) and "SoldierB" (team 2); every template has at least one hit collider, each a box
// with a multiplier of 1 or 2; a networked template has team 1 or 2, three meshes or more and a ranged
// hit-scan attack (no projectile); a local template with a team is a ghost-mode bot; a ranged local
// template names one of the file's projectiles; random ranges run from low to high. A broken file throws
// engine::DataError naming the file and the field.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/DataFile.h"
#include "platform/engine/Math.h"

class EnemyCatalogue {
 public:
  static constexpr const char* kBotTeamA = "SoldierA";
  static constexpr const char* kBotTeamB = "SoldierB";
  static constexpr int kOnlineMeshes = 3;

  struct Box {
    std::string name;
    engine::Vec3 center{0.f};
    engine::Vec3 size{1.f};
  };
  struct HitCollider : Box {
    int damageMultiplier = 1;
    bool shouldRemoveCollider = false;
  };
  struct Navigation {
    float pursueSpeed = 3.5f, originSpeed = 3.5f, regularSpeed = 3.5f;
    float heightMin = 0.f, heightMax = 0.f;
    float wanderRange = 50.f;
    float acceleration = 8.f, angularSpeed = 120.f;
  };
  struct Attack {
    bool ranged = false;
    float attackRate = 1.f;
    int attackDamage = 100;
    float range = 3.5f;
    bool randomRange = false;
    float minRange = 0.f, maxRange = 0.f;
    int bulletClip = 30;
    engine::Vec3 emitter{0.f, 1.4f, 0.5f};
    engine::Vec3 offsetAim{0.f};
    std::string projectile;  // a local ranged fighter's projectile template
    float bulletForwardForce = 0.f;
  };
  struct Sounds {
    std::string spawn, hit, attack, death;
  };
  struct Entry {
    std::string templateName;
    std::string enemyName;
    bool networked = false;
    int teamID = 0;  // an online bot's team; a ghost-mode bot's; 0 for a campaign enemy
    int maxHealth = 100;
    int prize = 0;
    bool dropRandom = false;
    int dropChance = 0;
    int unitXp = 0;
    engine::Vec3 bar{0.f};  // the health bar's anchor, in the fighter's space
    std::vector<HitCollider> hitColliders;
    float bodyRadius = 0.4f, bodyHeight = 2.f;
    engine::Vec3 head{0.f, 1.6f, 0.f};
    float detecRadius = 180.f;
    Navigation navigation;
    Attack attack;
    std::string animator;  // a controller of data/anim/enemy.json; none without
    bool ragdollActive = false;
    int meshes = 1;
    std::vector<Box> ragdoll;  // ragdoll bones below the hips, the first being the hips
    std::vector<Box> limbs;
    Sounds sounds;
    bool collisionField = false;
    // The earlier attack and perception (Enemy_Attack1_Backup, Enemy_Detection1_Backup) in place of the
    // live ones; no shipped entry sets it.
    bool earlierVariants = false;

    bool ghost() const { return !networked && teamID != 0; }
  };
  struct Projectile {
    std::string templateName;
    float radius = 0.1f;
    float mass = 0.05f;
    float timeOut = 5.f;
  };

  static EnemyCatalogue Load(const std::string& path);
  static EnemyCatalogue Parse(const std::string& text, const std::string& name);
  static EnemyCatalogue FromNode(const engine::DataNode& root);
  static const EnemyCatalogue& Shipped();

  const std::vector<Entry>& entries() const { return entries_; }
  const std::vector<Projectile>& projectiles() const { return projectiles_; }
  // The template of that name; nullptr when there is none.
  const Entry* Find(const std::string& templateName) const;
  const Projectile* FindProjectile(const std::string& templateName) const;
  // The ghost-mode bot templates of a team, in file order.
  std::vector<std::string> GhostTemplates(int teamID) const;

 private:
  std::vector<Entry> entries_;
  std::vector<Projectile> projectiles_;
};
