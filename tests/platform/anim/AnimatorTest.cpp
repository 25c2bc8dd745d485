/*
 * Drives an Animator through a small controller and checks its states, transitions, events and
 * bone poses. Each test builds a Body, whose engine is stepped by hand; parameters set between
 * steps take effect when the animator next steps. Results are read from the current state's info,
 * the engine log, the bone transforms, and a journal that Receiver fills as clip events reach it
 * by name.
 */
#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"

using namespace engine;
using namespace anim;
using animtest::Journal;
using animtest::Receiver;

namespace {

// Sixty steps a second, so the 0.25 s Fire clip spans about 15 steps.
constexpr float kFrame = 1.f / 60.f;

// Idle comes first and no default is named, so the tests start there. Talk, Lean and Loop have no
// transition leading into them and are reached through Play. "Shot" is both the trigger parameter
// and the event that Fire sends at time 0.
const char* kBody = R"({
  "clips": [
    {"name": "idle", "length": 1.0, "wrap": "loop"},
    {"name": "fire", "length": 0.25, "events": [{"time": 0.0, "function": "Shot"}]},
    {"name": "walk", "length": 0.5, "wrap": "loop",
     "events": [{"time": 0.1, "function": "FootStep", "int": 0}, {"time": 0.35, "function": "FootStep", "int": 1}]},
    {"name": "talk", "length": 1.0, "events": [{"time": 0.5, "function": "Say", "string": "merhaba"},
                                              {"time": 0.5, "function": "Volume", "float": 0.25}]},
    {"name": "lean", "length": 1.0, "wrap": "loop",
     "curves": [{"bone": "Hips/Spine", "rotation": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]}
  ],
  "controllers": [{
    "name": "Body",
    "parameters": [{"name": "Moving", "type": "bool"}, {"name": "Speed", "type": "float"},
                   {"name": "Weapon", "type": "int"}, {"name": "Shot", "type": "trigger"},
                   {"name": "Go", "type": "bool"}],
    "states": [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"}, {"name": "Fire", "clip": "fire"},
               {"name": "Pistol", "length": 1.0}, {"name": "Talk", "clip": "talk"}, {"name": "Lean", "clip": "lean"},
               {"name": "Loop", "length": 1.0, "loop": true}],
    "transitions": [
      {"from": "Any", "to": "Fire", "conditions": [{"parameter": "Shot", "mode": "if"}]},
      {"from": "Fire", "to": "Idle", "exitTime": 1.0},
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}],
       "duration": 0.2},
      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.5}]},
      {"from": "Idle", "to": "Pistol", "conditions": [{"parameter": "Weapon", "mode": "equals", "threshold": 1}]},
      {"from": "Pistol", "to": "Idle", "conditions": [{"parameter": "Weapon", "mode": "notEqual", "threshold": 1}]},
      {"from": "Loop", "to": "Idle", "conditions": [{"parameter": "Go", "mode": "if"}], "exitTime": 0.5}
    ],
    "bones": {"Chest": "Hips/Spine/Chest"}
  }]
})";

// Builds the chain Soldier, Hips, Spine, Chest around one Animator. The object names must match
// the bone paths in kBody, which start below the object that carries the Animator, as in
// "Hips/Spine/Chest".
struct Body {
  Engine e;
  AnimationLibrary lib = AnimationLibrary::Parse(kBody, "body.json");
  GameObject* root = nullptr;
  Transform* spine = nullptr;
  Transform* chest = nullptr;
  Animator* animator = nullptr;
  Journal j;
  Body() {
    root = e.CreateGameObject("Soldier");
    GameObject* hips = e.CreateGameObject("Hips", &root->transform());
    GameObject* spineGo = e.CreateGameObject("Spine", &hips->transform());
    // A rest position other than zero lets the bone test tell "left at rest" from "reset to the
    // origin".
    spineGo->transform().setLocalPosition({0.f, 0.3f, 0.f});
    GameObject* chestGo = e.CreateGameObject("Chest", &spineGo->transform());
    spine = &spineGo->transform();
    chest = &chestGo->transform();
    animator = root->AddComponent<Animator>();
    animator->setController(lib.controller("Body"));
    // Sits on the same object as the Animator, which is where the clip events look for their
    // receiver.
    root->AddComponent<Receiver>(j);
  }
  // During a cross-fade this still names the state being left; the one being entered is found
  // through GetNextAnimatorStateInfo.
  std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
};

