// The match HUD: the touch HUD of a map scene (panels, buttons, labels, the result and reward screens).
// It sits, switched off, on "GameManager/UI Root" of every map scene; the scoreboard's hand-over
// switches it on once the scene has started, and its set-up runs then, once.
//
// Definitions are split by concern: Nuvio_Control.cpp (set-up and the six refresh routines),
// Nuvio_ControlControls.cpp (touch buttons, layout, settings, crosshair), Nuvio_ControlEffects.cpp
// (arrow, blood, hit marker, banners, MVP, floating texts), Nuvio_ControlJoin.cpp (team joins,
// scoreboard, quest and chat buttons, kill cam, the published weapon, nations, reports, screenshot).
//
// Callers may rely on:
// - Static() is the HUD of the loaded map scene from its set-up on: nullptr before the hand-over and
//   again once it is gone. Every caller tests it.
// - The set-up runs in this order: match type ("Ranked", "SingleMode" and the campaign panels), the
//   end-of-match music faded out, coinVerdi cleared, Static, "ToplananEXP" = 0, the controller
//   ("_RoomController(Clone)") and its chat, ghost and quick-play flags, the in-game flags hidden, the
//   cash balance, the spawn buttons off, ZamanKontrol, mapIndex, the tutorial or the saved layout,
//   maxArmor, then QuestUpdate, UIRESET, ActionUpdate, ChatUpdate, the saved settings, EnergyBarUpdate,
//   the rank panel hidden, the blood check, the regeneration loops, the rent hint and the round-1 event.
// - The refresh routines run for as long as the HUD's object is active: UIRESET, ActionUpdate,
//   ChatUpdate, ZamanKontrol and EnergyBarUpdate every 0.1 s, QuestUpdate every 1 s. Without a
//   controller (or without its chat) the passes that need it do nothing; the set-up logs that once.
// - The touch buttons only set GameSettings' input flags; the gun, the loadout and the movement read
//   and clear them. With a clip of 0 in hand UIRESET requests a reload; with the reserve empty too it
//   steps the weapon index by one on every pass.
// - Peer texts (chat lines, kill-feed names) reach labels with their markup escaped; a kill-feed line
//   past the widget arrays is skipped; country indexes outside the country table count as 0.
// - GetWeaponButton(true, ID) shows the take-weapon button and remembers ID; GetWeaponButton(false, ID)
//   hides the button and keeps the remembered ID. A button that is not set is left alone.
// - The guns read the skill flags and autoFire, fill the target bars (energyBarScript, armorBarScript:
//   a current value over a maximum) and name the bars' target (targetBarFollower.target); EnergyBarAc
//   shows the bars (energyBarGo) and keeps them up for energyBarSayac = 2 s.
// - Widgets that are not set are left alone by every routine and handler.
// - ScreenShot plays the screenshot sound, then the social account's screenshot share, which shows
//   facebookShareItems and hides butonlarEnd around the captured frame (no login is checked).
// - The kill-camera widgets are written by the local soldier's death; each is used only when it is set.
// - OdulVerOyunIci(n) plays the kill-cash particles at once and runs the grant: after 0.2 s the pop-up
//   reads "+n" and its fade and rise restart; 0.85 s later the several-coins sound, then four blinks of
//   the reward sparkle (0.02 s on, 0.02 s off); then, about 1.23 s after the call (each wait ends no
//   earlier than the next frame, so longer at low frame rates), "TotalCoin" + n is saved (saturating at
//   the limits of an int), shown in toplamCoin and its label, and n is posted to the backend currency
//   "GD". The grant lives with the HUD: one made less than that before the HUD's scene closes is lost.
// - GorevTamam shows the quest-completed banner with its scale pop and hides it 2.5 s after the last call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/Widget.h"
#include "player/WeaponStats.h"

class MultiplayerChat;
class RoomController;
class UlkeInfo;

