// One client's frame in a match of 12 soldiers: the local soldier and the remote copies of 11 others,
// each owner moving its soldier and streaming it at the service's 10 messages per second; every remote
// copy shows its animated body (animator, clip player, chest aim, the ragdoll's pieces as hit colliders).
//
// Twelve whole clients on the shared in-process room server, all through the lobby's hand-off into one
// "Harbor" room, each spawned in a team with the scoreboard closed. Every iteration steps the other
// eleven clients one 0.02 s frame (not timed), then times one 0.02 s frame of the measured client: one
// fixed step (the match clock, physics with the map, twelve capsules and the eleven bodies' hit
// colliders) and one frame (network dispatch, eleven interpolated and animated remote copies, the match
// controller). The aim is under 0.2 ms.
// - BM_MatchFrameWith12Soldiers: each owner paces its soldier back and forth by setting its position.
// - BM_MatchFrameWith12MovingSoldiers: each owner plays by touch, as a player does: a stick finger held
//   forward walks the soldier through the movement on its character controller, and a look finger
//   sliding right turns the body (yaw) and the view camera (pitch) every frame, so the soldiers walk
//   circles.
// - BM_MasterFrameWith12SoldiersAndSixBots: the same room with the room's six bots, which the master
//   (the measured client) creates through the team choice's call of the bot spawner and whose thinking
//   runs there: perception, chase, shots, deaths and respawns. Frames of 1/60 s, 720 of them timed (12 s
//   of game time) once every bot has arrived; the owners pace.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "ai/Mob.h"
#include "bench/BenchMatch.h"
#include "match/Networked_Spawner.h"
#include "match/RoomController.h"
#include "platform/engine/ClientHarness.h"
#include "platform/input/Touchscreen.h"
#include "platform/net/Net.h"
#include "player/PlayerNetwork.h"

namespace {

using engine::Engine;
using net::Net;

constexpr int kSoldiers = 12;
constexpr float kFrame = 0.02f;  // one fixed step per frame

PlayerNetwork* OwnSoldier() {
  RoomController* rc = RoomController::Static();
  return rc ? rc->ourPlayer.get() : nullptr;
}

// Paces the client's own soldier as a player walking back and forth would.
void Pace(int client) {
  PlayerNetwork* soldier = OwnSoldier();
  if (!soldier) return;
  const float t = static_cast<float>(Net::Time()) + static_cast<float>(client);
  engine::Vec3 p = soldier->transform().position();
  p.x += 2.f * kFrame * std::sin(t);
  soldier->transform().setPosition(p);
}

// Plays by touch: finger 1 holds the stick pushed forward, finger 2 slides right across the look area
// 4 pixels a frame and starts again at the screen's middle when it nears the edge.
void Touch(int /*client*/) {
  input::Touchscreen& screen = input::Touchscreen::Current();
  static thread_local float lookX = 0.f;
  if (lookX == 0.f) {
    screen.Down(1, {100.f, 100.f});
    screen.Move(1, {100.f, 160.f});
    lookX = 1000.f;
    screen.Down(2, {lookX, 500.f});
    return;
  }
  lookX += 4.f;
  if (lookX > 1800.f) {
    screen.Up(2);
    lookX = 1000.f;
    screen.Down(2, {lookX, 500.f});
    return;
  }
  screen.Move(2, {lookX, 510.f});
}

void MatchFrame(benchmark::State& state, float frame, bool bots,
                const std::function<void(int)>& play = Pace) {
  char pattern[] = "/tmp/match-bench-data-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) {
    state.SkipWithError("no temporary data folder");
    return;
  }
  engine::ClientHarness h;
  for (int i = 0; i < kSoldiers; ++i) {
    const int client = benchmatch::AddSoldier(h, dir, i, i % 2 + 1);
    if (client < 0) {
      state.SkipWithError("a client found no match");
      return;
    }
    h.Run(client, [i](Engine&) {
      RoomController::Static()->showScoreBoard =
          false;  // as joining a team closes it: the soldier takes input
      // Each on its own team's point: the spawn draw may put two soldiers on one point, and capsules
      // that start inside each other push apart for seconds.
      if (PlayerNetwork* soldier = OwnSoldier())
        soldier->transform().setPosition(
            engine::Vec3(i % 2 ? 28.f : -28.f, 0.f, -15.f + 6.f * static_cast<float>(i / 2)));
    });
  }
  if (bots) {
    for (int c = 0; c < kSoldiers; ++c) {
      h.Run(c, [c](Engine&) { RoomController::Static()->networkedSpawner->SpawnMobs(c % 2 + 1); });
    }
    h.StepAllFor(16.f, frame);  // six bots created 6 to 14 s after the call, past their protection
    int count = 0;
    h.Run(0, [&](Engine& e) { count = static_cast<int>(e.FindObjectsOfType<Mob>().size()); });
    if (count != 6) {
      state.SkipWithError("the room has not six bots");
      return;
    }
  }
  h.StepAllFor(3.f, frame);  // every copy set up, every buffer full
  std::size_t remotes = 0;
  h.Run(0, [&](Engine&) { remotes = RoomController::Static()->otherPlayers.size(); });
  if (remotes != kSoldiers - 1) {
    state.SkipWithError("the measured client does not see every other soldier");
    return;
  }

  engine::Vec3 start(0.f);
  h.Run(0, [&](Engine&) { start = OwnSoldier()->transform().position(); });
  for (auto _ : state) {
    for (int c = 1; c < kSoldiers; ++c) {
      h.Run(c, [c, frame, &play](Engine& e) {
        play(c);
        e.Step(frame);
      });
    }
    double seconds = 0;
    h.Run(0, [&](Engine& e) {
      play(0);
      const auto start = std::chrono::steady_clock::now();
      e.Step(frame);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    state.SetIterationTime(seconds);
  }
  state.counters["remote_copies"] = static_cast<double>(remotes);
  h.Run(0, [&](Engine&) {
    // How far the measured soldier got from its spawn point: the frames did move it.
    state.counters["moved_m"] = engine::Distance(OwnSoldier()->transform().position(), start);
  });
  if (bots) {
    int points = 0;
    h.Run(0, [&](Engine&) {
      const RoomController* rc = RoomController::Static();
      points = rc->teamAScore + rc->teamBScore;
    });
    state.counters["team_points"] = points;
  }
  for (int c = kSoldiers - 1; c >= 0; --c) h.RemoveClient(c);
  std::filesystem::remove_all(dir);
}
void BM_MatchFrameWith12Soldiers(benchmark::State& state) {
  MatchFrame(state, kFrame, false);
}
BENCHMARK(BM_MatchFrameWith12Soldiers)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MatchFrameWith12MovingSoldiers(benchmark::State& state) {
  MatchFrame(state, kFrame, false, Touch);
}
BENCHMARK(BM_MatchFrameWith12MovingSoldiers)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MasterFrameWith12SoldiersAndSixBots(benchmark::State& state) {
  MatchFrame(state, 1.f / 60.f, true);
}
BENCHMARK(BM_MasterFrameWith12SoldiersAndSixBots)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(720);

}  // namespace
