// The kinds of placed object a map file may hold, and the checks of their fields.
//
// A placed object names a component kind and carries that kind's fields; the map's scene builder turns
// it into an object with that component. The format stays the same when a kind is added: a new kind is
// one more row in the table in MapObjectKinds.cpp (its name, its field check and its builder).
//
// The same table holds the builders of the map's volume lists (kinds "BuySpot", "Ladder", "Water"),
// so the components that act in those volumes are attached in this one place too. Volume kinds
// are not accepted in a map's "objects": the file lists them under "buySpots", "ladders", "water".
//
// Placed kinds:
// - "Checkpoint": a checkpoint spot (pose = the start pose). Fields: "checkpointID" (int 0..99),
//   "endGamePoint" (bool, default false), "size" (its trigger box; absent for a spot without one, such
//   as the level's beginning).
// - "CheckpointManager": the level's checkpoint registry. Fields: "sonLevel" (bool, default false:
//   the campaign's last level).
// - "TutorBox": the tutorial's trigger zone. Fields: "size".
// - "GunRentSystem": a floor weapon the player may take up in the match. Fields: "gun" ("mp5",
//   "ump45" or "p90") and "size" (its trigger box).
// - The scene props "TextureOffset", "lensManager", "RotateLog", "Rotate", "LightFlicker",
//   "CubeAnimatorControl" and the player billboard "OyuncuPano": fields and builders in MapPropKinds.h.
// - "Monster": a roaming creature hunting the player (no shipped map holds one): MapMonsterKind.h.
//
// Map-wide rules (CheckMap): checkpoint spots need exactly one registry; ids are unique; the ids of the
// spots that are not end points run from 0 without gaps (the registry's list is indexed by id); a map
// with the "Offline" (campaign) mode holds spots 0, 1 and 2, the ids a saved checkpoint can take at a
// level's start, and an end point.
//
// What the builders give: every volume and a "TutorBox" get a static trigger box of that size, a ladder
// also its LadderScript and a water volume its Water; a "Checkpoint" gets its Checkpoint (id and
// end-point flag) and, with a "size", its trigger box and a child "Marker" (the visible marker of an
// armed spot); a "CheckpointManager" gets its CheckpointManager with sonLevel; a "GunRentSystem" gets
// its trigger box and its GunRentSystem.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/MapData.h"

namespace engine {
class GameObject;
}

class MapObjectKinds {
 public:
  // The kinds of the volume lists; a volume reaches its builder as an object of that kind whose only
  // field is its "size".
  static constexpr const char* kBuySpot = "BuySpot";
  static constexpr const char* kLadder = "Ladder";
  static constexpr const char* kWater = "Water";

  // True for the kinds a map's "objects" may hold.
  static bool IsKnown(const std::string& kind);
  static std::vector<std::string> Kinds();
  // True when the table can build `kind` (placed and volume kinds).
  static bool HasBuilder(const std::string& kind);
  // Fails unless the object's kind is known and its fields pass the kind's check.
  static void CheckObject(const MapObject& object, const engine::DataNode& objectNode);
  static void CheckMap(const MapData& map, const engine::DataNode& objectsNode);
  // The campaign's rules (part of CheckMap): at most one enemy pool, zone registry and pickup pool
  // per map, each present in a campaign level; zones need the registry and the pool; a zone's links
  // name exactly one object of the right kind; its kinds are placed in the level; no two zones start
  // at one checkpoint; a campaign level has zones for checkpoints 0, 1 and 2.
  static void CheckCampaignPieces(const MapData& map, const engine::DataNode& objectsNode);

  // Gives `target` (already named, placed and parented by the scene builder) what `object`'s kind
  // needs. An object whose kind has no builder is logged as an error and left bare; nothing throws.
  static void Build(const MapObject& object, engine::GameObject& target);
  // Once every object of the map is built: wires `object`'s references to other objects, found by
  // name with `byName` (nullptr for none). Kinds without references do nothing.
  using Lookup = std::function<engine::GameObject*(const std::string& name)>;
  static void Link(const MapData& map, const MapObject& object, engine::GameObject& target,
                   const Lookup& byName);
  // The volume as the object its builder takes: kind `kind`, the volume's name and pose, field "size".
  static MapObject VolumeObject(const char* kind, const MapVolume& volume, const std::string& file,
                                const std::string& path);
};
