// Builds the menu scene's room choice (part of the menu scene, MenuSceneBuilder): the quick-play
// panels with their map and country toggles, the room list's grid and row template, the search input
// and the join button, and wires them to the menu controller.
//
// Build creates, inside the caller's construction scope, under "LobbyRooms":
// - the panels "QuickDeathMatchPanel", "QuickTeamFightPanel" (shown), "QuickNationPanel" and their tab
//   highlights, the one-against-one search panel "VsPaneli" and the free-upgrade offer (hidden);
// - one toggle group a panel: FFA and custom toggles one per online map, TDM toggles one more (toggle 0
//   is the random map) with a preview per map, and kNationToggles nation toggles; toggle 0 of each
//   group is on;
// - "RoomGrid" (a Grid, the rows' parent), "SearchRoomName" (the search input's text, "...") and
//   "JoinButton" (disabled until a row is selected).
// It registers the row template ConnectMenu::roomObje on the engine when it is missing: a Toggle on its
// root and the labels "RoomNameText", "GameModeText", "PlayersText" and "Map".
#pragma once

#include <string>

class ConnectMenu;

namespace engine {
class Engine;
}

class MenuLobbyBuilder {
 public:
  static constexpr int kNationToggles = 11;

  static void Build(engine::Engine& e, ConnectMenu& menu);
  static void RegisterRowTemplate(engine::Engine& e, const std::string& name);
};
