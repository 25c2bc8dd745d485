// ConnectMenu: the offline starts (tutorial, one-against-one, the menu's single-player match) and the
// bots' identities.
#include "core/save/SaveManager.h"
#include "lobby/ConnectMenu.h"
#include "lobby/LigSistemi.h"
#include "lobby/OfflineRoom.h"
#include "platform/engine/Random.h"
#include "platform/net/Net.h"

using net::Net;

namespace {

// Null when the scene holds no LigSistemi; the offline starts then run on without its search
// display.
void StartSearching() {
  if (LigSistemi* lig = LigSistemi::Static()) lig->Searching();
}

}  // namespace

void ConnectMenu::Tutor() {
  StartRoutine(Tutor_Baslat());
}

void ConnectMenu::VS_Mode() {
  StartRoutine(VS_Baslat());
}

void ConnectMenu::SinglePlayer() {
  StartRoutine(SingleBaslat());
}

// The steps run in a fixed order: screens and keys first, then the disconnect and one frame for it
// to take hold, then offline mode, and the room last.
engine::Routine ConnectMenu::Tutor_Baslat() {
  SaveManager::SetInt("PrivateRoom", 0);
  Show(tutorButtonGO, false);
  // Cleared before the button is hidden below: while this flag is set, the map poller shows
  // quick1vs1 again on its next tick.
  mapKontrol1v1 = false;
  StartSearching();
  Show(quick1vs1, false);
  Show(loadingBarGO, true);
  SaveManager::SetInt("SingleMode", 1);
  SaveManager::SetInt("NationMatch", 0);
  co_await engine::WaitSeconds(0.1f);

  if (Net::IsConnected()) {
    Net::Disconnect();
    co_await engine::NextFrame();
  }
  SaveManager::SetInt("ghostMode", 0);
  SaveManager::SetInt("VS", 1);
  PlayClick();
  Net::SetOfflineMode(true);
  // Built before the wait and kept in the routine's own frame, so it is still there for Create a
  // second later.
  const OfflineRoom room = OfflineRoom::Make("Tutor", "TDM", 1200.f);
  co_await engine::WaitSeconds(1.f);
  room.Create();
}

engine::Routine ConnectMenu::VS_Baslat() {
  loadingSayacInt = 0;
  SaveManager::SetInt("NationMatch", 1);
  SaveManager::SetInt("QuickPlayMode", 1);
  SaveManager::SetInt("ghostMode", 1);
  SaveManager::SetInt("SingleMode", 0);
  // With the poller told to stand still, it hides the play buttons on its ticks; otherwise it
  // would bring quick1vs1 back during the search.
  mapKontrol = false;
  StartSearching();
  for (const Screen* s : {&quick1vs1, &customButtonGO, &gameSelectBackButtonGO, &gameSelectPanelleri})
    Show(*s, false);
  Show(loadingBarGO, true);
  Show(vsPanel, true);
  co_await engine::WaitSeconds(0.1f);

  if (Net::IsConnected()) {
    Net::Disconnect();
    co_await engine::NextFrame();
  }
  SaveManager::SetInt("VS", 1);
  PlayClick();
  Net::SetOfflineMode(true);
  const OfflineRoom room = OfflineRoom::Make("Ice Town", "TDM", 120.f);
  // Together with the fixed waits of 0.1 s and 2.5 s, the room is made roughly 4.6 to 7.6 s after
  // the button press.
  co_await engine::WaitSeconds(engine::Random::Range(2.f, 5.f));

  // Looked up afresh after the wait instead of being held across it, since the object may have
  // gone meanwhile.
  if (LigSistemi* lig = LigSistemi::Static()) lig->SearchingBitir();
  co_await engine::WaitSeconds(2.5f);
  room.Create();
}

engine::Routine ConnectMenu::SingleBaslat() {
  co_await engine::WaitSeconds(0.1f);
  SaveManager::SetInt("ghostMode", 0);
  SaveManager::SetInt("SingleMode", 1);
  SaveManager::SetInt("PrivateRoom", 0);
  PlayClick();
  const OfflineRoom room = OfflineRoom::Make("Single0", "TDM", 600.f);
  Net::Disconnect();
  co_await engine::NextFrame();
  Net::SetOfflineMode(true);
  room.Create();
}

// Overwrites randomUlke, which ends as the country of the last draw, so a caller that needs the
// chosen opponent must save it first. The four draws are independent, so bots may share a country
// or a name.
void ConnectMenu::DostRakipIsimBelirle() {
  if (dostRakipUlkeIsimleri.empty()) return;
  for (int n = 0; n < 4; ++n) {
    // The upper bound is excluded: with 14 lists c runs from 0 to 13 and is a valid index.
    const int c = engine::Random::Range(0, static_cast<int>(dostRakipUlkeIsimleri.size()));
    randomUlke = c;
    const std::vector<std::string>& names = dostRakipUlkeIsimleri[static_cast<std::size_t>(c)].names;
    std::string name;
    if (!names.empty())
      name = names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    SaveManager::SetInt("rakipUlke" + std::to_string(n), c);
    if (engine::Random::Range(0, 4) == 0)
      name = "Player " + std::to_string(engine::Random::Range(11111, 99999));
    SaveManager::SetString("rakipName" + std::to_string(n), name);
  }
}
