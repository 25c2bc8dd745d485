// The figures of the ten bot weapons (data/bot_weapons.json), by bot weapon index 0..9: the index a
// bot's room record "AIWeapon" holds and the position of the weapon model in the bot template.
//
// Callers may rely on: a loaded table has exactly kCount entries in index order with damage of at
// least 1, a magazine of at least one round and at least 0.01 s between shots; a broken file throws
// engine::DataError naming the file and the field.
#pragma once

#include <string>
#include <vector>

#include "ai/Enemy_Weapon.h"
#include "platform/engine/DataFile.h"

class BotWeaponCatalogue {
 public:
  static constexpr int kCount = 10;

  struct Entry {
    std::string name;
    std::string fireSound;
    int damage = 0;
    int bulletClip = 0;
    float attackRate = 0.1f;
  };

  static BotWeaponCatalogue Load(const std::string& path);
  static BotWeaponCatalogue Parse(const std::string& text, const std::string& name);
  static BotWeaponCatalogue FromNode(const engine::DataNode& root);
  static const BotWeaponCatalogue& Shipped();

  const std::vector<Entry>& entries() const { return entries_; }
  // Copies entry `index` into a weapon model's record; false (record untouched) outside 0..kCount-1.
  bool Apply(int index, Enemy_Weapon& record) const;

 private:
  std::vector<Entry> entries_;
};
