// The menu scene's controller: one component that carries the lobby (connecting to the room service,
// choosing its region, creating and joining rooms) and the menu's screens. It receives the room
// service's callbacks as a NetCallbacks component.
//
// What is built here, and what callers may rely on:
// - The connect step (ConnectStep) polls once per frame and has no time limit of its own: with
//   `disconnectFirst` it first drops the connection (which also ends offline mode), then it asks for a
//   connection with `networkVersion` and the preferred region whenever the service is disconnected,
//   and ends once the service reports connected. Offline mode counts as connected.
// - The region screen and buttons (SelectServer, EuServer ... JpServer, ServerSettingLoad; see
//   ServerRegions.h). Nothing applies the saved region at start: after a restart the service's
//   default region is in force until a region button is pressed.
// - A connect failure reported by the service resets the play screen with "Connection problem,
//   pelase try again..." and stops every timed routine of the menu, then restarts the map poller; a
//   refused join does the same with "Unable to create / join new room, please try again" in
//   GameSettings::errorText.
// - JoinCreateRoom: connect (no disconnect), wait 2 s, then join the named room or create it with the
//   match-room properties ("MapName", "GameMode", "RoundDuration" and "RT" as 32-bit floats,
//   "KillLimit" only when above 0; all lobby-visible), open, cleanup on leave. Before anything it
//   checks what it would send: the request must be one the wire carries (net::RoomRequestProblem:
//   the room name's UTF-8 and length, the properties' budget). A map the game does not ship
//   (MapRegistry) never creates a room: with a room name the request becomes a plain join of that
//   room (the values of a request shape only a room it creates), without one, or in offline mode
//   (where a join creates the room), it is refused. A refused request is logged and handled as a
//   refused join, so nothing stuck or unknown reaches the service.
// - The seven room roads (the three quick ones, CreateRoom, CreateRoom_Private, CreateRoomQuick, Join)
//   and the create panel's steppers. Every index into a table is checked; a road whose values cannot be
//   gathered sends nothing. Private rooms are ordinary visible rooms whose name begins with "QelP_".
// - Every match room it creates names MatchRoomKeys::MasterOnly() as its master-only keys.
// - The hand-off (ConnectMenuHandOff.cpp): on every joined room (also right after creating one) it
//   publishes "UlkeInt", "RakipUlkeInt" and "ArmorLv" in one batch, pauses the room's message dispatch
//   and starts Loading. Loading loads only a shipped map that is in the build list; for any other
//   "MapName", or none, it leaves the room, resumes dispatch and resets like a refused join. Otherwise
//   it keeps this object alive across the load, loads the map asynchronously and shows the progress
//   on `searchingBar` and as "%" + whole percent in `loadingText`. When a scene above index 1 has
//   loaded it creates the match controller from `roomControllerTemplate` at the map's welcome-camera
//   pose, copies the map's spawn points into it entry by entry and destroys its own object (the
//   controller resumes dispatch). A map without a spawn registry or welcome camera (or a missing
//   template) sends the player back: leave the room, resume dispatch, destroy this object, load scene 1.
// - Every screen object, label and button is touched only when it is set.
//
// Members that belong to the menu's other duties exist with the names the lobby calls; what they do
// not do yet is listed in docs/lobby.md.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/AvailableMaps.h"
#include "lobby/Names.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/Messages.h"
#include "platform/net/NetCallbacks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Toggle.h"

class ConnectMenu : public net::NetCallbacks {
  ENGINE_NAMED_METHODS(ConnectMenu, net::NetCallbacks) { DeclareHandlers(t); }

 public:
  using Screen = engine::Ref<engine::GameObject>;
  using Text = engine::Ref<ui::Label>;

  // ---- connection and region ------------------------------------------------------------------------
  std::string networkVersion = "1.45";  // replaced by the app's version when the menu starts
  Text serverName;                      // "Server : " + the region's short name
  Screen selectServerEkrani;            // the region screen
  Screen girisEkrani;                   // the entry screen
  Screen gold_money_buttons;
  Screen hangarPerde;

