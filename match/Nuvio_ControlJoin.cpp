// Nuvio_Control: joining a side, the scoreboard, quest and chat buttons, the kill-cam weapon, the weapon
// published as player properties, the nation names and flags, the analytics reports and the screenshot.
#include "ai/Spawner.h"
#include "core/language/UlkeInfo.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "match/HudWidgets.h"
#include "match/MultiplayerChat.h"
#include "match/Nuvio_Control.h"
#include "match/RoomController.h"
#include "platform/engine/Engine.h"
#include "platform/net/Net.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "services/AnalyticsManager.h"
#include "services/FacebookManager.h"

using H = HudWidgets;
using net::Net;

namespace {

// TeamA finds the room object by this exact name. If no object bears it, rc keeps the value it
// had.
constexpr const char* kRoomControllerObject = "_RoomController(Clone)";

void Click() {
  if (SoundController* sounds = SoundController::Static()) sounds->PlayClickSound();
}

void SetSprite(const engine::Ref<ui::Sprite>& sprite, const std::string& name) {
  if (ui::Sprite* s = sprite.get()) s->setSpriteName(name);
}

}  // namespace

// ---- joining a side ------------------------------------------------------------------------------------

void Nuvio_Control::JoinCommon() {
  // The part shared by TeamA, TeamB and FFF_Join: it closes the side selection and brings up the
  // in-game view before the room is asked for a respawn.
  Click();
  H::Show(PanelTDM, false);
  H::Show(scoreboardPanelFFA, false);
  H::Show(canvasObje, true);
  H::Show(inGamePanel, true);
  H::Enable(particleCamera, false);
}

void Nuvio_Control::TeamA() {
  JoinCommon();
  engine::Debug::Log("TeamA");
  // TeamA looks the controller up afresh, while TeamB and FFF_Join use rc as it stands. The lookup
  // has to come before PrepareRespawn, which is called through rc.
  if (engine::GameObject* room = engine::Find(kRoomControllerObject))
    rc = room->GetComponent<RoomController>();
  if (RoomController* room = rc.get()) room->PrepareRespawn(1, true);
  ghostPlayerTeamInt = 1;
  if (Spawner* ghost = Spawner::Static()) ghost->RakipOlustur(1);
}

void Nuvio_Control::TeamB() {
  JoinCommon();
  engine::Debug::Log("TeamB");
  ghostPlayerTeamInt = 2;
  if (RoomController* room = rc.get()) room->PrepareRespawn(2, true);
  // The argument is not the player's side number: side 2 passes 0 here, while side 1 passes 1 in
  // TeamA.
  if (Spawner* ghost = Spawner::Static()) ghost->RakipOlustur(0);
}

// Respawns on side 1 like TeamA, but asks the Spawner for nothing and leaves ghostPlayerTeamInt
// untouched.
void Nuvio_Control::FFF_Join() {
  JoinCommon();
  if (RoomController* room = rc.get()) room->PrepareRespawn(1, true);
}

// ---- scoreboard and quest panel ------------------------------------------------------------------------

void Nuvio_Control::ScoreboardShow() {
  Click();
  H::Show(inGamePanel, false);
  H::Enable(particleCamera, true);
  // The player list is refreshed before the scoreboard is asked to show. Without a room the panels
  // below still open.
  if (RoomController* room = rc.get()) {
    room->RefreshPlayerList_AI();
    room->ShowScoreboard();
  }
  H::Show(canvasObje, false);
  H::Show(PanelTDMscoreboard, true);
  H::Show(scoreboardBack_Ingame, true);
}

// Returns to the in-game view and clears the room's showScoreBoard, so that the room's flag and
// the visible panels agree.
void Nuvio_Control::ScoreboardClose() {
  Click();
  H::Show(inGamePanel, true);
  H::Enable(particleCamera, false);
  if (RoomController* room = rc.get()) room->showScoreBoard = false;
  H::Show(PanelTDM, false);
  H::Show(scoreboardPanelFFA, false);
  H::Show(canvasObje, true);
  H::Show(scoreboardBack_Ingame, false);
}

void Nuvio_Control::Quests_Ac_Kapa() {
  if (H::Shown(QuestlerGO)) {
    H::Show(QuestlerGO, false);
  } else {
    H::Show(QuestlerGO, true);
    // The tween restarts only on opening, so the panel plays its entrance each time it appears.
    H::Restart(questTween);
  }
  Click();
}

// ---- chat ----------------------------------------------------------------------------------------------

void Nuvio_Control::Chat() {
  Click();
  if (MultiplayerChat* chat = multiplayerChatScript.get()) chat->Chat();
  H::Show(chatInputGO, true);
}

void Nuvio_Control::TeamChat() {
  // Read before the input is switched, since afterwards Shown would report the new state and the
  // test below would be reversed.
  const bool open = !H::Shown(chatInputGO);
  H::Show(chatInputGO, open);
  Click();
  // The button toggles, so team mode is chosen only when the input opens. ClearChat runs on
  // closing as well.
  if (open) {
    if (MultiplayerChat* chat = multiplayerChatScript.get()) chat->TeamChat();
  }
  ClearChat();
}

void Nuvio_Control::SendChat() {
  H::Show(chatInputGO, false);
  Click();
  MultiplayerChat* chat = multiplayerChatScript.get();
  // Sending needs both the chat and the label. The text is passed on before the label is emptied;
  // in the other order an empty message would go out.
  if (ui::Label* typed = inputTextChat.get(); chat && typed) {
    chat->SendChat_Nuvio(typed->text());
    typed->setText("");
  }
  // The input field is emptied even when nothing could be sent.
  if (ui::InputField* input = uiInputChat.get()) input->setText("");
  ClearChat();
}

