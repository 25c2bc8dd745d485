// The match HUD: the touch HUD of a map scene (panels, buttons, labels, the result and reward screens).
//
// Callers may rely on:
// - Static() is the HUD of the loaded map scene: set when the HUD starts, nullptr before that and
//   again once it is gone.
// - GetWeaponButton(true, ID) shows the take-weapon button and remembers ID; GetWeaponButton(false, ID)
//   hides the button and keeps the remembered ID. A button that is not set is left alone.
// - lostConnectionGO is the connection-lost panel; the match controller shows it when the room is left.
// - butonlarEnd (the end screen's buttons) and facebookShareItems (the share overlay) are shown and
//   hidden by the screenshot share around the captured frame.
// - The panels below are shown and hidden by the soldier's set-up; a panel that is not set is left
//   alone. targetBarFollower.worldCamera is the camera the target bars follow their target with.
// - The guns read the skill flags and autoFire, fill the target bars (energyBarScript, armorBarScript:
//   a current value over a maximum) and name the bars' target (targetBarFollower.target); EnergyBarAc
//   shows the bars (energyBarGo) and keeps them up for energyBarSayac = 2 s.
// - The kill-camera widgets are written by the local soldier's death; each is used only when it is set.
// - OdulVerOyunIci(n) plays the kill-cash particles at once and runs the grant: after 0.2 s the pop-up
//   reads "+n"; 0.85 s later the several-coins sound, then four blinks of the reward sparkle (0.02 s
//   on, 0.02 s off); then, about 1.23 s after the call (each wait ends no earlier than the next frame,
//   so longer at low frame rates), "TotalCoin" + n is saved (saturating at the
//   limits of an int), shown in toplamCoin and its label, and n is posted to the backend currency "GD".
//   The grant lives with the HUD: one made less than that before the HUD's scene closes is lost.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

namespace engine {
class Transform;
}

namespace ui {
class Slider;
}

class Nuvio_Control : public engine::Component {
 public:
  static Nuvio_Control* Static();

  engine::Ref<engine::GameObject> getWeaponButton;     // the take-weapon button of a floor weapon
  int getWeaponID = 0;                                 // the primary entry the button switches to
  engine::Ref<engine::GameObject> lostConnectionGO;    // shown when the room is left
  engine::Ref<engine::GameObject> butonlarEnd;         // the end-of-round button group
  engine::Ref<engine::GameObject> facebookShareItems;  // the share overlay of a screenshot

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
    engine::Ref<engine::GameObject> target;  // what the bars follow: the last target hit
  } targetBarFollower;

  // ---- what the guns read and fill ----
  bool autoFire = false;  // each gun starts its automatic fire when deployed
  bool vampireMode = false;
  bool criticalChanceModeActive = false;
  bool criticalBulletActive = false;
  bool armorHitSkillActive = false;
  bool headHunterSkillActive = false;
  engine::Ref<engine::GameObject> aimButton;  // hidden for guns that cannot aim
  engine::Ref<ui::Slider> fireSlider;         // the sniper's automatic-fire progress
  // One target bar: the value shown over its maximum.
  struct TargetBar {
    int valueCurrent = 0;
    int valueMax = 1000;
  };
  engine::Ref<engine::GameObject> energyBarGo;  // the target bars' panel
  TargetBar energyBarScript;                    // the last target's health
  TargetBar armorBarScript;                     // the last target's armour
  float energyBarSayac = 2.f;                   // seconds the target bars stay up
  // ---- the kill camera ----
  engine::Ref<ui::Label> killerName, gunLevel, armorLevel, damageText, enemyHealth_Text, enemyArmor_Text;
  engine::Ref<ui::ProgressBar> damageSlider, enemyHealthSlider, enemyArmorSlider;

  // ---- the cash grant ----
  int toplamCoin = 0;                          // the cash balance shown
  engine::Ref<ui::Label> toplamCoinText;       // its label
  engine::Ref<ui::Label> coinPopUpLabel;       // "+" and the amount of the last grant
  engine::Ref<ui::Sprite> odulEffectSprite;    // the reward sparkle
  static constexpr float kPopUpDelay = 0.2f;   // call to pop-up
  static constexpr float kSoundDelay = 0.85f;  // pop-up to the coin sound
  static constexpr float kBlinkSeconds = 0.02f;
  static constexpr int kBlinks = 4;

  void Start() override;

  // In-match cash reward of `gelenOdul` (a kill, a pickup, a campaign enemy's prize).
  void OdulVerOyunIci(int gelenOdul);
  // The grant's timed routine (above).
  engine::Routine OdullVerInGame(int kazanilanOdul);
  // Shows the kill camera's model of the weapon with kill-feed icon `gunID`.
  void KillCam_Order(int gunID);
  // Leaves aim mode.
  void AimKapat();
  // Shows kill banner `comboIndex` (0: the headshot banner) with `text`.
  void ComboTextGoster(int comboIndex, const std::string& text);
  // Points the damage arrow from the soldier at `target` towards `from`.
  void ShowDamageIndicator(const engine::Vec3& from, engine::Transform* target);
  // Shows the health-kit count.
  void CanKutusuReset();
  // The end screen's screenshot button: the screenshot sound, then the social account's screenshot
  // share (no login is checked; without a login the post fails inside the social service).
  void ScreenShot();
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

  // ---- the guns' feedback ----
  // Shows the target bars for the next 2 s.
  void EnergyBarAc();
  // The hit marker (head or body) with its sound.
  void StartAimHitEffect(bool head);
  // The floating damage text, red or white.
  void Hud_Text_Goster(const std::string& damage, bool red);
  // Life and armour steal of a hit.
  void Vampire(int gelenCan);
  void VampireArmor(int gelenArmor);
  // Publishes the gun in hand ("GunID", "GunLv", "GunDmg") 1 s later.
  void Start_Gun_SetCustomProperties();

  // ---- the quests' banner and the rewards of the HUD's videos -------------------------------------
  // The quest-completed banner: shown with its scale pop, hidden 2.5 s later.
  void GorevTamam();
  // The weapon-rent video's reward: the offered weapon rented for the next matches.
  void GiveWeapon();
  // The money-bag video's reward: 200 in-match cash, the money bags hidden.
  void MoneyBagVideoIzlendi();
  // The health-kit video's reward: one health kit used, the kit pickup hidden.
  void HealthVideoIzlendi();
  // The checkpoint video's reward: the pending checkpoint saved, the dialog closed.
  void ApplyCheckpoint_KilnAds();
  // The doubled match reward: the round's coins granted once more.
  void DoubleOdulVer();

 private:
  // Restarts the pop-up's fade and rise.
  void RestartCoinPopUp();
};