  // ---- room creation: tables (fixed) and choices ------------------------------------------------------
  std::vector<int> playerLimits{4, 4, 4, 4, 4, 4, 4, 4};
  std::vector<int> killLimits{25, 50, 75, 100};
  std::vector<int> roundDurations{180, 180};  // seconds, by mode index
  std::vector<std::string> gameModes{"TDM", "FFA"};
  int selectedPlayerLimit = 0;  // index into playerLimits
  int selectedKillLimit = 1;    // index into killLimits (50)
  int selectedGameMode = 0;     // index into gameModes
  std::string roomName;         // a custom room's name
  std::string playerName;       // the in-room player name
  bool createRoom = false;      // the create screen is open
  std::vector<AvailableMaps> availableMaps;
  std::string playerLimitPrefsName = "SelectedPlayerLimit";
  std::string gameModePrefsName = "SelectedGameMode";
  std::string selectedMapPrefsName = "SelectedMap";

  // ---- room creation: screens and widgets ---------------------------------------------------------------
  Screen createEkrani, lobbyEkrani, gameSelectEkrani;
  Text playerLimitLabel, killLimitText;
  Screen killLimitGO;
  engine::Ref<ui::Button> tdmButton, ffaButton;
  Text roomNameLabel;  // the room-name input's text, "..." while empty
  Screen roomNameWarning;
  Screen createPanelButtons;
  Text createDurumText, gameSelectInfo, loadingText;
  Screen loadingBarGO;

  // ---- quick play (fields the room roads and the failure handlers use) ----------------------------------
  std::vector<std::string> mapsNames;  // scene names of the online maps
  Screen quickBattleDM, quickBattleTDM, quickBattleNation, quick1vs1;
  Screen gameSelectPanelleri, customButtonGO, gameSelectBackButtonGO, loobyButtonsGO, searcingTheRoom;
  Screen randomMapShowCase, secilenMapShowCase;
  bool mapKontrol = true;  // the map poller follows the toggles
  int selectedMap = 0;
  int selectedMap_Custom = 0;
  int randomMapInt = 0;
  int randomUlke = 0;
  using Toggles = std::vector<engine::Ref<ui::Toggle>>;
  Toggles quickMapsDM, quickMapsTM, quickMapsNation, customMaps;
  std::vector<Screen> SecilenMap;  // one preview per TDM map (one fewer than quickMapsTM)
  Screen quickDeathMatchPanel, quickTeamFightPanel, quickNationPanel;
  Screen quickDeathMatchSeciliEffect, quickTeamFightSeciliEffect, quickNationSeciliEffect, vsSeciliEffect;
  Screen vsPaneli, freeUpgradeOffer;
  bool mapKontrolQuickDM = false, mapKontrolQuickTM = true, mapKontrolQuickNation = false,
       mapKontrolCustom = false;
  int selectedRakipUlke = 0;
  bool quickPlayOdaBuldu =
      false;              // a quick road has started a join; cleared when a join fails or is cancelled
  int remainingTime = 0;  // the "RT" of the room being examined

  // ---- room list (the snapshot the Join road reads) ------------------------------------------------------
  std::vector<net::RoomListEntry> availableRooms;
  int selectedRoom = -1;
  bool refreshingRooms = false;
  Text refreshingText;
  Screen refreshingTextGO, refreshingCustomTextGO;
  int totalPlayers = 0, totalRooms = 0;
  int currentPing = -1;
  std::vector<Screen> rooms;         // the rows, by snapshot slot; a room without a row leaves its slot empty
  std::string roomObje = "RoomRow";  // the row template: labels "RoomNameText", "GameModeText",
                                     // "PlayersText", "Map" and a Toggle on its root
  Screen roomObjeParent;             // the grid that holds the rows
  bool odalariYaratti = false;       // the rows of the current snapshot are built
  engine::Ref<ui::Button> joinButton;
  Text searchingRoomName;  // the search input's text, "..." while empty

  // ---- search clock ---------------------------------------------------------------------------------------
  int loadingSayacInt = 0;

  // ---- offline starts (ConnectMenuOffline.cpp) -------------------------------------------------------------
  Screen tutorButtonGO;                      // the tutorial button
  Screen vsPanel;                            // the one-against-one panel
  bool mapKontrol1v1 = false;                // the map poller follows the one-against-one panel
  std::vector<Names> dostRakipUlkeIsimleri;  // the bots' name lists by country index

