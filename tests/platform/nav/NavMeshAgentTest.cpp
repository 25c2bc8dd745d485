/*
 * Walks an agent over a small walled floor inside a running engine and checks how it plans, moves,
 * brakes and refuses. A test places the agent, steps one frame so that it can settle on the mesh,
 * sets a destination and then steps on while reading velocity, position and remaining distance.
 * The mesh belongs to the current navigation world, not to the agent, so tests can also clear or
 * replace it while an agent exists.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavWorld.h"
#include "tests/platform/nav/NavTestScene.h"

using nav::NavMeshHit;
using nav::NavWorld;
using nav::PathStatus;
using Agent = nav::NavMeshAgent;
using engine::Vec3;

namespace {

// Named after the class under test, so its cases read NavMeshAgent.<Behaviour>.
class NavMeshAgent : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the engine already exists when the mesh is set.
  NavMeshAgent() { NavWorld::Current().SetNavMesh(navtest::WalledFloorMesh()); }

  // The object is moved to `at` before it gets the agent, so the agent first meets the mesh there.
  // A stopping distance of 0 means walking right up to the destination.
  Agent* MakeAgent(const Vec3& at, float stopping = 0.f) {
    engine::GameObject* go = engine.CreateGameObject("Bot");
    go->transform().setPosition(at);
    auto* agent = go->AddComponent<Agent>();
    agent->speed = 4.f;
    agent->acceleration = 10.f;
    agent->stoppingDistance = stopping;
    return agent;
  }

  // Steps 60 Hz frames until the agent rests or `seconds` pass; returns the highest speed seen.
  float RunUntilRest(Agent* agent, float seconds) {
    float top = 0.f;
    // The time is turned into a whole number of frames: 15 s gives at most 900.
    for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
      engine.Step(1.f / 60.f);
      top = std::max(top, engine::Magnitude(agent->velocity()));
      path.push_back(agent->transform().position());
      // Frames 0 to 5 cannot end the loop, so an agent that has not picked up speed yet is not
      // taken for one at rest. The speed must be exactly 0, not merely small.
      if (i > 5 && engine::Magnitude(agent->velocity()) == 0.f) break;
    }
    return top;
  }

  engine::Engine engine;
  std::vector<Vec3> path;
};

}  // namespace

TEST_F(NavMeshAgent, RemainingDistanceIsTheNewPathAtOnce) {
  Agent* agent = MakeAgent({-5.f, 0.f, 0.f}, 1.f);
  engine.Step(1.f / 60.f);
  ASSERT_TRUE(agent->isOnNavMesh());
  EXPECT_EQ(agent->remainingDistance(), 0.f);

  ASSERT_TRUE(agent->SetDestination({5.f, 0.f, 0.f}));
  EXPECT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->pathStatus(), PathStatus::Complete);
  // The world's own path between the same two points serves as the measure, so the test does not
  // depend on where the corners fall.
  const float expected = NavWorld::Current().CalculatePath({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f}).Length();
  EXPECT_NEAR(agent->remainingDistance(), expected, 0.05f);
  EXPECT_GT(agent->remainingDistance(), agent->stoppingDistance);  // not read as an arrival
}

TEST_F(NavMeshAgent, WalksAroundTheWallAndStopsAtItsStoppingDistance) {
  Agent* agent = MakeAgent({-5.f, 0.f, 0.f}, 1.5f);
  engine.Step(1.f / 60.f);
  ASSERT_TRUE(agent->SetDestination({5.f, 0.f, 0.f}));
  const float top = RunUntilRest(agent, 15.f);

  EXPECT_LE(top, agent->speed + 1e-3f);
  EXPECT_EQ(engine::Magnitude(agent->velocity()), 0.f);
  // At rest the remaining distance is still the stopping distance, not 0, because the agent halts
  // short of the end.
  EXPECT_NEAR(agent->remainingDistance(), 1.5f, 0.05f);
  EXPECT_NEAR(engine::Distance(agent->transform().position(), {5.f, 0.f, 0.f}), 1.5f, 0.1f);
  for (const Vec3& p : path) {
    // The wall is 1 wide and 12 long around the origin, hence the half sizes 0.5 and 6. The check
    // covers each recorded frame, not just the end.
    EXPECT_FALSE(std::abs(p.x) < 0.5f && std::abs(p.z) < 6.f) << "inside the wall at " << p.x << "," << p.z;
  }
  // It turned to face where it went: towards +x on the last leg.
  EXPECT_GT(agent->transform().forward().x, 0.5f);
}

TEST_F(NavMeshAgent, ArrivesAtTheDestinationWithoutStoppingDistance) {
  Agent* agent = MakeAgent({-3.f, 0.f, 8.f});
  agent->baseOffset = 1.f;
  engine.Step(1.f / 60.f);
  // At z = 8 the line passes the end of the wall at z = 6, so the way is straight.
  ASSERT_TRUE(agent->SetDestination({3.f, 0.f, 8.f}));
  RunUntilRest(agent, 10.f);
  EXPECT_NEAR(agent->remainingDistance(), 0.f, 0.02f);
  const Vec3 p = agent->transform().position();
  EXPECT_NEAR(p.x, 3.f, 0.05f);
  EXPECT_NEAR(p.y, 1.f, 0.15f);  // stands on the floor, its object baseOffset above
}

TEST_F(NavMeshAgent, AlreadyWithinStoppingDistanceDoesNotMove) {
  Agent* agent = MakeAgent({-5.f, 0.f, 8.f}, 2.f);
  engine.Step(1.f / 60.f);
  // The target is 1 m away and the stopping distance is 2, so the agent has arrived before it
  // starts.
  ASSERT_TRUE(agent->SetDestination({-4.f, 0.f, 8.f}));
  EXPECT_LT(agent->remainingDistance(), agent->stoppingDistance);
  engine.StepFrames(30, 1.f / 60.f);
  EXPECT_NEAR(agent->transform().position().x, -5.f, 0.01f);
}

TEST_F(NavMeshAgent, RefusesDestinationsItCannotUse) {
  Agent* agent = MakeAgent({-5.f, 0.f, 0.f});
  engine.Step(1.f / 60.f);
  ASSERT_TRUE(agent->SetDestination({-5.f, 0.f, 8.f}));
  EXPECT_FALSE(agent->SetDestination({60.f, 0.f, 60.f}));  // no mesh there: the old path stays
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->destination().z, 8.f, 1e-4f);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(agent->SetDestination({nan, 0.f, 0.f}));
  EXPECT_FALSE(agent->Warp({0.f, nan, 0.f}));
  // The floor ends at x = 10 and the island starts at x = 27. A partial path still counts as
  // accepted, unlike the point off the mesh above.
  ASSERT_TRUE(agent->SetDestination({30.f, 0.f, 0.f}));  // the island: as near as it can get
  EXPECT_EQ(agent->pathStatus(), PathStatus::Partial);

  agent->setEnabled(false);
  // A disabled agent refuses a point it accepted earlier in this test, and its path is gone.
  EXPECT_FALSE(agent->SetDestination({-5.f, 0.f, 8.f}));
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgent, ResetPathStopsAndIsStoppedBrakesOnThePath) {
  Agent* agent = MakeAgent({-8.f, 0.f, 8.f});
  engine.Step(1.f / 60.f);
  ASSERT_TRUE(agent->SetDestination({8.f, 0.f, 8.f}));
  // Half a second is enough to be at full speed: an acceleration of 10 reaches 4 in 0.4 s. The
  // agent is therefore really moving when it is told to stop.
  engine.StepFrames(30, 1.f / 60.f);
  agent->isStopped = true;
  engine.StepFrames(60, 1.f / 60.f);
  EXPECT_EQ(engine::Magnitude(agent->velocity()), 0.f);
  EXPECT_TRUE(agent->hasPath());
  const float x = agent->transform().position().x;
  agent->isStopped = false;
  engine.StepFrames(30, 1.f / 60.f);
  // Starting again from rest, half a second covers about 1.2 m, so 0.5 leaves room.
  EXPECT_GT(agent->transform().position().x, x + 0.5f);

  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.f);
  const float at = agent->transform().position().x;
  engine.StepFrames(30, 1.f / 60.f);
  // ResetPath leaves no braking distance, although the agent was at speed; isStopped above slows
  // it down and keeps the path.
  EXPECT_NEAR(agent->transform().position().x, at, 1e-4f);
}

TEST_F(NavMeshAgent, WarpAndOutsideMovesPlaceTheAgentOnTheMesh) {
  Agent* agent = MakeAgent({-5.f, 0.f, 0.f});
  engine.Step(1.f / 60.f);
  ASSERT_TRUE(agent->SetDestination({5.f, 0.f, 8.f}));
  // The point is 0.3 above the floor; the agent lands on the mesh and loses its path.
  ASSERT_TRUE(agent->Warp({-8.f, 0.3f, -8.f}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_NEAR(agent->transform().position().y, 0.f, 0.15f);
  EXPECT_FALSE(agent->Warp({60.f, 0.f, 60.f}));

  // Another component teleports the object (a respawn): the agent follows and keeps its destination.
  ASSERT_TRUE(agent->SetDestination({5.f, 0.f, 8.f}));
  agent->transform().setPosition({-8.f, 0.f, 8.f});
  engine.Step(1.f / 60.f);
  EXPECT_TRUE(agent->hasPath());
  // From x = -8 to 5 along z = 8, past the wall's end, is a straight 13 m. The old route would
  // give another length, so this shows the path was planned again from the new place.
  EXPECT_NEAR(agent->remainingDistance(), 13.f, 0.2f);
}

TEST_F(NavMeshAgent, WaitsForAMeshAndFollowsAReplacedOne) {
  // Undoes what the fixture's constructor set, so the agent is created with no mesh at all.
  NavWorld::Current().ClearNavMesh();
  Agent* agent = MakeAgent({-5.f, 0.f, 0.f});
  engine.Step(1.f / 60.f);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({5.f, 0.f, 0.f}));
  NavMeshHit hit;
  EXPECT_FALSE(nav::SamplePosition({0.f, 0.f, 5.f}, 1.f, hit));

  NavWorld::Current().SetNavMesh(navtest::WalledFloorMesh());
  // The waiting agent finds the new mesh during a step; it need not be created again.
  engine.Step(1.f / 60.f);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->SetDestination({5.f, 0.f, 0.f}));
  EXPECT_TRUE(nav::SamplePosition({0.f, 0.f, 8.f}, 1.f, hit));
}

TEST_F(NavMeshAgent, InactiveAgentsStandStill) {
  Agent* agent = MakeAgent({-5.f, 0.f, 8.f});
  engine.Step(1.f / 60.f);
  ASSERT_TRUE(agent->SetDestination({5.f, 0.f, 8.f}));
  agent->gameObject().SetActive(false);
  engine.StepFrames(30, 1.f / 60.f);
  EXPECT_NEAR(agent->transform().position().x, -5.f, 1e-3f);
  // Deactivating the object takes the agent off the world's list, and activating it below puts it
  // back without a step. The path does not survive, so the destination has to be set again.
  EXPECT_TRUE(NavWorld::Current().agents().empty());
  agent->gameObject().SetActive(true);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(NavWorld::Current().agents().size(), 1u);
}
