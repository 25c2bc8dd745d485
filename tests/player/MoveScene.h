// A small map scene for the first-person movement, built by the map scene builder from its own map
// file: a floor with its top at y = 0, a ledge 2 m high, two steep ramps, a ladder against a wall and
// a water basin; and soldiers made like the soldier template's movement part (a 2 m capsule standing
// on its object's position, the view holder at eye height with its camera, the soldier's component
// switched off so that only its fields are used).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/settings/GameSettings.h"
#include "match/MapData.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Layers.h"
#include "player/FPSController.h"
#include "player/PlayerNetwork.h"
#include "scenes/MapSceneBuilder.h"

namespace movetest {

using engine::Vec3;

constexpr float kFrame = 1.f / 60.f;

// Ledge: x 20..30 (top 2). Ramps: rising along +z from z = 20 at x = -30 (55 degrees) and x = -50
// (70 degrees). Ladder: x -1..1, y 0..8, z 20.1..20.5 against a wall whose face is at z = 20.5. Water:
// x 40..50, z -5..5.
inline const char* kMap = R"({
  "MapName": "Move Test", "buildIndex": 90, "modes": ["FFA"],
  "welcomeCamera": {"position": [0, 10, -20]},
  "geometry": [
    {"name": "Floor", "box": {"center": [0, -0.5, 0], "size": [140, 1, 80]}},
    {"name": "Ledge", "box": {"center": [25, 1, 0], "size": [10, 2, 10]}},
    {"name": "Wall", "box": {"center": [0, 5, 21], "size": [6, 10, 1]}},
    {"name": "Ramp 55", "box": {"center": [-30, 7.9047, 26.1453], "size": [8, 1, 20], "rotation": [-55, 0, 0]}},
    {"name": "Ramp 70", "box": {"center": [-50, 9.2259, 23.89], "size": [8, 1, 20], "rotation": [-70, 0, 0]}}
  ],
  "spawnPointsA": [{"position": [0, 0, 0]}],
  "spawnPointsB": [{"position": [5, 0, 0]}],
  "ladders": [{"name": "Ladder", "center": [0, 4, 20.3], "size": [2, 8, 0.4]}],
  "water": [{"name": "Basin", "center": [45, 0.5, 0], "size": [10, 1, 10]}]
})";

struct Soldier {
  FPSController* move = nullptr;
  PlayerNetwork* pn = nullptr;
  physics::CharacterController* capsule = nullptr;
  engine::GameObject* camera = nullptr;

  engine::Transform& t() const { return move->transform(); }
  Vec3 pos() const { return t().position(); }
  // Puts the soldier at `feet` in the air: the next frame starts a fall there.
  void Teleport(const Vec3& feet) const {
    t().setPosition(feet);
    move->isGrounded = false;
  }
};

struct MoveScene {
  MoveScene() {
    GameSettings::moveDirection = engine::Vec2(0.f);
    GameSettings::mobileJumping = false;
    GameSettings::menuOpened = false;
    MapSceneBuilder::Build(e, MapData::Parse(kMap, "move_test.json"));
  }
  ~MoveScene() {
    GameSettings::moveDirection = engine::Vec2(0.f);
    GameSettings::menuOpened = false;
  }

  // A soldier standing at `feet` (facing +z unless turned), its movement on or, for a remote copy, off.
  Soldier Add(const Vec3& feet, float yaw = 0.f, bool local = true, const std::string& name = "Soldier") {
    engine::Engine::ConstructionScope scope(e);
    engine::GameObject* root = e.CreateGameObject(name);
    root->setTag("Player");
    root->setLayer(physics::kIgnoreRaycastLayer);
    root->transform().SetPositionAndRotation(feet, engine::Euler(0.f, yaw, 0.f));
    Soldier s;
    s.capsule = root->AddComponent<physics::CharacterController>();
    s.capsule->setHeight(2.f);
    s.capsule->setRadius(0.4f);
    s.capsule->setCenter(Vec3(0.f, 1.f, 0.f));
    s.pn = root->AddComponent<PlayerNetwork>();
    s.pn->setEnabled(false);  // its fields only
    s.move = root->AddComponent<FPSController>();
    engine::GameObject* view = e.CreateGameObject("FirstPersonView", &root->transform());
    view->transform().setLocalPosition(Vec3(0.f, 1.6f, 0.f));
    s.camera = e.CreateGameObject("Camera", &view->transform());
    s.move->firstPersonView = view;
    s.move->playerCamera = s.camera;
    s.move->pn = s.pn;
    s.move->setEnabled(local);
    return s;
  }
  // A soldier that has come to rest on the ground at `feet`.
  Soldier Standing(const Vec3& feet, float yaw = 0.f) {
    Soldier s = Add(feet + Vec3(0.f, 0.05f, 0.f), yaw);
    e.StepFor(0.3f, kFrame);
    EXPECT_TRUE(s.move->isGrounded);
    return s;
  }
  // Steps until `pred` holds; false after `seconds`.
  template <class P>
  bool StepUntil(P pred, float seconds = 5.f) {
    for (float t = 0.f; t < seconds; t += kFrame) {
      if (pred()) return true;
      e.Step(kFrame);
    }
    return pred();
  }

  engine::Engine e;
};

inline float Horizontal(const Vec3& v) {
  return glm::length(glm::vec2(v.x, v.z));
}

}  // namespace movetest
