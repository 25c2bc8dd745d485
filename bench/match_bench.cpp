// One client's frame in a match of 12 soldiers: the local soldier and the remote copies of 11 others,
// each owner pacing its soldier and streaming it at the service's 10 messages per second.
//
// BM_MatchFrameWith12Soldiers: twelve whole clients on the shared in-process room server, all through
// the lobby's hand-off into one "Harbor" room, each spawned in a team. Every iteration steps the other
// eleven clients one 0.02 s frame (not timed), then times one 0.02 s frame of the measured client: one
// fixed step (the match clock, physics with the map and twelve capsules) and one frame (network
// dispatch, eleven interpolated remote copies, the match controller). The aim is under 0.2 ms.
//
// BM_MasterFrameWith12SoldiersAndSixBots: the same room with the room's six bots, which the master (the
// measured client) creates through the team choice's call of the bot spawner and whose thinking runs
// there: perception, chase, shots, deaths and respawns. Frames of 1/60 s, 720 of them timed (12 s of
// game time) once every bot has arrived. The aim is under 0.2 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ai/Mob.h"
#include "bench/BenchMatch.h"
#include "match/Networked_Spawner.h"
#include "match/RoomController.h"
#include "platform/engine/ClientHarness.h"
#include "platform/net/Net.h"
#include "player/PlayerNetwork.h"

namespace {

using engine::Engine;
using net::Net;

constexpr int kSoldiers = 12;
constexpr float kFrame = 0.02f;  // one fixed step per frame

// Paces the client's own soldier as a player walking back and forth would.
void Pace(int client) {
  RoomController* rc = RoomController::Static();
  PlayerNetwork* soldier = rc ? rc->ourPlayer.get() : nullptr;
  if (!soldier) return;
  const float t = static_cast<float>(Net::Time()) + static_cast<float>(client);
  engine::Vec3 p = soldier->transform().position();
  p.x += 2.f * kFrame * std::sin(t);
  soldier->transform().setPosition(p);
}

void MatchFrame(benchmark::State& state, float frame, bool bots) {
  char pattern[] = "/tmp/match-bench-data-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) {
    state.SkipWithError("no temporary data folder");
    return;
  }
  engine::ClientHarness h;
  for (int i = 0; i < kSoldiers; ++i) {
    if (benchmatch::AddSoldier(h, dir, i, i % 2 + 1) < 0) {
      state.SkipWithError("a client found no match");
      return;
    }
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

  for (auto _ : state) {
    for (int c = 1; c < kSoldiers; ++c) {
      h.Run(c, [c, frame](Engine& e) {
        Pace(c);
        e.Step(frame);
      });
    }
    double seconds = 0;
    h.Run(0, [&](Engine& e) {
      Pace(0);
      const auto start = std::chrono::steady_clock::now();
      e.Step(frame);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    state.SetIterationTime(seconds);
  }
  state.counters["remote_copies"] = static_cast<double>(remotes);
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

void BM_MasterFrameWith12SoldiersAndSixBots(benchmark::State& state) {
  MatchFrame(state, 1.f / 60.f, true);
}
BENCHMARK(BM_MasterFrameWith12SoldiersAndSixBots)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(720);

}  // namespace
