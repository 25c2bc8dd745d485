// Quick play with whole clients on the harness: which listed rooms the TDM and nation search takes,
// the map poller and the panel tabs, and the three roads joining or creating rooms on the room server.
#include <gtest/gtest.h>

#include "core/settings/GameSettings.h"
#include "platform/ui/Toggle.h"
#include "scenes/MenuLobbyBuilder.h"
#include "tests/lobby/MenuWorld.h"

using namespace lobbytest;
using net::RoomListEntry;
using net::Value;

namespace {

// Builds a list entry for an open room of eight places, with props laid over the defaults. RT is
// left out of the defaults on purpose: the search needs it, so each case has to state it.
RoomListEntry Room(const std::string& name, int players, net::Properties props = {}) {
  net::Properties base{{"MapName", "Harbor"}, {"GameMode", "TDM"}, {"RoundDuration", 180.f}};
  for (auto& [k, v] : props) base[k] = v;
  return RoomListEntry{name, static_cast<std::uint8_t>(players), 8, true, base};
}

// Adds the toggles and panels that the map poller and the tabs work on. Tests that set quickMapsTM
// or quickMapsNation call it first, since those are filled by the builder.
void BuildLobby(MenuWorld& w, int client) {
  w.Do(client, [](MenuScene& s) {
    engine::Engine::ConstructionScope scope(engine::Engine::Current());
    MenuLobbyBuilder::Build(engine::Engine::Current(), *s.menu);
  });
}

}  // namespace

// Both limits are exclusive and apply to the rounded time. A half goes to the even neighbour, so
// 150.5 becomes 150 and fails the fixed-map limit, while 151.5 becomes 152 and passes. RT may be
// an integer or a float, but a text such as "999" is refused and not converted.
TEST(ConnectMenuQuickPlay, TheSearchTakesOnlyFittingRooms) {
  const std::string harbor = "Harbor";
  struct Case {
    const char* what;
    RoomListEntry room;
    bool random;  // a random map (any map, more than 130 s) or Harbor (more than 150 s)
    bool fits;
  };
  const Case cases[] = {
      {"fixed, 151 s", Room("r", 1, {{"RT", 151}}), false, true},
      {"fixed, 150 s", Room("r", 1, {{"RT", 150.f}}), false, false},
      {"fixed, 150.5 s rounds to 150", Room("r", 1, {{"RT", 150.5f}}), false, false},
      {"fixed, 151.5 s rounds to 152", Room("r", 1, {{"RT", 151.5f}}), false, true},
      {"fixed, another map", Room("r", 1, {{"RT", 180}, {"MapName", "Ice Town"}}), false, false},
      {"random, another map, 131 s", Room("r", 1, {{"RT", 131.f}, {"MapName", "Ice Town"}}), true, true},
      {"random, 130 s", Room("r", 1, {{"RT", 130}}), true, false},
      {"no RT", Room("r", 1), true, false},
      {"RT a text", Room("r", 1, {{"RT", "999"}}), true, false},
      {"private", Room("QelP_r", 1, {{"RT", 180}}), true, false},
      {"full", Room("r", 8, {{"RT", 180}}), true, false},
      {"FFA", Room("r", 1, {{"RT", 180}, {"GameMode", "FFA"}}), true, false},
      {"map not a text", Room("r", 1, {{"RT", 180}, {"MapName", 2}}), true, false},
      {"mode not a text", Room("r", 1, {{"RT", 180}, {"GameMode", 0}}), true, false},
      {"round duration missing",
       [] {
         // Passing props can only add or replace entries, so the missing one has to be erased from
         // a finished room.
         RoomListEntry r = Room("r", 1, {{"RT", 180}});
         r.props.erase("RoundDuration");
         return r;
       }(),
       true, false},
  };
  ConnectMenu menu;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reading and judging are two steps: ReadListedRoom takes the peer's properties apart, and
    // QuickRoomFits decides on the result together with the entry itself.
    const ConnectMenu::ListedRoom r = ConnectMenu::ReadListedRoom(c.room);
    EXPECT_EQ(menu.QuickRoomFits(c.room, r, c.random, &harbor), c.fits);
  }
  const RoomListEntry good = Room("r", 1, {{"RT", 180}});
  EXPECT_FALSE(menu.QuickRoomFits(good, ConnectMenu::ReadListedRoom(good), false, nullptr))
      << "a map index outside the table fits no room";
  // Once a search has found its room, no other fits, not even one that would pass with a random
  // map. This keeps a single search from joining twice.
  menu.quickPlayOdaBuldu = true;
  EXPECT_FALSE(menu.QuickRoomFits(good, ConnectMenu::ReadListedRoom(good), true, &harbor));
}

