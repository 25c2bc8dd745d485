// The match HUD: the touch HUD of a map scene (panels, buttons, labels, the result and reward screens).
//
// Callers may rely on:
// - Static() is the HUD of the loaded map scene: set when the HUD starts, nullptr before that and
//   again once it is gone.
// - GetWeaponButton(true, ID) shows the take-weapon button and remembers ID; GetWeaponButton(false, ID)
//   hides the button and keeps the remembered ID. A button that is not set is left alone.
// - lostConnectionGO is the connection-lost panel; the match controller shows it when the room is left.
// - The panels below are shown and hidden by the soldier's set-up; a panel that is not set is left
//   alone. targetBarFollower.worldCamera is the camera the target bars follow their target with.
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

  // ---- panels the soldier's set-up shows and hides ----
  engine::Ref<engine::GameObject> PanelTDM;             // team result and scoreboard panel
  engine::Ref<engine::GameObject> scoreboardPanelFFA;   // free-for-all scoreboard
  engine::Ref<engine::GameObject> inGamePanel;          // the in-game HUD
  engine::Ref<engine::GameObject> canvasObje;           // the touch controls
  engine::Ref<engine::GameObject> healthButtonGO;       // the health-kit button
  engine::Ref<engine::GameObject> killCamGO;            // the kill camera panel
  engine::Ref<engine::GameObject> playerHealthArmorGO;  // the own health and armour bars
  bool tutorActive = false;                             // the first-play tutorial runs
  bool sonucAnnouncerAktif = true;                      // this round's result may still be announced
  // Makes the target bars of the last hit follow their target on screen.
  struct TargetBarFollower {
    engine::Ref<engine::GameObject> worldCamera;
  } targetBarFollower;

  void Start() override;

  // In-match cash reward of `gelenOdul` (a kill, a pickup, a campaign enemy's prize).
  void OdulVerOyunIci(int gelenOdul);
  // Called by the floor weapons of the map as the player enters (show) or leaves (hide) them.
  void GetWeaponButton(bool show, int ID);
  // Disables and hides the spawn buttons.
  void SpawnButtonlariniKapat();
  // Shows the spawn buttons once the respawn countdown has run out and starts the forced spawn.
  void SpawnButtonlariniAcZorunlu();
  // The skill flags of the equipped primary weapon and the health-kit count.
  void SkillUpdate();
  // The kit count, the nation names and the flags.
  void UlkeIsimUpdate();
  // The blood overlay and the low-health alarm off.
  void KanEffectKapat();
  // Leaves the result scoreboard for the reward screen.
  void SkipScoreBoard();
  // The best-team badge: 0 hides both, 1 shows team A's, 2 team B's.
  void MVP(int teamID);
};
