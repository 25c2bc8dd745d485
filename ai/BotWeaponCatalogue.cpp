/*
 * Loads and checks the bot weapon table, then copies single entries into weapon records. Load and
 * Parse both end in FromNode, which throws on a bad field and so never returns a partial table.
 * Shipped keeps one loaded table per thread for callers that need the game's own data.
 */
#include "ai/BotWeaponCatalogue.h"

#include <memory>

#include "platform/engine/DataChecks.h"

BotWeaponCatalogue BotWeaponCatalogue::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

BotWeaponCatalogue BotWeaponCatalogue::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

BotWeaponCatalogue BotWeaponCatalogue::FromNode(const engine::DataNode& root) {
  engine::data::OnlyKeys(root, {"botWeapons"});
  const engine::DataNode list = root["botWeapons"];
  if (list.size() != static_cast<std::size_t>(kCount)) list.Fail("must hold the 10 bot weapons");
  BotWeaponCatalogue c;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataNode n = list[i];
    engine::data::OnlyKeys(n, {"index", "name", "damage", "bulletClip", "attackRate", "fireSound"});
    // The stored index must match the position, because Apply uses its index directly as a vector
    // subscript: the third entry must say 2.
    if (n["index"].Int() != static_cast<int>(i))
      n["index"].Fail("must be " + std::to_string(i) + " (listed in index order)");
    Entry e;
    e.name = engine::data::Name(n["name"]);
    e.damage = n["damage"].Int(1, 100000);
    e.bulletClip = n["bulletClip"].Int(1, 1000);
    e.attackRate = n["attackRate"].Float(0.01f, 10.f);
    e.fireSound = n["fireSound"].String();
    c.entries_.push_back(std::move(e));
  }
  return c;
}

const BotWeaponCatalogue& BotWeaponCatalogue::Shipped() {
  thread_local std::unique_ptr<BotWeaponCatalogue> shipped;
  // A Load that throws leaves the pointer empty, so the next call tries again.
  if (!shipped) shipped = std::make_unique<BotWeaponCatalogue>(Load(engine::DataPath("bot_weapons.json")));
  return *shipped;
}

bool BotWeaponCatalogue::Apply(int index, Enemy_Weapon& record) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return false;
  const Entry& e = entries_[static_cast<std::size_t>(index)];
  record.fireSound = audio::MakeClip(e.fireSound);
  record.damage = e.damage;
  record.bulletClip = e.bulletClip;
  record.attackRate = e.attackRate;
  return true;
}
