// The checkpoint registry of a campaign level: the level start's rule on the saved checkpoint, the
// saved spot's disarming, and a campaign soldier that starts and respawns at the saved checkpoint of
// "Single1".
#include <gtest/gtest.h>

#include "ai/Checkpoint.h"
#include "ai/CheckpointManager.h"
#include "platform/physics/Collider.h"
#include "tests/match/MatchWorld.h"

using namespace matchtest;
using engine::Vec3;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A client with a save store, straight into the scene of `map` (no match controller).
struct Level {
  // The order matters: the store exists first, then both saved numbers are written, and only then
  // is the map loaded, because the registry applies its rule to those numbers when it starts in
  // the second step.
  explicit Level(int tutor, int saved, const std::string& map = "Single1") {
    {
      engine::Engine::ConstructionScope scope(e);
      // The store is flagged to outlive the scene change, since the registry and the tests still
      // read the saved numbers after the map has loaded.
      e.CreateGameObject("SaveManager")->AddComponent<SaveManager>()->IsDontDestroyOnLoad = true;
    }
    SaveManager::SetInt("Tutor", tutor);
    SaveManager::SetInt("Checkpoint", saved);
    MapSceneBuilder::RegisterScenes(e);
    engine::SceneManager::LoadScene(map);
    e.Step(kFrame);  // the load
    e.Step(kFrame);  // the registry's start
  }
  // The engine lives as long as the Level, so pointers taken from CheckpointManager::Instance()
  // must not be used after the Level goes out of scope.
  engine::Engine e;
};

}  // namespace

TEST(CheckpointManager, TheLevelStartKeepsTheSavedSpotOnlyWhenALevelCanStartThere) {
  struct Case {
    int tutor, saved;
    // The number expected both in the store and in the registry's static field once the level has
    // started. Number 3 has an object in the registry but is the end point, so 2 is the highest
    // number that is kept.
    int kept;
    const char* spot;
  };
  const std::vector<Case> cases = {
      {1, 2, 2, "Checkpoint 2"}, {1, 1, 1, "Checkpoint 1"},
      {1, 0, 0, "Checkpoint 0"}, {0, 2, 0, "Checkpoint 0"},  // the tutorial is not finished
      {1, 3, 0, "Checkpoint 0"},                             // the end point's number, left by the last level
      {1, 7, 0, "Checkpoint 0"}, {1, -4, 0, "Checkpoint 0"},  // a damaged profile
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Tutor " + std::to_string(c.tutor) + ", Checkpoint " + std::to_string(c.saved));
    Level level(c.tutor, c.saved);
    CheckpointManager* registry = CheckpointManager::Instance();
    ASSERT_NE(registry, nullptr);
    // An assertion that stops the test, because the loop and the fixed index 3 below rely on the
    // size.
    ASSERT_EQ(registry->checkpoints.size(), 4u) << "spots 0 to 2 and the end point 3";
    // Index and checkpointID must agree, because a saved number is used directly as an index: the
    // tests below take checkpoints[2] to be the spot for a saved 2.
    for (std::size_t i = 0; i < registry->checkpoints.size(); ++i)
      EXPECT_EQ(registry->checkpoints[i]->GetComponent<Checkpoint>()->checkpointID, static_cast<int>(i));
    EXPECT_TRUE(registry->checkpoints[3]->GetComponent<Checkpoint>()->endGamePoint);
    // The default of -99 makes a missing key visible; a default of 0 would let it pass for a kept
    // 0.
    EXPECT_EQ(SaveManager::GetInt("Checkpoint", -99), c.kept);
    EXPECT_EQ(CheckpointManager::savedCheckPointID, c.kept);
    ASSERT_TRUE(registry->lastCheckPoint);
    EXPECT_EQ(registry->lastCheckPoint->name(), c.spot);
    EXPECT_FALSE(registry->sonLevel);
  }
}