// Plays a sound when its state is entered, as PlaySoundScript does; journals enter and exit.
class EnterHook : public AnimatorStateBehaviour {
 public:
  explicit EnterHook(Journal& j) : j_(j) {}
  // The name comes from the state info, so a single hook can serve several states and still tell
  // them apart.
  void OnStateEnter(Animator&, const AnimatorStateInfo& s) override { j_.lines.push_back("enter " + s.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& s) override { j_.lines.push_back("exit " + s.name); }

 private:
  Journal& j_;
};

}  // namespace

TEST(Animator, ParametersKeepTheirTypes) {
  Body b;
  b.animator->SetBool("Moving", true);
  b.animator->SetFloat("Speed", 0.25f);
  b.animator->SetInteger("Weapon", 3);
  EXPECT_TRUE(b.animator->GetBool("Moving"));
  EXPECT_FLOAT_EQ(b.animator->GetFloat("Speed"), 0.25f);
  EXPECT_EQ(b.animator->GetInteger("Weapon"), 3);
  EXPECT_TRUE(b.animator->HasParameter("Shot"));
  EXPECT_FALSE(b.animator->HasParameter("Reload"));

  // A setter of the wrong type only logs a warning; the bool keeps the value it had.
  b.animator->SetFloat("Moving", 1.f);
  EXPECT_TRUE(b.e.log().Contains(LogLevel::Warning, "Parameter 'Moving' is a bool, not a float."));
  EXPECT_TRUE(b.animator->GetBool("Moving"));
  b.animator->SetBool("Nope", true);
  EXPECT_TRUE(b.e.log().Contains(LogLevel::Warning, "Parameter 'Nope' does not exist."));
  // Reading an unknown name yields false, even after the attempt to set it.
  EXPECT_FALSE(b.animator->GetBool("Nope"));
}

TEST(Animator, TransitionsFollowBoolFloatAndIntParameters) {
  Body b;
  b.e.Step(kFrame);
  EXPECT_EQ(b.State(), "Idle");
  // 1 is greater than the threshold of 0.5, and this transition lasts 0.2 s. After one step the
  // fade is under way: Idle is still current and Walk is next.
  b.animator->SetFloat("Speed", 1.f);
  b.e.Step(kFrame);
  EXPECT_TRUE(b.animator->IsInTransition());
  EXPECT_EQ(b.State(), "Idle");
  EXPECT_EQ(b.animator->GetNextAnimatorStateInfo().name, "Walk");
  b.e.StepFor(0.2f, kFrame);
  EXPECT_FALSE(b.animator->IsInTransition());
  EXPECT_EQ(b.State(), "Walk");
  b.animator->SetFloat("Speed", 0.f);
  b.e.Step(kFrame);
  EXPECT_EQ(b.State(), "Idle") << "no duration: at once";
  b.animator->SetInteger("Weapon", 1);
  b.e.Step(kFrame);
  EXPECT_EQ(b.State(), "Pistol");
  // 2 satisfies notEqual 1, which leads out of Pistol. Speed is already back at 0, so Idle does
  // not pass straight on to Walk.
  b.animator->SetInteger("Weapon", 2);
  b.e.Step(kFrame);
  EXPECT_EQ(b.State(), "Idle");
}

TEST(Animator, TriggersWaitUntilATransitionConsumesThem) {
  Body b;
  b.e.Step(kFrame);
  b.animator->SetTrigger("Shot");
  // A pending trigger reads as a true bool, which lets the test see when a transition consumes it.
  EXPECT_TRUE(b.animator->GetBool("Shot"));
  b.e.Step(kFrame);
  EXPECT_EQ(b.State(), "Fire");
  EXPECT_FALSE(b.animator->GetBool("Shot")) << "consumed";
  // While firing, "Any" does not re-enter Fire, so a new trigger waits for the way back to Idle.
  b.animator->SetTrigger("Shot");
  // Five steps are about 0.08 s, well short of Fire's exit at 0.25 s.
  b.e.StepFrames(5, kFrame);
  EXPECT_EQ(b.State(), "Fire");
  EXPECT_TRUE(b.animator->GetBool("Shot"));
  // About 0.35 s have passed since the first shot. Fire ended at 0.25 s, Idle let the waiting
  // trigger through, and the second Fire is roughly 0.1 s old, which is below half of its length.
  b.e.StepFor(0.25f, kFrame);
  EXPECT_EQ(b.State(), "Fire");
  EXPECT_LT(b.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f) << "fired again after Idle";
  EXPECT_FALSE(b.animator->GetBool("Shot"));
  b.animator->SetTrigger("Shot");
  // Withdrawn before a step could see it, so the half second merely lets the running shot finish
  // and return to Idle.
  b.animator->ResetTrigger("Shot");
  b.e.StepFor(0.5f, kFrame);
  EXPECT_EQ(b.State(), "Idle");
}

