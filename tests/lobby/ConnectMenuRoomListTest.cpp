// The lobby's room list with whole clients on the harness: the rows built from a snapshot, the row
// selection and the join button, the refresh and the search that joins a private room by name.
#include <gtest/gtest.h>

#include "platform/ui/ColorMarkup.h"
#include "platform/ui/Toggle.h"
#include "scenes/MenuLobbyBuilder.h"
#include "tests/lobby/MenuWorld.h"

using namespace lobbytest;
using net::RoomListEntry;

namespace {

// Builds a list entry that passes the filters for rows unless props replaces one of the defaults;
// eight places, open.
RoomListEntry Room(const std::string& name, int players, net::Properties props = {}) {
  net::Properties base{{"MapName", "Harbor"}, {"GameMode", "TDM"}, {"RoundDuration", 180.f}, {"RT", 180.f}};
  for (auto& [k, v] : props) base[k] = v;
  return RoomListEntry{name, static_cast<std::uint8_t>(players), 8, true, base};
}

void BuildLobby(MenuWorld& w, int client) {
  w.Do(client, [](MenuScene& s) {
    engine::Engine::ConstructionScope scope(engine::Engine::Current());
    MenuLobbyBuilder::Build(engine::Engine::Current(), *s.menu);
  });
}

// Returns the text as stored, with its escapes, so a caller who wants what the player reads has to
// strip it.
std::string RowLabel(engine::GameObject* row, const char* child) {
  return row->transform().Find(child)->gameObject().GetComponent<ui::Label>()->text();
}

}  // namespace

// Rows keep the index of their snapshot entry: a skipped room leaves a null slot instead of
// closing the gap, which lets a slot number serve for both lists.
TEST(ConnectMenuRoomList, RowsSkipPrivateAndCraftedRoomsAndShowEscapedCutTexts) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  const std::string longName(100, 'x');
  const std::vector<RoomListEntry> snapshot{
      Room("QelP_secret", 1),
      Room("[ff0000]Red", 3),
      Room("bad map", 1, {{"MapName", 7}}),
      Room("bad mode", 1, {{"GameMode", 1.5f}}),
      Room(longName, 0, {{"MapName", "[-]" + longName}}),
  };
  struct Case {
    std::size_t slot;
    bool row;
    std::string name, mode, players, map;
  };
  // The players text stands four above the listed count, so 3 reads 7/8 and 0 reads 4/8. The cut
  // at 64 counts the peer's own characters before escaping: the last map keeps "[-]" and 61 of its
  // letters.
  const Case cases[] = {
      {0, false, "", "", "", ""},
      {1, true, "[ff0000]Red", "TDM", "7/8", "Harbor"},
      {2, false, "", "", "", ""},
      {3, false, "", "", "", ""},
      {4, true, longName.substr(0, 64), "TDM", "4/8", ("[-]" + longName).substr(0, 64)},
  };
  w.Do(a, [&](MenuScene& s) {
    s.menu->availableRooms = snapshot;
    s.menu->OdaAramaEkraniCalistir();
    EXPECT_TRUE(s.menu->odalariYaratti);
    ASSERT_EQ(s.menu->rooms.size(), snapshot.size());
    for (const Case& c : cases) {
      SCOPED_TRACE(c.slot);
      engine::GameObject* row = s.menu->rooms[c.slot].get();
      ASSERT_EQ(row != nullptr, c.row);
      if (!row) continue;
      // What a player reads is the peer's text itself, markup included, cut at 64 characters.
      EXPECT_EQ(ui::ColorMarkup::Strip(RowLabel(row, "RoomNameText")), c.name);
      EXPECT_EQ(ui::ColorMarkup::Strip(RowLabel(row, "GameModeText")), c.mode);
      EXPECT_EQ(RowLabel(row, "PlayersText"), c.players);
      EXPECT_EQ(ui::ColorMarkup::Strip(RowLabel(row, "Map")), c.map);
    }
    EXPECT_EQ(s.menu->roomObjeParent->transform().childCount(), 2);
  });
}

// The poller sets the button from the selection it found a tick earlier, so the two change one
// after the other, both when a row is picked and when it is let go.
TEST(ConnectMenuRoomList, SelectionFollowsTheRowToggleAndTheJoinButtonATickLater) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Do(a, [](MenuScene& s) {
    s.menu->availableRooms = {Room("QelP_p", 1), Room("one", 1), Room("two", 1)};
    s.menu->OdaAramaEkraniCalistir();
    s.menu->StartRoutine(s.menu->SeciliOdaKontrol());
    // Row 0 belongs to a private room and has no object, so the first row that can be picked is 1.
    s.menu->rooms[1]->GetComponent<ui::Toggle>()->setIsOn(true);
  });
  const auto state = [&] {
    return w.Get<std::pair<int, bool>>(a, [](MenuScene& s) {
      return std::pair{s.menu->selectedRoom, s.menu->joinButton->isEnabled()};
    });
  };
  // Slightly more than one tick, which keeps the later readings between ticks and not on their
  // edge.
  w.StepFor(0.12f);
  EXPECT_EQ(state(), std::pair(1, false));
  w.StepFor(0.1f);
  EXPECT_EQ(state(), std::pair(1, true));
  w.Do(a, [](MenuScene& s) { s.menu->rooms[1]->GetComponent<ui::Toggle>()->setIsOn(false); });
  w.StepFor(0.1f);
  // The selection is gone but the button is still enabled for this one tick.
  EXPECT_EQ(state(), std::pair(-1, true));
  w.StepFor(0.1f);
  EXPECT_EQ(state(), std::pair(-1, false));
}