// The poller copies the active panel's toggles into the menu's fields, so each change is followed
// by a short run before the fields are read. Toggle 0 stands for a random choice on both panels.
TEST(ConnectMenuQuickPlay, ThePollerFollowsTheActivePanel) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Do(a, [](MenuScene& s) {
    s.menu->dostRakipUlkeIsimleri.resize(16);
    s.menu->quickMapsTM[2]->setIsOn(true);  // Harbor
    s.menu->StartRoutine(s.menu->MapSecimKontrol());
  });
  w.StepFor(0.3f);
  w.Do(a, [](MenuScene& s) {
    EXPECT_EQ(s.menu->selectedMap, 2);
    EXPECT_EQ(s.menu->randomMapInt, 0);
    EXPECT_EQ(SaveManager::GetInt("RandomMode", -1), 0);
    // The toggles count the random entry as 0, so toggle 2 is the second map and lights the
    // picture at index 1.
    EXPECT_TRUE(s.menu->SecilenMap[1]->activeSelf());
    EXPECT_FALSE(s.menu->SecilenMap[0]->activeSelf());
    EXPECT_TRUE(s.shown("quickBattleTDM"));
    EXPECT_FALSE(s.shown("quickBattleDM"));
    s.menu->quickMapsTM[0]->setIsOn(true);  // a random map
  });
  // The map is drawn at random, so one reading could be right by luck; several are taken, each
  // within the two shipped maps.
  for (int tick = 0; tick < 5; ++tick) {
    w.StepFor(0.15f);
    w.Do(a, [](MenuScene& s) {
      EXPECT_EQ(SaveManager::GetInt("RandomMode", -1), 1);
      EXPECT_GE(s.menu->randomMapInt, 1);
      EXPECT_LE(s.menu->randomMapInt, 2);
    });
  }
  w.Do(a, [](MenuScene& s) {
    s.Press("NationFight");
    EXPECT_FALSE(s.menu->mapKontrolQuickTM);
    EXPECT_TRUE(s.menu->quickNationPanel->activeSelf());
    EXPECT_FALSE(s.menu->quickTeamFightPanel->activeSelf());
    s.menu->quickMapsNation[3]->setIsOn(true);
  });
  w.StepFor(0.3f);
  w.Do(a, [](MenuScene& s) {
    // Nation toggles are shifted by one: toggle 3 is country 4.
    EXPECT_EQ(s.menu->randomUlke, 4);
    EXPECT_EQ(s.menu->randomMapInt, 1);
    EXPECT_TRUE(s.shown("quickBattleNation"));
    s.menu->quickMapsNation[0]->setIsOn(true);
  });
  // With sixteen country lists the random country stays within 1 to 15, so index 0 is never
  // picked.
  for (int tick = 0; tick < 10; ++tick) {
    w.StepFor(0.15f);
    const int country = w.Get<int>(a, [](MenuScene& s) { return s.menu->randomUlke; });
    EXPECT_GE(country, 1);
    EXPECT_LE(country, 15);
  }
  w.Do(a, [](MenuScene& s) {
    s.menu->mapKontrol = false;
    // The running poller is stopped before a new one starts, so the hidden button below can only
    // come from a start with mapKontrol off.
    s.menu->StopAllRoutines();
    s.menu->StartRoutine(s.menu->MapSecimKontrol());
  });
  w.StepFor(0.2f);
  w.Do(a, [](MenuScene& s) { EXPECT_FALSE(s.shown("quickBattleNation")); });
}

