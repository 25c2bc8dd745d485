#include "match/MapObjectKinds.h"

#include <functional>
#include <map>
#include <set>

#include "ai/Checkpoint.h"
#include "ai/CheckpointManager.h"
#include "economy/GunRentSystem.h"
#include "match/MapPropKinds.h"
#include "platform/engine/DataChecks.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace {

using FieldCheck = std::function<void(const engine::DataNode& fields)>;
using Builder = std::function<void(const MapObject& object, engine::GameObject& target)>;

struct Kind {
  const char* name;
  bool placed;  // may appear in a map's "objects"; the others are the volume lists' kinds
  FieldCheck check;
  Builder build;
};

// Level volumes are static triggers: they never move and only report who is inside.
void TriggerBox(engine::GameObject& target, const engine::Vec3& size) {
  auto* box = target.AddComponent<physics::BoxCollider>();
  box->setSize(size);
  box->setStatic(true);
  box->setTrigger(true);
}

void SizedTrigger(const MapObject& object, engine::GameObject& target) {
  const engine::DataNode f = object.fields();
  if (f.Has("size")) TriggerBox(target, f["size"].Vec3Value());
}

// A floor weapon's "gun".
GunRentSystem::Type FloorGun(const engine::DataNode& gun) {
  using T = GunRentSystem::Type;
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
  if (!f.Has("size")) return;
  TriggerBox(target, f["size"].Vec3Value());
  target.engine().CreateGameObject("Marker", &target.transform());
}

void BuildCheckpointManager(const MapObject& object, engine::GameObject& target) {
  target.AddComponent<CheckpointManager>()->sonLevel = object.fields().BoolOr("sonLevel", false);
}

void SizeOnly(const engine::DataNode& f) {
  engine::data::OnlyKeys(f, {"size"});
  engine::data::Size(f["size"]);
}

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
      {"TutorBox", true, SizeOnly, SizedTrigger},
      {"GunRentSystem", true,
       [](const engine::DataNode& f) {
         engine::data::OnlyKeys(f, {"gun", "size"});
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
      {MapObjectKinds::kBuySpot, false, SizeOnly, SizedTrigger},
      {MapObjectKinds::kLadder, false, SizeOnly, SizedTrigger},
      {MapObjectKinds::kWater, false, SizeOnly, SizedTrigger},
  };
  return table;
}

const Kind* Find(const std::string& name) {
  for (const Kind& k : Table()) {
    if (name == k.name) return &k;
  }
  return nullptr;
}

}  // namespace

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

bool MapObjectKinds::HasBuilder(const std::string& kind) {
  const Kind* k = Find(kind);
  return k && k->build;
}

void MapObjectKinds::CheckObject(const MapObject& object, const engine::DataNode& objectNode) {
  const Kind* kind = Find(object.kind);
  if (!kind || !kind->placed)
    objectNode["kind"].Fail("\"" + object.kind + "\" is not a known kind of object");
  kind->check(object.fields());
}

void MapObjectKinds::Build(const MapObject& object, engine::GameObject& target) {
  const Kind* kind = Find(object.kind);
  if (!kind || !kind->build) {
    engine::Debug::LogError(object.file + ": " + object.path + ": no builder for kind \"" + object.kind +
                            "\"");
    return;
  }
  kind->build(object, target);
}

MapObject MapObjectKinds::VolumeObject(const char* kind, const MapVolume& volume, const std::string& file,
                                       const std::string& path) {
  MapObject o;
  o.kind = kind;
  o.name = volume.name;
  o.pose = volume.pose;
  o.fieldsJson = nlohmann::json::object({{"size", {volume.size.x, volume.size.y, volume.size.z}}});
  o.file = file;
  o.path = path;
  return o;
}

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
    if (!ids.insert(id).second) f["checkpointID"].Fail("checkpoint " + std::to_string(id) + " appears twice");
    if (f.BoolOr("endGamePoint", false)) {
      endPoint = true;
    } else {
      startIds.insert(id);
    }
  }
  int expected = 0;
  for (int id : startIds) {
    if (id != expected) {
      objectsNode.Fail("checkpoint " + std::to_string(expected) +
                       " is missing (checkpoints count up from 0)");
    }
    ++expected;
  }
  if (map.SupportsMode("Offline")) {
    if (startIds.size() < 3) objectsNode.Fail("a campaign level needs checkpoints 0, 1 and 2");
    if (!endPoint) objectsNode.Fail("a campaign level needs an end point (a checkpoint with endGamePoint)");
  }
}
