// The lobby's hand-off of a joined room: the published player properties, the held messages, the load
// with its searching bar, the match controller placed in the map, and the roads back when the room
// names no loadable map or the map has no spawn registry.
#include <gtest/gtest.h>

#include "core/settings/GameSettings.h"
#include "match/RoomController.h"
#include "tests/lobby/MenuWorld.h"

using namespace lobbytest;
using net::Value;

namespace {

// The active scene is asked for inside Get, so the answer is that of the given client and not of
// another one in the same world.
int ActiveScene(MenuWorld& w, int client) {
  return w.Get<int>(client, [](MenuScene&) { return engine::SceneManager::GetActiveScene().buildIndex; });
}

}  // namespace

// Follows the hand-off step by step: on entering the room the properties are out and dispatch is
// paused, one step later the map is active, and two steps after that the controller has replaced
// the menu.
TEST(ConnectMenu, AJoinedRoomPublishesThePlayerHoldsMessagesAndLoadsItsMapWithProgress) {
  MenuWorld w(HandOff::On);
  const int a = w.AddClient("ann");
  ui::ProgressBar* bar = nullptr;
  ui::Label* text = nullptr;
  w.Do(a, [&](MenuScene& s) {
    // The bar and its label are kept here so the test can read them after the load.
    text = s.labels["loadingText"];
    Engine::Current().DontDestroyOnLoad(&text->gameObject());
    Engine::Current().DontDestroyOnLoad(s.screens["loadingBarGO"]);
    // Three different numbers, so that a mix-up of keys would show. GelenUlke is published as
    // RakipUlkeInt and ArmorSeviye as ArmorLv.
    SaveManager::SetInt("UlkeInt", 5);
    SaveManager::SetInt("GelenUlke", 9);
    SaveManager::SetInt("ArmorSeviye", 3);
    bar = s.screens["loadingBarGO"]->AddComponent<ui::ProgressBar>();
    s.menu->searchingBar = bar;
    s.menu->StartRoutine(s.menu->JoinCreateRoom("R", "Harbor", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(a);
  w.Do(a, [&](MenuScene& s) {
    const net::Player me = Net::LocalPlayer();
    EXPECT_EQ(*me.Get("UlkeInt"), Value(5));
    EXPECT_EQ(*me.Get("RakipUlkeInt"), Value(9));
    EXPECT_EQ(*me.Get("ArmorLv"), Value(3));
    // Messages stay held from here until the match controller exists to receive them.
    EXPECT_TRUE(Net::DispatchPaused());
    EXPECT_EQ(text->text(), "%0");
    EXPECT_EQ(bar->value(), 0.f);
    // The routine that finishes the hand-off runs on the menu's object, so the object has to leave
    // the menu scene before that scene is unloaded.
    EXPECT_EQ(s.menu->gameObject().sceneHandle(), engine::kKeepAliveScene) << "it must outlive the load";
  });
  w.Step();
  EXPECT_EQ(ActiveScene(w, a), 3);
  w.Do(a, [&](MenuScene&) {
    // The map is already active while the progress still stands at 0.9, shown as a whole
    // percentage after the sign.
    EXPECT_EQ(text->text(), "%90");
    EXPECT_FLOAT_EQ(bar->value(), 0.9f);
  });
  w.Step(2);
  w.Do(a, [](MenuScene&) {
    // Once the controller is placed the menu has no work left; it was moved out of its scene, so
    // the load alone would not have removed it.
    EXPECT_EQ(Engine::Current().FindObjectOfType<ConnectMenu>(true), nullptr);
    ASSERT_NE(RoomController::Static(), nullptr);
    EXPECT_EQ(RoomController::Static()->gameObject().name(), "_RoomController(Clone)");
    EXPECT_FALSE(Net::DispatchPaused()) << "the controller resumed dispatch";
  });
}

// The joining client asks for Harbor each time, but the room exists already and its own MapName
// decides. An unknown name, a path, a number and a missing entry all end the same way: the room is
// left and nothing is loaded.
TEST(ConnectMenu, ARoomWhoseMapIsNotAShippedMapIsLeftLikeARefusedJoin) {
  MenuWorld w(HandOff::On);
  const int host = w.AddClient("host");
  const int a = w.AddClient("ann");
  // Rooms made by a client that does not play by the lobby's rules.
  w.Do(host, [](MenuScene& s) {
    // Without its menu this client never runs the hand-off, so it can sit in a room whose map
    // cannot be loaded.
    Engine::Current().Destroy(&s.menu->gameObject());
    ASSERT_TRUE(Net::Connect("1.45"));
  });
  w.StepUntil(host, [] { return Net::IsConnected(); });
  const std::vector<std::pair<std::string, net::Properties>> rooms{
      {"Atlantis", {{"MapName", "Atlantis"}, {"GameMode", "TDM"}}},
      {"A path", {{"MapName", "../Harbor"}}},
      {"A number", {{"MapName", 3}}},
      {"No map", {{"GameMode", "TDM"}}},
  };
  for (const auto& room : rooms) {
    SCOPED_TRACE(room.first);
    w.Do(host, [&](MenuScene&) { ASSERT_TRUE(Net::CreateRoom(room.first, {}, room.second)); });
    w.StepUntil(host, [] { return Net::InRoom(); });
    w.Do(a, [&](MenuScene& s) {
      // The wait below also ends on an error text, so the text of the previous round has to go
      // first.
      GameSettings::errorText.clear();
      // Everything starts out visible, which makes the hidden loading bar further down the work of
      // the refusal.
      s.ShowAll(true);
      s.menu->StartRoutine(s.menu->JoinCreateRoom(room.first, "Harbor", 4, "TDM", 180.f, -1, true));
    });
    w.StepUntil(a, [] { return Net::InRoom() || !GameSettings::errorText.empty(); });
    w.Step(2);
    w.Do(a, [](MenuScene& s) {
      EXPECT_FALSE(Net::InRoom());
      EXPECT_FALSE(Net::DispatchPaused());
      EXPECT_EQ(GameSettings::errorText, "Unable to create / join new room, please try again");
      EXPECT_EQ(s.text("gameSelectInfo"), "Unable to Connect to Server, Please Try Again...");
      EXPECT_TRUE(s.shown("gameSelectEkrani"));
      EXPECT_FALSE(s.shown("loadingBarGO"));
      EXPECT_NE(s.menu->gameObject().sceneHandle(), engine::kKeepAliveScene);
    });
    EXPECT_NE(ActiveScene(w, a), 3) << "nothing loaded";
    EXPECT_TRUE(w.Logged(a, "ConnectMenu.Loading: room \"" + room.first + "\" left"));
    // The host can only create the next room after it has left this one.
    w.Do(host, [](MenuScene&) { Net::LeaveRoom(); });
    w.StepUntil(host, [] { return !Net::InRoom(); });
  }
}

TEST(ConnectMenu, AMapWithoutItsSpawnRegistrySendsThePlayerBackToTheMenuScene) {
  MenuWorld w(HandOff::On);
  const int a = w.AddClient("ann");
  w.Do(a, [](MenuScene& s) {
    // Replaces scene 3 by one that holds a single plain object, so the load itself succeeds and
    // the failure shows up only when the controller is to be placed.
    Engine::Current().scenes().Register(3, "Harbor", [](Engine& e) { e.CreateGameObject("Sea"); });
    s.menu->StartRoutine(s.menu->JoinCreateRoom("R", "Harbor", 4, "TDM", 180.f, -1, true));
  });
  w.StepUntilInRoom(a);
  w.StepUntil(
      a, [] { return engine::SceneManager::GetActiveScene().buildIndex == 1; }, 20);
  w.Do(a, [](MenuScene&) {
    EXPECT_FALSE(Net::InRoom());
    EXPECT_FALSE(Net::DispatchPaused());
    // The search covers the kept-alive scene too, so a menu left over from the hand-off would be
    // found here.
    EXPECT_EQ(Engine::Current().FindObjectOfType<ConnectMenu>(true), nullptr) << "scene 1 brings its own";
    EXPECT_EQ(RoomController::Static(), nullptr);
    EXPECT_TRUE(Engine::Current().log().Contains("scene \"Harbor\" has no spawn registry or welcome camera"));
  });
}

// The menu is kept alive across both loads, so it is present to react to each of them and still
// has to place nothing.
TEST(ConnectMenu, LoadingTheStartOrMenuScenePlacesNoMatchController) {
  MenuWorld w(HandOff::On);
  const int a = w.AddClient("ann");
  for (int index : {1, 0}) {
    w.Do(a, [&](MenuScene& s) {
      Engine::Current().DontDestroyOnLoad(&s.menu->gameObject());
      engine::SceneManager::LoadScene(index);
    });
    w.Step(2);
    w.Do(a, [&](MenuScene&) {
      EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, index);
      EXPECT_EQ(RoomController::Static(), nullptr);
      EXPECT_NE(Engine::Current().FindObjectOfType<ConnectMenu>(), nullptr);
    });
  }
}
