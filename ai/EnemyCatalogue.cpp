#include "ai/EnemyCatalogue.h"

#include <memory>
#include <utility>

#include "ai/Enemy_TakeDamage.h"
#include "platform/engine/DataChecks.h"

namespace {

constexpr int kMaxNumber = 1000000;
constexpr std::size_t kMaxHitColliders = 32;

EnemyCatalogue::HitCollider ReadHitCollider(const engine::DataNode& n) {
  engine::data::OnlyKeys(n, {"name", "center", "size", "damageMultiplier", "shouldRemoveCollider"});
  EnemyCatalogue::HitCollider c;
  c.name = engine::data::Name(n["name"]);
  c.center = engine::data::Position(n["center"]);
  c.size = engine::data::Size(n["size"]);
  c.damageMultiplier =
      n["damageMultiplier"].Int(Enemy_TakeDamage::kMinMultiplier, Enemy_TakeDamage::kMaxMultiplier);
  c.shouldRemoveCollider = n.BoolOr("shouldRemoveCollider", false);
  return c;
}

EnemyCatalogue::Entry ReadEntry(const engine::DataNode& n) {
  engine::data::OnlyKeys(n, {"template", "enemyName", "networked", "teamID", "maxHealth", "prize",
                             "dropRandom", "dropChance", "unitXp", "bar", "hitColliders"});
  EnemyCatalogue::Entry e;
  e.templateName = engine::data::Name(n["template"]);
  e.enemyName = engine::data::Name(n["enemyName"]);
  e.networked = n["networked"].Bool();
  if (e.networked) {
    e.teamID = n["teamID"].Int(1, 2);
  } else if (n.Has("teamID")) {
    n["teamID"].Fail("only a networked bot carries a team");
  }
  e.maxHealth = n["maxHealth"].Int(1, kMaxNumber);
  e.prize = n["prize"].Int(0, kMaxNumber);
  e.dropRandom = n["dropRandom"].Bool();
  e.dropChance = n["dropChance"].Int(0, 1000);
  e.unitXp = n["unitXp"].Int(0, kMaxNumber);
  e.bar = engine::data::Position(n["bar"]);
  const engine::DataNode colliders = n["hitColliders"];
  if (colliders.size() == 0 || colliders.size() > kMaxHitColliders)
    colliders.Fail("must hold 1 to " + std::to_string(kMaxHitColliders) + " hit colliders");
  for (const engine::DataNode& c : colliders.Items()) {
    EnemyCatalogue::HitCollider hit = ReadHitCollider(c);
    for (const auto& other : e.hitColliders) {
      if (other.name == hit.name) c["name"].Fail("\"" + hit.name + "\" is used by another hit collider");
    }
    e.hitColliders.push_back(std::move(hit));
  }
  return e;
}

}  // namespace

EnemyCatalogue EnemyCatalogue::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

EnemyCatalogue EnemyCatalogue::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

EnemyCatalogue EnemyCatalogue::FromNode(const engine::DataNode& root) {
  engine::data::OnlyKeys(root, {"enemies"});
  const engine::DataNode list = root["enemies"];
  EnemyCatalogue c;
  for (const engine::DataNode& n : list.Items()) {
    Entry e = ReadEntry(n);
    if (c.Find(e.templateName)) n["template"].Fail("\"" + e.templateName + "\" is used by another template");
    c.entries_.push_back(std::move(e));
  }
  // The bot spawner creates these two by name, one per team.
  for (const auto& [bot, team] : {std::pair{kBotTeamA, 1}, std::pair{kBotTeamB, 2}}) {
    const Entry* e = c.Find(bot);
    if (!e || !e->networked || e->teamID != team) {
      list.Fail(std::string("must hold the networked bot \"") + bot + "\" of team " + std::to_string(team));
    }
  }
  return c;
}

const EnemyCatalogue& EnemyCatalogue::Shipped() {
  thread_local std::unique_ptr<EnemyCatalogue> shipped;
  if (!shipped) shipped = std::make_unique<EnemyCatalogue>(Load(engine::DataPath("enemies.json")));
  return *shipped;
}

const EnemyCatalogue::Entry* EnemyCatalogue::Find(const std::string& templateName) const {
  for (const Entry& e : entries_) {
    if (e.templateName == templateName) return &e;
  }
  return nullptr;
}
