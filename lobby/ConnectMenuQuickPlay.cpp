// ConnectMenu: the quick-play panels, their map poller and the three online quick roads.
#include "core/save/SaveManager.h"
#include "lobby/ConnectMenu.h"
#include "lobby/LigSistemi.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace {
// Searching backwards from position 0 can match only at the start: "QelP_7" counts as private, "My
// QelP_7" does not.
bool IsPrivate(const std::string& name) {
  return name.rfind("QelP_", 0) == 0;
}
bool IsFull(const net::RoomListEntry& room) {
  return room.playerCount == room.maxPlayers;
}
// The opponent country of each nation toggle from 1 on (toggle 0 draws).
constexpr int kNationCountries[] = {0, 2, 4, 5, 6, 7, 8, 10, 11, 13};
}  // namespace

// ---- tabs
// ---------------------------------------------------------------------------------------------------

void ConnectMenu::ShowTab(const Screen& panel, const Screen& effect, bool ConnectMenu::*flag) {
  SaveManager::SetInt("QuickPlayMode", 1);
  PlayClick();
  // The rows are matched by address, so a caller must pass the menu's own member. A copy of the
  // same reference would equal no row, and all four panels would be hidden.
  const std::pair<const Screen*, const Screen*> tabs[] = {
      {&quickDeathMatchPanel, &quickDeathMatchSeciliEffect},
      {&quickTeamFightPanel, &quickTeamFightSeciliEffect},
      {&quickNationPanel, &quickNationSeciliEffect},
      {&vsPanel, &vsSeciliEffect},
  };
  for (const auto& [p, e] : tabs) {
    Show(*p, p == &panel);
    Show(*e, e == &effect);
  }
  // Sets one flag and clears the other four, the custom one included. The poller follows the first
  // flag it finds set, so a leftover flag could hide the newly opened tab from it.
  for (bool ConnectMenu::*f :
       {&ConnectMenu::mapKontrolQuickDM, &ConnectMenu::mapKontrolQuickTM, &ConnectMenu::mapKontrolQuickNation,
        &ConnectMenu::mapKontrol1v1, &ConnectMenu::mapKontrolCustom})
    this->*f = f == flag;
}

void ConnectMenu::QuickDeathMacth() {
  ShowTab(quickDeathMatchPanel, quickDeathMatchSeciliEffect, &ConnectMenu::mapKontrolQuickDM);
}
void ConnectMenu::QuickTeamFight() {
  ShowTab(quickTeamFightPanel, quickTeamFightSeciliEffect, &ConnectMenu::mapKontrolQuickTM);
}
void ConnectMenu::NationFight() {
  ShowTab(quickNationPanel, quickNationSeciliEffect, &ConnectMenu::mapKontrolQuickNation);
}
void ConnectMenu::VS() {
  ShowTab(vsPanel, vsSeciliEffect, &ConnectMenu::mapKontrol1v1);
}

// ---- the map poller
// -----------------------------------------------------------------------------------------

namespace {
// The index of the last toggle that is on, or `current` when none is.
int LastOn(const ConnectMenu::Toggles& toggles, int current) {
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    if (const ui::Toggle* t = toggles[i].get(); t && t->isOn()) current = static_cast<int>(i);
  }
  return current;
}
}  // namespace

