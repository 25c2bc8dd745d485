// The lobby side of the menu controller with whole clients on the harness: the connect step, the
// region buttons, the failure resets, JoinCreateRoom and its seven roads, and the create panel.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>

#include "core/settings/GameSettings.h"
#include "match/MatchRoomKeys.h"
#include "tests/lobby/MenuWorld.h"

using namespace lobbytest;
using net::ConnectionState;
using net::Properties;
using net::Value;
using ScreenNames = std::vector<std::string>;

namespace {

// Takes its list by value, so the caller's order stays as it was. Sorting both sides of a
// comparison makes a test check which screens are shown and leaves out the order in which they
// were listed.
ScreenNames Sorted(ScreenNames v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Every screen object of the menu but those named.
ScreenNames AllScreensBut(const ScreenNames& except) {
  // Walks the field table and uses just the names. A name in the exception list that matches no
  // screen is skipped without notice, so a misspelt exception appears as one extra name in the
  // comparison.
  ScreenNames out;
  for (const auto& [name, field] : ScreenFields()) {
    if (std::find(except.begin(), except.end(), name) == except.end()) out.push_back(name);
  }
  return Sorted(out);
}

}  // namespace

// ---- the connect step
// ------------------------------------------------------------------------------------------

TEST(ConnectMenu, ConnectStepWithADisconnectFirstReconnectsAndEndsOfflineMode) {
  // Runs the same step from the two states it can find, a live connection and offline mode, on one
  // client. Each round therefore has to end fully disconnected before the next begins.
  MenuWorld w;
  const int a = w.AddClient("ann");
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "from offline mode" : "from a live connection");
    w.Do(a, [&](MenuScene& s) {
      if (offline) {
        ASSERT_TRUE(Net::SetOfflineMode(true));
      } else {
        ASSERT_TRUE(Net::Connect("1.45"));
      }
      // The second round uses another version than the first, so the later comparison with the
      // service's game version fails if the reconnect reuses "1.45". In the first round the
      // versions agree anyway, and the disconnect count is what proves the reconnect.
      s.menu->networkVersion = offline ? "2.0" : "1.45";
    });
    w.StepUntil(a, [] { return Net::IsConnected(); });
    int disconnects = 0;
    int subscription = 0;
    engine::RoutineHandle step;
    w.Do(a, [&](MenuScene& s) {
      // Subscribed after the starting state is reached, so the count covers just the disconnect
      // that the step causes.
      subscription = Net::Events().disconnected.Subscribe([&] { ++disconnects; });
      step = s.menu->StartRoutine(s.menu->ConnectStep(true));
      // No frame has run since StartRoutine, so this holds only if the routine runs up to its
      // first wait inside that call.
      EXPECT_EQ(Net::State(), ConnectionState::Disconnecting);
    });
    w.StepUntil(a, [&] { return step.done(); });
    w.Do(a, [&](MenuScene& s) {
      EXPECT_EQ(disconnects, 1);
      EXPECT_TRUE(Net::IsConnected());
      EXPECT_FALSE(Net::OfflineMode());
      EXPECT_EQ(Net::Service().gameVersion(), s.menu->networkVersion);
      // The handler holds a reference to this round's counter. It must go before the round ends,
      // and before the Disconnect below, or a later disconnect would write to a variable that no
      // longer exists.
      Net::Events().disconnected.Unsubscribe(subscription);
      Net::Disconnect();
    });
    // Gives the disconnect two steps to go through before the next round sets up its own starting
    // state.
    w.Step(2);
  }
}

// Splits the wait in two: 19 seconds, after which the step must still be waiting, then 2 more,
// after which it must have ended. The service's connect limit has to lie between 19 and 21 seconds
// for both halves to hold.
TEST(ConnectMenu, ConnectStepAsksOnceAndWaitsForTheServiceToGiveUp) {
  MenuWorld w;
  w.server.SetAcceptingConnections(false);
  const int a = w.AddClient("ann");
  engine::RoutineHandle step;
  w.Do(a, [&](MenuScene& s) { step = s.menu->StartRoutine(s.menu->ConnectStep(false)); });
  w.h.StepAll(1.f, 19);
  w.Do(a, [&](MenuScene&) {
    EXPECT_FALSE(step.done()) << "the step has no time limit of its own";
    EXPECT_EQ(Net::State(), ConnectionState::Connecting);
    EXPECT_FALSE(engine::Engine::Current().log().Contains("Connect ignored")) << "one request per disconnect";
  });
  // The service reports the failure after its own limit; the menu's handler ends the waiting step.
  w.h.StepAll(1.f, 2);
  // The server accepts again before the last check. A retry by the menu could now succeed, so
  // finding the state Disconnected afterwards shows that none was made.
  w.server.SetAcceptingConnections(true);
  w.Step(5);
  w.Do(a, [&](MenuScene&) {
    EXPECT_TRUE(step.done());
    EXPECT_EQ(Net::State(), ConnectionState::Disconnected) << "no retry after the failure";
  });
}

// ---- region
// ------------------------------------------------------------------------------------------------------

TEST(ConnectMenu, RegionButtonsSaveTheNumberSetTheRegionAndReturnToTheEntryScreen) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  // The position in this list is the number the button must save: "EuServer" is 0 and "JpServer"
  // is 4. Reordering the rows changes what the test demands.
  const std::vector<std::pair<std::string, std::string>> buttons{
      {"EuServer", "eu"}, {"USServer", "us"}, {"AsiaServer", "asia"}, {"AuServer", "au"}, {"JpServer", "jp"}};
  for (int n = 0; n < 5; ++n) {
    const std::string& handler = buttons[static_cast<std::size_t>(n)].first;
    const std::string& region = buttons[static_cast<std::size_t>(n)].second;
    SCOPED_TRACE(handler);
    w.Do(a, [&](MenuScene& s) {
      // Starts from a dark menu, so the exact list checked after SelectServer holds just what that
      // press turned on.
      s.ShowAll(false);
      s.screens["girisEkrani"]->SetActive(true);
      s.Press("SelectServer");
      EXPECT_EQ(Sorted(s.Screens(true)), Sorted({"selectServerEkrani", "hangarPerde"}));
      auto* tween = s.screens["selectServerEkrani"]->GetComponent<ui::TweenScale>();
      EXPECT_TRUE(tween->playing());
      EXPECT_EQ(tween->factor(), 0.f) << "the scale-in starts from its beginning";

      s.Press(handler);
      EXPECT_EQ(SaveManager::GetInt("Server", -1), n);
      EXPECT_EQ(Net::PreferredRegion(), region);
      EXPECT_EQ(s.text("serverName"), "Server : " + region);
      EXPECT_TRUE(s.shown("girisEkrani"));
      EXPECT_TRUE(s.screens["girisEkrani"]->GetComponent<ui::TweenScale>()->playing());
      EXPECT_FALSE(s.shown("selectServerEkrani"));
      EXPECT_TRUE(s.shown("hangarPerde")) << "the backdrop is left as it was";
    });
  }
  // Two presses in each of five rounds, SelectServer and the region button, give 10 clicks.
  EXPECT_EQ(w.Clips(a, "click"), 10);
}