  // ---- the match hand-off ---------------------------------------------------------------------------------
  std::string roomControllerTemplate = "_RoomController";  // carries RoomController and its siblings
  std::shared_ptr<engine::AsyncOperation> ao;              // the running scene load
  engine::Ref<ui::ProgressBar> searchingBar;               // the searching bar's fill

  // The scene load of the joined room's map (started by OnJoinedRoom).
  engine::Routine Loading();
  // The hand-off once a scene has loaded (bound to the scene manager's sceneLoaded).
  void OnSceneLoaded(const engine::SceneInfo& scene);

  // ---- the connect step
  // -------------------------------------------------------------------------------------
  engine::Routine ConnectStep(bool disconnectFirst);

  // ---- region ---------------------------------------------------------------------------------------------
  void SelectServer();
  void EuServer();
  void USServer();
  void AsiaServer();
  void AuServer();
  void JpServer();
  void ServerSettingLoad();

  // ---- rooms ----------------------------------------------------------------------------------------------
  // Parameters are taken by value: the routine outlives the caller's arguments.
  engine::Routine JoinCreateRoom(std::string newRoomName, std::string newMapName, int newMaxPlayers,
                                 std::string newGameMode, float roundDuration, int newKillLimit,
                                 bool IsVisible);
  void QuickJoinCreateRoomDM();
  void QuickJoinCreateRoomTDM();
  void QuickJoinCreateRoomNation();
  void CreateRoom();
  void CreateRoom_Private();
  void CreateRoomQuick();
  void Join();

  // ---- create panel
  // -------------------------------------------------------------------------------------------
  void CreatePanelAc();
  void PlayerLimitArttir();
  void PlayerLimitAzalt();
  void KillLimitArttir();
  void KillLimitAzalt();
  void TDM();
  void FFA();
  void Map1();
  void Map2();

  // The menu start-up's reading of the three selection keys: "SelectedPlayerLimit" (absent or outside
  // the table: half the table's length), "SelectedGameMode" (else 0), "SelectedMap" (absent, negative
  // or not below the number of available maps: 0).
  void RestoreLobbyChoices();

  // ---- offline starts
  // The tutorial, the one-against-one match and the menu's single-player match: each button starts its
  // routine. Every start saves the match-type keys, disconnects a live connection (offline mode is
  // accepted only while disconnected), turns offline mode on and creates an OfflineRoom; the hand-off
  // then loads its map. The one-against-one start shows the fake opponent's search for 2 to 5 s and the
  // card for 2.5 s before the room is made.
  void Tutor();
  void VS_Mode();
  void SinglePlayer();
  engine::Routine Tutor_Baslat();
  engine::Routine VS_Baslat();
  engine::Routine SingleBaslat();
  // Draws the four bot identities of the next match: for n = 0..3 a country c over
  // dostRakipUlkeIsimleri (randomUlke = c), a name of that country, one in four replaced by "Player "
  // and a number from 11111 to 99998; saved as "rakipUlke" + n and "rakipName" + n. Without lists it
  // draws and saves nothing; a country without names keeps its number and an empty name.
  void DostRakipIsimBelirle();

  // ---- quick play (ConnectMenuQuickPlay.cpp) ----------------------------------------------------------------
  // The panel tabs.
  void QuickDeathMacth();
  void QuickTeamFight();
  void NationFight();
  void VS();
  // The play buttons and the searching screen's cancel.
  void QuickJoinTDM();
  void QuickJoinNation();
  void QuickJoinDM();
  void CancelPlay();
  // The TDM and nation search: refresh the snapshot, join the first fitting room or create one.
  engine::Routine RefreshRoomsAndPlay();
  // The map poller: one tick, then a fresh run of itself.
  engine::Routine MapSecimKontrol();

