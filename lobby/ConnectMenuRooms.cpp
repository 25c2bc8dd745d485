// ConnectMenu: joining or creating rooms, the seven room roads and the create panel.
#include <algorithm>
#include <exception>

#include "core/save/SaveManager.h"
#include "lobby/ConnectMenu.h"
#include "match/MapRegistry.h"
#include "match/MatchRoomKeys.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/net/Codec.h"
#include "platform/net/Net.h"

using net::Net;

namespace {

template <class T>
const T* At(const std::vector<T>& table, int index) {
  if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

// The match room's properties and options: what the match controller reads, all lobby-visible, and
// the round state that only the room's master may write.
void MatchRoom(const std::string& mapName, int maxPlayers, const std::string& gameMode, float roundDuration,
               int killLimit, bool visible, net::Properties& props, net::RoomOptions& options) {
  props["MapName"] = mapName;
  props["GameMode"] = gameMode;
  props["RoundDuration"] = roundDuration;
  props["RT"] = roundDuration;  // the master later keeps the remaining whole seconds here
  options.isOpen = true;
  options.isVisible = visible;
  options.maxPlayers = static_cast<std::uint8_t>(std::clamp(maxPlayers, 0, 255));
  options.cleanupOnLeave = true;
  options.masterOnlyKeys = MatchRoomKeys::MasterOnly();
  options.lobbyKeys = {"MapName", "GameMode", "RoundDuration", "RT"};
  if (killLimit > 0) {
    props["KillLimit"] = static_cast<std::int32_t>(killLimit);
    options.lobbyKeys.push_back("KillLimit");
  }
}

void RoadRefused(const char* road, const std::string& why) {
  engine::Debug::LogError(std::string("ConnectMenu.") + road + ": " + why + "; no room asked for");
}

}  // namespace

std::string ConnectMenu::RandomRoomName() {
  return "Room " + std::to_string(engine::Random::Range(0, 100000));
}

std::string ConnectMenu::MapProblem(const std::string& mapName) {
  // The map becomes a scene to load on every member's client, so only shipped maps may be named.
  try {
    if (!MapRegistry::Shipped().Contains(mapName)) return "\"" + mapName + "\" is not a map of the game";
  } catch (const std::exception& e) {
    return std::string("the map list cannot be read: ") + e.what();
  }
  return {};
}

void ConnectMenu::RefuseRoomRequest(const std::string& problem) {
  engine::Debug::LogWarning("ConnectMenu.JoinCreateRoom refused: " + problem);
  ResetAfterJoinFailure();  // as if the service had refused it
}

engine::Routine ConnectMenu::JoinCreateRoom(std::string newRoomName, std::string newMapName,
                                            int newMaxPlayers, std::string newGameMode, float roundDuration,
                                            int newKillLimit, bool IsVisible) {
  net::Properties props;
  net::RoomOptions options;
  MatchRoom(newMapName, newMaxPlayers, newGameMode, roundDuration, newKillLimit, IsVisible, props, options);
  // A request the wire cannot carry would never reach the server and leave the menu waiting.
  if (const std::string problem = net::RoomRequestProblem(newRoomName, options, props); !problem.empty()) {
    RefuseRoomRequest(problem);
    co_return;
  }
  // The values shape only a room this client creates: an existing room is joined as it is, and its map
  // is checked once it has loaded. So a map the game does not ship may still name a room to join, never
  // one to create (without a name, or offline, where a join creates the room).
  const std::string mapProblem = MapProblem(newMapName);
  if (!mapProblem.empty()) {
    if (newRoomName.empty() || Net::OfflineMode()) {
      RefuseRoomRequest(mapProblem);
      co_return;
    }
    engine::Debug::Log("ConnectMenu.JoinCreateRoom: " + mapProblem + "; joining room \"" + newRoomName +
                       "\" only if it exists");
  }

  Show(loadingBarGO, true);
  SetText(loadingText, "Searching...");
  SetText(gameSelectInfo, "");
  SetText(createDurumText, "");
  for (const Screen* s : {&quickBattleDM, &quickBattleTDM, &quickBattleNation, &quick1vs1, &customButtonGO,
                          &gameSelectBackButtonGO, &loobyButtonsGO, &createPanelButtons, &refreshingTextGO,
                          &refreshingCustomTextGO}) {
    Show(*s, false);
  }
  SetText(createDurumText, "Creating a Room...");

  co_await ConnectStep(false);
  co_await engine::WaitSeconds(2.f);

  Net::SetNickname(playerName);

  if (!Net::IsConnected()) {
    ResetAfterNotConnected();
    co_await engine::NextFrame();
    co_return;
  }

  if (!mapProblem.empty()) {
    if (Net::OfflineMode()) {  // turned on meanwhile: a join would create the room
      RefuseRoomRequest(mapProblem);
      co_return;
    }
    Net::JoinRoom(newRoomName);
    co_return;
  }
  // An existing room of that name is joined as it is; these properties only shape a new one.
  Net::JoinOrCreateRoom(newRoomName.empty() ? RandomRoomName() : newRoomName, options, props);
}

void ConnectMenu::StartRoomRequest(const RoomRequest& r) {
  // The roads that make a room name its map from the game's own tables; one that is not shipped is
  // refused before anything is asked. Only the Join road names a room that exists already.
  if (r.creates) {
    if (const std::string problem = MapProblem(r.mapName); !problem.empty())
      return RefuseRoomRequest(problem);
  }
  StartRoutine(
      JoinCreateRoom(r.roomName, r.mapName, r.maxPlayers, r.gameMode, r.roundDuration, r.killLimit, true));
}

// ---- the quick roads
// ---------------------------------------------------------------------------------------

std::optional<ConnectMenu::RoomRequest> ConnectMenu::QuickRoadRequest(const std::string& gameMode,
                                                                      int killLimit) {
  const int mapIndex = randomMapInt + selectedMap - 1;
  const std::string* map = At(mapsNames, mapIndex);
  const int* players = At(playerLimits, selectedPlayerLimit);
  const int* round = At(roundDurations, 0);
  if (!map || !players || !round) return std::nullopt;
  return RoomRequest{RandomRoomName(), *map, *players, gameMode, static_cast<float>(*round), killLimit};
}

void ConnectMenu::TakeQuickRoad(const char* road, const std::string& gameMode, int killLimit, int mode,
                                bool nation) {
  const auto r = QuickRoadRequest(gameMode, killLimit);
  if (!r) return RoadRefused(road, "map or player-limit index outside its table");
  SaveManager::SetInt("PrivateRoom", 0);
  SaveManager::SetInt("NationMatch", nation ? 1 : 0);
  SaveManager::SetInt("ghostMode", 0);
  if (nation) {
    SaveManager::SetInt("GelenUlke", randomUlke);
    DostRakipIsimBelirle();
  }
  selectedGameMode = mode;
  mapKontrol = false;
  Show(quickBattleDM, false);
  PlayClick();
  StartRoomRequest(*r);
  // The nation road saves 8, outside the player-limit table; the start-up reads it back as the default
  // index.
  SaveSelections(nation ? 8 : r->maxPlayers, 0, randomMapInt + selectedMap - 1);
}

void ConnectMenu::QuickJoinCreateRoomDM() {
  TakeQuickRoad("QuickJoinCreateRoomDM", "FFA", 50, 1, false);
}

void ConnectMenu::QuickJoinCreateRoomTDM() {
  TakeQuickRoad("QuickJoinCreateRoomTDM", "TDM", -1, 0, false);
}

void ConnectMenu::QuickJoinCreateRoomNation() {
  TakeQuickRoad("QuickJoinCreateRoomNation", "TDM", -1, 0, true);
}

// ---- custom rooms
// ----------------------------------------------------------------------------------------------

std::optional<ConnectMenu::RoomRequest> ConnectMenu::CustomRoadRequest(const std::string& name, int mapIndex,
                                                                       std::optional<int> maxPlayers) {
  const std::string* map = At(mapsNames, mapIndex);
  const int* players = maxPlayers ? &*maxPlayers : At(playerLimits, selectedPlayerLimit);
  const std::string* mode = At(gameModes, selectedGameMode);
  const int* round = At(roundDurations, selectedGameMode);
  if (!map || !players || !mode || !round) return std::nullopt;
  int killLimit = -1;
  if (*mode == "FFA") {
    const int* k = At(killLimits, selectedKillLimit);
    if (!k) return std::nullopt;
    killLimit = *k;
  }
  return RoomRequest{name, *map, *players, *mode, static_cast<float>(*round), killLimit};
}

void ConnectMenu::CreateRoom() {
  mapKontrol = false;
  for (const Screen* s : {&createPanelButtons, &quickBattleDM, &quickBattleTDM, &customButtonGO,
                          &gameSelectBackButtonGO, &quickBattleNation}) {
    Show(*s, false);
  }
  PlayClick();
  SaveManager::SetInt("PrivateRoom", 1);
  SaveManager::SetInt("NationMatch", 0);
  SaveManager::SetInt("ghostMode", 0);
  if (const auto r = CustomRoadRequest(roomName, selectedMap, std::nullopt)) {
    StartRoomRequest(*r);
  } else {
    RoadRefused("CreateRoom", "an index outside its table");
  }
  SaveSelections(selectedPlayerLimit, selectedGameMode, selectedMap);
}

void ConnectMenu::CreateRoom_Private() {
  const std::string typed = roomNameLabel ? roomNameLabel->text() : std::string("...");
  if (typed == "...") {
    PlayNegative();
    Show(roomNameWarning, true);
    return;
  }
  mapKontrol = false;
  Show(createPanelButtons, false);
  PlayClick();
  OdaAramaEkraniCalistir();  // copies the typed name into roomName
  roomName = "QelP_" + roomName;
  SaveManager::SetInt("PrivateRoom", 1);
  SaveManager::SetInt("NationMatch", 0);
  SaveManager::SetInt("ghostMode", 0);
  if (const auto r = CustomRoadRequest(roomName, selectedMap_Custom, 8)) {
    StartRoomRequest(*r);
  } else {
    RoadRefused("CreateRoom_Private", "an index outside its table");
  }
  SaveSelections(selectedPlayerLimit, selectedGameMode, selectedMap_Custom);
}

void ConnectMenu::CreateRoomQuick() {
  const AvailableMaps* map = At(availableMaps, 0);
  const int* players = At(playerLimits, 1);
  const int* round = At(roundDurations, selectedGameMode);
  if (!map || !players || !round)
    return RoadRefused("CreateRoomQuick", "no available map or an index outside its table");
  PlayClick();
  SaveManager::SetInt("ghostMode", 1);
  StartRoomRequest(RoomRequest{roomName, map->mapName, *players, "TDM", static_cast<float>(*round), -1});
  SaveSelections(1, 0, 1);
}

void ConnectMenu::Join() {
  SaveManager::SetInt("QuickPlayMode", 1);
  SaveManager::SetInt("NationMatch", 0);
  SaveManager::SetInt("ghostMode", 0);
  loadingSayacInt = 0;
  Show(loobyButtonsGO, false);
  PlayClick();
  const net::RoomListEntry* room = At(availableRooms, selectedRoom);
  if (!room) return;  // an empty snapshot, or no row selected

  // The listed properties come from another player: take them only with the types a room has.
  const auto prop = [&](const char* key) -> const net::Value* {
    auto it = room->props.find(key);
    return it == room->props.end() ? nullptr : &it->second;
  };
  const net::Value* map = prop("MapName");
  const net::Value* mode = prop("GameMode");
  const net::Value* round = prop("RoundDuration");
  const net::Value* kills = prop("KillLimit");
  float roundDuration = 0.f;
  std::int32_t killLimit = -1;
  if (!map || !map->Is<std::string>() || !mode || !mode->Is<std::string>() || !round ||
      !round->AsFloat(roundDuration) || (kills && !kills->AsInt(killLimit))) {
    engine::Debug::LogWarning("ConnectMenu.Join: room \"" + room->name +
                              "\" lists no usable match properties");
    return;
  }
  StartRoomRequest(RoomRequest{room->name, *map->Get<std::string>(), room->maxPlayers,
                               *mode->Get<std::string>(), roundDuration, killLimit, false});
}

// ---- create panel
// ------------------------------------------------------------------------------------------------

void ConnectMenu::CreatePanelAc() {
  PlayClick();
  StartRoutine(MapSecimKontrol());
  if (const int* k = At(killLimits, selectedKillLimit)) SetText(killLimitText, std::to_string(*k));
  if (const int* p = At(playerLimits, selectedPlayerLimit)) SetText(playerLimitLabel, std::to_string(*p));
  createRoom = true;
  Show(createEkrani, true);
  Show(lobbyEkrani, false);
  Show(gameSelectEkrani, false);
}

void ConnectMenu::PlayerLimitArttir() {
  PlayClick();
  if (selectedPlayerLimit < static_cast<int>(playerLimits.size()) - 1) ++selectedPlayerLimit;
  if (const int* p = At(playerLimits, selectedPlayerLimit)) SetText(playerLimitLabel, std::to_string(*p));
}

void ConnectMenu::PlayerLimitAzalt() {
  PlayClick();
  if (selectedPlayerLimit > 0) --selectedPlayerLimit;
  if (const int* p = At(playerLimits, selectedPlayerLimit)) SetText(playerLimitLabel, std::to_string(*p));
}

void ConnectMenu::KillLimitArttir() {
  PlayClick();
  if (selectedKillLimit < static_cast<int>(killLimits.size()) - 1) ++selectedKillLimit;
  if (const int* k = At(killLimits, selectedKillLimit)) SetText(killLimitText, std::to_string(*k));
}

void ConnectMenu::KillLimitAzalt() {
  PlayClick();
  if (selectedKillLimit > 0) --selectedKillLimit;
  if (const int* k = At(killLimits, selectedKillLimit)) SetText(killLimitText, std::to_string(*k));
}

void ConnectMenu::TDM() {
  PlayClick();
  selectedGameMode = 0;
  if (ui::Button* b = tdmButton.get()) b->setIsEnabled(false);
  if (ui::Button* b = ffaButton.get()) b->setIsEnabled(true);
  Show(killLimitGO, false);
}

void ConnectMenu::FFA() {
  PlayClick();
  selectedGameMode = 1;
  if (ui::Button* b = tdmButton.get()) b->setIsEnabled(true);
  if (ui::Button* b = ffaButton.get()) b->setIsEnabled(false);
  Show(killLimitGO, true);
}

void ConnectMenu::Map1() {
  selectedMap = 1;
}
void ConnectMenu::Map2() {
  selectedMap = 2;
}
