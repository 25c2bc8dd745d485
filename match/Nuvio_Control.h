// The match HUD: the touch HUD of a map scene (panels, buttons, labels, the result and reward screens).
//
// Built now: Static(), set when the HUD starts, and the connection-lost panel the match controller
// shows. The HUD's set-up, refresh loops and screens are not built yet: the calls below exist with
// the names the match controller uses and do nothing (docs/match.md lists them).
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
