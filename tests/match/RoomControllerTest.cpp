// The match controller with whole clients: the hand-off into its scene, the five set-up steps, late
// joiners, a master who changes during the load, the heartbeat and take-over, the room service's
// refusals, the windows, membership lines and the leave road.
#include <gtest/gtest.h>

#include <regex>

#include "match/MatchRoomKeys.h"
#include "match/Nuvio_Control.h"
#include "match/SpawnManager.h"
#include "platform/input/Keyboard.h"
#include "player/PlayerNetwork.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;
using net::Value;

namespace {

// Compares the whole right-hand text, so a line that merely contains the words does not count. A
// count rather than a yes or no lets callers assert exactly one line and so catch duplicates.
int LinesWith(const RoomController& rc, const std::string& right) {
  int n = 0;
  for (const auto& line : rc.actionReports) n += line.rightText == right;
  return n;
}

}  // namespace

// ---- hand-off and set-up ---------------------------------------------------------------------------------

TEST(RoomController, AnOfflineMatchComesThroughTheHandOffAndSetsUpAFreshRound) {
  MatchWorld w;
  // The saved values are written before the client joins, because the join publishes them: the
  // test later expects 7 under "UlkeInt" and 2 under "ArmorLv", which is the published key for the
  // saved "ArmorSeviye".
  const int a = w.AddClient("ann", [] {
    SaveManager::SetInt("UlkeInt", 7);
    SaveManager::SetInt("ArmorSeviye", 2);
  });
  w.JoinAndSetUp(a, {.offline = true});
  w.WithRc(a, [](RoomController& rc) {
    EXPECT_EQ(rc.gameObject().name(), "_RoomController(Clone)");
    ASSERT_NE(rc.view(), nullptr);
    EXPECT_EQ(rc.view()->viewId(), 100);
    EXPECT_EQ(GameSettings::rc.get(), &rc);
    EXPECT_EQ(Engine::Current().FindObjectOfType<ConnectMenu>(true), nullptr) << "the lobby is gone";
    // Dispatch is held while a client loads the map; by the end of set-up it must be running
    // again, or no further room event would reach the controller.
    EXPECT_FALSE(Net::DispatchPaused());

    const SpawnManager* spawns = SpawnManager::Static();
    ASSERT_NE(spawns, nullptr);
    EXPECT_EQ(rc.transform().position(), spawns->WelcomeCamera->transform().position());
    EXPECT_EQ(rc.transform().rotation(), spawns->WelcomeCamera->transform().rotation());
    EXPECT_EQ(rc.teamASpawnPoints, spawns->SpawnPointsA);
    EXPECT_EQ(rc.teamBSpawnPoints, spawns->SpawnPointsB);
    for (const auto& p : rc.teamASpawnPoints) EXPECT_TRUE(p) << "every entry is a point of the map";

    const net::Properties expected{
        {"GameStatus", 0}, {"RT", 270}, {"TeamAScore", 0}, {"TeamBScore", 0}, {"AIspawn", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(*Net::RoomProperty(key), value) << key;
    // The type is asserted before the value is dereferenced. The reference time depends on when
    // the round began, so it is compared with the controller's own copy instead of a constant.
    ASSERT_TRUE(Net::RoomProperty("ReferenceTime")->Is<float>());
    EXPECT_EQ(rc.referenceTime, *Net::RoomProperty("ReferenceTime")->Get<float>());
    EXPECT_EQ(Net::CurrentRoomOptions().masterOnlyKeys, MatchRoomKeys::MasterOnly());

    const net::Player me = Net::LocalPlayer();
    // Nobody has spawned yet, so health and armour are published as -1, the same value the
    // controller holds in currentHP and currentArmor further down.
    const net::Properties mine{{"Kills", 0},        {"Deaths", 0},  {"Team", 0},    {"PlayerHP", -1},
                               {"PlayerArmor", -1}, {"UlkeInt", 7}, {"ArmorLv", 2}, {"RakipUlkeInt", 0}};
    for (const auto& [key, value] : mine) EXPECT_EQ(*me.Get(key), value) << key;
    // The ping differs from run to run, so just its type is checked.
    EXPECT_TRUE(me.Get("Ping")->Is<std::int32_t>());

    EXPECT_EQ(rc.currentGameMode, "TDM");
    EXPECT_EQ(GameSettings::currentGameMode, "TDM");
    EXPECT_EQ(rc.roundDuration, 30.f);
    EXPECT_EQ(rc.currentKillLimit, -1);
    EXPECT_EQ(rc.currentHP, -1);
    EXPECT_EQ(rc.currentArmor, -1);
    // The pattern must match the whole string and accepts numbers from 1000 to 8999. The number is
    // drawn at random, so the test can check its range but not its value.
    EXPECT_TRUE(std::regex_match(rc.dostIsimler[0], std::regex("Player [1-8][0-9]{3}"))) << rc.dostIsimler[0];
    for (const std::string& name : rc.dostIsimler)
      EXPECT_EQ(name, rc.dostIsimler[0]) << "one draw for all four";
  });
}

TEST(RoomController, ALateJoinerDuringAResultTakesItAsAlreadyNoticed) {
  MatchWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.JoinAndSetUp(a);
  // Puts the room into status 2 before bob joins, so that bob's first sight of the round is a
  // result already in progress.
  w.WithRc(a, [](RoomController& rc) { rc.ResetGameStatus(2, net::Player()); });
  w.JoinAndSetUp(b);
  w.WithRc(b, [](RoomController& rc) {
    EXPECT_EQ(rc.currentGameStatus, 2);
    // A controller notices a phase change by comparing the previous status with the current one.
    // Both must be 2 here; a previous status of 0 would make the joiner treat the old result as
    // new.
    EXPECT_EQ(rc.previousGameStatus, 2);
    EXPECT_EQ(rc.referenceTime, *Net::RoomProperty("ReferenceTime")->Get<float>());
    // The odd position is a marker. Round-end actions would move this camera, so finding it still
    // at (1, 2, 3) after the next room update shows that they did not run.
    rc.welcomeCameraTransform->transform().setPosition({1.f, 2.f, 3.f});
  });
  // Another update of the room in the same result phase: no round-end actions on the joiner.
  w.WithRc(a, [](RoomController& rc) { rc.AddTeamScoreAI(1); });
  // Waiting until the score has arrived proves that bob has handled the update. Without the wait,
  // the camera check could pass simply because nothing had been received yet.
  w.StepUntil(b, [] { return RoomController::Static()->teamAScore == 1; });
  w.WithRc(b, [](RoomController& rc) {
    EXPECT_LT(glm::distance(rc.welcomeCameraTransform->transform().position(), engine::Vec3(1.f, 2.f, 3.f)),
              1e-4f);
  });
  // The next round is noticed as one.
  w.StepUntil(
      b, [] { return RoomController::Static()->currentGameStatus == 0; }, 200);
  // Read with no step after the status turned 0, so the previous status has to follow within the
  // same frame in which the new round is seen.
  EXPECT_EQ(w.Rc<int>(b, [](RoomController& rc) { return rc.previousGameStatus; }), 0);
}

TEST(RoomController, AClientThatBecomesMasterWhileLoadingKeepsTheRunningRound) {
  MatchWorld w;
  const int a = w.AddClient("ann");
  const int b = w.AddClient("bob");
  w.JoinAndSetUp(a);
  // Lets part of the round pass, so that a round restarted by the new master could be told apart
  // from one that carries on.
  w.StepFor(3.f);
  w.WithRc(a, [](RoomController& rc) {
    for (int i = 0; i < 3; ++i) rc.AddTeamScoreAI(1);
  });
  // Gives the three points time to reach the room before ann goes; bob can learn them from the
  // room alone.
  w.Step(2);
  // Saved while ann is still there, since her controller cannot be asked once she has left the
  // room.
  const float reference = w.Rc<float>(a, [](RoomController& rc) { return rc.referenceTime; });
  w.Join(b);
  // Stops in the narrow window the test is about: bob is a member of the room, but his dispatch is
  // paused for the load. If ann left later, bob would already have a running controller and the
  // case would be an ordinary hand-over.
  w.StepUntil(b, [] { return Net::InRoom() && Net::DispatchPaused(); });
  w.Do(a, [] { Net::LeaveRoom(); });
  w.StepUntil(b, [] { return RoomController::Static() && RoomController::Static()->doneSetup; });
  EXPECT_TRUE(w.IsMaster(b));
  // Two more frames give a mistaken fresh-round write by the new master time to show up in the
  // room before the checks.
  w.Step(2);
  EXPECT_EQ(w.RoomInt(b, "TeamAScore"), 3);
  w.WithRc(b, [&](RoomController& rc) {
    EXPECT_EQ(*Net::RoomProperty("ReferenceTime")->Get<float>(), reference);
    EXPECT_EQ(rc.referenceTime, reference);
    EXPECT_EQ(rc.teamAScore, 3);
    // The round time counts down from 30. At least 3 s had passed before the hand-over, so about
    // 27 or less must remain; a restarted round would still be close to 30.
    EXPECT_LT(rc.currentRoundTime, 30.f - 2.f) << "the round goes on from where it was";
  });
}

// ---- heartbeat and take-over ----------------------------------------------------------------------------

namespace {

// Three clients in one online room with the actor numbers 1, 2 and 5 (3 and 4 joined and left).
struct ThreeActors {
  MatchWorld w;
  int one = 0, two = 0, five = 0;
  // Both arrays are indexed by client, not by actor number. Entries 2 and 3 stay unused, because
  // those clients leave before anyone subscribes.
  std::vector<int> switches[5];  // masterSwitched seen per client: the new master's actor
  double switchedAt[5] = {};     // network time of the last switch per client

  // Clients join in order, so client i becomes actor i + 1, and then clients 2 and 3 leave. The
  // gap between actors 2 and 5 matters: a successor worked out as "actor plus one" would fail. The
  // handlers capture this, so the object must stay in place while its world is stepped.
  ThreeActors() {
    const char* names[] = {"ann", "bob", "cat", "dan", "eve"};
    for (int i = 0; i < 5; ++i) w.AddClient(names[i]);
    for (int i = 0; i < 5; ++i) {
      w.JoinAndSetUp(i);
      EXPECT_EQ(w.Actor(i), i + 1);
    }
    for (int i : {2, 3}) w.Do(i, [] { Net::LeaveRoom(); });
    w.Step(5);
    one = 0, two = 1, five = 4;
    for (int i : {one, two, five}) {
      w.Do(i, [this, i] {
        Net::Events().masterSwitched.Subscribe([this, i](const net::Player& p) {
          switches[i].push_back(p.actorNumber());
          switchedAt[i] = Net::Time();
        });
      });
    }
  }

  // Returns the master as this client knows it, as an actor number. Compare it with Actor(client),
  // not with the client index.
  int MasterSeenBy(int client) {
    return w.Get<int>(client, [] { return Net::MasterClient().actorNumber(); });
  }
  double LastHeartbeat(int client) {
    return w.Rc<double>(client, [](RoomController& rc) { return rc.lastMasterStateTime; });
  }
  // Silences the master `silent` right after a heartbeat of its has reached `expectedClient`, and
  // steps until that client is master.
  void SilenceUntilTakenOver(int silent, int expectedClient, int forger) {
    // Waits for the stored time to change, so the silence starts just after a heartbeat.
    // Heartbeats come every 2 s; starting at a random moment would blur the measured gap by up to
    // that much.
    const double before = LastHeartbeat(expectedClient);
    for (int frame = 0; frame < 100 && LastHeartbeat(expectedClient) == before; ++frame) w.Step();
    w.Do(silent, [] { Net::TestSilence(true); });
    // The caller passes a client index, while the master is known by actor number: client 4, for
    // example, is actor 5.
    const int expected = w.Actor(expectedClient);
    for (int frame = 0; frame < 200 && MasterSeenBy(expectedClient) != expected; ++frame) {
      // A member who is not master keeps sending the heartbeat call: it must not count.
      w.WithRc(forger, [](RoomController& rc) { rc.RPC("SendMasterState", net::RpcTarget::All); });
      w.Step();
    }
    EXPECT_EQ(MasterSeenBy(expectedClient), expected);
    // The former master must be able to send again, because a later case uses it as the forger or
    // as the successor.
    w.Do(silent, [] { Net::TestSilence(false); });
  }
};

}  // namespace

TEST(RoomController, OnlyTheSuccessorTakesOverASilentMasterAboutFourSecondsAfterItsLastHeartbeat) {
  ThreeActors t;
  ASSERT_EQ(t.MasterSeenBy(t.five), 1);
  struct Case {
    int silent, successor, forger;
  };
  // The role goes to the next higher actor still present and wraps round at the end: 1 to 2, 2 to
  // 5, 5 to 1. The order of the cases matters, since each starts with the master that the previous
  // one left behind.
  const Case cases[] = {{t.one, t.two, t.five}, {t.two, t.five, t.one}, {t.five, t.one, t.two}};
  for (const Case& c : cases) {
    SCOPED_TRACE("master " + std::to_string(t.w.Actor(c.silent)));
    // One client's count can stand for all three, because every earlier hand-over was asserted to
    // be seen once by each of them.
    const std::size_t before = t.switches[c.successor].size();
    t.SilenceUntilTakenOver(c.silent, c.successor, c.forger);
    // Measured on the successor, from the last heartbeat it accepted to the switch it saw. Had the
    // forged calls counted, they would have kept moving that time forward and the gap would fall
    // below the lower bound.
    const double gap = t.switchedAt[c.successor] - t.LastHeartbeat(c.successor);
    // The fourth silent check asks; the service grants the role once it has heard nothing for 3 s,
    // and a refusal costs one more second.
    EXPECT_GT(gap, 3.0);
    // About 4 s to the first request, 1 s more if it is refused once, and a quarter of a second of
    // slack.
    EXPECT_LT(gap, 5.25);
    for (int i : {t.one, t.two, t.five}) {
      ASSERT_EQ(t.switches[i].size(), before + 1) << "one hand-over, seen once by everyone";
      EXPECT_EQ(t.switches[i].back(), t.w.Actor(c.successor));
    }
  }
}

TEST(RoomController, ALiveMasterKeepsItsRoleWhateverOthersAsk) {
  ThreeActors t;
  t.w.StepFor(3.f);
  // Actor 5 is not the successor; actor 2 is, but the master has not been silent.
  for (int asker : {t.five, t.two}) {
    // The true result says that the request went out, not that it was granted: the role stays with
    // actor 1 although both calls return true.
    t.w.Do(asker, [] { EXPECT_TRUE(Net::SetMasterClient(Net::LocalPlayer())); });
    t.w.Step(3);
  }
  // Nor can anyone but the master hand the role on.
  t.w.Do(t.five, [] { Net::SetMasterClient(Net::FindPlayer(2)); });
  t.w.Step(3);
  // The recorded events are checked as well as the final master, so a role that moved away and
  // came straight back would also fail.
  for (int c : {t.one, t.two, t.five}) {
    EXPECT_EQ(t.MasterSeenBy(c), 1);
    EXPECT_TRUE(t.switches[c].empty());
  }
  // The log entry shows that the service turned the request down, rather than the request having
  // been lost on the way.
  t.w.server.WithServer([](net::RoomServer& s) { EXPECT_TRUE(s.LogContains("refused the master role")); });
}

TEST(RoomController, HeartbeatsEveryTwoSecondsKeepTheMasterInPlace) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob");
  // Ten seconds is about twice the longest time a silent master keeps the role in the take-over
  // test, so a lost heartbeat stream would have cost ann the role by now.
  w.StepFor(10.f);
  w.WithRc(b, [](RoomController& rc) {
    EXPECT_GE(rc.masterAFKtimeout, 1.f) << "heartbeats every 2 s keep the counter up";
    EXPECT_GT(rc.lastMasterStateTime, 0.0);
  });
  EXPECT_TRUE(w.IsMaster(a));
}

// ---- the room service's refusals ------------------------------------------------------------------------

TEST(RoomController, TheRoomRefusesTheRoundStateFromANonMaster) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob");
  w.Do(b, [] {
    EXPECT_FALSE(Net::IsMasterClient());
    // Mixes keys that the set-up has already written with one that does not exist yet, so both
    // overwriting and creating are covered.
    Net::SetRoomProperties({{"GameStatus", 1}, {"TeamAScore", 9}, {"AIName0", "forged"}});
  });
  w.Step(5);
  // The sender is checked too: bob's own view must not keep the refused values either.
  for (int c : {a, b}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(w.RoomInt(c, "GameStatus"), 0);
    EXPECT_EQ(w.RoomInt(c, "TeamAScore"), 0);
    EXPECT_EQ(w.Status(c), 0);
    EXPECT_FALSE(w.Get<bool>(c, [] { return Net::RoomProperty("AIName0") != nullptr; }));
  }
  w.server.WithServer(
      [](net::RoomServer& s) { EXPECT_TRUE(s.LogContains("refused master-only key 'GameStatus'")); });
}

