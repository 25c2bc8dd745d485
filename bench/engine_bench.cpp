// Runtime costs: one frame of many behaviours, many waiting routines, a big scene load.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

// Fills an engine with thousands of trivial components or routines and times whole calls of Step,
// so the figures show the engine's own overhead per object. The frame and routine benchmarks take
// one untimed step first, while the scene benchmark requests a load and steps once to carry it
// out. Spinner serves both the frame and the scene runs.
class Spinner : public engine::Component {
 public:
  void Update() override { transform().Rotate(engine::Vec3(0.f, 1.f, 0.f)); }
};

class Waiter : public engine::Component {
 public:
  engine::Routine Loop() {
    for (;;) {
      // A wait of zero seconds still gives control back to the engine, without which this endless
      // loop would never return.
      co_await engine::WaitSeconds(0.f);
      ++ticks;
    }
  }
  int ticks = 0;
};

void FrameOf10kBehaviours(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < 10000; ++i) e.CreateGameObject("o")->AddComponent<Spinner>();
  e.Step(0.016f);
  for (auto _ : state) e.Step(0.016f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(FrameOf10kBehaviours)->Unit(benchmark::kMicrosecond);

void TenThousandRoutinesResume(benchmark::State& state) {
  engine::Engine e;
  auto* w = e.CreateGameObject("w")->AddComponent<Waiter>();
  for (int i = 0; i < 10000; ++i) w->StartRoutine(w->Loop());
  e.Step(0.016f);
  for (auto _ : state) e.Step(0.016f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(TenThousandRoutinesResume)->Unit(benchmark::kMicrosecond);

void SceneLoadOf5000Objects(benchmark::State& state) {
  engine::Engine e;
  auto build = [](engine::Engine& en) {
    engine::GameObject* root = nullptr;
    // Objects come in groups of ten, a root and nine children: 0 is a root, 1 to 9 hang under it,
    // 10 starts the next, giving 500 roots.
    for (int i = 0; i < 5000; ++i) {
      engine::GameObject* go =
          en.CreateGameObject("o", (i % 10 == 0 || !root) ? nullptr : &root->transform());
      if (i % 10 == 0) root = go;
      go->AddComponent<Spinner>();
    }
  };
  e.scenes().Register(0, "A", build);
  e.scenes().Register(1, "B", build);
  int next = 0;
  for (auto _ : state) {
    engine::SceneManager::LoadScene(next);
    // Flips between 0 and 1, so each iteration loads the scene that is not current.
    next = 1 - next;
    e.Step(0.016f);  // the load happens at the end of this frame (and tears down the last one)
  }
  state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(SceneLoadOf5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
