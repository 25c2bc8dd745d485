// Shots of a soldier's gun into another soldier, resolved in one process.
//
// BM_10000ShotsIntoASoldier: two whole clients on the shared in-process room server in one "Harbor"
// room, the master's soldier facing the other's at 5 m, high above the map. Every iteration times
// 10,000 rays of the master's gun in hand (FPSWeapon::ShootBullet with the camera's ray): each meets
// one of the victim's hit colliders (the torso's or an arm's, as the copy stands), its HitBox sends the
// damage request to everyone, and the master's own copy resolves it at once (the victim's health and armour
// from its properties, the body part's damage, the armour, one property write). The gun deals 1, which the
// armour absorbs whole, so the victim lives through every iteration. The clients then step a second (not
// timed) so the writes, the requests to the other client and the target bars' refreshes drain. The aim is
// under 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchMatch.h"
#include "match/RoomController.h"
#include "platform/engine/ClientHarness.h"
#include "platform/net/Net.h"
#include "platform/net/NetView.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/FPSWeapon.h"
#include "player/PlayerNetwork.h"
#include "player/PlayerWeapons.h"

namespace {

using engine::Engine;
using engine::Vec3;
using net::Net;

constexpr int kShots = 10000;
constexpr float kFrame = 0.05f;
const Vec3 kAbove{0.f, 60.f, 0.f};  // clear of the map's geometry

PlayerNetwork* SoldierOf(int actor) {
  for (PlayerNetwork* pn : Engine::Current().FindObjectsOfType<PlayerNetwork>(true)) {
    if (pn->view() && pn->view()->ownerActor() == actor) return pn;
  }
  return nullptr;
}

void BM_10000ShotsIntoASoldier(benchmark::State& state) {
  char pattern[] = "/tmp/guns-bench-data-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) {
    state.SkipWithError("no temporary data folder");
    return;
  }
  engine::ClientHarness h;
  for (int i = 0; i < 2; ++i) {
    const int client = benchmatch::AddSoldier(h, dir, i, i + 1);
    if (client < 0) {
      state.SkipWithError("a client found no match");
      return;
    }
    h.Run(client, [](Engine&) { RoomController::Static()->showScoreBoard = false; });
  }
  int victimActor = 0;
  bool master = false;
  h.Run(1, [&](Engine&) {
    victimActor = Net::LocalPlayer().actorNumber();
    RoomController::Static()->ourPlayer->transform().setPosition(kAbove + Vec3(0.f, 0.f, 5.f));
  });
  h.Run(0, [&](Engine&) {
    master = Net::IsMasterClient();
    RoomController::Static()->ourPlayer->transform().setPosition(kAbove);
  });
  h.StepAllFor(3.f, kFrame);  // both set up, the victim's pose streamed, the shooter's gun taken in

  // The shooter's gun, aimed at the victim's torso as the shooter's client sees it.
  FPSWeapon* gun = nullptr;
  PlayerNetwork* victim = nullptr;
  Vec3 origin{0.f}, direction{0.f};
  h.Run(0, [&](Engine&) {
    PlayerNetwork* me = RoomController::Static()->ourPlayer.get();
    victim = SoldierOf(victimActor);
    gun = me && me->playerWeapons ? me->playerWeapons->currentSelectedWeapon.get() : nullptr;
    if (!victim || !gun || victim->torsoHitBoxes.empty()) return;
    engine::Transform& eye = me->playerWeapons->playerCamera->transform();
    eye.LookAt(victim->torsoHitBoxes.front()->transform().position());
    physics::Physics::SyncTransforms();
    origin = eye.position();
    direction = eye.forward() * FPSWeapon::kAimDistance;
    gun->damage = 1;
  });
  if (!master || !victim || !gun || !gun->doneTaking) {
    state.SkipWithError("the shooter is not the master or holds no gun, or sees no victim");
    return;
  }

  std::int64_t resolved = 0;
  for (auto _ : state) {
    double seconds = 0;
    bool hit = true;
    h.Run(0, [&](Engine&) {
      victim->gelenDamage = -1;
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kShots; ++i) gun->ShootBullet(origin, direction);
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // The master has resolved the last request (a damage of 1 deals 1 on the torso, 0 on a limb).
      hit = victim->gelenDamage >= 0 && !victim->playerKilled;
    });
    if (!hit) {
      state.SkipWithError("the shots were not resolved by the master");
      break;
    }
    resolved += kShots;
    state.SetIterationTime(seconds);
    h.StepAllFor(1.f, kFrame);
  }
  state.counters["shots_resolved"] = benchmark::Counter(static_cast<double>(resolved));
  for (int c = 1; c >= 0; --c) h.RemoveClient(c);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_10000ShotsIntoASoldier)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
