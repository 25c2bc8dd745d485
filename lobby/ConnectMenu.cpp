// ConnectMenu: the handler table, the screen helpers and the members of the menu's other duties.
#include "lobby/ConnectMenu.h"

#include "core/save/SaveManager.h"
#include "core/sound/SoundController.h"
#include "platform/ui/TweenScale.h"

// Binds handler names to methods so that they can be called by name. The string is the key:
// renaming a method leaves its old name valid here, while changing the string breaks whoever calls
// by it. A new handler needs its own entry to be reachable this way.
void ConnectMenu::DeclareHandlers(engine::MethodTable& t) {
  t.Add("SelectServer", &ConnectMenu::SelectServer);
  t.Add("EuServer", &ConnectMenu::EuServer);
  t.Add("USServer", &ConnectMenu::USServer);
  t.Add("AsiaServer", &ConnectMenu::AsiaServer);
  t.Add("AuServer", &ConnectMenu::AuServer);
  t.Add("JpServer", &ConnectMenu::JpServer);
  t.Add("ServerSettingLoad", &ConnectMenu::ServerSettingLoad);
  t.Add("QuickJoinCreateRoomDM", &ConnectMenu::QuickJoinCreateRoomDM);
  t.Add("QuickJoinCreateRoomTDM", &ConnectMenu::QuickJoinCreateRoomTDM);
  t.Add("QuickJoinCreateRoomNation", &ConnectMenu::QuickJoinCreateRoomNation);
  t.Add("CreateRoom", &ConnectMenu::CreateRoom);
  t.Add("CreateRoom_Private", &ConnectMenu::CreateRoom_Private);
  t.Add("CreateRoomQuick", &ConnectMenu::CreateRoomQuick);
  t.Add("Join", &ConnectMenu::Join);
  t.Add("CreatePanelAc", &ConnectMenu::CreatePanelAc);
  t.Add("PlayerLimitArttir", &ConnectMenu::PlayerLimitArttir);
  t.Add("PlayerLimitAzalt", &ConnectMenu::PlayerLimitAzalt);
  t.Add("KillLimitArttir", &ConnectMenu::KillLimitArttir);
  t.Add("KillLimitAzalt", &ConnectMenu::KillLimitAzalt);
  t.Add("TDM", &ConnectMenu::TDM);
  t.Add("FFA", &ConnectMenu::FFA);
  t.Add("Map1", &ConnectMenu::Map1);
  t.Add("Map2", &ConnectMenu::Map2);
  t.Add("DostRakipIsimBelirle", &ConnectMenu::DostRakipIsimBelirle);
  t.Add("Tutor", &ConnectMenu::Tutor);
  t.Add("VS_Mode", &ConnectMenu::VS_Mode);
  t.Add("SinglePlayer", &ConnectMenu::SinglePlayer);
  t.Add("OdaAramaEkraniCalistir", &ConnectMenu::OdaAramaEkraniCalistir);
  t.Add("QuickDeathMacth", &ConnectMenu::QuickDeathMacth);
  t.Add("QuickTeamFight", &ConnectMenu::QuickTeamFight);
  t.Add("NationFight", &ConnectMenu::NationFight);
  t.Add("VS", &ConnectMenu::VS);
  t.Add("QuickJoinTDM", &ConnectMenu::QuickJoinTDM);
  t.Add("QuickJoinNation", &ConnectMenu::QuickJoinNation);
  t.Add("QuickJoinDM", &ConnectMenu::QuickJoinDM);
  t.Add("CancelPlay", &ConnectMenu::CancelPlay);
  t.Add("RefreshRoom", &ConnectMenu::RefreshRoom);
  t.Add("CustomPlay", &ConnectMenu::CustomPlay);
  t.Add("QuickPlayHazirlik", &ConnectMenu::QuickPlayHazirlik);
  t.Add("JoinBySearching", &ConnectMenu::JoinBySearching);
}

// ---- screen helpers
// ----------------------------------------------------------------------------------------

void ConnectMenu::Show(const Screen& s, bool shown) {
  // An unset or vanished screen is skipped, so callers need no check of their own.
  if (engine::GameObject* go = s.get()) go->SetActive(shown);
}

void ConnectMenu::ShowWithTween(const Screen& s) {
  engine::GameObject* go = s.get();
  if (!go) return;
  // The screen is activated before its tween is restarted. Rewinding makes the opening animation
  // play in full each time the screen is shown, and a screen without a TweenScale simply appears.
  go->SetActive(true);
  if (auto* tween = go->GetComponent<ui::TweenScale>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void ConnectMenu::SetText(const Text& label, const std::string& text) {
  // A missing label drops the text without an error.
  if (ui::Label* l = label.get()) l->setText(text);
}

void ConnectMenu::PlayClick() {
  // The sound player is looked up on each call, so without one the click is just silent.
  if (SoundController* sound = SoundController::Static()) sound->PlayClickSound();
}

void ConnectMenu::PlayNegative() {
  if (SoundController* sound = SoundController::Static()) sound->PlayNegative();
}

// ---- selections
// ---------------------------------------------------------------------------------------------

void ConnectMenu::RestoreLobbyChoices() {
  // The middle entry is the fallback for the player limit: 5 limits give index 2, and 4 limits
  // also give 2. Mode and map fall back to their first entry instead.
  const int half = static_cast<int>(playerLimits.size()) / 2;
  const int limit = SaveManager::GetInt(playerLimitPrefsName, half);
  // The saved number is an index into a list whose length may have changed since, so it is used
  // only if it still fits; a negative one is refused too. The replacement is kept in memory and
  // not written back.
  selectedPlayerLimit = limit >= 0 && limit < static_cast<int>(playerLimits.size()) ? limit : half;
  const int mode = SaveManager::GetInt(gameModePrefsName, 0);
  selectedGameMode = mode >= 0 && mode < static_cast<int>(gameModes.size()) ? mode : 0;
  const int map = SaveManager::GetInt(selectedMapPrefsName, 0);
  // With 4 maps a saved 3 is kept and a saved 4 becomes 0. An empty list also gives 0, so the
  // index alone does not prove that an entry exists.
  selectedMap = map >= 0 && map < static_cast<int>(availableMaps.size()) ? map : 0;
}

// Stores the three indexes as given, without a range check, because RestoreLobbyChoices checks
// them when reading. The selected members are not changed here. All three parameters are ints, so
// the compiler will not notice swapped arguments.
void ConnectMenu::SaveSelections(int playerLimit, int gameMode, int map) {
  SaveManager::SetInt(playerLimitPrefsName, playerLimit);
  SaveManager::SetInt(gameModePrefsName, gameMode);
  SaveManager::SetInt(selectedMapPrefsName, map);
}
