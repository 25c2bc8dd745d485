// The spawn and respawn of the local soldier with whole clients: the spawn point draws under scripted
// draws, the first spawn over the network and the respawns that move the same soldier, the respawn
// countdown, spectators, the death camera in a result phase, the purchase window and the camera that
// is the main one.
#include <gtest/gtest.h>

#include "match/SpawnManager.h"
#include "player/FPSWeapon.h"
#include "player/PlayerWeapons.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;
using engine::RandomGenerator;
using engine::Vec3;

namespace {

using Draws = std::vector<RandomGenerator::IntDraw>;

// Numbers the points from 0 behind the prefix, so that an object's name such as "B1" tells which
// list and index a draw picked.
RoomController::Objects Points(const std::string& prefix, int n) {
  RoomController::Objects out;
  for (int i = 0; i < n; ++i)
    out.emplace_back(Engine::Current().CreateGameObject(prefix + std::to_string(i)));
  return out;
}

// Turns a missing point into "none", so that a draw without a result can stand in the same list of
// expected names.
std::string NameOf(const engine::GameObject* go) {
  return go ? go->name() : "none";
}

// Needs a soldier to exist, as ourPlayer is followed without a check.
Vec3 Where(const RoomController& rc) {
  return rc.ourPlayer->transform().position();
}

// The welcome camera's world pose goes through its parent's, so it is only as exact as floats are.
void ExpectNear(const Vec3& got, const Vec3& want) {
  EXPECT_LT(engine::Distance(got, want), 1e-4f) << got.x << " " << got.y << " " << got.z;
}

}  // namespace

// Pins down both the range asked of the generator and the point that comes of it. In TDM the range
// is 0 up to but excluding the team's length minus one: four points ask for 0 to 3 and can yield
// 0, 1 or 2. With a single point the range is empty and the result is 0, which is that point. An
// empty team A rules out a draw for either team.
TEST(RoomControllerSpawn, TheDrawsPickTheirPointsAsWritten) {
  // The script supplies the results of the integer draws in order. Each entry in asked is the
  // lower bound, the excluded upper bound and the result, so a changed range fails even if the
  // same point is picked.
  struct Case {
    const char* name;
    std::string mode;
    int a, b;  // points in team A's and team B's lists
    int team;
    std::vector<int> script;
    std::vector<std::string> points;  // one per scripted result (or one for an unscripted draw)
    Draws asked;                      // every range asked for, with its result
  };
  // In FFA the lists act as one, A followed by B, and the draw's absolute value is the index. Two
  // and two points make A0, A1, B0, B1: a draw of -2 gives B0, and both -1 and 1 give A1. The
  // bounds are the total minus two, negative and positive, so four points ask for -2 to 2. One
  // point in all turns that into 1 to -1, and the resulting 1 lies past the list's end.
  const std::vector<Case> cases = {
      {"TDM: four points, the last never",
       "TDM",
       4,
       4,
       1,
       {0, 1, 2},
       {"A0", "A1", "A2"},
       {{0, 3, 0}, {0, 3, 1}, {0, 3, 2}}},
      {"TDM: team B shorter than team A", "TDM", 4, 2, 2, {0}, {"B0"}, {{0, 1, 0}}},
      {"TDM: a one-point list", "TDM", 1, 3, 1, {}, {"A0"}, {{0, 0, 0}}},
      {"TDM: team A empty, no point for team A", "TDM", 0, 3, 1, {}, {"none"}, {}},
      {"TDM: team A empty, no point for team B", "TDM", 0, 3, 2, {}, {"none"}, {}},
      {"TDM: team B empty", "TDM", 3, 0, 2, {}, {"none"}, {}},
      {"FFA: two and two",
       "FFA",
       2,
       2,
       1,
       {-2, -1, 0, 1},
       {"B0", "A1", "A0", "A1"},
       {{-2, 2, -2}, {-2, 2, -1}, {-2, 2, 0}, {-2, 2, 1}}},
      {"FFA: three and one", "FFA", 3, 1, 2, {-2, 1}, {"A2", "A1"}, {{-2, 2, -2}, {-2, 2, 1}}},
      {"FFA: two points in all", "FFA", 1, 1, 2, {}, {"A0"}, {{0, 0, 0}}},
      {"FFA: one point in all", "FFA", 1, 0, 1, {}, {"none"}, {{1, -1, 1}}},
      {"another mode", "Offline", 3, 3, 1, {}, {"none"}, {}},
  };
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  w.WithRc(a, [&](RoomController& rc) {
    RandomGenerator& random = Engine::Current().random();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      rc.currentGameMode = c.mode;
      rc.teamASpawnPoints = Points("A", c.a);
      rc.teamBSpawnPoints = Points("B", c.b);
      // Each case starts with an empty script, so draws left over from the case before can't
      // decide this one. Recording is likewise switched on and off per case, as the ranges are
      // compared with this case's alone.
      random.ClearScript();
      random.ScriptIntDraws(c.script);
      random.RecordDraws(true);
      std::vector<std::string> got;
      // Draws once for each expected name. The cases with an empty script have at most one
      // possible outcome, so they need no scripted result.
      for (std::size_t i = 0; i < c.points.size(); ++i) got.push_back(NameOf(rc.ChooseSpawnPoint(c.team)));
      EXPECT_EQ(got, c.points);
      EXPECT_EQ(random.intDraws(), c.asked);
      random.RecordDraws(false);
    }
  });
}