// Keeps the preferred region apart from the current one. A room hosted in "eu" serves as the
// marker: it is listed while the client is still there and gone once the client has reconnected to
// "asia".
TEST(ConnectMenu, ARegionButtonLeavesALiveConnectionInItsRegionUntilTheNextConnect) {
  MenuWorld w;
  const int eu = w.AddClient("eve");
  const int a = w.AddClient("ann");
  w.Do(eu, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Euro", "Harbor", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(eu);

  w.Do(a, [](MenuScene& s) { s.menu->StartRoutine(s.menu->ConnectStep(false)); });
  w.StepUntil(a, [] { return Net::InLobby(); });
  w.Press(a, "AsiaServer");
  w.Step(3);
  w.Do(a, [](MenuScene& s) {
    EXPECT_EQ(s.text("serverName"), "Server : asia");
    EXPECT_EQ(Net::PreferredRegion(), "asia");
    EXPECT_EQ(Net::CurrentRegion(), "eu");
    ASSERT_EQ(Net::RoomList().size(), 1u) << "still the old region's rooms";
    s.menu->StartRoutine(s.menu->ConnectStep(true));
  });
  // Both conditions are needed, because the client was already in a lobby before the reconnect
  // began; the region tells the new lobby from the old one.
  w.StepUntil(a, [] { return Net::InLobby() && Net::CurrentRegion() == "asia"; });
  w.Do(a, [](MenuScene&) { EXPECT_TRUE(Net::RoomList().empty()); });
}

TEST(ConnectMenu, ServerSettingLoadAppliesOnlyNumbersZeroToFour) {
  struct Case {
    std::optional<int> saved;
    std::string region;  // the preferred region afterwards
  };
  // Covers values inside the range, the first value past each end, and no value at all. An absent
  // key ends at "eu", the region of number 0, while 5 and -1 leave the preset region in place.
  const std::vector<Case> cases{{2, "asia"}, {4, "jp"}, {5, "us"}, {-1, "us"}, {std::nullopt, "eu"}};
  MenuWorld w;
  const int a = w.AddClient("ann");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved ? std::to_string(*c.saved) : "absent");
    w.Do(a, [&](MenuScene& s) {
      // "us" belongs to number 1, which no case saves, so finding it afterwards means the load
      // left the region alone.
      Net::SetPreferredRegion("us");
      if (c.saved) {
        SaveManager::SetInt("Server", *c.saved);
      } else {
        SaveManager::DeleteKey("Server");
      }
      s.Press("ServerSettingLoad");
      EXPECT_EQ(Net::PreferredRegion(), c.region);
      EXPECT_EQ(s.text("serverName"), "Server : " + c.region);
    });
  }
  EXPECT_EQ(w.Clips(a, "click"), 0);
}

// ---- failures
// -----------------------------------------------------------------------------------------------------

TEST(ConnectMenu, AConnectFailureResetsThePlayScreenAndStopsTheMenusRoutines) {
  MenuWorld w;
  w.server.SetAcceptingConnections(false);
  const int a = w.AddClient("ann");
  const ScreenNames shown{"gameSelectEkrani",  "gameSelectPanelleri", "quickBattleDM",
                          "quickBattleTDM",    "customButtonGO",      "gameSelectBackButtonGO",
                          "quickBattleNation", "loobyButtonsGO"};
  const ScreenNames hidden{"loadingBarGO", "randomMapShowCase", "secilenMapShowCase", "refreshingTextGO",
                           "refreshingCustomTextGO"};
  // Two rounds are needed to see the whole reset. Starting with all screens hidden reveals those
  // it turns on, starting with all shown reveals those it turns off, and a screen it leaves alone
  // keeps the starting state in both.
  for (const bool startShown : {false, true}) {
    w.Do(a, [&](MenuScene& s) {
      s.menu->StopAllRoutines();  // the poller the last round's reset restarted
      // The order matters here. JoinCreateRoom changes screens as soon as it starts, so ShowAll
      // comes after it, and mapKontrol is cleared last so that finding it true later must come
      // from the reset.
      s.menu->StartRoutine(s.menu->JoinCreateRoom("R", "Harbor", 4, "TDM", 180.f, -1, true));
      s.ShowAll(startShown);  // after the searching screen, so only the reset decides
      s.menu->mapKontrol = false;
      s.menu->mapKontrolQuickTM = false;  // no panel followed: the restarted poller leaves the buttons
    });
    // 21 steps of one second reach past the service's own connect limit, which is what triggers
    // the failure handler.
    w.h.StepAll(1.f, 21);
    w.Do(a, [&](MenuScene& s) {
      if (startShown) {
        EXPECT_EQ(Sorted(s.Screens(false)), Sorted(hidden));
      } else {
        EXPECT_EQ(Sorted(s.Screens(true)), Sorted(shown));
      }
      EXPECT_TRUE(s.menu->mapKontrol);
      EXPECT_EQ(s.text("gameSelectInfo"), "Unable to Connect to Server, Please Try Again...");
      EXPECT_EQ(s.text("createDurumText"), "Connection problem, pelase try again...");
      EXPECT_EQ(GameSettings::errorText, "Connection problem, pelase try again");
      EXPECT_EQ(engine::Engine::Current().routines().liveCount(), 1u)
          << "the waiting JoinCreateRoom ended; only the restarted map poller runs";
    });
  }
  w.server.SetAcceptingConnections(true);
  // With the server accepting again, three seconds would be enough for a surviving request to
  // connect and pass its 2 s wait. Still being disconnected shows that the failed request is
  // really over.
  w.StepFor(3.f);
  EXPECT_FALSE(w.InRoom(a));
  EXPECT_EQ(w.Get<ConnectionState>(a, [](MenuScene&) { return Net::State(); }),
            ConnectionState::Disconnected);
}