// The crafted room is made first and its time of 500 would pass the limit, but its map is a
// number. The search has to step over it without failing and go on to the Harbor room, whose 180 s
// lie above the limit of 150.
TEST(ConnectMenuQuickPlay, QuickJoinTdmJoinsTheFirstFittingRoomPastACraftedOne) {
  MenuWorld w;
  const int crafter = w.AddClient("crafter");
  const int host = w.AddClient("host");
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Do(crafter, [](MenuScene& s) { s.menu->StartRoutine(s.menu->ConnectStep(false)); });
  w.StepUntil(crafter, [] { return Net::IsConnected(); });
  w.Do(crafter, [](MenuScene&) {
    net::RoomOptions options;
    options.maxPlayers = 8;
    // Only properties named here reach the room list, so the crafted values have to be listed to
    // be seen by the searching client.
    options.lobbyKeys = {"MapName", "GameMode", "RoundDuration", "RT"};
    Net::CreateRoom("Crafted", options,
                    {{"MapName", 1}, {"GameMode", "TDM"}, {"RoundDuration", 180.f}, {"RT", 500}});
  });
  w.StepUntilInRoom(crafter);
  w.Do(host, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Room 9", "Harbor", 8, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(host);
  w.Do(a, [](MenuScene& s) {
    s.menu->quickMapsTM[2]->setIsOn(true);
    s.menu->StartRoutine(s.menu->MapSecimKontrol());
  });
  // The poller needs this time to carry the toggle into selectedMap, which the press then reads.
  w.StepFor(0.3f);
  w.Press(a, "QuickJoinTDM");
  w.StepUntilInRoom(a);
  w.Do(a, [](MenuScene& s) {
    EXPECT_EQ(Net::RoomName(), "Room 9");
    EXPECT_TRUE(s.menu->quickPlayOdaBuldu);
    // Joining a found room saves 0 here; the road that creates its own room saves 1.
    EXPECT_EQ(SaveManager::GetInt("Ranked", -1), 0);
    EXPECT_EQ(SaveManager::GetInt("PrivateRoom", -1), 0);
  });
}

// The listed room runs only 100 s, below the limit of 130 that holds even for a random map, so the
// client has to make its own. The host still being alone shows that nobody slipped into Room 9.
TEST(ConnectMenuQuickPlay, WithNoFittingRoomExactlyOneRoomIsCreated) {
  MenuWorld w;
  const int host = w.AddClient("host");
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Do(host, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Room 9", "Ice Town", 8, "TDM", 100.f, -1, true));
  });
  w.StepUntilInRoom(host);
  w.Do(a, [](MenuScene& s) { s.menu->StartRoutine(s.menu->MapSecimKontrol()); });  // toggle 0: random
  w.StepFor(0.3f);
  w.Press(a, "QuickJoinTDM");
  w.StepUntilInRoom(a);
  w.Do(a, [](MenuScene&) {
    EXPECT_NE(Net::RoomName(), "Room 9");
    EXPECT_EQ(*Net::RoomProperty("GameMode"), Value("TDM"));
    EXPECT_EQ(SaveManager::GetInt("Ranked", -1), 1);
  });
  EXPECT_EQ(w.Get<std::size_t>(host, [](MenuScene&) { return Net::PlayerList().size(); }), 1u);
}

