// The save store under a full profile: typed writes and reads, the forced local write, packing the
// cloud chunks and loading the profile file back.
//
// A forced save aims at under 1 ms (wall and CPU) on an idle disk, in the realistic case (one key
// changed since the last save: the profile and its side file are written, each synced) and when
// nothing changed (nothing is written). The files go to a folder under TMPDIR, so TMPDIR=/dev/shm
// shows the cost without the disk's syncs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/save/SaveManager.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kKeys = 1000;

// One client with a guest store holding a profile of 1,000 int entries, in a temporary folder.
class StoreWorld {
 public:
  StoreWorld() : dir_(MakeDir()), engine_(Config(dir_)) {
    engine::Engine::ConstructionScope scope(engine_);
    store_ = engine_.CreateGameObject("SaveManager")->AddComponent<SaveManager>();
    store_->IsDontDestroyOnLoad = true;
  }
  ~StoreWorld() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Fill() {
    store_->loginInfo->loginMethod = LoginInfo::LoginMethod::Guest;
    store_->LoadProfile("Guest123456");
    for (int i = 0; i < kKeys; ++i) SaveManager::SetInt(Key(i), i);
  }
  SaveManager& store() { return *store_; }
  static std::string Key(int i) { return "SilahSeviye" + std::to_string(i); }

 private:
  static std::string MakeDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torvo-bench-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }
  static engine::EngineConfig Config(const std::string& dir) {
    engine::EngineConfig c;
    c.app.persistentDataPath = dir;
    return c;
  }
  std::string dir_;
  engine::Engine engine_;
  SaveManager* store_ = nullptr;
};

void BM_SetAndGetIntOnAThousandKeyProfile(benchmark::State& state) {
  StoreWorld world;
  world.Fill();
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back(StoreWorld::Key(i));
  int round = 0;
  for (auto _ : state) {
    ++round;
    long long sum = 0;
    for (int i = 0; i < kKeys; ++i) {
      SaveManager::SetInt(keys[static_cast<std::size_t>(i)], i + round);
      sum += SaveManager::GetInt(keys[static_cast<std::size_t>(i)]);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kKeys * 2);
}
BENCHMARK(BM_SetAndGetIntOnAThousandKeyProfile)->Unit(benchmark::kMillisecond);

constexpr double kSaveLimitMicroseconds = 1000;

void BM_ForcedSaveAfterOneKeyChanged(benchmark::State& state) {
  StoreWorld world;
  world.Fill();
  world.store().SaveLocal(true);
  int round = 0;
  for (auto _ : state) {
    ++round;
    SaveManager::SetInt(StoreWorld::Key(round % kKeys), kKeys + round);
    world.store().SaveLocal(true);
  }
  state.counters["limit_us"] = kSaveLimitMicroseconds;
}
BENCHMARK(BM_ForcedSaveAfterOneKeyChanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ForcedSaveUnchanged(benchmark::State& state) {
  StoreWorld world;
  world.Fill();
  world.store().SaveLocal(true);
  for (auto _ : state) world.store().SaveLocal(true);
  state.counters["limit_us"] = kSaveLimitMicroseconds;
}
BENCHMARK(BM_ForcedSaveUnchanged)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PackCloudChunks(benchmark::State& state) {
  StoreWorld world;
  world.Fill();
  for (auto _ : state) {
    auto data = world.store().profile->Data();
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_PackCloudChunks)->Unit(benchmark::kMicrosecond);

void BM_LoadProfileFile(benchmark::State& state) {
  StoreWorld world;
  world.Fill();
  world.store().SaveLocal(true);
  for (auto _ : state) {
    world.store().LoadProfile("Guest123456");
    benchmark::DoNotOptimize(world.store().profile);
  }
  if (!world.store().profile || world.store().profile->playerData->size() != kKeys)
    state.SkipWithError("lost entries");
}
BENCHMARK(BM_LoadProfileFile)->Unit(benchmark::kMicrosecond);

}  // namespace