TEST(RoomController, PlayersWriteTheirOwnCountsAndTheMasterAnyonesButNoOneElseOthers) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob");
  const int ann = w.Actor(a), bob = w.Actor(b);
  // Reads a player's property as one particular client sees it. The value is dereferenced
  // unchecked, which relies on the set-up having published "Kills" and "Deaths" as integers for
  // every member.
  const auto count = [&](int client, int actor, const char* key) {
    return w.Get<int>(client, [&] { return *Net::FindPlayer(actor).Get(key)->Get<std::int32_t>(); });
  };
  // The refused write comes first and the permitted one right after it, so a refusal must not take
  // the sender's next write down with it.
  w.Do(b, [&] {
    Net::FindPlayer(ann).SetProperties({{"Kills", 9}});  // not bob's to write
    Net::LocalPlayer().SetProperties({{"Kills", 2}});
  });
  w.Do(a, [&] { Net::FindPlayer(bob).SetProperties({{"Deaths", 4}}); });  // the master's to write
  w.Step(4);
  for (int c : {a, b}) {
    SCOPED_TRACE(c == a ? "master" : "other");
    EXPECT_EQ(count(c, ann, "Kills"), 0);
    EXPECT_EQ(count(c, bob, "Kills"), 2);
    EXPECT_EQ(count(c, bob, "Deaths"), 4);
  }
}

