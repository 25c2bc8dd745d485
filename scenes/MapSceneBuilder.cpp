/*
 * Turns one map's data into a live scene and registers a builder for each map, so that loading the
 * scene runs it. The builder lays down colliders and navigation first, then fills a SpawnManager
 * with points and volumes, and last creates the canvas and the game manager. That order matters:
 * the spawner reads the spawn points from the SpawnManager, and the HUD puts its touch buttons on
 * the canvas, so both must exist by then. Helpers share state only through the engine's active
 * scene and the pointers they return.
 */
#include "scenes/MapSceneBuilder.h"

#include <map>
#include <memory>

#include "ai/EnemyCatalogue.h"
#include "ai/Spawner.h"
#include "match/MapNavMesh.h"
#include "match/MapNavigation.h"
#include "match/MapObjectKinds.h"
#include "match/SpawnManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "scenes/EnemyBuilder.h"
#include "scenes/MatchHudBuilder.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Ref;

// A null parent makes a root object, which is how the top-level groups are created. Callers that
// pass no pose get the one a default MapPose holds.
GameObject* Child(Engine& e, const std::string& name, GameObject* parent, const MapPose& pose = {}) {
  GameObject* go = e.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  go->transform().SetPositionAndRotation(pose.position, pose.rotation());
  return go;
}

// Box pieces use only the piece's size, mesh pieces only its vertices and triangles, so the loop
// leaves early for a box and never creates a mesh for it.
void BuildGeometry(Engine& e, const MapData& map) {
  GameObject* group = Child(e, "Geometry", nullptr);
  for (const MapGeometry& g : map.geometry) {
    GameObject* go = Child(e, g.name, group, g.pose);
    go->setTag(g.tag);
    go->setLayer(g.layer);
    if (g.shape == MapGeometry::Shape::Box) {
      auto* box = go->AddComponent<physics::BoxCollider>();
      box->setSize(g.size);
      box->setStatic(true);
      continue;
    }
    // Each piece gets its own mesh object, handed to its collider through a shared pointer; the
    // map data itself is only read, so the same map can be built again.
    auto mesh = std::make_shared<physics::TriangleMesh>();
    mesh->vertices = g.vertices;
    mesh->indices.assign(g.triangles.begin(), g.triangles.end());  // checked against the vertices on load
    auto* collider = go->AddComponent<physics::MeshCollider>();
    collider->setStatic(true);
    collider->setMesh(std::move(mesh));
  }
}

// A failed build is logged and the null mesh is still passed to Install, so the scene has its
// "NavMesh" object and MapNavigation component in both cases.
void BuildNavigation(Engine& e, const MapData& map) {
  std::string error;
  std::shared_ptr<nav::NavMesh> mesh = MapNavMesh::Build(map, &error);
  if (!mesh) engine::Debug::LogError(error);
  Child(e, "NavMesh", nullptr)->AddComponent<MapNavigation>()->Install(std::move(mesh));
}

// Objects are named by index and returned in the same order, so points[2] becomes child "2" and
// out[2]. An empty list still creates the group object and returns an empty vector.
std::vector<Ref<GameObject>> BuildPoints(Engine& e, const std::string& group,
                                         const std::vector<MapPose>& points) {
  GameObject* parent = Child(e, group, nullptr);
  std::vector<Ref<GameObject>> out;
  for (std::size_t i = 0; i < points.size(); ++i)
    out.emplace_back(Child(e, std::to_string(i), parent, points[i]));
  return out;
}