class Nuvio_Control : public engine::Component {
  ENGINE_NAMED_METHODS(Nuvio_Control, engine::Component) { DeclareHandlers(t); }

 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  using Labels = std::vector<engine::Ref<ui::Label>>;

  static constexpr float kRefreshSeconds = 0.1f;
  static constexpr float kQuestSeconds = 1.f;
  static constexpr float kEnergyBarSeconds = 2.f;
  static constexpr float kStatusScale = 1000.f;  // health and armour bars are value / 1000
  static constexpr int kLowHealth = 500;         // the blood overlay below this
  static constexpr float kSensitivityScale = 3.f;
  static constexpr float kSensitivityFloor = 0.3f;
  static constexpr int kCrossColors = 6;
  static constexpr float kQuestBannerSeconds = 2.5f;

  static Nuvio_Control* Static();
  static thread_local bool coinVerdi;  // the round's coin reward has been paid; cleared at set-up
  static thread_local int toplananXp;  // experience collected in the match

  // ---- links ------------------------------------------------------------------------------------------
  engine::Ref<RoomController> rc;
  engine::Ref<MultiplayerChat> multiplayerChatScript;
  std::shared_ptr<const UlkeInfo> ulkeInfo;  // the country table (scene data)
  std::vector<WeaponStats> weaopanStats;     // the weapon catalogue by table index

  // ---- match type (set at set-up) ---------------------------------------------------------------------
  bool rankedGame = false, singleModeActive = false, ghostMode = false, quickPlayMode = false;
  bool tutorActive = false;  // the first-play tutorial runs
  bool autoFire = false;     // each gun fires by itself when deployed; the fire button is hidden
  int maxArmor = 150;
  int mapIndex = 0;
  int toplamCoin = 0;

  // ---- status display ---------------------------------------------------------------------------------
  engine::Ref<ui::Label> scoreLabel_A, scoreLabel_B, timeLabel, hpText, armorText, WeaponAndAmmoText;
  engine::Ref<ui::ProgressBar> hpSlider, armorSlider;
  engine::Ref<ui::Label> toplamCoinText;
  engine::Ref<engine::GameObject> coinTotalGO, scoreGO;

  // ---- panels -----------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> canvasObje;   // the touch controls
  engine::Ref<engine::GameObject> inGamePanel;  // the in-game HUD
  engine::Ref<engine::GameObject> PanelTDM;     // team result and scoreboard panel
  engine::Ref<engine::GameObject> PanelTDMscoreboard, PanelTDMresualt;
  engine::Ref<engine::GameObject> scoreboardPanelFFA;  // free-for-all panel
  engine::Ref<engine::GameObject> scoreboardBack_Ingame;
  engine::Ref<engine::GameObject> butonlar, butonlarEnd;  // in-round and end-of-round button groups
  engine::Ref<engine::GameObject> singleplayerParent;     // the campaign HUD
  engine::Ref<engine::GameObject> settingsEkrani;
  engine::Ref<engine::GameObject> playerHealthArmorGO;  // the own health and armour bars
  engine::Ref<engine::GameObject> lostConnectionGO;     // shown when the room is left
  engine::Ref<engine::Camera> particleCamera;           // on while a full-screen panel is up
  engine::Ref<engine::GameObject> tutorGO, rankGO;

  // ---- result -----------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> victoryGO, defeatGO, drawGO;
  int victoryState = 0;  // 1 victory, 2 defeat, 3 draw
  engine::Ref<ui::Label> respawnTimeText_TDM_End;
  bool sonucAnnouncerAktif = true;  // this round's result may still be announced
  engine::Ref<engine::GameObject> mvp_A, mvp_B;

  // ---- kill feed (one entry per line) -----------------------------------------------------------------
  Labels vuranNuvio, vurulanNuvio;
  Objects reportBG;
  Objects kullanilanSilahNuvio0, kullanilanSilahNuvio1, kullanilanSilahNuvio2;  // icons of lines 0..2
  Objects strikeGO;
  Labels strikeLabel;
  std::string composeText;