// ---- windows ---------------------------------------------------------------------------------------------

TEST(RoomController, WindowTogglesAndTheBuyKey) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  // Packs the three flags into one string, so each check also covers the windows that should be
  // closed: "-B-" means the buy menu is open and the other two are shut.
  const auto windows = [&] {
    return w.Rc<std::string>(a, [](RoomController& rc) {
      return std::string(rc.showScoreBoard ? "S" : "-") + (rc.showBuyMenu ? "B" : "-") +
             (rc.showOptions ? "O" : "-");
    });
  };
  // The frame after the tap is needed for the controller to act on the key.
  const auto tap = [&](input::KeyCode key) {
    w.Do(a, [key] { input::Keyboard::Current().Tap(key); });
    w.Step();
  };
  // The touch input switches the canvas off at its start; a team join shows it.
  w.Do(a, [] { Nuvio_Control::Static()->TeamA(); });
  w.Step();
  ASSERT_EQ(windows(), "---") << "the HUD closes the scoreboard while the touch controls are up";
  // Down, as on the scoreboard and result screens, so the HUD leaves the windows to the keys.
  w.Do(a, [] { Nuvio_Control::Static()->canvasObje->SetActive(false); });
  tap(input::KeyCode::Tab);
  EXPECT_EQ(windows(), "S--");
  tap(input::KeyCode::Tab);
  EXPECT_EQ(windows(), "---");
  tap(input::KeyCode::Tab);
  EXPECT_EQ(windows(), "S--") << "two presses give the state before the first";
  tap(input::KeyCode::B);
  EXPECT_EQ(windows(), "-B-") << "before the first spawn the buy key always opens the buy menu";
  // The buy menu is still open from the step before, so Tab now has two windows to close at once.
  w.WithRc(a, [](RoomController& rc) { rc.showOptions = true; });
  tap(input::KeyCode::Tab);
  EXPECT_EQ(windows(), "S--") << "the scoreboard closes the other windows";
  w.WithRc(a, [](RoomController& rc) {
    EXPECT_TRUE(GameSettings::menuOpened);
    // A soldier made by hand is enough here: with ourPlayer set, the buy key starts to depend on
    // timeToPurchase, which is 0 at first and 12 later.
    rc.ourPlayer = Engine::Current().CreateGameObject("Soldier")->AddComponent<PlayerNetwork>();
    rc.timeToPurchase = 0;
  });
  tap(input::KeyCode::B);
  EXPECT_EQ(windows(), "S--") << "a spawned soldier past the buy time gets no buy menu";
  w.WithRc(a, [](RoomController& rc) { rc.timeToPurchase = 12; });
  tap(input::KeyCode::B);
  EXPECT_EQ(windows(), "-B-");
}

