// Physics costs the game pays every frame: hit-scan rays through a level, and the soldiers' moves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"

namespace {

using engine::Vec3;

// A box of the level as placed, for the exact answer.
struct PlacedBox {
  physics::Collider* collider;
  Vec3 position;
  engine::Quat rotation;
  Vec3 half;
};

// A level of 1,000 static boxes scattered over 200 x 200 units.
std::vector<PlacedBox> BuildLevel(engine::Engine& e, std::mt19937& rng) {
  std::vector<PlacedBox> placed;
  std::uniform_real_distribution<float> xz(-100.f, 100.f), size(0.5f, 6.f), height(0.f, 10.f);
  auto* ground = e.CreateGameObject("Ground");
  ground->transform().setPosition({0.f, -0.5f, 0.f});
  auto* g = ground->AddComponent<physics::BoxCollider>();
  g->setSize({220.f, 1.f, 220.f});
  g->setStatic(true);
  placed.push_back({g, ground->transform().position(), ground->transform().rotation(), g->size() * 0.5f});
  for (int i = 0; i < 999; ++i) {
    auto* go = e.CreateGameObject("Box");
    go->transform().setPosition({xz(rng), height(rng), xz(rng)});
    go->transform().setEulerAngles({0.f, xz(rng) * 1.8f, 0.f});
    auto* box = go->AddComponent<physics::BoxCollider>();
    box->setSize({size(rng), size(rng), size(rng)});
    box->setStatic(true);
    placed.push_back({box, go->transform().position(), go->transform().rotation(), box->size() * 0.5f});
  }
  e.Step(0.02f);  // one fixed step settles the broad phase
  return placed;
}

struct Ray {
  Vec3 origin, direction;
};

// 10,000 rays at head height in every direction, slightly up or down.
std::vector<Ray> MakeRays(std::mt19937& rng) {
  std::uniform_real_distribution<float> xz(-100.f, 100.f), y(0.5f, 3.f), d(-1.f, 1.f);
  std::vector<Ray> rays(10000);
  for (auto& r : rays) r = {{xz(rng), y(rng), xz(rng)}, {d(rng), d(rng) * 0.2f, d(rng)}};
  return rays;
}

constexpr float kRayLength = 500.f;

void TenThousandRaysThroughAThousandBoxes(benchmark::State& state) {
  engine::Engine e;
  std::mt19937 rng(7);
  BuildLevel(e, rng);
  const std::vector<Ray> rays = MakeRays(rng);
  physics::PhysicsWorld& world = physics::PhysicsWorld::Of(e);
  int hits = 0;
  for (auto _ : state) {
    for (const Ray& r : rays) {
      physics::RaycastHit hit;
      hits += world.Raycast(r.origin, r.direction, hit, kRayLength) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rays.size()));
  state.SetLabel("aim: under 15 ms per 10,000 rays on one core");
}
BENCHMARK(TenThousandRaysThroughAThousandBoxes)->Unit(benchmark::kMillisecond);

// Where a ray first enters the box, by the slab rule in the box's own frame; a box that holds the
// origin is not hit. Negative for no hit.
float ExactEntry(const PlacedBox& b, const Ray& r, float maxDistance) {
  const engine::Quat inv = glm::inverse(b.rotation);
  const Vec3 o = inv * (r.origin - b.position);
  const Vec3 d = inv * glm::normalize(r.direction);
  float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (d[axis] == 0.f) {
      if (std::fabs(o[axis]) > b.half[axis]) return -1.f;
      continue;
    }
    float t1 = (-b.half[axis] - o[axis]) / d[axis], t2 = (b.half[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
  }
  return enter >= 0.f && enter <= exit && enter <= maxDistance ? enter : -1.f;
}

// The same rays, checked against the exact answer worked out box by box: the counters say how many
// hit, how many the exact answer says hit, how many name another collider or none, and how many are
// more than 5 cm off.
void TenThousandRaysAgainstTheExactAnswer(benchmark::State& state) {
  engine::Engine e;
  std::mt19937 rng(7);
  const std::vector<PlacedBox> boxes = BuildLevel(e, rng);
  const std::vector<Ray> rays = MakeRays(rng);
  struct Answer {
    physics::Collider* collider = nullptr;
    float distance = 0.f;
  };
  std::vector<Answer> exact(rays.size());
  int exactHits = 0;
  for (std::size_t i = 0; i < rays.size(); ++i) {
    for (const PlacedBox& b : boxes) {
      const float t = ExactEntry(b, rays[i], kRayLength);
      if (t >= 0.f && (!exact[i].collider || t < exact[i].distance)) exact[i] = {b.collider, t};
    }
    exactHits += exact[i].collider ? 1 : 0;
  }
  physics::PhysicsWorld& world = physics::PhysicsWorld::Of(e);
  int hits = 0, otherCollider = 0, offByMore = 0;
  for (auto _ : state) {
    hits = otherCollider = offByMore = 0;
    for (std::size_t i = 0; i < rays.size(); ++i) {
      physics::RaycastHit hit;
      const bool found = world.Raycast(rays[i].origin, rays[i].direction, hit, kRayLength);
      hits += found ? 1 : 0;
      if ((found ? hit.collider : nullptr) != exact[i].collider) {
        ++otherCollider;
      } else if (found && std::fabs(hit.distance - exact[i].distance) > 0.05f) {
        ++offByMore;
      }
    }
  }
  state.counters["hits"] = hits;
  state.counters["exact_hits"] = exactHits;
  state.counters["other_collider"] = otherCollider;
  state.counters["off_over_5cm"] = offByMore;
}
BENCHMARK(TenThousandRaysAgainstTheExactAnswer)->Unit(benchmark::kMillisecond)->Iterations(1);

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
