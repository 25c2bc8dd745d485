/*
 * Turns the enemy data file into checked template entries and answers lookups by name. Control
 * runs from Load or Parse to FromNode, which reads the projectiles first, then each enemy through
 * ReadEntry and its helpers, and last makes sure the two required bots exist. The helpers check
 * one template's own values, while rules between templates sit in FromNode. A failed check throws,
 * so no half-read catalogue reaches a caller.
 */
#include "ai/EnemyCatalogue.h"

#include <memory>
#include <utility>

#include "ai/Enemy_TakeDamage.h"
#include "platform/engine/DataChecks.h"

namespace {

constexpr int kMaxNumber = 1000000;
constexpr std::size_t kMaxHitColliders = 32;
constexpr std::size_t kMaxParts = 16;
constexpr float kMaxSpeed = 50.f;
constexpr float kMaxRange = 500.f;

using engine::DataNode;
namespace data = engine::data;

EnemyCatalogue::Box ReadBox(const DataNode& n) {
  data::OnlyKeys(n, {"name", "center", "size"});
  EnemyCatalogue::Box b;
  b.name = data::Name(n["name"]);
  b.center = data::Position(n["center"]);
  b.size = data::Size(n["size"]);
  return b;
}

EnemyCatalogue::HitCollider ReadHitCollider(const DataNode& n) {
  data::OnlyKeys(n, {"name", "center", "size", "damageMultiplier", "shouldRemoveCollider"});
  EnemyCatalogue::HitCollider c;
  c.name = data::Name(n["name"]);
  c.center = data::Position(n["center"]);
  c.size = data::Size(n["size"]);
  c.damageMultiplier =
      n["damageMultiplier"].Int(Enemy_TakeDamage::kMinMultiplier, Enemy_TakeDamage::kMaxMultiplier);
  c.shouldRemoveCollider = n.BoolOr("shouldRemoveCollider", false);
  return c;
}

// A list of named boxes, each name used once in the template (`used` gathers them).
template <class T, class Read>
std::vector<T> ReadParts(const DataNode& list, std::size_t max, std::vector<std::string>& used, Read read) {
  if (list.size() > max) list.Fail("must hold at most " + std::to_string(max) + " entries");
  std::vector<T> out;
  for (const DataNode& item : list.Items()) {
    T part = read(item);
    for (const std::string& name : used) {
      if (name == part.name)
        item["name"].Fail("\"" + part.name + "\" is used by another part of the template");
    }
    // Recorded before the move below, after which part.name can no longer be relied on.
    used.push_back(part.name);
    out.push_back(std::move(part));
  }
  return out;
}

EnemyCatalogue::Navigation ReadNavigation(const DataNode& n) {
  data::OnlyKeys(n, {"pursueSpeed", "originSpeed", "regularSpeed", "heightMin", "heightMax", "wanderRange",
                     "acceleration", "angularSpeed"});
  EnemyCatalogue::Navigation v;
  // The three speeds are read without a fallback; the struct's 3.5 stays only in a template with
  // no navigation block.
  v.pursueSpeed = n["pursueSpeed"].Float(0.f, kMaxSpeed);
  v.originSpeed = n["originSpeed"].Float(0.f, kMaxSpeed);
  v.regularSpeed = n["regularSpeed"].Float(0.f, kMaxSpeed);
  v.heightMin = n.Has("heightMin") ? n["heightMin"].Float(-5.f, 5.f) : 0.f;
  v.heightMax = n.Has("heightMax") ? n["heightMax"].Float(-5.f, 5.f) : 0.f;
  // Compared after the fallbacks are filled in, so an omitted limit counts as 0: heightMin 0.5
  // alone is refused, heightMin -0.5 alone gives the range -0.5 to 0.
  if (v.heightMax < v.heightMin) n["heightMax"].Fail("must not be below heightMin");
  v.wanderRange = n.Has("wanderRange") ? n["wanderRange"].Float(0.f, kMaxRange) : 50.f;
  v.acceleration = n.Has("acceleration") ? n["acceleration"].Float(0.1f, 1000.f) : 8.f;
  v.angularSpeed = n.Has("angularSpeed") ? n["angularSpeed"].Float(0.f, 3600.f) : 120.f;
  return v;
}

EnemyCatalogue::Attack ReadAttack(const DataNode& n) {
  data::OnlyKeys(n, {"ranged", "attackRate", "attackDamage", "range", "randomRange", "bulletClip", "emitter",
                     "offsetAim", "projectile", "bulletForwardForce"});
  EnemyCatalogue::Attack a;
  a.ranged = n["ranged"].Bool();
  a.attackRate = n["attackRate"].Float(0.01f, 100.f);
  a.attackDamage = n["attackDamage"].Int(0, kMaxNumber);
  a.range = n["range"].Float(0.f, kMaxRange);
  if (n.Has("randomRange")) {
    const std::vector<float> r = data::FloatTable(n["randomRange"], 2, 0.f, kMaxRange);
    // Equal ends are accepted: [5, 5] gives a fixed range, [5, 12] gives minRange 5 and maxRange
    // 12, and [12, 5] is refused.
    if (r[1] < r[0]) n["randomRange"].Fail("must run from low to high");
    a.randomRange = true;
    a.minRange = r[0];
    a.maxRange = r[1];
  }
  // This fallback repeats the struct's default, which by itself covers only templates without an
  // attack block. Change both together, or the magazine size will depend on whether the block is
  // present.
  a.bulletClip = n.Has("bulletClip") ? n["bulletClip"].Int(1, 1000) : 30;
  a.emitter = n.Has("emitter") ? data::Position(n["emitter"]) : a.emitter;
  a.offsetAim = n.Has("offsetAim") ? data::Euler(n["offsetAim"]) : a.offsetAim;
  a.projectile = n.Has("projectile") ? data::Name(n["projectile"]) : "";
  a.bulletForwardForce = n.Has("bulletForwardForce") ? n["bulletForwardForce"].Float(0.f, 100000.f) : 0.f;
  return a;
}

EnemyCatalogue::Sounds ReadSounds(const DataNode& n) {
  data::OnlyKeys(n, {"spawn", "hit", "attack", "death"});
  EnemyCatalogue::Sounds s;
  s.spawn = n.StringOr("spawn", "");
  s.hit = n.StringOr("hit", "");
  s.attack = n.StringOr("attack", "");
  s.death = n.StringOr("death", "");
  return s;
}

EnemyCatalogue::Entry ReadEntry(const DataNode& n) {
  // Checked before any field is read: a misspelt optional key would otherwise go unnoticed and
  // leave its default in force.
  data::OnlyKeys(n, {"template",   "enemyName",   "networked",  "teamID", "maxHealth",     "prize",
                     "dropRandom", "dropChance",  "unitXp",     "bar",    "hitColliders",  "body",
                     "head",       "detecRadius", "navigation", "attack", "animator",      "ragdollActive",
                     "meshes",     "ragdoll",     "limbs",      "sounds", "collisionField"});
  EnemyCatalogue::Entry e;
  e.templateName = data::Name(n["template"]);
  e.enemyName = data::Name(n["enemyName"]);
  e.networked = n["networked"].Bool();
  // Required for a networked bot, optional for a local one. A local template that omits it keeps
  // team 0 and is a campaign enemy; one that gives 1 or 2 makes ghost() true.
  if (e.networked || n.Has("teamID")) e.teamID = n["teamID"].Int(1, 2);
  e.maxHealth = n["maxHealth"].Int(1, kMaxNumber);
  e.prize = n["prize"].Int(0, kMaxNumber);
  e.dropRandom = n["dropRandom"].Bool();
  e.dropChance = n["dropChance"].Int(0, 1000);
  e.unitXp = n["unitXp"].Int(0, kMaxNumber);
  e.bar = data::Position(n["bar"]);
  // One list serves the three ReadParts calls below, so a limb may not take the name of a hit
  // collider or ragdoll bone either.
  std::vector<std::string> used;
  const DataNode colliders = n["hitColliders"];
  // ReadParts checks only the upper limit, so an empty list has to be refused here. Ragdoll and
  // limbs may be empty.
  if (colliders.size() == 0)
    colliders.Fail("must hold 1 to " + std::to_string(kMaxHitColliders) + " hit colliders");
  e.hitColliders = ReadParts<EnemyCatalogue::HitCollider>(colliders, kMaxHitColliders, used, ReadHitCollider);
  if (n.Has("body")) {
    const DataNode body = n["body"];
    data::OnlyKeys(body, {"radius", "height"});
    e.bodyRadius = body["radius"].Float(0.05f, 5.f);
    e.bodyHeight = body["height"].Float(0.1f, 10.f);
    // A capsule's two round ends alone take up twice the radius: radius 0.4 needs a height of at
    // least 0.8. The default body, 0.4 by 2, meets this without a check.
    if (e.bodyHeight < 2.f * e.bodyRadius) body["height"].Fail("must be at least twice the radius");
  }
  if (n.Has("head")) e.head = data::Position(n["head"]);
  if (n.Has("detecRadius")) e.detecRadius = n["detecRadius"].Float(0.f, 1000.f);
  if (n.Has("navigation")) e.navigation = ReadNavigation(n["navigation"]);
  if (n.Has("attack")) e.attack = ReadAttack(n["attack"]);
  if (n.Has("animator")) e.animator = data::Name(n["animator"]);
  e.ragdollActive = n.BoolOr("ragdollActive", false);
  e.meshes = n.Has("meshes") ? n["meshes"].Int(1, 16) : 1;
  if (n.Has("ragdoll")) e.ragdoll = ReadParts<EnemyCatalogue::Box>(n["ragdoll"], kMaxParts, used, ReadBox);
  if (n.Has("limbs")) e.limbs = ReadParts<EnemyCatalogue::Box>(n["limbs"], kMaxParts, used, ReadBox);
  if (n.Has("sounds")) e.sounds = ReadSounds(n["sounds"]);
  e.collisionField = n.BoolOr("collisionField", false);
  // These rules look at the finished entry, so defaults count too: a networked bot that omits
  // meshes has 1, and one that omits attack is not ranged, and both are refused. When the block is
  // absent the error is reported on the whole entry, as there is no field to point at.
  if (e.networked) {
    // An online bot's mesh follows its id modulo three; its shots are rays, not projectiles.
    if (e.meshes < EnemyCatalogue::kOnlineMeshes)
      (n.Has("meshes") ? n["meshes"] : n).Fail("an online bot needs at least 3 meshes");
    if (!e.attack.ranged || !e.attack.projectile.empty())
      (n.Has("attack") ? n["attack"] : n)
          .Fail("an online bot shoots rays: a ranged attack without projectile");
  } else if (e.attack.ranged && e.attack.projectile.empty()) {
    (n.Has("attack") ? n["attack"] : n).Fail("a ranged local fighter needs a projectile");
  }
  return e;
}

EnemyCatalogue::Projectile ReadProjectile(const DataNode& n) {
  data::OnlyKeys(n, {"template", "radius", "mass", "timeOut"});
  EnemyCatalogue::Projectile p;
  p.templateName = data::Name(n["template"]);
  p.radius = n["radius"].Float(0.01f, 5.f);
  p.mass = n["mass"].Float(0.001f, 1000.f);
  p.timeOut = n["timeOut"].Float(0.1f, 600.f);
  return p;
}

}  // namespace