TEST(RoomControllerSpawn, TheFirstSpawnCreatesTheSoldierOverTheNetworkAndARespawnMovesTheSameOne) {
  MatchWorld w;
  const int a = w.Joined("ann");
  const int b = w.Joined("bob");
  const int actorA = w.Actor(a);
  // Scripted before the spawn, so that the soldier must appear at point 2 and its position can be
  // compared exactly.
  w.Do(a, [] { Engine::Current().random().ScriptIntDraws({2}); });
  w.Spawn(a, 1);
  std::int32_t viewId = 0;
  Vec3 first{0.f};
  w.WithRc(a, [&](RoomController& rc) {
    PlayerNetwork* pn = rc.ourPlayer.get();
    ASSERT_TRUE(pn->view()->isInstantiated());
    viewId = pn->view()->viewId();
    // The id divided by 1000 gives the owner's actor number, so actor 1, for example, has ids from
    // 1000 to 1999.
    EXPECT_EQ(viewId / 1000, actorA) << "an id of the owner's range";
    first = rc.teamASpawnPoints[2]->transform().position();
    EXPECT_EQ(Where(rc), first);
    EXPECT_EQ(pn->transform().rotation(), rc.teamASpawnPoints[2]->transform().rotation());
    EXPECT_EQ(rc.currentRespawnTime, -1);
  });
  // Gives the other client time to create its copy and receive the position before it is
  // inspected.
  w.StepFor(1.f);
  w.Do(b, [&] {
    PlayerNetwork* copy = MatchWorld::SoldierOf(actorA);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->view()->viewId(), viewId);
    EXPECT_EQ(copy->transform().position(), first);
  });

  // A respawn at point 0: the same object moved, shown and announced.
  w.WithRc(a, [&](RoomController& rc) {
    PlayerNetwork* pn = rc.ourPlayer.get();
    PlayerWeapons& weapons = *pn->playerWeapons;
    weapons.GetWeaponToSelect(2);  // both guns taken in hand once, as the buy menu's loadout does
    weapons.GetWeaponToSelect(1);
    pn->gameObject().SetActive(false);  // as a death and the round's end leave it
    pn->playerWeapons->gameObject().SetActive(false);
    FPSWeapon* inHand = weapons.currentSelectedWeapon.get();
    FPSWeapon* secondary =
        weapons.secondaryWeapons[static_cast<std::size_t>(weapons.selectedSecondary)].firstPersonWeapon.get();
    // The ammunition checks mean something only with two different guns that are both set up; were
    // they the same object, the reset of one would hide what happened to the other.
    ASSERT_TRUE(inHand && secondary && inHand != secondary && secondary->setupDone);
    // Both guns are run down to tell the two treatments apart. The gun in hand should return to
    // its full starting load, while the secondary keeps its 2 rounds and has only its reserve
    // refilled.
    inHand->bulletsLeft = inHand->reserveBulletsLeft = 1;
    secondary->bulletsLeft = 2;
    secondary->reserveBulletsLeft = 0;
    secondary->defaultReserveBulelts = 1000;  // room for more than five magazines
    // Another point than the first spawn's, so that a soldier left where it was would fail the
    // position check.
    Engine::Current().random().ScriptIntDraws({0});
    rc.SpawnPlayer(1);
    EXPECT_EQ(inHand->bulletsLeft, inHand->startBulletsPerClip) << "the gun in hand is reset";
    EXPECT_EQ(inHand->reserveBulletsLeft, inHand->startReserveBulelts);
    EXPECT_EQ(secondary->bulletsLeft, 2) << "the secondary keeps its magazine";
    EXPECT_EQ(secondary->reserveBulletsLeft, 5 * secondary->defaultBulletsPerClip) << "five magazines";
    EXPECT_EQ(rc.ourPlayer.get(), pn);
    EXPECT_EQ(pn->view()->viewId(), viewId);
    EXPECT_EQ(Where(rc), rc.teamASpawnPoints[0]->transform().position());
    EXPECT_TRUE(pn->gameObject().activeSelf());
    EXPECT_TRUE(pn->playerWeapons->gameObject().activeSelf());
    // Bob has not spawned, so the one soldier found must be ann's; a second would mean that the
    // respawn created a new object instead of moving the old one.
    EXPECT_EQ(Engine::Current().FindObjectsOfType<PlayerNetwork>(true).size(), 1u) << "no second soldier";
  });
  w.StepFor(1.f);
  const Vec3 second = w.Rc<Vec3>(a, [](RoomController& rc) { return Where(rc); });
  w.Do(b, [&] {
    EXPECT_EQ(MatchWorld::SoldierOf(actorA)->transform().position(), second) << "the stream carries the move";
    EXPECT_FALSE(Engine::Current().log().Contains("PoolSpawnRPC")) << "the respawn call found its handler";
  });
}

