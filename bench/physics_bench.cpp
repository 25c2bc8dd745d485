// Physics costs the game pays every frame: hit-scan rays through a level, and the soldiers' moves.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace {

using engine::Vec3;

// A level of 1,000 static boxes scattered over 200 x 200 units.
void BuildLevel(engine::Engine& e, std::mt19937& rng) {
  std::uniform_real_distribution<float> xz(-100.f, 100.f), size(0.5f, 6.f), height(0.f, 10.f);
  auto* ground = e.CreateGameObject("Ground");
  ground->transform().setPosition({0.f, -0.5f, 0.f});
  auto* g = ground->AddComponent<physics::BoxCollider>();
  g->setSize({220.f, 1.f, 220.f});
  g->setStatic(true);
  for (int i = 0; i < 999; ++i) {
    auto* go = e.CreateGameObject("Box");
    go->transform().setPosition({xz(rng), height(rng), xz(rng)});
    go->transform().setEulerAngles({0.f, xz(rng) * 1.8f, 0.f});
    auto* box = go->AddComponent<physics::BoxCollider>();
    box->setSize({size(rng), size(rng), size(rng)});
    box->setStatic(true);
  }
  e.Step(0.02f);  // one fixed step settles the broad phase
}

void TenThousandRaysThroughAThousandBoxes(benchmark::State& state) {
  engine::Engine e;
  std::mt19937 rng(7);
  BuildLevel(e, rng);
  std::uniform_real_distribution<float> xz(-100.f, 100.f), y(0.5f, 3.f), d(-1.f, 1.f);
  struct Ray {
    Vec3 origin, direction;
  };
  std::vector<Ray> rays(10000);
  for (auto& r : rays) r = {{xz(rng), y(rng), xz(rng)}, {d(rng), d(rng) * 0.2f, d(rng)}};
  physics::PhysicsWorld& world = physics::PhysicsWorld::Of(e);
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) {
      physics::RaycastHit hit;
      hits += world.Raycast(r.origin, r.direction, hit, 500.f) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rays.size()));
}
BENCHMARK(TenThousandRaysThroughAThousandBoxes)->Unit(benchmark::kMillisecond);

void TwelveControllersMoveOneFrame(benchmark::State& state) {
  engine::Engine e;
  std::mt19937 rng(11);
  BuildLevel(e, rng);
  std::uniform_real_distribution<float> xz(-60.f, 60.f), turn(-1.f, 1.f);
  struct Soldier {
    physics::CharacterController* cc;
    Vec3 walk;
    float vy;
  };
  std::vector<Soldier> soldiers;
  for (int i = 0; i < 12; ++i) {
    auto* go = e.CreateGameObject("Soldier");
    go->transform().setPosition({xz(rng), 12.f, xz(rng)});
    auto* cc = go->AddComponent<physics::CharacterController>();
    cc->setCenter({0.f, 1.f, 0.f});
    soldiers.push_back({cc, glm::normalize(Vec3(turn(rng), 0.f, turn(rng))) * 9.f, 0.f});
  }
  const float dt = 1.f / 60.f;
  for (auto _ : state) {
    for (Soldier& s : soldiers) {
      s.vy = s.cc->isGrounded() ? -0.75f * 9.f : s.vy - 20.f * dt;
      s.cc->Move((s.walk + Vec3(0.f, s.vy, 0.f)) * dt);
      if (HasFlag(s.cc->collisionFlags(), physics::CollisionFlags::Sides))
        s.walk = Vec3(-s.walk.z, 0.f, s.walk.x);
      if (glm::length(s.cc->transform().position()) > 90.f) s.cc->transform().setPosition({0.f, 12.f, 0.f});
    }
  }
  state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(TwelveControllersMoveOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