// ---- kill cam and the published weapon -------------------------------------------------------------------

void Nuvio_Control::KillCam_Order(int gunID) {
  // Leaves at most one gun visible. An ID outside the list, such as -1, hides them all and keeps
  // the earlier name text.
  for (std::size_t i = 0; i < killCamGuns.size(); ++i) H::Show(killCamGuns[i], static_cast<int>(i) == gunID);
  // The guns and the names are separate lists that may differ in length, so the ID is checked
  // against both before a name is read.
  if (gunID >= 0 && static_cast<std::size_t>(gunID) < killCamGuns.size() &&
      static_cast<std::size_t>(gunID) < gunNames.size()) {
    H::SetText(gunName, gunNames[static_cast<std::size_t>(gunID)]);
  }
}

void Nuvio_Control::Start_Gun_SetCustomProperties() {
  // Returns at once; the properties go out about a second later, from PublishGun.
  StartRoutine(PublishGun());
}

engine::Routine Nuvio_Control::PublishGun() {
  co_await engine::WaitSeconds(1.f);
  // The gun in hand now, which may be another than the one deployed a second ago.
  const RoomController* room = rc.get();
  // Every link from room to gun may be empty, for example before a soldier exists, and an empty
  // one makes the rest empty too.
  const PlayerNetwork* soldier = room ? room->ourPlayer.get() : nullptr;
  const PlayerWeapons* weapons = soldier ? soldier->playerWeapons.get() : nullptr;
  const FPSWeapon* gun = weapons ? weapons->currentSelectedWeapon.get() : nullptr;
  // The room is checked after the wait because the player may have left it during that second.
  if (!gun || !Net::InRoom()) co_return;
  net::Properties props;
  // The cast fixes the stored type. Properties are read by exact type, as with "Team" in
  // UlkeIsimUpdate, so a reader asking for another type would find nothing.
  props["GunID"] = static_cast<std::int32_t>(gun->weaponIndex);
  props["GunLv"] = static_cast<std::int32_t>(gun->silahLevel);
  props["GunDmg"] = static_cast<std::int32_t>(gun->damage);
  // All three values go in one call, so they describe the same gun.
  Net::LocalPlayer().SetProperties(props);
}

// ---- nations ---------------------------------------------------------------------------------------------

int Nuvio_Control::CountryOrZero(int index) const {
  return ulkeInfo ? ulkeInfo->IndexOrZero(index) : 0;
}

void Nuvio_Control::UlkeIsimUpdate() {
  // Done ahead of the checks, so the health box count is refreshed in matches without nations too.
  H::SetText(healthKalanLabel, std::to_string(toplamCanKutusu));
  const RoomController* room = rc.get();
  if (!room || !room->nationFight) return;
  H::Show(scoreboardPanelFFA, false);
  H::ShowOwner(teamASpriteInGame, true);
  H::ShowOwner(teamBSpriteScoreInGame, true);
  ulkeInt = SaveManager::GetInt("UlkeInt", 0);
  rakipUlkeInt = SaveManager::GetInt("GelenUlke", 0);
  const net::Value* team = Net::LocalPlayer().Get("Team");
  const std::int32_t* t = team ? team->Get<std::int32_t>() : nullptr;
  // A missing or differently typed "Team" counts as 0, which the choice below treats like side 2.
  playerTeam = t ? *t : 0;
  // CountryOrZero can answer 0, and in an empty table even index 0 would be out of range, so the
  // names are not touched then.
  if (!ulkeInfo || ulkeInfo->count() == 0) return;
  const int own = CountryOrZero(ulkeInt);
  const int rival = CountryOrZero(rakipUlkeInt);
  // Side A gets the player's nation only when the player is on side 1. With own 3 and rival 7,
  // side 1 gives a = 3 and b = 7, while side 2 gives a = 7 and b = 3.
  const auto a = static_cast<std::size_t>(playerTeam == 1 ? own : rival);
  const auto b = static_cast<std::size_t>(playerTeam == 1 ? rival : own);
  H::SetText(teamAtext, ulkeInfo->name[a]);
  SetSprite(teamASprite, ulkeInfo->spriteName[a]);
  SetSprite(teamASpriteInGame, ulkeInfo->spriteName[a]);
  H::SetText(teamBtext, ulkeInfo->name[b]);
  SetSprite(teamBSprite, ulkeInfo->spriteName[b]);
  SetSprite(teamBSpriteScoreInGame, ulkeInfo->spriteName[b]);
}

// ---- reports and the screenshot ---------------------------------------------------------------------------

void Nuvio_Control::CheckToSendRound0Event(bool forBegin) {
  // The total is the sum of saved results, so it stays 0 until a first win, loss or draw is
  // stored. The field is updated even when no event follows.
  playedGameCount = SaveManager::GetInt("Win_Stat", 0) + SaveManager::GetInt("Lose_Stat", 0) +
                    SaveManager::GetInt("Draw_Stat", 0);
  // The completion event must be asked for before the first result is saved; once the total is 1,
  // nothing is sent. Tutorial play is left out as well.
  if (playedGameCount != 0 || tutorActive) return;
  AnalyticsManager::FireGameEvent(forBegin ? AnalyticsManager::Event::round1_begin
                                           : AnalyticsManager::Event::round1_complete);
}

// Sends a report on every call; nothing here filters repeats.
void Nuvio_Control::AnalyticLevelReport(int level) {
  AnalyticsManager::FireCustomEvent("LevelFinished", {{"Level", level}});
}

void Nuvio_Control::ScreenShot() {
  // Sound and capture are independent: either still happens when the other's service is absent.
  if (SoundController* sounds = SoundController::Static()) sounds->PlayScreenShot();
  if (FacebookManager* social = FacebookManager::Instance()) social->ScreenShot();
}
