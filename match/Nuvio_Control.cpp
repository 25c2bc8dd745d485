// Nuvio_Control: the set-up and the six refresh routines (status, kill feed, chat, quests, the clock's
// tick, the target bars), and the members other screens call.
#include "match/Nuvio_Control.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ai/Spawner.h"
#include "core/backend/QuayManager.h"
#include "core/save/SaveManager.h"
#include "core/settings/GameSettings.h"
#include "core/singletons/LastWoken.h"
#include "core/sound/ParticleManager.h"
#include "core/sound/SoundController.h"
#include "economy/QuestController.h"
#include "match/HudWidgets.h"
#include "match/MultiplayerChat.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "services/AnalyticsManager.h"

using H = HudWidgets;

// One value per thread rather than per HUD, so it outlives a scene change; Setup clears it when
// the next HUD starts.
thread_local bool Nuvio_Control::coinVerdi = false;
thread_local int Nuvio_Control::toplananXp = 0;

namespace {

// The controller is looked up by this exact name, so renaming its template leaves the HUD without
// a match.
constexpr const char* kRoomControllerObject = "_RoomController(Clone)";

const ui::Color kGreen{0.f, 1.f, 0.f, 1.f};
const ui::Color kRed{1.f, 0.f, 0.f, 1.f};

}  // namespace

// The HUD registers itself in Setup, which runs from Start and not from Awake, so code that runs
// earlier does not find it here yet.
Nuvio_Control* Nuvio_Control::Static() {
  return LastWoken<Nuvio_Control>::Get();
}

// The text is what a button is bound by, so it has to change together with the scene even when the
// method behind it keeps its job.
void Nuvio_Control::DeclareHandlers(engine::MethodTable& t) {
  // Every public parameterless handler a button of the HUD scene binds by name.
  t.Add("AteseBasla", &Nuvio_Control::AteseBasla);
  t.Add("AtesiDurdur", &Nuvio_Control::AtesiDurdur);
  t.Add("Jump", &Nuvio_Control::Jump);
  t.Add("Aim", &Nuvio_Control::Aim);
  t.Add("ChangeWeapon", &Nuvio_Control::ChangeWeapon);
  t.Add("Reload", &Nuvio_Control::Reload);
  t.Add("Options", &Nuvio_Control::Options);
  t.Add("Setting_Open", &Nuvio_Control::Setting_Open);
  t.Add("Setting_Close", &Nuvio_Control::Setting_Close);
  t.Add("SettingSave", &Nuvio_Control::SettingSave);
  t.Add("White_Crosshair", &Nuvio_Control::White_Crosshair);
  t.Add("Yellow_Crosshair", &Nuvio_Control::Yellow_Crosshair);
  t.Add("Magenta_Crosshair", &Nuvio_Control::Magenta_Crosshair);
  t.Add("Blue_Crosshair", &Nuvio_Control::Blue_Crosshair);
  t.Add("Red_Crosshair", &Nuvio_Control::Red_Crosshair);
  t.Add("Green_Crosshair", &Nuvio_Control::Green_Crosshair);
  t.Add("TeamA", &Nuvio_Control::TeamA);
  t.Add("TeamB", &Nuvio_Control::TeamB);
  t.Add("FFF_Join", &Nuvio_Control::FFF_Join);
  t.Add("ScoreboardShow", &Nuvio_Control::ScoreboardShow);
  t.Add("ScoreboardClose", &Nuvio_Control::ScoreboardClose);
  t.Add("Quests_Ac_Kapa", &Nuvio_Control::Quests_Ac_Kapa);
  t.Add("Chat", &Nuvio_Control::Chat);
  t.Add("TeamChat", &Nuvio_Control::TeamChat);
  t.Add("SendChat", &Nuvio_Control::SendChat);
  t.Add("ScreenShot", &Nuvio_Control::ScreenShot);
  t.Add("CanVer", &Nuvio_Control::CanVer);
}

// ---- set-up ------------------------------------------------------------------------------------------

void Nuvio_Control::Start() {
  Setup();
}

