// One map scene as its data file describes it: what a level editor would have held for a map.
//
// A map file (data/maps/*.json) holds the scene name ("MapName", also the room property that names
// the map), its build index (above 1: 0 is start-up, 1 the menu), the modes it serves, the welcome
// camera pose, static geometry (boxes and triangle meshes with a surface tag and a layer), the team
// spawn points A and B in their stored order, buy spots, ladders and water volumes, and an open list of
// placed objects, each a component kind with its own fields (see MapObjectKinds). docs/data.md
// describes every member.
//
// Callers may rely on: a MapData returned by Load/Parse has passed every check (ranges, indices,
// kinds, and that its spawn lists can serve each of its modes, see Validate); a broken file throws
// engine::DataError naming the file and the field, and nothing is returned half-built.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/engine/DataFile.h"
#include "platform/engine/Math.h"

// A position with Euler angles in degrees (the engine's convention).
struct MapPose {
  engine::Vec3 position{0.f};
  engine::Vec3 euler{0.f};
  engine::Quat rotation() const { return engine::EulerToQuat(euler); }
};

// A box: a pose and a full size; used for trigger volumes (buy spots, ladders, water).
struct MapVolume {
  std::string name;
  MapPose pose;  // the box centre
  engine::Vec3 size{1.f};
};

// Static, solid scene geometry: one collider.
struct MapGeometry {
  enum class Shape { Box, Mesh };

  std::string name;
  Shape shape = Shape::Box;
  MapPose pose;                        // box centre, or the mesh's origin
  engine::Vec3 size{1.f};              // box only
  std::vector<engine::Vec3> vertices;  // mesh only, in the mesh's own space
  std::vector<int> triangles;          // mesh only; cross(b - a, c - a) points out of the solid
  std::string tag = "Untagged";        // the surface the guns look at ("Metal", "Wood", "Tas", ...)
  int layer = 0;
  bool navigation = true;  // part of what the navigation mesh is built from

  // The mesh's vertices (or the box's corners) placed by the pose.
  std::vector<engine::Vec3> WorldVertices() const;
};

// A placed object of some component kind; its fields are read by the kind's builder.
struct MapObject {
  std::string kind;
  std::string name;
  MapPose pose;
  nlohmann::json fieldsJson = nlohmann::json::object();
  std::string file;
  std::string path;  // "objects[3]"

  // Checked access to the fields; errors name the map file and "objects[3].fields.<member>".
  engine::DataNode fields() const { return engine::DataNode(fieldsJson, file, path + ".fields"); }
};

struct MapData {
  // The largest spawn list a map may have.
  static constexpr int kMaxSpawnPoints = 16;

  std::string file;
  std::string MapName;
  int buildIndex = -1;
  bool online = false;             // offered in the room list of online play
  std::vector<std::string> modes;  // "TDM", "FFA", "Offline"
  MapPose welcomeCamera;
  std::vector<MapGeometry> geometry;
  std::vector<MapPose> spawnPointsA;
  std::vector<MapPose> spawnPointsB;
  std::vector<MapVolume> buySpots;
  std::vector<MapVolume> ladders;
  std::vector<MapVolume> water;
  std::vector<MapObject> objects;

  bool SupportsMode(const std::string& mode) const;
  std::vector<const MapObject*> ObjectsOfKind(const std::string& kind) const;

  static MapData Load(const std::string& path);
  static MapData Parse(const std::string& text, const std::string& name);
  static MapData FromNode(const engine::DataNode& root);

  // Checks what single members cannot: every mode can be served by the spawn lists ("TDM" draws a
  // point from each team's list, never its last one unless it is the only one, so each team needs one;
  // "FFA" draws across both lists and needs two in all), and the placed objects agree with each other
  // (MapObjectKinds::CheckMap). Load and Parse call it.
  void Validate(const engine::DataNode& root) const;
};
