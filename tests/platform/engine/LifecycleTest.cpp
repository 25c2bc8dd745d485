/*
 * Pins down the order in which the engine calls components, hooks, delayed calls and routines, and
 * what enabling, activation and destruction do to it. Components add short entries to a Journal,
 * and a test steps the engine by hand and compares the joined text; Clear separates the setup from
 * the part under test. The Journal is declared before the Engine, so it outlives the components
 * that refer to it.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Records every phase of a frame, including hooks, a delayed call and routines.
class PhaseProbe : public Component {
 public:
  explicit PhaseProbe(Journal& j) : j_(j) {}
  // Invoke takes the method's name as a string, so Delayed has to be entered here to be found.
  ENGINE_NAMED_METHODS(PhaseProbe, Component) { t.Add("Delayed", &PhaseProbe::Delayed); }
  void Start() override {
    j_.Add("Start");
    // The delayed call and the three routines all begin in Start, which comes before the first
    // fixed step and Update, so the first frame shows the earliest point at which each can go on.
    Invoke("Delayed", 0.f);
    StartRoutine(FrameWaiter());
    StartRoutine(EndWaiter());
    StartRoutine(FixedWaiter());
  }
  void FixedUpdate() override { j_.Add("Fixed"); }
  void Update() override { j_.Add("Update"); }
  void LateUpdate() override { j_.Add("Late"); }
  void OnGUI() override { j_.Add("GUI"); }
  void Delayed() { j_.Add("Invoke"); }
  Routine FrameWaiter() {
    // Goes on in the next frame, after that frame's Update.
    co_await NextFrame();
    j_.Add("Routine");
  }
  Routine EndWaiter() {
    // Goes on in the frame that started it, after OnGUI and before the EndOfFrame hooks.
    co_await EndOfFrame();
    j_.Add("EndOfFrame");
  }
  Routine FixedWaiter() {
    // Goes on after the FixedPhysics hooks of the coming fixed step.
    co_await NextFixedStep();
    j_.Add("FixedRoutine");
  }

 private:
  Journal& j_;
};

// Disables itself while waking, as a component switched off in the editor would.
class OffAtAwake : public Recorder {
 public:
  using Recorder::Recorder;
  void Awake() override {
    // Logs the Awake entry before the switch-off, so the journal shows that waking itself did
    // happen.
    Recorder::Awake();
    setEnabled(false);
  }
};

}  // namespace

TEST(Lifecycle, FrameRunsInTheDocumentedOrder) {
  Journal j;
  Engine e;
  e.AddHook(Phase::Services, [&] { j.Add("Services"); });
  e.AddHook(Phase::FixedPhysics, [&] { j.Add("Physics"); });
  e.AddHook(Phase::AfterRoutines, [&] { j.Add("Animation"); });
  e.AddHook(Phase::EndOfFrame, [&] { j.Add("EndHook"); });
  e.CreateGameObject("Probe")->AddComponent<PhaseProbe>(j);
  e.Step(0.02f);
  // A delay of zero does not run the call inside Start: it waits for its place after Update.
  EXPECT_EQ(j.Join(),
            "Services Start Fixed Physics FixedRoutine Update Invoke Animation Late GUI EndOfFrame EndHook");
  j.Clear();
  e.Step(0.02f);  // the frame routine waited for a later frame
  // The delayed call and the other two routines finished in the first frame, so only the frame
  // routine is left to add an entry.
  EXPECT_EQ(j.Join(), "Services Fixed Physics Update Routine Animation Late GUI EndHook");
}

TEST(Lifecycle, FixedStepsFollowGameTime) {
  Journal j;
  Engine e;
  // The last argument makes this Recorder log its fixed, update and late calls as well; without it
  // those stay out of the journal.
  e.CreateGameObject("A")->AddComponent<Recorder>(j, "a", true);
  e.Step(0.01f);  // start up: no fixed step yet
  j.Clear();
  e.Step(0.05f);  // now 0.06 s: three fixed steps are due
  EXPECT_EQ(j.Join(), "a.Fixed a.Fixed a.Fixed a.Update a.Late");
  j.Clear();
  Time::setTimeScale(0.f);
  e.Step(0.1f);
  EXPECT_EQ(j.Join(), "a.Update a.Late");  // frozen game time, no fixed steps
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
  // Real time ignores the scale: 0.01 + 0.05 + 0.1 gives 0.16 s, just over the bound.
  EXPECT_GT(Time::realtimeSinceStartup(), 0.15f);
}

TEST(Lifecycle, AwakeEnableAndStartOrder) {
  Journal j;
  Engine e;
  GameObject* go = e.CreateGameObject("A");
  go->AddComponent<Recorder>(j, "a");
  go->AddComponent<Recorder>(j, "b");
  EXPECT_EQ(j.Join(), "a.Awake a.OnEnable b.Awake b.OnEnable");  // at once, outside any builder
  j.Clear();
  e.Step(0.016f);
  EXPECT_EQ(j.Join(), "a.Start b.Start");
  j.Clear();
  e.Step(0.016f);
  EXPECT_EQ(j.Join(), "");  // Start only once
}

TEST(Lifecycle, BuilderFieldsAreWiredBeforeAwake) {
  Journal j;
  Engine e;
  {
    // While the scope is open, Awake and OnEnable are held back, so fields can be set on objects
    // that refer to each other. Closing it runs both steps for one component before moving on to
    // the next.
    Engine::ConstructionScope scope(e);
    GameObject* a = e.CreateGameObject("A");
    a->AddComponent<Recorder>(j, "a");
    GameObject* b = e.CreateGameObject("B", &a->transform());
    b->AddComponent<Recorder>(j, "b");
    EXPECT_EQ(j.Join(), "");
  }
  EXPECT_EQ(j.Join(), "a.Awake a.OnEnable b.Awake b.OnEnable");
}

TEST(Lifecycle, ComponentSwitchedOffInAwakeStartsOnlyWhenEnabled) {
  Journal j;
  Engine e;
  auto* c = e.CreateGameObject("A")->AddComponent<OffAtAwake>(j, "c", true);
  e.StepFrames(3, 0.02f);
  EXPECT_EQ(j.Join(), "c.Awake");
  j.Clear();
  c->setEnabled(true);
  e.Step(0.02f);
  // Start was still owed from the earlier frames, so it runs now, after OnEnable and ahead of the
  // fixed step.
  EXPECT_EQ(j.Join(), "c.OnEnable c.Start c.Fixed c.Update c.Late");
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
  Journal j;
  Engine e;
  GameObject* parent = e.CreateGameObject("P");
  parent->SetActive(false);
  GameObject* child = e.CreateGameObject("C", &parent->transform());
  child->AddComponent<Recorder>(j, "c");
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "");
  // The child's own flag is still true; it is the parent that keeps it inactive in the hierarchy,
  // and its component has not even had Awake.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  // No frame is stepped after this, so the child must wake within the call.
  parent->SetActive(true);
  EXPECT_EQ(j.Join(), "c.Awake c.OnEnable");
}

TEST(Lifecycle, RespawnRunsEveryEnableStepAgain) {
  Journal j;
  Engine e;
  GameObject* soldier = e.CreateGameObject("Soldier");
  soldier->AddComponent<Recorder>(j, "body");
  GameObject* gun = e.CreateGameObject("Gun", &soldier->transform());
  gun->AddComponent<Recorder>(j, "gun");
  e.Step(0.02f);
  j.Clear();
  soldier->SetActive(false);
  soldier->SetActive(true);
  // Each SetActive call walks the whole tree, parent before child, so both disable entries come
  // before both enable entries. Awake is not repeated.
  EXPECT_EQ(j.Join(), "body.OnDisable gun.OnDisable body.OnEnable gun.OnEnable");
  j.Clear();
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "");  // no second Start
}

TEST(Lifecycle, DisablingAComponentCallsOnlyItsDisableStep) {
  Journal j;
  Engine e;
  GameObject* go = e.CreateGameObject("A");
  auto* a = go->AddComponent<Recorder>(j, "a", true);
  go->AddComponent<Recorder>(j, "b");
  e.Step(0.02f);
  j.Clear();
  a->setEnabled(false);
  // The component is already off, so the second call must add no further OnDisable.
  a->setEnabled(false);
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "a.OnDisable");
  EXPECT_FALSE(a->isActiveAndEnabled());
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  Journal j;
  Engine e;
  GameObject* go = e.CreateGameObject("Doomed");
  auto* r = go->AddComponent<Recorder>(j, "d", true);
  GameObject* child = e.CreateGameObject("Child", &go->transform());
  child->AddComponent<Recorder>(j, "k");
  // A Ref tests false once its target is destroyed, so the test can ask about objects whose raw
  // pointers must no longer be used.
  Ref<GameObject> ref(go);
  Ref<Recorder> compRef(r);
  Ref<GameObject> childRef(child);
  e.Step(0.02f);
  j.Clear();

  e.Destroy(go);
  EXPECT_TRUE(ref);  // still there until the end of this frame
  // Destroy was called between frames, so the object still takes part in this whole step and goes
  // at its end.
  e.Step(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(ref.get(), nullptr);
  // Teardown makes two passes: OnDisable for parent and child, then OnDestroy in the same order.
  EXPECT_EQ(j.Join(), "d.Fixed d.Update d.Late d.OnDisable k.OnDisable d.OnDestroy k.OnDestroy");
  EXPECT_EQ(e.Find("Doomed"), nullptr);
}

TEST(Lifecycle, DelayedDestroyAndComponentDestroy) {
  Journal j;
  Engine e;
  GameObject* go = e.CreateGameObject("Later");
  auto* a = go->AddComponent<Recorder>(j, "a");
  go->AddComponent<Recorder>(j, "b");
  Ref<GameObject> ref(go);
  e.Destroy(go, 0.5f);
  // 0.4 s falls short of the 0.5 s delay and the next 0.2 s goes past it, so rounding in the
  // summed steps cannot change the result.
  e.StepFor(0.4f, 0.1f);
  EXPECT_TRUE(ref);
  e.StepFor(0.2f, 0.1f);
  EXPECT_FALSE(ref);

  GameObject* keep = e.CreateGameObject("Keep");
  auto* x = keep->AddComponent<Recorder>(j, "x");
  Ref<Recorder> xr(x);
  // Only the component goes; its object stays and can still be asked for it afterwards.
  e.Destroy(x);
  e.Step(0.02f);
  EXPECT_FALSE(xr);
  EXPECT_EQ(keep->GetComponent<Recorder>(), nullptr);
  (void)a;
}

TEST(Lifecycle, ComponentLookupOnObjectParentsAndChildren) {
  Journal j;
  Engine e;
  GameObject* root = e.CreateGameObject("Root");
  auto* rootRec = root->AddComponent<Recorder>(j, "root");
  GameObject* mid = e.CreateGameObject("Mid", &root->transform());
  GameObject* leafA = e.CreateGameObject("LeafA", &mid->transform());
  auto* a = leafA->AddComponent<Recorder>(j, "a");
  GameObject* leafB = e.CreateGameObject("LeafB", &mid->transform());
  auto* b = leafB->AddComponent<Recorder>(j, "b");

  EXPECT_EQ(mid->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), a);
  // The upward search starts at the object itself, so leafB finds its own b before the root's
  // component.
  EXPECT_EQ(leafB->GetComponentInParent<Recorder>(), b);
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), rootRec);
  // Searches skip inactive objects unless true is passed, hence two components from the root
  // without it and three with it.
  leafA->SetActive(false);
  EXPECT_EQ(mid->GetComponentInChildren<Recorder>(), b);
  EXPECT_EQ(mid->GetComponentInChildren<Recorder>(true), a);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 3u);
}

TEST(Lifecycle, ApplicationFocusAndQuitReachLiveComponents) {
  Journal j;
  Engine e;
  e.CreateGameObject("A")->AddComponent<Recorder>(j, "a");
  GameObject* off = e.CreateGameObject("B");
  off->AddComponent<Recorder>(j, "b");
  off->SetActive(false);
  // Drops the waking entries and the OnDisable of b, leaving only the application events to
  // compare.
  j.Clear();
  e.SendApplicationFocus(false);
  e.SendApplicationFocus(true);
  e.Quit();
  EXPECT_EQ(j.Join(), "a.Unfocus a.Focus a.Quit");
  EXPECT_TRUE(e.isQuitting());
}

TEST(Lifecycle, HooksCanBeRemovedFromInsideAHook) {
  Engine e;
  int calls = 0;
  int id = 0;
  // The hook captures id by reference because the number is known only once AddHook returns. The
  // hook first runs in a later step, when id is already set.
  id = e.AddHook(Phase::AfterUpdate, [&] {
    ++calls;
    e.RemoveHook(id);
  });
  e.StepFrames(3, 0.02f);
  EXPECT_EQ(calls, 1);
}