// The server holds no room, so the refresh brings back an empty list. The data is replaced, while
// the row built from the earlier snapshot stays on screen.
TEST(ConnectMenuRoomList, AnEmptyRefreshKeepsTheRowsOfTheLastSnapshot) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Do(a, [](MenuScene& s) {
    s.menu->availableRooms = {Room("old", 2)};
    s.menu->OdaAramaEkraniCalistir();
    s.Press("RefreshRoom");
  });
  // The pointer is fetched once so that the wait can poll the menu's flag, since its condition
  // gets no scene passed in.
  ConnectMenu* menu = w.Get<ConnectMenu*>(a, [](MenuScene& s) { return s.menu; });
  w.StepUntil(a, [menu] { return !menu->refreshingRooms; });
  w.StepFor(0.2f);
  w.Do(a, [](MenuScene& s) {
    EXPECT_TRUE(s.menu->availableRooms.empty());
    EXPECT_EQ(s.menu->totalRooms, 0);
    EXPECT_GE(s.menu->currentPing, 0);
    EXPECT_EQ(s.menu->roomObjeParent->transform().childCount(), 1);
    EXPECT_TRUE(s.shown("loobyButtonsGO"));
    EXPECT_FALSE(s.shown("refreshingCustomTextGO"));
  });
}

// The typed text is put behind the private prefix and compared exactly, so "ABC" misses QelP_abc,
// and a room of another mode counts as not found. Input of dots alone counts as no name and gets
// its own message before any search.
TEST(ConnectMenuRoomList, TheSearchJoinsOnlyAnExactlyNamedPrivateTdmRoomWithAPlace) {
  struct Case {
    const char* typed;
    const char* mode;  // of the host's room "QelP_abc"
    bool joins;
    const char* status;
  };
  for (const Case& c :
       {Case{"abc", "TDM", true, ""}, Case{"ABC", "TDM", false, "Room not found!"},
        Case{"abc", "FFA", false, "Room not found!"}, Case{"...", "TDM", false, "Enter Room Name!"}}) {
    SCOPED_TRACE(std::string(c.typed) + " " + c.mode);
    MenuWorld w;
    const int host = w.AddClient("host");
    const int a = w.AddClient("ann");
    BuildLobby(w, a);
    w.Do(host, [&](MenuScene& s) {
      s.menu->StartRoutine(s.menu->JoinCreateRoom("QelP_abc", "Harbor", 4, c.mode, 180.f, -1, true));
    });
    w.StepUntilInRoom(host);
    w.Do(a, [&](MenuScene& s) {
      s.menu->searchingRoomName->setText(c.typed);
      s.Press("JoinBySearching");
    });
    if (c.joins) {
      w.StepUntilInRoom(a);
      EXPECT_EQ(w.Get<std::string>(a, [](MenuScene&) { return Net::RoomName(); }), "QelP_abc");
      // A client in a room has no status to check, so the rest is for the refused rows only.
      continue;
    }
    // Long enough for the search to give up, after which its status text is final.
    w.StepFor(6.f);
    EXPECT_FALSE(w.InRoom(a));
    w.Do(a, [&](MenuScene& s) {
      EXPECT_EQ(s.text("createDurumText"), c.status);
      if (std::string(c.typed) != "...") {
        EXPECT_FALSE(s.shown("searcingTheRoom"));
      }
    });
  }
}

// A flag left set by an earlier join would keep the search from taking any room. OnJoinRoomFailed
// has to clear it, and it is called directly here so that no real failure has to be staged.
TEST(ConnectMenuRoomList, AfterAFailedJoinTheSearchFindsTheRoomAgain) {
  MenuWorld w;
  const int host = w.AddClient("host");
  const int a = w.AddClient("ann");
  BuildLobby(w, a);
  w.Do(host, [](MenuScene& s) {
    s.menu->StartRoutine(s.menu->JoinCreateRoom("QelP_abc", "Harbor", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(host);
  w.Do(a, [](MenuScene& s) {
    s.menu->quickPlayOdaBuldu = true;  // an earlier road's join
    s.menu->OnJoinRoomFailed(net::JoinError::NotFound, "gone");
    s.menu->searchingRoomName->setText("abc");
    s.Press("JoinBySearching");
  });
  w.StepUntilInRoom(a);
}