  // ---- chat ---------------------------------------------------------------------------------------------
  Labels chatMessages;
  engine::Ref<engine::GameObject> chatInputGO;
  engine::Ref<ui::Label> inputTextChat;
  engine::Ref<ui::InputField> uiInputChat;

  // ---- quests -------------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> QuestlerGO;
  engine::Ref<ui::TweenScale> questTween;
  engine::Ref<engine::GameObject> questIcon_Aktif, questIcon_Pasif;
  engine::Ref<ui::ProgressBar> questSlider_0, questSlider_1, questSlider_2;
  engine::Ref<ui::Label> questLabelSlider_0, questLabelSlider_1, questLabelSlider_2;
  engine::Ref<ui::Label> questLabelTitle_0, questLabelTitle_1, questLabelTitle_2;
  engine::Ref<engine::GameObject> questCompletedGO;
  bool questTitleBelirle = false;
  float questSliderValue_0 = 0.f, questSliderValue_1 = 0.f, questSliderValue_2 = 0.f;

  // ---- target bars ----------------------------------------------------------------------------------------
  // One target bar: the value shown over its maximum (the guns fill them; the bar widgets show them).
  struct TargetBar {
    int valueCurrent = 0;
    int valueMax = 1000;
  };
  engine::Ref<engine::GameObject> energyBarGo;  // the target bars' panel
  TargetBar energyBarScript;                    // the last target's health
  TargetBar armorBarScript;                     // the last target's armour
  engine::Ref<ui::ProgressBar> energyBarSlider, armorBarSlider;
  // Makes the target bars of the last hit follow their target on screen.
  struct TargetBarFollower {
    engine::Ref<engine::GameObject> worldCamera;
    engine::Ref<engine::GameObject> target;  // what the bars follow: the last target hit
  } targetBarFollower;
  float energyBarSayac = kEnergyBarSeconds;

  // ---- what the guns read (the weapon skills set them) ------------------------------------------------------
  bool vampireMode = false;
  bool criticalChanceModeActive = false;
  bool criticalBulletActive = false;
  bool armorHitSkillActive = false;
  bool headHunterSkillActive = false;

  // ---- controls and settings ------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> fireButtonGO, reloadButtonGO, aimButtonGO, changeButtonGO, healthButtonGO;
  // aimButton is hidden for guns that cannot aim.
  engine::Ref<ui::Sprite> fireButton, aimButton, reloadButton, weaponButton, healthButton, jumpButton;
  engine::Ref<ui::Slider> fireSlider;  // the sniper's automatic-fire progress
  engine::Ref<engine::GameObject> sniperScope;
  engine::Ref<ui::Slider> musicSlader, sensitivitySlader;
  engine::Ref<audio::AudioSource> musicSource;
  float music_value = 0.15f, sensitivity_value = 1.5f;
  std::vector<engine::Ref<ui::Widget>> crosshairs;
  int crossColor = 0;

  // ---- effects --------------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> IndicatorTransform;  // the hit-direction arrow (its transform)
  engine::Ref<ui::Sprite> indicatorSprite;
  float aciTest = 0.f;
  engine::RoutineHandle IndicatorSpriteReferance;
  bool kanEffectEkranAktif = false;
  engine::Ref<engine::GameObject> kanEffectEkranGo;
  engine::Ref<ui::TweenAlpha> kanEffectEkran_TweenAlpha;
  engine::Ref<engine::GameObject> healthAlarm;
  int HP = 0;
  engine::Ref<engine::GameObject> aimHitGO;
  engine::Ref<engine::GameObject> comboKillGO;
  engine::Ref<engine::GameObject> comboKill_one, comboKill_double, comboKill_triple, comboKill_quad,
      comboKill_penta, comboKill_Mega, comboKill_Moster, comboKill_Ultra, comboKill_HolyShit,
      comboKill_Headshot;
  engine::Ref<ui::Label> combotext, comboKillSayisitext;
  Labels hudTexts;
  std::vector<engine::Ref<ui::TweenPosition>> hudTextTweenPos;
  std::vector<engine::Ref<ui::TweenAlpha>> hudTextTweenAlpha;
  std::vector<engine::Ref<ui::TweenScale>> hudTextTweenScale;
  int hudExtra = 0;