// Loops until it is stopped from outside, as StopAllRoutines does. A followed tab is read about
// every 0.15 s (0.05 before and 0.1 after), a paused poller ticks every 0.1 s. Its results are
// left in selectedMap, randomMapInt and randomUlke, which the quick roads read when pressed.
engine::Routine ConnectMenu::MapSecimKontrol() {
  for (;;) {
    co_await engine::WaitSeconds(mapKontrol ? 0.05f : 0.1f);
    // Shows the one button whose address is given and hides the other three; null hides all four.
    const auto playButtons = [&](const Screen* shown) {
      for (const Screen* s : {&quickBattleDM, &quickBattleTDM, &quickBattleNation, &quick1vs1})
        Show(*s, s == shown);
    };
    // Tested after the wait, so a road that clears the flag meanwhile is obeyed on this very tick,
    // before anything is drawn again.
    if (!mapKontrol) {
      playButtons(nullptr);
    } else if (mapKontrolQuickDM) {
      randomMapInt = 0;
      playButtons(&quickBattleDM);
      // Toggle 0 is a real map here: QuickJoinDM reads mapsNames[selectedMap] unshifted, while on
      // the team tab toggle 0 stands for a random map.
      selectedMap = LastOn(quickMapsDM, selectedMap);
      co_await engine::WaitSeconds(0.1f);
    } else if (mapKontrolQuickTM) {
      playButtons(&quickBattleTDM);
      for (std::size_t i = 0; i < quickMapsTM.size(); ++i) {
        const ui::Toggle* t = quickMapsTM[i].get();
        if (!t || !t->isOn()) continue;
        selectedMap = static_cast<int>(i);
        // Previews sit one below their toggles: toggle 3 shows SecilenMap[2], and toggle 0 gives
        // -1, which hides them all. Both list lengths bound the loop, so a short preview list is
        // not overrun.
        for (std::size_t j = 0; j + 1 < quickMapsTM.size() && j < SecilenMap.size(); ++j)
          Show(SecilenMap[j], static_cast<int>(j) == selectedMap - 1);
      }
      // One of the two numbers is 0 here, so randomMapInt + selectedMap - 1 names the map either
      // way. Toggle 3 gives 0 + 3 - 1 = 2; a random draw of 5 gives 5 + 0 - 1 = 4. The draw is
      // repeated on each tick and holds once a road clears mapKontrol.
      if (selectedMap != 0) {
        SaveManager::SetInt("RandomMode", 0);
        randomMapInt = 0;
      } else {
        const int count = static_cast<int>(quickMapsTM.size());
        // Without a second toggle there is no map to draw: index 0 then fits no room.
        randomMapInt = count > 1 ? engine::Random::Range(1, count) : 0;
        SaveManager::SetInt("RandomMode", 1);
      }
      co_await engine::WaitSeconds(0.1f);
    } else if (mapKontrol1v1) {
      SaveManager::SetInt("RandomMode", 1);
      randomMapInt = 0;
      playButtons(&quick1vs1);
      co_await engine::WaitSeconds(0.1f);
    } else if (mapKontrolQuickNation) {
      SaveManager::SetInt("RandomMode", 1);
      // Being nonzero, this makes RefreshRoomsAndPlay search as for a random map, so rooms are not
      // compared by map. A room it then creates takes mapsNames[selectedMap], since 1 +
      // selectedMap - 1 cancels out; this branch leaves selectedMap as it was.
      randomMapInt = 1;
      playButtons(&quickBattleNation);
      selectedRakipUlke = LastOn(quickMapsNation, selectedRakipUlke);
      const int countries = static_cast<int>(dostRakipUlkeIsimleri.size());
      if (selectedRakipUlke == 0) {
        // Country 0 is left out of the draw and is reached through toggle 1 instead. With fewer
        // than two lists the previous randomUlke stays.
        if (countries > 1) randomUlke = engine::Random::Range(1, countries);
      } else if (selectedRakipUlke >= 1 && selectedRakipUlke <= 10) {
        // Toggle 4, for example, reads entry 3, country 5. The limit of 10 in the test above is
        // the table's length, so both must change together; a later toggle keeps the previous
        // country.
        randomUlke = kNationCountries[selectedRakipUlke - 1];
      }
      co_await engine::WaitSeconds(0.1f);
    } else if (mapKontrolCustom) {
      SaveManager::SetInt("RandomMode", 0);
      playButtons(nullptr);
      for (std::size_t i = 0; i < customMaps.size(); ++i) {
        if (const ui::Toggle* t = customMaps[i].get(); t && t->isOn()) {
          randomMapInt = 0;
          selectedMap = static_cast<int>(i);
        }
      }
      co_await engine::WaitSeconds(0.1f);
    }
    // Followed on every tick, whichever tab is open and even while mapKontrol is false.
    selectedMap_Custom = LastOn(customMaps, selectedMap_Custom);
  }
}

// ---- the quick roads
// ----------------------------------------------------------------------------------------

bool ConnectMenu::QuickRoomFits(const net::RoomListEntry& room, const ListedRoom& r, bool randomMap,
                                const std::string* wantedMap) const {
  if (!r.joinable || !r.rtUsable || r.mode != "TDM" || IsFull(room) || IsPrivate(room.name) ||
      quickPlayOdaBuldu)
    return false;
  // With 140 left a room fits a random search but not a fixed one. A room that lists no "RT" reads
  // as 0 and fits neither.
  return randomMap ? r.remainingTime > 130 : wantedMap && r.map == *wantedMap && r.remainingTime > 150;
}

