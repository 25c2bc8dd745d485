// The kinds of placed object a map file may hold, and the checks of their fields.
//
// A placed object names a component kind and carries that kind's fields; the map's scene builder turns
// it into an object with that component. The format stays the same when a kind is added: a new kind is
// one more row in the table in MapObjectKinds.cpp (its name, its field check) and a builder.
//
// Kinds known now:
// - "Checkpoint": a checkpoint spot (pose = the start pose). Fields: "checkpointID" (int 0..99),
//   "endGamePoint" (bool, default false), "size" (its trigger box; absent for a spot without one, such
//   as the level's beginning).
// - "CheckpointManager": the level's checkpoint registry. Fields: "sonLevel" (bool, default false:
//   the campaign's last level).
// - "TutorBox": the tutorial's trigger zone. Fields: "size".
//
// Map-wide rules (CheckMap): checkpoint spots need exactly one registry; ids are unique; the ids of the
// spots that are not end points run from 0 without gaps (the registry's list is indexed by id); a map
// with the "Offline" (campaign) mode holds spots 0, 1 and 2, the ids a saved checkpoint can take at a
// level's start, and an end point.
#pragma once

#include <string>
#include <vector>

#include "match/MapData.h"

class MapObjectKinds {
 public:
  static bool IsKnown(const std::string& kind);
  static std::vector<std::string> Kinds();
  // Fails unless the object's kind is known and its fields pass the kind's check.
  static void CheckObject(const MapObject& object, const engine::DataNode& objectNode);
  static void CheckMap(const MapData& map, const engine::DataNode& objectsNode);
};
