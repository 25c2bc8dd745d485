// The menu's offline starts (tutorial, one-against-one, the menu's single-player match) and the bots'
// identities, on whole menu clients whose joined rooms stay in the menu scene.
#include <gtest/gtest.h>

#include <regex>

#include "lobby/LigSistemi.h"
#include "match/MatchRoomKeys.h"
#include "tests/lobby/MenuWorld.h"

using namespace lobbytest;
using engine::Engine;

namespace {

// The order matters: the keys lists of the offline cases are matched to these names by position.
const char* const kKeys[] = {"SingleMode", "ghostMode", "NationMatch", "QuickPlayMode", "PrivateRoom", "VS"};
// Written to each key before the press. No handler stores this value, so finding it afterwards
// proves that the key was left alone.
constexpr int kUntouched = -7;

// Adds the fake-opponent panel to a client's menu scene: three panels and the card's name label.
LigSistemi* AddLigSistemi(int countries, int names) {
  // Works on the current engine, so it has to be called inside a client's Do. Each name spells its
  // own position, for example c7n19 for country 7 and name 19, which lets a test read from the
  // text which draws were used. Zero countries leaves no lists at all, while zero names leaves
  // lists that are empty.
  Engine& e = Engine::Current();
  Engine::ConstructionScope scope(e);
  auto* lig = e.CreateGameObject("LigSistemi")->AddComponent<LigSistemi>();
  lig->startToPlayGo = e.CreateGameObject("startToPlay");
  lig->searchingGO = e.CreateGameObject("searching");
  lig->rakipGO = e.CreateGameObject("rakip");
  lig->rakipIsim = e.CreateGameObject("rakipIsim")->AddComponent<ui::Label>();
  lig->rakipBayrak = e.CreateGameObject("rakipBayrak")->AddComponent<ui::Sprite>();
  lig->ulkeInfo = UlkeInfo::Shipped();
  for (int c = 0; c < countries; ++c) {
    Names n;
    for (int k = 0; k < names; ++k) n.names.push_back("c" + std::to_string(c) + "n" + std::to_string(k));
    lig->dostRakipUlkeIsimleri.push_back(n);
  }
  return lig;
}

}  // namespace

// Each handler runs on a fresh client and must end in an offline room, even when the client was
// connected to the server before the press. The VS_Mode row, for example, reads SingleMode 0,
// ghostMode 1, NationMatch 1, QuickPlayMode 1, PrivateRoom not written and VS 1.
TEST(ConnectMenu, OfflineStartsSaveTheirKeysAndCreateTheirRoom) {
  struct Case {
    const char* handler;
    bool connectedFirst;
    std::vector<int> keys;  // kKeys in order; kUntouched: not written
    const char* map;
    float duration;
  };
  const Case cases[] = {
      {"Tutor", false, {1, 0, 0, kUntouched, 0, 1}, "Tutor", 1200.f},
      {"VS_Mode", true, {0, 1, 1, 1, kUntouched, 1}, "Ice Town", 120.f},
      {"SinglePlayer", true, {1, 0, kUntouched, kUntouched, 0, kUntouched}, "Single0", 600.f},
      {"SinglePlayer", false, {1, 0, kUntouched, kUntouched, 0, kUntouched}, "Single0", 600.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + (c.connectedFirst ? ", connected first" : ""));
    MenuWorld w;
    const int a = w.AddClient("ann");
    w.Do(a, [&](MenuScene&) {
      for (const char* key : kKeys) SaveManager::SetInt(key, kUntouched);
      AddLigSistemi(16, 20);
      if (c.connectedFirst) {
        ASSERT_TRUE(Net::Connect("1.45"));
      }
    });
    // Rows that start unconnected pass at once; the others wait, so that the press really meets a
    // live connection.
    w.StepUntil(a, [&] { return !c.connectedFirst || Net::IsConnected(); });
    w.Press(a, c.handler);
    w.StepUntil(
        a, [] { return Net::InRoom(); }, 300);
    w.Do(a, [&](MenuScene&) {
      EXPECT_TRUE(Net::OfflineMode());
      // The fallback of -1 differs from kUntouched, so a key that had been deleted would not pass
      // for one left alone.
      for (std::size_t i = 0; i < c.keys.size(); ++i)
        EXPECT_EQ(SaveManager::GetInt(kKeys[i], -1), c.keys[i]) << kKeys[i];
      // The number behind the prefix is drawn at random, so only its shape can be checked here.
      EXPECT_TRUE(std::regex_match(Net::RoomName(), std::regex("Oda[0-9]{1,6}"))) << Net::RoomName();
      const net::Properties& p = Net::RoomProperties();
      EXPECT_EQ(p.at("MapName"), net::Value(std::string(c.map)));
      EXPECT_EQ(p.at("GameMode"), net::Value(std::string("TDM")));
      EXPECT_EQ(p.at("RoundDuration"), net::Value(c.duration));
      EXPECT_EQ(Net::CurrentRoomOptions().masterOnlyKeys, MatchRoomKeys::MasterOnly());
      EXPECT_TRUE(Net::CurrentRoomOptions().cleanupOnLeave);
    });
  }
}