TEST(ConnectMenu, ARefusedJoinResetsThePlayScreenWithTheJoinTexts) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  // The room's limit is 1, so its creator fills it. The next client's request for 4 players under
  // the same name cannot enlarge it and is refused.
  w.Do(a, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Solo", "Harbor", 1, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(a);

  w.Do(b, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Solo", "Harbor", 4, "TDM", 180.f, -1, true));
    s.ShowAll(false);
    s.menu->mapKontrol = false;
    s.menu->mapKontrolQuickTM = false;  // no panel followed: the restarted poller leaves the buttons
  });
  // Three seconds cover the connect, the 2 s wait before the join is sent, and the refusal coming
  // back.
  w.StepFor(3.f);
  w.Do(b, [](MenuScene& s) {
    EXPECT_FALSE(Net::InRoom()) << "the room is full";
    EXPECT_EQ(Sorted(s.Screens(true)), Sorted({"gameSelectEkrani", "gameSelectPanelleri", "quickBattleDM",
                                               "quickBattleTDM", "customButtonGO", "gameSelectBackButtonGO",
                                               "quickBattleNation", "loobyButtonsGO", "createPanelButtons"}));
    EXPECT_TRUE(s.menu->mapKontrol);
    EXPECT_EQ(s.text("gameSelectInfo"), "Unable to Connect to Server, Please Try Again...");
    EXPECT_EQ(s.text("createDurumText"), "Unable to Connect to Server, Please Try Again...");
    EXPECT_EQ(GameSettings::errorText, "Unable to create / join new room, please try again");
  });
  // Calls the handler directly to see the other half of the reset, the screens it hides, without
  // staging another refused join. Compared with a connect failure, this reset also hides
  // "searcingTheRoom" and shows "createPanelButtons".
  w.Do(b, [](MenuScene& s) {
    s.ShowAll(true);
    s.menu->OnJoinRoomFailed(net::JoinError::Closed, "closed");
    EXPECT_EQ(Sorted(s.Screens(false)),
              Sorted({"loadingBarGO", "randomMapShowCase", "secilenMapShowCase", "refreshingTextGO",
                      "refreshingCustomTextGO", "searcingTheRoom"}));
  });
}

TEST(ConnectMenu, ALostConnectionDuringTheWaitResetsWithTheTorvoText) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    // Set once for both drops in this test, as nothing here sets it back.
    s.menu->mapKontrolQuickTM = false;  // no panel followed: the restarted poller leaves the buttons
    s.menu->StartRoutine(s.menu->JoinCreateRoom("R", "Harbor", 4, "TDM", 180.f, -1, true));
  });
  // The drop has to fall after the connection is up and before the 2 s wait ends, so that the
  // request is cut off while it is still waiting to ask for the room.
  w.StepUntil(a, [] { return Net::IsConnected(); });
  w.Do(a, [](MenuScene& s) {
    Net::TestDropConnection();
    // Cleared right after the drop and before the client steps again, so the screens found later
    // are those the reset turned on.
    s.ShowAll(false);
  });
  w.StepFor(2.5f);
  w.Do(a, [](MenuScene& s) {
    EXPECT_FALSE(Net::InRoom());
    EXPECT_TRUE(s.menu->mapKontrol);
    EXPECT_EQ(GameSettings::errorText, "Unable to connect to Torvo Server, please try again");
    EXPECT_EQ(s.text("createDurumText"), "Unable to Connect to Server, Please Try Again...");
    EXPECT_EQ(Sorted(s.Screens(true)),
              Sorted({"quickBattleDM", "quickBattleTDM", "customButtonGO", "gameSelectBackButtonGO",
                      "quickBattleNation", "loobyButtonsGO", "createPanelButtons", "gameSelectEkrani",
                      "gameSelectPanelleri"}));
    s.ShowAll(true);
  });
  // The same reset, seen from the hidden side.
  w.Do(a, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("R", "Harbor", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntil(a, [] { return Net::IsConnected(); });
  w.Do(a, [](MenuScene& s) {
    Net::TestDropConnection();
    s.ShowAll(true);
  });
  w.StepFor(2.5f);
  w.Do(a, [](MenuScene& s) {
    // This hidden list differs from the other two failures: "searcingTheRoom" is in it, while the
    // two refreshing texts stay as they were. Each failure has its own list, so they cannot be
    // merged into one.
    EXPECT_EQ(Sorted(s.Screens(false)),
              Sorted({"loadingBarGO", "randomMapShowCase", "secilenMapShowCase", "searcingTheRoom"}));
  });
}

// ---- JoinCreateRoom
// ------------------------------------------------------------------------------------------------

TEST(ConnectMenu, JoinCreateRoomShowsTheSearchAndAsksTwoSecondsAfterConnecting) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    // Everything is shown first because this half of the check is about hiding: the ten names
    // below are what the search turns off, and every other screen must remain on.
    s.ShowAll(true);
    s.labels["gameSelectInfo"]->setText("old");
    // The empty name makes the menu invent one, which the pattern at the end checks.
    s.menu->StartRoutine(s.menu->JoinCreateRoom("", "Ice Town", 4, "TDM", 180.f, -1, true));
    EXPECT_EQ(AllScreensBut({"quickBattleDM", "quickBattleTDM", "quickBattleNation", "quick1vs1",
                             "customButtonGO", "gameSelectBackButtonGO", "loobyButtonsGO",
                             "createPanelButtons", "refreshingTextGO", "refreshingCustomTextGO"}),
              Sorted(s.Screens(true)));
    EXPECT_EQ(s.text("loadingText"), "Searching...");
    EXPECT_EQ(s.text("gameSelectInfo"), "");
    EXPECT_EQ(s.text("createDurumText"), "Creating a Room...");
  });
  w.StepUntil(a, [] { return Net::IsConnected(); });
  // 1.8 s is just short of the 2 s wait and the following 0.4 s brings the total to 2.2 s, so the
  // request must go out between the two checks.
  w.StepFor(1.8f);
  EXPECT_FALSE(w.InRoom(a)) << "it waits 2 s once connected";
  w.StepFor(0.4f);
  w.StepUntilInRoom(a);
  w.Do(a, [](MenuScene&) {
    EXPECT_EQ(Net::Nickname(), "ann");
    // Accepts "Room 0" to "Room 99999" without leading zeros: "Room 7" fits, "Room 007" does not.
    EXPECT_TRUE(std::regex_match(Net::RoomName(), std::regex("Room (0|[1-9][0-9]{0,4})"))) << Net::RoomName();
  });
}