  // A listed room's match properties as the quick roads and the rows read them. `usable` is false when
  // "MapName" or "GameMode" is not a string; `rtUsable` is false when "RT" is listed but not a number.
  struct ListedRoom {
    bool usable = false;
    std::string map, mode;
    bool rtUsable = true;
    int remainingTime = 0;  // "RT" rounded to the nearest whole number (halves to even); 0 when absent
    bool joinable = false;  // usable, "RoundDuration" a number and "KillLimit", when listed, a whole number
    float roundDuration = 0.f;
    int killLimit = -1;
  };
  static ListedRoom ReadListedRoom(const net::RoomListEntry& room);
  // Whether the TDM and nation search takes a listed room: a joinable "TDM" room with a place free, a
  // usable "RT" above 150 on a fixed map (and that map, `wantedMap`; none fits when it is null) or above
  // 130 on a random one, not private, while no quick road has started a join.
  bool QuickRoomFits(const net::RoomListEntry& room, const ListedRoom& r, bool randomMap,
                     const std::string* wantedMap) const;

  // ---- room list and search (ConnectMenuRoomList.cpp) ------------------------------------------------------
  engine::Routine RefreshRooms();
  engine::Routine SeciliOdaKontrol();
  engine::Routine SearchRoomAndJoin(std::string P_roomName);
  void RefreshRoom();
  void CustomPlay();
  void QuickPlayHazirlik();
  void JoinBySearching();
  // A row's texts: peer markup escaped, at most this many characters.
  static constexpr std::size_t kRowTextLimit = 64;
  static std::string RowText(const std::string& peerText);

  // ---- members of the menu's other duties -----------------------------------------------------------------
  // The room-search step: while the create screen is open, copies the typed room name into roomName;
  // otherwise rebuilds the room-list rows.
  void OdaAramaEkraniCalistir();

  // ---- room service callbacks
  // ------------------------------------------------------------------------------------
  void OnConnectFailed() override;
  void OnJoinRoomFailed(net::JoinError code, const std::string& reason) override;
  void OnJoinedRoom() override;

  void OnEnable() override;
  void OnDisable() override;

  // "Room " followed by a number from 0 to 99999.
  static std::string RandomRoomName();
  // Why `mapName` may not name a room to create or a scene to load: not a map the game ships (empty
  // when it is one).
  static std::string MapProblem(const std::string& mapName);

 private:
  static void DeclareHandlers(engine::MethodTable& t);

  // The values of one room request, gathered from the tables before anything changes.
  struct RoomRequest {
    std::string roomName, mapName;
    int maxPlayers = 0;
    std::string gameMode;
    float roundDuration = 0.f;
    int killLimit = -1;
    bool creates = true;  // a road that makes a room; false for the Join road, which names a listed one
  };
  void StartRoomRequest(const RoomRequest& r);
  void RefuseRoomRequest(const std::string& problem);
  std::optional<RoomRequest> QuickRoadRequest(const std::string& gameMode, int killLimit);
  // What the three quick roads do; `nation` adds the nation road's own steps.
  void TakeQuickRoad(const char* road, const std::string& gameMode, int killLimit, int mode, bool nation);
  std::optional<RoomRequest> CustomRoadRequest(const std::string& name, int mapIndex,
                                               std::optional<int> maxPlayers);
  void SaveSelections(int playerLimit, int gameMode, int map);
  // Joins a listed room with its own values (the quick roads and the search).
  void JoinListedRoom(const net::RoomListEntry& room, const ListedRoom& r);
  // The quick search's create: no name, map mapsNames[randomMapInt + selectedMap - 1], "TDM".
  void CreateQuickRoom();
  // The room-list snapshot with the service's ping and counts.
  void TakeSnapshot();
  // Shows one panel tab and follows it with the poller.
  void ShowTab(const Screen& panel, const Screen& effect, bool ConnectMenu::*flag);

  // A region button: the region, then back to the play screen.
  void PickRegion(int number);

  // The play-screen resets of the three failures.
  void ResetAfterConnectFailure();
  void ResetAfterJoinFailure();
  void ResetAfterNotConnected();
  // The hand-off gives up after the map scene loaded: out of the room, back to the menu scene.
  void AbandonMatch(const std::string& why);

  static void Show(const Screen& s, bool shown);
  static void ShowWithTween(const Screen& s);
  static void SetText(const Text& label, const std::string& text);
  static void PlayClick();
  static void PlayNegative();
};
