// The weapon catalogue (data/weapons.json): the 21 arsenal weapons, the special weapons, the armour,
// and each weapon's in-match record.
//
// Weapon indices: 0-4 pistols (the secondary weapons), 5-9 submachine guns, 10-14 rifles, 15-17
// shotguns, 18-20 sniper rifles; a primary's index is its weapon index minus 5. Special weapons follow
// at 21 and up (the knife), as the soldier's lists are appended secondary, primary, special. So
// weapons() is as long as every weapon index a soldier can hold, and arsenal tables (prices) are as
// long as the 21 weapons the arsenal sells.
//
// Callers may rely on: a loaded catalogue passed every check (indices in order, each weapon in its
// band's category, unique names, 50-entry upgrade tables, fire rates of at least 0.01 s, magazines of
// at least one round, ...); a broken file throws engine::DataError naming the file and the field.
#pragma once

#include <string>
#include <vector>

#include "player/PlayerWeapons.h"
#include "player/WeaponStats.h"

class WeaponCatalogue {
 public:
  static constexpr int kArsenalWeapons = 21;
  static constexpr int kPistols = 5;

  // The band of a weapon index: "pistol", "smg", "rifle", "shotgun", "sniper"; "special" from 21.
  static std::string CategoryOf(int weaponIndex);

  static WeaponCatalogue Load(const std::string& path);
  static WeaponCatalogue Parse(const std::string& text, const std::string& name);
  static WeaponCatalogue FromNode(const engine::DataNode& root);
  // The shipped catalogue, loaded on first use on this thread.
  static const WeaponCatalogue& Shipped();

  // Every weapon by weapon index: the 21 arsenal weapons, then the special weapons.
  const std::vector<WeaponStats>& weapons() const { return weapons_; }
  const WeaponStats& armor() const { return armor_; }
  // Cash prices of the 21 arsenal weapons, by weapon index.
  const std::vector<int>& gunPrices() const { return gunPrices_; }
  // The in-match record of every weapon, by weapon index.
  const std::vector<PlayerWeapons::WeaponSet>& weaponSets() const { return weaponSets_; }
  // The soldier's three lists: pistols, then primaries (5-20), then specials.
  std::vector<PlayerWeapons::WeaponSet> SecondaryWeaponSets() const;
  std::vector<PlayerWeapons::WeaponSet> PrimaryWeaponSets() const;
  std::vector<PlayerWeapons::WeaponSet> SpecialWeaponSets() const;

  // Bounds-checked lookups: nullptr outside the table.
  const WeaponStats* Find(int weaponIndex) const;
  const PlayerWeapons::WeaponSet* FindWeaponSet(int weaponIndex) const;

 private:
  std::vector<WeaponStats> weapons_;
  std::vector<int> gunPrices_;
  std::vector<PlayerWeapons::WeaponSet> weaponSets_;
  WeaponStats armor_;
};