void ConnectMenu::JoinListedRoom(const net::RoomListEntry& room, const ListedRoom& r) {
  StartRoomRequest(
      RoomRequest{room.name, r.map, room.maxPlayers, r.mode, r.roundDuration, r.killLimit, false});
}

void ConnectMenu::CreateQuickRoom() {
  // The same sum as in RefreshRoomsAndPlay, so the room created is on the map that was searched
  // for. With both numbers 0 it is -1, which the check below refuses.
  const int mapIndex = randomMapInt + selectedMap - 1;
  const bool ffa = selectedGameMode >= 0 && selectedGameMode < static_cast<int>(gameModes.size()) &&
                   gameModes[selectedGameMode] == "FFA";
  if (mapIndex < 0 || mapIndex >= static_cast<int>(mapsNames.size()) || selectedPlayerLimit < 0 ||
      selectedPlayerLimit >= static_cast<int>(playerLimits.size()) || roundDurations.empty()) {
    // Refused like any bad request, so the play screen comes back.
    return RefuseRoomRequest("quick play: map or player-limit index outside its table");
  }
  // A kill limit of -1 means none: the property is sent only when above 0.
  StartRoomRequest(RoomRequest{RandomRoomName(), mapsNames[mapIndex], playerLimits[selectedPlayerLimit],
                               "TDM", static_cast<float>(roundDurations[0]), ffa ? 50 : -1});
}

void ConnectMenu::QuickJoinTDM() {
  PlayClick();
  // Not built yet: the free-upgrade offer comes with the menu's offers.
  SaveManager::SetInt("SingleMode", 0);
  SaveManager::SetInt("NationMatch", 0);
  SaveManager::SetInt("QuickPlayMode", 1);
  SaveManager::SetInt("ghostMode", 0);
  SaveManager::SetInt("PrivateRoom", 0);
  selectedGameMode = 0;
  // Freezes the poller's last random draw, so the map cannot change while the search runs.
  mapKontrol = false;
  StartRoutine(RefreshRoomsAndPlay());
  for (const Screen* s : {&quickBattleTDM, &customButtonGO, &gameSelectBackButtonGO, &gameSelectPanelleri})
    Show(*s, false);
}

void ConnectMenu::QuickJoinNation() {
  SaveManager::SetInt("NationMatch", 1);
  SaveManager::SetInt("QuickPlayMode", 1);
  SaveManager::SetInt("ghostMode", 0);
  // Must come before DostRakipIsimBelirle, which overwrites randomUlke with the bots' countries.
  // OnJoinedRoom later publishes this key as "RakipUlkeInt".
  SaveManager::SetInt("GelenUlke", randomUlke);
  DostRakipIsimBelirle();
  selectedGameMode = 0;
  mapKontrol = false;
  for (const Screen* s : {&quickBattleTDM, &customButtonGO, &gameSelectBackButtonGO}) Show(*s, false);
  PlayClick();
  StartRoutine(RefreshRoomsAndPlay());
}