  // ---- kill cam ---------------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> killCamGO;
  engine::Ref<ui::Label> killerName, gunLevel, armorLevel, damageText, enemyHealth_Text, enemyArmor_Text;
  engine::Ref<ui::ProgressBar> damageSlider, enemyHealthSlider, enemyArmorSlider;
  Objects killCamGuns;  // one weapon model per catalogue index
  std::vector<std::string> gunNames;
  engine::Ref<ui::Label> gunName;

  // ---- teams and nations ----------------------------------------------------------------------------------
  engine::Ref<ui::Sprite> teamASprite, teamBSprite, teamASpriteInGame, teamBSpriteScoreInGame;
  engine::Ref<ui::Label> teamAtext, teamBtext;
  int ulkeInt = 0, rakipUlkeInt = 0, playerTeam = 0;
  int ghostPlayerTeamInt = 0;
  Objects playerFlags_A, playerFlags_B;  // one flag object per score row
  int playedGameCount = 0;

  // ---- sustain (the weapon skills' fields) ------------------------------------------------------------------
  int toplamCanKutusu = 0;  // health kits left
  engine::Ref<ui::Label> healthKalanLabel;

  // ---- share ------------------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> screenShotGo, facebookShareItems;

  // ---- floor weapons ----------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> getWeaponButton;  // the take-weapon button of a floor weapon
  int getWeaponID = 0;                              // the primary entry the button switches to

  // ---- tutorial step flags (all true outside the tutorial) ----------------------------------------------------
  bool fireTutorEnded = true, reloadTutorEnded = true, aimTutorEnded = true, changeTutorEnded = true,
       healthTutorEnded = true;

  // ---- the cash grant ----------------------------------------------------------------------------------
  engine::Ref<ui::Label> coinPopUpLabel;       // "+" and the amount of the last grant
  engine::Ref<ui::Sprite> odulEffectSprite;    // the reward sparkle
  static constexpr float kPopUpDelay = 0.2f;   // call to pop-up
  static constexpr float kSoundDelay = 0.85f;  // pop-up to the coin sound
  static constexpr float kBlinkSeconds = 0.02f;
  static constexpr int kBlinks = 4;

  void Start() override;

  // ---- set-up and refresh (Nuvio_Control.cpp) -------------------------------------------------------------------
  // Shows the target bars for another 2 s (every hit of the gun).
  void EnergyBarAc();
  // The next chat pass redraws every chat line.
  void ClearChat();

  // ---- touch buttons, layout, settings (Nuvio_ControlControls.cpp) -----------------------------------------------
  void AteseBasla();
  void AtesiDurdur();
  void Jump();
  void Aim();
  void AimKapat();
  void ChangeWeapon();
  void Reload();
  void Options();
  void Setting_Open();
  void Setting_Close();
  void SettingSave();
  void White_Crosshair();
  void Yellow_Crosshair();
  void Magenta_Crosshair();
  void Blue_Crosshair();
  void Red_Crosshair();
  void Green_Crosshair();
  void KontrolLoad();
  void SettingLoad();
  void CrossColodLoad();
  void CrossColorSave();

  // ---- effects (Nuvio_ControlEffects.cpp) ---------------------------------------------------------------------------
  void ShowDamageIndicator(const engine::Vec3& target, const engine::Transform* playerTransform);
  void StartKanEfectCheck();
  void KanEffectGoster();
  // The blood overlay and the low-health alarm off.
  void KanEffectKapat();
  void StartAimHitEffect(bool head);
  void ComboTextGoster(int gelenCombo, const std::string& comboText);
  void ComboLabelKapa();
  // The best-team badge: 0 hides both, 1 shows team A's, 2 team B's; other values change nothing.
  void MVP(int teamID);
  void Hud_Text_Goster(const std::string& damage, bool red);

