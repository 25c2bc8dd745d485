// Ladder volumes of a map scene: each enter and exit reaches the soldier that entered or left.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "player/LadderScript.h"
#include "tests/player/MoveScene.h"

using namespace movetest;

namespace {

// The scene builder puts the map's ladder under a "Ladders" object, so it is found by that path.
engine::GameObject* Ladder(engine::Engine& e) {
  return e.Find("Ladders/Ladder");
}

}  // namespace

TEST(LadderScript, TheMapBuilderPutsItOnEveryLadderVolumeAsATrigger) {
  MoveScene w;
  engine::GameObject* ladder = Ladder(w.e);
  ASSERT_NE(ladder, nullptr);
  EXPECT_NE(ladder->GetComponent<LadderScript>(), nullptr);
  // A box that starts solid becomes a trigger.
  engine::GameObject* bare = w.e.CreateGameObject("Bare Ladder");
  auto* box = bare->AddComponent<physics::BoxCollider>();
  bare->AddComponent<LadderScript>();
  // The script was added after its collider and gets one frame to act before the box is read.
  w.e.Step(kFrame);
  EXPECT_TRUE(box->isTrigger());
}

TEST(LadderScript, ARemoteCopyEnteringAfterTheLocalSoldierNeverKeepsItOnTheLadder) {
  MoveScene w;
  // At z = 19.8 the 0.4 m capsule reaches z = 20.2, past the ladder's near side at 20.1, so the
  // soldier is inside the volume.
  const Soldier local = w.Add({0.f, 0.05f, 19.8f});
  w.e.StepFor(0.1f, kFrame);
  ASSERT_EQ(local.move->currentLadder.get(), Ladder(w.e));
  // The movement is off, as on a remote copy, and x = 0.5 keeps it within the ladder's width of
  // -1..1.
  const Soldier remote = w.Add({0.5f, 0.05f, 19.8f}, 0.f, false, "Remote");
  w.e.StepFor(0.1f, kFrame);
  EXPECT_EQ(remote.move->currentLadder.get(), Ladder(w.e)) << "its own (switched off) movement";

  // Only the local soldier leaves, so the copy's ladder must not change with it.
  local.t().setPosition(Vec3(0.f, 0.05f, 10.f));
  w.e.StepFor(0.1f, kFrame);
  EXPECT_EQ(local.move->currentLadder.get(), nullptr) << "the local soldier's exit ends its own climb";
  EXPECT_EQ(remote.move->currentLadder.get(), Ladder(w.e)) << "the copy is still inside";
  EXPECT_NE(local.move->movementState, 4);
}

TEST(LadderScript, OnlySoldiersCountAndAnotherLaddersExitLeavesTheClimbAlone) {
  MoveScene w;
  const Soldier s = w.Add({0.f, 0.05f, 19.8f});
  // Add sets the Player tag; without it the same overlap must give no ladder.
  s.move->gameObject().setTag("Untagged");
  w.e.StepFor(0.1f, kFrame);
  EXPECT_EQ(s.move->currentLadder.get(), nullptr);

  s.move->gameObject().setTag("Player");
  s.t().setPosition(Vec3(0.f, 0.05f, 10.f));
  w.e.StepFor(0.1f, kFrame);
  s.t().setPosition(Vec3(0.f, 0.05f, 19.8f));
  w.e.StepFor(0.1f, kFrame);
  ASSERT_EQ(s.move->currentLadder.get(), Ladder(w.e));
  engine::GameObject* other = w.e.CreateGameObject("Other Ladder");
  // RemoveLadder is given the ladder that was left, and ends the climb only when that is the
  // current one.
  s.move->RemoveLadder(&other->transform());
  EXPECT_EQ(s.move->currentLadder.get(), Ladder(w.e));
  s.move->RemoveLadder(&Ladder(w.e)->transform());
  EXPECT_EQ(s.move->currentLadder.get(), nullptr);
}