// Reads the saved modes, finds the match controller, then starts the refresh routines. The order
// matters: the routines use the mode flags and rc, so both are settled before the first one
// starts.
void Nuvio_Control::Setup() {
  rankedGame = SaveManager::GetInt("Ranked", 0) == 1;
  singleModeActive = SaveManager::GetInt("SingleMode", 0) == 1;
  if (singleModeActive) {
    H::Show(scoreGO, false);
    H::Show(PanelTDMscoreboard, false);
    H::Show(singleplayerParent, true);
  } else {
    H::Show(PanelTDMscoreboard, true);
    H::Show(singleplayerParent, false);
  }
  if (SoundController* sounds = SoundController::Static()) sounds->BackgroundMusic_Singleplayer(false);

  coinVerdi = false;
  LastWoken<Nuvio_Control>::Set(this);
  SaveManager::SetInt("ToplananEXP", 0);

  // Both references come from the same object, since the chat sits beside the match controller.
  if (engine::GameObject* room = engine::Find(kRoomControllerObject)) {
    rc = room->GetComponent<RoomController>();
    multiplayerChatScript = room->GetComponent<MultiplayerChat>();
  }
  // A missing controller does not stop the set-up: the routines still run and test for the room on
  // each pass, and the quest and bar routines do not need it.
  if (!rc) {
    missingRoomLogged_ = true;
    engine::Debug::LogWarning(std::string("Nuvio_Control: no match controller \"") + kRoomControllerObject +
                              "\": the status, feed and chat passes show nothing");
  }
  ghostMode = SaveManager::GetInt("ghostMode", 0) != 0;
  // The two defaults differ: with nothing saved, ghost mode is off and quick play is on.
  quickPlayMode = SaveManager::GetInt("QuickPlayMode", 1) == 1;

  H::ShowOwner(teamASpriteInGame, false);
  H::ShowOwner(teamBSpriteScoreInGame, false);

  toplamCoin = SaveManager::GetInt("TotalCoin", 0);
  H::SetText(toplamCoinText, std::to_string(toplamCoin));

  SpawnButtonlariniKapat();
  StartRoutine(ZamanKontrol());
  mapIndex = engine::SceneManager::GetActiveScene().buildIndex;

  // A missing "Tutor" value reads as 0, so a new player gets the tutorial; any other value skips
  // it and loads the player's own control settings.
  tutorActive = SaveManager::GetInt("Tutor", 0) == 0;
  if (!tutorActive) {
    KontrolLoad();
    H::Show(tutorGO, false);
  } else {
    AnalyticsManager::FireGameEvent(AnalyticsManager::Event::tutorial_begin);
    H::Show(tutorGO, true);
    for (const auto* go :
         {&canvasObje, &fireButtonGO, &reloadButtonGO, &aimButtonGO, &changeButtonGO, &healthButtonGO}) {
      H::Show(*go, false);
    }
    // Set in the branch that hides the fire button, where the player has no button to shoot with.
    autoFire = true;
  }

  maxArmor = SaveManager::GetInt("ArmorValue", 150);

  // The refresh routines loop without an end of their own, each at its own pace, so Setup must run
  // once per HUD or every pass would be doubled.
  StartRoutine(QuestUpdate());
  StartRoutine(UIRESET());
  StartRoutine(ActionUpdate());
  StartRoutine(ChatUpdate());
  SettingLoad();
  StartRoutine(EnergyBarUpdate());
  H::Show(rankGO, false);
  StartKanEfectCheck();
  StartRoutine(HealthRegeneretion());
  StartRoutine(ArmorRegeneretion());
  CheckRentTutor();
  CheckToSendRound0Event(true);
}

// Gives nullptr when no controller was found, so callers test the result on each pass.
RoomController* Nuvio_Control::Room() {
  return rc.get();
}

// ---- UIRESET: scores, clock, own status, results, the screen rule -----------------------------------------

