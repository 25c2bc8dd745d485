// Navigation costs: building one map's mesh, and 32 agents pathing across a map in one frame.
#include <benchmark/benchmark.h>

#include "match/MapNavMesh.h"
#include "match/MapRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavWorld.h"

namespace {

const MapData& Harbor() {
  return *MapRegistry::Shipped().Find("Harbor");
}

void BuildOneMapMesh(benchmark::State& state) {
  const MapData& map = Harbor();
  for (auto _ : state) {
    auto mesh = MapNavMesh::Build(map);
    benchmark::DoNotOptimize(mesh.get());
  }
}
BENCHMARK(BuildOneMapMesh)->Unit(benchmark::kMillisecond);

// Each frame every agent is sent across the map (a fresh path each) and the frame is stepped.
void ThirtyTwoAgentsPathAcrossTheMapInOneFrame(benchmark::State& state) {
  const MapData& map = Harbor();
  engine::Engine e;
  nav::NavWorld::Current().SetNavMesh(MapNavMesh::Build(map));
  std::vector<nav::NavMeshAgent*> agents;
  for (int i = 0; i < 32; ++i) {
    const auto& points = i % 2 ? map.spawnPointsB : map.spawnPointsA;
    engine::GameObject* go = e.CreateGameObject("Bot");
    go->transform().setPosition(points[static_cast<std::size_t>(i / 2) % points.size()].position);
    agents.push_back(go->AddComponent<nav::NavMeshAgent>());
  }
  e.Step(1.f / 60.f);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    for (std::size_t i = 0; i < agents.size(); ++i) {
      const auto& points = (i % 2 == 0) == flip ? map.spawnPointsB : map.spawnPointsA;
      agents[i]->SetDestination(points[i % points.size()].position);
    }
    e.Step(1.f / 60.f);
  }
  state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(ThirtyTwoAgentsPathAcrossTheMapInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