TEST(ConnectMenu, RoomsListTheirMatchKeysAndAKillLimitOnlyAbove0) {
  MenuWorld w;
  const int viewer = w.AddClient("viewer");
  // One kill limit above zero, one at zero and one below it. Just the first may appear as a
  // property; the other two must leave the key out instead of listing 0 or -1.
  const std::vector<std::pair<std::string, int>> rooms{{"Fifty", 50}, {"Zero", 0}, {"Minus", -1}};
  for (const auto& room : rooms) {
    const std::string& name = room.first;
    const int kills = room.second;
    // Each room gets its own host, who stays inside, so all three are listed together when the
    // viewer looks.
    const int c = w.AddClient(name);
    w.Do(c, [&](MenuScene& s) {
      s.menu->StartRoutine(s.menu->JoinCreateRoom(name, "Harbor", 4, "FFA", 180.f, kills, true));
    });
    w.StepUntilInRoom(c);
    w.Do(c, [&](MenuScene&) {
      const net::RoomOptions& o = Net::CurrentRoomOptions();
      EXPECT_TRUE(o.isOpen);
      EXPECT_TRUE(o.isVisible);
      EXPECT_TRUE(o.cleanupOnLeave);
      EXPECT_EQ(o.maxPlayers, 4);
      EXPECT_EQ(o.masterOnlyKeys, MatchRoomKeys::MasterOnly());
      // Compared without sorting, so the order of the lobby keys is part of the check and
      // KillLimit has to come last.
      ScreenNames keys{"MapName", "GameMode", "RoundDuration", "RT"};
      if (kills > 0) keys.push_back("KillLimit");
      EXPECT_EQ(o.lobbyKeys, keys);
    });
  }
  w.Do(viewer, [](MenuScene& s) { s.menu->StartRoutine(s.menu->ConnectStep(false)); });
  // The list reaches the viewer through the lobby some steps after connecting, so the test waits
  // for all three entries before it reads any.
  w.StepUntil(viewer, [] { return Net::RoomList().size() == 3; });
  w.Do(viewer, [](MenuScene&) {
    for (const net::RoomListEntry& e : Net::RoomList()) {
      SCOPED_TRACE(e.name);
      // RT starts equal to RoundDuration, here 180 for both.
      Properties expected{
          {"MapName", "Harbor"}, {"GameMode", "FFA"}, {"RoundDuration", 180.f}, {"RT", 180.f}};
      if (e.name == "Fifty") expected["KillLimit"] = 50;
      EXPECT_EQ(e.props, expected);
      EXPECT_TRUE(e.props.at("RoundDuration").Is<float>()) << "a 32-bit float, not a double";
      EXPECT_TRUE(e.props.at("RT").Is<float>());
      if (e.name == "Fifty") {
        // The stored type is pinned along with the value: the kill limit travels as a 32-bit
        // integer, unlike the two durations.
        EXPECT_TRUE(e.props.at("KillLimit").Is<std::int32_t>());
      }
    }
  });
}

TEST(ConnectMenu, JoinCreateRoomJoinsAnExistingRoomAsItIs) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.Do(a, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Duel", "Ice Town", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(a);
  w.Do(b, [](MenuScene& s) {
    // Differs from the existing room in map, player limit, mode, duration and kill limit, so any
    // value of the request that leaked into the room would show up below, KillLimit included.
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Duel", "Harbor", 8, "FFA", 60.f, 50, true));
  });
  w.StepUntilInRoom(b);
  w.Do(b, [](MenuScene&) {
    EXPECT_EQ(Net::RoomName(), "Duel");
    EXPECT_EQ(
        Net::RoomProperties(),
        (Properties{{"MapName", "Ice Town"}, {"GameMode", "TDM"}, {"RoundDuration", 180.f}, {"RT", 180.f}}));
    EXPECT_EQ(Net::CurrentRoomOptions().maxPlayers, 4);
    EXPECT_EQ(Net::PlayerList().size(), 2u);
    EXPECT_FALSE(Net::IsMasterClient());
  });
}

TEST(ConnectMenu, WhileOfflineModeIsOnTheRoomIsMadeOffline) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    // Must be on before the request starts. The room then has to appear without a connection,
    // which the server's connection count of 0 confirms.
    ASSERT_TRUE(Net::SetOfflineMode(true));
    s.menu->StartRoutine(s.menu->JoinCreateRoom("", "Harbor", 4, "FFA", 180.f, 50, true));
  });
  w.StepUntilInRoom(a);
  w.Do(a, [](MenuScene&) {
    EXPECT_TRUE(Net::OfflineMode());
    EXPECT_EQ(*Net::RoomProperty("KillLimit"), Value(50));
  });
  w.server.WithServer([](net::RoomServer& server) { EXPECT_EQ(server.connectionCount(), 0); });
}