engine::Routine Nuvio_Control::UIRESET() {
  // The screen rule comes last because it reads whether canvasObje is shown, which the result
  // steps may just have changed. When a team wins, ShowTeamResult hides the canvas and the rule
  // then turns the particle camera on in the same pass.
  for (;;) {
    if (RoomController* room = Room()) {
      ShowScoresAndClock(*room);
      ShowOwnStatus(*room);
      if (room->currentGameMode == "TDM") ShowTeamResult(*room);
      if (room->currentGameMode == "FFA") ShowFreeForAllResult(*room);
      ApplyScreenRule(*room);
    }
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

void Nuvio_Control::ShowScoresAndClock(RoomController& room) {
  if (room.currentGameMode == "TDM") {
    if (ghostMode) {
      if (const Spawner* ghost = Spawner::Static()) {
        // With ghostKill 7 and ghostDeath 4, a ghostTeamID of 0 shows 7 for A and 4 for B; any
        // other id shows 4 and 7. Without a spawner the labels keep their last text.
        const bool swapped = ghost->ghostTeamID != 0;
        H::SetText(scoreLabel_A, std::to_string(swapped ? ghost->ghostDeath : ghost->ghostKill));
        H::SetText(scoreLabel_B, std::to_string(swapped ? ghost->ghostKill : ghost->ghostDeath));
      }
    } else {
      H::SetText(scoreLabel_A, std::to_string(room.teamAScore));
      H::SetText(scoreLabel_B, std::to_string(room.teamBScore));
    }
  }
  if (room.currentGameMode == "TDM" || room.currentGameMode == "FFA")
    H::SetText(timeLabel, room.roundTimeString);
}

void Nuvio_Control::ShowOwnStatus(RoomController& room) {
  const PlayerNetwork* soldier = room.ourPlayer.get();
  // No soldier and a killed soldier look the same: both bars at zero and the three texts empty, so
  // nothing from the last life stays on screen.
  if (!soldier || soldier->playerKilled) {
    H::SetValue(hpSlider, 0.f);
    H::SetValue(armorSlider, 0.f);
    H::SetText(hpText, "");
    H::SetText(armorText, "");
    H::SetText(WeaponAndAmmoText, "");
    return;
  }
  H::SetText(hpText, std::to_string(room.currentHP));
  // The bar takes a share, not points. The cast comes before the division, since dividing whole
  // numbers would drop the fraction.
  H::SetValue(hpSlider, static_cast<float>(room.currentHP) / kStatusScale);
  H::SetText(armorText, std::to_string(room.currentArmor));
  H::SetValue(armorSlider, static_cast<float>(room.currentArmor) / kStatusScale);
  const PlayerWeapons* weapons = soldier->playerWeapons.get();
  const FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr;
  // The gun is reached through several links, and each may be missing while weapons are not set
  // up; the ammunition text is then cleared while health and armour stay shown.
  if (!gun) {
    H::SetText(WeaponAndAmmoText, "");
    return;
  }
  const PlayerWeapons::WeaponSet* record = gun->wSettings;
  if (!record) {
    H::SetText(WeaponAndAmmoText, "");
    return;
  }
  const int clip = record->bulletsPerClip;
  const int reserve = record->reserveBullets;
  H::SetText(WeaponAndAmmoText, std::to_string(clip) + " / " + std::to_string(reserve));
  // "0 / 30" asks for a reload; "0 / 0" asks for it too and moves the weapon switch on by one.
  // This is a display pass with an effect on play, and it repeats on each pass for as long as the
  // clip stays empty.
  if (clip == 0) {
    GameSettings::mobileReloading = true;
    if (reserve == 0) {
      GameSettings::switchWeaponIndex += 1;
      engine::Debug::Log("SilahDegisti");
    }
  }
}

// The state is 1 for victory, 2 for defeat and 3 for a draw. All three objects are set on each
// call, so one banner at most is visible, and another number hides them all.
void Nuvio_Control::ShowResultBanner(int state) {
  H::Show(victoryGO, state == 1);
  H::Show(defeatGO, state == 2);
  H::Show(drawGO, state == 3);
  victoryState = state;
}

// The status is 0 while the round runs, the number of the winning team (1 or 2), or 3 for a draw.
// It runs on each pass, so whatever it calls is repeated for as long as the result stands.
void Nuvio_Control::ShowTeamResult(RoomController& room) {
  const int status = room.currentGameStatus;
  // The cast drops the fraction, so 12.9 shows as "12 Sec.".
  H::SetText(respawnTimeText_TDM_End, std::to_string(static_cast<int>(room.currentRoundTime)) + " Sec.");
  if (status == 1 || status == 2) {
    H::Show(coinTotalGO, true);
    H::Show(canvasObje, false);
    H::Show(killCamGO, false);
    H::Show(PanelTDM, true);
    // With ourTeam 2, status 2 gives banner 1 (victory) and status 1 gives banner 2 (defeat).
    ShowResultBanner(GameSettings::ourTeam == status ? 1 : 2);
    SonucAnnouncer();
  } else if (status == 3) {
    ShowResultBanner(3);
    H::Show(coinTotalGO, true);
    SonucAnnouncer();
    H::Show(canvasObje, false);
    H::Show(killCamGO, false);
    H::Show(PanelTDM, true);
  }
  if (status != 0) {
    H::Show(inGamePanel, false);
    H::Enable(particleCamera, true);
    H::Show(butonlar, false);
    H::Show(butonlarEnd, true);
  } else {
    // Back at status 0 the banners are hidden one by one and not through ShowResultBanner, so
    // victoryState keeps the last result.
    H::Show(butonlar, true);
    H::Show(butonlarEnd, false);
    H::Show(victoryGO, false);
    H::Show(defeatGO, false);
    H::Show(drawGO, false);
  }
}

void Nuvio_Control::ShowFreeForAllResult(RoomController& room) {
  const int status = room.currentGameStatus;
  // The scoreboard opens on status 3 alone; other nonzero values only close the in-game panel and
  // swap the buttons.
  if (status == 3) {
    H::Show(canvasObje, false);
    H::Show(scoreboardPanelFFA, true);
  }
  if (status != 0) {
    H::Show(inGamePanel, false);
    H::Show(butonlar, false);
    H::Show(butonlarEnd, true);
  } else {
    H::Show(butonlar, true);
    H::Show(butonlarEnd, false);
  }
}

// Lets the game canvas and the result panels exclude each other: while the canvas is shown, the
// scoreboard and the team panel are closed on each pass, even if something else opened them in
// between.
void Nuvio_Control::ApplyScreenRule(RoomController& room) {
  if (!canvasObje) return;
  if (H::Shown(canvasObje)) {
    H::Enable(particleCamera, false);
    room.showScoreBoard = false;
    H::Show(scoreboardPanelFFA, false);
    H::Show(PanelTDM, false);
  } else {
    H::Enable(particleCamera, true);
    H::Show(coinTotalGO, true);
  }
}

// ---- ActionUpdate: the kill feed ---------------------------------------------------------------------------

engine::Routine Nuvio_Control::ActionUpdate() {
  // Normally the feed is drawn only after updateActionReports was raised; in ghost mode it is
  // drawn on each pass. The flag is lowered after drawing, so several reports within one interval
  // cost a single redraw.
  for (;;) {
    if (RoomController* room = Room()) {
      const Spawner* spawner = Spawner::Static();
      const bool ghost = ghostMode || (spawner && spawner->ghostModeTest);
      if (ghost || GameSettings::updateActionReports) {
        for (int i = 0; i < GameSettings::actionReportsLimit; ++i)
          DrawFeedLine(*room, static_cast<std::size_t>(i), ghost);
        GameSettings::updateActionReports = false;
      }
    }
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

// Draws one feed line from the report at the same index, or blanks the line when there is no such
// report.
void Nuvio_Control::DrawFeedLine(RoomController& room, std::size_t line, bool ghost) {
  // A line the widget arrays do not hold is skipped.
  if (line >= vuranNuvio.size() || line >= vurulanNuvio.size() || line >= reportBG.size()) return;
  const int id = static_cast<int>(line);
  if (line < room.actionReports.size()) {
    const RoomController::ActionReport& report = room.actionReports[line];
    // The texts are cleared first because an empty side is not written below and would keep the
    // previous report's name. In ghost mode they are not cleared, so there an empty side does keep
    // it.
    if (!ghost) {
      H::SetText(vuranNuvio[line], "");
      H::SetText(vurulanNuvio[line], "");
    }
    if (!report.leftText.empty())
      H::SetText(vuranNuvio[line], report.leftTextColor + report.leftText + "[-]");
    FindUsedWeaponForReport(id, report.middleText);
    if (!report.rightText.empty())
      H::SetText(vurulanNuvio[line], report.rightTextColor + report.rightText + "[-]");
    if (!ghost) StrikeForReport(id, report.strike);
    H::Show(reportBG[line], true);
    return;
  }
  // Blanking uses values that match nothing: weapon -1 equals no icon index, and strike 0 is below
  // the 2 from which the strike mark shows.
  H::Show(reportBG[line], false);
  H::SetText(vuranNuvio[line], "");
  H::SetText(vurulanNuvio[line], "");
  FindUsedWeaponForReport(id, -1);
  if (!ghost) StrikeForReport(id, 0);
}

void Nuvio_Control::FindUsedWeaponForReport(int reportID, int weaponID) {
  const Objects* icons = reportID == 0   ? &kullanilanSilahNuvio0
                         : reportID == 1 ? &kullanilanSilahNuvio1
                         : reportID == 2 ? &kullanilanSilahNuvio2
                                         : nullptr;
  if (!icons) return;
  for (std::size_t i = 0; i < icons->size(); ++i) H::Show((*icons)[i], static_cast<int>(i) == weaponID);
}

// A single kill is no strike, so the mark appears from 2 on. Below that the number keeps its old
// text, which does not show because the mark is hidden.
void Nuvio_Control::StrikeForReport(int reportID, int strikeCount) {
  if (reportID < 0 || reportID > 2) return;
  const auto line = static_cast<std::size_t>(reportID);
  if (line < strikeGO.size()) H::Show(strikeGO[line], strikeCount >= 2);
  if (strikeCount >= 2 && line < strikeLabel.size())
    H::SetText(strikeLabel[line], std::to_string(strikeCount));
}

// ---- ChatUpdate ----------------------------------------------------------------------------------------------

engine::Routine Nuvio_Control::ChatUpdate() {
  // The reading side of the chat flag: MultiplayerChat raises it, and this pass draws and lowers
  // it. Without a chat component the flag is left as it is.
  for (;;) {
    if (const MultiplayerChat* chat = multiplayerChatScript.get(); chat && GameSettings::updateChatMessages) {
      for (std::size_t i = 0; i < chatMessages.size(); ++i) {
        ui::Label* label = chatMessages[i].get();
        if (!label) continue;
        // Label i shows message i, so the newest line is at index 0. Expired lines stay in the
        // list with a timer of -1, which is why the timer is tested as well as the index.
        if (i < chat->messages.size() && chat->messages[i].timer > 0.f) {
          const MultiplayerChat::Message& m = chat->messages[i];
          label->setText(m.senderName + ": " + m.text);
          label->setColor(m.senderTeamID == GameSettings::ourTeam ? kGreen : kRed);
        } else {
          label->setText("");
        }
      }
      GameSettings::updateChatMessages = false;
    }
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

// Deletes no message: raising the flag makes the next chat pass write the labels again from the
// list.
void Nuvio_Control::ClearChat() {
  StartRoutine(ClearChatRoutine());
}

engine::Routine Nuvio_Control::ClearChatRoutine() {
  GameSettings::updateChatMessages = true;
  co_await engine::EndOfFrame();
}

// ---- QuestUpdate -----------------------------------------------------------------------------------------------

engine::Routine Nuvio_Control::QuestUpdate() {
  for (;;) {
    // The quest controller may not be there yet; the pass is then skipped and tried again after
    // the wait.
    if (QuestController* quests = QuestController::instance()) {
      // The titles are written once, on the first pass that finds a controller, while the progress
      // is written on each pass.
      if (!questTitleBelirle) {
        quests->QuestTypeReset();
        H::SetText(questLabelTitle_0, quests->questTitle_0);
        H::SetText(questLabelTitle_1, quests->questTitle_1);
        H::SetText(questLabelTitle_2, quests->questTitle_2);
        questTitleBelirle = true;
      }
      ShowQuest(0, quests->currentInt0, quests->goalInt0);
      ShowQuest(1, quests->currentInt1, quests->goalInt1);
      ShowQuest(2, quests->currentInt2, quests->goalInt2);
      // Reads the shares that the three calls above have just stored, so it has to come after
      // them. One finished quest is enough to light the icon.
      const bool rewardWaits =
          questSliderValue_0 >= 1.f || questSliderValue_1 >= 1.f || questSliderValue_2 >= 1.f;
      H::Show(questIcon_Aktif, rewardWaits);
      H::Show(questIcon_Pasif, !rewardWaits);
    }
    co_await engine::WaitSeconds(kQuestSeconds);
  }
}

// With 3 of 10 the share is 0.3 and the label reads "3/10"; with 10 of 10 it is 1, the label reads
// "COMPLETED !" and the slider is left where it was. A k other than 0 or 1 is taken as the third
// quest.
void Nuvio_Control::ShowQuest(int k, int current, int goal) {
  // A goal of 0 gives infinity (completed) or, with no progress either, not a number, as the game has it.
  const float value = static_cast<float>(current) / static_cast<float>(goal);
  float& kept = k == 0 ? questSliderValue_0 : k == 1 ? questSliderValue_1 : questSliderValue_2;
  const engine::Ref<ui::ProgressBar>& slider = k == 0   ? questSlider_0
                                               : k == 1 ? questSlider_1
                                                        : questSlider_2;
  const engine::Ref<ui::Label>& label = k == 0   ? questLabelSlider_0
                                        : k == 1 ? questLabelSlider_1
                                                 : questLabelSlider_2;
  kept = value;
  if (value >= 1.f) {
    H::SetText(label, "COMPLETED !");
    return;
  }
  H::SetValue(slider, value);
  H::SetText(label, std::to_string(current) + "/" + std::to_string(goal));
}

// ---- ZamanKontrol and the target bars ------------------------------------------------------------------------

engine::Routine Nuvio_Control::ZamanKontrol() {
  // Under 3 seconds the tick sounds once per pass, and the extra 0.9 s before the usual wait sets
  // its rhythm. With no room there is no tick.
  for (;;) {
    if (const RoomController* room = Room(); room && room->currentRoundTime < 3.f) {
      if (SoundController* sounds = SoundController::Static()) sounds->PlayTime();
      co_await engine::WaitSeconds(0.9f);
    }
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

engine::Routine Nuvio_Control::EnergyBarUpdate() {
  for (;;) {
    // The countdown is lowered by the wait between passes and not by measured time, so the bar
    // hides on a pass boundary, a little later than the exact time.
    if (energyBarSayac > 0.f) {
      energyBarSayac -= kRefreshSeconds;
    } else {
      H::Show(energyBarGo, false);
    }
    // The bars show what the guns filled in, as a share of each maximum (none for a maximum of 0).
    for (const auto& [bar, data] :
         {std::pair{&energyBarSlider, &energyBarScript}, std::pair{&armorBarSlider, &armorBarScript}}) {
      if (data->valueMax > 0)
        H::SetValue(*bar, static_cast<float>(data->valueCurrent) / static_cast<float>(data->valueMax));
    }
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

// Sets the countdown back to its full length instead of adding to it, so repeated hits keep the
// bar open but do not pile up time.
void Nuvio_Control::EnergyBarAc() {
  H::Show(energyBarGo, true);
  energyBarSayac = kEnergyBarSeconds;
}

// ---- members of other screens ----------------------------------------------------------------------------------

void Nuvio_Control::GetWeaponButton(bool show, int ID) {
  // The id is stored only when the button appears; hiding it keeps the last one, so a caller may
  // pass any id with false.
  if (show) getWeaponID = ID;
  H::Show(getWeaponButton, show);
}

// The particles play at once; the label, the sound and the coins themselves follow in the routine.
void Nuvio_Control::OdulVerOyunIci(int gelenOdul) {
  if (ParticleManager* particles = ParticleManager::Static()) particles->PlayKillCashParticles();
  StartRoutine(OdullVerInGame(gelenOdul));
}

// Shows the reward first and credits it last, after the pop-up, the sound and the blinking. If the
// routine is stopped before its end, nothing has been added to the balance.
engine::Routine Nuvio_Control::OdullVerInGame(int kazanilanOdul) {
  co_await engine::WaitSeconds(kPopUpDelay);
  if (ui::Label* popUp = coinPopUpLabel.get()) popUp->setText("+" + std::to_string(kazanilanOdul));
  RestartCoinPopUp();
  co_await engine::WaitSeconds(kSoundDelay);
  if (SoundController* sounds = SoundController::Static()) sounds->PlayCoinSeveral();
  co_await engine::WaitSeconds(kBlinkSeconds);
  for (int i = 0; i < kBlinks; ++i) {
    // The sprite is fetched again after each wait, as it may be gone by then. Each round ends with
    // it off, so it is off after the last one.
    if (ui::Sprite* sparkle = odulEffectSprite.get()) sparkle->setEnabled(true);
    co_await engine::WaitSeconds(kBlinkSeconds);
    if (ui::Sprite* sparkle = odulEffectSprite.get()) sparkle->setEnabled(false);
    co_await engine::WaitSeconds(kBlinkSeconds);
  }
  // The balance is read from the save at this point and not before the waits, so two rewards
  // running side by side both count: there is no wait between this read and the write below. The
  // sum is made in a wider type and then clamped: 2147483600 plus 100 is stored as 2147483647.
  const long long total = static_cast<long long>(SaveManager::GetInt("TotalCoin", 0)) + kazanilanOdul;
  toplamCoin = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
  if (ui::Label* label = toplamCoinText.get()) label->setText(std::to_string(toplamCoin));
  SaveManager::SetInt("TotalCoin", toplamCoin);
  // The backend is given the reward alone, not the new total.
  QuayManager::AddOrSubtractVirtualCurrency("GD", kazanilanOdul);
}

// Both tweens are started again together, so a second reward plays its full animation even if the
// first is still moving.
void Nuvio_Control::RestartCoinPopUp() {
  ui::Label* popUp = coinPopUpLabel.get();
  if (!popUp) return;
  H::RestartOn<ui::TweenAlpha>(&popUp->gameObject());
  H::RestartOn<ui::TweenPosition>(&popUp->gameObject());
}

void Nuvio_Control::CanKutusuReset() {
  // Not built yet: the health-kit count comes with the weapon skills.
}

void Nuvio_Control::SpawnButtonlariniKapat() {
  // Not built yet: the spawn buttons come with the spawn screens.
}

void Nuvio_Control::SpawnButtonlariniAcZorunlu() {
  // Not built yet: the forced-spawn buttons and their countdown come with the spawn screens.
}

void Nuvio_Control::SkillUpdate() {
  // Not built yet: the skill flags and the kit count come with the weapon skills.
}

void Nuvio_Control::SkipScoreBoard() {
  // Not built yet: the result-to-reward routine comes with the spawn screens.
}

void Nuvio_Control::SonucAnnouncer() {
  // Not built yet: the once-per-round result announcement comes with the round result and rank.
}

void Nuvio_Control::CanVer() {
  // Not built yet: the health kits come with the weapon skills.
}

void Nuvio_Control::CheckRentTutor() {
  // Not built yet: the rent hint comes with the in-match weapon rent.
}

void Nuvio_Control::AimTutorBitir() {
  // Not built yet: the tutorial's aim step comes with the first-play tutorial.
}

void Nuvio_Control::ChangeTutorBitir() {
  // Not built yet: the tutorial's weapon-change step comes with the first-play tutorial.
}

void Nuvio_Control::ReloadTutorBitir() {
  // Not built yet: the tutorial's reload step comes with the first-play tutorial.
}

engine::Routine Nuvio_Control::HealthRegeneretion() {
  // Not built yet: the health regeneration loop comes with the weapon skills.
  co_return;
}

engine::Routine Nuvio_Control::ArmorRegeneretion() {
  // Not built yet: the armour regeneration loop comes with the weapon skills.
  co_return;
}

void Nuvio_Control::Vampire(int /*gelenCan*/) {
  // Not built yet: the life steal comes with the weapon skills.
}

void Nuvio_Control::VampireArmor(int /*gelenArmor*/) {
  // Not built yet: the armour steal comes with the weapon skills.
}

void Nuvio_Control::GorevTamam() {
  engine::GameObject* banner = questCompletedGO.get();
  if (!banner) return;
  banner->SetActive(true);
  H::RestartOn<ui::TweenScale>(banner);
  // Stops the hide still pending from an earlier quest; otherwise its timer would close the new
  // banner too soon. The new handle is kept for the same use next time.
  StopRoutine(questBannerRoutine_);
  questBannerRoutine_ = StartRoutine(HideQuestBanner());
}

engine::Routine Nuvio_Control::HideQuestBanner() {
  co_await engine::WaitSeconds(kQuestBannerSeconds);
  H::Show(questCompletedGO, false);
}

void Nuvio_Control::GiveWeapon() {
  // Not built yet: the weapon-rent offer comes with the HUD's reward screens.
}

void Nuvio_Control::MoneyBagVideoIzlendi() {
  // Not built yet: the money-bag reward comes with the HUD's reward screens.
}

void Nuvio_Control::HealthVideoIzlendi() {
  // Not built yet: the health-kit reward comes with the HUD's health kits.
}

void Nuvio_Control::ApplyCheckpoint_KilnAds() {
  // Not built yet: the checkpoint dialog comes with the HUD's campaign screens.
}

void Nuvio_Control::DoubleOdulVer() {
  // Not built yet: the doubled reward comes with the end-of-match payout.
}
