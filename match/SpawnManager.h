// The registry of a map scene's fixed places: where the match controller and its welcome camera are
// created, the team spawn points, the buy spots, the ladders, and the canvas of the touch controls.
//
// One lives in every map scene; the map scene builder creates it and wires every field before it
// wakes. It has no behaviour of its own: the lobby's hand-off reads it once the scene has loaded
// (welcome camera pose, both spawn lists), the touch controls take the canvas from it. Callers may
// rely on:
// - Static() is the instance that woke last on this client, set when it is created (so already during
//   the scene's `sceneLoaded`), and reads as absent once that instance is destroyed with its scene,
//   so a scene without a registry never hands out the previous map's.
// - SpawnPointsA and SpawnPointsB hold the map file's points in their stored order (the spawn draw
//   picks by index); each entry's transform is the point's pose.
// - Every entry is a weak handle: test it before use.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class SpawnManager : public engine::Component {
 public:
  static SpawnManager* Static();

  engine::Ref<engine::GameObject> WelcomeCamera;              // its transform is the pose
  std::vector<engine::Ref<engine::GameObject>> BuySpots;      // read by no code; the spots act alone
  std::vector<engine::Ref<engine::GameObject>> Ladders;       // read by no code; the ladders act alone
  std::vector<engine::Ref<engine::GameObject>> SpawnPointsA;  // team A (team 1)
  std::vector<engine::Ref<engine::GameObject>> SpawnPointsB;  // team B (team 2)
  engine::Ref<engine::GameObject> canvas;                     // the touch controls' canvas

  void Awake() override;
};