engine::Routine ConnectMenu::RefreshRoomsAndPlay() {
  // Read once and kept across the waits, so the saved key, the showcase and the room test agree on
  // the kind of search.
  const bool random = randomMapInt != 0;
  SaveManager::SetInt("Ranked", random ? 1 : 0);
  Show(randomMapShowCase, random);
  Show(secilenMapShowCase, !random);
  loadingSayacInt = 0;
  Show(refreshingCustomTextGO, true);
  Show(loadingBarGO, true);
  SetText(loadingText, "Refreshing...");
  for (const Screen* s :
       {&gameSelectPanelleri, &vsPaneli, &quickBattleDM, &quickBattleTDM, &quickBattleNation, &quick1vs1,
        &customButtonGO, &gameSelectBackButtonGO, &loobyButtonsGO})
    Show(*s, false);
  StartRoutine(SeciliOdaKontrol());
  refreshingRooms = true;
  selectedRoom = -1;
  // If the service reports a connect failure during this wait, ResetAfterConnectFailure stops the
  // routine here, and no snapshot or room request follows.
  co_await ConnectStep(true);
  co_await engine::WaitSeconds(1.f);
  TakeSnapshot();
  co_await engine::WaitSeconds(1.f);
  StartRoutine(MapSecimKontrol());
  for (const Screen* s : {&quickBattleDM, &quickBattleTDM, &quickBattleNation, &quick1vs1, &loobyButtonsGO,
                          &refreshingTextGO, &refreshingCustomTextGO})
    Show(*s, false);
  OdaAramaEkraniCalistir();
  PlayClick();

  const int mapIndex = randomMapInt + selectedMap - 1;
  // Null when the index lies outside the table. A fixed search then fits no room and falls through
  // to CreateQuickRoom, which refuses the same index; a random search does not look at it.
  const std::string* wantedMap =
      mapIndex >= 0 && mapIndex < static_cast<int>(mapsNames.size()) ? &mapsNames[mapIndex] : nullptr;
  // A copy: the snapshot may be replaced while the random scan waits between rooms.
  const std::vector<net::RoomListEntry> snapshot = availableRooms;
  for (const net::RoomListEntry& room : snapshot) {
    const ListedRoom r = ReadListedRoom(room);
    remainingTime = r.remainingTime;
    // A random scan looks at one room per frame, so 30 rooms take about 30 frames; a fixed one
    // finishes within a single frame. The fit is tested after the wait, with quickPlayOdaBuldu as
    // it stands then.
    if (random) co_await engine::EndOfFrame();
    if (!QuickRoomFits(room, r, random, wantedMap)) continue;
    // Set before the join, because a refused request is handled as a failed join and clears it.
    // Set afterwards, it would stay true and block later joins.
    quickPlayOdaBuldu = true;
    JoinListedRoom(room, r);
    co_return;
  }
  // Reached when no listed room fits, an empty snapshot included.
  CreateQuickRoom();
}

// Works at once on the snapshot already held: unlike the team and nation search, it neither
// reconnects nor refreshes the list first.
void ConnectMenu::QuickJoinDM() {
  SaveManager::SetInt("NationMatch", 0);
  SaveManager::SetInt("QuickPlayMode", 1);
  SaveManager::SetInt("ghostMode", 0);
  selectedGameMode = 1;
  mapKontrol = false;
  Show(quickBattleDM, false);
  PlayClick();
  const std::string* wantedMap = selectedMap >= 0 && selectedMap < static_cast<int>(mapsNames.size())
                                     ? &mapsNames[selectedMap]
                                     : nullptr;
  for (const net::RoomListEntry& room : availableRooms) {
    const ListedRoom r = ReadListedRoom(room);
    if (!r.joinable || !wantedMap || r.map != *wantedMap || r.mode != "FFA" || IsFull(room) ||
        quickPlayOdaBuldu)
      continue;
    quickPlayOdaBuldu = true;
    return JoinListedRoom(room, r);
  }
  // Checked only after the scan, since the player limit and duration matter just for a new room; a
  // listed one brings its own. A null wantedMap has skipped every room and ends here.
  if (!wantedMap || selectedPlayerLimit < 0 || selectedPlayerLimit >= static_cast<int>(playerLimits.size()) ||
      roundDurations.empty())
    return RefuseRoomRequest("QuickJoinDM: map or player-limit index outside its table");
  StartRoomRequest(RoomRequest{RandomRoomName(), *wantedMap, playerLimits[selectedPlayerLimit], "FFA",
                               static_cast<float>(roundDurations[0]), 50});
}

void ConnectMenu::CancelPlay() {
  Show(gameSelectEkrani, true);
  PlayClick();
  // Has to come before the two starts below, which it would otherwise end as well.
  StopAllRoutines();
  // The cancelled road's join never happened: quick play may join rooms again.
  quickPlayOdaBuldu = false;
  StartRoutine(SeciliOdaKontrol());
  StartRoutine(MapSecimKontrol());
  // Not built yet: the search clock's display (LoadingSayac) comes with the menu.
  for (const Screen* s : {&loadingBarGO, &randomMapShowCase, &secilenMapShowCase, &searcingTheRoom})
    Show(*s, false);
  for (const Screen* s :
       {&gameSelectPanelleri, &customButtonGO, &gameSelectBackButtonGO, &loobyButtonsGO, &createPanelButtons})
    Show(*s, true);
  // The poller started above tests this after its first wait and then shows the current tab's play
  // button, which is why no play button is shown here.
  mapKontrol = true;
  if (LigSistemi* lig = LigSistemi::Static()) lig->Reset();
}
