#include "match/MapObjectKinds.h"

#include <functional>
#include <map>
#include <set>

#include "platform/engine/DataChecks.h"

namespace {

using FieldCheck = std::function<void(const engine::DataNode& fields)>;

struct Kind {
  const char* name;
  FieldCheck check;
};

const std::vector<Kind>& Table() {
  static const std::vector<Kind> table = {
      {"Checkpoint",
       [](const engine::DataNode& f) {
         engine::data::OnlyKeys(f, {"checkpointID", "endGamePoint", "size"});
         f["checkpointID"].Int(0, 99);
         f.BoolOr("endGamePoint", false);
         if (f.Has("size")) engine::data::Size(f["size"]);
       }},
      {"CheckpointManager",
       [](const engine::DataNode& f) {
         engine::data::OnlyKeys(f, {"sonLevel"});
         f.BoolOr("sonLevel", false);
       }},
      {"TutorBox",
       [](const engine::DataNode& f) {
         engine::data::OnlyKeys(f, {"size"});
         engine::data::Size(f["size"]);
       }},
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
  return Find(kind) != nullptr;
}

std::vector<std::string> MapObjectKinds::Kinds() {
  std::vector<std::string> out;
  for (const Kind& k : Table()) out.emplace_back(k.name);
  return out;
}

void MapObjectKinds::CheckObject(const MapObject& object, const engine::DataNode& objectNode) {
  const Kind* kind = Find(object.kind);
  if (!kind) objectNode["kind"].Fail("\"" + object.kind + "\" is not a known kind of object");
  kind->check(object.fields());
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