// Brackets the delay from both sides: no room after 1.0 s, a room after 1.3 s, with the loading
// bar covering the time between.
TEST(ConnectMenu, TutorialRoomComesAboutOneSecondAfterThePress) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Press(a, "Tutor");
  w.StepFor(1.0f);
  EXPECT_FALSE(w.InRoom(a));
  EXPECT_TRUE(w.Get<bool>(a, [](MenuScene& s) { return s.shown("loadingBarGO") && !s.shown("quick1vs1"); }));
  w.StepFor(0.3f);
  EXPECT_TRUE(w.InRoom(a));
}

// With the search drawn as 3 s, the card is still hidden at 3.0 s and shown at 3.2 s. The room is
// not there at 5.5 s but is at 5.9 s, so the card stays up for roughly two and a half seconds.
TEST(ConnectMenu, OneAgainstOneShowsTheSearchThenTheCardThenMakesTheRoom) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  LigSistemi* lig = nullptr;
  w.Do(a, [&](MenuScene& s) {
    lig = AddLigSistemi(16, 20);
    // Any value other than 0 will do; it shows that the press resets the counter.
    s.menu->loadingSayacInt = 42;
    // The card's country and name, the 2..5 s search drawn as 3 s, then the room's number.
    Engine::Current().random().ScriptIntDraws({7, 19, 1234});
    Engine::Current().random().ScriptFloatDraws({3.f});
  });
  w.Press(a, "VS_Mode");
  w.Do(a, [&](MenuScene& s) {
    EXPECT_EQ(s.menu->loadingSayacInt, 0);
    EXPECT_FALSE(s.menu->mapKontrol);
    EXPECT_TRUE(lig->searchingGO->activeSelf());
    EXPECT_FALSE(lig->rakipGO->activeSelf());
    EXPECT_FALSE(lig->startToPlayGo->activeSelf());
    EXPECT_EQ(SaveManager::GetString("rakip0"), "c7n19");
    EXPECT_EQ(lig->rakipIsim->text(), "c7n19");
    EXPECT_EQ(lig->rakipBayrak->spriteName(), "7");
    EXPECT_EQ(SaveManager::GetInt("GelenUlke", -1), -1);  // the card's country is not saved
    for (const char* hidden :
         {"quick1vs1", "customButtonGO", "gameSelectBackButtonGO", "gameSelectPanelleri"})
      EXPECT_FALSE(s.shown(hidden)) << hidden;
  });
  w.StepFor(3.0f);
  EXPECT_FALSE(w.Get<bool>(a, [&](MenuScene&) { return lig->rakipGO->activeSelf(); }));
  w.StepFor(0.2f);
  EXPECT_TRUE(w.Get<bool>(
      a, [&](MenuScene&) { return lig->rakipGO->activeSelf() && !lig->searchingGO->activeSelf(); }));
  w.StepFor(2.3f);
  EXPECT_FALSE(w.InRoom(a));
  w.StepFor(0.4f);
  EXPECT_TRUE(w.InRoom(a));
  // The third scripted number went into the room's name, so the card took exactly two integer
  // draws before it.
  w.Do(a, [](MenuScene&) { EXPECT_EQ(Net::RoomName(), "Oda1234"); });
}