TEST(ConnectMenu, RequestsTheServiceCannotCarryAreRefusedLikeAFailedJoin) {
  struct Case {
    const char* what;
    std::string room, map;
    const char* logged;
  };
  // The first two cases have no room name, so the request could only be met by creating a room on
  // an unknown map. The last two have a good map but a name that cannot be sent: 129 bytes is one
  // over the limit, and the bytes ff and fe do not occur in UTF-8.
  const std::vector<Case> cases{
      {"a map the game does not ship, with no room to join", "", "Atlantis",
       "\"Atlantis\" is not a map of the game"},
      {"a path for a map, with no room to join", "", "../../etc/passwd", "is not a map of the game"},
      {"a room name over the wire limit", std::string(129, 'x'), "Harbor", "longer than 128 bytes"},
      {"a room name that is not UTF-8", "QelP_\xff\xfe", "Harbor", "not UTF-8"},
  };
  MenuWorld w;
  const int a = w.AddClient("ann");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.Do(a, [&](MenuScene& s) {
      // Every case ends in the same error text, so the previous one is cleared or a case that
      // reported nothing would still pass.
      GameSettings::errorText.clear();
      s.ShowAll(false);
      s.menu->StartRoutine(s.menu->JoinCreateRoom(c.room, c.map, 4, "TDM", 180.f, -1, true));
      // Checked in the same call that started the routine, so the refusal must come at once,
      // before any connect or wait.
      EXPECT_EQ(GameSettings::errorText, "Unable to create / join new room, please try again");
      EXPECT_TRUE(s.shown("gameSelectEkrani"));
      EXPECT_FALSE(s.shown("loadingBarGO"));
      EXPECT_TRUE(engine::Engine::Current().log().Contains(engine::LogLevel::Warning, c.logged));
    });
    w.StepFor(3.f);
    EXPECT_EQ(w.Get<ConnectionState>(a, [](MenuScene&) { return Net::State(); }),
              ConnectionState::Disconnected)
        << "nothing was asked of the service";
  }
  // The longest name the wire carries still goes through.
  w.Do(a, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom(std::string(128, 'x'), "Harbor", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(a);
}

TEST(ConnectMenu, AMapTheGameDoesNotShipJoinsANamedRoomAndNeverCreatesOne) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  // Another version of the game made a room on a map this one does not have.
  w.Do(a, [](MenuScene&) { Net::Connect("1.45"); });
  w.StepUntil(a, [] { return Net::InLobby(); });
  // Goes straight to the network layer, because the menu would refuse to create a room on this
  // map. RoundDuration is left out on purpose: its absence later shows that the joining client
  // added nothing of its own.
  w.Do(a, [](MenuScene&) { Net::CreateRoom("Modded", {}, {{"MapName", "Atlantis"}, {"GameMode", "FFA"}}); });
  w.StepUntilInRoom(a);

  // Joined as it is: the request's own values change nothing.
  w.Do(b, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Modded", "Atlantis", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(b);
  w.Do(b, [](MenuScene&) {
    EXPECT_EQ(Net::RoomName(), "Modded");
    EXPECT_EQ(*Net::RoomProperty("GameMode"), Value("FFA"));
    EXPECT_EQ(Net::RoomProperty("RoundDuration"), nullptr);
    EXPECT_TRUE(engine::Engine::Current().log().Contains(
        "\"Atlantis\" is not a map of the game; joining room \"Modded\" only if it exists"));
    // The second client leaves so it can make another request, while the first stays and keeps
    // "Modded" alive. That is the one room the server count further down expects.
    Net::LeaveRoom();
  });
  w.Step(2);

  // A room of that name that does not exist is not made: the join fails like any refused one.
  w.Do(b, [](MenuScene& s) {
    GameSettings::errorText.clear();
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Nowhere", "Atlantis", 4, "TDM", 180.f, -1, true));
  });
  w.StepFor(3.f);
  w.Do(b, [](MenuScene& s) {
    EXPECT_FALSE(Net::InRoom());
    EXPECT_EQ(GameSettings::errorText, "Unable to create / join new room, please try again");
    EXPECT_TRUE(s.shown("gameSelectEkrani"));
  });
  w.server.WithServer([](net::RoomServer& server) { EXPECT_EQ(server.roomCount(), 1); });

  // A road that creates, and offline mode (where a join makes the room), refuse it before anything.
  w.Do(b, [](MenuScene& s) {
    Net::Disconnect();
    // Replaces the map table with a single unknown name and selects it, so the button itself leads
    // to a map that is not part of the game.
    s.menu->mapsNames = {"Atlantis"};
    s.menu->selectedMap = 0;
    GameSettings::errorText.clear();
    s.Press("CreateRoom");
    EXPECT_EQ(GameSettings::errorText, "Unable to create / join new room, please try again");
  });
  w.Step(2);
  w.Do(b, [](MenuScene& s) {
    ASSERT_TRUE(Net::SetOfflineMode(true));
    GameSettings::errorText.clear();
    // "Modded" does exist on the server, yet the request must be refused: offline there is nothing
    // to join, and going on would create the room.
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Modded", "Atlantis", 4, "TDM", 180.f, -1, true));
    EXPECT_EQ(GameSettings::errorText, "Unable to create / join new room, please try again");
  });
  w.StepFor(3.f);
  EXPECT_FALSE(w.InRoom(b));
}

// ---- the seven roads
// -------------------------------------------------------------------------------------------------

namespace {

// One row of the table: the button to press, the menu state to set up before it, and what must
// hold after the press and in the finished room.
struct Road {
  const char* handler;
  std::function<void(MenuScene&)> setup;
  std::string roomName;  // a regular expression
  Properties props;
  // The limit of the finished room, which is not the saved SelectedPlayerLimit: the nation road
  // saves 8 and makes a room for 4.
  int maxPlayers;
  // Keys that must be saved by the press. A key missing from a row is not checked for that road,
  // so leaving one out does not claim that it is unsaved.
  std::map<std::string, int> saved;
  // The menu's field right after the press, which can differ from the saved SelectedGameMode: the
  // DM road saves 0 but leaves 1 in the field.
  int selectedGameModeAfter;
};

const std::string kRandomRoom = "Room (0|[1-9][0-9]{0,4})";

std::vector<Road> Roads() {
  // Works on its own copy, so the shared property sets below stay free of a kill limit.
  const auto fifty = [](Properties p) {
    p["KillLimit"] = 50;
    return p;
  };
  const Properties harborTdm{
      {"MapName", "Harbor"}, {"GameMode", "TDM"}, {"RoundDuration", 180.f}, {"RT", 180.f}};
  const Properties iceTdm{
      {"MapName", "Ice Town"}, {"GameMode", "TDM"}, {"RoundDuration", 180.f}, {"RT", 180.f}};
  const Properties harborFfa{
      {"MapName", "Harbor"}, {"GameMode", "FFA"}, {"RoundDuration", 180.f}, {"RT", 180.f}};
  return {
      {"QuickJoinCreateRoomDM",
       [](MenuScene& s) {
         s.menu->randomMapInt = 0;
         s.menu->selectedMap = 2;  // mapsNames[0 + 2 - 1]
         s.menu->selectedPlayerLimit = 3;
       },
       kRandomRoom,
       fifty(harborFfa),
       4,
       {{"PrivateRoom", 0},
        {"NationMatch", 0},
        {"ghostMode", 0},
        {"SelectedPlayerLimit", 4},
        {"SelectedGameMode", 0},
        {"SelectedMap", 1}},
       1},
      {"QuickJoinCreateRoomTDM",
       [](MenuScene& s) {
         // The same sum as above, randomMapInt + selectedMap - 1, gives 1 + 0 - 1 = 0, which is
         // "Ice Town". The mode is set to 1 beforehand so that ending at 0 shows the road switched
         // it to team deathmatch.
         s.menu->randomMapInt = 1;  // a random pick of the first map
         s.menu->selectedMap = 0;
         s.menu->selectedGameMode = 1;
       },
       kRandomRoom,
       iceTdm,
       4,
       {{"PrivateRoom", 0},
        {"NationMatch", 0},
        {"ghostMode", 0},
        {"SelectedPlayerLimit", 4},
        {"SelectedGameMode", 0},
        {"SelectedMap", 0}},
       0},
      {"QuickJoinCreateRoomNation",
       [](MenuScene& s) {
         // 1 + 1 - 1 = 1 selects "Harbor". The 7 in randomUlke must come back unchanged under the
         // key GelenUlke.
         s.menu->randomMapInt = 1;
         s.menu->selectedMap = 1;
         s.menu->randomUlke = 7;
       },
       kRandomRoom,
       harborTdm,
       4,
       {{"PrivateRoom", 0},
        {"NationMatch", 1},
        {"ghostMode", 0},
        {"GelenUlke", 7},
        {"SelectedPlayerLimit", 8},
        {"SelectedGameMode", 0},
        {"SelectedMap", 1}},
       0},
      {"CreateRoom",
       [](MenuScene& s) {
         // This road uses selectedMap directly as the index, so 1 is "Harbor". Kill limit entry 2
         // of 25, 50, 75, 100 is 75, and player limit entry 5 is 4. The saved keys hold the
         // indices, not the values they stand for.
         s.menu->roomName = "Gaming Room 12345";
         s.menu->selectedMap = 1;
         s.menu->selectedGameMode = 1;
         s.menu->selectedKillLimit = 2;
         s.menu->selectedPlayerLimit = 5;
       },
       "Gaming Room 12345",
       [&] {
         Properties p = harborFfa;
         p["KillLimit"] = 75;
         return p;
       }(),
       4,
       {{"PrivateRoom", 1},
        {"NationMatch", 0},
        {"ghostMode", 0},
        {"SelectedPlayerLimit", 5},
        {"SelectedGameMode", 1},
        {"SelectedMap", 1}},
       1},
      {"CreateRoom",  // team deathmatch: no kill limit whatever the stepper shows
       [](MenuScene& s) {
         s.menu->roomName = "Gaming Room 23456";
         s.menu->selectedMap = 0;
         s.menu->selectedGameMode = 0;
         // Entry 3 would be 100, so a kill limit that slipped into this room would be seen in the
         // property comparison.
         s.menu->selectedKillLimit = 3;
       },
       "Gaming Room 23456",
       iceTdm,
       4,
       {{"PrivateRoom", 1}, {"SelectedPlayerLimit", 0}, {"SelectedGameMode", 0}, {"SelectedMap", 0}},
       0},
      {"CreateRoom_Private",
       [](MenuScene& s) {
         s.menu->createRoom = true;  // the create screen is open
         s.labels["roomNameLabel"]->setText("abc");
         // selectedMap_Custom decides the map on this road. selectedMap is set to the other map,
         // so a mix-up would give "Ice Town" instead of "Harbor".
         s.menu->selectedMap_Custom = 1;
         s.menu->selectedMap = 0;
         s.menu->selectedPlayerLimit = 2;
       },
       "QelP_abc",
       harborTdm,
       8,
       {{"PrivateRoom", 1},
        {"NationMatch", 0},
        {"ghostMode", 0},
        {"SelectedPlayerLimit", 2},
        {"SelectedGameMode", 0},
        {"SelectedMap", 1}},
       0},
      {"CreateRoomQuick",
       [](MenuScene& s) { s.menu->roomName = "Gaming Room 34567"; },
       "Gaming Room 34567",
       iceTdm,
       4,
       {{"ghostMode", 1}, {"SelectedPlayerLimit", 1}, {"SelectedGameMode", 0}, {"SelectedMap", 1}},
       0},
  };
}

}  // namespace

TEST(ConnectMenu, EachCreationRoadMakesItsRoomAndSavesItsKeys) {
  for (const Road& road : Roads()) {
    // The parentheses make the literal join the std::string first; without them this would add two
    // char pointers, which does not compile.
    SCOPED_TRACE(road.handler + (" -> " + road.roomName));
    // A new world for each road, so that saved keys, rooms and menu fields of one road cannot
    // satisfy the checks of the next.
    MenuWorld w;
    const int a = w.AddClient("ann");
    w.Do(a, [&](MenuScene& s) {
      road.setup(s);
      s.Press(road.handler);
      EXPECT_EQ(s.menu->selectedGameMode, road.selectedGameModeAfter);
      // The mapKontrol check is skipped for this one road; for the others the flag must be down as
      // soon as the press returns.
      if (std::string(road.handler) != "CreateRoomQuick") {
        EXPECT_FALSE(s.menu->mapKontrol);
      }
    });
    EXPECT_EQ(w.Clips(a, "click"), 1);
    // Read before the room exists: the keys have to be saved by the press itself, not once the
    // room is joined.
    for (const auto& [key, value] : road.saved) EXPECT_EQ(w.SavedInt(a, key), value) << key;
    w.StepUntilInRoom(a);
    w.Do(a, [&](MenuScene&) {
      EXPECT_TRUE(std::regex_match(Net::RoomName(), std::regex(road.roomName))) << Net::RoomName();
      EXPECT_EQ(Net::RoomProperties(), road.props);
      EXPECT_EQ(Net::CurrentRoomOptions().maxPlayers, road.maxPlayers);
      EXPECT_TRUE(Net::CurrentRoomOptions().isVisible);
      EXPECT_TRUE(Net::IsMasterClient()) << "a new room";
    });
  }
}

TEST(ConnectMenu, JoinTakesTheSelectedRowsRoomWithItsOwnValues) {
  MenuWorld w;
  const int host = w.AddClient("host");
  const int a = w.AddClient("ann");
  w.Do(host, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("Room 77", "Harbor", 4, "FFA", 180.f, 75, true));
  });
  w.StepUntilInRoom(host);
  w.Do(a, [](MenuScene& s) { s.menu->StartRoutine(s.menu->ConnectStep(false)); });
  w.StepUntil(a, [] { return Net::RoomList().size() == 1; });
  w.Do(a, [](MenuScene& s) {
    // Join works from this stored list, not from the live one, so the test has to fill it before
    // choosing a row.
    s.menu->availableRooms = Net::RoomList();  // the snapshot a refresh takes
    s.menu->selectedRoom = 0;
    // Any value other than 0 would do; it makes the reset by the press visible.
    s.menu->loadingSayacInt = 42;
    s.Press("Join");
    EXPECT_EQ(s.menu->loadingSayacInt, 0);
    EXPECT_FALSE(s.shown("loobyButtonsGO"));
    EXPECT_EQ(SaveManager::GetInt("QuickPlayMode", -1), 1);
    EXPECT_EQ(SaveManager::GetInt("NationMatch", -1), 0);
    EXPECT_EQ(SaveManager::GetInt("ghostMode", -1), 0);
  });
  w.StepUntilInRoom(a);
  w.Do(a, [](MenuScene&) {
    EXPECT_EQ(Net::RoomName(), "Room 77");
    EXPECT_EQ(Net::PlayerList().size(), 2u);
    EXPECT_EQ(*Net::RoomProperty("KillLimit"), Value(75));
  });
}