// With a length of 1 s and an exit time of 0.5, the exit points lie at 0.5, 1.5, 2.5 s and so on.
// The condition must hold when one is crossed: Go turns true at 0.7 s, so the transition waits
// until 1.5 s.
TEST(Animator, ExitTimeOfALoopingStateComesOncePerLoop) {
  Body b;
  b.e.Step(kFrame);
  b.animator->Play("Loop");
  b.e.StepFor(0.7f, kFrame);
  b.animator->SetBool("Go", true);  // past the exit point of the first loop
  b.e.StepFor(0.7f, kFrame);        // to about 1.4
  EXPECT_EQ(b.State(), "Loop");
  b.e.StepFor(0.15f, kFrame);  // past 1.5
  EXPECT_EQ(b.State(), "Idle");
}

TEST(Animator, StateBehavioursHearEnterAndExit) {
  Body b;
  Journal hooks;
  auto hook = std::make_shared<EnterHook>(hooks);
  ASSERT_TRUE(b.animator->AddStateBehaviour("Walk", hook));
  ASSERT_TRUE(b.animator->AddStateBehaviour("Fire", hook));
  // An unknown state name is refused with false rather than ignored silently.
  EXPECT_FALSE(b.animator->AddStateBehaviour("Swim", hook));
  b.e.Step(kFrame);
  b.animator->SetFloat("Speed", 1.f);
  b.e.Step(kFrame);
  // Leaving Idle adds no line, as the hook is attached only to Walk and Fire.
  EXPECT_EQ(hooks.Join(), "enter Walk") << "a cross-fade enters its state as it begins";
  hooks.Clear();
  // Outlasts the 0.2 s fade, so Walk is the settled current state when the shot interrupts it.
  b.e.StepFor(0.3f, kFrame);
  b.animator->SetTrigger("Shot");
  b.e.Step(kFrame);
  EXPECT_EQ(hooks.Join(), "exit Walk enter Fire");
}

TEST(Animator, EventsFireAtTheirClipTimesWithTheirArguments) {
  Body b;
  b.e.Step(kFrame);
  b.animator->SetFloat("Speed", 1.f);
  b.e.StepFor(0.2f, kFrame);  // the cross-fade into Walk
  // Drops any footstep sent during the fade; the Play that follows starts Walk again from time 0,
  // so the count begins with foot 0.
  b.j.Clear();
  b.animator->Play("Walk");
  b.e.StepFor(1.f, kFrame);  // two loops of 0.5 s
  EXPECT_EQ(b.j.Join(), "FootStep(0) FootStep(1) FootStep(0) FootStep(1)");
  b.j.Clear();
  b.animator->SetFloat("Speed", 0.f);
  b.animator->SetTrigger("Shot");
  // Two steps rather than one, so that an event at time 0 sent again on the step after entry would
  // show up as a second line.
  b.e.StepFrames(2, kFrame);
  ASSERT_EQ(b.j.lines.size(), 1u);  // the event at time 0 of Fire, once
  // A starts-with check, because the frame number after the "@" is of no interest here.
  EXPECT_EQ(b.j.lines[0].rfind("Shot@", 0), 0u);
  b.j.Clear();
  b.animator->Play("Talk");
  b.e.StepFor(1.f, kFrame);
  // Both events lie at 0.5 s and arrive in their listed order. The float 0.25 is journaled as a
  // whole percentage, 25.
  EXPECT_EQ(b.j.Join(), "Say(merhaba) Volume(25)");
}

