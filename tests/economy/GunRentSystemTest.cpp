/*
 * Checks the floor weapon that offers itself to a player standing in its trigger box. A small map
 * is parsed from JSON and built into an engine with a HUD; walkers are then moved in and out of
 * the box while the tests watch the HUD's button and weapon ID. A bad gun name must fail while the
 * map is parsed, before any scene exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/GunRentSystem.h"
#include "match/MapData.h"
#include "match/Nuvio_Control.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/MapSceneBuilder.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A yard with one floor weapon (a UMP) in a 2 m box at (5, 1, 0).
MapData Yard(const std::string& gun) {
  return MapData::Parse(R"({
    "MapName": "Gun Yard", "buildIndex": 9, "modes": ["TDM"],
    "welcomeCamera": {"position": [0, 10, -10]},
    "geometry": [{"name": "Ground", "box": {"center": [0, -0.5, 0], "size": [40, 1, 40]}}],
    "spawnPointsA": [{"position": [0, 0, -5]}],
    "spawnPointsB": [{"position": [0, 0, 5]}],
    "objects": [{"kind": "GunRentSystem", "name": "FloorGun", "position": [5, 1, 0],
                 "fields": {"gun": ")" +
                            gun + R"(", "size": [2, 2, 2]}}]
  })",
                        "yard.json");
}

// Start must run before floorGun is used, since the pointer is null until then. The button is
// hidden at construction, so a visible one later means that the floor weapon showed it.
struct FloorWeaponScene {
  engine::Engine e;
  Nuvio_Control* hud = nullptr;
  engine::GameObject* button = nullptr;
  GunRentSystem* floorGun = nullptr;

  explicit FloorWeaponScene(const std::string& gun) {
    MapSceneBuilder::Build(e, Yard(gun));
    engine::Engine::ConstructionScope scope(e);
    hud = e.CreateGameObject("HUD")->AddComponent<Nuvio_Control>();
    button = e.CreateGameObject("GetWeaponButton", &hud->transform());
    button->SetActive(false);
    hud->getWeaponButton = button;
  }
  void Start() {
    e.Step(kFrame);
    engine::GameObject* go = e.Find("Objects/FloorGun");
    ASSERT_TRUE(go);
    floorGun = go->GetComponent<GunRentSystem>();
    ASSERT_TRUE(floorGun);
  }
  engine::GameObject* Walker(const std::string& tag) {
    engine::GameObject* go = e.CreateGameObject(tag + " walker");
    go->setTag(tag);
    // Outside the box, which reaches from x = 4 to x = 6. The two frames below let physics see the
    // walker there first, so the later move counts as entering.
    go->transform().setPosition({-10.f, 1.f, 0.f});
    go->AddComponent<physics::SphereCollider>()->setRadius(0.3f);
    go->AddComponent<physics::RigidBody>()->setKinematic(true);
    e.StepFrames(2, kFrame);
    return go;
  }
  void MoveTo(engine::GameObject* go, float x) {
    go->transform().setPosition({x, 1.f, 0.f});
    // The move is a jump, so frames have to run before the trigger can report it.
    e.StepFrames(3, kFrame);
  }
};

}  // namespace

TEST(GunRentSystem, ThePlayerEnteringShowsTheTakeWeaponButtonAndLeavingHidesItKeepingTheWeapon) {
  FloorWeaponScene yard("ump45");
  yard.Start();
  EXPECT_EQ(yard.floorGun->gun, GunRentSystem::Type::ump45);
  EXPECT_EQ(yard.floorGun->weaponID, 3);
  auto* box = yard.floorGun->GetComponent<physics::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger());

  // Something that is not the player changes nothing.
  engine::GameObject* crate = yard.Walker("Untagged");
  yard.MoveTo(crate, 5.f);
  EXPECT_FALSE(yard.button->activeSelf());

  engine::GameObject* player = yard.Walker("Player");
  yard.MoveTo(player, 5.f);
  EXPECT_TRUE(yard.button->activeSelf());
  EXPECT_EQ(yard.hud->getWeaponID, 3);

  yard.MoveTo(player, -10.f);
  EXPECT_FALSE(yard.button->activeSelf());
  // Only the button goes away; the ID keeps the last weapon offered, so a hidden button does not
  // mean that the ID was reset.
  EXPECT_EQ(yard.hud->getWeaponID, 3);
}

// The three names map to the indices 2, 3 and 4. For any other name Parse throws, and the message
// has to mention the field so that a map's author can find it.
TEST(GunRentSystem, EachGunIsItsPrimaryIndexAndAMapWithAnUnknownGunIsRefused) {
  const std::pair<const char*, int> guns[] = {{"mp5", 2}, {"ump45", 3}, {"p90", 4}};
  for (const auto& [gun, id] : guns) {
    FloorWeaponScene yard(gun);
    yard.Start();
    EXPECT_EQ(yard.floorGun->weaponID, id) << gun;
  }
  try {
    Yard("ak47");
    ADD_FAILURE() << "an unknown gun was accepted";
  } catch (const engine::DataError& e) {
    EXPECT_NE(std::string(e.what()).find("gun"), std::string::npos) << e.what();
  }
}

// The player is created inside the box, so the trigger has someone to report while there is no HUD
// to tell. The test passes when the frames run through and no HUD has appeared.
TEST(GunRentSystem, WithoutAHudTheFloorWeaponDoesNothing) {
  engine::Engine e;
  MapSceneBuilder::Build(e, Yard("p90"));
  // A map scene carries its HUD; this one is taken away before it starts.
  e.Destroy(e.Find(MapSceneBuilder::kHudPath)->GetComponent<Nuvio_Control>());
  e.Step(kFrame);
  engine::GameObject* player = e.CreateGameObject("Player");
  player->setTag("Player");
  player->transform().setPosition({5.f, 1.f, 0.f});
  player->AddComponent<physics::SphereCollider>()->setRadius(0.3f);
  player->AddComponent<physics::RigidBody>()->setKinematic(true);
  e.StepFrames(3, kFrame);
  EXPECT_EQ(Nuvio_Control::Static(), nullptr);
}
