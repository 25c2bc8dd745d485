// Data loading costs: every shipped map, and the weapon catalogue.
#include <benchmark/benchmark.h>

#include "match/MapRegistry.h"
#include "player/WeaponCatalogue.h"

namespace {

// Times two loaders by reading their data anew in each iteration, the maps from a folder and the
// weapons from one JSON file.
void LoadEveryShippedMap(benchmark::State& state) {
  for (auto _ : state) {
    MapRegistry r = MapRegistry::LoadDirectory(engine::DataPath("maps"));
    benchmark::DoNotOptimize(r.maps().size());
  }
}
BENCHMARK(LoadEveryShippedMap)->Unit(benchmark::kMillisecond);

void LoadWeaponCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    // The catalogue lives for one iteration, so its destruction is timed along with the load.
    WeaponCatalogue c = WeaponCatalogue::Load(engine::DataPath("weapons.json"));
    benchmark::DoNotOptimize(c.weapons().size());
  }
}
BENCHMARK(LoadWeaponCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
