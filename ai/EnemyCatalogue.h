// The AI fighter templates (data/enemies.json): for each template its kind (networked or local), the
// bot's team, the numbers of its health component, the anchor of its health bar and its hit
// colliders. The template builder (scenes/EnemyBuilder) makes objects from them.
//
// Callers may rely on: a loaded catalogue has unique template names and holds the two networked bots
// "SoldierA" (team 1) and "SoldierB" (team 2); every template has at least one hit collider, each a box
// with a multiplier of 1 or 2; a networked template has team 1 or 2 and a local one carries no team. A
// broken file throws engine::DataError naming the file and the field.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/DataFile.h"
#include "platform/engine/Math.h"

class EnemyCatalogue {
 public:
  static constexpr const char* kBotTeamA = "SoldierA";
  static constexpr const char* kBotTeamB = "SoldierB";

  struct HitCollider {
    std::string name;
    engine::Vec3 center{0.f};
    engine::Vec3 size{1.f};
    int damageMultiplier = 1;
    bool shouldRemoveCollider = false;
  };
  struct Entry {
    std::string templateName;
    std::string enemyName;
    bool networked = false;
    int teamID = 0;
    int maxHealth = 100;
    int prize = 0;
    bool dropRandom = false;
    int dropChance = 0;
    int unitXp = 0;
    engine::Vec3 bar{0.f};  // the health bar's anchor, in the fighter's space
    std::vector<HitCollider> hitColliders;
  };

  static EnemyCatalogue Load(const std::string& path);
  static EnemyCatalogue Parse(const std::string& text, const std::string& name);
  static EnemyCatalogue FromNode(const engine::DataNode& root);
  static const EnemyCatalogue& Shipped();

  const std::vector<Entry>& entries() const { return entries_; }
  // The template of that name; nullptr when there is none.
  const Entry* Find(const std::string& templateName) const;

 private:
  std::vector<Entry> entries_;
};
