/*
 * Drives the game world of one client: it owns the objects, calls component callbacks in a fixed
 * order each frame, and loads scenes. Step advances the clocks, runs the fixed and frame steps,
 * delayed calls and routines, and leaves destruction and scene loads to the end. Components go
 * from OnComponentAttached through Activate and CallEnable to the start queue, and leave through
 * Deactivate and Forget. Because callbacks may add or remove things while a list is being walked,
 * loops go by index, removed entries are nulled or marked, and lists are compacted afterwards.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
thread_local Engine* tCurrent = nullptr;
// Slack for comparing sums of float frame steps against due times (see RoutineScheduler).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Scopes nest: each restores the engine that was current before it, so they must end in reverse
// order of creation.
Engine::CurrentScope::CurrentScope(Engine& e) : previous_(tCurrent) {
  tCurrent = &e;
}

Engine::CurrentScope::~CurrentScope() {
  tCurrent = previous_;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  log_.setEcho(config_.echoLog);
}

Engine::~Engine() {
  // Lets handlers run by the teardown use the free functions and Debug, which look up the current
  // engine.
  CurrentScope teardown(*this);
  // Every object goes first (their OnDestroy may still use services), then the services, newest first.
  std::vector<GameObject*> roots;
  for (auto& go : objects_) {
    if (!go->transform().parent()) roots.push_back(go.get());
  }
  // All roots are marked before the first is torn down, so handlers that look objects up by name
  // or tag do not find ones about to go.
  for (GameObject* r : roots) r->destroyRequested_ = true;
  for (GameObject* r : roots) DestroyObjectNow(r);
  CompactObjects();
  invokes_.clear();
  destroys_.clear();
  hooks_.clear();
  routines_.Compact();
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
}

Engine& Engine::Current() {
  if (!tCurrent) {
    std::fprintf(stderr, "engine: no engine on this thread\n");
    std::abort();
  }
  return *tCurrent;
}

Engine* Engine::TryCurrent() {
  return tCurrent;
}

// ---- frame loop ---------------------------------------------------------------------------------

template <class F>
void Engine::ForEachEnabled(F&& f) {
  // Components created during the pass are appended after `n`, so they are skipped.
  const std::size_t n = components_.size();
  // Indexed afresh each time, because a callback may append to components_ and move its storage.
  // Forget leaves null in a slot, so positions hold during the pass.
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->enableCalled_) f(*c);
  }
}

template <class F>
void Engine::ForEachLive(F&& f) {
  ForEachEnabled([&f](Component& c) {
    if (c.started_) f(c);
  });
}

void Engine::Step(float realSeconds) {
  CurrentScope scope(*this);

  TimeState& t = time_;
  // With maximumDeltaTime 0.1 and timeScale 0.5, a frame of 0.5 s adds 0.5 to realTime, 0.1 to
  // unscaledTime and 0.05 to time. A negative step counts as 0.
  realSeconds = std::max(realSeconds, 0.f);
  t.realTime += realSeconds;
  t.unscaledDeltaTime = std::min(realSeconds, t.maximumDeltaTime);
  t.unscaledTime += t.unscaledDeltaTime;
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  t.time += t.deltaTime;
  ++t.frameCount;
  routines_.SetClock(t.frameCount, t.time, t.realTime);

  // 1. services
  RunHooks(Phase::Services);

  // 2. fixed steps; the small tolerance keeps 0.02 s frames from skipping a step to rounding
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
    // fixedTime moves first, so callbacks see the time at which the step ends. With fixedDeltaTime
    // 0.02 and time 0.05, steps run at 0.02 and 0.04, and the remaining 0.01 carries over to the
    // next frame. fixedDeltaTime must be above 0, or the loop would not end.
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    routines_.SetClock(t.frameCount, t.fixedTime, t.realTime);  // waits begun here count from the fixed clock
    // Needed here as well as before Update, since a fixed step may be the first step a new
    // component gets.
    RunStarts();
    ForEachLive([](Component& c) { c.FixedUpdate(); });
    RunHooks(Phase::FixedPhysics);
    routines_.Pass(RoutineScheduler::PassKind::Fixed, t.frameCount, t.fixedTime, t.realTime);
    t.inFixedStep = false;
  }
  // Back to the frame clock, so that waits begun in Update count from it.
  routines_.SetClock(t.frameCount, t.time, t.realTime);

  // 3. frame step
  RunStarts();
  ForEachLive([](Component& c) { c.Update(); });
  RunHooks(Phase::AfterUpdate);

  // 4. delayed calls and routines
  RunInvokes();
  routines_.Pass(RoutineScheduler::PassKind::Frame, t.frameCount, t.time, t.realTime);
  RunHooks(Phase::AfterRoutines);

  // 5. late step and the immediate-mode GUI
  ForEachLive([](Component& c) { c.LateUpdate(); });
  RunHooks(Phase::AfterLate);
  ForEachLive([](Component& c) { c.OnGUI(); });

  // 6. end of frame
  routines_.Pass(RoutineScheduler::PassKind::EndOfFrame, t.frameCount, t.time, t.realTime);
  // Comes after the component steps and routines, so an object destroyed without delay still takes
  // part in the rest of its frame.
  RunDestroys(false);
  // Scene loads: a synchronous request, then asynchronous ones in the order asked.
  if (scenes_.pendingSync >= 0) {
    const int index = scenes_.pendingSync;
    // Cleared before the load, so a request made while the scene is built is kept for the next
    // frame.
    scenes_.pendingSync = -1;
    LoadSceneNow(index);
  }
  if (!scenes_.pendingAsync.empty()) {
    // Moved out, so that requests added during the loads land in the emptied list and wait for the
    // next frame.
    auto pending = std::move(scenes_.pendingAsync);
    scenes_.pendingAsync.clear();
    for (auto& op : pending) {
      // The first visit only sets progress to 0.9 and queues the operation again, so its scene
      // loads at the end of the following frame at the earliest.
      if (op->readyFrame == 0) {
        op->progress = 0.9f;
        op->readyFrame = 1;
        scenes_.pendingAsync.push_back(op);
      } else if (!op->allowSceneActivation) {
        // Stays at 0.9 until activation is allowed; operations behind it are not held up.
        scenes_.pendingAsync.push_back(op);
      } else {
        LoadSceneNow(op->buildIndex);
        op->progress = 1.f;
        op->isDone = true;
        op->completed.Invoke();
      }
    }
  }
  RunHooks(Phase::EndOfFrame);
  // Compaction moves entries, so it waits until the frame's passes and hooks are over.
  routines_.Compact();
  if (objectsDirty_) CompactObjects();
}

void Engine::StepFrames(int frames, float realSeconds) {
  for (int i = 0; i < frames; ++i) Step(realSeconds);
}

void Engine::StepFor(float seconds, float realSeconds) {
  // Counts real time, so timeScale has no effect. 0.05 s in frames of 0.02 s takes three, ending
  // at 0.06. realSeconds must be above 0, or the end would not be reached.
  const double end = time_.realTime + seconds - 1e-9;
  while (time_.realTime < end) Step(realSeconds);
}

int Engine::AddHook(Phase phase, std::function<void()> fn) {
  const int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(fn)});
  return id;
}

void Engine::RemoveHook(int id) {
  for (auto& h : hooks_) {
    if (h.id == id) h.fn = nullptr;  // cleared, not erased: RemoveHook may run inside a hook
  }
}

void Engine::RunHooks(Phase phase) {
  // Hooks added during this run lie past n and wait until their phase next runs.
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      auto fn = hooks_[i].fn;  // a hook may add hooks and so move the vector
      fn();
    }
  }
  if (phase == Phase::EndOfFrame) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }),
                 hooks_.end());
  }
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  // A Start may enable more components; they join the queue and start in this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (!c) continue;
    // The component leaves the queue even if it was disabled meanwhile; CallEnable queues it again
    // when it is next enabled.
    c->startQueued_ = false;
    if (c->enableCalled_ && !c->started_) {
      // Set first, so that disabling and enabling the component inside Start does not queue a
      // second Start.
      c->started_ = true;
      c->Start();
    }
  }
  startQueue_.clear();
}

void Engine::RunInvokes() {
  const double now = time_.time;
  // Calls added by the invoked methods lie past n and wait for the next frame, even with delay 0.
  const std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || invokes_[i].due > now + kTimeEpsilon) continue;
    Component* target = invokes_[i].target.get();
    if (!target) {
      invokes_[i].cancelled = true;
      continue;
    }
    // Copied, because the called method may add invokes and move the vector.
    const std::string method = invokes_[i].method;
    if (invokes_[i].rate < 0.f) {
      // Marked done before it runs, so the method can schedule itself again and only the new entry
      // stays.
      invokes_[i].cancelled = true;
    } else {
      // due advances from its old value, not from now, so the rhythm does not drift. A call due at
      // 1.0 with rate 0.1, met at time 1.25, runs once and is next due at 1.1, catching up by one
      // call per frame. The floor of 0.0001 keeps a rate of 0 moving.
      invokes_[i].due += std::max(invokes_[i].rate, 0.0001f);
    }
    if (!target->Methods().Call(*target, method)) {
      Debug::LogError("Trying to Invoke method: " + target->name() + "." + method + " couldn't be called.");
    }
  }
  invokes_.erase(
      std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& v) { return v.cancelled; }),
      invokes_.end());
}

void Engine::AddInvoke(Component& c, const std::string& method, float delay, float rate) {
  invokes_.push_back({Ref<Component>(&c), method, Now() + std::max(delay, 0.f), rate, false});
}

void Engine::CancelInvokes(const Component& c, const std::string* method) {
  for (auto& v : invokes_) {
    // Marked, not erased, because RunInvokes may be walking the list; it removes marked entries
    // after its loop.
    if (v.target.get() == &c && (!method || v.method == *method)) v.cancelled = true;
  }
}

bool Engine::HasInvoke(const Component& c, const std::string* method) const {
  for (const auto& v : invokes_) {
    if (!v.cancelled && v.target.get() == &c && (!method || v.method == *method)) return true;
  }
  return false;
}

// ---- objects ------------------------------------------------------------------------------------

GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
  auto go = std::make_unique<GameObject>(*this, name);
  GameObject* raw = go.get();
  // The active scene is the default; with a parent, the parent's handle replaces it below, so a
  // child created under a kept-alive object is kept alive too.
  raw->sceneHandle_ = scenes_.active.handle;
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(go));
  if (parent) {
    raw->transform().SetParent(parent, false);
    raw->sceneHandle_ = parent->gameObject().sceneHandle_;
  }
  return raw;
}

void Engine::Destroy(GameObject* go, float delay) {
  if (!go) return;
  // Only queued: destroyRequested_ stays unset until RunDestroys takes the entry, so lookups still
  // find the object until then.
  destroys_.push_back({Ref<Object>(go), Now() + std::max(delay, 0.f)});
}

void Engine::Destroy(Component* c, float delay) {
  if (!c) return;
  destroys_.push_back({Ref<Object>(c), Now() + std::max(delay, 0.f)});
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Starts at the root, because LoadSceneNow decides by the root's handle what to tear down.
  GameObject& root = go->transform().root().gameObject();
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->sceneHandle_ = kKeepAliveScene;
    for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
  }
}

void Engine::RunDestroys(bool all) {
  if (destroys_.empty()) return;
  const double now = time_.time;
  std::vector<PendingDestroy> due;
  std::vector<PendingDestroy> later;
  for (auto& d : destroys_) (all || d.due <= now + kTimeEpsilon ? due : later).push_back(d);
  // Replaced before the handlers run, so a Destroy made in OnDestroy waits for a later pass.
  destroys_ = std::move(later);
  // Mark first, so OnDestroy handlers already see their doomed siblings as going.
  for (auto& d : due) {
    if (Object* o = d.target.get()) o->destroyRequested_ = true;
  }
  for (auto& d : due) {
    Object* o = d.target.get();
    // Already gone, for example as the child of an object destroyed earlier in this loop, or
    // queued twice.
    if (!o) continue;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
      DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
      DestroyComponentNow(c);
    }
  }
}

// Works in three rounds over the subtree: OnDisable throughout, then OnDestroy throughout, then
// freeing. A handler can therefore still reach the other objects of the subtree.
void Engine::DestroyObjectNow(GameObject* go) {
  // Children first in the hierarchy walk below: collect the whole subtree.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
  }
  for (GameObject* g : subtree) g->destroyRequested_ = true;
  // Index loops: a handler may add components to an object that is going.
  for (GameObject* g : subtree) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) Deactivate(*g->components_[i], true);
  }
  for (GameObject* g : subtree) {
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      c->destroyRequested_ = true;
      CancelInvokes(*c, nullptr);
      // A component that never had Awake gets no OnDestroy either.
      if (c->awakened_) c->OnDestroy();
      Forget(c);
    }
  }
  if (Transform* p = go->transform().parent()) p->RemoveChild(&go->transform());
  go->transform().parent_ = nullptr;
  // Free bottom-up; the owning vector is compacted at the end of the frame.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    GameObject* g = *it;
    g->transform_.children_.clear();
    g->components_.clear();
    // The slot is emptied, not erased, so the slot_ of other objects stays right until
    // CompactObjects.
    objects_[g->slot_].reset();
  }
  objectsDirty_ = true;
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  c->destroyRequested_ = true;
  Deactivate(*c, true);
  CancelInvokes(*c, nullptr);
  if (c->awakened_) c->OnDestroy();
  // Must precede the erase, which frees the component while the engine's lists would still point
  // to it.
  Forget(c);
  auto& v = go->components_;
  v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
}

void Engine::Forget(Component* c) {
  routines_.StopAll(*c);
  if (c->slot_ < components_.size() && components_[c->slot_] == c) components_[c->slot_] = nullptr;
  if (c->startQueued_) {
    for (auto& p : startQueue_) {
      if (p == c) p = nullptr;
    }
  }
  if (constructionDepth_ > 0 && !c->awakened_) {
    for (auto& p : awakeQueue_) {
      if (p == c) p = nullptr;
    }
  }
  objectsDirty_ = true;
}

void Engine::CompactObjects() {
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  // slot_ must match the position again, as destruction finds the entry to empty through it.
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
  objectsDirty_ = false;
}

void Engine::OnComponentAttached(Component& c) {
  c.slot_ = components_.size();
  components_.push_back(&c);
  // While a builder runs, waking is put off to EndConstruction, so that Awake sees the finished
  // object.
  if (constructionDepth_ > 0) {
    awakeQueue_.push_back(&c);
    return;
  }
  Activate(c);
}

void Engine::EndConstruction() {
  // Construction scopes nest; the outermost one wakes the queue.
  if (--constructionDepth_ > 0) return;
  // Awake+OnEnable per component in creation order; components added meanwhile wake at once.
  auto queue = std::move(awakeQueue_);
  awakeQueue_.clear();
  for (Component* c : queue) {
    if (c) Activate(*c);
  }
}

void Engine::Activate(Component& c) {
  if (c.destroyRequested_ || !c.gameObject_->activeInHierarchy()) return;
  if (!c.awakened_) {
    // Set first, so that reactivating the object inside Awake does not run Awake twice.
    c.awakened_ = true;
    c.Awake();
    // Awake may have deactivated the object or destroyed the component.
    if (c.destroyRequested_ || !c.gameObject_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enableCalled_) CallEnable(c);
}

void Engine::CallEnable(Component& c) {
  // Set before OnEnable, so that setEnabled(false) inside it reaches OnDisable through Deactivate;
  // the test below then finds the flag cleared and queues no Start.
  c.enableCalled_ = true;
  c.OnEnable();
  if (!c.started_ && !c.startQueued_ && c.enableCalled_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Engine::Deactivate(Component& c, bool stopRoutines) {
  if (c.enableCalled_) {
    // Cleared first, so that a handler which deactivates again does not get a second OnDisable.
    c.enableCalled_ = false;
    c.OnDisable();
  }
  if (stopRoutines) routines_.StopAll(c);
}

// ---- lookup -------------------------------------------------------------------------------------

GameObject* Engine::Find(const std::string& nameOrPath) const {
  std::string path = nameOrPath;
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) {
    for (const auto& go : objects_) {
      if (go && !go->destroyRequested_ && go->activeInHierarchy() && go->name() == path) return go.get();
    }
    return nullptr;
  }
  // "A/B/C" splits into root "A" and rest "B/C". With several roots of that name, the search goes
  // on until one holds an active match.
  const std::string rootName = path.substr(0, slash);
  const std::string rest = path.substr(slash + 1);
  for (const auto& go : objects_) {
    if (!go || go->destroyRequested_ || go->transform().parent() || go->name() != rootName) continue;
    Transform* t = go->transform().Find(rest);
    if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  for (const auto& go : objects_) {
    if (go && !go->destroyRequested_ && go->activeInHierarchy() && go->tag() == tag) return go.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_) {
    if (go && !go->destroyRequested_ && go->activeInHierarchy() && go->tag() == tag) out.push_back(go.get());
  }
  return out;
}

std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_) {
    // Inactive objects and ones marked for destruction are included, unlike in the finders above.
    if (go && !go->transform().parent()) out.push_back(go.get());
  }
  return out;
}

std::vector<GameObject*> Engine::AllObjects() const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_) {
    if (go) out.push_back(go.get());
  }
  return out;
}

// ---- templates ----------------------------------------------------------------------------------

void Engine::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
  templates_[name] = std::move(builder);
}

GameObject* Engine::Instantiate(const std::string& templateName, Transform* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) {
    Debug::LogError("No template named '" + templateName + "'");
    return nullptr;
  }
  // Waking waits until this scope ends at the return, so Awake sees the clone's new name and
  // parent.
  ConstructionScope scope(*this);
  GameObject* root = it->second(*this);
  if (!root) return nullptr;
  root->setName(templateName + "(Clone)");
  if (parent) root->transform().SetParent(parent, false);
  return root;
}

GameObject* Engine::Instantiate(const std::string& templateName, const Vec3& position, const Quat& rotation,
                                Transform* parent) {
  ConstructionScope scope(*this);  // the clone wakes at its pose
  GameObject* root = Instantiate(templateName, parent);
  if (root) root->transform().SetPositionAndRotation(position, rotation);
  return root;
}

// ---- scenes -------------------------------------------------------------------------------------

void Engine::LoadSceneNow(int buildIndex) {
  auto builder = scenes_.builders.find(buildIndex);
  // An unknown index leaves the current scene as it is.
  if (builder == scenes_.builders.end()) return;
  // Tear down every root of the old scene; kept-alive objects stay.
  std::vector<GameObject*> doomed;
  for (const auto& go : objects_) {
    if (go && !go->transform().parent() && go->sceneHandle_ != kKeepAliveScene) doomed.push_back(go.get());
  }
  for (GameObject* g : doomed) g->destroyRequested_ = true;
  for (GameObject* g : doomed) DestroyObjectNow(g);
  CompactObjects();

  const SceneInfo previous = scenes_.active;
  // Set before the build, because CreateGameObject stamps new objects with the active handle. Each
  // load takes a new handle, even for the same scene.
  scenes_.active = SceneInfo{buildIndex, scenes_.buildNames[buildIndex], scenes_.nextHandle++};
  time_.sceneLoadTime = time_.time;
  renderSettings_ = RenderSettingsState{};  // each scene brings its own fog
  {
    ConstructionScope scope(*this);
    SceneBuilder build = builder->second;  // the builder may register scenes itself
    build(*this);
  }
  // The construction scope has closed, so the events fire after the Awake and OnEnable calls it
  // held back; Start follows with the next RunStarts.
  const SceneInfo info = scenes_.active;
  scenes_.activeSceneChanged.Invoke(previous, info);
  scenes_.sceneLoaded.Invoke(info);
}

// ---- application events ------------------------------------------------------------------------

void Engine::SendApplicationFocus(bool hasFocus) {
  CurrentScope scope(*this);
  // Also reaches enabled components that have not started yet, unlike the frame steps.
  ForEachEnabled([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
  CurrentScope scope(*this);
  ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
  if (quitting_) return;
  // Set before the calls, so a handler that calls Quit again returns at once.
  quitting_ = true;
  ForEachEnabled([](Component& c) { c.OnApplicationQuit(); });
}

// ---- free functions -----------------------------------------------------------------------------

GameObject* CreateGameObject(const std::string& name, Transform* parent) {
  // The free functions act on the calling thread's current engine; Current() aborts the process
  // when there is none.
  return Engine::Current().CreateGameObject(name, parent);
}
void Destroy(GameObject* go, float delay) {
  Engine::Current().Destroy(go, delay);
}
void Destroy(Component* c, float delay) {
  Engine::Current().Destroy(c, delay);
}
void DontDestroyOnLoad(GameObject* go) {
  Engine::Current().DontDestroyOnLoad(go);
}
GameObject* Instantiate(const std::string& templateName, Transform* parent) {
  return Engine::Current().Instantiate(templateName, parent);
}
GameObject* Instantiate(const std::string& templateName, const Vec3& position, const Quat& rotation,
                        Transform* parent) {
  return Engine::Current().Instantiate(templateName, position, rotation, parent);
}
GameObject* Find(const std::string& nameOrPath) {
  return Engine::Current().Find(nameOrPath);
}
GameObject* FindWithTag(const std::string& tag) {
  return Engine::Current().FindWithTag(tag);
}
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
  return Engine::Current().FindGameObjectsWithTag(tag);
}

}  // namespace engine
