#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"

using namespace engine;
using enginetest::Journal;

namespace {

class Runner : public Component {
 public:
  explicit Runner(Journal& j) : j_(j) {}

  Routine Waits(float seconds, std::string id) {
    j_.Add(id + ".begin");
    co_await WaitSeconds(seconds);
    j_.Add(id + ".end@" + std::to_string(Time::frameCount()));
  }
  Routine RealWait(float seconds) {
    co_await WaitRealSeconds(seconds);
    j_.Add("real.end@" + std::to_string(Time::frameCount()));
  }
  Routine Until(const bool* flag) {
    WaitUntil raised([flag] { return *flag; });
    co_await raised;
    j_.Add("until.end@" + std::to_string(Time::frameCount()));
  }
  // The game's heartbeat pattern: wait, act, start a fresh copy.
  Routine Heartbeat() {
    co_await WaitSeconds(2.f);
    ++beats;
    if (beats < 1000) StartRoutine(Heartbeat());
  }
  Routine Child() {
    j_.Add("child.begin");
    co_await NextFrame();
    j_.Add("child.end");
  }
  Routine Parent() {
    j_.Add("parent.begin");
    co_await Child();
    j_.Add("parent.after");
  }
  Routine InstantChild() {
    j_.Add("instant");
    co_return;
  }
  Routine ParentOfInstant() {
    co_await InstantChild();
    j_.Add("parent.same-frame@" + std::to_string(Time::frameCount()));
  }
  Routine StopsItself() {
    j_.Add("self.begin");
    co_await NextFrame();
    StopRoutine(self);
    j_.Add("self.still-runs-to-next-wait");
    co_await NextFrame();
    j_.Add("self.never");
  }
  Routine DeactivatesOwnObject() {
    gameObject().SetActive(false);
    j_.Add("deact.runs-on");
    co_await NextFrame();
    j_.Add("deact.never");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  Routine Counter(int* n) {
    for (;;) {
      ++*n;
      co_await NextFrame();
    }
  }

  int beats = 0;
  RoutineHandle self;

 private:
  Journal& j_;
};

struct RoutineFixture : ::testing::Test {
  Journal j;  // outlives the engine, whose teardown still reports to it
  Engine e;
  GameObject* go = e.CreateGameObject("Runner");
  Runner* r = go->AddComponent<Runner>(j);
};

}  // namespace

TEST_F(RoutineFixture, GameTimeWaitsFollowTheTimeScale) {
  r->StartRoutine(r->Waits(0.1f, "a"));
  EXPECT_EQ(j.Join(), "a.begin");  // body runs at once up to the first wait
  Time::setTimeScale(0.5f);
  e.StepFrames(9, 0.02f);  // 0.09 s of game time
  EXPECT_EQ(j.Join(), "a.begin");
  e.StepFrames(1, 0.02f);
  EXPECT_EQ(j.Join(), "a.begin a.end@10");
}

TEST_F(RoutineFixture, RealTimeWaitsIgnoreTheTimeScale) {
  Time::setTimeScale(0.f);
  r->StartRoutine(r->RealWait(0.05f));
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(j.Join(), "");
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "real.end@3");
}

TEST_F(RoutineFixture, ZeroWaitAndConditionsEndInALaterFrame) {
  bool flag = true;
  r->StartRoutine(r->Waits(0.f, "zero"));
  r->StartRoutine(r->Until(&flag));
  EXPECT_EQ(j.Join(), "zero.begin");
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "zero.begin zero.end@1 until.end@1");
  j.Clear();
  flag = false;
  r->StartRoutine(r->Until(&flag));
  e.StepFrames(5, 0.02f);
  EXPECT_EQ(j.Join(), "");
  flag = true;
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "until.end@7");
}

TEST_F(RoutineFixture, SelfRestartingRoutineKeepsItsRhythm) {
  r->StartRoutine(r->Heartbeat());
  e.StepFor(7.f, 0.02f);
  EXPECT_EQ(r->beats, 3);
  EXPECT_EQ(e.routines().liveCount(), 1u);  // finished copies are gone
}