TEST(CheckpointManager, TheSavedSpotIsDisarmedAndLosesItsMarker) {
  // With the tutorial done and 1 saved, the start has already applied checkpoint 1, so the first
  // checks need no call to ApplyNewCheckPoint.
  Level level(1, 1);
  CheckpointManager* registry = CheckpointManager::Instance();
  engine::GameObject* one = registry->checkpoints[1].get();
  engine::GameObject* two = registry->checkpoints[2].get();
  EXPECT_FALSE(one->GetComponent<physics::Collider>()->enabled());
  EXPECT_EQ(one->transform().childCount(), 0) << "its marker is gone";
  EXPECT_TRUE(two->GetComponent<physics::Collider>()->enabled());
  // An armed spot has exactly one child, its marker, which is why a child count of 0 proves the
  // marker is gone.
  EXPECT_EQ(two->transform().childCount(), 1);

  registry->ApplyNewCheckPoint(2);
  level.e.Step(kFrame);
  EXPECT_EQ(SaveManager::GetInt("Checkpoint"), 2);
  EXPECT_EQ(registry->lastCheckPoint.get(), two);
  EXPECT_FALSE(two->GetComponent<physics::Collider>()->enabled());
  EXPECT_EQ(two->transform().childCount(), 0);

  // These checks follow the call without a step, so the fallback to 0 has to be complete when
  // ApplyNewCheckPoint returns.
  registry->ApplyNewCheckPoint(9);
  ASSERT_TRUE(registry->lastCheckPoint) << "a number the level has no spot for counts as 0";
  EXPECT_EQ(registry->lastCheckPoint->name(), "Checkpoint 0");
  EXPECT_EQ(CheckpointManager::savedCheckPointID, 0);
  EXPECT_TRUE(level.e.log().Contains("CheckpointManager: the level has no checkpoint 9"));
}

TEST(CheckpointManager, ACampaignSoldierStartsAndRespawnsAtTheSavedCheckpointOfSingle1) {
  MatchWorld w;
  // The save is handed over with the new client, ahead of the join, so that the level starts with
  // checkpoint 2 already stored.
  const int a = w.AddClient("ann", [] {
    SaveManager::SetInt("SingleMode", 1);
    SaveManager::SetInt("Tutor", 1);
    SaveManager::SetInt("Checkpoint", 2);
  });
  w.JoinAndSetUp(a, {.map = "Single1", .mode = "Offline", .offline = true});
  // Recording begins before the spawn, so the list of draws read further down covers the choice of
  // the spawn point.
  w.Do(a, [] { Engine::Current().random().RecordDraws(true); });
  w.Spawn(a, 1);
  w.WithRc(a, [](RoomController& rc) {
    EXPECT_TRUE(rc.singleMode);
    const engine::GameObject* spot = CheckpointManager::Instance()->checkpoints[2].get();
    PlayerNetwork* pn = rc.ourPlayer.get();
    EXPECT_EQ(pn->transform().position(), spot->transform().position());
    EXPECT_EQ(pn->transform().rotation(), spot->transform().rotation());
    EXPECT_EQ(pn->gameObject().layer(), 13) << "the campaign's layer";
    // Picking a random team point would show as an integer draw from 0 to the number of points
    // minus 1. Finding no draw with these bounds shows that the checkpoint was not merely put over
    // a random pick.
    for (const auto& d : Engine::Current().random().intDraws())
      EXPECT_FALSE(d.min == 0 && d.max == static_cast<int>(rc.teamASpawnPoints.size()) - 1)
          << "no team point is drawn for an \"Offline\" room";

    // Paid at checkpoint 1, died, respawned: the soldier stands at checkpoint 1.
    CheckpointManager::Instance()->ApplyNewCheckPoint(1);
    // Deactivating the object plays the part of the death. The same PlayerNetwork pointer is
    // checked afterwards, so the respawn has to reuse this object and move it rather than create
    // another.
    pn->gameObject().SetActive(false);
    rc.SpawnPlayer(1);
    EXPECT_TRUE(pn->gameObject().activeSelf());
    EXPECT_EQ(pn->transform().position(),
              CheckpointManager::Instance()->checkpoints[1]->transform().position());
  });
}