TEST(ConnectMenu, JoinWithoutASelectedRowOrWithUnusablePropertiesAsksForNothing) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  net::RoomListEntry listed{
      "Room 5", 1, 4, true, {{"MapName", "Harbor"}, {"GameMode", "TDM"}, {"RoundDuration", 180.f}}};
  net::RoomListEntry broken = listed;
  // Same row, but with a number where the map name should be text. The row can be selected, and
  // the request has to stop when its properties are read.
  broken.props["MapName"] = 3;  // another type
  struct Case {
    const char* what;
    std::vector<net::RoomListEntry> rooms;
    int selected;
  };
  for (const Case& c :
       {Case{"an empty snapshot", {}, 0}, Case{"no row selected", {listed}, -1},
        Case{"a row past the snapshot", {listed}, 1}, Case{"a map name of another type", {broken}, 0}}) {
    SCOPED_TRACE(c.what);
    w.Do(a, [&](MenuScene& s) {
      // Removed before each press, so the 1 found below was written by this press and not by an
      // earlier case.
      SaveManager::DeleteKey("QuickPlayMode");
      s.menu->availableRooms = c.rooms;
      s.menu->selectedRoom = c.selected;
      s.Press("Join");
      EXPECT_EQ(SaveManager::GetInt("QuickPlayMode", -1), 1) << "the keys are saved in any case";
      EXPECT_EQ(engine::Engine::Current().routines().liveCount(), 0u);
    });
  }
  w.StepFor(1.f);
  EXPECT_EQ(w.Get<ConnectionState>(a, [](MenuScene&) { return Net::State(); }),
            ConnectionState::Disconnected);
}