// Turns each volume into an ordinary MapObject and passes it to MapObjectKinds::Build, so volumes
// and placed objects get their components by the same route.
std::vector<Ref<GameObject>> BuildVolumes(Engine& e, const MapData& map, const char* kind,
                                          const std::string& group, const std::string& member,
                                          const std::vector<MapVolume>& volumes) {
  GameObject* parent = Child(e, group, nullptr);
  std::vector<Ref<GameObject>> out;
  for (std::size_t i = 0; i < volumes.size(); ++i) {
    // The last argument tells where the volume stands in the map file: the third buy spot is
    // passed as "buySpots[2]".
    const MapObject object =
        MapObjectKinds::VolumeObject(kind, volumes[i], map.file, member + "[" + std::to_string(i) + "]");
    GameObject* go = Child(e, object.name, parent, object.pose);
    MapObjectKinds::Build(object, *go);
    out.emplace_back(go);
  }
  return out;
}

// Works in two passes. All objects are built before any is linked, so an object may refer to one
// that comes later in the file; linking inside the first loop would miss those.
void BuildObjects(Engine& e, const MapData& map) {
  GameObject* parent = Child(e, "Objects", nullptr);
  std::vector<GameObject*> built;
  std::map<std::string, GameObject*> byName;
  for (const MapObject& object : map.objects) {
    GameObject* go = Child(e, object.name, parent, object.pose);
    MapObjectKinds::Build(object, *go);
    // Kept in step with map.objects, so that built[i] is the object made from map.objects[i] when
    // the second pass pairs them by index.
    built.push_back(go);
    // With a repeated name, emplace keeps the first object, so a lookup finds the earliest one in
    // file order.
    byName.emplace(object.name, go);  // the map's checks keep linked names unique
  }
  // Gives null for a name that no object has. It refers to the local byName, so it must not be
  // kept after this function returns.
  const MapObjectKinds::Lookup lookup = [&byName](const std::string& name) -> GameObject* {
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  };
  for (std::size_t i = 0; i < built.size(); ++i) MapObjectKinds::Link(map, map.objects[i], *built[i], lookup);
}

// A picture of the touch controls' canvas, `size` pixels large (the canvas draws at scale 1).
GameObject* CanvasImage(Engine& e, const std::string& name, GameObject* parent, engine::Vec2 size) {
  GameObject* go = Child(e, name, parent);
  go->AddComponent<ui::RectTransform>()->sizeDelta = size;
  go->AddComponent<ui::Image>()->setRaycastTarget(false);
  return go;
}

// The touch controls' layer: the crosshair bars, the four edge hit indicators and the stick, which the
// match's touch input sets up (and hides) when it starts.
GameObject* BuildCanvas(Engine& e) {
  GameObject* canvas = Child(e, "Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  GameObject* crosshair = Child(e, "CrosshairRoot", canvas);
  // The four bars are created with the same size and no placement; their position and direction
  // are not set here.
  for (int j = 0; j < 4; ++j) CanvasImage(e, "Crosshair " + std::to_string(j), crosshair, {1.f, 7.f});
  for (int i = 0; i < 4; ++i) CanvasImage(e, "HitDetector " + std::to_string(i), canvas, {64.f, 64.f});
  const engine::Vec2 knob(MapSceneBuilder::kStickKnobPixels, MapSceneBuilder::kStickKnobPixels);
  CanvasImage(e, "Moviment Circle", canvas, knob);
  CanvasImage(e, "Moviment Button", canvas, knob);
  return canvas;
}

// The ghost-mode spawner with the ghost templates of each team, the map's spawn points, a material per
// team and its placeholder in every live slot (so its re-creation routine only re-creates its own bots).
void BuildSpawner(Engine& e, GameObject* botSystem, const SpawnManager& spawns) {
  GameObject* go = Child(e, "Spawner", botSystem);
  auto* spawner = go->AddComponent<Spawner>();
  // The two teams are fetched in turn, so an error on the second leaves the first team's templates
  // in place. The spawner is then still set up, with no slots for a team whose list is empty.
  try {
    spawner->teamAplayers = EnemyCatalogue::Shipped().GhostTemplates(1);
    spawner->teamBplayers = EnemyCatalogue::Shipped().GhostTemplates(2);
  } catch (const engine::DataError& err) {
    engine::Debug::LogError(std::string("Spawner: no ghost templates: ") + err.what());
  }
  spawner->teamApos = spawns.SpawnPointsA;
  spawner->teamBpos = spawns.SpawnPointsB;
  spawner->teamAmaterial = std::make_shared<ui::Material>("TeamA");
  spawner->teamBmaterial = std::make_shared<ui::Material>("TeamB");
  // One inactive object stands in for all slots of both teams, so a slot that still points to it
  // has no bot of its own.
  GameObject* placeholder = Child(e, "BosOyuncu", go);
  placeholder->SetActive(false);
  spawner->bosOyuncu = placeholder;
  // The slot and name lists take their length from the template lists, so they must be sized after
  // those are filled. With three templates for team A, it gets three slots holding the placeholder
  // and three empty names.
  spawner->teamAplayersCurrent.assign(spawner->teamAplayers.size(), placeholder);
  spawner->teamBplayersCurrent.assign(spawner->teamBplayers.size(), placeholder);
  spawner->olusanNamesA.resize(spawner->teamAplayers.size());
  spawner->olusanNamesB.resize(spawner->teamBplayers.size());
}

void BuildGameManager(Engine& e, GameObject* canvas, const SpawnManager& spawns) {
  GameObject* manager = Child(e, "GameManager", nullptr);
  BuildSpawner(e, Child(e, "BotSystem", manager), spawns);
  MatchHudBuilder::Build(e, *manager, *canvas);
}

}  // namespace

