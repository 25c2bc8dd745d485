/*
 * Loads the shipped maps through the scene list and checks what the builder leaves in the engine:
 * colliders, navigation mesh, spawn registry, placed objects, HUD and bot spawner. The fixture
 * registers the scenes once, and Load switches to one and steps a frame. The tests then ask the
 * physics world, the navigation service and the static registries, which change with each load.
 * Later tests cover replacing one map by another, reading the registry from the load event, and a
 * scripted walk through a single-player map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ai/CheckpointManager.h"
#include "ai/Enemy_Pooling.h"
#include "ai/MonsterSpawnerManager.h"
#include "ai/ProbsPoolManager.h"
#include "ai/Spawner.h"
#include "core/save/SaveManager.h"
#include "match/MapObjectKinds.h"
#include "match/MapRegistry.h"
#include "match/Nuvio_Control.h"
#include "match/PlayerInfo.h"
#include "match/SpawnManager.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Canvas.h"
#include "scenes/MapSceneBuilder.h"

using engine::Vec3;

namespace {

constexpr float kFrame = 1.f / 60.f;

// One client with every shipped map in its build list.
class MapScene : public ::testing::Test {
 protected:
  // Registration has to happen before a test asks for a scene by name.
  MapScene() { MapSceneBuilder::RegisterScenes(e); }

  // The switch is complete after one step, so the check follows it. ASSERT only leaves this
  // helper; the calling test continues after a failed load.
  void Load(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    e.Step(kFrame);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, name);
  }
  physics::PhysicsWorld& world() { return physics::PhysicsWorld::Of(e); }
  nav::NavWorld& navigation() { return e.Service<nav::NavWorld>(); }
  // Every enabled collider of the scene is in the physics world, and nothing else is (a closed door's
  // volume is off until its zone arms it).
  void ExpectWorldHoldsTheSceneColliders() {
    // FindObjectsOfType also returns switched-off colliders, so they are filtered out here before
    // the comparison with the world's own count.
    std::size_t enabled = 0;
    for (const physics::Collider* c : e.FindObjectsOfType<physics::Collider>())
      enabled += c->enabled() ? 1 : 0;
    EXPECT_EQ(world().colliderCount(), enabled);
  }

  engine::Engine e;
};

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// The limit of 0.9999 allows a difference of about 1.6 degrees.
bool SameRotation(const engine::Quat& a, const engine::Quat& b) {
  return std::abs(glm::dot(a, b)) > 0.9999f;
}

// A null object ends only this helper, with a failure, so callers can pass the result of a lookup
// directly.
void ExpectPose(engine::GameObject* go, const MapPose& pose) {
  ASSERT_TRUE(go);
  const Vec3 p = go->transform().position();
  EXPECT_NEAR(glm::distance(p, pose.position), 0.f, 1e-4f) << go->name();
  EXPECT_TRUE(SameRotation(go->transform().rotation(), pose.rotation())) << go->name();
}

// A volume must be a static trigger already in the physics world. Its size is compared exactly, so
// the builder has to pass on the file's numbers unchanged.
void ExpectTriggerBox(engine::GameObject* go, const Vec3& size) {
  ASSERT_TRUE(go);
  auto* box = go->GetComponent<physics::BoxCollider>();
  ASSERT_TRUE(box) << go->name();
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(box->isStatic());
  EXPECT_TRUE(box->inWorld());
  EXPECT_EQ(box->size(), size);
}

// Counts the trigger enters its object receives.
class EnterCounter : public engine::Component {
 public:
  // Counts events, not frames spent inside: a body that stays in the volume adds nothing more.
  int enters = 0;
  void OnTriggerEnter(physics::Collider&) override { ++enters; }
};

using Kind = VornakAI::SpawnerProximity::EnemyType;

}  // namespace

TEST_F(MapScene, EveryShippedMapLoadsWithPhysicsNavigationAndItsRegistry) {
  for (const MapData& map : MapRegistry::Shipped().maps()) {
    SCOPED_TRACE(map.MapName);
    Load(map.MapName);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, map.buildIndex);
    ExpectWorldHoldsTheSceneColliders();
    // Each buy spot, ladder and water volume owns one collider. With those taken off, what remains
    // must be one collider per geometry piece plus those under "Objects", so a stray collider
    // anywhere shows up here.
    EXPECT_EQ(e.FindObjectsOfType<physics::Collider>().size() - map.buySpots.size() - map.ladders.size() -
                  map.water.size(),
              map.geometry.size() + e.Find("Objects")->GetComponentsInChildren<physics::Collider>().size());
    ASSERT_TRUE(navigation().navMesh());

    SpawnManager* spawns = SpawnManager::Static();
    ASSERT_TRUE(spawns);
    ExpectPose(spawns->WelcomeCamera.get(), map.welcomeCamera);
    ASSERT_TRUE(spawns->canvas);
    EXPECT_TRUE(spawns->canvas->GetComponent<ui::Canvas>());
    // The list sizes are asserted before the loops because objects and file entries are paired by
    // index.
    ASSERT_EQ(spawns->BuySpots.size(), map.buySpots.size());
    for (std::size_t i = 0; i < map.buySpots.size(); ++i) {
      ExpectPose(spawns->BuySpots[i].get(), map.buySpots[i].pose);
      ExpectTriggerBox(spawns->BuySpots[i].get(), map.buySpots[i].size);
    }
    ASSERT_EQ(spawns->Ladders.size(), map.ladders.size());
    for (std::size_t i = 0; i < map.ladders.size(); ++i) {
      EXPECT_EQ(spawns->Ladders[i]->name(), map.ladders[i].name);
      ExpectPose(spawns->Ladders[i].get(), map.ladders[i].pose);
      ExpectTriggerBox(spawns->Ladders[i].get(), map.ladders[i].size);
    }
    for (const MapVolume& water : map.water) {
      engine::GameObject* go = e.Find("Water/" + water.name);
      ExpectPose(go, water.pose);
      ExpectTriggerBox(go, water.size);
    }

    // The members are references, so nothing is copied; the registry and the map data stay alive
    // for the whole pass of the loop.
    const struct {
      const std::vector<engine::Ref<engine::GameObject>>& objects;
      const std::vector<MapPose>& points;
    } teams[] = {{spawns->SpawnPointsA, map.spawnPointsA}, {spawns->SpawnPointsB, map.spawnPointsB}};
    for (const auto& team : teams) {
      ASSERT_EQ(team.objects.size(), team.points.size());
      for (std::size_t i = 0; i < team.points.size(); ++i) {
        const Vec3 at = team.points[i].position;
        SCOPED_TRACE("spawn point " + std::to_string(i));
        ExpectPose(team.objects[i].get(), team.points[i]);  // in file order
        // Standing on solid ground...
        physics::RaycastHit hit;
        // The ray starts 1 m above the point and reaches 1 m below it. Starting at the point
        // itself would put the origin on the surface.
        ASSERT_TRUE(physics::Physics::Raycast(at + Vec3(0.f, 1.f, 0.f), Vec3(0.f, -1.f, 0.f), hit, 2.f));
        EXPECT_NEAR(hit.point.y, at.y, 0.01f);
        // The surface must be a child of "Geometry", so a point resting on a placed object does
        // not count.
        EXPECT_EQ(hit.transform()->parent()->gameObject().name(), "Geometry");
        // ...that is on the navigation mesh.
        nav::NavMeshHit onMesh;
        // The search may find mesh up to 0.5 m away, so the next line narrows it to 5 cm. Only x
        // and z are compared, since the mesh may lie slightly above or below the ground.
        ASSERT_TRUE(nav::SamplePosition(at, 0.5f, onMesh));
        EXPECT_LT(std::hypot(onMesh.position.x - at.x, onMesh.position.z - at.z), 0.05f);
      }
    }
  }
}

TEST_F(MapScene, RaysReportTheSurfaceTheyHit) {
  // `distance` runs from the origin to the first solid surface. For the Town Hall, a ray from z =
  // -15 that travels 12 m puts the wall at z = -3.
  const struct {
    const char* map;
    Vec3 origin, direction;
    const char* name;
    const char* tag;
    float distance;
  } cases[] = {
      {"Ice Town", {0.f, 2.f, -15.f}, {0.f, 0.f, 1.f}, "Town Hall", "Tas", 12.f},
      // Through team B's buy spot (a trigger) to the wall behind it.
      {"Ice Town", {0.f, 1.f, 15.f}, {0.f, 0.f, 1.f}, "Wall North", "Tas", 7.f},
      // Above the wall: the billboard, which is no part of the navigation mesh but still solid.
      {"Ice Town", {0.f, 4.5f, 10.f}, {0.f, 0.f, 1.f}, "Billboard", "Reklam", 12.3f},
      {"Harbor", {-12.f, 1.f, -20.f}, {0.f, 0.f, 1.f}, "Container 0", "Metal", 7.f},
      // The loading dock's ramp is a triangle mesh rising 1.2 m over 5.5 m; halfway up it is 0.6 m high.
      {"Harbor", {16.25f, 5.f, 0.f}, {0.f, -1.f, 0.f}, "Dock Ramp West", "Wood", 4.4f},
      // Through the basin (a trigger) to the ground under it.
      {"Harbor", {-20.f, 3.f, 16.f}, {0.f, -1.f, 0.f}, "Ground", "Tas", 3.f},
      {"Tutor", {0.f, 5.f, 6.f}, {0.f, -1.f, 0.f}, "Ground", "Tas", 5.f},
      // From team B's row north to the first wagon of the southern track.
      {"Rail Yard", {8.f, 1.5f, -16.f}, {0.f, 0.f, 1.f}, "Wagon 1", "Metal", 8.5f},
      {"Rail Yard", {-9.5f, 3.f, 0.5f}, {0.f, -1.f, 0.f}, "Platform Step West 0", "Tas", 2.75f},
      // Through the canal's water (a trigger) to its bed, 2 m below the banks.
      {"Canal", {0.f, 3.f, 5.f}, {0.f, -1.f, 0.f}, "Canal Bed", "Tas", 5.f},
      {"Canal", {0.f, 0.5f, 6.f}, {0.f, 0.f, 1.f}, "Bridge North Rail 0", "Metal", 4.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.map) + " / " + c.name);
    // Cases of one map stand together, so each map is loaded once, and the scene is kept while the
    // name stays the same.
    if (engine::SceneManager::GetActiveScene().name != c.map) Load(c.map);
    physics::RaycastHit hit;
    ASSERT_TRUE(physics::Physics::Raycast(c.origin, c.direction, hit, 50.f));
    EXPECT_EQ(hit.gameObject()->name(), c.name);
    EXPECT_EQ(hit.gameObject()->tag(), c.tag);
    // The distance catches a piece with the right name in the wrong place, within 2 cm.
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
  }
}

TEST_F(MapScene, LayersDecideWhichRaysHitAPiece) {
  // A small map written inline fixes the layers the test needs, independently of the shipped maps.
  // Glass sits on layer 2 and Roof on layer 9, apart from the ground.
  const MapData map = MapData::Parse(R"({
    "MapName": "Layer Yard", "buildIndex": 9, "modes": ["TDM"],
    "welcomeCamera": {"position": [0, 10, -10]},
    "geometry": [
      {"name": "Ground", "box": {"center": [0, -0.5, 0], "size": [20, 1, 20]}},
      {"name": "Glass", "box": {"center": [0, 1, 3], "size": [4, 2, 0.1]}, "tag": "Metal", "layer": 2},
      {"name": "Roof", "mesh": {"position": [0, 3, 0], "vertices": [[-1, 0, -1], [1, 0, -1], [0, 0, 1]],
       "triangles": [0, 1, 2]}, "layer": 9, "navigation": false}
    ],
    "spawnPointsA": [{"position": [0, 0, -5]}],
    "spawnPointsB": [{"position": [0, 0, 5]}]
  })",
                                     "layer_yard.json");
  // Build fills the current scene directly, so this map needs no entry in the build list.
  MapSceneBuilder::Build(e, map);
  e.Step(kFrame);
  ExpectWorldHoldsTheSceneColliders();
  engine::GameObject* glass = e.Find("Geometry/Glass");
  ASSERT_TRUE(glass);
  EXPECT_EQ(glass->layer(), 2);
  EXPECT_TRUE(glass->GetComponent<physics::BoxCollider>()->isStatic());

  physics::RaycastHit hit;
  // The default mask leaves out layer 2; a mask naming it hits the glass.
  EXPECT_FALSE(physics::Physics::Raycast({0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, 10.f));
  // The same ray as above with a mask holding only layer 2. It ends at z = 2.95, the near face of
  // a pane 0.1 thick centred at 3.
  ASSERT_TRUE(physics::Physics::Raycast({0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, hit, 10.f, physics::LayerBit(2)));
  EXPECT_EQ(hit.gameObject(), glass);
  // The roof triangle faces down and sits on layer 9.
  ASSERT_TRUE(physics::Physics::Raycast({0.f, 1.f, 0.f}, {0.f, 1.f, 0.f}, hit, 10.f, physics::LayerBit(9)));
  EXPECT_EQ(hit.gameObject()->name(), "Roof");
  // The mesh holds a single triangle, so its index can only be 0.
  EXPECT_EQ(hit.triangleIndex, 0);
}

TEST_F(MapScene, VolumesReportWhatEntersThem) {
  Load("Harbor");
  engine::GameObject* basin = e.Find("Water/Basin");
  engine::GameObject* ladder = SpawnManager::Static()->Ladders.at(0).get();
  ASSERT_TRUE(basin && ladder);
  // The counters are added to volumes the map has already built, so they observe the real
  // triggers.
  auto* inWater = basin->AddComponent<EnterCounter>();
  auto* onLadder = ladder->AddComponent<EnterCounter>();

  // A kinematic body in the basin, like a soldier wading; nothing near the ladder.
  engine::GameObject* wader = e.CreateGameObject("Wader");
  wader->transform().setPosition({-20.f, 0.5f, 16.f});
  wader->AddComponent<physics::SphereCollider>()->setRadius(0.3f);
  // The test moves the wader by setting its transform; being kinematic, it does not fall out of
  // the volume between frames.
  wader->AddComponent<physics::RigidBody>()->setKinematic(true);
  // Three frames inside still give one enter.
  e.StepFrames(3, kFrame);
  EXPECT_EQ(inWater->enters, 1);
  EXPECT_EQ(onLadder->enters, 0);

  // The jump leads straight into the ladder's volume, with no path between, and must be reported
  // like a normal entry.
  wader->transform().setPosition(ladder->transform().position());
  e.StepFrames(3, kFrame);
  EXPECT_EQ(onLadder->enters, 1);
}

TEST_F(MapScene, LoadingAnotherMapReplacesTheFirst) {
  Load("Ice Town");
  // A Ref turns false once its object is destroyed, which is how the test sees that the old scene
  // is gone. A plain pointer would dangle after the next load.
  engine::Ref<SpawnManager> first = SpawnManager::Static();
  engine::Ref<engine::GameObject> townHall = e.Find("Geometry/Town Hall");
  ASSERT_TRUE(first && townHall);
  // The generation number tells two meshes apart without comparing their contents.
  const std::uint64_t iceTownMesh = navigation().meshGeneration();
  const Vec3 openGround{0.f, 0.f, -18.f};  // in Ice Town, between team A's spawn points
  nav::NavMeshHit onMesh;
  // This first answer gives the later one its meaning: the same spot is walkable now and must not
  // be once Harbor is loaded.
  EXPECT_TRUE(nav::SamplePosition(openGround, 0.5f, onMesh));

  Load("Harbor");
  EXPECT_FALSE(first);
  EXPECT_FALSE(townHall);
  SpawnManager* second = SpawnManager::Static();
  ASSERT_TRUE(second);
  ExpectPose(second->WelcomeCamera.get(), MapRegistry::Shipped().Find("Harbor")->welcomeCamera);
  EXPECT_EQ(second->SpawnPointsA.size(), 6u);
  EXPECT_NE(navigation().meshGeneration(), iceTownMesh);
  ExpectWorldHoldsTheSceneColliders();
  // Where Ice Town's hall stood, a ray now meets Harbor's warehouse.
  physics::RaycastHit hit;
  // The same ray that meets the Town Hall in the ray test, so a collider left over from the first
  // map would be hit here.
  ASSERT_TRUE(physics::Physics::Raycast({0.f, 2.f, -15.f}, {0.f, 0.f, 1.f}, hit, 50.f));
  EXPECT_EQ(hit.gameObject()->name(), "Warehouse");
  EXPECT_FALSE(nav::SamplePosition(openGround, 0.5f, onMesh)) << "Harbor has a container there";

  // A scene that is no map leaves neither a registry, nor colliders, nor a mesh behind.
  Load("Menu");
  // All of these live outside the scene's objects, in a static pointer and two engine services, so
  // each needs its own check after the change.
  EXPECT_EQ(SpawnManager::Static(), nullptr);
  EXPECT_EQ(world().colliderCount(), 0u);
  EXPECT_EQ(navigation().navMesh(), nullptr);
  EXPECT_FALSE(physics::Physics::Raycast({0.f, 1.f, 0.f}, {0.f, -1.f, 0.f}, 10.f));
}

TEST_F(MapScene, TheHandOffFindsTheRegistryWhenTheSceneHasLoaded) {
  // The lobby places the match controller from `sceneLoaded`; the registry must be readable then.
  int loads = 0;
  Vec3 camera{0.f};
  std::size_t pointsA = 0;
  // The handler copies what it needs into locals, so the checks after the load show what was
  // readable at the moment of the event. A failed ASSERT inside leaves only the handler.
  e.scenes().sceneLoaded.Subscribe([&](const engine::SceneInfo& scene) {
    ++loads;
    EXPECT_EQ(scene.name, "Ice Town");
    SpawnManager* spawns = SpawnManager::Static();
    ASSERT_TRUE(spawns && spawns->WelcomeCamera);
    camera = spawns->WelcomeCamera->transform().position();
    pointsA = spawns->SpawnPointsA.size();
  });
  engine::SceneManager::LoadSceneAsync("Ice Town");
  e.StepFrames(3, kFrame);
  // One load must raise the event once; a second call would make the lobby's hand-off run twice.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(camera, MapRegistry::Shipped().Find("Ice Town")->welcomeCamera.position);
  EXPECT_EQ(pointsA, 5u);
}

TEST_F(MapScene, TheMatchFindsItsObjectsByPath) {
  Load("Tutor");
  // The paths are the builder's constants, so renaming an object there does not silently split it
  // from those who look it up.
  EXPECT_TRUE(e.Find(MapSceneBuilder::kSpawnerPath));
  // The match HUD: there, but switched off until the scoreboard's hand-over, so it registers only then.
  engine::GameObject* hudObject = e.Find(MapSceneBuilder::kHudPath);
  ASSERT_TRUE(hudObject);
  Nuvio_Control* hud = hudObject->GetComponent<Nuvio_Control>();
  ASSERT_TRUE(hud);
  EXPECT_FALSE(hud->enabled());
  e.Step(kFrame);
  // After another frame the disabled HUD still must not be the registered one.
  EXPECT_EQ(Nuvio_Control::Static(), nullptr);
  hud->setEnabled(true);
  // Registration follows in the frame after enabling, so the step is needed before Static() is
  // read.
  e.Step(kFrame);
  EXPECT_EQ(Nuvio_Control::Static(), hud);
  for (const char* path : {MapSceneBuilder::kTeamATablePath, MapSceneBuilder::kTeamBTablePath}) {
    SCOPED_TRACE(path);
    engine::GameObject* table = e.Find(path);
    ASSERT_TRUE(table);
    // Each table comes with a fixed number of rows, built in advance and not per player.
    ASSERT_EQ(table->transform().childCount(), MapSceneBuilder::kScoreRows);
    for (engine::Transform* row : table->transform().children()) {
      auto* info = row->gameObject().GetComponent<PlayerInfo>();
      ASSERT_TRUE(info);
      // The widgets are asserted before their parents are read through the pointers.
      ASSERT_TRUE(info->rank && info->name && info->kill && info->deaths && info->flag);
      // Each widget is a child of its own row.
      EXPECT_EQ(info->kill->transform().parent(), row);
      EXPECT_EQ(info->flag->transform().parent(), row);
    }
  }

  // Placed objects stand at their poses; those whose kind has a trigger box get one of their size.
  ExpectPose(e.Find("Objects/Checkpoint 0"), MapPose{{0.f, 0.f, -12.f}, {0.f, 0.f, 0.f}});
  EXPECT_FALSE(e.Find("Objects/Checkpoint 0")->GetComponent<physics::Collider>());  // a spot without a box
  ASSERT_TRUE(e.Find("Objects/CheckpointManager"));
  ExpectPose(e.Find("Objects/Tutorial Zone"), MapPose{{0.f, 1.5f, 6.f}, {0.f, 0.f, 0.f}});
  ExpectTriggerBox(e.Find("Objects/Tutorial Zone"), {8.f, 3.f, 3.f});

  Load("Single1");
  // The same check on a second map shows that the box depends on the object's kind, not on the
  // map.
  ExpectTriggerBox(e.Find("Objects/End Point"), {6.f, 3.f, 3.f});
  EXPECT_FALSE(e.Find("Objects/Checkpoint 0")->GetComponent<physics::Collider>());
}

TEST_F(MapScene, TheBotSpawnerStandsOnItsPathAndReadsTheMatchTypeWhenItStarts) {
  {
    // The save manager has to outlive the two map loads below, so the flag that keeps it is set
    // while the construction scope is still open.
    engine::Engine::ConstructionScope scope(e);
    e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
  }
  // The setting is written before the load because the spawner reads it only when it starts.
  SaveManager::SetInt("ghostMode", 1);
  Load("Harbor");
  e.Step(kFrame);  // its start
  Spawner* harbor = e.Find(MapSceneBuilder::kSpawnerPath)->GetComponent<Spawner>();
  ASSERT_TRUE(harbor);
  EXPECT_EQ(Spawner::Static(), harbor);
  EXPECT_TRUE(harbor->ghostMode);
  EXPECT_FALSE(harbor->singleMode);
  // Both counters get a value other than 0 first, so the sum of 0 after Resetle shows that it
  // cleared them.
  harbor->ghostKill = 4;
  harbor->ghostDeath = 2;
  harbor->Resetle();
  EXPECT_EQ(harbor->ghostKill + harbor->ghostDeath, 0);

  // The two modes are swapped for the second map. A spawner that kept its values from Harbor would
  // fail both checks at the end.
  SaveManager::SetInt("ghostMode", 0);
  SaveManager::SetInt("SingleMode", 1);
  Load("Single1");
  e.Step(kFrame);
  ASSERT_TRUE(Spawner::Static());
  // Static() must have moved on to the new scene's spawner.
  EXPECT_EQ(Spawner::Static(), e.Find(MapSceneBuilder::kSpawnerPath)->GetComponent<Spawner>());
  EXPECT_FALSE(Spawner::Static()->ghostMode);
  EXPECT_TRUE(Spawner::Static()->singleMode);
}

TEST_F(MapScene, TheBuildListHoldsEveryMapAndKeepsScenesRegisteredBefore) {
  // A second engine, next to the fixture's, with a scene of its own at index 0. The static
  // SceneManager calls below answer for this newer engine.
  engine::Engine other;
  other.scenes().Register(0, "Start", [](engine::Engine& en) { en.CreateGameObject("Boot"); });
  MapSceneBuilder::RegisterScenes(other);
  const auto& maps = MapRegistry::Shipped().maps();
  // The two extra scenes are "Start", registered above, and "Menu", added by RegisterScenes. With
  // five maps the count would be 7.
  EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), static_cast<int>(maps.size()) + 2);
  EXPECT_EQ(engine::SceneManager::GetSceneNameByBuildIndex(0), "Start");
  EXPECT_EQ(engine::SceneManager::GetSceneNameByBuildIndex(1), "Menu");
  for (const MapData& map : maps) EXPECT_EQ(other.scenes().IndexOf(map.MapName), map.buildIndex);

  // Loading index 0 runs whichever builder is stored there, and only the one above creates "Boot".
  engine::SceneManager::LoadScene(0);
  other.Step(kFrame);
  EXPECT_TRUE(other.Find("Boot")) << "the start-up scene's own builder was replaced";
}

TEST(MapObjectKinds, EveryKindHasABuilderAndAnUnknownOneIsLoggedNotThrown) {
  // The loop ties the list of known kinds to the builders: a kind added to one without the other
  // fails here by name.
  for (const std::string& kind : MapObjectKinds::Kinds())
    EXPECT_TRUE(MapObjectKinds::HasBuilder(kind)) << kind;
  for (const char* kind : {MapObjectKinds::kBuySpot, MapObjectKinds::kLadder, MapObjectKinds::kWater}) {
    // These kinds can be built but are not known as placed objects, so a map file cannot list them
    // under "objects".
    EXPECT_TRUE(MapObjectKinds::HasBuilder(kind)) << kind;
    EXPECT_FALSE(MapObjectKinds::IsKnown(kind)) << kind << " belongs in its volume list, not in \"objects\"";
  }

  engine::Engine e;
  MapObject odd;
  odd.kind = "Door";
  // File and path only serve the error message, which must lead back to the entry in the map file.
  odd.file = "m.json";
  odd.path = "objects[4]";
  engine::GameObject* go = e.CreateGameObject("Door");
  EXPECT_NO_THROW(MapObjectKinds::Build(odd, *go));
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Error, "m.json: objects[4]: no builder for kind \"Door\""));
  // An unknown kind leaves the object in the scene, but bare.
  EXPECT_EQ(go->components().size(), 0u);
}

// A scripted walk along "Single1"'s road: the registry wakes checkpoint 0's zone, each zone releases
// its pooled enemies when the player comes near, the doors open into the next zones, and the end point
// saves its number once.
TEST_F(MapScene, AWalkThroughSingle1WakesItsZonesOpensItsDoorsAndReachesTheEnd) {
  {
    engine::Engine::ConstructionScope scope(e);
    e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
  }
  Load("Single1");
  // A further frame lets the managers start before their lists are read.
  e.Step(kFrame);
  Enemy_Pooling* pool = Enemy_Pooling::Instance();
  MonsterSpawnerManager* zones = MonsterSpawnerManager::instance();
  CheckpointManager* registry = CheckpointManager::Instance();
  ASSERT_TRUE(pool && zones && registry && ProbsPoolManager::Instance());
  // Size of one kind's pool, whether its enemies are out or not.
  const auto count = [&](Kind k) { return pool->pools[static_cast<std::size_t>(k)].size(); };
  // The pools are filled before any zone wakes. Six, four and one make 11, the number of enemies
  // out at the end of the road.
  EXPECT_EQ(count(Kind::Wolf_0), 6u);
  EXPECT_EQ(count(Kind::Cobra_0), 4u);
  EXPECT_EQ(count(Kind::Wolf_Boss), 1u);
  ASSERT_EQ(zones->spawners.size(), 3u);
  EXPECT_EQ(zones->allSpawners.size(), 4u);
  EXPECT_EQ(zones->doors.size(), 2u);
  EXPECT_EQ(ProbsPoolManager::Instance()->ammoBoxs.size(), 3u);
  // Enemies out of the pool, summed over all kinds. They stay in their lists while active, so
  // activeSelf is what tells them apart.
  const auto active = [&] {
    int n = 0;
    for (const auto& list : pool->pools) {
      for (const auto& enemy : list) n += enemy->activeSelf() ? 1 : 0;
    }
    return n;
  };
  // Looks a zone up by name, whether it is on or off. An unknown name records a failure and
  // returns false, so a misspelt name cannot pass as a sleeping zone.
  const auto zoneOn = [&](const char* name) {
    for (const auto& z : zones->allSpawners) {
      if (z->gameObject().name() == name) return z->gameObject().activeSelf();
    }
    ADD_FAILURE() << "no zone " << name;
    return false;
  };

  // A tag, a collider and a kinematic body are all the zones and doors get to see of the player
  // here; no soldier component is involved.
  engine::GameObject* player = e.CreateGameObject("Soldier");
  player->setTag("Player");
  player->AddComponent<physics::SphereCollider>()->setRadius(0.4f);
  player->AddComponent<physics::RigidBody>()->setKinematic(true);
  player->transform().setPosition({0.f, 0.5f, -35.f});
  registry->StartCheckpoints();
  // At z = -35 the player is still too far away, so zone 0 is on but has released nothing.
  e.StepFor(0.6f, kFrame);
  EXPECT_TRUE(zoneOn("Zone 0"));
  EXPECT_EQ(active(), 0);

  // One stop on the road: where the player is put, how long the scene runs, and what must hold at
  // the end of that time.
  struct Step {
    Vec3 at;
    float seconds;
    int enemies;         // out of the pool afterwards
    const char* zoneOn;  // the zone that is on afterwards
  };
  // The enemy counts are running totals, since nobody is killed: 2, then 2 + 3 = 5, 5 + 4 = 9 and
  // 9 + 2 = 11. A null zone means that all four are off, as when a zone is used up and its door
  // waits for the player. The stops depend on one another and must stay in this order.
  const Step road[] = {
      {{0.f, 0.5f, -28.f}, 5.f, 2, nullptr},    // zone 0 releases two, then arms door 0
      {{6.f, 0.5f, -20.f}, 0.2f, 2, "Zone 1"},  // door 0 opens into zone 1
      {{0.f, 0.5f, -8.f}, 6.f, 5, "Zone 2"},    // zone 1's three, then zone 2 comes on
      {{0.f, 0.5f, 10.f}, 9.f, 9, nullptr},     // zone 2's two batches of two, then door 2
      {{6.f, 0.5f, 20.f}, 0.2f, 9, "Zone 3"},   // door 2 opens into the boss zone
      {{0.f, 0.5f, 26.f}, 5.f, 11, nullptr},    // the boss and one more
  };
  for (const Step& s : road) {
    SCOPED_TRACE("at z " + std::to_string(s.at.z));
    // The player is set down at each stop instead of walking there, so the doors are entered only
    // because two stops lie inside them.
    player->transform().setPosition(s.at);
    e.StepFor(s.seconds, kFrame);
    EXPECT_EQ(active(), s.enemies);
    for (const char* zone : {"Zone 0", "Zone 1", "Zone 2", "Zone 3"})
      EXPECT_EQ(zoneOn(zone), s.zoneOn && std::string(zone) == s.zoneOn) << zone;
  }
  // The total alone would not show which enemies came out, so the boss is checked by itself.
  EXPECT_TRUE(pool->pools[static_cast<std::size_t>(Kind::Wolf_Boss)][0]->activeSelf());

  // The stored number starts at 1, so reading 3 afterwards proves that the end point wrote it.
  SaveManager::SetInt("Checkpoint", 1);
  player->transform().setPosition({0.f, 0.5f, 37.f});
  e.StepFrames(3, kFrame);
  EXPECT_EQ(SaveManager::GetInt("Checkpoint"), 3);
  SaveManager::SetInt("Checkpoint", 1);
  // Stepping back to z = 30 leaves the end point, so the return to 37 is a second, separate entry.
  // The number was put back to 1 beforehand, and a repeated write would show.
  player->transform().setPosition({0.f, 0.5f, 30.f});
  e.StepFrames(3, kFrame);
  player->transform().setPosition({0.f, 0.5f, 37.f});
  e.StepFrames(3, kFrame);
  EXPECT_EQ(SaveManager::GetInt("Checkpoint"), 1) << "the end point acts once";

  // Reset takes back all 11 enemies, the boss included, and the short wait gives it time to act.
  registry->Reset();
  e.StepFor(0.6f, kFrame);
  EXPECT_EQ(active(), 0);
}
