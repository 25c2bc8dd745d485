/*
 * Handles each kind of placed object and volume through one table, whose rows pair a kind name
 * with a field check, a builder and, for some, a linker. CheckObject tests an object's own fields,
 * and CheckMap tests how the objects fit together. The builders here read the fields again without
 * ranges, so they count on those checks having passed. Build makes one object at a time; Link then
 * joins objects by name, once all of them exist. Volumes from the map's own lists take the same
 * route, wrapped by VolumeObject.
 */
#include "match/MapObjectKinds.h"

#include <functional>
#include <map>
#include <set>

#include "ai/Checkpoint.h"
#include "ai/CheckpointManager.h"
#include "ai/DoorManager.h"
#include "ai/Enemy_Pooling.h"
#include "ai/MonsterSpawnerManager.h"
#include "ai/ProbsPoolManager.h"
#include "ai/SpawnerProximity.h"
#include "ai/Trap.h"
#include "ai/TrapSound.h"
#include "ai/TutorBox.h"
#include "economy/GunRentSystem.h"
#include "match/MapMonsterKind.h"
#include "match/MapPropKinds.h"
#include "platform/anim/AnimationClip.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/DataChecks.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/LadderScript.h"
#include "player/Water.h"

namespace {

using FieldCheck = std::function<void(const engine::DataNode& fields)>;
using Builder = std::function<void(const MapObject& object, engine::GameObject& target)>;
using Linker = std::function<void(const MapData& map, const MapObject& object, engine::GameObject& target,
                                  const MapObjectKinds::Lookup& byName)>;

// One row of the table. Rows are filled by position, so the order of these members matters. A row
// that stops after its builder gets a null link, which Link skips.
struct Kind {
  const char* name;
  bool placed;  // may appear in a map's "objects"; the others are the volume lists' kinds
  FieldCheck check;
  Builder build;
  Linker link = nullptr;  // wires references to other objects once every object is built
};

// Level volumes are static triggers: they never move and only report who is inside.
void TriggerBox(engine::GameObject& target, const engine::Vec3& size) {
  auto* box = target.AddComponent<physics::BoxCollider>();
  box->setSize(size);
  box->setStatic(true);
  box->setTrigger(true);
}

// Without a size the object gets no collider. The rows that come through here are checked by
// SizeOnly, which asks for one.
void SizedTrigger(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  if (f.Has("size")) TriggerBox(target, f["size"].Vec3Value());
}

// A floor weapon's "gun".
GunRentSystem::Type FloorGun(const engine::DataNode& gun) {
  using T = GunRentSystem::Type;
  // Serves both the check and the builder, so a gun name added here is accepted and built alike.
  return gun.Choice<T>({{"mp5", T::mp5}, {"ump45", T::ump45}, {"p90", T::p90}});
}

void BuildFloorWeapon(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  TriggerBox(target, f["size"].Vec3Value());
  target.AddComponent<GunRentSystem>()->gun = FloorGun(f["gun"]);
}

// A spot with a volume is armed: it carries its visible marker as its first child, which goes once the
// spot is the saved one.
void BuildCheckpoint(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  auto* spot = target.AddComponent<Checkpoint>();
  spot->checkpointID = f["checkpointID"].Int();
  spot->endGamePoint = f.BoolOr("endGamePoint", false);
  // The size is optional: a spot without one ends here as a bare Checkpoint, with no trigger and
  // no marker.
  if (!f.Has("size")) return;
  TriggerBox(target, f["size"].Vec3Value());
  target.engine().CreateGameObject("Marker", &target.transform());
}

void BuildCheckpointManager(const MapObject& object, engine::GameObject& target) {
  target.AddComponent<CheckpointManager>()->sonLevel = object.fields().BoolOr("sonLevel", false);
}

// ---- the campaign's pieces ---------------------------------------------------------------------------

using Kind_ = VornakAI::SpawnerProximity::EnemyType;

// The enemy type of a type name ("Wolf_0" ...), the pool's list number.
int EnemyType(const engine::DataNode& node) {
  // The number is the name's position in the list, so the third name gives 2. Zones cast it to the
  // enum and the pool uses it as an index, so the order of the names must match both.
  const std::vector<std::string>& names = VornakAI::SpawnerProximity::EnemyTypeNames();
  const std::string name = node.String(names);
  return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

// Tests only the form of the template name. Whether the engine has such a template is found out in
// BuildEnemy.
void CheckEnemy(const engine::DataNode& f) {
  engine::data::OnlyKeys(f, {"template", "type"});
  engine::data::Name(f["template"]);
  EnemyType(f["type"]);
}

// A pooled enemy: its template's fighter, inactive (free) until a zone asks the pool for it.
void BuildEnemy(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  engine::Engine& e = target.engine();
  const std::string templateName = f["template"].String();
  // A missing template is logged and does not stop the build: the placed object stays without a
  // fighter, and LinkPool leaves it out.
  if (!e.HasTemplate(templateName)) {
    engine::Debug::LogError(object.file + ": " + object.path + ": no fighter template \"" + templateName +
                            "\"");
    return;
  }
  engine::GameObject* enemy = e.Instantiate(templateName, &target.transform());
  if (!enemy) return;
  // Local zero puts the fighter exactly where the map placed its parent.
  enemy->transform().setLocalPosition({});
  enemy->SetActive(false);
}

// Relies on BuildEnemy making the fighter the first child of the placed object. A child created
// before it would end up in the pool instead. Null means that no fighter was built.
engine::GameObject* PooledEnemy(engine::GameObject& placed) {
  engine::Transform* child = placed.transform().GetChild(0);
  return child ? &child->gameObject() : nullptr;
}

// Runs at link time because enemies may stand after the pool in the map's list. Each fighter, not
// the placed object around it, goes into the list of its type: type number 2 lands in pools[2]. So
// pools needs a list for every enemy type name.
void LinkPool(const MapData& map, const MapObject&, engine::GameObject& target,
              const MapObjectKinds::Lookup& byName) {
  auto* pool = target.GetComponent<Enemy_Pooling>();
  for (const MapObject* enemy : map.ObjectsOfKind("Enemy")) {
    engine::GameObject* placed = byName(enemy->name);
    engine::GameObject* fighter = placed ? PooledEnemy(*placed) : nullptr;
    if (fighter) pool->pools[static_cast<std::size_t>(EnemyType(enemy->fields()["type"]))].push_back(fighter);
  }
}

void CheckZone(const engine::DataNode& f) {
  engine::data::OnlyKeys(
      f, {"enemy", "numberToSpawn", "repeatTime", "proximity", "minDelay", "maxDelay", "spawnPoints",
          "nextToActive", "nextActiveDelay", "isDoor", "doorScript", "checkpoint"});
  const engine::DataNode kinds = f["enemy"];
  // An empty list gets through this loop, but then numberToSpawn can only be 0.
  for (std::size_t i = 0; i < kinds.size(); ++i) EnemyType(kinds[i]);
  // The lower bound also protects the cast below, where a negative number would become a huge
  // unsigned one. With three kinds listed, 3 passes and 4 fails.
  const int number = f["numberToSpawn"].Int(0, 64);
  if (static_cast<std::size_t>(number) > kinds.size())
    f["numberToSpawn"].Fail("must be at most the " + std::to_string(kinds.size()) + " kinds listed in enemy");
  f["repeatTime"].Int(0, 100);
  f["proximity"].Float(0.f, 1000.f);
  // Read first because it is the lower limit for maxDelay. Equal values are allowed: 2 and 2 pass,
  // 2 and 1.5 fail.
  const float minDelay = f["minDelay"].Float(0.f, 60.f);
  if (f["maxDelay"].Float(0.f, 60.f) < minDelay) f["maxDelay"].Fail("must be at least minDelay");
  // Only the ranged read counts and its value is dropped. BuildZone turns a missing delay into 0.
  f.Has("nextActiveDelay") ? f["nextActiveDelay"].Float(0.f, 60.f) : 0.f;
  const engine::DataNode points = f["spawnPoints"];
  if (points.size() == 0) points.Fail("must hold at least one spawn point");
  for (std::size_t i = 0; i < points.size(); ++i) engine::data::Position(points[i]);
  // Both or neither: isDoor without a doorScript fails, and so does a doorScript when isDoor is
  // false or left out.
  if (f.BoolOr("isDoor", false) != f.Has("doorScript"))
    f["isDoor"].Fail("a door zone names its doorScript, and only a door zone does");
  if (f.Has("nextToActive")) engine::data::Name(f["nextToActive"]);
  if (f.Has("doorScript")) engine::data::Name(f["doorScript"]);
  // LinkZoneRegistry uses this number as an index, so it must not be negative, and the upper bound
  // keeps that list to 100 slots at most.
  if (f.Has("checkpoint")) f["checkpoint"].Int(0, 99);
}

// A zone is off until the registry, the zone before it or a door switches it on.
void BuildZone(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  // Switched off before the component is added, so the zone is never on an active object while its
  // fields are still being filled.
  target.SetActive(false);
  auto* zone = target.AddComponent<VornakAI::SpawnerProximity>();
  const engine::DataNode kinds = f["enemy"];
  // Order and repeats are kept, so a kind listed twice is in the zone's list twice.
  for (std::size_t i = 0; i < kinds.size(); ++i)
    zone->enemy.push_back(static_cast<Kind_>(EnemyType(kinds[i])));
  zone->numberToSpawn = f["numberToSpawn"].Int();
  zone->repeatTime = f["repeatTime"].Int();
  zone->proximity = f["proximity"].Float();
  zone->minDelay = f["minDelay"].Float();
  zone->maxDelay = f["maxDelay"].Float();
  zone->nextActiveDelay = f.FloatOr("nextActiveDelay", 0.f);
  zone->isDoor = f.BoolOr("isDoor", false);
  const engine::DataNode points = f["spawnPoints"];
  for (std::size_t i = 0; i < points.size(); ++i) {
    engine::GameObject* point =
        target.engine().CreateGameObject("Point " + std::to_string(i), &target.transform());
    // Sets the world position, not the local one: the points are given in map coordinates although
    // their objects hang under the zone.
    point->transform().setPosition(points[i].Vec3Value());
    zone->spawnPoints.emplace_back(point);
  }
}

// References wait until now because the named zone or door may be built after this one.
// CheckCampaignPieces demands that each name belongs to exactly one object of the right kind.
void LinkZone(const MapData&, const MapObject& object, engine::GameObject& target,
              const MapObjectKinds::Lookup& byName) {
  const engine::DataNode f = object.fields();
  auto* zone = target.GetComponent<VornakAI::SpawnerProximity>();
  if (f.Has("nextToActive")) zone->nextToActive = byName(f["nextToActive"].String());
  if (f.Has("doorScript")) {
    if (engine::GameObject* door = byName(f["doorScript"].String()))
      zone->doorScript = door->GetComponent<DoorManager>();
  }
}

// A door must have a size and a sound; nextToActive may be left out, and LinkDoor then leaves that
// member alone.
void CheckDoor(const engine::DataNode& f) {
  engine::data::OnlyKeys(f, {"size", "nextToActive", "sound"});
  engine::data::Size(f["size"]);
  if (f.Has("nextToActive")) engine::data::Name(f["nextToActive"]);
  engine::data::Name(f["sound"]);
}

// A door starts closed: the zone before it arms it.
void BuildDoor(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  TriggerBox(target, f["size"].Vec3Value());
  auto* door = target.AddComponent<DoorManager>();
  // Finds the box that TriggerBox has just added, so that call has to come first.
  door->collider = target.GetComponent<physics::Collider>();
  door->animator = target.AddComponent<anim::Animator>();
  door->animator->setController(DoorManager::Controller());
  door->audio = target.AddComponent<audio::AudioSource>();
  door->audio->clip = audio::MakeClip(f["sound"].String(), 1.f);
  // Comes last, when the collider, animator and audio source are all in place.
  door->Close();
}

void LinkDoor(const MapData&, const MapObject& object, engine::GameObject& target,
              const MapObjectKinds::Lookup& byName) {
  const engine::DataNode f = object.fields();
  if (f.Has("nextToActive"))
    target.GetComponent<DoorManager>()->nextToActive = byName(f["nextToActive"].String());
}

// Fills the registry in map order. allSpawners receives every zone that was built, while spawners
// holds just those that name a checkpoint, indexed by its number.
void LinkZoneRegistry(const MapData& map, const MapObject&, engine::GameObject& target,
                      const MapObjectKinds::Lookup& byName) {
  auto* registry = target.GetComponent<MonsterSpawnerManager>();
  for (const MapObject* zone : map.ObjectsOfKind("SpawnerProximity")) {
    engine::GameObject* go = byName(zone->name);
    auto* z = go ? go->GetComponent<VornakAI::SpawnerProximity>() : nullptr;
    if (!z) continue;
    registry->allSpawners.emplace_back(z);
    const engine::DataNode f = zone->fields();
    if (!f.Has("checkpoint")) continue;
    const auto id = static_cast<std::size_t>(f["checkpoint"].Int());
    // Zones may come in any checkpoint order, so the list grows to fit. If it is empty, checkpoint
    // 2 makes three slots and fills the last; 0 and 1 stay empty until their zones turn up.
    // CheckCampaignPieces refuses two zones with one number, so no slot is written twice.
    if (registry->spawners.size() <= id) registry->spawners.resize(id + 1);
    registry->spawners[id] = z;
  }
  for (const MapObject* door : map.ObjectsOfKind("DoorManager")) {
    engine::GameObject* go = byName(door->name);
    if (auto* d = go ? go->GetComponent<DoorManager>() : nullptr) registry->doors.emplace_back(d);
  }
}

// BuildPickups pairs these names with the pool's lists by index, so a change of order here must be
// made there too.
constexpr const char* kPickupKinds[] = {"ammoBoxs", "healtBoxs", "armorBoxs", "moneyBoxs"};

void CheckPickups(const engine::DataNode& f) {
  engine::data::OnlyKeys(f, {"ammoBoxs", "healtBoxs", "armorBoxs", "moneyBoxs"});
  for (const char* kind : kPickupKinds) {
    // Read without a Has guard: a map that places this kind has to spell out all four groups, each
    // with at least one box.
    const engine::DataNode boxes = f[kind];
    engine::data::OnlyKeys(boxes, {"count", "amount"});
    boxes["count"].Int(1, 64);
    boxes["amount"].Int(1, 10000);
  }
}

// The boxes, the money bag and the health kit wait hidden below the pool.
void BuildPickups(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  engine::Engine& e = target.engine();
  auto* pool = target.AddComponent<ProbsPoolManager>();
  // Same order as kPickupKinds; index k selects both the name and the list.
  std::vector<engine::Ref<engine::GameObject>>* lists[] = {&pool->ammoBoxs, &pool->healtBoxs,
                                                           &pool->armorBoxs, &pool->moneyBoxs};
  for (std::size_t k = 0; k < 4; ++k) {
    const int count = f[kPickupKinds[k]]["count"].Int();
    for (int i = 0; i < count; ++i) {
      // A count of 3 for ammoBoxs makes the children "ammoBoxs 0" to "ammoBoxs 2".
      engine::GameObject* box =
          e.CreateGameObject(std::string(kPickupKinds[k]) + " " + std::to_string(i), &target.transform());
      box->SetActive(false);
      lists[k]->emplace_back(box);
    }
  }
  pool->moneyBags = e.CreateGameObject("moneyBags", &target.transform());
  pool->healthKit = e.CreateGameObject("healthKit", &target.transform());
  pool->moneyBags->SetActive(false);
  pool->healthKit->SetActive(false);
}

void CheckTrap(const engine::DataNode& f) {
  engine::data::OnlyKeys(f, {"size", "trapDamage", "clip", "sound"});
  engine::data::Size(f["size"]);
  if (f.Has("trapDamage")) f["trapDamage"].Int(1, 10000);
  const engine::DataNode clip = f["clip"];
  engine::data::OnlyKeys(clip, {"name", "length", "soundAt"});
  engine::data::Name(clip["name"]);
  // Read first because it bounds soundAt: with a length of 2 the sound may fall anywhere from 0 to
  // 2, so the event cannot lie beyond the end of the loop.
  const float length = clip["length"].Float(0.1f, 60.f);
  clip["soundAt"].Float(0.f, length);
  engine::data::Name(f["sound"]);
}

// A trap's volume hurts; its looping animation calls PlayTrapSound at the clip's "soundAt".
void BuildTrap(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  TriggerBox(target, f["size"].Vec3Value());
  target.AddComponent<Trap>()->trapDamage = f.IntOr("trapDamage", 50);
  auto* sound = target.AddComponent<TrapSound>();
  sound->audioSource = target.AddComponent<audio::AudioSource>();
  sound->audioSource->clip = audio::MakeClip(f["sound"].String(), 0.5f);
  const engine::DataNode c = f["clip"];
  auto clip =
      std::make_shared<anim::AnimationClip>(c["name"].String(), c["length"].Float(), anim::WrapMode::Loop);
  // The function is given as a string, so the compiler will not notice if PlayTrapSound is
  // renamed.
  clip->AddEvent({.time = c["soundAt"].Float(), .function = "PlayTrapSound", .argument = {}});
  auto controller = std::make_shared<anim::AnimatorController>("Trap");
  // AddState's result goes straight into setDefaultState, which makes "Swing" the default state.
  // Its length is taken from the clip so that the two agree.
  controller->setDefaultState(
      controller->AddState({.name = "Swing", .clip = clip, .length = clip->length(), .loop = true}));
  target.AddComponent<anim::Animator>()->setController(std::move(controller));
}

void BuildTutorBox(const MapObject& object, engine::GameObject& target) {
  // The trigger has to exist before the next line looks it up; in the other order there would be
  // no collider to find.
  SizedTrigger(object, target);
  target.AddComponent<TutorBox>()->boxColider = target.GetComponent<physics::Collider>();
}

// A volume with the component that acts in it.
template <class C>
void ActingVolume(const MapObject& object, engine::GameObject& target) {
  SizedTrigger(object, target);
  target.AddComponent<C>();
}

// The whole check for the tutor box and the three volume kinds: a size is required and no other
// field is accepted.
void SizeOnly(const engine::DataNode& f) {
  engine::data::OnlyKeys(f, {"size"});
  engine::data::Size(f["size"]);
}

// Built on the first call and kept until the program ends, so the row pointers that Find returns
// stay valid. A new kind needs a row here; "true" lets maps list it under "objects", and Kinds()
// reports such rows in this order.
const std::vector<Kind>& Table() {
  static const std::vector<Kind> table = {
      {"Checkpoint", true,
       [](const engine::DataNode& f) {
         engine::data::OnlyKeys(f, {"checkpointID", "endGamePoint", "size"});
         f["checkpointID"].Int(0, 99);
         f.BoolOr("endGamePoint", false);
         if (f.Has("size")) engine::data::Size(f["size"]);
       },
       BuildCheckpoint},
      {"CheckpointManager", true,
       [](const engine::DataNode& f) {
         engine::data::OnlyKeys(f, {"sonLevel"});
         f.BoolOr("sonLevel", false);
       },
       BuildCheckpointManager},
      {"TutorBox", true, SizeOnly, BuildTutorBox},
      {"Enemy", true, CheckEnemy, BuildEnemy},
      {"Enemy_Pooling", true, MapPropKinds::CheckNoFields,
       [](const MapObject&, engine::GameObject& target) { target.AddComponent<Enemy_Pooling>(); }, LinkPool},
      {"SpawnerProximity", true, CheckZone, BuildZone, LinkZone},
      {"MonsterSpawnerManager", true, MapPropKinds::CheckNoFields,
       [](const MapObject&, engine::GameObject& target) { target.AddComponent<MonsterSpawnerManager>(); },
       LinkZoneRegistry},
      {"DoorManager", true, CheckDoor, BuildDoor, LinkDoor},
      {"ProbsPoolManager", true, CheckPickups, BuildPickups},
      {"Trap", true, CheckTrap, BuildTrap},
      {"GunRentSystem", true,
       [](const engine::DataNode& f) {
         engine::data::OnlyKeys(f, {"gun", "size"});
         // The result is dropped; the call is made to test the name against the known guns.
         FloorGun(f["gun"]);
         engine::data::Size(f["size"]);
       },
       BuildFloorWeapon},
      {"TextureOffset", true, MapPropKinds::CheckTextureOffset, MapPropKinds::BuildTextureOffset},
      {"lensManager", true, MapPropKinds::CheckLens, MapPropKinds::BuildLens},
      {"RotateLog", true, MapPropKinds::CheckNoFields, MapPropKinds::BuildRotateLog},
      {"Rotate", true, MapPropKinds::CheckRotate, MapPropKinds::BuildRotate},
      {"LightFlicker", true, MapPropKinds::CheckLightFlicker, MapPropKinds::BuildLightFlicker},
      {"CubeAnimatorControl", true, MapPropKinds::CheckNoFields, MapPropKinds::BuildCubeAnimator},
      {"OyuncuPano", true, MapPropKinds::CheckBillboard, MapPropKinds::BuildBillboard},
      {"Monster", true, MapMonsterKind::Check, MapMonsterKind::Build},
      {MapObjectKinds::kBuySpot, false, SizeOnly, SizedTrigger},
      {MapObjectKinds::kLadder, false, SizeOnly, ActingVolume<LadderScript>},
      {MapObjectKinds::kWater, false, SizeOnly, ActingVolume<Water>},
  };
  return table;
}

// Compares whole names with case, so "monster" does not find "Monster". Gives null for an unknown
// name, which every caller has to handle.
const Kind* Find(const std::string& name) {
  for (const Kind& k : Table()) {
    if (name == k.name) return &k;
  }
  return nullptr;
}

}  // namespace

// False for the volume kinds as well: they have rows, but a map may not place them as objects.
bool MapObjectKinds::IsKnown(const std::string& kind) {
  const Kind* k = Find(kind);
  return k && k->placed;
}

std::vector<std::string> MapObjectKinds::Kinds() {
  std::vector<std::string> out;
  for (const Kind& k : Table()) {
    if (k.placed) out.emplace_back(k.name);
  }
  return out;
}

// Unlike IsKnown, this is also true for the volume kinds, since it looks at the builder and not at
// `placed`.
bool MapObjectKinds::HasBuilder(const std::string& kind) {
  const Kind* k = Find(kind);
  return k && k->build;
}

void MapObjectKinds::CheckObject(const MapObject& object, const engine::DataNode& objectNode) {
  const Kind* kind = Find(object.kind);
  // Depends on Fail throwing, because `kind` may be null and is used right after. Volume kinds are
  // refused here too; they belong in the map's own lists.
  if (!kind || !kind->placed)
    objectNode["kind"].Fail("\"" + object.kind + "\" is not a known kind of object");
  kind->check(object.fields());
}

void MapObjectKinds::Build(const MapObject& object, engine::GameObject& target) {
  const Kind* kind = Find(object.kind);
  // Logs instead of throwing: the target is left as it was and the caller can go on with the next
  // object.
  if (!kind || !kind->build) {
    engine::Debug::LogError(object.file + ": " + object.path + ": no builder for kind \"" + object.kind +
                            "\"");
    return;
  }
  kind->build(object, target);
}

// Call it only after Build has run for the map's objects. LinkPool, LinkZone, LinkDoor and
// LinkZoneRegistry use the component their builder added without testing it for null. Kinds
// without a linker are passed over silently.
void MapObjectKinds::Link(const MapData& map, const MapObject& object, engine::GameObject& target,
                          const Lookup& byName) {
  const Kind* kind = Find(object.kind);
  if (kind && kind->link) kind->link(map, object, target, byName);
}

MapObject MapObjectKinds::VolumeObject(const char* kind, const MapVolume& volume, const std::string& file,
                                       const std::string& path) {
  MapObject o;
  o.kind = kind;
  o.name = volume.name;
  o.pose = volume.pose;
  // Stores the size in the form that SizedTrigger reads: a volume of 2 by 3 by 4 becomes a "size"
  // array of 2, 3, 4.
  o.fieldsJson = nlohmann::json::object({{"size", {volume.size.x, volume.size.y, volume.size.z}}});
  o.file = file;
  o.path = path;
  return o;
}

// Expects objects that have passed CheckObject: the checkpoint numbers are read here without their
// range.
void MapObjectKinds::CheckMap(const MapData& map, const engine::DataNode& objectsNode) {
  const auto managers = map.ObjectsOfKind("CheckpointManager");
  const auto spots = map.ObjectsOfKind("Checkpoint");
  if (managers.size() > 1) objectsNode.Fail("holds more than one CheckpointManager");
  if (!spots.empty() && managers.empty()) objectsNode.Fail("has checkpoints but no CheckpointManager");

  std::set<int> ids, startIds;
  bool endPoint = false;
  for (const MapObject* spot : spots) {
    const engine::DataNode f = spot->fields();
    const int id = f["checkpointID"].Int();
    // `ids` takes in end points too, so an end point cannot share a number with an ordinary
    // checkpoint.
    if (!ids.insert(id).second) f["checkpointID"].Fail("checkpoint " + std::to_string(id) + " appears twice");
    if (f.BoolOr("endGamePoint", false)) {
      endPoint = true;
    } else {
      startIds.insert(id);
    }
  }
  // The set is sorted, so one pass finds the first gap: 0, 1, 3 stops at 3 with "checkpoint 2 is
  // missing". End points are not in this set, so an end point numbered 2 does not fill that gap,
  // while one numbered 3 after 0, 1, 2 is fine.
  int expected = 0;
  for (int id : startIds) {
    if (id != expected) {
      objectsNode.Fail("checkpoint " + std::to_string(expected) +
                       " is missing (checkpoints count up from 0)");
    }
    ++expected;
  }
  if (map.SupportsMode("Offline")) {
    // Counting is enough: the loop above has shown that the numbers run from 0 without gaps, so
    // three of them must be 0, 1 and 2.
    if (startIds.size() < 3) objectsNode.Fail("a campaign level needs checkpoints 0, 1 and 2");
    if (!endPoint) objectsNode.Fail("a campaign level needs an end point (a checkpoint with endGamePoint)");
  }
  CheckCampaignPieces(map, objectsNode);
}

void MapObjectKinds::CheckCampaignPieces(const MapData& map, const engine::DataNode& objectsNode) {
  const bool campaign = map.SupportsMode("Offline");
  // The upper limit of one holds for every map; the lower limit applies only to campaign levels.
  for (const char* single : {"Enemy_Pooling", "MonsterSpawnerManager", "ProbsPoolManager"}) {
    const std::size_t n = map.ObjectsOfKind(single).size();
    if (n > 1) objectsNode.Fail(std::string("holds more than one ") + single);
    if (campaign && n == 0) objectsNode.Fail(std::string("a campaign level needs a ") + single);
  }
  // A reference names exactly one object of the map, of the kind it expects when one is expected.
  std::map<std::string, std::vector<const MapObject*>> byName;
  // Keeps all objects that share a name, so that a reference to such a name can be reported as
  // ambiguous.
  for (const MapObject& o : map.objects) byName[o.name].push_back(&o);
  // Depends on Fail throwing, since `it` is dereferenced after the first test. A null `kind` would
  // accept an object of any kind.
  const auto resolve = [&](const engine::DataNode& ref, const char* kind) {
    const std::string name = ref.String();
    const auto it = byName.find(name);
    if (it == byName.end()) ref.Fail("names no object of the map (\"" + name + "\")");
    if (it->second.size() > 1) ref.Fail("\"" + name + "\" names more than one object");
    if (kind && it->second.front()->kind != kind) ref.Fail("\"" + name + "\" is not a " + kind);
  };
  std::set<int> placedTypes;
  for (const MapObject* enemy : map.ObjectsOfKind("Enemy"))
    placedTypes.insert(EnemyType(enemy->fields()["type"]));
  std::set<int> zoneCheckpoints;
  const auto zones = map.ObjectsOfKind("SpawnerProximity");
  // Zones need the registry and the pool on every map, campaign or not.
  if (!zones.empty() && map.ObjectsOfKind("MonsterSpawnerManager").empty())
    objectsNode.Fail("has spawn zones but no MonsterSpawnerManager");
  if (!zones.empty() && map.ObjectsOfKind("Enemy_Pooling").empty())
    objectsNode.Fail("has spawn zones but no Enemy_Pooling");
  for (const MapObject* zone : zones) {
    const engine::DataNode f = zone->fields();
    if (f.Has("nextToActive")) resolve(f["nextToActive"], "SpawnerProximity");
    if (f.Has("doorScript")) resolve(f["doorScript"], "DoorManager");
    const engine::DataNode kinds = f["enemy"];
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // A zone may only list types that have at least one Enemy in the map; otherwise LinkPool
      // would have no fighter to put in that type's list.
      if (!placedTypes.count(EnemyType(kinds[i])))
        kinds[i].Fail("no enemy of kind \"" + kinds[i].String() + "\" is placed in the level");
    }
    // A zone without a checkpoint skips the insert and is not counted. For the others, insert
    // reports false when the number is already taken.
    if (f.Has("checkpoint") && !zoneCheckpoints.insert(f["checkpoint"].Int()).second)
      f["checkpoint"].Fail("two zones start at checkpoint " + std::to_string(f["checkpoint"].Int()));
  }
  for (const MapObject* door : map.ObjectsOfKind("DoorManager")) {
    const engine::DataNode f = door->fields();
    if (f.Has("nextToActive")) resolve(f["nextToActive"], "SpawnerProximity");
  }
  if (campaign) {
    // The same three numbers that CheckMap asks of the checkpoints: with zones for 0 and 1 only,
    // this fails at 2.
    for (int id = 0; id < 3; ++id) {
      if (!zoneCheckpoints.count(id))
        objectsNode.Fail("a campaign level needs a spawn zone for checkpoint " + std::to_string(id));
    }
  }
}