void MapSceneBuilder::RegisterScenes(engine::Engine& e, const MapRegistry& maps) {
  auto& scenes = e.scenes();
  // The check keeps a start or menu builder that is already registered from being overwritten by
  // an empty one.
  if (!scenes.builders.count(kStartScene)) scenes.Register(kStartScene, "Start", [](Engine&) {});
  if (!scenes.builders.count(kMenuScene)) scenes.Register(kMenuScene, "Menu", [](Engine&) {});
  // The campaign levels place fighters from their templates.
  if (!e.HasTemplate("LocalEnemy")) EnemyBuilder::Register(e);
  for (const MapData& map : maps.maps()) {
    // The builder holds the copy through a shared pointer, so repeated loads of the scene read the
    // same unchanging data, whatever happens to the registry.
    auto data = std::make_shared<const MapData>(map);
    scenes.Register(map.buildIndex, map.MapName, [data](Engine& en) { Build(en, *data); });
  }
}

void MapSceneBuilder::Build(engine::Engine& e, const MapData& map) {
  // Declared first so that it lasts until the function returns; everything below, including the
  // last pointers set on the SpawnManager, happens inside it.
  Engine::ConstructionScope scope(e);
  BuildGeometry(e, map);
  BuildNavigation(e, map);

  auto* spawns = Child(e, "SpawnManager", nullptr)->AddComponent<SpawnManager>();
  spawns->WelcomeCamera = Child(e, "WelcomeCamera", nullptr, map.welcomeCamera);
  spawns->SpawnPointsA = BuildPoints(e, "SpawnPointsA", map.spawnPointsA);
  spawns->SpawnPointsB = BuildPoints(e, "SpawnPointsB", map.spawnPointsB);
  spawns->BuySpots = BuildVolumes(e, map, MapObjectKinds::kBuySpot, "BuySpots", "buySpots", map.buySpots);
  spawns->Ladders = BuildVolumes(e, map, MapObjectKinds::kLadder, "Ladders", "ladders", map.ladders);
  // The returned list is dropped because the SpawnManager is given no water volumes; the objects
  // stay in the scene under their group.
  BuildVolumes(e, map, MapObjectKinds::kWater, "Water", "water", map.water);
  BuildObjects(e, map);

  GameObject* canvas = BuildCanvas(e);
  spawns->canvas = canvas;
  // Must come after the spawn points are filled: the spawner takes them from this SpawnManager now
  // and would otherwise start with empty lists.
  BuildGameManager(e, canvas, *spawns);
}