EnemyCatalogue EnemyCatalogue::Load(const std::string& path) {
  return FromNode(engine::DataFile::Load(path).root());
}

EnemyCatalogue EnemyCatalogue::Parse(const std::string& text, const std::string& name) {
  return FromNode(engine::DataFile::Parse(text, name).root());
}

EnemyCatalogue EnemyCatalogue::FromNode(const DataNode& root) {
  data::OnlyKeys(root, {"enemies", "projectiles"});
  EnemyCatalogue c;
  // Read before the enemies, whatever the order in the file, because each enemy's projectile name
  // is looked up among them below.
  if (root.Has("projectiles")) {
    for (const DataNode& n : root["projectiles"].Items()) {
      Projectile p = ReadProjectile(n);
      if (c.FindProjectile(p.templateName))
        n["template"].Fail("\"" + p.templateName + "\" is used by another projectile");
      c.projectiles_.push_back(std::move(p));
    }
  }
  const DataNode list = root["enemies"];
  for (const DataNode& n : list.Items()) {
    Entry e = ReadEntry(n);
    // Enemies and projectiles share one set of names, so an enemy may not be called the same as a
    // projectile.
    if (c.Find(e.templateName) || c.FindProjectile(e.templateName))
      n["template"].Fail("\"" + e.templateName + "\" is used by another template");
    // Applies to any attack that names a projectile, even one that is not ranged.
    if (!e.attack.projectile.empty() && !c.FindProjectile(e.attack.projectile))
      n["attack"]["projectile"].Fail("\"" + e.attack.projectile + "\" is none of the file's projectiles");
    c.entries_.push_back(std::move(e));
  }
  // The bot spawner creates these two by name, one per team.
  for (const auto& [bot, team] : {std::pair{kBotTeamA, 1}, std::pair{kBotTeamB, 2}}) {
    // Tested after the whole list is read, so the two bots may stand anywhere in it. A "SoldierA"
    // with team 2 fails just as a missing one does.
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

// Exact match by linear search. The pointer leads into entries_, so it must not outlive the
// catalogue.
const EnemyCatalogue::Entry* EnemyCatalogue::Find(const std::string& templateName) const {
  for (const Entry& e : entries_) {
    if (e.templateName == templateName) return &e;
  }
  return nullptr;
}

const EnemyCatalogue::Projectile* EnemyCatalogue::FindProjectile(const std::string& templateName) const {
  for (const Projectile& p : projectiles_) {
    if (p.templateName == templateName) return &p;
  }
  return nullptr;
}

std::vector<std::string> EnemyCatalogue::GhostTemplates(int teamID) const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) {
    // ghost() already demands a team other than 0, so asking for team 0 gives an empty list rather
    // than the campaign enemies.
    if (e.ghost() && e.teamID == teamID) out.push_back(e.templateName);
  }
  return out;
}