TEST(Animator, AnEventWithoutReceiverIsReported) {
  Body b;
  b.e.Destroy(b.root->GetComponent<Receiver>());
  b.e.Step(kFrame);
  // Keeps the condition for Walk to Idle false, so Walk runs on past its first footstep at 0.1 s.
  b.animator->SetFloat("Speed", 1.f);
  b.animator->Play("Walk");
  b.e.StepFor(0.2f, kFrame);
  EXPECT_TRUE(b.e.log().Contains(LogLevel::Error,
                                 "AnimationEvent 'FootStep' on 'Soldier' (clip 'walk') has no receiver"));
}

TEST(Animator, SpeedScalesTimeAndDisablingStartsOver) {
  Body b;
  b.e.Step(kFrame);
  b.animator->Play("Loop");
  // At double speed, 0.25 s of engine time covers 0.5 s of the one-second state, hence a
  // normalized time of 0.5.
  b.animator->setSpeed(2.f);
  b.e.StepFor(0.25f, kFrame);
  EXPECT_NEAR(b.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
  b.animator->setSpeed(0.f);
  b.e.StepFor(0.25f, kFrame);
  EXPECT_NEAR(b.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f);
  b.animator->setSpeed(1.f);
  b.animator->setEnabled(false);
  b.e.StepFor(0.25f, kFrame);
  EXPECT_NEAR(b.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 0.02f)
      << "disabled: not stepped";
  b.animator->SetInteger("Weapon", 3);
  b.animator->setEnabled(true);
  // The 3 set while disabled is lost: enabling puts the parameters back to their defaults, and the
  // next step is in Idle rather than Loop.
  EXPECT_EQ(b.animator->GetInteger("Weapon"), 0) << "a re-enabled animator starts over";
  b.e.Step(kFrame);
  EXPECT_EQ(b.State(), "Idle");
}

TEST(Animator, StepsBetweenUpdateAndLateUpdate) {
  Body b;
  // Sets the trigger in Update and reads the state in LateUpdate of the same frame. It can see
  // Fire only if the animator steps between the two.
  struct Driver : Component {
    Animator* a = nullptr;
    std::string seenLate;
    void Update() override { a->SetTrigger("Shot"); }
    void LateUpdate() override { seenLate = a->GetCurrentAnimatorStateInfo().name; }
  };
  auto* d = b.root->AddComponent<Driver>();
  d->a = b.animator;
  b.e.Step(kFrame);
  EXPECT_EQ(d->seenLate, "Fire");
}

TEST(Animator, BonesArePosedEachStepSoALateOverrideDoesNotPileUp) {
  Body b;
  // "Chest" is looked up through the controller's bones table, which maps it to the full path; a
  // name absent from that table yields null.
  ASSERT_EQ(b.animator->GetBoneTransform("Chest"), b.chest);
  EXPECT_EQ(b.animator->GetBoneTransform("Head"), nullptr);
  // A late step that turns the chest a little further each frame, as a flinch does.
  struct Flinch : Component {
    Transform* chest = nullptr;
    void LateUpdate() override {
      chest->setLocalEulerAngles(chest->localEulerAngles() + Vec3(0.f, 10.f, 0.f));
    }
  };
  b.root->AddComponent<Flinch>()->chest = b.chest;
  b.e.StepFrames(5, kFrame);
  // Each step writes the pose afresh before LateUpdate adds its 10 degrees. Without that, five
  // frames would add up to 50.
  EXPECT_NEAR(AngleBetween(b.chest->localRotation(), IdentityQuat()), 10.f, 0.01f);
  // A clip's curve poses its bone over time; the rest pose returns when the state leaves it.
  b.animator->Play("Lean");
  b.e.StepFor(0.5f, kFrame);
  // Halfway through a one-second turn from 0 to 90 degrees.
  EXPECT_NEAR(b.spine->localEulerAngles().y, 45.f, 2.f);
  EXPECT_NEAR(b.spine->localPosition().y, 0.3f, 1e-5f) << "no position keys: the rest position";
  b.animator->Play("Idle");
  b.e.Step(kFrame);
  // The idle clip has no curve for the spine, so the bone goes back to its rest rotation instead
  // of keeping the lean.
  EXPECT_NEAR(AngleBetween(b.spine->localRotation(), IdentityQuat()), 0.f, 0.01f);
}