TEST_F(RoutineFixture, StopOneStopAllAndStoppingAFinishedHandle) {
  int a = 0, b = 0;
  RoutineHandle ha = r->StartRoutine(r->Counter(&a));
  RoutineHandle hb = r->StartRoutine(r->Counter(&b));  // two copies of one routine run side by side
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  r->StopRoutine(ha);
  EXPECT_TRUE(ha.done());
  e.Step(0.02f);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  r->StopRoutine(ha);               // already ended: nothing happens
  r->StopRoutine(RoutineHandle());  // empty: nothing happens
  r->StopAllRoutines();
  e.Step(0.02f);
  EXPECT_EQ(b, 4);
  EXPECT_TRUE(hb.done());
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesButDisablingDoesNot) {
  int n = 0;
  r->StartRoutine(r->Counter(&n));
  r->setEnabled(false);
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(n, 3);
  r->setEnabled(true);
  go->SetActive(false);
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(n, 3);
  go->SetActive(true);  // reactivating does not bring them back
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(n, 3);
}

TEST_F(RoutineFixture, DestroyingTheObjectStopsItsRoutines) {
  int n = 0;
  RoutineHandle h = r->StartRoutine(r->Counter(&n));
  e.Destroy(go);
  e.Step(0.02f);
  EXPECT_TRUE(h.done());
  const int after = n;
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(n, after);
}

TEST_F(RoutineFixture, RoutineThatStopsItselfEndsAtItsNextWait) {
  r->self = r->StartRoutine(r->StopsItself());
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(j.Join(), "self.begin self.still-runs-to-next-wait");
  EXPECT_TRUE(r->self.done());

  j.Clear();
  RoutineHandle h = r->StartRoutine(r->DeactivatesOwnObject());
  e.StepFrames(2, 0.02f);
  EXPECT_EQ(j.Join(), "deact.runs-on");
  EXPECT_TRUE(h.done());
}

TEST_F(RoutineFixture, AwaitingAChildRoutine) {
  r->StartRoutine(r->Parent());
  EXPECT_EQ(j.Join(), "parent.begin child.begin");
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "parent.begin child.begin child.end");
  e.Step(0.02f);
  EXPECT_EQ(j.Join(), "parent.begin child.begin child.end parent.after");

  j.Clear();
  e.Step(0.02f);
  r->StartRoutine(r->ParentOfInstant());  // a child that never waits does not cost the parent a frame
  EXPECT_EQ(j.Join(), "instant parent.same-frame@3");
}

TEST_F(RoutineFixture, StartingOnAnInactiveObjectIsRefused) {
  go->SetActive(false);
  int n = 0;
  RoutineHandle h = r->StartRoutine(r->Counter(&n));
  EXPECT_FALSE(h.valid());
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(e.log().Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineFixture, ExceptionEndsOnlyThatRoutine) {
  int n = 0;
  RoutineHandle bad = r->StartRoutine(r->Throws());
  r->StartRoutine(r->Counter(&n));
  e.StepFrames(2, 0.02f);
  EXPECT_TRUE(bad.done());
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "boom"));
}

namespace {
// Starts a timed wait from inside a fixed step.
class FixedStarter : public Component {
 public:
  void FixedUpdate() override {
    if (started) return;
    started = true;
    startedAt = Time::time();
    StartRoutine(Wait());
  }
  Routine Wait() {
    co_await WaitSeconds(0.05f);
    endedAt = Time::time();
  }
  bool started = false;
  float startedAt = -1.f;
  float endedAt = -1.f;
};
}  // namespace

TEST(Routines, WaitsBegunInAFixedStepCountFromTheFixedClock) {
  Engine e;
  auto* f = e.CreateGameObject("F")->AddComponent<FixedStarter>();
  e.Step(0.01f);
  e.Step(0.05f);  // fixed steps at 0.02, 0.04, 0.06; the wait begins at 0.02 and is due at 0.07
  EXPECT_NEAR(f->startedAt, 0.02f, 1e-5f);
  EXPECT_LT(f->endedAt, 0.f);
  e.Step(0.01f);
  EXPECT_NEAR(f->endedAt, 0.07f, 1e-5f);
}