// ---- membership and leaving -----------------------------------------------------------------------------

TEST(RoomController, PlayersWhoComeAndGoLeaveLocalLinesOnEveryClient) {
  MatchWorld w;
  const int a = w.Joined("ann"), b = w.Joined("bob"), c = w.Joined("cat");
  w.Do(c, [] { Net::LeaveRoom(); });
  w.Step(3);
  for (int client : {a, b}) {
    w.WithRc(client, [](RoomController& rc) {
      EXPECT_EQ(LinesWith(rc, "cat joined room"), 1) << "made here, not sent";
      EXPECT_EQ(LinesWith(rc, "cat left room"), 1);
      for (const auto& line : rc.actionReports) {
        // rfind with position 0 is a starts-with test. It skips lines about other members, such as
        // "bob joined room", whose fields are not the subject here.
        if (line.rightText.rfind("cat", 0) != 0) continue;
        EXPECT_EQ(line.leftText, "");
        EXPECT_EQ(line.middleText, -1);
        EXPECT_EQ(line.leftTextColor, GameSettings::HUDColor);
        EXPECT_EQ(line.rightTextColor, GameSettings::HUDColor);
        EXPECT_EQ(line.strike, 0);
      }
    });
  }
  // Ann was in the room before bob, so his arrival must have left a line with her as well.
  EXPECT_EQ(w.Rc<int>(a, [](RoomController& rc) { return LinesWith(rc, "bob joined room"); }), 1);
}