  // ---- joins, scoreboard, chat, kill cam, reports (Nuvio_ControlJoin.cpp) -------------------------------------
  void TeamA();
  void TeamB();
  void FFF_Join();
  void ScoreboardShow();
  void ScoreboardClose();
  void Quests_Ac_Kapa();
  void Chat();
  void TeamChat();
  void SendChat();
  void KillCam_Order(int gunID);
  void Start_Gun_SetCustomProperties();
  // The kit count, the nation names and the flags.
  void UlkeIsimUpdate();
  void CheckToSendRound0Event(bool forBegin);
  void AnalyticLevelReport(int level);
  void ScreenShot();

  // ---- other screens' members -----------------------------------------------------------------------------------
  // In-match cash reward of `gelenOdul` (a kill, a pickup, a campaign enemy's prize).
  void OdulVerOyunIci(int gelenOdul);
  // The grant's timed routine (above).
  engine::Routine OdullVerInGame(int kazanilanOdul);
  // Shows the health-kit count.
  void CanKutusuReset();
  // Called by the floor weapons of the map as the player enters (show) or leaves (hide) them.
  void GetWeaponButton(bool show, int ID);
  // Disables and hides the spawn buttons.
  void SpawnButtonlariniKapat();
  // Shows the spawn buttons once the respawn countdown has run out and starts the forced spawn.
  void SpawnButtonlariniAcZorunlu();
  // The skill flags of the equipped primary weapon and the health-kit count.
  void SkillUpdate();
  // Leaves the result scoreboard for the reward screen.
  void SkipScoreBoard();
  // Announces the round's result once per round.
  void SonucAnnouncer();
  // The health-kit button: uses one kit.
  void CanVer();
  // The rent hint of the first matches.
  void CheckRentTutor();
  // Tutorial steps.
  void AimTutorBitir();
  void ChangeTutorBitir();
  void ReloadTutorBitir();

  // Life and armour steal of a hit.
  void Vampire(int gelenCan);
  void VampireArmor(int gelenArmor);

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
  static void DeclareHandlers(engine::MethodTable& t);

  // Set-up and its routines.
  void Setup();
  engine::Routine UIRESET();
  engine::Routine ActionUpdate();
  engine::Routine ChatUpdate();
  engine::Routine QuestUpdate();
  engine::Routine ZamanKontrol();
  engine::Routine EnergyBarUpdate();
  engine::Routine ClearChatRoutine();
  engine::Routine HealthRegeneretion();
  engine::Routine ArmorRegeneretion();
  // Passes of UIRESET.
  void ShowScoresAndClock(RoomController& room);
  void ShowOwnStatus(RoomController& room);
  void ShowTeamResult(RoomController& room);
  void ShowFreeForAllResult(RoomController& room);
  void ApplyScreenRule(RoomController& room);
  void ShowResultBanner(int state);
  void DrawFeedLine(RoomController& room, std::size_t line, bool ghost);
  void ShowQuest(int k, int current, int goal);
  void FindUsedWeaponForReport(int reportID, int weaponID);
  void StrikeForReport(int reportID, int strikeCount);
  // The match controller, or nullptr; the first miss is logged once.
  RoomController* Room();

  // Controls.
  void SetCrosshairColor(int number, const ui::Color& color);

  // Effects.
  engine::Routine EkranKanEffectCheck();
  engine::Routine IndicatorFade();
  engine::Routine AimHitEffect(bool head);

  // Joins and the published weapon.
  void JoinCommon();
  engine::Routine PublishGun();
  int CountryOrZero(int index) const;

  // The cash grant and the quest banner.
  void RestartCoinPopUp();
  engine::Routine HideQuestBanner();
  engine::RoutineHandle questBannerRoutine_;

  bool missingRoomLogged_ = false;
};