// Follows the number through time. It is 2 at the start, 1 after one second and -1 after two,
// where -1 means that no countdown is running. The steps stop 0.1 s before or after a tick so that
// frame timing can't tip a result.
TEST(RoomControllerSpawn, TheCountdownRunsItsSecondsAndATeamChangeRestartsIt) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  const auto respawn = [&] { return w.Rc<int>(a, [](RoomController& rc) { return rc.currentRespawnTime; }); };
  w.WithRc(a, [](RoomController& rc) { rc.PrepareRespawn(1, true); });
  EXPECT_EQ(respawn(), 2) << "3 counted down at once";
  w.StepFor(0.9f);
  EXPECT_EQ(respawn(), 2);
  w.StepFor(0.2f);
  EXPECT_EQ(respawn(), 1);
  w.StepFor(1.f);
  EXPECT_EQ(respawn(), -1) << "the spawn buttons come 2 s after the start";

  // Two joins in quick succession: the second restarts the countdown.
  w.WithRc(a, [](RoomController& rc) { rc.PrepareRespawn(1, true); });
  w.StepFor(0.6f);
  // Restarts the countdown 0.6 s into the first. The next check comes 1.6 s later, when the first
  // would have been over for 0.2 s, so reading 1 there shows that only the second is running.
  w.WithRc(a, [](RoomController& rc) { rc.PrepareRespawn(2, true); });
  w.StepFor(1.6f);
  EXPECT_EQ(respawn(), 1);
  w.StepFor(0.5f);
  EXPECT_EQ(respawn(), -1);

  // Shorter waits: 2 drops to 1 at once and ends a second later, while 1 and 0 are over within the
  // call itself, with no step in between.
  for (const auto& [wait, after] : std::vector<std::pair<int, float>>{{2, 1.1f}, {1, 0.f}, {0, 0.f}}) {
    SCOPED_TRACE("waitBeforeRespawn " + std::to_string(wait));
    w.WithRc(a, [wait = wait](RoomController& rc) {
      rc.waitBeforeRespawn = wait;
      rc.PrepareRespawn(1, true);
    });
    if (after > 0.f) {
      EXPECT_NE(respawn(), -1);
      w.StepFor(after);
    }
    EXPECT_EQ(respawn(), -1);
  }
  w.Do(a, [] {
    // The last join was for team 1. Health and armour stand at -1, as no soldier has been spawned
    // since.
    EXPECT_EQ(*Net::LocalPlayer().Get("Team"), net::Value(1));
    EXPECT_EQ(*Net::LocalPlayer().Get("PlayerHP"), net::Value(-1));
    EXPECT_EQ(*Net::LocalPlayer().Get("PlayerArmor"), net::Value(-1));
  });
}

