// The runtime of one game client: its objects, its clock, its frame loop.
//
// One Engine per client thread; Engine::Current() is that thread's engine, and the static facades
// (Time, Debug, Random, Application, SceneManager, the free functions below) act on it. Only
// Engine::CurrentScope changes which engine that is.
//
// Order inside one frame, Step(realSeconds):
//   0. The clock advances: real time by the given seconds; game time by the same seconds (capped at
//      maximumDeltaTime) times the time scale.
//   1. Services phase hooks: outside services deliver their callbacks, the room service dispatches
//      network messages unless dispatch is paused.
//   2. Zero or more fixed steps of fixedDeltaTime (0.02 s) while the fixed clock is behind game time.
//      Each: pending Starts, FixedUpdate of every component, FixedPhysics hooks (physics and
//      triggers), then routines waiting for the next fixed step.
//   3. Pending Starts, then Update of every component; AfterUpdate hooks.
//   4. Delayed calls that are due, then routines whose wait has ended; AfterRoutines hooks
//      (animation).
//   5. LateUpdate of every component; AfterLate hooks; OnGUI of every component.
//   6. End of frame: routines waiting for it, deferred destroys that are due, a pending scene load,
//      EndOfFrame hooks.
// Components are visited in the order they were created. A component created during a step is first
// visited in the next one; an object destroyed during a frame is still there until step 6.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace engine {

enum class Phase { Services, FixedPhysics, AfterUpdate, AfterRoutines, AfterLate, EndOfFrame };

struct EngineConfig {
  std::uint32_t seed = 12345;
  AppInfo app;
  bool echoLog = false;  // also print log lines to stderr

  static EngineConfig WithSeed(std::uint32_t s) {
    EngineConfig c;
    c.seed = s;
    return c;
  }
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // This thread's engine. Aborts when there is none: game code only runs inside a client.
  static Engine& Current();
  static Engine* TryCurrent();

  // Makes an engine this thread's current one for the scope's life, then puts back the one that was
  // current before (or none). An engine holds one from its construction to its destruction, so the
  // newest live engine of a thread is its current one; its frame step, application events and
  // teardown each open one, so they act on it whatever the thread's current engine is, and so does
  // every task ClientHarness runs on a client. Scopes nest: they close newest first.
  class CurrentScope {
   public:
    explicit CurrentScope(Engine& e);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    Engine* previous_;
  };

  // ---- frame loop -------------------------------------------------------------------------------
  void Step(float realSeconds);
  // Steps `frames` frames of `realSeconds` each.
  void StepFrames(int frames, float realSeconds);
  // Steps frames of `realSeconds` until `seconds` of real time have passed.
  void StepFor(float seconds, float realSeconds = 1.f / 60.f);

  // Hooks for platform modules; returns an id for RemoveHook. Hooks run in the order added.
  int AddHook(Phase phase, std::function<void()> fn);
  void RemoveHook(int id);

  // ---- objects ----------------------------------------------------------------------------------
  GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
  // Destroys at the end of the frame in which `delay` game seconds have passed (0: this frame).
  void Destroy(GameObject* go, float delay = 0.f);
  void Destroy(Component* c, float delay = 0.f);
  // Marks the root of `go` as surviving scene loads.
  void DontDestroyOnLoad(GameObject* go);

  // Builders that create objects inside a construction scope have their Awake/OnEnable deferred until
  // the outermost scope closes, so fields wired by the builder are set before Awake runs.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& e) : engine_(e) { ++engine_.constructionDepth_; }
    ~ConstructionScope() { engine_.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Engine& engine_;
  };

