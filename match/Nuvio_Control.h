// The match HUD: the touch HUD of a map scene (panels, buttons, labels, the result and reward screens).
//
// Callers may rely on:
// - Static() is the HUD of the loaded map scene: set when the HUD starts, nullptr before that and
//   again once it is gone.
// - GetWeaponButton(true, ID) shows the take-weapon button and remembers ID; GetWeaponButton(false, ID)
//   hides the button and keeps the remembered ID. A button that is not set is left alone.
// - lostConnectionGO is the connection-lost panel; the match controller shows it when the room is left.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class Nuvio_Control : public engine::Component {
 public:
  static Nuvio_Control* Static();

  engine::Ref<engine::GameObject> getWeaponButton;   // the take-weapon button of a floor weapon
  int getWeaponID = 0;                               // the primary entry the button switches to
  engine::Ref<engine::GameObject> lostConnectionGO;  // shown when the room is left

  void Start() override;

  // In-match cash reward of `gelenOdul` (a kill, a pickup, a campaign enemy's prize).
  void OdulVerOyunIci(int gelenOdul);
  // Called by the floor weapons of the map as the player enters (show) or leaves (hide) them.
  void GetWeaponButton(bool show, int ID);
  // Disables and hides the spawn buttons.
  void SpawnButtonlariniKapat();
  // Leaves the result scoreboard for the reward screen.
  void SkipScoreBoard();
  // The best-team badge: 0 hides both, 1 shows team A's, 2 team B's.
  void MVP(int teamID);
};