TEST(ConnectMenu, ARoadWhoseValuesCannotBeGatheredAsksForNothing) {
  struct Case {
    const char* handler;
    std::function<void(MenuScene&)> setup;
    bool keysSaved;
  };
  // Each case pushes one index outside its table or empties the table. keysSaved records the order
  // inside each road: CreateRoom has already saved its keys when it finds the bad value, while the
  // other roads listed here stop before saving.
  const std::vector<Case> cases{
      {"CreateRoom", [](MenuScene& s) { s.menu->selectedMap = 2; }, true},  // Map2 with two maps
      {"CreateRoom", [](MenuScene& s) { s.menu->selectedGameMode = 2; }, true},
      {"QuickJoinCreateRoomTDM",
       [](MenuScene& s) {
         s.menu->randomMapInt = 0;
         s.menu->selectedMap = 0;  // index -1
       },
       false},
      {"QuickJoinCreateRoomDM", [](MenuScene& s) { s.menu->selectedPlayerLimit = 8; }, false},
      {"CreateRoomQuick", [](MenuScene& s) { s.menu->availableMaps.clear(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    // The HasKey check depends on a new world, since a SelectedMap saved by an earlier case would
    // otherwise still be there.
    MenuWorld w;
    const int a = w.AddClient("ann");
    w.Do(a, [&](MenuScene& s) {
      c.setup(s);
      s.Press(c.handler);
      EXPECT_EQ(engine::Engine::Current().routines().liveCount(), 0u);
      EXPECT_TRUE(engine::Engine::Current().log().Contains(engine::LogLevel::Error, "no room asked for"));
      EXPECT_EQ(SaveManager::HasKey("SelectedMap"), c.keysSaved);
    });
    w.StepFor(3.f);
    EXPECT_FALSE(w.InRoom(a));
  }
}

// The refusal must leave no trace beyond the warning: no saved key, mapKontrol still up, and the
// "negative" sound in place of the click.
TEST(ConnectMenu, APrivateRoomWithoutANameWarnsAndAsksForNothing) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    s.menu->createRoom = true;
    s.ShowAll(false);
    s.Press("CreateRoom_Private");
    EXPECT_EQ(s.Screens(true), ScreenNames{"roomNameWarning"});
    EXPECT_TRUE(s.menu->mapKontrol);
    EXPECT_FALSE(SaveManager::HasKey("PrivateRoom"));
  });
  EXPECT_EQ(w.Clips(a, "negative"), 1);
  EXPECT_EQ(w.Clips(a, "click"), 0);
  w.StepFor(3.f);
  EXPECT_FALSE(w.InRoom(a));
}