TEST(ConnectMenu, BotIdentitiesDrawCountryNameAndOneInFourPlayerNumbers) {
  MenuWorld w;
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    s.menu->dostRakipUlkeIsimleri = AddLigSistemi(3, 5)->dostRakipUlkeIsimleri;
    // Per slot: country, name, the one-in-four draw (0 replaces the name), then its number.
    engine::RandomGenerator& random = Engine::Current().random();
    // A slot takes three draws, or four when the third is 0. Split by slot this reads 2 4 1, then
    // 0 0 0 12345, then 1 3 3, then 2 1 0 99998: fourteen in all. The name is drawn even where a
    // player number replaces it afterwards.
    random.ScriptIntDraws({2, 4, 1, 0, 0, 0, 12345, 1, 3, 3, 2, 1, 0, 99998});
    random.RecordDraws(true);
    s.menu->DostRakipIsimBelirle();
    random.RecordDraws(false);
    const std::pair<int, const char*> expected[] = {
        {2, "c2n4"}, {0, "Player 12345"}, {1, "c1n3"}, {2, "Player 99998"}};
    for (int n = 0; n < 4; ++n) {
      EXPECT_EQ(SaveManager::GetInt("rakipUlke" + std::to_string(n), -1), expected[n].first) << n;
      EXPECT_EQ(SaveManager::GetString("rakipName" + std::to_string(n)), expected[n].second) << n;
    }
    // The menu keeps the country of the last slot.
    EXPECT_EQ(s.menu->randomUlke, 2);
    EXPECT_EQ(random.scriptedIntsLeft(), 0u);
    const std::vector<engine::RandomGenerator::IntDraw>& d = random.intDraws();
    ASSERT_EQ(d.size(), 14u);
    EXPECT_EQ(d[0], (engine::RandomGenerator::IntDraw{0, 3, 2}));  // country over the lists
    EXPECT_EQ(d[1], (engine::RandomGenerator::IntDraw{0, 5, 4}));  // name over its country's
    EXPECT_EQ(d[2], (engine::RandomGenerator::IntDraw{0, 4, 1}));  // one in four
    // Index 6 is the fourth draw of the second slot. The upper bound is exclusive, as with the
    // list sizes above, so 99998 is the highest number a bot can get.
    EXPECT_EQ(d[6], (engine::RandomGenerator::IntDraw{11111, 99999, 12345}));
  });
}

// The ranges are the smaller of the list size and a fixed cap, 16 countries and 20 names. With no
// countries nothing is drawn. With countries but no names the country is still drawn, yet no name
// is saved.
TEST(LigSistemi, DrawsWithinShortListsAndNamesNobodyWithoutThem) {
  struct Case {
    int countries, names;
    std::vector<int> draws;
    const char* name;  // nullptr: nothing saved
    int countryRange, nameRange;
  };
  const Case cases[] = {
      {20, 30, {15, 19}, "c15n19", 16, 20},  // the draws stay within 16 countries and 20 names
      {3, 2, {2, 1}, "c2n1", 3, 2},
      {0, 0, {}, nullptr, 0, 0},
      {2, 0, {1}, nullptr, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.countries) + " countries, " + std::to_string(c.names) + " names");
    MenuWorld w;
    const int a = w.AddClient("ann");
    w.Do(a, [&](MenuScene&) {
      LigSistemi* lig = AddLigSistemi(c.countries, c.names);
      engine::RandomGenerator& random = Engine::Current().random();
      random.RecordDraws(true);
      random.ScriptIntDraws(c.draws);
      lig->Searching();
      EXPECT_EQ(SaveManager::GetString("rakip0", "none"), c.name ? c.name : "none");
      // An equal count shows that Searching neither draws once more nor stops early, which the
      // script alone would not reveal.
      EXPECT_EQ(random.intDraws().size(), c.draws.size());
      if (!random.intDraws().empty()) {
        EXPECT_EQ(random.intDraws()[0].max, c.countryRange);
      }
      if (random.intDraws().size() > 1) {
        EXPECT_EQ(random.intDraws()[1].max, c.nameRange);
      }
      // Reset has to restore the starting panel even in the rows where nobody was found.
      lig->Reset();
      EXPECT_TRUE(lig->startToPlayGo->activeSelf());
      EXPECT_FALSE(lig->searchingGO->activeSelf() || lig->rakipGO->activeSelf());
    });
  }
}