// Covers two cases in which the welcome camera is left on: joining as a spectator, where it stands
// at its default place, and dying after the round's end, where it goes to the body.
TEST(RoomControllerSpawn, ASpectatorStaysAtTheWelcomeCameraAndADeathInTheResultPhaseStartsNoCountdown) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  w.Spawn(a, 1);
  Vec3 stood{0.f};
  w.WithRc(a, [&](RoomController& rc) {
    stood = Where(rc);
    rc.SpawnPlayer(0);
    EXPECT_FALSE(rc.ourPlayer->gameObject().activeSelf());
    EXPECT_EQ(Where(rc), stood) << "a spectator's soldier is not moved";
    EXPECT_EQ(*Net::LocalPlayer().Get("Team"), net::Value(0));
    EXPECT_EQ(rc.currentRespawnTime, -1);
    EXPECT_TRUE(rc.welcomeCameraTransform->activeSelf());
    ExpectNear(rc.welcomeCameraTransform->transform().position(), rc.defaultCamPos);
    EXPECT_EQ(engine::Camera::main(), rc.welcomeCamera.get());
  });

  // Back in team A, then the round ends and the soldier is killed in the result phase.
  w.Spawn(a, 1);
  w.WithRc(a, [](RoomController& rc) { rc.ResetGameStatus(1, net::Player()); });
  // The change of phase is waited for and not assumed to have happened by the time the call
  // returns.
  w.StepUntil(a, [] { return RoomController::Static()->currentGameStatus == 1; });
  PlayerNetworkInfo* gone = nullptr;
  w.WithRc(a, [&](RoomController& rc) {
    rc.RefreshPlayerList_AI();
    // Builds a roster entry whose object is gone. The fighter is added to the list by hand and
    // then destroyed, and the following step lets that take effect, so the list still holds an
    // entry with nothing behind it.
    gone = MatchWorld::AddFighter(500003, 2, "Bot");
    rc.playersAI.emplace_back(&gone->gameObject());
    Engine::Current().Destroy(&gone->gameObject());
  });
  w.Step();
  w.WithRc(a, [&](RoomController& rc) {
    const std::size_t before = rc.playersAI.size();
    // Moves the soldier one unit away from the spawn point, so that the camera can only match by
    // going to where the body is now.
    rc.ourPlayer->transform().setPosition(stood + Vec3(1.f, 0.f, 0.f));
    // A negative first argument reports a death, where 1 or 2 would be the team to join. The same
    // call must also cope with the dead entry and drop it from the roster.
    rc.PrepareRespawn(-500003, false);
    EXPECT_EQ(rc.playersAI.size(), before - 1) << "the gone entry left the roster";
    EXPECT_TRUE(rc.welcomeCameraTransform->activeSelf());
    ExpectNear(rc.welcomeCameraTransform->transform().position(), stood + Vec3(1.f, 0.f, 0.f));
  });
  w.StepFor(3.f);
  EXPECT_EQ(w.Rc<int>(a, [](RoomController& rc) { return rc.currentRespawnTime; }), -1);
}