// The country and the nation flag are saved before the map is looked up, so they stay written
// although no room comes of it. The failure then brings back the play screen and sets mapKontrol
// again, so that the poller can go on.
TEST(ConnectMenuQuickPlay, NationToggle3SendsCountry4AndAMapOutsideTheTableReturnsThePlayScreen) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Do(a, [](MenuScene& s) {
    s.Press("NationFight");
    s.menu->quickMapsNation[3]->setIsOn(true);
    s.menu->selectedMap = 2;  // left by the TDM panel: mapsNames[2] does not exist
    s.menu->StartRoutine(s.menu->MapSecimKontrol());
  });
  w.StepFor(0.3f);
  w.Press(a, "QuickJoinNation");
  // Long enough for the search to run to its end, so the missing room is a result and not a matter
  // of timing.
  w.StepFor(4.f);
  EXPECT_FALSE(w.InRoom(a));
  EXPECT_EQ(w.SavedInt(a, "GelenUlke"), 4);
  EXPECT_EQ(w.SavedInt(a, "NationMatch"), 1);
  w.Do(a, [](MenuScene& s) {
    EXPECT_TRUE(s.shown("gameSelectEkrani"));
    EXPECT_TRUE(s.menu->mapKontrol);
    EXPECT_EQ(GameSettings::errorText, "Unable to create / join new room, please try again");
  });
}

// This road reads availableRooms as it stands, without fetching a new list, which is why the test
// fills it by hand. The map index has no random entry here: 0 is Ice Town and 1 is Harbor. The
// name prefix that keeps a room out of the TDM search does not keep it out of this one.
TEST(ConnectMenuQuickPlay, QuickJoinDmJoinsFromTheStaleSnapshotOrCreatesOneFfaRoom) {
  MenuWorld w;
  const int host = w.AddClient("host");
  const int a = w.AddClient("ann");
  w.Do(host, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("QelP_ffa", "Harbor", 8, "FFA", 180.f, 50, true));
  });
  w.StepUntilInRoom(host);
  w.Do(a, [](MenuScene& s) {
    s.menu->availableRooms = {Room("QelP_ffa", 1, {{"GameMode", "FFA"}, {"KillLimit", 50}})};
    s.menu->selectedMap = 1;
    s.Press("QuickJoinDM");
    EXPECT_EQ(s.menu->selectedGameMode, 1);
  });
  w.StepUntilInRoom(a);
  EXPECT_EQ(w.Get<std::string>(a, [](MenuScene&) { return Net::RoomName(); }), "QelP_ffa");

  const int b = w.AddClient("bea");
  w.Do(b, [](MenuScene& s) {
    s.menu->selectedMap = 0;
    // The host's room still exists on the server, but with nothing in the snapshot the client
    // creates its own, with the same kill limit of 50.
    s.Press("QuickJoinDM");  // an empty snapshot
  });
  w.StepUntilInRoom(b);
  w.Do(b, [](MenuScene&) {
    EXPECT_EQ(*Net::RoomProperty("GameMode"), Value("FFA"));
    EXPECT_EQ(*Net::RoomProperty("MapName"), Value("Ice Town"));
    EXPECT_EQ(*Net::RoomProperty("KillLimit"), Value(50));
  });
}

TEST(ConnectMenuQuickPlay, CancelPlayEndsTheSearchAndBringsThePlayScreenBack) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Press(a, "QuickJoinTDM");
  w.StepFor(0.5f);
  w.Do(a, [](MenuScene& s) {
    EXPECT_TRUE(s.shown("loadingBarGO"));
    // Puts the menu into the state of a search that has found its room and hidden every screen, so
    // each value checked below has to be set by CancelPlay.
    s.menu->quickPlayOdaBuldu = true;
    s.ShowAll(false);
    s.Press("CancelPlay");
    EXPECT_TRUE(s.menu->mapKontrol);
    EXPECT_FALSE(s.menu->quickPlayOdaBuldu);
    for (const char* shown : {"gameSelectEkrani", "gameSelectPanelleri", "customButtonGO", "loobyButtonsGO",
                              "createPanelButtons"})
      EXPECT_TRUE(s.shown(shown)) << shown;
    EXPECT_FALSE(s.shown("loadingBarGO"));
  });
  // Time enough for a search that was still running to create its room.
  w.StepFor(5.f);
  EXPECT_FALSE(w.InRoom(a));
}