TEST(ConnectMenu, RestoredChoicesFallBackOutsideTheirTables) {
  struct Case {
    const char* key;
    std::optional<int> saved;
    // A pointer to the member that the key is restored into, so one loop can serve three different
    // fields.
    int ConnectMenu::*field;
    int expected;
  };
  // Valid entries are 0 to 7 for the player limit, falling back to 4, and 0 to 1 for mode and map,
  // falling back to 0. The cases sit on and just past these edges: 7 is kept, 8 becomes 4.
  const std::vector<Case> cases{
      {"SelectedPlayerLimit", std::nullopt, &ConnectMenu::selectedPlayerLimit, 4},
      {"SelectedPlayerLimit", 3, &ConnectMenu::selectedPlayerLimit, 3},
      {"SelectedPlayerLimit", 7, &ConnectMenu::selectedPlayerLimit, 7},
      {"SelectedPlayerLimit", 8, &ConnectMenu::selectedPlayerLimit, 4},  // what the nation road saves
      {"SelectedPlayerLimit", 12, &ConnectMenu::selectedPlayerLimit, 4},
      {"SelectedPlayerLimit", -1, &ConnectMenu::selectedPlayerLimit, 4},
      {"SelectedGameMode", 1, &ConnectMenu::selectedGameMode, 1},
      {"SelectedGameMode", 2, &ConnectMenu::selectedGameMode, 0},
      {"SelectedMap", 1, &ConnectMenu::selectedMap, 1},
      {"SelectedMap", 2, &ConnectMenu::selectedMap, 0},  // two available maps
      {"SelectedMap", -3, &ConnectMenu::selectedMap, 0},
  };
  MenuWorld w;
  const int a = w.AddClient("ann");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + (c.saved ? std::to_string(*c.saved) : "absent"));
    w.Do(a, [&](MenuScene& s) {
      SaveManager::DeleteAll();
      if (c.saved) SaveManager::SetInt(c.key, *c.saved);
      // 99 is no expected result, so a restore that skips the field cannot pass by luck.
      s.menu->*c.field = 99;
      s.menu->RestoreLobbyChoices();
      EXPECT_EQ(s.menu->*c.field, c.expected);
    });
  }
}

// ---- the create panel
// -------------------------------------------------------------------------------------------------

TEST(ConnectMenu, CreatePanelOpensTheCreateScreenWithTheChosenValues) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    s.ShowAll(true);
    // The one screen the button must open is hidden first. That it is missing from the hidden list
    // below proves it was opened, and the two names left there are the screens the button closes.
    s.screens["createEkrani"]->SetActive(false);
    s.menu->selectedKillLimit = 3;
    s.Press("CreatePanelAc");
    EXPECT_TRUE(s.menu->createRoom);
    EXPECT_EQ(s.text("killLimitText"), "100");
    EXPECT_EQ(s.text("playerLimitLabel"), "4");
    EXPECT_EQ(Sorted(s.Screens(false)), Sorted({"lobbyEkrani", "gameSelectEkrani"}));
    // With the create screen open, the typed name becomes the room name; untouched, a made-up one.
    s.labels["roomNameLabel"]->setText("Friends only");
    // Called directly and not through a button, which is why the test ends with a single click for
    // CreatePanelAc.
    s.menu->OdaAramaEkraniCalistir();
    EXPECT_EQ(s.menu->roomName, "Friends only");
    EXPECT_EQ(s.text("refreshingText"), "Refreshing..");
    s.labels["roomNameLabel"]->setText("...");
    s.menu->OdaAramaEkraniCalistir();
    // "..." counts as an untouched name field. The made-up number has five digits and no leading
    // zero, so it runs from 10000 to 99999.
    EXPECT_TRUE(std::regex_match(s.menu->roomName, std::regex("Gaming Room [1-9][0-9]{4}")))
        << s.menu->roomName;
  });
  EXPECT_EQ(w.Clips(a, "click"), 1);
}

TEST(ConnectMenu, SteppersStopAtTheEndsOfTheirTables) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    s.menu->selectedPlayerLimit = 0;
    std::set<std::string> shown;
    // Ten presses are more than the eight entries, so the last ones push against the end. The
    // index must stay at 7 on the way up and at 0 on the way down.
    for (int i = 0; i < 10; ++i) {
      s.Press("PlayerLimitArttir");
      shown.insert(s.text("playerLimitLabel"));
    }
    EXPECT_EQ(s.menu->selectedPlayerLimit, 7);
    for (int i = 0; i < 10; ++i) {
      s.Press("PlayerLimitAzalt");
      shown.insert(s.text("playerLimitLabel"));
    }
    EXPECT_EQ(s.menu->selectedPlayerLimit, 0);
    EXPECT_EQ(shown, std::set<std::string>{"4"}) << "every entry of the table is 4";

    ScreenNames seen;
    for (int i = 0; i < 4; ++i) {
      s.Press("KillLimitArttir");
      seen.push_back(s.text("killLimitText"));
    }
    for (int i = 0; i < 4; ++i) {
      s.Press("KillLimitAzalt");
      seen.push_back(s.text("killLimitText"));
    }
    // The menu starts at entry 1, "50". Going up gives 75 and 100, then 100 twice more at the end;
    // going down gives 75, 50, 25 and 25 again at the other end.
    EXPECT_EQ(seen, (ScreenNames{"75", "100", "100", "100", "75", "50", "25", "25"}));
    EXPECT_EQ(s.menu->selectedKillLimit, 0);
  });
  // 20 presses on the player limit and 8 on the kill limit. Those at the ends, which change
  // nothing, click as well.
  EXPECT_EQ(w.Clips(a, "click"), 28);
}

// The button of the active mode is the disabled one, so the two swap with every change. The kill
// limit group follows the mode: shown for FFA, hidden for TDM.
TEST(ConnectMenu, ModeButtonsSwitchEachOtherAndTheKillLimitGroup) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    s.Press("FFA");
    EXPECT_EQ(s.menu->selectedGameMode, 1);
    EXPECT_TRUE(s.tdmButton->isEnabled());
    EXPECT_FALSE(s.ffaButton->isEnabled());
    EXPECT_TRUE(s.shown("killLimitGO"));
    s.Press("TDM");
    EXPECT_EQ(s.menu->selectedGameMode, 0);
    EXPECT_FALSE(s.tdmButton->isEnabled());
    EXPECT_TRUE(s.ffaButton->isEnabled());
    EXPECT_FALSE(s.shown("killLimitGO"));
    // A disabled mode button cannot be pressed again.
    s.tdmButton->AddOnClick(s.menu, "TDM");
    EXPECT_FALSE(s.tdmButton->Press());

    // The button's own number is stored. The quick roads turn it into an index with randomMapInt +
    // selectedMap - 1, so Map2 becomes entry 1 while randomMapInt is 0.
    s.Press("Map2");
    EXPECT_EQ(s.menu->selectedMap, 2);
    s.Press("Map1");
    EXPECT_EQ(s.menu->selectedMap, 1);
  });
  EXPECT_EQ(w.Clips(a, "click"), 2) << "the map buttons are silent";
}