TEST(RoomController, LeavingTheRoomShowsTheLostPanelAndLoadsTheMenuASecondLater) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  engine::Ref<engine::GameObject> panel;
  w.Do(a, [&] {
    auto* hud = Engine::Current().CreateGameObject("UI Root")->AddComponent<Nuvio_Control>();
    panel = Engine::Current().CreateGameObject("LostConnection");
    // Hidden beforehand, so finding it active later can only come from the leave handling.
    panel->SetActive(false);
    hud->lostConnectionGO = panel;
  });
  w.Step();
  w.Do(a, [] { Net::LeaveRoom(); });
  w.Step(2);
  w.Do(a, [&] { EXPECT_TRUE(panel->activeSelf()); });
  // Brackets the one-second delay: after 0.8 s the menu scene must not be loaded yet, and 0.4 s
  // later, at about 1.2 s, it must be.
  w.StepFor(0.8f);
  EXPECT_NE(w.Get<int>(a, [] { return engine::SceneManager::GetActiveScene().buildIndex; }), 1);
  w.StepFor(0.4f);
  w.Do(a, [] {
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
    // The controller belongs to the match and must not survive into the menu.
    EXPECT_EQ(RoomController::Static(), nullptr);
    EXPECT_NE(MatchWorld::Menu(), nullptr) << "the menu scene brings a fresh lobby";
  });
}
