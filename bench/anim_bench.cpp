// Animation costs of a full match: a hundred bodies stepping their state machines, clips and bones.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"

namespace {

// A body of twelve bones in a chain, each keyed by the walk and idle clips, with a footstep receiver.
std::string BodyData() {
  // Appends only: GCC 12 warns falsely (-Wrestrict) on literal + std::string chains in release builds.
  std::string walkCurves, idleCurves, path;
  // Each pass extends the path by one segment, so the third bone is B0/B1/B2. These paths have to
  // match the chain of objects that HundredAnimatorsStep builds under each root, so a change to
  // the names or to the count of twelve belongs in both places.
  for (int i = 0; i < 12; ++i) {
    if (i) path += '/';
    path += 'B';
    path += std::to_string(i);
    if (i) {
      walkCurves += ',';
      idleCurves += ',';
    }
    walkCurves += R"({"bone": ")";
    walkCurves += path;
    walkCurves += R"(", "rotation": [[0, [0, 0, 0]], [0.4, [10, 5, 0]], [0.8, [0, 0, 0]]]})";
    idleCurves += R"({"bone": ")";
    idleCurves += path;
    idleCurves += R"(", "rotation": [[0, [0, 0, 0]], [2, [2, 0, 0]]]})";
  }
  std::string s = R"({"clips": [
      {"name": "idle", "length": 2, "wrap": "loop", "curves": [)";
  s += idleCurves;
  s += R"(]},
      {"name": "walk", "length": 0.8, "wrap": "loop", "curves": [)";
  s += walkCurves;
  // A Shot sends a body from any state to Fire, which leads on to Walk even for a body that stood
  // still; with Vertical at 0, below 0.1, the Walk to Idle condition then takes it back.
  s += R"(],
       "events": [{"time": 0.2, "function": "FootStep", "int": 0}, {"time": 0.6, "function": "FootStep", "int": 1}]},
      {"name": "fire", "length": 0.15}],
    "controllers": [{"name": "Body",
      "parameters": [{"name": "Vertical", "type": "float"}, {"name": "Shot", "type": "trigger"}],
      "states": [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"}, {"name": "Fire", "clip": "fire"}],
      "transitions": [
        {"from": "Any", "to": "Fire", "conditions": [{"parameter": "Shot", "mode": "if"}], "duration": 0.05},
        {"from": "Fire", "to": "Walk", "exitTime": 1, "duration": 0.1},
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Vertical", "mode": "greater", "threshold": 0.1}], "duration": 0.2},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Vertical", "mode": "less", "threshold": 0.1}], "duration": 0.2}],
      "bones": {"Chest": "B0/B1/B2/B3/B4/B5"}}]})";
  return s;
}

class Feet : public engine::Component {
 public:
  // The name given here has to equal the function string in the walk clip's events, which refer to
  // the method only by that text.
  ENGINE_NAMED_METHODS(Feet, engine::Component) { t.Add("FootStep", &Feet::FootStep); }
  void FootStep(int) { ++steps; }
  int steps = 0;
};

void HundredAnimatorsStep(benchmark::State& state) {
  engine::Engine e;
  const anim::AnimationLibrary lib = anim::AnimationLibrary::Parse(BodyData(), "bench.json");
  std::vector<anim::Animator*> animators;
  for (int n = 0; n < 100; ++n) {
    engine::GameObject* root = e.CreateGameObject("Body");
    engine::Transform* parent = &root->transform();
    for (int i = 0; i < 12; ++i) {
      std::string name = "B";
      name += std::to_string(i);
      parent = &e.CreateGameObject(name, parent)->transform();
    }
    root->AddComponent<Feet>();
    auto* a = root->AddComponent<anim::Animator>();
    a->setController(lib.controller("Body"));
    // Every third body, 34 of the 100, gets 0 and stays under the 0.1 threshold for walking; the
    // other 66 get 0.6 and pass it.
    a->SetFloat("Vertical", n % 3 ? 0.6f : 0.f);
    animators.push_back(a);
  }
  anim::AnimationSystem& system = anim::AnimationSystem::Of(e);
  // One step ahead of the timed loop keeps first-step work out of the figures.
  system.StepAll(1.f / 60.f);
  // Counts frames so that one body fires on every tenth: frame 10 triggers animator 1, frame 990
  // animator 99, and frame 1000 wraps to animator 0.
  int frame = 0;
  for (auto _ : state) {
    // Shots and direction changes now and then, as a match gives them.
    if (++frame % 10 == 0)
      animators[static_cast<std::size_t>(frame / 10) % animators.size()]->SetTrigger("Shot");
    system.StepAll(1.f / 60.f);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(HundredAnimatorsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
