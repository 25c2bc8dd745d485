// The match HUD: the touch HUD of a map scene (panels, buttons, labels, the result and reward screens).
//
// Callers may rely on:
// - Static() is the HUD that started last on this client, and none once it is destroyed or before any
//   HUD has started.
// - lostConnectionGO is the connection-lost panel; the match controller shows it when the room is left.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Nuvio_Control : public engine::Component {
 public:
  // The HUD of the loaded map scene; none until a HUD has started, and none again once it is gone.
  static Nuvio_Control* Static();

  engine::Ref<engine::GameObject> lostConnectionGO;  // shown when the room is left

  void Start() override;

  // Disables and hides the spawn buttons.
  void SpawnButtonlariniKapat();
  // Leaves the result scoreboard for the reward screen.
  void SkipScoreBoard();
  // The best-team badge: 0 hides both, 1 shows team A's, 2 team B's.
  void MVP(int teamID);
};