  // Lookup. Names and paths find active objects only; a path ("Level/Lights/Lamp")
  // starts at a root object.
  GameObject* Find(const std::string& nameOrPath) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  std::vector<GameObject*> RootObjects() const;
  // Every object, in creation order, including inactive ones and those waiting for destruction.
  std::vector<GameObject*> AllObjects() const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& go : objects_) {
      if (go->destroyRequested_ || (!includeInactive && !go->activeInHierarchy())) continue;
      if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& go : objects_) {
      if (go->destroyRequested_ || (!includeInactive && !go->activeInHierarchy())) continue;
      for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

  // ---- templates --------------------------------------------------------------------------------
  using TemplateBuilder = std::function<GameObject*(Engine&)>;
  void RegisterTemplate(const std::string& name, TemplateBuilder builder);
  bool HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }
  // Builds the template; the root is named name + "(Clone)". Unknown names log an error and give
  // nullptr.
  GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
  GameObject* Instantiate(const std::string& templateName, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);

  // ---- application events ----------------------------------------------------------------------
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  // OnApplicationQuit to every live component; the engine reports isQuitting() afterwards.
  void Quit();
  bool isQuitting() const { return quitting_; }

  // ---- per-client services ---------------------------------------------------------------------
  // One instance of T per engine, created on first use, destroyed after every object.
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    auto p = std::make_shared<T>();
    T& ref = *p;
    services_.emplace(std::type_index(typeid(T)), p);
    serviceOrder_.push_back(p);
    return ref;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // ---- parts ------------------------------------------------------------------------------------
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  LogSink& log() { return log_; }
  RandomGenerator& random() { return random_; }
  SceneManagerState& scenes() { return scenes_; }
  RenderSettingsState& renderSettings() { return renderSettings_; }
  AppInfo& app() { return config_.app; }

  // Delayed calls (used by Component::Invoke and friends).
  void AddInvoke(Component& c, const std::string& method, float delay, float rate);
  void CancelInvokes(const Component& c, const std::string* method);
  bool HasInvoke(const Component& c, const std::string* method) const;

  std::size_t objectCount() const { return objects_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  struct Invocation {
    Ref<Component> target;
    std::string method;
    double due;
    float rate;  // < 0: once
    bool cancelled = false;
  };
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };

  // Game time as the running step sees it: the fixed clock inside a fixed step.
  double Now() const { return time_.inFixedStep ? time_.fixedTime : time_.time; }
  void RunHooks(Phase phase);
  void RunStarts();
  void RunInvokes();
  void RunDestroys(bool all);
  void EndConstruction();
  void OnComponentAttached(Component& c);
  // Brings a component in line with its object's activity: Awake / OnEnable / OnDisable as needed.
  void Activate(Component& c);
  void Deactivate(Component& c, bool stopRoutines);
  void CallEnable(Component& c);
  void DestroyObjectNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void Forget(Component* c);
  void CompactObjects();
  void LoadSceneNow(int buildIndex);
  // The components whose OnEnable ran and OnDisable has not since, in creation order; ForEachLive:
  // those of them that have started.
  template <class F>
  void ForEachEnabled(F&& f);
  template <class F>
  void ForEachLive(F&& f);

  EngineConfig config_;
  TimeState time_;
  RoutineScheduler routines_;
  LogSink log_;
  RandomGenerator random_;
  SceneManagerState scenes_;
  RenderSettingsState renderSettings_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order; null once forgotten
  std::vector<Component*> startQueue_;
  std::vector<Component*> awakeQueue_;
  std::vector<Invocation> invokes_;
  std::vector<PendingDestroy> destroys_;
  std::vector<Hook> hooks_;
  std::map<std::string, TemplateBuilder> templates_;
  std::map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  int constructionDepth_ = 0;
  int nextHookId_ = 1;
  bool objectsDirty_ = false;
  bool quitting_ = false;
  // Last, so the engine becomes current once every part exists and stops being current first.
  CurrentScope current_{*this};
};

// The same calls as free functions, on the current engine.
GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
void Destroy(GameObject* go, float delay = 0.f);
void Destroy(Component* c, float delay = 0.f);
void DontDestroyOnLoad(GameObject* go);
GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templateName, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
GameObject* Find(const std::string& nameOrPath);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
