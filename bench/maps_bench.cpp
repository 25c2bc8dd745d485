// Map scene loading: every shipped map built into a scene (colliders, navigation mesh, registry), as a
// player entering each match would pay it.
#include <benchmark/benchmark.h>

#include "match/MapRegistry.h"
#include "platform/engine/Engine.h"
#include "scenes/MapSceneBuilder.h"

namespace {

void LoadEveryShippedMapScene(benchmark::State& state) {
  engine::Engine e;
  MapSceneBuilder::RegisterScenes(e);
  const auto& maps = MapRegistry::Shipped().maps();
  for (auto _ : state) {
    for (const MapData& map : maps) {
      engine::SceneManager::LoadScene(map.buildIndex);
      e.Step(1.f / 60.f);
    }
  }
  state.counters["maps"] = static_cast<double>(maps.size());
}
BENCHMARK(LoadEveryShippedMapScene)->Unit(benchmark::kMillisecond);

// One map scene per iteration: the one-against-one map and the largest one.
void LoadOneMapScene(benchmark::State& state, const char* mapName) {
  engine::Engine e;
  MapSceneBuilder::RegisterScenes(e);
  for (auto _ : state) {
    // Alternate with the empty menu so every iteration really builds the map.
    engine::SceneManager::LoadScene(MapSceneBuilder::kMenuScene);
    e.Step(1.f / 60.f);
    engine::SceneManager::LoadScene(mapName);
    e.Step(1.f / 60.f);
  }
}
BENCHMARK_CAPTURE(LoadOneMapScene, IceTown, "Ice Town")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadOneMapScene, Harbor, "Harbor")->Unit(benchmark::kMillisecond);

}  // namespace