TEST(RoomControllerSpawn, TheBuyMenuOpensFor30SecondsAfterEachSpawn) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  w.Spawn(a, 1);
  const auto left = [&] { return w.Rc<int>(a, [](RoomController& rc) { return rc.timeToPurchase; }); };
  EXPECT_EQ(left(), 30);
  // The count falls in whole seconds, so 10.5 s take ten off 30. The half second keeps the check
  // clear of a tick.
  w.StepFor(10.5f);
  EXPECT_EQ(left(), 20);
  w.WithRc(a, [](RoomController& rc) {
    rc.OpenBuyMenu();
    EXPECT_TRUE(rc.showBuyMenu);
    rc.OpenBuyMenu();
  });
  // Makes 30.5 s since the spawn, just beyond the window's end.
  w.StepFor(20.f);
  EXPECT_EQ(left(), 0);
  w.WithRc(a, [](RoomController& rc) {
    rc.OpenBuyMenu();
    EXPECT_FALSE(rc.showBuyMenu) << "the window is closed once the time is up";
    rc.SpawnPlayer(1);
    EXPECT_EQ(rc.timeToPurchase, 30) << "a respawn opens a fresh window";
  });
}

TEST(RoomControllerSpawn, WithoutAPointTheWelcomeCameraStillGoesOffAndThePurchaseWindowStillOpens) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  w.WithRc(a, [](RoomController& rc) {
    // Keeps the list before emptying it, since the second half of the test needs a proper spawn
    // and the points have to be put back.
    const RoomController::Objects points = rc.teamASpawnPoints;
    rc.teamASpawnPoints.clear();
    rc.PrepareRespawn(1, true);
    rc.SpawnPlayer(1);
    EXPECT_FALSE(rc.ourPlayer) << "nothing is created";
    EXPECT_EQ(Engine::Current().FindObjectOfType<PlayerNetwork>(true), nullptr);
    EXPECT_FALSE(rc.welcomeCameraTransform->activeSelf());
    EXPECT_EQ(rc.timeToPurchase, 30);
    rc.teamASpawnPoints = points;
  });
  // Now a soldier exists, so the same missing point is tried on the respawn path, which has an
  // object to leave hidden, where the first half had nothing to create.
  w.Spawn(a, 1);
  w.WithRc(a, [](RoomController& rc) {
    rc.teamASpawnPoints.clear();
    rc.PrepareRespawn(1, true);
    rc.SpawnPlayer(1);
    EXPECT_FALSE(rc.ourPlayer->gameObject().activeSelf()) << "a respawn without a point leaves it hidden";
    EXPECT_FALSE(rc.welcomeCameraTransform->activeSelf());
    EXPECT_EQ(rc.timeToPurchase, 30);
  });
}

TEST(RoomControllerSpawn, TheMainCameraIsTheSoldiersOnceItStandsAndTheWelcomeCameraOtherwise) {
  MatchWorld w;
  const int a = w.Joined("ann", {.offline = true});
  w.WithRc(a, [](RoomController& rc) { EXPECT_EQ(engine::Camera::main(), rc.welcomeCamera.get()); });
  w.Spawn(a, 1);
  w.WithRc(a, [](RoomController& rc) {
    // Holds for the whole sequence, because a respawn reuses the same soldier and with it the same
    // camera.
    engine::Camera* soldiers = rc.ourPlayer->playerWeapons->playerCamera->GetComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), soldiers);
    // From here the main camera must change hands three times: to the welcome camera on the death,
    // back to the soldier's on the respawn, and to the welcome camera again on the change of side.
    rc.PrepareRespawn(-12, false);  // a death: the welcome camera flies to the body
    EXPECT_EQ(engine::Camera::main(), rc.welcomeCamera.get());
    rc.SpawnPlayer(1);
    EXPECT_EQ(engine::Camera::main(), soldiers);
    rc.PrepareRespawn(2, true);  // a change of side hides the soldier
    EXPECT_EQ(engine::Camera::main(), rc.welcomeCamera.get());
  });
}
